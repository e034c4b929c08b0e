// libFuzzer target: the typed-object reader must fail cleanly on any input, and whatever it
// accepts must write out and read back to the same bytes.
#include <cstddef>
#include <cstdint>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/AmfValue.h"

using namespace platform::data;

namespace {

const ClassAliasRegistry& registry() {
  static const ClassAliasRegistry aliases = [] {
    ClassAliasRegistry made;
    made.registerClassAlias("T", {{"x"}, {}});
    made.registerClassAlias("cn.com.kivrel.physics.data::ExperimentData",
                            {{"name", "title", "equipmentShellDataArray", "undoArray"}, {}});
    made.registerClassAlias("cn.com.kivrel.physics.data::UserData");
    return made;
  }();
  return aliases;
}

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  for (int mode = 0; mode < 4; ++mode) {
    Amf3Reader::Options options;
    options.sharedContainers = mode & 1;
    options.unknownAlias =
        (mode & 2) ? Amf3Reader::UnknownAlias::ReadAsPlainObject : Amf3Reader::UnknownAlias::Fail;
    options.maxElements = 200000;
    Amf3Writer::Options writeOptions;
    writeOptions.maxBytes = 4 * 1024 * 1024;
    const Amf3Reader reader(registry(), options);
    const Amf3Writer writer(registry(), writeOptions);

    const Amf3Reader::Result first = reader.read(bytes);
    check(first.ok() == first.error.isEmpty());
    check(first.ok() || !first.value.isValid());
    if (!first.ok()) {
      continue;
    }
    const ByteResult written = writer.write(first.value);
    if (written.ok()) {
      const Amf3Reader::Result second = reader.read(written.bytes);
      check(second.ok());
      check(second.cyclic == first.cyclic);
      const ByteResult rewritten = writer.write(second.value);
      check(rewritten.ok() && rewritten.bytes == written.bytes);
      AmfValue::clearGraph(second.value);
    }
    AmfValue::clearGraph(first.value);
  }
  // Every graph is gone with its results; what is left was never freed (a cycle nobody cut).
  check(AmfObject::liveCount() == 0 && AmfArray::liveCount() == 0);
  return 0;
}
