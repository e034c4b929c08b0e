#pragma once

namespace physics::utils {

class ClassRegister;

// The table of every class the program makes from a name: apparatus (toolbox definitionName,
// stored classType), the property panels apparatus name, the toolbox tab command of the bench
// configuration and MagCore. The registry reads it once, before its first lookup; making a
// manager while the program runs adds nothing.
class ClassRegisterManager {
 public:
  // Makes sure the registry is filled; registers nothing of its own.
  ClassRegisterManager();

  // Puts the table into `registry`.
  static void registerClasses(ClassRegister& registry);
};

}  // namespace physics::utils
