#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/io/LaterPtr.h"
#include "platform/io/Owner.h"

namespace platform::device {

// Secrets (login keys) by key, in the system's keychain. Where no keychain service runs (a
// headless box without a secret service) or the setting "device/credentialStore" is "memory",
// secrets live in memory for this run only: they are never written to a file.
class CredentialStore {
 public:
  static constexpr const char* kModeKey = "device/credentialStore";
  static constexpr const char* kServiceKey = "device/credentialService";
  // A keychain that has not answered by then counts as absent.
  static constexpr int kJobTimeoutMs = 5000;
  static constexpr int kSyncTimeoutMs = 3000;

  enum class Status { Ok, NotFound, Failed };
  struct Result {
    Status status = Status::Failed;
    QString secret;
    QString error;
    bool ok() const { return status == Status::Ok; }
  };
  using Callback = std::function<void(const Result&)>;

  static CredentialStore& instance();

  class Key {
    friend class CredentialStore;
    Key() = default;
  };
  explicit CredentialStore(Key);
  ~CredentialStore();
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  // The callback runs later (never inside the call), only while owner lives.
  void write(const QString& key, const QString& secret, io::Owner owner, Callback done);
  void read(const QString& key, io::Owner owner, Callback done);
  void remove(const QString& key, io::Owner owner, Callback done);

  // Wait for the answer in a local event loop of at most timeoutMs. Other events are handled
  // meanwhile, so call these only where that is safe (start-up, tests).
  Result writeSync(const QString& key, const QString& secret, int timeoutMs = kSyncTimeoutMs);
  Result readSync(const QString& key, int timeoutMs = kSyncTimeoutMs);
  Result removeSync(const QString& key, int timeoutMs = kSyncTimeoutMs);

  // True once secrets go to memory: forced, or the keychain turned out to be absent.
  bool usesMemory() const;
  void setForceMemory(bool force) { forceMemory_ = force; }
  // Forgets the in-memory secrets and any earlier finding that the keychain is absent.
  void resetMemory();

 private:
  enum class Op { Write, Read, Remove };
  struct Job;

  void run(Op op, const QString& key, const QString& secret, io::Owner owner, Callback done);
  Result runInMemory(Op op, const QString& key, const QString& secret);
  void deliverLater(Result result, io::Owner owner, Callback done);
  void jobFinished(quint64 id, bool timedOut);
  Result runSync(Op op, const QString& key, const QString& secret, int timeoutMs);
  QString serviceName() const;

  std::unique_ptr<QObject> context_;
  QHash<QString, QString> memory_;
  bool forceMemory_ = false;
  bool keychainAbsent_ = false;
  std::unordered_map<quint64, std::unique_ptr<Job>> jobs_;
  quint64 nextId_ = 1;
};

}  // namespace platform::device
