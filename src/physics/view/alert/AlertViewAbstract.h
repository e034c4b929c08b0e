#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class DisplayObject;
class Event;
class TextField;
}  // namespace platform::display

namespace physics::base {
class BaseButton;
}

namespace physics::view::alert {

// The base of the modal alerts: a body skin under an optional title bar, an optional title, a
// body text or picture and OK and Cancel buttons. Subclasses change the look through the hooks
// below, which build() calls in order; a hook may set the protected fields the default reads
// and then call the default. The alert never hides itself: AlertViewCommand.show wires OK and
// Cancel.
//
// Virtual hooks cannot run from a C++ constructor, so alerts are made with create<T>(...),
// which builds the alert once it is owned; show() builds one that was made otherwise.
class AlertViewAbstract : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.alert", AlertViewAbstract)
 public:
  inline static const QString NAME = QStringLiteral("AlertViewAbstract");
  static constexpr double DEFAULT_WIDTH = 550.0;
  static constexpr double DEFAULT_HEIGHT = 350.0;
  static constexpr double DEFAULT_TITLE_WIDTH = 550.0;
  static constexpr double DEFAULT_TITLE_HEIGHT = 111.0;
  // Both buttons stand with their tops this far above the alert's bottom, 100 apart.
  static constexpr double BUTTON_BOTTOM_SPACE = 150.0;
  static constexpr double BUTTON_GAP = 100.0;
  // Body picture and body text are stacked this far apart.
  static constexpr double PICTURE_TEXT_GAP = 25.0;

  template <class T = AlertViewAbstract, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto alert = std::make_shared<T>(std::forward<Args>(args)...);
    alert->build();
    return alert;
  }

  explicit AlertViewAbstract(const QString& titleText = {});
  ~AlertViewAbstract() override;

  // Runs the hooks and lays the alert out; later calls do nothing.
  void build();
  bool isBuilt() const { return built_; }

  // "AlertViewAbstract"; each subclass sets its own name.
  QString type = NAME;
  // Full width (the body skin's) and full height (body plus title bar).
  double bgW = 0.0;
  double bgH = 0.0;
  std::function<void()> okButtonCallback;
  std::function<void()> cancelButtonCallback;
  // Body of "ALERT_TOOL_OK_HANDLE".
  QVariantMap sendNotificationData;

  // Shows the text as the body, or takes the body text out of view for an empty text.
  void updateBodyTextField(const QString& text);
  // Shows a picture in the body, stacked above the body text.
  void updateBodyDisplayObject(std::shared_ptr<platform::display::DisplayObject> picture);

  // Made on first use: Verdana 25, 0xCCCCCC, wrapping, as high as its text, untouchable.
  const std::shared_ptr<platform::display::TextField>& bodyTextField();
  const std::shared_ptr<platform::display::DisplayObject>& bodyDisplayObject() const {
    return bodyDisplayObject_;
  }
  void setBodyDisplayObject(std::shared_ptr<platform::display::DisplayObject> picture) {
    updateBodyDisplayObject(std::move(picture));
  }
  // None for an alert without title.
  const std::shared_ptr<platform::display::TextField>& titleTextField() const {
    return titleTextField_;
  }
  const std::shared_ptr<base::BaseButton>& okButtonView() const { return okButton_; }
  const std::shared_ptr<base::BaseButton>& cancelButtonView() const { return cancelButton_; }
  const std::shared_ptr<platform::display::DisplayObject>& bodySkin() const { return bodySkin_; }
  const std::shared_ptr<platform::display::DisplayObject>& titleSkin() const { return titleSkin_; }
  double titleBgHeight() const { return titleBgHeight_; }

 protected:
  // The hooks, in the order build() calls them.
  virtual std::shared_ptr<platform::display::DisplayObject> alertBackgroundSkin();
  // None for an alert without title bar.
  virtual std::shared_ptr<platform::display::DisplayObject> alertBackgroundTitleSkin();
  // None for an alert without that button.
  virtual std::shared_ptr<base::BaseButton> okButton();
  virtual std::shared_ptr<base::BaseButton> cancelButton();
  // Either button: OK calls okButtonCallback, any other cancelButtonCallback.
  virtual void buttonTriggered(platform::display::Event& event);

  void changeTitleText(const QString& text);
  void changeOkButtonLabel(const QString& text);
  void changeCancelButtonLabel(const QString& text);

  // What the default hooks read; a null text or a 0 size picks the default.
  QString okButtonLabel;
  QString cancelButtonLabel;
  std::shared_ptr<platform::display::DisplayObject> okButtonDefaultSkin;
  std::shared_ptr<platform::display::DisplayObject> okButtonDownSkin;
  std::shared_ptr<platform::display::DisplayObject> cancelButtonDefaultSkin;
  std::shared_ptr<platform::display::DisplayObject> cancelButtonDownSkin;
  QString alertBackgroundSkinBgString;
  double alertBackgroundSkinWidth = 0.0;
  double alertBackgroundSkinHeight = 0.0;

  std::shared_ptr<platform::display::DisplayObject> bodySkin_;
  std::shared_ptr<platform::display::DisplayObject> titleSkin_;
  double titleBgHeight_ = 0.0;
  std::shared_ptr<base::BaseButton> okButton_;
  std::shared_ptr<base::BaseButton> cancelButton_;
  std::shared_ptr<platform::display::TextField> titleTextField_;

  // A plain image of a textureAtlas1 region (empty when the atlas lacks it).
  std::shared_ptr<platform::display::DisplayObject> atlasImage(const QString& region) const;

 private:
  void listenTo(const std::shared_ptr<base::BaseButton>& button);
  double bodyHeight() const;
  double skinWidth(const std::shared_ptr<base::BaseButton>& button) const;

  QString titleText_;
  bool built_ = false;
  std::shared_ptr<platform::display::TextField> bodyTextField_;
  std::shared_ptr<platform::display::DisplayObject> bodyDisplayObject_;
};

}  // namespace physics::view::alert
