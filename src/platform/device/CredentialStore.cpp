/*
 * Stores, reads and removes secrets in the system keychain, or in memory when the keychain is not
 * built in, turned off or found unusable. Asynchronous calls all go through run(), which either
 * works on memory and defers the answer, or starts a keychain job with a watchdog; jobFinished()
 * settles that job once. The sync calls wrap run() in a local event loop with a time limit. jobs_
 * owns the running jobs, and context_ is the receiver that ties their handlers and the deferred
 * answers to the store's lifetime.
 */
#include "platform/device/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/io/AppSettings.h"

#ifdef LAB_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace platform::device {

// A request under way. It keeps its operation, key and secret so that jobFinished() can repeat the
// request in memory if the keychain turns out to be unusable.
struct CredentialStore::Job {
  Op op = Op::Read;
  QString key;
  QString secret;
  io::Owner owner;
  Callback done;
#ifdef LAB_HAVE_KEYCHAIN
  io::LaterPtr<QKeychain::Job> job;
#endif
  io::LaterPtr<QTimer> watchdog;
};

namespace {

std::unique_ptr<CredentialStore>& holder() {
  static std::unique_ptr<CredentialStore> store;
  return store;
}

void destroyStore() {
  holder().reset();
}

}  // namespace

CredentialStore& CredentialStore::instance() {
  auto& store = holder();
  if (!store) {
    store = std::make_unique<CredentialStore>(Key());
    // Post routines run while QCoreApplication is being destroyed, so the store and its QObjects
    // go then rather than with the statics after it.
    qAddPostRoutine(&destroyStore);
  }
  return *store;
}

CredentialStore::CredentialStore(Key) : context_(std::make_unique<QObject>()) {}

CredentialStore::~CredentialStore() {
  // Taking the jobs out first leaves jobs_ empty, so a handler that still ran would find no id.
  // Deferred answers are dropped with context_.
  auto jobs = std::move(jobs_);
  jobs_.clear();
#ifdef LAB_HAVE_KEYCHAIN
  for (auto& [id, job] : jobs) {
    if (job->job) job->job->disconnect();
  }
#endif
}

bool CredentialStore::usesMemory() const {
#ifndef LAB_HAVE_KEYCHAIN
  return true;
#else
  // Evaluated for every request, so a changed setting takes effect with the next one.
  if (forceMemory_ || keychainAbsent_) return true;
  return io::AppSettings::text(QString::fromLatin1(kModeKey)).trimmed() == QLatin1String("memory");
#endif
}

void CredentialStore::resetMemory() {
  memory_.clear();
  // Gives the keychain another chance after an earlier failure; forceMemory_ is left as it is.
  keychainAbsent_ = false;
}

QString CredentialStore::serviceName() const {
  // The configured name wins, then the application's name, then a fixed one. Keychain entries are
  // found by service and key together, so a changed name no longer finds secrets stored under the
  // old one.
  QString name = io::AppSettings::text(QString::fromLatin1(kServiceKey)).trimmed();
  if (name.isEmpty()) name = QCoreApplication::applicationName();
  if (name.isEmpty()) name = QStringLiteral("physicslab");
  return name;
}

void CredentialStore::write(const QString& key, const QString& secret, io::Owner owner,
                            Callback done) {
  run(Op::Write, key, secret, std::move(owner), std::move(done));
}

void CredentialStore::read(const QString& key, io::Owner owner, Callback done) {
  run(Op::Read, key, {}, std::move(owner), std::move(done));
}

void CredentialStore::remove(const QString& key, io::Owner owner, Callback done) {
  run(Op::Remove, key, {}, std::move(owner), std::move(done));
}

// Removing a missing key gives NotFound, while writing an existing key replaces its secret.
CredentialStore::Result CredentialStore::runInMemory(Op op, const QString& key,
                                                     const QString& secret) {
  Result result;
  switch (op) {
    case Op::Write:
      memory_.insert(key, secret);
      result.status = Status::Ok;
      break;
    case Op::Read: {
      const auto it = memory_.constFind(key);
      result.status = it == memory_.constEnd() ? Status::NotFound : Status::Ok;
      if (it != memory_.constEnd()) result.secret = *it;
      break;
    }
    case Op::Remove:
      result.status = memory_.remove(key) > 0 ? Status::Ok : Status::NotFound;
      break;
  }
  return result;
}

// Defers the callback to the event loop, so that it does not run inside the caller's own read or
// write call. The owner is checked at delivery, as it may have gone in between.
void CredentialStore::deliverLater(Result result, io::Owner owner, Callback done) {
  QTimer::singleShot(
      0, context_.get(),
      [result = std::move(result), owner = std::move(owner), done = std::move(done)] {
        if (done && io::isOwnerAlive(owner)) done(result);
      });
}

void CredentialStore::run(Op op, const QString& key, const QString& secret, io::Owner owner,
                          Callback done) {
  if (usesMemory()) {
    // The memory operation itself happens at once and only its answer waits, so a read issued
    // right after a write already sees the new secret.
    deliverLater(runInMemory(op, key, secret), std::move(owner), std::move(done));
    return;
  }
#ifdef LAB_HAVE_KEYCHAIN
  const quint64 id = nextId_++;
  auto job = std::make_unique<Job>();
  job->op = op;
  job->key = key;
  job->secret = secret;
  job->owner = std::move(owner);
  job->done = std::move(done);
  const QString service = serviceName();
  switch (op) {
    case Op::Write: {
      auto w = io::makeLater<QKeychain::WritePasswordJob>(service);
      w->setTextData(secret);
      job->job = std::move(w);
      break;
    }
    case Op::Read:
      job->job = io::makeLater<QKeychain::ReadPasswordJob>(service);
      break;
    case Op::Remove:
      job->job = io::makeLater<QKeychain::DeletePasswordJob>(service);
      break;
  }
  QKeychain::Job* kc = job->job.get();
  // The LaterPtr owns the job; deleting itself as well would free it twice, and jobFinished()
  // still reads the error and text from it.
  kc->setAutoDelete(false);
  // Never the keychain library's plain-text file fallback: secrets stay out of files.
  kc->setInsecureFallback(false);
  kc->setKey(key);
  // The store's own context object outlives every job, so these handlers never outlive it.
  QObject::connect(kc, &QKeychain::Job::finished, context_.get(),
                   [this, id] { jobFinished(id, false); });
  job->watchdog = io::makeLater<QTimer>();
  job->watchdog->setSingleShot(true);
  QObject::connect(job->watchdog.get(), &QTimer::timeout, context_.get(),
                   [this, id] { jobFinished(id, true); });
  job->watchdog->start(kJobTimeoutMs);
  // Must come before start(): jobFinished() looks the job up by id, and an answer arriving early
  // would otherwise find nothing and be lost.
  jobs_.emplace(id, std::move(job));
  kc->start();
#endif
}

void CredentialStore::jobFinished(quint64 id, bool timedOut) {
#ifdef LAB_HAVE_KEYCHAIN
  const auto it = jobs_.find(id);
  // The job's answer and the watchdog compete for the same id. The first takes the entry out of
  // jobs_, and the second ends here, so the callback runs at most once.
  if (it == jobs_.end()) return;
  std::unique_ptr<Job> job = std::move(it->second);
  jobs_.erase(it);
  job->watchdog->stop();
  job->watchdog.reset();
  // After a timeout the keychain may still answer; that late signal must not come back here.
  job->job->disconnect(context_.get());

  // A timeout is treated like a missing backend, so it also moves this store to memory.
  const QKeychain::Error error = timedOut ? QKeychain::NoBackendAvailable : job->job->error();
  Result result;
  switch (error) {
    case QKeychain::NoError:
      result.status = Status::Ok;
      if (job->op == Op::Read) {
        result.secret = static_cast<QKeychain::ReadPasswordJob*>(job->job.get())->textData();
      }
      break;
    case QKeychain::EntryNotFound:
      result.status = Status::NotFound;
      break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
      // No usable keychain on this system: keep secrets in memory from now on.
      keychainAbsent_ = true;
      // The request is carried out again in memory: a write keeps its secret there, while a read
      // finds only what memory already holds.
      result = runInMemory(job->op, job->key, job->secret);
      break;
    default:
      // Other errors, such as denied access, are reported as they are and do not switch the store
      // to memory.
      result.status = Status::Failed;
      result.error = job->job->errorString();
      break;
  }
  // The keychain job goes with deleteLater: this may run inside its own signal.
  if (job->done && io::isOwnerAlive(job->owner)) job->done(result);
#else
  (void)id;
  (void)timedOut;
#endif
}

CredentialStore::Result CredentialStore::runSync(Op op, const QString& key, const QString& secret,
                                                 int timeoutMs) {
  // Memory answers directly, without running a nested event loop.
  if (usesMemory()) return runInMemory(op, key, secret);
  Result result;
  // Filled in beforehand: if the wait runs out, this error is what the caller gets.
  result.error = QStringLiteral("the keychain did not answer in time");
  bool answered = false;
  QEventLoop loop;
  // A token owner: a late answer after the wait has given up finds it gone.
  auto token = std::make_shared<int>(0);
  run(op, key, secret, token, [&](const Result& r) {
    result = r;
    answered = true;
    loop.quit();
  });
  // quit() has no effect on a loop that is not running, so an answer that came inside run() must
  // skip exec(), which would otherwise wait for the full timeout.
  if (!answered) {
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // The callback refers to local variables of this call, so its owner must be gone before they
  // are. The keychain job itself may go on until it answers or its watchdog fires.
  token.reset();
  return result;
}

CredentialStore::Result CredentialStore::writeSync(const QString& key, const QString& secret,
                                                   int timeoutMs) {
  return runSync(Op::Write, key, secret, timeoutMs);
}

CredentialStore::Result CredentialStore::readSync(const QString& key, int timeoutMs) {
  return runSync(Op::Read, key, {}, timeoutMs);
}

CredentialStore::Result CredentialStore::removeSync(const QString& key, int timeoutMs) {
  return runSync(Op::Remove, key, {}, timeoutMs);
}

}  // namespace platform::device
