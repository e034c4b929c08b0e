#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/data/AmfObject.h"

namespace platform::data {

// Class aliases of the typed-object format: which aliases may be read as typed records, and how
// their objects are laid out and made. Readers and writers take a copy when they are made.
class ClassAliasRegistry {
 public:
  struct Alias {
    // Members written as the class's sealed traits, in this order; members an object has beyond
    // these go out as dynamic members. Empty: every member is sealed, in key order.
    QStringList sealedMembers;
    // Makes the object a record of this alias is read into (a subclass of AmfObject, say);
    // empty: a plain AmfObject.
    std::function<AmfObjectPtr()> factory;
  };

  // The process-wide registry, filled at start-up.
  static ClassAliasRegistry& global();

  void registerClassAlias(const QString& alias, Alias entry = {});
  template <class T>
  void registerClassAlias(const QString& alias, QStringList sealedMembers = {}) {
    registerClassAlias(alias,
                       Alias{std::move(sealedMembers), [] { return std::make_shared<T>(); }});
  }
  void removeClassAlias(const QString& alias) { aliases_.remove(alias); }
  void clear() { aliases_.clear(); }

  bool contains(const QString& alias) const { return aliases_.contains(alias); }
  // Null when the alias is not registered; valid until the registry changes.
  const Alias* find(const QString& alias) const;
  // A fresh object of a registered alias, with the alias set; null when not registered.
  AmfObjectPtr create(const QString& alias) const;

 private:
  QHash<QString, Alias> aliases_;
};

}  // namespace platform::data
