#include <gtest/gtest.h>

#include "platform/data/Base64.h"

using platform::data::Base64;

namespace {

TEST(Base64, StandardVectorsRoundTrip) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(Base64::encode(QByteArray(c.plain)), QByteArray(c.encoded));
    const auto decoded = Base64::decode(c.encoded);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.bytes, QByteArray(c.plain));
  }

  // Every byte value at every length mod 3, including '+' and '/' in the output.
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  for (qsizetype length : {255, 256, 257}) {
    const QByteArray input = (all + all).left(length);
    const QByteArray text = Base64::encode(input);
    EXPECT_EQ(text, input.toBase64());
    EXPECT_EQ(Base64::decode(text).bytes, input);
  }
  const QByteArray utf8 = QString("<root><menu name=\"基础\"/></root>").toUtf8();
  EXPECT_EQ(Base64::decode(Base64::encode(utf8)).bytes, utf8);
}

TEST(Base64, StrictDecodingRefusesAnythingNonCanonical) {
  const char* invalid[] = {
      "Zg",        // no padding
      "Zg=",       // half padding
      "Z===",      // too much padding
      "=Zm9",      // padding first
      "Zm9v=",     // padding after a whole group
      "Zg==Zg==",  // data after padding
      "Zm9vYg=a",  // data after padding inside the group
      "Zh==",      // bits beyond the last byte set
      "Zm9=",      // same, two-byte group
      "Zm9v!",     // outside the alphabet
      "Zm9v-_",    // the URL alphabet is not the standard one
      "Zm 9v",     // whitespace
      "Zm9v\n",    // line break
      "Z",         // a lone symbol
  };
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    const auto result = Base64::decode(text);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.bytes.isEmpty());
  }
}

TEST(Base64, WhitespaceModeSkipsLineBreaksButStillChecksSymbols) {
  struct Case {
    const char* text;
    const char* plain;  // null: must fail
  };
  const Case cases[] = {
      {"Zm9v\r\nYmFy", "foobar"},
      {" Zm9v ", "foo"},
      {"Zg", "f"},
      {"Zm8", "fo"},
      {"Zg=\n=", "f"},
      {"Zm9v!", nullptr},
      {"Z", nullptr},
      {"Zg=", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = Base64::decode(c.text, Base64::Mode::IgnoreWhitespace);
    if (c.plain) {
      ASSERT_TRUE(result.ok()) << result.error.toStdString();
      EXPECT_EQ(result.bytes, QByteArray(c.plain));
    } else {
      EXPECT_FALSE(result.ok());
    }
  }
}

}  // namespace
