#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace experimentalApparatus {
class _BindingPoster;
}

namespace experimentalApparatus::utils {

// The named fields that code attaches to open display objects (DynamicSprite,
// DynamicFrameClip). Readers find them with dynamic_cast<DynamicFields*> on any display object;
// an object without them, or an empty field, counts as "not set".
//
// - bindinger: the terminal a terminal marker or wire head carries. The marker holds it (the
//   inner links' terminals are held by nothing else); the terminal knows its marker weakly.
// - component: the apparatus a bench wrapper holds. The wrapper owns it as its child, so this is
//   only a weak reference, empty once the apparatus is gone.
// - fields: anything else set by name, as plain values.
class DynamicFields {
 public:
  virtual ~DynamicFields() = default;

  std::shared_ptr<_BindingPoster> bindinger;
  std::weak_ptr<platform::display::DisplayObject> component;
  QVariantMap fields;

  bool hasField(const QString& name) const { return fields.contains(name); }
  QVariant field(const QString& name) const { return fields.value(name); }
  // An invalid value removes the field.
  void setField(const QString& name, const QVariant& value);
};

}  // namespace experimentalApparatus::utils
