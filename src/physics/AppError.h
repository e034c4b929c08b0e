#pragma once

#include <QString>
#include <stdexcept>

namespace physics {

// An error of the application's own (an unknown atlas, a picture that no lookup finds, a sound
// that was never stored). It stops the building of the view or apparatus that hit it; the
// uncaught-error handler catches it where events are dispatched and only logs it.
class AppError : public std::runtime_error {
 public:
  explicit AppError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace physics
