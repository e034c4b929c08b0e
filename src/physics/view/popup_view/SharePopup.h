#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace physics::view::popup_view {

// The share popup: a half-size picture of the whole screen with the product logo stamped on
// it, shown as a thumbnail beside a short text; its share button hands picture, text and
// platform to the sharing mediator ("shareToTthers").
class SharePopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", SharePopup)
 public:
  static constexpr double SNAPSHOT_SCALE = 0.5;
  static constexpr double THUMBNAIL_DIVISOR = 3.5;
  static constexpr double FRAME_WIDTH = 867.0;
  static constexpr double FRAME_HEIGHT = 350.0;
  static constexpr double FRAME_TOP = 87.0;
  static constexpr int MAX_CHARS = 100;
  // The logo's lower edge stands this many pixels above the snapshot's.
  static constexpr int LOGO_BOTTOM = 60;

  // A built popup, ready to be shown.
  static std::shared_ptr<SharePopup> make();
  SharePopup();
  ~SharePopup() override;

  // Takes the snapshot for the target, refreshes the thumbnail and fills the share record.
  void cameraButtonTriggered(const QString& target);
  // Closes the popup and sends the share record with the input's text.
  void shareButtonTriggered();

  // The platform id of a share target name; none for a name outside the table.
  static std::optional<int> platformOf(const QString& target);
  // Copies every logo pixel whose colour (alpha left out) is not pure black onto the picture,
  // centred horizontally, its lower edge LOGO_BOTTOM pixels above the picture's; the picture
  // keeps its own alpha there.
  static void stampLogo(QImage& picture, const QImage& logo);

  // {type, bitmapData, platform, text}.
  const QVariantMap& record() const { return record_; }
  const std::shared_ptr<platform::controls::TextInput>& input() const { return input_; }
  const std::shared_ptr<platform::display::Sprite>& thumbnail() const { return thumbnail_; }

 private:
  void buildBody();
  void resetInput();

  QVariantMap record_;
  std::shared_ptr<platform::controls::TextInput> input_;
  std::shared_ptr<platform::display::Sprite> thumbnail_;
  std::shared_ptr<platform::display::Image> thumbnailPicture_;
};

}  // namespace physics::view::popup_view
