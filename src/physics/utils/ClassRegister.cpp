/*
 * Maps class names to factories and makes objects from them on request. The typed register
 * functions wrap a factory in a variant whose index records its kind, and add() stores it unless
 * the name is taken. The create functions and magCore() go through find(), which checks name and
 * kind before the factory is run. The shared registry is filled inside instance(), so its callers
 * see the finished table.
 */
#include "physics/utils/ClassRegister.h"

#include <QDebug>
#include <algorithm>

#include "experimentalApparatus/EABase.h"
#include "physics/core/MagCore.h"
#include "physics/utils/ClassRegisterManager.h"
#include "platform/display/DisplayObject.h"

namespace physics::utils {

namespace {

// The variant's alternatives are in the order of Kind.
ClassRegister::Kind kindAt(std::size_t index) {
  // The cast holds only while both lists keep the same order: index 2 must be the toolbox tab
  // command in the enum and in the variant.
  return static_cast<ClassRegister::Kind>(index);
}

}  // namespace

ClassRegister& ClassRegister::instance() {
  static ClassRegister registry;
  // A static initialiser runs once, even with several threads calling. The filling code must use
  // the reference it is given: calling instance() from there would re-enter this initialisation,
  // which is undefined behaviour.
  static const bool filled = (ClassRegisterManager::registerClasses(registry), true);
  (void)filled;
  return registry;
}

bool ClassRegister::add(const QString& name, Factory factory, bool callable) {
  // QHash::insert() would replace an existing value, so the contains() test is what keeps the
  // first registration.
  if (name.isEmpty() || !callable || entries_.contains(name)) return false;
  entries_.insert(name, std::move(factory));
  return true;
}

bool ClassRegister::registerApparatus(const QString& name, ApparatusFactory factory) {
  // Tested before the move below, since a moved-from std::function may be empty or not, and add()
  // cannot see inside the variant.
  const bool callable = bool(factory);
  return add(name, Factory(std::in_place_index<0>, std::move(factory)), callable);
}

bool ClassRegister::registerPropertyPanel(const QString& name, PropertyPanelFactory factory) {
  const bool callable = bool(factory);
  return add(name, Factory(std::in_place_index<1>, std::move(factory)), callable);
}

bool ClassRegister::registerToolboxTabCommand(const QString& name,
                                              ToolboxTabCommandFactory factory) {
  const bool callable = bool(factory);
  return add(name, Factory(std::in_place_index<2>, std::move(factory)), callable);
}

bool ClassRegister::registerMagCore(const QString& name, MagCoreAccessor accessor) {
  const bool callable = bool(accessor);
  return add(name, Factory(std::in_place_index<3>, std::move(accessor)), callable);
}

std::optional<ClassRegister::Kind> ClassRegister::kindOf(const QString& name) const {
  const auto it = entries_.constFind(name);
  if (it == entries_.constEnd()) return std::nullopt;
  return kindAt(it->index());
}

QStringList ClassRegister::names() const {
  QStringList list = entries_.keys();
  // QHash keeps no useful order; sorting makes the list repeatable.
  std::sort(list.begin(), list.end());
  return list;
}

QString ClassRegister::kindName(Kind kind) {
  switch (kind) {
    case Kind::Apparatus:
      return QStringLiteral("apparatus");
    case Kind::PropertyPanel:
      return QStringLiteral("property panel");
    case Kind::ToolboxTabCommand:
      return QStringLiteral("toolbox tab command");
    case Kind::MagCore:
      return QStringLiteral("MagCore");
  }
  return {};
}

const ClassRegister::Factory* ClassRegister::find(const QString& name, Kind kind) const {
  const auto it = entries_.constFind(name);
  if (it == entries_.constEnd()) {
    qWarning().noquote() << QStringLiteral("class registry: no class named \"%1\" (wanted: %2)")
                                .arg(name, kindName(kind));
    return nullptr;
  }
  if (kindAt(it->index()) != kind) {
    qWarning().noquote() << QStringLiteral("class registry: \"%1\" is registered as %2, not as %3")
                                .arg(name, kindName(kindAt(it->index())), kindName(kind));
    return nullptr;
  }
  // Points into the hash, so it is good only until entries_ changes; callers use it at once.
  return &*it;
}

std::shared_ptr<experimentalApparatus::EABase> ClassRegister::createApparatus(
    const QString& name) const {
  const Factory* f = find(name, Kind::Apparatus);
  // find() has matched the kind, so std::get cannot throw here.
  return f ? std::get<0>(*f)() : nullptr;
}

std::shared_ptr<platform::display::DisplayObject> ClassRegister::createPropertyPanel(
    const QString& name) const {
  const Factory* f = find(name, Kind::PropertyPanel);
  return f ? std::get<1>(*f)() : nullptr;
}

std::shared_ptr<platform::mvc::ICommand> ClassRegister::createToolboxTabCommand(
    const QString& name) const {
  const Factory* f = find(name, Kind::ToolboxTabCommand);
  return f ? std::get<2>(*f)() : nullptr;
}

std::shared_ptr<core::MagCore> ClassRegister::magCore(const QString& name) const {
  const Factory* f = find(name, Kind::MagCore);
  return f ? std::get<3>(*f)() : nullptr;
}

}  // namespace physics::utils
