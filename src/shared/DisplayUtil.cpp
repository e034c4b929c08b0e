#include "shared/DisplayUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/display/DisplayObjectContainer.h"

namespace shared {

namespace {

QString exactClassName(const platform::display::DisplayObject& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
  const qsizetype cut = name.lastIndexOf(QLatin1String("::"));
  return cut >= 0 ? name.mid(cut + 2) : name;
}

}  // namespace

QString DisplayUtil::classNameText(const platform::display::DisplayObject& object) {
  return QStringLiteral("[object ") + exactClassName(object) + QLatin1Char(']');
}

std::shared_ptr<platform::display::DisplayObjectContainer> DisplayUtil::getParenFromName(
    const platform::display::DisplayObject& object, const QString& text) {
  for (auto parent = object.parent(); parent; parent = parent->parent()) {
    if (classNameText(*parent) == text) return parent;
  }
  return nullptr;
}

}  // namespace shared
