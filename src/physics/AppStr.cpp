/*
 * Defines the application's mutable globals with the values they hold until other code sets them.
 */
#include "physics/AppStr.h"

namespace physics {

int AppStr::H = 0;
double AppStr::HEADER_VIEW_HEIGHT = 112;
double AppStr::VOLUME = 1;
QString AppStr::NOTE_FONT_NAME;
std::weak_ptr<platform::display::Stage> AppStr::sceneStage;
bool AppStr::IS_LOGIN_BY_OTHER = false;
AppStr::ThreeLoginObj AppStr::threeLoginObj;

}  // namespace physics
