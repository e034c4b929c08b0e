#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "physics/logging/ILog.h"

namespace physics::logging {

// The in-memory log. In "String" mode every line is appended to `output`; in "Array" mode lines
// go to chunks of `outArray`, a new chunk starting once the current one holds `wrapLength`
// characters. Lines follow each other with nothing in between. With separate errors, error
// lines go to `errorOutput`, each ended by "\r".
class StringWriter final : public ILog {
 public:
  inline static const QString STRING = QStringLiteral("String");
  inline static const QString ARRAY = QStringLiteral("Array");

  explicit StringWriter(QString outputType = STRING, bool diffErrors = true);

  using ILog::errorPrint;
  using ILog::print;
  void print(const QVariantList& values) override;
  void errorPrint(const QVariantList& values) override;
  void clear() override;

  QString output;
  QString errorOutput;
  quint32 wrapLength = 75000;
  QStringList outArray;

 private:
  QString outType_;
  qint32 currentIndex_ = 0;
  bool seperateErrors_;
};

}  // namespace physics::logging
