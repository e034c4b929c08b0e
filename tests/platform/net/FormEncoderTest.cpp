/*
 * Checks form encoding one string at a time, as a whole list of fields that must survive encoding
 * and decoding, and from a record of mixed value types.
 */
#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/net/FormEncoder.h"

using platform::net::FormEncoder;

namespace {

TEST(FormEncoderTest, PercentEncodesUtf8AndReservedCharacters) {
  // A space becomes "+", so a real plus has to become %2B for the two to stay distinct. Other text
  // goes out as its UTF-8 bytes, three for each Chinese character here.
  struct Case {
    QString text;
    QByteArray encoded;
  } cases[] = {
      {"abcXYZ019", "abcXYZ019"},
      {"-._~", "-._~"},
      {"a b", "a+b"},
      {"中文", "%E4%B8%AD%E6%96%87"},
      {"&=+/?#%", "%26%3D%2B%2F%3F%23%25"},
      {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormEncoder::encodeComponent(c.text), c.encoded) << c.text.toStdString();
  }
}

TEST(FormEncoderTest, JoinsFieldsAndDecodesBack) {
  const FormEncoder::Fields fields = {
      {"username", "张三"}, {"password", "p&ss=w+rd /?"}, {"empty", ""}, {"url", "http://h/x?a=1"}};
  const QByteArray body = FormEncoder::encode(fields);
  // Four fields need three separators; an unescaped "&" in the password would make it four.
  EXPECT_EQ(body.count('&'), 3);
  EXPECT_FALSE(body.contains(' '));
  EXPECT_EQ(FormEncoder::decode(body), fields);
}

TEST(FormEncoderTest, RecordValuesGoOutAsText) {
  QVariantMap record;
  record["userid"] = 12;
  record["time"] = qint64(1700000000);
  record["flag"] = true;
  record["userkey"] = QVariant();
  record["softid"] = "6";
  const auto fields = FormEncoder::fromVariantMap(record);
  // The marker for a missing name differs from the empty string, so a dropped field is not
  // mistaken for one sent empty.
  const auto value = [&](const QString& name) {
    for (const auto& [k, v] : fields) {
      if (k == name) return v;
    }
    return QStringLiteral("<absent>");
  };
  EXPECT_EQ(value("userid"), "12");
  EXPECT_EQ(value("time"), "1700000000");
  EXPECT_EQ(value("flag"), "true");
  EXPECT_EQ(value("userkey"), "") << "a field without a value is sent empty";
  EXPECT_EQ(value("softid"), "6");
  EXPECT_EQ(fields.size(), 5);
}

}  // namespace
