#pragma once

#include <QString>
#include <memory>

namespace platform::display {
class Stage;
}

namespace physics {

// Global values of the application and the names of most notifications. Senders and handlers
// compare these names as exact texts, so odd spellings and the leading blank are deliberate.
class AppStr {
 public:
  AppStr() = delete;

  // Logical stage: all layout is done 2048 units wide.
  static constexpr int W = 2048;
  static constexpr int WW = 2048;
  // Reference height: a height written as n / HH * H keeps its share of the screen.
  static constexpr int HH = 1536;

  // Whole part of 2048 * window height / window width; 0 until the first resize.
  static int H;
  // Set by the header bar to the height of its background when it is built.
  static double HEADER_VIEW_HEIGHT;
  // Effects setting; the burn-out and wire sounds play only while it equals 1.
  static double VOLUME;
  // Device font name of the embedded note font, set by the view set-up.
  static QString NOTE_FONT_NAME;
  // The display tree's stage; not owned here.
  static std::weak_ptr<platform::display::Stage> sceneStage;
  // True while the signed-in account came from a social-platform login.
  static bool IS_LOGIN_BY_OTHER;

  struct ThreeLoginObj {
    bool isLogin = false;      // a social-platform login is in progress
    bool showLoading = false;  // its waiting prompt is shown
  };
  static ThreeLoginObj threeLoginObj;

  // Application frame.
  inline static const QString START_UP = QStringLiteral("START_UP");
  inline static const QString DO_SOUND_CHANNEL_COMMAND = QStringLiteral("doSoundChanelCommand");
  inline static const QString ALERT_TOOL_OK_HANDLE = QStringLiteral("ALERT_TOOL_OK_HANDLE");
  inline static const QString SHOW_LOGIN_PANEL_NOTIFICATION = QStringLiteral("showLoginPanel");
  inline static const QString SHOW_SELECT_LOGIN_NOTIFICATION =
      QStringLiteral("showSelectLoginNotification");
  inline static const QString NOT_LOGIN_NOTIFICATION = QStringLiteral("NOT_LOGIN_NOTIFICATION");
  inline static const QString LOGO_BUTTON_TRIGGERED = QStringLiteral("LOGO_BUTTON_TRIGGERED");
  inline static const QString SEND_UMENG = QStringLiteral("send_umeng");
  inline static const QString CONTIANS_SHARE_INFO = QStringLiteral("containsShareInfo");

  // Bench.
  inline static const QString ADD_EQUIPMENT_TO_EQUIPMENT_SHELL =
      QStringLiteral("ADD_EQUIPMENT_TO_EQUIPMENT_SHELL");
  inline static const QString DEL_ONE_EQUIPMENT = QStringLiteral("DEL_ONE_EQUIPMENT");
  inline static const QString EQUIPMENT_PROPERTY_CHANGE =
      QStringLiteral("EQUIPMENT_PROPERTY_CHANGE");
  inline static const QString SHOW_PROPERTYSET = QStringLiteral("SHOW_PROPERTYSET");
  inline static const QString SHOW_COMMON_PROPERTYSET = QStringLiteral("SHOW_COMMON_PROPERTYSET");
  inline static const QString UNDO_RESTORE_COMMAND = QStringLiteral("UNDO_RESTORE_COMMAND");
  // Types of UNDO_RESTORE_COMMAND and REDO_UNDO_DATE_UPDATE.
  inline static const QString SAVE_RESTORE_UNDO = QStringLiteral("SAVE_RESTORE_UNDO");
  inline static const QString UNDO = QStringLiteral("UNDO");
  inline static const QString RESTORE = QStringLiteral("RESTORE");
  inline static const QString REDO_UNDO_DATE_UPDATE = QStringLiteral("REDO_UNDO_DATE_UPDATE");
  inline static const QString NEW_PROJECT_NOTIFICATION = QStringLiteral("NEW_PROJECT_NOTIFICATION");
  inline static const QString CLEAR_PROJECT_NOTIFICATION =
      QStringLiteral("CLEAR_PROJECT_NOTIFICATION");
  inline static const QString UPDATE_EQUIPMENT_CONTAINER_NOTIFICATION =
      QStringLiteral("UPDATE_EQUIPMENT_CONTAINER_NOTIFICATION");
  inline static const QString OPEN_EXPERIMENT_COMMAND = QStringLiteral("OPEN_EXPERIMENT_COMMAND");
  inline static const QString SAVE_EXPERIMENT_COMMAND = QStringLiteral("SAVE_EXPERIMENT_COMMAND");
  inline static const QString EXPERIMENT_CREATE_POPUP_ADDED_TO_STAGE =
      QStringLiteral("experiment_create_popup_added_to_stage");
  inline static const QString EQUIPMENT_TOOL_TAB_BAR_CHANGE_COMMAND =
      QStringLiteral("equipment_tool_tab_bar_change");
  inline static const QString SORT_EQUIPMENT_DEPTH = QStringLiteral("sortEquipmentDepth");
  inline static const QString CHANGE_PHYSICS_STATUS_COMMAND =
      QStringLiteral("changePhysicsCommand");

  // Accounts and online services.
  inline static const QString LOGIN_COMMAND = QStringLiteral("LOGIN_URLREQUEST_COMMAND");
  inline static const QString APP_LOGIN_COMMAND = QStringLiteral("appLoginCommand");
  inline static const QString REGISTER_COMMAND = QStringLiteral("REGISTER_URLREQUEST_COMMAND");
  inline static const QString AUTO_LOGIN_COMMAND = QStringLiteral("AUTO_LOGIN_URLREQUEST_COMMAND");
  inline static const QString USER_DATA_MERGE_COMMAND = QStringLiteral("userDataMergeCommand");
  inline static const QString GET_USER_DATA_COMMAND =
      QStringLiteral("GET_USER_DATA_URLREQUEST_COMMAND");
  inline static const QString SYNCHRONOUS_DATA_COMMAND =
      QStringLiteral("SYNCHRONOUS_URLREQUEST_DATA_COMMAND");
  inline static const QString CHANGE_PASSWORD_COMMAND =
      QStringLiteral("CHANGE_PASSWORD_URLREQUEST_COMMAND");
  inline static const QString CHANGE_EDITUSER_COMMAND = QStringLiteral("CHANGE_EDITUSER_COMMAND");
  inline static const QString QUICK_LOGIN_COMMAND = QStringLiteral("quickLoginCommand");
  inline static const QString SHOW_AD_COMMAND = QStringLiteral("showAdCommand");
  inline static const QString LOGIN_SUCCESSFULLY = QStringLiteral("LOGIN_SUCCESSFULLY");
  inline static const QString REGISTER_SUCCESSFULLY = QStringLiteral("REGISTER_SUCCESSFULLY");
  inline static const QString LOGIN_FAILURE = QStringLiteral("LOGIN_FAILURE");
  // The leading blank is part of the name.
  inline static const QString REGISTER_FAILURE = QStringLiteral(" registerFailure");
  inline static const QString LOGIN_OUT = QStringLiteral("LOGIN_OUT");
  inline static const QString LOGIN_OUT_BY_OTHER = QStringLiteral("LOGIN_OUT_BY_OTHER");
  inline static const QString LOGIN_BY_QQ = QStringLiteral("LOGIN_BY_QQ");
  inline static const QString LOGIN_BY_WEIXIN = QStringLiteral("LOGIN_BY_WEIXIN");
  inline static const QString LOGIN_BY_SINA = QStringLiteral("LOGIN_BY_SINA");
  inline static const QString LOGIN_BY_FACEBOOK = QStringLiteral("login_by_facebook");
  inline static const QString LOGIN_BY_TWITTER = QStringLiteral("login_by_twitter");
  // Input/output failure of a request; the whole sentence is the name.
  inline static const QString IOErrorEvent =
      QStringLiteral("当错误导致输入或输出操作失败时调度 IOErrorEvent 对象。");
  inline static const QString GET_USER_DATA_SUCCESSFULLY =
      QStringLiteral("GET_USER_DATA_SUCCESSFULLY");
  inline static const QString JOIN_QQ_GROUP = QStringLiteral("JOIN_QQ_GROUP");
  inline static const QString SHARE_TO_OTHERS = QStringLiteral("shareToTthers");
  inline static const QString ADD_ALIAS = QStringLiteral("addAlias");
  inline static const QString REMOVE_ALIAS = QStringLiteral("removeAlias");
  inline static const QString REPORT_ERROR = QStringLiteral("report_Error");
};

}  // namespace physics
