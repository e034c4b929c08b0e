#include "platform/controls/OverlayHost.h"

#include <QPointer>
#include <QWidget>

namespace platform::controls {

namespace {
QPointer<QWidget>& host() {
  static QPointer<QWidget> widget;
  return widget;
}

std::function<QTransform()>& mapping() {
  static std::function<QTransform()> fn;
  return fn;
}
}  // namespace

void OverlayHost::setHostWidget(QWidget* widget) {
  host() = widget;
}

QWidget* OverlayHost::hostWidget() {
  return host().data();
}

void OverlayHost::setStageToWidgetTransform(std::function<QTransform()> transform) {
  mapping() = std::move(transform);
}

void OverlayHost::setStageToWidgetTransform(const QTransform& transform) {
  mapping() = [transform] { return transform; };
}

QTransform OverlayHost::stageToWidgetTransform() {
  const auto& fn = mapping();
  return fn ? fn() : QTransform();
}

}  // namespace platform::controls
