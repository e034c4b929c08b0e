/*
 * Keeps one list of listeners for activity changes and invocations and calls them while their
 * owners live. Adding a listener also hooks into the application's state signal, which feeds
 * notifyActivity. Both notify methods go through dispatch, which allows listeners to change the
 * list while it is being worked through. The list has no lock, so all calls belong on one thread.
 */
#include "platform/device/AppActivity.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform::device {

namespace {

// One of the two callbacks is set and the other left empty; each notify method skips entries
// without its kind.
struct Entry {
  int id;
  io::Owner owner;
  AppActivity::ActivityListener activity;
  AppActivity::InvocationListener invocation;
};

std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}

// Ids count up from 1, so the 0 that new entries are built with is only a placeholder until add()
// sets the real one.
int& nextId() {
  static int id = 1;
  return id;
}

// Follows the application's state once someone listens. Inactive (a window lost the focus, a
// system dialog in front) is neither: only the active and the hidden or suspended states count.
void followApplicationState() {
  static QPointer<QGuiApplication> followed;
  static std::unique_ptr<QObject> context;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // Without an application nothing is marked as followed, so the next add() tries again. The
  // QPointer turns null when the application is destroyed, which lets a later one be followed.
  if (!app || followed == app) return;
  followed = app;
  context = std::make_unique<QObject>();
  QObject::connect(
      app, &QGuiApplication::applicationStateChanged, context.get(),
      [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
          AppActivity::notifyActivity(true);
        } else if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
          AppActivity::notifyActivity(false);
        }
      });
}

template <class Call>
void dispatch(Call&& call) {
  auto& list = entries();
  std::erase_if(list, [](const Entry& e) { return !io::isOwnerAlive(e.owner); });
  // Listeners may change the list, which would invalidate iterators, so the round works from a
  // snapshot of ids and looks each one up again. One removed meanwhile is skipped; one added
  // meanwhile waits for the next round.
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const Entry& e : list) ids.push_back(e.id);
  for (const int id : ids) {
    const auto it =
        std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    if (it == list.end() || !io::isOwnerAlive(it->owner)) continue;
    // Copy: the listener may remove itself or add others.
    const Entry entry = *it;
    call(entry);
  }
}

int add(Entry entry) {
  followApplicationState();
  entry.id = nextId()++;
  entries().push_back(std::move(entry));
  return entries().back().id;
}

}  // namespace

int AppActivity::addActivityListener(io::Owner owner, ActivityListener listener) {
  return add(Entry{0, std::move(owner), std::move(listener), {}});
}

int AppActivity::addInvocationListener(io::Owner owner, InvocationListener listener) {
  return add(Entry{0, std::move(owner), {}, std::move(listener)});
}

void AppActivity::removeListener(int id) {
  std::erase_if(entries(), [id](const Entry& e) { return e.id == id; });
}

void AppActivity::notifyActivity(bool active) {
  dispatch([active](const Entry& e) {
    if (e.activity) e.activity(active);
  });
}

void AppActivity::notifyInvocation(const QStringList& arguments) {
  dispatch([&arguments](const Entry& e) {
    if (e.invocation) e.invocation(arguments);
  });
}

void AppActivity::clearListeners() {
  // The connection to the application and the id counter stay as they are, so old ids are not
  // handed out again.
  entries().clear();
}

}  // namespace platform::device
