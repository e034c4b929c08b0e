/*
 * Checks how RManagerImpl registers and finds textures, fonts and sounds, and how its start-up
 * queue loads pictures. The lookup and registration tests hand over pictures and XML made in
 * memory. The queue tests write PNG and XML files into a temporary install folder, point AppPaths
 * at it and load either to the end in one call, through loadNowForTests, or in the background,
 * through startLoading or the shared instance. Files must be written and AppPaths set before
 * loading starts. The logger, the language, the application folder, the shared manager and Qt's
 * global thread pool belong to the whole process, so helpers and fixtures reset what they touch.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "physics/AppError.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/logging/Printer.h"
#include "physics/logging/StringWriter.h"
#include "physics/manager/PreLoadEvent.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/media/KVSound.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/io/AppPaths.h"
#include "support/WaitUntil.h"

namespace {

using physics::AppError;
using physics::Locale;
using physics::TextureStr;
using physics::logging::Printer;
using physics::logging::StringWriter;
using physics::manager::PreLoadEvent;
using physics::manager::RManager;
using physics::manager::RManagerImpl;
using platform::display::BitmapFont;
using platform::display::Event;
using platform::io::AppPaths;

// The name is a bare pointer and is not copied, so it has to outlive the region; the tests pass
// string literals.
struct Region {
  const char* name;
  int x;
};

// An atlas description of 10x10 regions side by side; a region is told apart by its x.
QString atlasXml(const std::vector<Region>& regions) {
  QString xml = QStringLiteral("<TextureAtlas imagePath=\"a.png\">");
  for (const Region& r : regions) {
    // The name goes in unescaped, so it must hold no XML markup characters. The second arg call
    // also searches the text just inserted, so a percent sign followed by a digit in a name would
    // be replaced too.
    xml += QStringLiteral("<SubTexture name=\"%1\" x=\"%2\" y=\"0\" width=\"10\" height=\"10\"/>")
               .arg(QString::fromUtf8(r.name))
               .arg(r.x);
  }
  return xml + QStringLiteral("</TextureAtlas>");
}

// 200 pixels hold regions of width 10 up to x 190; the largest x used with it here is 100.
QImage picture(QColor color = Qt::red) {
  QImage image(200, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

// Logs through a fresh StringWriter for the length of a test.
class LogCapture {
 public:
  // The writer is shared with Printer, and the capture keeps its own reference so that output()
  // can still be read.
  LogCapture() : writer_(std::make_shared<StringWriter>()) { Printer::setLogger(writer_); }
  // Sets no logger instead of bringing back an earlier one, so captures cannot be nested: the end
  // of the inner one would also cut off the outer one.
  ~LogCapture() { Printer::setLogger(nullptr); }
  const QString& output() const { return writer_->output; }

 private:
  std::shared_ptr<StringWriter> writer_;
};

// Gives each test a manager with one atlas, "bench", whose ten regions start at x 0, 10, 20 and so
// on to 90. Expected regions can then be written as plain x values.
class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = RManagerImpl::create();
    // Several names are out of order on purpose of the checks: lamp0001 stands before lamp0000,
    // item_B before item_a, and power0002 before the other power frames. A lookup that followed
    // the order of the description would return a different x and fail.
    ASSERT_TRUE(manager_->addTextureAtlas(QStringLiteral("bench"), picture(),
                                          atlasXml({{"button_up", 0},
                                                    {"button_down", 10},
                                                    {"lamp", 20},
                                                    {"lamp0001", 30},
                                                    {"lamp0000", 40},
                                                    {"item_B", 50},
                                                    {"item_a", 60},
                                                    {"power0002", 70},
                                                    {"power0000", 80},
                                                    {"power0001", 90}})));
  }

  // x of the region found, or -1 for none.
  int lookup(const QString& atlas, const QString& name) const {
    // An unregistered atlas raises AppError and passes straight through here, so -1 means that the
    // atlas exists but has no matching region.
    const auto texture = manager_->getTexture(atlas, name);
    return texture ? int(texture->region().x()) : -1;
  }

  std::shared_ptr<RManagerImpl> manager_;
};

// Each row picks between candidates that another rule would decide differently. For "item_", plain
// character order puts "B" before "a" and would give 50, while ignoring case gives item_a at 60.
// For "button", the order of the description would give button_up at 0, while sorting gives
// button_down at 10.
TEST_F(LookupTest, GetTextureTakesExactThenFirstPrefixInCaseInsensitiveOrder) {
  struct Case {
    const char* name;
    int expectedX;
  } cases[] = {
      {"button_up", 0},  // exact
      {"button", 10},    // "_down" comes before "_up"
      {"lamp", 20},      // exact wins over longer names
      {"lamp000", 40},   // first numbered frame
      {"item_", 60},     // "item_a" before "item_B" when case is ignored
      {"Button", -1},    // the prefix itself is matched with case
      {"no_such_region", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lookup(QStringLiteral("bench"), QString::fromUtf8(c.name)), c.expectedX) << c.name;
  }
}

// The frames were described as 0002, 0000, 0001 at x 70, 80, 90, so sorted by name they come out
// at 80, 90, 70.
TEST_F(LookupTest, GetTexturesGivesFramesInOrder) {
  const auto frames = manager_->getTextures(QStringLiteral("bench"), QStringLiteral("power"));
  // Has to be an ASSERT: the lines below index into the list and must not run if it is shorter.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0]->region().x(), 80);
  EXPECT_EQ(frames[1]->region().x(), 90);
  EXPECT_EQ(frames[2]->region().x(), 70);
  // In a known atlas, no match is an empty list and not an error; only an unknown atlas raises.
  EXPECT_TRUE(manager_->getTextures(QStringLiteral("bench"), QStringLiteral("zz")).empty());
}

TEST_F(LookupTest, UnknownAtlasAndMissingImageRaise) {
  const QString unknown = QStringLiteral("noSuchAtlas");
  EXPECT_THROW(manager_->getTexture(unknown, QStringLiteral("lamp")), AppError);
  EXPECT_THROW(manager_->getTextures(unknown, QStringLiteral("lamp")), AppError);
  EXPECT_THROW(manager_->getImage(unknown, QStringLiteral("lamp")), AppError);
  // Caught by hand because EXPECT_THROW checks the type alone and the message matters here. FAIL
  // covers the path where nothing is raised.
  try {
    manager_->getImage(QStringLiteral("bench"), QStringLiteral("ghost"));
    FAIL() << "getImage of a missing region must raise";
  } catch (const AppError& error) {
    // The message is made of the atlas name, a colon, the requested region name and the Chinese
    // words for "cannot be found".
    EXPECT_EQ(error.message(), QStringLiteral("bench:ghost找不到"));
  }
}

TEST_F(LookupTest, GetImageMakesANewImageOfTheTexture) {
  // "button" is not a region of its own, so getImage has to use the same prefix rule as getTexture
  // and arrive at button_down.
  const auto first = manager_->getImage(QStringLiteral("bench"), QStringLiteral("button"));
  const auto second = manager_->getImage(QStringLiteral("bench"), QStringLiteral("button"));
  ASSERT_TRUE(first && second);
  // The two images are separate objects, so changing one on screen leaves the other alone, while
  // the texture below is the same one that getTexture hands out.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->texture(),
            manager_->getTexture(QStringLiteral("bench"), QStringLiteral("button_down")));
}

TEST_F(LookupTest, CommonAtlasesAreSearchedLastByExactName) {
  // A name in use: not registered again, yet it joins the common list all the same.
  EXPECT_FALSE(manager_->addTextureAtlasInCommon(QStringLiteral("bench"), picture(),
                                                 atlasXml({{"other", 0}})));
  // This atlas holds "knob" alone, so whatever else is found through it must have come from the
  // common list.
  EXPECT_TRUE(
      manager_->addTextureAtlas(QStringLiteral("apparatus"), picture(), atlasXml({{"knob", 0}})));
  // Found in "bench" by its full name. The prefix "lamp000", which works when "bench" is asked
  // directly, finds nothing by this route, and "other" was part of the refused description.
  EXPECT_EQ(lookup(QStringLiteral("apparatus"), QStringLiteral("lamp0001")), 30);
  EXPECT_EQ(lookup(QStringLiteral("apparatus"), QStringLiteral("lamp000")), -1);  // no prefixes
  EXPECT_EQ(lookup(QStringLiteral("apparatus"), QStringLiteral("other")), -1);    // first kept
}

// Both pairs of registrations differ in something visible, x 0 against x 100 and one font object
// against another, so the lookups afterwards show which of the two was kept.
TEST(RManagerRegistry, SecondRegistrationIsRefusedAndTheFirstKept) {
  LogCapture log;
  const auto manager = RManagerImpl::create();
  EXPECT_TRUE(manager->addTextureAtlas(QStringLiteral("A"), picture(), atlasXml({{"r", 0}})));
  EXPECT_FALSE(manager->addTextureAtlas(QStringLiteral("A"), picture(), atlasXml({{"r", 100}})));
  EXPECT_EQ(manager->getTexture(QStringLiteral("A"), QStringLiteral("r"))->region().x(), 0);
  EXPECT_TRUE(log.output().contains(QStringLiteral("adding textureAtlas [A]")));
  EXPECT_TRUE(log.output().contains(QStringLiteral("add texture atlas [A] complete, cost ")));
  // A count of one shows that the refused call returned before it logged that it was adding
  // anything.
  EXPECT_EQ(log.output().count(QStringLiteral("adding textureAtlas [A]")), 1);

  // Fonts are also found through BitmapFont itself, outside this manager, so the test uses a name
  // of its own to avoid meeting fonts from elsewhere.
  const QString fontName = QStringLiteral("RManagerRegistryFont");
  const auto first = std::make_shared<BitmapFont>(fontName, QStringLiteral("Sans"), 20);
  const auto second = std::make_shared<BitmapFont>(fontName, QStringLiteral("Serif"), 30);
  EXPECT_TRUE(manager->addBitmapFont(fontName, first));
  EXPECT_FALSE(manager->addBitmapFont(fontName, second));
  EXPECT_EQ(manager->getBitmapFont(fontName), first);
  EXPECT_EQ(BitmapFont::get(fontName), first);  // text fields find it by name
  // The registration in BitmapFont is not tied to the manager's lifetime, so it is taken back
  // here.
  BitmapFont::unregisterFont(fontName);
}

TEST(RManagerRegistry, AnAtlasThatCannotBeMadeIsLoggedAndNotRegistered) {
  struct Case {
    const char* label;
    QImage picture;
    QString description;
  } cases[] = {
      {"no picture", QImage(), atlasXml({{"r", 0}})},
      {"no description", picture(), QString()},
      {"broken description", picture(), QStringLiteral("<TextureAtlas><SubTexture name=")},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so that the endsWith check below sees this row's output alone.
    LogCapture log;
    const auto manager = RManagerImpl::create();
    EXPECT_FALSE(manager->addTextureAtlas(QStringLiteral("X"), c.picture, c.description))
        << c.label;
    // endsWith also demands that the error is the last thing logged, with no "complete" line after
    // it.
    EXPECT_TRUE(log.output().endsWith(QStringLiteral("add texture atlas [X] error"))) << c.label;
    // Raising shows that the name was never registered. Had an empty atlas been stored, getTexture
    // would return null for the missing region instead.
    EXPECT_THROW(manager->getTexture(QStringLiteral("X"), QStringLiteral("r")), AppError)
        << c.label;
  }
}

TEST(RManagerRegistry, EverySoundLookupIsANewWrapper) {
  const auto manager = RManagerImpl::create();
  // The lookup gives a wrapper even for a name with nothing behind it, so a missing sound shows up
  // when it is played and not here.
  const auto a = manager->getSound(QStringLiteral("burnOut"));
  const auto b = manager->getSound(QStringLiteral("burnOut"));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // Nothing stored under the name: playing it raises.
  EXPECT_THROW(a->play(), AppError);
}

// Start-up queue over an install folder of the test's own.
class StartupQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The embedded folder must exist before writeText is used, since opening a QFile does not
    // create folders.
    QDir().mkpath(dir_.path() + "/assets/embedded");
    AppPaths::setAppDir(dir_.path());
    // Locale::TYPE is global and some tests switch it to English; TearDown puts the saved value
    // back.
    savedType_ = Locale::TYPE;
  }
  void TearDown() override {
    Locale::TYPE = savedType_;
    AppPaths::resetOverrides();
    // Drops a shared manager that a test may have made, so that the next getInstance builds one
    // that reads its own test's folder.
    RManager::setInstanceForTests(nullptr);
  }

  void writePicture(const QString& baseName) {
    // An ASSERT inside a helper leaves the helper only: the test is marked as failed, but the
    // caller carries on with its next line.
    ASSERT_TRUE(picture().save(dir_.path() + "/assets/" + baseName + ".png"));
  }
  void writeText(const QString& relative, const QString& text) {
    // The file is closed when the helper returns, so the whole text is on disk before a manager is
    // told to load.
    QFile file(dir_.path() + "/" + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  // Subscribes to both events; every event is recorded as its progress, completion as 1.
  void listen(RManagerImpl& manager) {
    // The cast relies on PROGRESS being sent as a PreLoadEvent. The handler writes into the
    // fixture, so the fixture must outlive the manager's loading.
    manager.addEventListener(PreLoadEvent::PROGRESS, [this](Event& e) {
      progress_.push_back(static_cast<PreLoadEvent&>(e).progress);
    });
    // Completion is counted apart, so progress_ holds only the values of PROGRESS events. The
    // manager is captured by reference, because a shared pointer stored among its own listeners
    // would keep it alive. Looking the texture up inside the handler shows that it is already
    // stored when the event is sent.
    manager.addEventListener(PreLoadEvent::LOAD_COMPLETE, [this, &manager](Event&) {
      ++completions_;
      atlas1AtCompletion_ = manager.getTextureByName(QStringLiteral("texture_atlas1")) != nullptr;
    });
  }

  // Each test gets its own folder, which QTemporaryDir deletes together with the fixture.
  QTemporaryDir dir_;
  QString savedType_;
  std::vector<double> progress_;
  int completions_ = 0;
  bool atlas1AtCompletion_ = false;
};

// The rows cover two independent choices: the language picks the picture, common_atlas or
// common_atlas_en, and an XML file in assets with the same base name takes the place of the
// built-in description. The built-in description is common_atlas.xml for both languages.
TEST_F(StartupQueueTest, CommonAtlasDescriptionComesFromTheOverrideFileOrTheBuiltInOne) {
  struct Case {
    const char* label;
    QString type;
    QString picture;       // common picture written, if any
    bool builtIn;          // assets/embedded/common_atlas.xml written
    QString overrideFile;  // written with region "override", if any
    const char* expected;  // region expected in commonAtlas; null: not registered
  } cases[] = {
      {"built-in only", Locale::ZH_CN, "common_atlas", true, {}, "builtin"},
      {"override", Locale::ZH_CN, "common_atlas", true, "assets/common_atlas.xml", "override"},
      {"english", Locale::EN_US, "common_atlas_en", true, {}, "builtin"},
      {"english override", Locale::EN_US, "common_atlas_en", true, "assets/common_atlas_en.xml",
       "override"},
      {"english ignores the chinese picture", Locale::EN_US, "common_atlas", true, {}, nullptr},
      {"no picture", Locale::ZH_CN, {}, true, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // All rows share one folder, so the files of the row before must go, or a leftover override or
    // picture would decide this row.
    QDir(dir_.path() + "/assets").removeRecursively();
    QDir().mkpath(dir_.path() + "/assets/embedded");
    Locale::TYPE = c.type;
    // The first atlas is complete in each row, so finding "frame" later shows that a failing
    // common atlas does not hold back the other one.
    writePicture(QStringLiteral("texture_atlas1"));
    writeText(QStringLiteral("assets/embedded/texture_atlas1.xml"), atlasXml({{"frame", 0}}));
    if (!c.picture.isEmpty()) writePicture(c.picture);
    if (c.builtIn) {
      writeText(QStringLiteral("assets/embedded/common_atlas.xml"), atlasXml({{"builtin", 0}}));
    }
    if (!c.overrideFile.isEmpty()) writeText(c.overrideFile, atlasXml({{"override", 0}}));

    LogCapture log;
    const auto manager = RManagerImpl::create();
    manager->loadNowForTests();
    ASSERT_TRUE(manager->isLoadComplete());
    EXPECT_TRUE(manager->getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("frame")));
    if (c.expected) {
      const auto texture =
          manager->getTexture(TextureStr::COMMON_ATLAS, QString::fromUtf8(c.expected));
      EXPECT_TRUE(texture);
      // Looks for the region of the description that should not be in use. In the override rows
      // both files exist, so a null for "builtin" shows that the override replaces the built-in
      // regions instead of adding to them.
      const QString other = QString::fromUtf8(c.expected) == "builtin" ? "override" : "builtin";
      EXPECT_FALSE(manager->getTexture(TextureStr::COMMON_ATLAS, other));
    } else {
      // Raising, and not returning null, means that commonAtlas was not registered at all.
      EXPECT_THROW(manager->getTexture(TextureStr::COMMON_ATLAS, QStringLiteral("builtin")),
                   AppError);
      EXPECT_TRUE(log.output().contains(QStringLiteral("add texture atlas [commonAtlas] error")));
    }
  }
}

TEST_F(StartupQueueTest, ProgressStaysBelowOneAndCompletionComesOnceAfterBothPictures) {
  writePicture(QStringLiteral("texture_atlas1"));
  writeText(QStringLiteral("assets/embedded/texture_atlas1.xml"), atlasXml({{"frame", 0}}));
  // No common atlas at all: its registration fails, completion still comes.
  const auto manager = RManagerImpl::create();
  listen(*manager);
  manager->loadNowForTests();
  manager->loadNowForTests();  // a second call starts nothing again

  // Two pictures are queued. After the first, progress is 1/2 = 0.5; after the second it would be
  // 1, and that is announced by LOAD_COMPLETE instead of another PROGRESS. The missing common
  // picture still counts as dealt with, or completion would never come.
  ASSERT_EQ(progress_.size(), 1u);
  EXPECT_DOUBLE_EQ(progress_[0], 0.5);
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(atlas1AtCompletion_);
  EXPECT_TRUE(manager->getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("frame")));
  // Asking for a picture by name gives null when it was not loaded, unlike an atlas lookup, which
  // raises.
  EXPECT_EQ(manager->getTextureByName(QStringLiteral("common_atlas")), nullptr);
}

TEST_F(StartupQueueTest, EventsArriveLaterOnTheMainThreadSoLateListenersHearThem) {
  writePicture(QStringLiteral("texture_atlas1"));
  writeText(QStringLiteral("assets/embedded/texture_atlas1.xml"), atlasXml({{"frame", 0}}));
  // Clears the shared instance after the files are in place, so that the next getInstance makes a
  // manager that finds them.
  RManager::setInstanceForTests(nullptr);
  const auto manager = std::dynamic_pointer_cast<RManagerImpl>(RManager::getInstance());
  ASSERT_TRUE(manager);
  // Repeated calls must give the same manager, or listeners could be added to one while another
  // does the loading.
  EXPECT_EQ(RManager::getInstance(), manager);
  listen(*manager);  // after loading started, as the entry object does
  // If events were sent from within getInstance, they would be over before listen was called and
  // this wait would run out.
  ASSERT_TRUE(testsupport::waitUntil([&] { return completions_ > 0; }));
  EXPECT_EQ(progress_.size(), 1u);
  EXPECT_EQ(completions_, 1);
  for (double p : progress_) EXPECT_LT(p, 1.0);
}

TEST_F(StartupQueueTest, AManagerDroppedWhileLoadingIsNeverCalledBack) {
  writePicture(QStringLiteral("texture_atlas1"));
  writePicture(QStringLiteral("common_atlas"));
  int heard = 0;
  // Several rounds, because how far a load has come when its manager goes depends on thread
  // timing.
  for (int i = 0; i < 5; ++i) {
    auto manager = RManagerImpl::create();
    // The handlers capture the local counter alone and no manager, so they do not keep the manager
    // alive past the reset.
    manager->addEventListener(PreLoadEvent::PROGRESS, [&heard](Event&) { ++heard; });
    manager->addEventListener(PreLoadEvent::LOAD_COMPLETE, [&heard](Event&) { ++heard; });
    manager->startLoading();
    // This is the only reference, so the manager is destroyed while its pictures may still be
    // loading.
    manager.reset();
  }
  // One kept manager, started last, hears its own completion; by then the dropped ones' loads
  // have had their turn, and none of them reached a listener.
  const auto kept = RManagerImpl::create();
  listen(*kept);
  kept->startLoading();
  ASSERT_TRUE(testsupport::waitUntil([&] { return completions_ > 0; }));
  // Gives events that are still queued for this thread a last chance to be delivered before the
  // counters are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(completions_, 1);
}

// Keeps every thread of Qt's shared pool busy until released, or until `limitMs` pass, so that
// a test which would otherwise hang on that pool fails instead.
class SharedPoolJam {
 public:
  explicit SharedPoolJam(int limitMs) {
    QThreadPool* pool = QThreadPool::globalInstance();
    count_ = pool->maxThreadCount();
    for (int i = 0; i < count_; ++i) {
      // Each task first reports that it has started and then blocks on the gate, holding on to its
      // pool thread.
      pool->start([this] {
        started_.release();
        gate_.acquire();
      });
    }
    // Waits for one permit from each task, so with 8 pool threads all 8 must have begun within
    // five seconds. If fewer did, some pool thread is still busy with other work or free, and
    // allBusy() tells the test not to trust the jam.
    allBusy_ = started_.tryAcquire(count_, 5000);
    // The watchdog alone opens the gate, either when release() is called or when the limit runs
    // out. Checking released_ in the wait covers both false wake-ups and a release that came
    // before the wait began.
    watchdog_ = std::thread([this, limitMs] {
      std::unique_lock lock(mutex_);
      cv_.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return released_; });
      lock.unlock();
      // One permit for each blocked task; with fewer, some would stay blocked and waitForDone in
      // the destructor would never return.
      gate_.release(count_);
    });
  }
  // The order matters. The watchdog is woken and joined first, which guarantees that the gate is
  // open, and then the pool is waited for, because its tasks use semaphores that are members of
  // this object.
  ~SharedPoolJam() {
    release();
    watchdog_.join();
    QThreadPool::globalInstance()->waitForDone();
  }
  void release() {
    {
      // The flag changes under the mutex, so the watchdog cannot check it, miss the notification
      // and then sleep through to the time limit.
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
  }
  bool allBusy() const { return allBusy_; }

 private:
  int count_ = 0;
  bool allBusy_ = false;
  QSemaphore started_;
  QSemaphore gate_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
  std::thread watchdog_;
};

// At exit Qt's shared pool stops taking work while the loaders may still be decoding; a loader
// must never wait on that pool, and dropping the manager must not wait for more than the
// pictures being decoded.
TEST_F(StartupQueueTest, DroppingAManagerMidLoadEndsPromptlyWhenTheSharedPoolIsGone) {
  // Large enough, and with alpha, for a format conversion to be split over the shared pool.
  QImage big(1024, 1024, QImage::Format_ARGB32);
  // Half-transparent pixels keep the alpha channel meaningful in the saved PNG, so loading really
  // has to convert it to the premultiplied format checked at the end.
  big.fill(QColor(255, 0, 0, 128));
  for (const QString& baseName : {QStringLiteral("texture_atlas1"), QStringLiteral("common_atlas")})
    ASSERT_TRUE(big.save(dir_.path() + "/assets/" + baseName + ".png"));

  int heard = 0;
  qint64 dropMs = 0;
  {
    // The limit of 4000 ms is well above the 2000 ms allowed for the drop. If the drop waited for
    // the shared pool, it would last until the watchdog opened the gate, roughly 3950 ms after the
    // sleep below, and fail the check instead of hanging.
    SharedPoolJam jam(4000);
    ASSERT_TRUE(jam.allBusy());
    auto manager = RManagerImpl::create();
    manager->addEventListener(PreLoadEvent::PROGRESS, [&heard](Event&) { ++heard; });
    manager->addEventListener(PreLoadEvent::LOAD_COMPLETE, [&heard](Event&) { ++heard; });
    manager->startLoading();
    // Let the loaders get into their pictures.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Started after the sleep, so that only the destruction of the manager is timed.
    QElapsedTimer timer;
    timer.start();
    manager.reset();
    dropMs = timer.elapsed();
  }
  EXPECT_LT(dropMs, 2000) << "dropping the manager waited on the shared pool";
  // The jam is over by now, so events held back by it would show up here and raise the count.
  QCoreApplication::processEvents();
  EXPECT_EQ(heard, 0);

  // With the pool free again a new manager loads the same pictures in full.
  const auto manager = RManagerImpl::create();
  listen(*manager);
  manager->loadNowForTests();
  EXPECT_EQ(completions_, 1);
  const auto picture = manager->getTextureByName(QStringLiteral("texture_atlas1"));
  ASSERT_TRUE(picture);
  // The file was saved from an image with straight alpha, so this format shows that the conversion
  // was carried out in the new load.
  EXPECT_EQ(picture->sharedImage()->format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(RManagerBuiltAtlas, TheFrameAtlasOfTheBuildLoads) {
  // The folder comes from the LAB_APP_DIR macro, so this test reads real assets and not files
  // written by a fixture.
  AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
  const auto manager = RManagerImpl::create();
  int completions = 0;
  manager->addEventListener(PreLoadEvent::LOAD_COMPLETE, [&](Event&) { ++completions; });
  manager->loadNowForTests();
  // Reset directly after loading and before the checks, because a failing ASSERT returns early and
  // would leave the override in place for later tests.
  AppPaths::resetOverrides();

  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(manager->getTextureByName(QStringLiteral("texture_atlas1")));
  const auto down = manager->getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("button_down"));
  ASSERT_TRUE(down);
  // The prefix leads to the same texture object as the full name, as in the atlas made for the
  // lookup tests.
  EXPECT_EQ(manager->getTexture(TextureStr::TEXTURE_ATLAS1, QStringLiteral("button")), down);
  // The region refers to the picture of the whole atlas and does not hold a cut-out copy.
  EXPECT_EQ(down->sharedImage(),
            manager->getTextureByName(QStringLiteral("texture_atlas1"))->sharedImage());
}

}  // namespace
