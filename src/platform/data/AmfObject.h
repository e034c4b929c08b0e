#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace platform::data {

class AmfObject;
using AmfObjectPtr = std::shared_ptr<AmfObject>;

// An object of the typed-object format that has identity: the same AmfObjectPtr reached twice
// in a graph is written once and referenced after, and reads back as one shared object (cycles
// included). Typed records carry their class alias; an empty alias is a plain Object.
//
// Held in a QVariant as AmfObjectPtr (QVariant::fromValue(AmfObjectPtr(...))). Registered
// classes may subclass it (ClassAliasRegistry factories) to give typed access to the members.
class AmfObject {
 public:
  explicit AmfObject(QString alias = {}, QVariantMap members = {});
  AmfObject(const AmfObject& other);
  AmfObject(AmfObject&& other) noexcept;
  AmfObject& operator=(const AmfObject&) = default;
  AmfObject& operator=(AmfObject&&) noexcept = default;
  virtual ~AmfObject();

  static AmfObjectPtr create(QString alias = {}, QVariantMap members = {});

  // AmfObjects alive in the process. A graph that was freed whole brings it back to where it
  // was before the graph was made; leak checks compare the two.
  static qsizetype liveCount();

  const QString& alias() const { return alias_; }
  void setAlias(QString alias) { alias_ = std::move(alias); }
  bool isTyped() const { return !alias_.isEmpty(); }

  // The alias of an object that was read under an alias nobody registered, when the reader was
  // told to read such objects as plain ones. alias() is then empty; writing the object again
  // uses this name so the file keeps its class names.
  const QString& unregisteredAlias() const { return unregisteredAlias_; }
  void setUnregisteredAlias(QString alias) { unregisteredAlias_ = std::move(alias); }

  const QVariantMap& members() const { return members_; }
  QVariantMap& members() { return members_; }
  QVariant value(const QString& key, const QVariant& fallback = {}) const {
    return members_.value(key, fallback);
  }
  void setValue(const QString& key, const QVariant& value) { members_.insert(key, value); }
  bool contains(const QString& key) const { return members_.contains(key); }
  bool remove(const QString& key) { return members_.remove(key) > 0; }

 private:
  QString alias_;
  QString unregisteredAlias_;
  QVariantMap members_;
};

}  // namespace platform::data

Q_DECLARE_METATYPE(platform::data::AmfObjectPtr)
