#include "physics/view/popup_view/MyExperimentPopup.h"

#include <QColor>

#include "physics/base/BasePanelScreen.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/view/popup_view/ExperimentView.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

using platform::display::TextField;

MyExperimentPopup::MyExperimentPopup() = default;
MyExperimentPopup::~MyExperimentPopup() = default;

void MyExperimentPopup::ensureContent() {
  if (contentMade_) return;
  contentMade_ = true;
  build();
  setTitleTextFieldText(getLocaleString(QStringLiteral("my_experiments")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  auto layout = std::make_shared<platform::controls::VerticalLayout>();
  layout->horizontalAlign = platform::controls::LayoutHAlign::Center;
  layout->gap = 0.0;
  bodyScrollContainer()->setLayout(layout);
}

void MyExperimentPopup::clearBody() {
  // Rows leave the stage here and release their pictures.
  bodyScrollContainer()->removeAllContent();
  message_.reset();
}

std::vector<std::shared_ptr<ExperimentView>> MyExperimentPopup::rows() const {
  std::vector<std::shared_ptr<ExperimentView>> out;
  if (!bodyScrollContainer()) return out;
  for (const auto& child : bodyScrollContainer()->contentChildren()) {
    if (auto row = std::dynamic_pointer_cast<ExperimentView>(child)) out.push_back(std::move(row));
  }
  return out;
}

QString MyExperimentPopup::messageText() const {
  return message_ ? message_->text() : QString();
}

// The message is white, not black: black letters cannot be read on the dark popup body.
void MyExperimentPopup::nologinView(const QString& text) {
  ensureContent();
  clearBody();
  const auto& body = bodyScrollContainer();
  message_ = std::make_shared<TextField>(
      body->viewPortWidth() > 0 ? body->viewPortWidth() : body->width(),
      body->viewPortHeight() > 0 ? body->viewPortHeight() : body->height(), text,
      QStringLiteral("Verdana"), 56.0, QColor(Qt::white));
  message_->setBold(true);
  message_->setHAlign(platform::display::HAlign::Center);
  message_->setVAlign(platform::display::VAlign::Center);
  message_->setWordWrap(true);
  message_->setTouchable(false);
  body->addContent(message_);
}

void MyExperimentPopup::loginView() {
  ensureContent();
  if (!data::UserData::isLogin) {
    nologinView(getLocaleString(QStringLiteral("please_login_first")));
    return;
  }
  const auto proxy = platform::mvc::Facade::getInstance().retrieveProxyAs<model::PhysicsDataProxy>(
      model::PhysicsDataProxy::NAME);
  const auto records = proxy ? proxy->getExperimentDataVector(data::UserData::getInstance()->userid())
                             : std::vector<std::shared_ptr<data::ExperimentData>>{};
  if (records.empty()) {
    nologinView(getLocaleString(QStringLiteral("you_have_not_saved_experiments")));
    return;
  }
  clearBody();
  const auto& body = bodyScrollContainer();
  const std::weak_ptr<MyExperimentPopup> weak = sharedAs<MyExperimentPopup>();
  for (const auto& record : records) {
    auto row = std::make_shared<ExperimentView>(record);
    row->onShrinkStep = [weak] {
      if (const auto self = weak.lock()) self->bodyScrollContainer()->invalidate();
    };
    row->onOpened = [weak] {
      if (const auto self = weak.lock()) self->removeFromDisplayList();
    };
    // Each row on top: the last listed file stands first.
    body->addContentAt(row, 0);
  }
  body->invalidate();
}

}  // namespace physics::view::popup_view
