/*
 * Holds the user record shared by the whole process, and a table of toolbox entries looked up by
 * class name. The field setters run through setField(), which refuses undeclared names, converts
 * the value and diverts the login key into a private member. A record built elsewhere may have the
 * key among its typed members, so setInstance() runs takeIn() before publishing it. The toolbox
 * table does not depend on the record and is built once from the toolbox document.
 */
#include "physics/data/UserData.h"

#include "physics/model/ToolboxDocument.h"

namespace physics::data {

// Independent of the record: setInstance() does not change it.
bool UserData::isLogin = false;

namespace {

const QStringList kIntegers{QStringLiteral("userid"), QStringLiteral("gender"),
                            QStringLiteral("platform")};

std::shared_ptr<UserData>& instanceSlot() {
  static std::shared_ptr<UserData> record;
  return record;
}

}  // namespace

UserData::UserData() : AmfObject(ALIAS) {}

const QStringList& UserData::fieldNames() {
  static const QStringList names{QStringLiteral("userid"),
                                 QStringLiteral("username"),
                                 QStringLiteral("nickname"),
                                 QStringLiteral("email"),
                                 USERKEY,
                                 QStringLiteral("usericon"),
                                 QStringLiteral("gender"),
                                 QStringLiteral("schoolname"),
                                 QStringLiteral("zhiwei"),
                                 QStringLiteral("groupname"),
                                 QStringLiteral("rank"),
                                 QStringLiteral("groupname_en"),
                                 QStringLiteral("rank_en"),
                                 QStringLiteral("platform")};
  return names;
}

bool UserData::hasField(const QString& name) {
  return fieldNames().contains(name);
}

bool UserData::setField(const QString& name, const QVariant& value) {
  if (!hasField(name)) return false;
  if (name == USERKEY) {
    userkey_ = value.isNull() ? QString() : value.toString();
    // Also clears a key that a loaded record may still have among its typed members, so the old
    // value cannot come back through takeIn().
    remove(USERKEY);
    return true;
  }
  if (kIntegers.contains(name)) {
    // An integer field is never removed: an invalid value or text that is no number is stored as
    // 0.
    setValue(name, value.toInt());
  } else if (value.isNull() || !value.isValid()) {
    remove(name);
  } else {
    setValue(name, value.toString());
  }
  return true;
}

QVariant UserData::field(const QString& name) const {
  // Read from the private member because value() would not find it. A key that is empty but not
  // null still counts as set.
  if (name == USERKEY) return userkey_.isNull() ? QVariant() : QVariant(userkey_);
  return value(name);
}

QString UserData::text(const QString& name) const {
  const QVariant v = value(name);
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

int UserData::integer(const QString& name) const {
  return value(name).toInt();
}

int UserData::userid() const {
  return integer(QStringLiteral("userid"));
}

int UserData::gender() const {
  return integer(QStringLiteral("gender"));
}

int UserData::platform() const {
  return integer(QStringLiteral("platform"));
}

void UserData::takeIn() {
  if (contains(USERKEY)) {
    const QVariant key = value(USERKEY);
    remove(USERKEY);
    // The typed member is removed in either case, but its value is used only when no key is held
    // yet, so a key set earlier wins.
    if (userkey_.isEmpty()) userkey_ = key.isNull() ? QString() : key.toString();
  }
}

std::shared_ptr<UserData> UserData::getInstance() {
  auto& record = instanceSlot();
  if (!record) record = std::make_shared<UserData>();
  // Callers share ownership, so one that keeps the pointer goes on using the old record after
  // setInstance() replaces it.
  return record;
}

void UserData::setInstance(std::shared_ptr<UserData> record) {
  // Must run before the move below, which leaves this pointer empty.
  if (record) record->takeIn();
  instanceSlot() = std::move(record);
}

platform::io::XmlNode UserData::EXPERIMENT_XML() {
  return model::ToolboxDocument::EXPERIMENT_XML();
}

const QHash<QString, QVariantMap>& UserData::classHash() {
  static const QHash<QString, QVariantMap> table = [] {
    QHash<QString, QVariantMap> built;
    // Kept in a local for the whole loop, since childrenNamed() hands out pointers to nodes.
    const platform::io::XmlNode document = EXPERIMENT_XML();
    for (const platform::io::XmlNode* menu : document.childrenNamed(u"menu")) {
      for (const platform::io::XmlNode& entry : menu->children()) {
        QVariantMap record;
        for (const auto& attribute : entry.attributes())
          record.insert(attribute.first, attribute.second);
        // Inserted after the attributes, so the element's name wins over an attribute that is also
        // called nodeName.
        record.insert(QStringLiteral("nodeName"), entry.name());
        const QString name = entry.attribute(u"definitionName");
        // The first entry of a class name stands for it.
        if (!name.isEmpty() && !built.contains(name)) built.insert(name, record);
      }
    }
    return built;
  }();
  return table;
}

std::optional<QVariantMap> UserData::getXmlDataFromClassType(const QString& definitionName) {
  const auto& table = classHash();
  const auto found = table.constFind(definitionName);
  if (found == table.constEnd()) return std::nullopt;
  // A copy, so the caller may change it without touching the shared table.
  return *found;
}

}  // namespace physics::data
