#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include "platform/data/ClassAliasRegistry.h"

namespace platform::data {

// Reads one value of the AMF3 format (values as described in AmfValue.h).
//
// Strict and bounded, for files that may be corrupt or hostile: every length and count is
// checked against the bytes left, nesting is limited, reference indices are range-checked and
// the number of values made (copies of referenced plain records included) is capped. Any fault
// gives a Result with an error and the offset where it was found; nothing is thrown.
//
// Typed objects (non-empty class alias) always read as AmfObjectPtr, so shared references and
// cycles between them come back as they were written. Plain Objects and arrays read as
// QVariantMap/QVariantList unless sharedContainers is set; a reference to such a record then
// yields a copy, and a reference back into a plain record still being read (a cycle) is an
// error. With sharedContainers every object and array reads as AmfObjectPtr/AmfArrayPtr, which
// keeps every identity and cycle. Arrays with named entries always read as AmfArrayPtr.
// Externalizable objects and dictionaries are refused: their layout is the class's own.
// A failed read frees everything it made, cycles included. A read that succeeds frees what the
// value does not reach (a repeated key replaced it), so cycles can only be in the value itself.
class Amf3Reader {
 public:
  enum class UnknownAlias {
    Fail,               // an alias that is not registered is an error
    ReadAsPlainObject,  // read it as a plain object; AmfObject::unregisteredAlias keeps the name
  };

  struct Options {
    UnknownAlias unknownAlias = UnknownAlias::Fail;
    bool sharedContainers = false;
    int maxDepth = 256;
    qsizetype maxElements = 1'000'000;
    bool allowTrailingBytes = false;
  };

  struct Result {
    QVariant value;
    QString error;
    qsizetype errorOffset = -1;
    qsizetype bytesRead = 0;
    // The graph refers back into itself. shared_ptr cannot free such a graph by itself: call
    // AmfValue::clearGraph(value) when done with it.
    bool cyclic = false;
    bool ok() const { return error.isEmpty(); }
  };

  // Reads with a copy of the global registry as it is now.
  Amf3Reader();
  explicit Amf3Reader(ClassAliasRegistry registry);
  Amf3Reader(ClassAliasRegistry registry, Options options);

  Result read(QByteArrayView bytes) const;

  const Options& options() const { return options_; }

 private:
  ClassAliasRegistry registry_;
  Options options_;
};

}  // namespace platform::data
