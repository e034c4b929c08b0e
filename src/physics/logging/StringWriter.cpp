/*
 * Collects log lines in memory, in one string or in chunks, with errors kept apart on request.
 */
#include "physics/logging/StringWriter.h"

namespace physics::logging {

StringWriter::StringWriter(QString outputType, bool diffErrors)
    : outType_(std::move(outputType)), seperateErrors_(diffErrors) {}

void StringWriter::print(const QVariantList& values) {
  if (values.isEmpty()) return;
  const QString line = textForm(values);
  // Any type other than ARRAY behaves as STRING.
  if (outType_ != ARRAY) {
    output += line;
    return;
  }
  if (outArray.isEmpty()) {
    outArray.push_back(QString());
    currentIndex_ = 0;
  } else if (quint64(outArray[currentIndex_].size()) >= wrapLength) {
    // Lines are never split, so a chunk may pass wrapLength by its last line.
    outArray.push_back(QString());
    // With wrapLength 10, a chunk of 8 still takes a line of 6 and holds 14; the next line opens a
    // new chunk.
    currentIndex_ = qint32(outArray.size() - 1);
  }
  outArray[currentIndex_] += line;
}

void StringWriter::errorPrint(const QVariantList& values) {
  if (seperateErrors_) {
    errorOutput += textForm(values) + QLatin1Char('\r');
  } else {
    // The values travel as one nested list, so a none among them becomes empty text, not "null".
    print(QVariantList{QVariant(values)});
  }
}

void StringWriter::clear() {
  output.clear();
  errorOutput.clear();
  outArray.clear();
  currentIndex_ = 0;
}

}  // namespace physics::logging
