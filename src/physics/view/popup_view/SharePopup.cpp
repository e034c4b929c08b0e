/*
 * Builds the popup that shares a picture of the stage together with a short text. make() has to
 * come first, because buildBody() creates the input whose position cameraButtonTriggered() reads
 * to place the thumbnail. A camera call takes a fresh snapshot, stamps the logo on it, shows it
 * reduced and stores it in record_. The share button then closes the popup, adds the typed text to
 * the same record_ and sends it as a notification.
 */
#include "physics/view/popup_view/SharePopup.h"

#include <cmath>

#include "physics/AppStr.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseScale9Image.h"
#include "physics/utils/EmbeddedPicture.h"
#include "physics/utils/StageBitmapData.h"
#include "platform/controls/TextFormat.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Facade.h"

namespace physics::view::popup_view {

using platform::display::Event;

namespace {

constexpr double kBodyHeight = 520.0;
constexpr double kInputWidth = 443.5;
constexpr double kInputHeight = 300.0;
constexpr double kInputLeft = 50.0;
constexpr double kThumbRight = 130.0;
constexpr double kThumbFrame = 10.0;
constexpr double kFrameAlpha = 0.5;

const QString kLogoPicture = QStringLiteral("share_logo");

}  // namespace

std::shared_ptr<SharePopup> SharePopup::make() {
  auto popup = PopupViewAbstract::create<SharePopup>();
  popup->buildBody();
  return popup;
}

SharePopup::SharePopup() {
  alertBackgroundSkinHeight = kBodyHeight;
}

SharePopup::~SharePopup() = default;

// The match is exact and case-sensitive: "twitter" gives 11, "Twitter" gives none. An empty
// optional keeps an unknown name apart from a real id.
std::optional<int> SharePopup::platformOf(const QString& target) {
  static const QHash<QString, int> table{{QStringLiteral("QQ"), 24},
                                         {QStringLiteral("QZone"), 6},
                                         {QStringLiteral("SinaWeibo"), 1},
                                         {QStringLiteral("WeChatTimeline"), 23},
                                         {QStringLiteral("WeChatSession"), 22},
                                         {QStringLiteral("twitter"), 11},
                                         {QStringLiteral("facebook"), 10}};
  const auto it = table.constFind(target);
  if (it == table.constEnd()) return std::nullopt;
  return *it;
}

// Works in place on the caller's image; if either image is null, the picture stays as it was.
void SharePopup::stampLogo(QImage& picture, const QImage& logo) {
  if (picture.isNull() || logo.isNull()) return;
  // The loops below read and write whole 32-bit pixels, so both images must be in a 32-bit format
  // first.
  if (picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage source = logo.convertToFormat(QImage::Format_ARGB32);
  const int left = int(std::trunc((picture.width() - source.width()) / 2.0));
  // For a 960 x 540 picture and a 201 x 80 logo, left is 379 (379.5 truncated) and top is 540 - 80
  // - 60 = 400, which leaves 60 free rows below the logo.
  const int top = picture.height() - source.height() - LOGO_BOTTOM;
  for (int row = 0; row < source.height(); ++row) {
    const int y = top + row;
    // A logo that doesn't fit is clipped, not written out of bounds: in a picture 100 high, an
    // 80-high logo gets top -40 and loses its first 40 rows.
    if (y < 0 || y >= picture.height()) continue;
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int column = 0; column < source.width(); ++column) {
      const int x = left + column;
      if (x < 0 || x >= picture.width()) continue;
      const QRgb colour = from[column] & 0x00FFFFFFu;
      // Pure black counts as transparent.
      if (colour == 0) continue;
      // Takes the colour from the logo and the alpha from the picture: 0x80112233 under a logo
      // pixel 0xFFAABBCC becomes 0x80AABBCC.
      to[x] = (to[x] & 0xFF000000u) | colour;
    }
  }
}

void SharePopup::buildBody() {
  setTitleTextFieldText(getLocaleString(QStringLiteral("share")));
  setLeftButtonLabel(getLocaleString(QStringLiteral("share")));
  setRightButtonLabel(getLocaleString(QStringLiteral("close")));
  leftButtonTriggeredCallback = [this] { shareButtonTriggered(); };

  auto frame = std::make_shared<base::BaseScale9Image>(
      getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("text_input")));
  frame->setSize(FRAME_WIDTH, FRAME_HEIGHT);
  frame->setTouchable(false);
  frame->setPosition(bgW / 2 - FRAME_WIDTH / 2, titleBgHeight() + FRAME_TOP);
  addChild(frame);

  auto format = std::make_shared<platform::controls::TextFormat>();
  format->size = 25;
  format->color = QColor(0xA3A3A3);
  input_ = std::make_shared<platform::controls::TextInput>();
  input_->setMaxChars(MAX_CHARS);
  input_->setMultiline(true);
  input_->setWordWrap(true);
  input_->setTextFormat(format);
  input_->setPromptFormat(format);
  input_->setPrompt(getLocaleString(QStringLiteral("input_description")));
  input_->setSize(kInputWidth, kInputHeight);
  // Centred vertically in the frame: (350 - 300) / 2 leaves 25 above and below the input.
  input_->setPosition(frame->x() + kInputLeft, frame->y() + FRAME_HEIGHT / 2 - kInputHeight / 2);
  addChild(input_);

  // Runs each time the popup enters the stage, so an edited text doesn't carry over to the next
  // opening.
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { resetInput(); });
}

void SharePopup::resetInput() {
  if (input_) input_->setText(getLocaleString(QStringLiteral("share_content")));
}

void SharePopup::cameraButtonTriggered(const QString& target) {
  QImage snapshot = utils::StageBitmapData::getStageBitmapData(SNAPSHOT_SCALE);
  stampLogo(snapshot, utils::EmbeddedPicture::load(kLogoPicture));

  // Made after the stamping, so the thumbnail shows the logo just as the shared picture does.
  const auto texture = platform::display::Texture::fromImage(snapshot);
  const double w = snapshot.width() / THUMBNAIL_DIVISOR;
  const double h = snapshot.height() / THUMBNAIL_DIVISOR;
  // The sprite, its border and the clip are built once; later snapshots only swap the picture's
  // texture. A snapshot 980 wide gives w = 280 and a border 300 wide.
  if (!thumbnail_) {
    thumbnail_ = std::make_shared<platform::display::Sprite>();
    thumbnail_->setTouchable(false);
    thumbnail_->addChild(std::make_shared<platform::display::Quad>(
        w + 2 * kThumbFrame, h + 2 * kThumbFrame, QColor(255, 255, 255, int(255 * kFrameAlpha))));
    thumbnailPicture_ = std::make_shared<platform::display::Image>(texture);
    thumbnailPicture_->setPosition(kThumbFrame, kThumbFrame);
    thumbnail_->addChild(thumbnailPicture_);
    if (const auto clipTexture =
            getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("paper_clip"))) {
      auto clip = std::make_shared<platform::display::Image>(clipTexture);
      // Lets a quarter of the clip stick out past the border's right edge and a quarter above its
      // top.
      clip->setPosition(w + 2 * kThumbFrame - clip->width() * 0.75, -clip->height() * 0.25);
      thumbnail_->addChild(clip);
    }
    addChild(thumbnail_);
  } else {
    // The old snapshot's texture goes with its image.
    thumbnailPicture_->setTexture(texture);
  }
  // The texture has the snapshot's full size, so the reduced size is set explicitly on both paths.
  thumbnailPicture_->setWidth(w);
  thumbnailPicture_->setHeight(h);
  const double frameWidth = w + 2 * kThumbFrame;
  thumbnail_->setPosition(bgW - kThumbRight - frameWidth,
                          input_->y() + kInputHeight / 2 - (h + 2 * kThumbFrame) / 2);

  setVisible(true);
  record_.insert(QStringLiteral("type"), target);
  record_.insert(QStringLiteral("bitmapData"), snapshot);
  if (const auto platform = platformOf(target)) {
    record_.insert(QStringLiteral("platform"), *platform);
  }
}

void SharePopup::shareButtonTriggered() {
  removeFromDisplayList();
  // The input is held by a member, so its text can still be read after the popup has left the
  // display list.
  record_.insert(QStringLiteral("text"), input_ ? input_->text() : QString());
  platform::mvc::Facade::getInstance().sendNotification(AppStr::SHARE_TO_OTHERS, record_);
}

}  // namespace physics::view::popup_view
