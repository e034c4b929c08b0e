#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"
#include "platform/display/EventDispatcher.h"

namespace platform::anim {
class Tween;
}
namespace platform::controls {
class ListCollection;
}
namespace platform::display {
class Sprite;
class Stage;
}  // namespace platform::display

namespace physics::model::vo {
class ShareSettingVO;
}

namespace physics::base {
class BaseButton;
class BaseTouchMethods;
}  // namespace physics::base

namespace physics::view {

class EyeAlertView;
namespace popup_view {
class SharePopup;
}

// The tool bar along the foot of the bench: undo, redo, new, save, clear, my experiments,
// share and the display options. Its buttons only send notifications; the bench, the undo
// command and the popup router carry them out. New and clear each ask for a second tap on a
// confirmation button first, since both empty the bench and the undo history.
class SettingToolView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view", SettingToolView)
 public:
  static constexpr double STEP = 100.0;
  static constexpr double FOOT_GAP = 50.0;
  static constexpr double FAN_SECONDS = 0.2;

  // Analytics ids of the tool bar.
  inline static const QString UMENG_EVENT = QStringLiteral("btnclick_elec2");
  inline static const QString NOTES_BUTTON = QStringLiteral("NOTES_BUTTON");
  inline static const QString LOCAL_EXPERIMENT_FILE_BUTTON =
      QStringLiteral("LOCAL_EXPERIMENT_FILE_BUTTON");

  SettingToolView();
  ~SettingToolView() override;

  void undoButtonAndRestoreButtonEnabled(bool undoEnabled, bool redoEnabled);
  bool undoEnabled() const;
  bool redoEnabled() const;
  void showShareButton();
  void hideShareButton();
  void hideEyeButton();
  // Keeps the share targets (the lists themselves, not copies).
  void set_ShareSettingVO(std::shared_ptr<model::vo::ShareSettingVO> setting);
  // Builds the share fan once from the kept targets.
  void init_shareView();
  void setEyeDataProvider(const std::shared_ptr<platform::controls::ListCollection>& list);
  // Places the visible buttons in a centred row above the foot of the stage.
  void layoutButtons();

  // Opens or folds the share fan; `after` runs once a fold has ended.
  void showShareView(bool open, std::function<void()> after = {});
  bool isShareViewShown() const { return shareShown_; }

  // The folder that receives bench pictures where there is no share target (desktop builds).
  QString pictureFolder;
  // Chosen share target; when unset, the share popup opens with a picture for that target.
  std::function<void(const QString& target)> shareTargetChosen;
  // Made on the first choice of a share target, then kept; none before.
  void showSharePopup(const QString& target);
  const std::shared_ptr<popup_view::SharePopup>& sharePopup() const { return sharePopup_; }
  // Saves a picture of the bench as a PNG file in pictureFolder and prompts where it went;
  // answers the file's path, or "" when it could not be written.
  QString saveBenchPicture();

  const std::shared_ptr<base::BaseButton> undoButton;
  const std::shared_ptr<base::BaseButton> restoreButton;
  const std::shared_ptr<base::BaseButton> newButton;
  const std::shared_ptr<base::BaseButton> saveNotesButton;
  const std::shared_ptr<base::BaseButton> deleteButton;
  const std::shared_ptr<base::BaseButton> localExperimentFileButton;
  const std::shared_ptr<base::BaseButton> shareButton;
  const std::shared_ptr<base::BaseButton> eyeButton;
  const std::shared_ptr<EyeAlertView> eyeAlertView;

  // The buttons in row order.
  std::vector<std::shared_ptr<base::BaseButton>> buttons() const;
  // Made on the first press of new (or clear); none before.
  const std::shared_ptr<base::BaseButton>& newConfirmButton() const { return newConfirm_; }
  const std::shared_ptr<base::BaseButton>& clearConfirmButton() const { return clearConfirm_; }
  // The share fan; none until it is built.
  const std::shared_ptr<platform::display::Sprite>& shareView() const { return shareView_; }

  struct Place {
    double x = 0;
    double y = 0;
    double scale = 0;
  };
  struct FanButton {
    std::shared_ptr<base::BaseButton> button;
    Place folded;
    Place open;
  };
  const std::vector<FanButton>& fanButtons() const { return fan_; }
  double shareViewWidth() const { return fanWidth_; }

 private:
  std::shared_ptr<base::BaseButton> makeButton(const QString& up, const QString& down,
                                               const QString& disabled = {},
                                               const QString& icon = {});
  std::shared_ptr<base::BaseButton> makeConfirmButton(const QString& key);
  void placeConfirm(const std::shared_ptr<base::BaseButton>& confirm,
                    const std::shared_ptr<base::BaseButton>& under);
  void sendUmeng(const QString& label) const;
  void send(const QString& name, const QString& type = {}) const;
  void shareTriggered();
  void touchEnded(platform::display::TouchEvent& event);
  void entered();
  void left();

  std::shared_ptr<base::BaseButton> newConfirm_;
  std::shared_ptr<base::BaseButton> clearConfirm_;
  std::shared_ptr<popup_view::SharePopup> sharePopup_;
  std::shared_ptr<model::vo::ShareSettingVO> shareSetting_;
  std::shared_ptr<platform::display::Sprite> shareView_;
  std::vector<FanButton> fan_;
  std::vector<std::shared_ptr<platform::anim::Tween>> fanTweens_;
  double fanWidth_ = 0;
  bool shareShown_ = false;
  std::shared_ptr<base::BaseTouchMethods> stageTouches_;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::display::ListenerId resizeListener_ = 0;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view
