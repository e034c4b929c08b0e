/*
 * Holds the texts an analytics call is made of: event ids, each followed by the labels that belong
 * to it, and a function that picks the share label for a numeric platform id. Nothing is sent from
 * here and there is no state. An id and one of its labels fit the first two parameters of
 * UMengExtension::onGroupEvent.
 */
#pragma once

#include <QString>

namespace physics::extension {

// The analytics vocabulary: event ids and their labels, exactly as the analytics service
// counts them. Labels are never shown to the user.
class UMeng {
 public:
  // The class is only a scope for constants and one static function, so no instance can be made.
  UMeng() = delete;

  inline static const QString LOGIN_ELEC = QStringLiteral("login_elec");
  // "普通" means ordinary; the other login labels each name a social platform.
  inline static const QString LOGIN_ELEC_BY_COMMEN = QStringLiteral("普通");
  inline static const QString LOGIN_ELEC_BY_QQ = QStringLiteral("QQ");
  inline static const QString LOGIN_ELEC_BY_WEICHAT = QStringLiteral("微信");
  inline static const QString LOGIN_ELEC_BY_WEIBO = QStringLiteral("微博");
  inline static const QString LOGIN_ELEC_BY_FACEBOOK = QStringLiteral("Facebook");
  inline static const QString LOGIN_ELEC_BY_TWITTER = QStringLiteral("Twitter");

  inline static const QString REGIST_ELEC = QStringLiteral("regist_elec");
  // The label means registration by mail.
  inline static const QString REGIST_ELEC_BY_MAIL = QStringLiteral("邮箱注册");

  inline static const QString SHARE_ELEC = QStringLiteral("share_elec");
  // The text means WeChat friend, and shareLabel returns it for platform 22; Sina Weibo has a
  // constant of its own below.
  inline static const QString SHARE_ELEC_BY_WEICHAT_WEIBO = QStringLiteral("微信好友");
  inline static const QString SHARE_ELEC_BY_CIRCLE = QStringLiteral("微信朋友圈");
  inline static const QString SHARE_ELEC_BY_SINA_WEIBO = QStringLiteral("新浪微博");
  inline static const QString SHARE_ELEC_BY_QQ_ZONE = QStringLiteral("QQ空间");
  // Same text as LOGIN_ELEC_BY_QQ, so only the event id tells a QQ login from a QQ share.
  inline static const QString SHARE_ELEC_BY_QQ = QStringLiteral("QQ");
  inline static const QString SHARE_ELEC_BY_FACEBOOK = QStringLiteral("Facebook");
  inline static const QString SHARE_ELEC_BY_TWITTER = QStringLiteral("Twitter");

  // Has no labels here; onGroupEvent accepts an unset label and sends it as null.
  inline static const QString DRAG_ELEC = QStringLiteral("drag_elec");

  inline static const QString BTNCLICK_ELEC1 = QStringLiteral("btnclick_elec1");
  inline static const QString BTNCLICK_ELEC1_BY_HEAD = QStringLiteral("头像按钮");
  // The settings button has two labels, for not logged in and logged in, so the login state is
  // counted with the click.
  inline static const QString BTNCLICK_ELEC1_BY_SET_NO_LOGIN = QStringLiteral("设置_未登录");
  inline static const QString BTNCLICK_ELEC1_BY_SET_HAS_LOGIN = QStringLiteral("设置_已登录");

  inline static const QString BTNCLICK_ELEC2 = QStringLiteral("btnclick_elec2");
  inline static const QString BTNCLICK_ELEC2_BY_BACK = QStringLiteral("后退");
  inline static const QString BTNCLICK_ELEC2_BY_REVOCATION = QStringLiteral("撤销");
  inline static const QString BTNCLICK_ELEC2_BY_NEW = QStringLiteral("新建");
  inline static const QString BTNCLICK_ELEC2_BY_SAVE = QStringLiteral("保存");
  inline static const QString BTNCLICK_ELEC2_BY_CLEAR = QStringLiteral("清空");
  inline static const QString BTNCLICK_ELEC2_BY_MY_EXPERIMENT = QStringLiteral("我的实验");
  inline static const QString BTNCLICK_ELEC2_BY_SHARE = QStringLiteral("分享");
  // Differs from "保存" above by its suffix, so the two are separate labels and must not be merged.
  inline static const QString BTNCLICK_ELEC2_BY_SAVE_CLICK = QStringLiteral("保存_btn");
  inline static const QString BTNCLICK_ELEC2_BY_MY_EXPERIMENT_CLICK =
      QStringLiteral("我的实验_list_click");

  inline static const QString BTNCLICK_ELEC3 = QStringLiteral("btnclick_elec3");
  // The labels mean blackboard and circuit diagram.
  inline static const QString BTNCLICK_ELEC3_BY_Black_board = QStringLiteral("黑板");
  inline static const QString BTNCLICK_ELEC3_BY_DIAGRAM = QStringLiteral("电路图");

  inline static const QString BTNCLICK_ELEC_SET = QStringLiteral("btnclick_elec_set");
  inline static const QString BTNCLICK_ELEC_SET_BY_A_KEY_FEEDBACK = QStringLiteral("一键反馈");
  inline static const QString BTNCLICK_ELEC_SET_BY_SET_PASSWORD = QStringLiteral("设置密码");
  inline static const QString BTNCLICK_ELEC_SET_BY_ABOUT_US = QStringLiteral("关于我们");
  inline static const QString BTNCLICK_ELEC_SET_BY_EXIT_BUTTON = QStringLiteral("退出按钮");

  inline static const QString BTNCLICK_ELEC_USER = QStringLiteral("btnclick_elec_user");
  inline static const QString BTNCLICK_ELEC_USER_BY_NICKNAME = QStringLiteral("昵称");
  inline static const QString BTNCLICK_ELEC_USER_BY_MALE = QStringLiteral("性别_男");
  inline static const QString BTNCLICK_ELEC_USER_BY_WOMAN = QStringLiteral("性别_女");
  inline static const QString BTNCLICK_ELEC_USER_BY_SCHOOL = QStringLiteral("学校");
  // The part before the underscore is the field (职业, occupation), the part after it the choice, so
  // each choice is a label of its own; nickname and school carry no value.
  inline static const QString BTNCLICK_ELEC_USER_BY_STUDENT = QStringLiteral("职业_学生");
  inline static const QString BTNCLICK_ELEC_USER_BY_TEACHER = QStringLiteral("职业_老师");
  inline static const QString BTNCLICK_ELEC_USER_BY_PARENTS = QStringLiteral("职业_家长");

  // The share label of a platform id; empty for a platform the analytics do not count.
  static QString shareLabel(int platform) {
    // The ids have gaps, so each is mapped by hand: 23 gives "微信朋友圈", while 2 matches no case and
    // reaches the default.
    switch (platform) {
      case 1:
        return SHARE_ELEC_BY_SINA_WEIBO;
      case 6:
        return SHARE_ELEC_BY_QQ_ZONE;
      case 10:
        return SHARE_ELEC_BY_FACEBOOK;
      case 11:
        return SHARE_ELEC_BY_TWITTER;
      case 22:
        return SHARE_ELEC_BY_WEICHAT_WEIBO;
      case 23:
        return SHARE_ELEC_BY_CIRCLE;
      case 24:
        return SHARE_ELEC_BY_QQ;
      default:
        // A null QString, for which isEmpty() is true; callers test that to tell an uncounted
        // platform from a label.
        return {};
    }
  }
};

}  // namespace physics::extension
