/*
 * Pins down which strings may serve as one file or folder name, and that joining a name to a base
 * folder yields no path at all when the name is refused.
 */
#include <gtest/gtest.h>

#include "platform/io/PathSafety.h"

using platform::io::PathSafety;

namespace {

TEST(PathSafetyTest, AcceptsOnlyPlainSingleComponents) {
  // Dots are refused at either end but allowed inside, so "a..b" passes while ".hidden" and
  // "name." do not. The last two rows fix the default length limit: 128 characters pass, 129 fail.
  struct Case {
    QString name;
    bool safe;
  } cases[] = {
      {"12", true},
      {"1616161616161", true},
      {"guest_3f2a", true},
      {"实验一", true},
      {"a.noteVO", true},
      {"a..b", true},
      {"", false},
      {".", false},
      {"..", false},
      {".hidden", false},
      {"a/b", false},
      {"../etc", false},
      {"a\\b", false},
      {"C:", false},
      {QString("a") + QChar(0) + "b", false},
      {"line\nbreak", false},
      {"tab\t", false},
      {"name.", false},
      {"name ", false},
      {"what?", false},
      {"a*b", false},
      {"<x>", false},
      {"a|b", false},
      {"\"q\"", false},
      {QString(128, 'x'), true},
      {QString(129, 'x'), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathSafety::isSafeComponent(c.name), c.safe) << c.name.toStdString();
  }
  // The second argument is a length limit, so four harmless letters fail a limit of 3.
  EXPECT_FALSE(PathSafety::isSafeComponent(u"abcd", 3));
}

TEST(PathSafetyTest, JoinsOnlySafeNames) {
  // A slash at the end of the base is not doubled.
  EXPECT_EQ(PathSafety::join("/store", "12"), QString("/store/12"));
  EXPECT_EQ(PathSafety::join("/store/", "12"), QString("/store/12"));
  EXPECT_FALSE(PathSafety::join("/store", "../12").has_value());
  EXPECT_FALSE(PathSafety::join("/store", "").has_value());
}

}  // namespace
