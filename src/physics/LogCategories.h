#pragma once

#include <QLoggingCategory>

namespace physics {

// "lab.startup": one debug line per start-up step, in the order the steps run.
Q_DECLARE_LOGGING_CATEGORY(lcStartUp)
// "lab.placeholder": calls that reach classes still waiting for their real behaviour.
Q_DECLARE_LOGGING_CATEGORY(lcPlaceholder)
// "lab.experiments": saved-experiment files that cannot be read, written or deleted.
Q_DECLARE_LOGGING_CATEGORY(lcExperiments)
// "lab.account": the stored login and account requests that go wrong (never a secret).
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
// "lab.analytics": usage events and device readings, at debug level only (they never leave
// the machine where no analytics extension exists).
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)
// "lab.share": sharing the bench picture and social-platform sign-in.
Q_DECLARE_LOGGING_CATEGORY(lcShare)

}  // namespace physics
