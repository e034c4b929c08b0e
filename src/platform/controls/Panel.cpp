#include "platform/controls/Panel.h"

#include <cmath>

namespace platform::controls {

Panel::Panel() = default;

Panel::~Panel() = default;

void Panel::setTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  if (!header_) headerInvalid_ = true;
  invalidate(InvalidData);
}

void Panel::setHeaderFactory(HeaderFactory factory) {
  headerFactory_ = std::move(factory);
  headerInvalid_ = true;
  invalidate(InvalidStyles);
}

std::shared_ptr<Header> Panel::header() {
  validateIfInvalid();
  return header_;
}

void Panel::ensureHeader() {
  if (!headerInvalid_) return;
  headerInvalid_ = false;
  if (header_ && header_->parentObject() == this) removeChild(header_);
  header_.reset();
  if (!headerFactory_ && title_.isEmpty()) return;
  header_ = headerFactory_ ? headerFactory_() : nullptr;
  if (!header_) header_ = std::make_shared<Header>();
  addChild(header_);
}

double Panel::measureChromeTop(double width) {
  ensureHeader();
  if (!header_) return 0.0;
  header_->setTitle(title_);
  header_->setWidth(width);
  header_->validate();
  return header_->height();
}

void Panel::layoutChrome(double width, double) {
  if (!header_) return;
  header_->setWidth(width);
  header_->setPosition(0, 0);
  setChildIndex(header_, numChildren() - 1);
}

}  // namespace platform::controls
