#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "platform/data/AmfObject.h"
#include "platform/io/XmlNode.h"

namespace physics::data {

// The signed-in user's record, one for the whole process, stored as a typed object under its
// class alias. Its field names are the account server's user fields; assigning a value converts
// it to the field's type (userid, gender and platform are integers, the rest texts; an unset
// text reads as a null text).
//
// The login key userkey is a credential: it is kept beside the typed members, never among
// them, so the generic record serialisation never writes it and nothing prints it. The stored
// login keeps it through the credential store. A record read from a file that still carries
// the key among its members has it moved out by takeIn().
class UserData : public platform::data::AmfObject {
 public:
  inline static const QString ALIAS = QStringLiteral("cn.com.kivrel.physics.data::UserData");
  inline static const QString USERKEY = QStringLiteral("userkey");

  UserData();

  // A user (an own account or the automatic guest) is signed in.
  static bool isLogin;
  // The record; an empty one is made on first demand.
  static std::shared_ptr<UserData> getInstance();
  // Replaces the record; none makes the next getInstance() make a fresh one.
  static void setInstance(std::shared_ptr<UserData> record);

  // The toolbox document.
  static platform::io::XmlNode EXPERIMENT_XML();
  // The toolbox entry of a class name: every attribute of its element and "nodeName", the
  // element's name (its tab); none for a class the toolbox lacks.
  static std::optional<QVariantMap> getXmlDataFromClassType(const QString& definitionName);
  // Class name to toolbox entry, built on first use and kept.
  static const QHash<QString, QVariantMap>& classHash();

  // The declared fields, userkey included.
  static const QStringList& fieldNames();
  static bool hasField(const QString& name);
  // Sets a declared field from any value (converted to its type); false for other names.
  bool setField(const QString& name, const QVariant& value);
  // A declared field's value (userkey included), or an invalid value when unset.
  QVariant field(const QString& name) const;

  int userid() const;
  void setUserid(const QVariant& value) { setField(QStringLiteral("userid"), value); }
  QString username() const { return text(QStringLiteral("username")); }
  void setUsername(const QVariant& value) { setField(QStringLiteral("username"), value); }
  QString nickname() const { return text(QStringLiteral("nickname")); }
  void setNickname(const QVariant& value) { setField(QStringLiteral("nickname"), value); }
  QString email() const { return text(QStringLiteral("email")); }
  void setEmail(const QVariant& value) { setField(QStringLiteral("email"), value); }
  const QString& userkey() const { return userkey_; }
  void setUserkey(const QVariant& value) { setField(USERKEY, value); }
  QString usericon() const { return text(QStringLiteral("usericon")); }
  void setUsericon(const QVariant& value) { setField(QStringLiteral("usericon"), value); }
  // 1 man, 2 woman.
  int gender() const;
  void setGender(const QVariant& value) { setField(QStringLiteral("gender"), value); }
  QString schoolname() const { return text(QStringLiteral("schoolname")); }
  void setSchoolname(const QVariant& value) { setField(QStringLiteral("schoolname"), value); }
  QString zhiwei() const { return text(QStringLiteral("zhiwei")); }
  void setZhiwei(const QVariant& value) { setField(QStringLiteral("zhiwei"), value); }
  QString groupname() const { return text(QStringLiteral("groupname")); }
  QString rank() const { return text(QStringLiteral("rank")); }
  QString groupname_en() const { return text(QStringLiteral("groupname_en")); }
  QString rank_en() const { return text(QStringLiteral("rank_en")); }
  // 0 for an own account, else the sharing service's platform id.
  int platform() const;
  void setPlatform(const QVariant& value) { setField(QStringLiteral("platform"), value); }

  // The decoded avatar; held while the program runs, never stored.
  QImage userIconBitmapData;

  // Moves a login key found among the typed members out of them.
  void takeIn();

 private:
  QString text(const QString& name) const;
  int integer(const QString& name) const;

  QString userkey_;
};

}  // namespace physics::data
