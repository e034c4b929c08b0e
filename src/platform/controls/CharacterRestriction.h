#pragma once

#include <QString>
#include <vector>

namespace platform::controls {

// The characters a text input accepts, written as a character class: "0-9." accepts digits and
// the full stop; a leading "^" accepts everything but what follows ("^<>"); a later "^" switches
// between accepting and refusing ("A-Z^Q": capitals but Q); "\" makes the next character plain
// ("\-", "\^", "\\"). A "-" at either end is plain. An empty pattern accepts everything.
// Characters are Unicode code points, so CJK and characters beyond the BMP work alike.
class CharacterRestriction {
 public:
  CharacterRestriction() = default;
  explicit CharacterRestriction(const QString& pattern);

  const QString& pattern() const { return pattern_; }
  bool isEmpty() const { return pattern_.isEmpty(); }
  bool allows(char32_t codePoint) const;
  // The text without the characters that are not accepted.
  QString filter(const QString& text) const;

 private:
  struct Range {
    char32_t from;
    char32_t to;
    bool accept;
  };
  QString pattern_;
  std::vector<Range> ranges_;
  bool acceptUnlisted_ = true;
};

}  // namespace platform::controls
