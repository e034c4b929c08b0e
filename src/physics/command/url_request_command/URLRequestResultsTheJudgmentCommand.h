#pragma once

#include <QVariantMap>
#include <functional>
#include <optional>

#include "platform/mvc/Notifier.h"

namespace physics::command::url_request_command {

// The judge of the server status "ret" of a reply. Not registered with the facade: the account
// commands make one for each reply; it sends through the facade all the same.
class URLRequestResultsTheJudgmentCommand : public platform::mvc::Notifier {
 public:
  using Callback = std::function<void(const QVariantMap& reply)>;

  URLRequestResultsTheJudgmentCommand();

  // 0: the callback gets the reply; 1, 2, 4, 5: a fixed prompt; 3: "LOGIN_OUT", then its
  // prompt; any other value, a text too: nothing. Answers "ret" as an integer, or -1 when
  // there is no reply or no "ret".
  int resultsTheJudgment(const std::optional<QVariantMap>& reply, const Callback& callback = {});
};

}  // namespace physics::command::url_request_command
