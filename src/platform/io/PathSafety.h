#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace platform::io {

// Checks a name that becomes one component of a path (a user id, an experiment id, a cache
// number) before it is joined to a folder, so data from a file or the network cannot reach
// outside that folder or make a hidden or invalid file name.
class PathSafety {
 public:
  static constexpr qsizetype kMaxComponentLength = 128;

  // Not empty, at most maxLength characters, no path separator ('/', '\\'), no drive or stream
  // colon, none of the characters Windows refuses (< > " | ? *), no control character (NUL
  // included), does not start with a dot (so neither "." nor
  // ".." nor a hidden name), and no trailing dot or blank (Windows drops them silently).
  static bool isSafeComponent(QStringView name, qsizetype maxLength = kMaxComponentLength);

  // folder + "/" + name when the name is safe; none otherwise.
  static std::optional<QString> join(const QString& folder, const QString& name);
};

}  // namespace platform::io
