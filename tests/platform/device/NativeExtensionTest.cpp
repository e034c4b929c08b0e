/*
 * Checks how native extensions are looked up by identifier and how their calls and status events
 * behave. An identifier with nothing installed still yields an object, which reports itself
 * unavailable and answers calls with nullopt. Installing a fake makes get hand out that same
 * object until it is uninstalled. The registry outlives a single lookup, so the test that installs
 * a fake removes it again at its end. Status events run from the fake's emitStatus to the
 * listeners added through the extension.
 */
#include <gtest/gtest.h>

#include "platform/device/NativeExtensions.h"
#include "support/FakeNativeExtension.h"

using platform::device::NativeExtensions;
using platform::device::NativeStatusEvent;
using testsupport::FakeNativeExtension;

namespace {

TEST(NativeExtensionTest, AbsentExtensionAnswersNothingAndStaysSilent) {
  auto extension = NativeExtensions::get("com.example.analytics");
  ASSERT_TRUE(extension);
  EXPECT_FALSE(extension->isAvailable());
  EXPECT_EQ(extension->identifier(), "com.example.analytics");
  EXPECT_EQ(extension->call("UMengUtils", "{\"action\":\"update\",\"params\":{}}"), std::nullopt);
  bool heard = false;
  // An empty owner ties the listener to no object's life, so it is taken off by its id.
  const int id = extension->addStatusListener({}, [&](const NativeStatusEvent&) { heard = true; });
  extension->removeStatusListener(id);
  EXPECT_FALSE(heard);
}

TEST(NativeExtensionTest, InstalledFakeRecordsCallsAnswersAndSendsEvents) {
  auto fake = std::make_shared<FakeNativeExtension>("com.example.share");
  fake->setReply("ShareSDKUtils", QString("{\"isValid\":true}"));
  NativeExtensions::install("com.example.share", fake);
  auto extension = NativeExtensions::get("com.example.share");
  EXPECT_EQ(extension, fake);
  EXPECT_TRUE(extension->isAvailable());
  EXPECT_EQ(extension->call("ShareSDKUtils", "{\"action\":\"isVAlid\"}"),
            QString("{\"isValid\":true}"));
  // No reply was set for this function, so the answer is nullopt, yet the call is recorded like
  // the first one; hence the count of two below.
  EXPECT_EQ(extension->call("Other", "{}"), std::nullopt);
  ASSERT_EQ(fake->calls().size(), 2u);
  EXPECT_EQ(fake->calls()[0].function, "ShareSDKUtils");
  EXPECT_EQ(fake->calls()[0].json, "{\"action\":\"isVAlid\"}");

  std::vector<NativeStatusEvent> heard;
  auto owner = std::make_shared<int>(0);
  extension->addStatusListener(owner, [&](const NativeStatusEvent& e) { heard.push_back(e); });
  fake->emitStatus("SSDK_PA", QString("{\"status\":1,\"action\":9}"));
  fake->emitStatus("SSDK_PA", std::nullopt);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].code, "SSDK_PA");
  EXPECT_EQ(heard[0].level, QString("{\"status\":1,\"action\":9}"));
  EXPECT_FALSE(heard[1].level.has_value()) << "a missing level stays missing";

  owner.reset();
  fake->emitStatus("SSDK_PA", QString("{}"));
  EXPECT_EQ(heard.size(), 2u) << "a gone owner hears nothing";
  // The listener has left the list, so a gone owner does not leave a dead entry behind.
  EXPECT_EQ(fake->listenerCount(), 0);

  NativeExtensions::uninstall("com.example.share");
  EXPECT_FALSE(NativeExtensions::get("com.example.share")->isAvailable());
}

TEST(NativeExtensionTest, ListenerMayRemoveItselfWhileEventsAreSent) {
  FakeNativeExtension fake("x");
  int first = 0;
  int second = 0;
  // Declared ahead of the listener because the lambda captures it by reference: the id is known
  // once addStatusListener returns, and the lambda reads it when the first event arrives.
  int firstId = 0;
  firstId = fake.addStatusListener({}, [&](const NativeStatusEvent&) {
    ++first;
    fake.removeStatusListener(firstId);
  });
  fake.addStatusListener({}, [&](const NativeStatusEvent&) { ++second; });
  fake.emitStatus("UMENG_MAG", QString("{\"x\":12}"));
  // The first event reaches both listeners although one removes itself midway; this one reaches
  // the remaining listener alone, giving 1 and 2.
  fake.emitStatus("UMENG_MAG", QString("{\"x\":13}"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
