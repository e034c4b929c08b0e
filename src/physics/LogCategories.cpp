#include "physics/LogCategories.h"

namespace physics {

// Both are quiet unless debug output of the category is switched on.
Q_LOGGING_CATEGORY(lcStartUp, "lab.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlaceholder, "lab.placeholder", QtInfoMsg)
// Warnings of this one are always written.
Q_LOGGING_CATEGORY(lcExperiments, "lab.experiments", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAccount, "lab.account", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalytics, "lab.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShare, "lab.share", QtInfoMsg)

}  // namespace physics
