#include "physics/command/url_request_command/URLRequestResultsTheJudgmentCommand.h"

#include <cmath>
#include <limits>

#include "physics/AppStr.h"
#include "physics/command/AlertViewCommand.h"
#include "platform/mvc/Facade.h"

namespace physics::command::url_request_command {

URLRequestResultsTheJudgmentCommand::URLRequestResultsTheJudgmentCommand() {
  initializeNotifier(platform::mvc::Facade::getInstance().weak_from_this());
}

int URLRequestResultsTheJudgmentCommand::resultsTheJudgment(const std::optional<QVariantMap>& reply,
                                                            const Callback& callback) {
  if (!reply) return -1;
  const QVariant ret = reply->value(QStringLiteral("ret"));
  if (!ret.isValid() || ret.isNull()) return -1;
  const bool isNumber = ret.typeId() == QMetaType::Double || ret.typeId() == QMetaType::Int ||
                        ret.typeId() == QMetaType::LongLong || ret.typeId() == QMetaType::UInt ||
                        ret.typeId() == QMetaType::ULongLong;
  const double value = ret.toDouble();
  // Far outside any status (or not a whole number): no status at all, and never cast.
  const bool inRange = std::isfinite(value) && value == std::floor(value) &&
                       std::fabs(value) <= double(std::numeric_limits<int>::max());
  const int code = isNumber && inRange ? int(value) : -2;
  switch (code) {
    case 0:
      if (callback) callback(*reply);
      break;
    case 1:
      AlertViewCommand::popUpPrompts(QStringLiteral("参数错误"), 1000);
      break;
    case 2:
      AlertViewCommand::popUpPrompts(QStringLiteral("频率受限"), 1000);
      break;
    case 3:
      sendNotification(AppStr::LOGIN_OUT);
      AlertViewCommand::popUpPrompts(QStringLiteral("您的帐号在别的地方登录，请重新登录。"), 1000);
      break;
    case 4:
      AlertViewCommand::popUpPrompts(QStringLiteral("非法请求"), 1000);
      break;
    case 5:
      AlertViewCommand::popUpPrompts(QStringLiteral("服务器内部错误"), 1000);
      break;
    default:
      break;
  }
  if (isNumber) return inRange ? code : -1;
  return ret.toInt();
}

}  // namespace physics::command::url_request_command
