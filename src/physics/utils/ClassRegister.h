#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/mvc/ICommand.h"

namespace experimentalApparatus {
class EABase;
}
namespace platform::display {
class DisplayObject;
}
namespace physics::core {
class MagCore;
}

namespace physics::utils {

// Every class the program creates from a name read from data: qualified class name (dotted
// package path, "::", class name) -> factory. Each name belongs to one kind, and a name can only
// make what its kind allows: an apparatus record makes apparatus and nothing else. An unknown
// name, or one of another kind, is a handled error: one log line and a null result.
//
// The registry fills itself from ClassRegisterManager's table on first use, so it is complete
// before anything looks a name up (the display root's first lookup happens during its init).
class ClassRegister {
 public:
  enum class Kind { Apparatus, PropertyPanel, ToolboxTabCommand, MagCore };

  using ApparatusFactory = std::function<std::shared_ptr<experimentalApparatus::EABase>()>;
  using PropertyPanelFactory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;
  using ToolboxTabCommandFactory = platform::mvc::CommandFactory;
  // Answers the one instance, making it on the first call (its static getInstance()).
  using MagCoreAccessor = std::function<std::shared_ptr<core::MagCore>()>;

  // The process-wide registry, filled on first use.
  static ClassRegister& instance();

  ClassRegister() = default;
  ClassRegister(const ClassRegister&) = delete;
  ClassRegister& operator=(const ClassRegister&) = delete;

  // False, keeping the first, when the name is taken or the factory is empty.
  bool registerApparatus(const QString& name, ApparatusFactory factory);
  bool registerPropertyPanel(const QString& name, PropertyPanelFactory factory);
  bool registerToolboxTabCommand(const QString& name, ToolboxTabCommandFactory factory);
  bool registerMagCore(const QString& name, MagCoreAccessor accessor);

  // Under the name the class declares (LAB_CLASS_NAME), so records and the registry agree.
  template <class T>
  bool registerApparatus() {
    static_assert(std::is_base_of_v<experimentalApparatus::EABase, T>);
    static_assert(declaresOwnName<T>(), "the class needs its own LAB_CLASS_NAME");
    return registerApparatus(T::staticQualifiedClassName(), [] { return std::make_shared<T>(); });
  }
  template <class T>
  bool registerApparatus(const QString& name) {
    static_assert(std::is_base_of_v<experimentalApparatus::EABase, T>);
    static_assert(declaresOwnName<T>(), "the class needs its own LAB_CLASS_NAME");
    return registerApparatus(name, [] { return std::make_shared<T>(); });
  }
  template <class T>
  bool registerPropertyPanel() {
    static_assert(std::is_base_of_v<platform::display::DisplayObject, T>);
    static_assert(declaresOwnName<T>(), "the class needs its own LAB_CLASS_NAME");
    return registerPropertyPanel(T::staticQualifiedClassName(),
                                 [] { return std::make_shared<T>(); });
  }
  template <class T>
  bool registerPropertyPanel(const QString& name) {
    static_assert(std::is_base_of_v<platform::display::DisplayObject, T>);
    static_assert(declaresOwnName<T>(), "the class needs its own LAB_CLASS_NAME");
    return registerPropertyPanel(name, [] { return std::make_shared<T>(); });
  }
  // True when T itself, not only a base, declares its qualified name.
  template <class T>
  static constexpr bool declaresOwnName() {
    return std::is_same_v<decltype(&T::qualifiedClassName), QString (T::*)() const>;
  }
  template <class T>
  bool registerToolboxTabCommand(const QString& name) {
    return registerToolboxTabCommand(name, platform::mvc::commandFactory<T>());
  }

  bool contains(const QString& name) const { return entries_.contains(name); }
  std::optional<Kind> kindOf(const QString& name) const;
  QStringList names() const;
  static QString kindName(Kind kind);

  // A new object of the named class; null (and a log line) for an unknown name or one that is
  // not of that kind. A factory that throws is not caught here.
  std::shared_ptr<experimentalApparatus::EABase> createApparatus(const QString& name) const;
  std::shared_ptr<platform::display::DisplayObject> createPropertyPanel(const QString& name) const;
  std::shared_ptr<platform::mvc::ICommand> createToolboxTabCommand(const QString& name) const;
  // The singleton behind the name, made by its getInstance() on the first call.
  std::shared_ptr<core::MagCore> magCore(const QString& name) const;

 private:
  using Factory = std::variant<ApparatusFactory, PropertyPanelFactory, ToolboxTabCommandFactory,
                               MagCoreAccessor>;
  bool add(const QString& name, Factory factory, bool callable);
  const Factory* find(const QString& name, Kind kind) const;

  QHash<QString, Factory> entries_;
};

}  // namespace physics::utils
