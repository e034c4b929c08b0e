/*
 * Parses a pattern into an ordered list of code point ranges, each accepting or rejecting, and
 * tests or filters text against it. An empty pattern lets everything through.
 */
#include "platform/controls/CharacterRestriction.h"

#include <QList>

namespace platform::controls {

CharacterRestriction::CharacterRestriction(const QString& pattern) : pattern_(pattern) {
  if (pattern.isEmpty()) return;
  const QList<uint> cps = pattern.toUcs4();
  const qsizetype n = cps.size();
  // A leading '^' starts from everything allowed, so "^0-9" rejects only digits.
  acceptUnlisted_ = cps.front() == '^';
  bool accept = true;
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = cps[i];
    if (c == '^') {
      accept = !accept;
      continue;
    }
    if (c == '\\' && i + 1 < n) {
      // An escaped character is taken literally, so '^', '-' and the backslash can be listed too.
      c = cps[++i];
    } else if (c == '-' && i > 0 && i + 1 < n && !ranges_.empty() &&
               ranges_.back().accept == accept && ranges_.back().from == ranges_.back().to &&
               cps[i - 1] != '^') {
      // "a-z": extend the previous single character into a range.
      char32_t end = cps[++i];
      if (end == '\\' && i + 1 < n) end = cps[++i];
      Range& r = ranges_.back();
      // Reversed ends are swapped: "z-a" equals "a-z".
      if (end >= r.from) {
        r.to = end;
      } else {
        r.to = r.from;
        r.from = end;
      }
      continue;
    }
    ranges_.push_back({c, c, accept});
  }
}

bool CharacterRestriction::allows(char32_t codePoint) const {
  if (pattern_.isEmpty()) return true;
  bool result = acceptUnlisted_;
  for (const Range& r : ranges_) {
    // The last matching range wins, so order matters: in "a-z^q", q matches both ranges and ends
    // up rejected.
    if (codePoint >= r.from && codePoint <= r.to) result = r.accept;
  }
  return result;
}

QString CharacterRestriction::filter(const QString& text) const {
  if (pattern_.isEmpty()) return text;
  QString out;
  out.reserve(text.size());
  for (const uint cp : text.toUcs4()) {
    const char32_t c = cp;
    if (allows(c)) out.append(QString::fromUcs4(&c, 1));
  }
  return out;
}

}  // namespace platform::controls
