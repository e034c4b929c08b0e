/*
 * Shared base for start-up tests: it puts process-wide state back to a known point around each
 * test and records what is written to Qt's message output. StartUpTest calls resetProcess() before
 * and after the test, and a test that starts the program more than once may call it again in
 * between. Folder overrides are kept apart: SetUp() sets them and TearDown() drops them.
 * MessageCapture records from its construction to its destruction, so it belongs right before the
 * action whose output counts.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/PhysicsFacade.h"
#include "physics/VersionData.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/core/MagCore.h"
#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/logging/Printer.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/model/UrlPathStr.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "platform/anim/Juggler.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/data/ClassAliasRegistry.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/BackKey.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UncaughtErrors.h"
#include "platform/display/BitmapFont.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"
#include "platform/mvc/Facade.h"

namespace startuptest {

// Debug output of the test, by category, in the order written.
class MessageCapture {
 public:
  struct Message {
    QString category;
    QtMsgType type;
    QString text;
  };

  // The list is static and shared by every capture, so it is emptied first, and only one capture
  // should be alive at a time: a second one would wipe the first one's messages.
  MessageCapture() {
    messages().clear();
    previous_ = qInstallMessageHandler(&MessageCapture::handler);
    QLoggingCategory::setFilterRules(
        QStringLiteral("lab.startup.debug=true\nlab.placeholder.debug=true"));
  }
  ~MessageCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
  }

  // The texts written under a category ("default" for plain qDebug/qWarning).
  QStringList texts(const QString& category) const {
    QStringList out;
    for (const Message& m : messages()) {
      if (m.category == category) out << m.text;
    }
    return out;
  }
  // The texts of several categories, interleaved as written.
  QStringList texts(const QStringList& categories) const {
    QStringList out;
    for (const Message& m : messages()) {
      if (categories.contains(m.category)) out << m.text;
    }
    return out;
  }
  bool contains(const QString& category, const QString& part) const {
    for (const QString& t : texts(category)) {
      if (t.contains(part)) return true;
    }
    return false;
  }
  void clear() { messages().clear(); }

 private:
  // Qt takes a plain function as message handler, with no object passed along, so handler() has to
  // reach the list through a static.
  static std::vector<Message>& messages() {
    static std::vector<Message> list;
    return list;
  }
  // Messages are kept and not passed on to the previous handler, so they do not reach the usual
  // output while a capture is alive. A null category counts as default.
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    messages().push_back(
        {QString::fromUtf8(context.category ? context.category : "default"), type, text});
  }
  QtMessageHandler previous_ = nullptr;
};

// A clean process state for one start-up: fresh facade, resource manager, singletons and
// globals, with the build folder as the application folder.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProcess();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    // The stored login and saved experiments of a test stay in its own folder.
    platform::io::AppPaths::setStorageDir(storageDir_.path());
  }
  void TearDown() override {
    resetProcess();
    // Dropped before the temporary folders are deleted along with the fixture, so no override is
    // left pointing at them.
    platform::io::AppPaths::resetOverrides();
  }

  // Leaves AppPaths alone, so a test may call this halfway through and keep its folders.
  static void resetProcess() {
    platform::mvc::Facade::reset();
    physics::command::AlertViewCommand::resetForTests();
    physics::view::alert::AlertIconAssets::resetForTests();
    physics::manager::RManager::setInstanceForTests(nullptr);
    physics::core::MagCore::resetForTests();
    physics::VersionData::resetForTests();
    physics::Locale::resetForTests();
    physics::logging::Printer::setLogger(nullptr);
    platform::controls::TextRendererFactory::setDefault({});
    platform::device::UncaughtErrors::setHandler({});
    platform::device::DeviceInfo::setOsTypeOverride(QString());
    platform::device::BackKey::clearHandler();
    platform::device::AppLifecycle::resetExitHandler();
    platform::data::ClassAliasRegistry::global().clear();
    platform::display::BitmapFont::unregisterFont(QStringLiteral("SYSTEM_FONT"));
    // The main juggler is shared by the whole process; a tween or delayed call left in it would
    // run in the next test that advances time.
    platform::anim::Juggler::main().purge();
    physics::AppStr::H = 0;
    physics::AppStr::HEADER_VIEW_HEIGHT = 112;
    physics::AppStr::NOTE_FONT_NAME.clear();
    physics::AppStr::sceneStage.reset();
    physics::data::UserData::isLogin = false;
    physics::data::UserData::setInstance(nullptr);
    physics::data::ExperimentData::resetForTests();
    physics::AppStr::IS_LOGIN_BY_OTHER = false;
    physics::model::UrlPathStr::resetForTests();
    platform::io::AppSettings::clearOverrides();
    platform::device::CredentialStore::instance().setForceMemory(true);
    platform::device::CredentialStore::instance().resetMemory();
  }

  // A resource manager with the frame atlases already registered, installed as the instance.
  static std::shared_ptr<physics::manager::RManagerImpl> loadedResources() {
    auto manager = physics::manager::RManagerImpl::create();
    // Loaded before it is installed, so code that asks for the instance finds the atlases in
    // place.
    manager->loadNowForTests();
    physics::manager::RManager::setInstanceForTests(manager);
    return manager;
  }

  // An application folder whose conf/version.xml names `cateid`; everything else links to the
  // build folder.
  void useCategory(const QString& cateid) {
    // conf is made as a real folder and its language files are linked one by one, because
    // version.xml has to be written there without touching the build folder's copy.
    ASSERT_TRUE(appDir_.isValid());
    const QDir build(QStringLiteral(LAB_APP_DIR));
    const QDir dir(appDir_.path());
    for (const char* entry : {"assets", "sounds"}) {
      QFile::link(build.filePath(QString::fromLatin1(entry)),
                  dir.filePath(QString::fromLatin1(entry)));
    }
    ASSERT_TRUE(dir.mkpath(QStringLiteral("conf")));
    for (const char* file : {"ChineseLanguage.xml", "EnglishLanguage.xml"}) {
      QFile::link(build.filePath(QStringLiteral("conf/") + QString::fromLatin1(file)),
                  dir.filePath(QStringLiteral("conf/") + QString::fromLatin1(file)));
    }
    QFile version(dir.filePath(QStringLiteral("conf/version.xml")));
    ASSERT_TRUE(version.open(QIODevice::WriteOnly));
    // The category goes in as it stands, without XML escaping, so it has to be plain text.
    version.write(QStringLiteral("<root><cateid>%1</cateid></root>").arg(cateid).toUtf8());
    version.close();
    platform::io::AppPaths::setAppDir(appDir_.path());
    // Comes after the folder switch, so that version data read earlier from the build folder is
    // not kept.
    physics::VersionData::resetForTests();
  }

  QTemporaryDir appDir_;
  QTemporaryDir storageDir_;
};

}  // namespace startuptest
