#pragma once

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

#include "platform/data/AmfObject.h"

namespace physics::data {

// Bench snapshots as the undo stacks and saved experiments keep them: a shared list
// (AmfArrayPtr) of shared records (AmfObjectPtr), each a plain copy of one apparatus record.
//
// A stored snapshot owns its records: it is made from copies (option lists included), and the
// bench is rebuilt from copies, so editing an apparatus never rewrites history. The one thing
// that reaches back into a stored record is the repair of an apparatus restored from it.
class BenchSnapshot {
 public:
  BenchSnapshot() = delete;

  // A stored snapshot of a bench snapshot (plain list of records) or of a stored one; none for
  // none (invalid, null or no list). Entries that are no records become empty records, which
  // the rebuild skips.
  static QVariant store(const QVariant& snapshot);
  static QVariant store(const QVariantList& records);
  // True for none: no value, null, or anything that is no list.
  static bool isNone(const QVariant& snapshot);

  // The records of a stored or plain snapshot, as copies, in order (empty for none).
  static QVariantList records(const QVariant& snapshot);
  // The shared records of a stored snapshot, in order (null entries for plain ones).
  static std::vector<platform::data::AmfObjectPtr> sharedRecords(const QVariant& snapshot);

  // A stored snapshot as it is, anything else stored (a copy).
  static QVariant adopt(const QVariant& snapshot);
  // A list of snapshots (an undo or redo stack) adopted entry by entry; a value that is no list
  // gives an empty one, an entry that is no snapshot an empty bench.
  static QVariantList storeList(const QVariant& list);

  // A deep plain copy of a record value: shared option lists become their plain form, shared
  // objects and arrays become plain records and lists.
  static QVariant plainCopy(const QVariant& value);
};

}  // namespace physics::data
