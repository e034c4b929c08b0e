#include "platform/io/PathSafety.h"

namespace platform::io {

bool PathSafety::isSafeComponent(QStringView name, qsizetype maxLength) {
  if (name.isEmpty() || name.size() > maxLength) return false;
  if (name.front() == QLatin1Char('.')) return false;
  if (name.back() == QLatin1Char('.') || name.back() == QLatin1Char(' ')) return false;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F) return false;
    switch (u) {
      case u'/':
      case u'\\':
      case u':':
      // Not allowed in Windows file names.
      case u'<':
      case u'>':
      case u'"':
      case u'|':
      case u'?':
      case u'*':
        return false;
      default:
        break;
    }
  }
  return true;
}

std::optional<QString> PathSafety::join(const QString& folder, const QString& name) {
  if (!isSafeComponent(name)) return std::nullopt;
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

}  // namespace platform::io
