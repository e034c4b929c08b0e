#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform::controls {

// The native editor of a text input: a frameless, transparent QLineEdit (one line) or
// QPlainTextEdit (several lines) made as a child of the overlay host. It reports the user's
// committed edits (typing, pasting, an input method's committed text; composition in progress
// is left alone), caret moves, Enter and the loss of focus. The host owns the widget as its
// child; this object has it deleted when it goes first.
class NativeTextEditor : public QObject {
 public:
  struct Callbacks {
    // The whole text after an edit by the user.
    std::function<void(const QString& text)> edited;
    std::function<void(int begin, int end)> selectionChanged;
    std::function<void()> enter;
    std::function<void()> focusLost;
  };

  NativeTextEditor(QWidget* host, bool multiline, Callbacks callbacks);
  ~NativeTextEditor() override;
  NativeTextEditor(const NativeTextEditor&) = delete;
  NativeTextEditor& operator=(const NativeTextEditor&) = delete;

  // False once the host (and with it the widget) is gone.
  bool isAlive() const;
  bool isMultiline() const { return multiline_; }
  QWidget* widget() const;

  QString text() const;
  // Changes made here are not reported back as edits.
  void setText(const QString& text);
  void setSelection(int begin, int end);
  void setDisplayAsPassword(bool value);
  void setPrompt(const QString& prompt);
  void setFont(const QFont& font);
  void setColors(const QColor& text, const QColor& prompt);
  void setAlignment(Qt::Alignment alignment);
  void setWordWrap(bool value);
  void setReadOnly(bool value);
  void setGeometry(const QRect& rect);
  void show();
  void hide();
  void focus();
  // The caret index under a point of the widget.
  int cursorPositionAt(const QPoint& point) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reportSelection();

  bool multiline_;
  Callbacks callbacks_;
  QPointer<QLineEdit> line_;
  QPointer<QPlainTextEdit> plain_;
  bool updating_ = false;
  QColor textColor_ = Qt::black;
  QColor promptColor_ = Qt::gray;
};

}  // namespace platform::controls
