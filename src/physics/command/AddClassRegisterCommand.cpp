/*
 * Constructs a registration manager that lives only until execute returns, then writes the number
 * of registered class names to the start-up debug log.
 */
#include "physics/command/AddClassRegisterCommand.h"

#include "physics/LogCategories.h"
#include "physics/utils/ClassRegister.h"
#include "physics/utils/ClassRegisterManager.h"

namespace physics::command {

void AddClassRegisterCommand::execute(const platform::mvc::Notification&) {
  const utils::ClassRegisterManager manager;
  qCDebug(lcStartUp).noquote() << "class registry ready:"
                               << utils::ClassRegister::instance().names().size() << "classes";
}

}  // namespace physics::command
