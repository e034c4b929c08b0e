#pragma once

#include <QString>
#include <memory>

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace shared {

class DisplayUtil {
 public:
  DisplayUtil() = delete;

  // The nearest ancestor, starting with the parent, whose class-name text equals `text`
  // ("[object BodyView]"); none when there is none.
  static std::shared_ptr<platform::display::DisplayObjectContainer> getParenFromName(
      const platform::display::DisplayObject& object, const QString& text);

  // "[object " + the object's exact class name, without namespaces, + "]".
  static QString classNameText(const platform::display::DisplayObject& object);
};

}  // namespace shared
