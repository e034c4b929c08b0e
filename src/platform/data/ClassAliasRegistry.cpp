/*
 * Maps class aliases to their layout and factory, and makes objects for the aliases it knows.
 * create() goes through find(), so an unknown alias gives null rather than a plain object.
 */
#include "platform/data/ClassAliasRegistry.h"

namespace platform::data {

ClassAliasRegistry& ClassAliasRegistry::global() {
  static ClassAliasRegistry registry;
  return registry;
}

void ClassAliasRegistry::registerClassAlias(const QString& alias, Alias entry) {
  if (alias.isEmpty()) {
    return;  // the empty alias is the plain Object
  }
  // Registering an alias again replaces its earlier entry.
  aliases_.insert(alias, std::move(entry));
}

const ClassAliasRegistry::Alias* ClassAliasRegistry::find(const QString& alias) const {
  auto it = aliases_.constFind(alias);
  return it == aliases_.constEnd() ? nullptr : &it.value();
}

AmfObjectPtr ClassAliasRegistry::create(const QString& alias) const {
  const Alias* entry = find(alias);
  if (!entry) {
    return nullptr;
  }
  // A missing factory, or one that returns null, falls back to a plain AmfObject. The alias is set
  // afterwards and so overrides one the factory chose.
  AmfObjectPtr object = entry->factory ? entry->factory() : nullptr;
  if (!object) {
    object = AmfObject::create();
  }
  object->setAlias(alias);
  return object;
}

}  // namespace platform::data
