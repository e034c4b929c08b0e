#pragma once

#include <QString>

namespace physics::interfaces {

// An apparatus that names its own panel class instead of the default small panel.
class ICustomPropertySet {
 public:
  virtual ~ICustomPropertySet() = default;

  // The qualified class name of an IPropertySet class ("package.path::ClassName").
  virtual QString getPropertySetClassName() const = 0;
};

}  // namespace physics::interfaces
