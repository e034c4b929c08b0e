#include "platform/controls/NativeTextEditor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform::controls {

NativeTextEditor::NativeTextEditor(QWidget* host, bool multiline, Callbacks callbacks)
    : multiline_(multiline), callbacks_(std::move(callbacks)) {
  QWidget* w = nullptr;
  // Made as the host's child: Qt's parent owns it (and deletes it with the host).
  if (multiline) {
    plain_ = new QPlainTextEdit(host);
    plain_->setFrameShape(QFrame::NoFrame);
    plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    plain_->document()->setDocumentMargin(0);
    QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] {
      if (!updating_ && callbacks_.edited) callbacks_.edited(plain_->toPlainText());
    });
    QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, this,
                     [this] { reportSelection(); });
    w = plain_;
  } else {
    line_ = new QLineEdit(host);
    line_->setFrame(false);
    QObject::connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (!updating_ && callbacks_.edited) callbacks_.edited(text);
    });
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, this,
                     [this](int, int) { reportSelection(); });
    QObject::connect(line_, &QLineEdit::selectionChanged, this, [this] { reportSelection(); });
    QObject::connect(line_, &QLineEdit::returnPressed, this, [this] {
      if (callbacks_.enter) callbacks_.enter();
    });
    w = line_;
  }
  w->setAttribute(Qt::WA_InputMethodEnabled, true);
  w->setAutoFillBackground(false);
  w->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
  w->installEventFilter(this);
  w->hide();
  setColors(textColor_, promptColor_);
}

NativeTextEditor::~NativeTextEditor() {
  if (QWidget* w = widget()) {
    w->removeEventFilter(this);
    w->hide();
    // Later: this may run inside one of the widget's own signals.
    w->deleteLater();
  }
}

bool NativeTextEditor::isAlive() const {
  return widget() != nullptr;
}

QWidget* NativeTextEditor::widget() const {
  if (line_) return line_.data();
  if (plain_) return plain_.data();
  return nullptr;
}

QString NativeTextEditor::text() const {
  if (line_) return line_->text();
  if (plain_) return plain_->toPlainText();
  return {};
}

void NativeTextEditor::setText(const QString& text) {
  if (this->text() == text) return;
  updating_ = true;
  if (line_) line_->setText(text);
  if (plain_) plain_->setPlainText(text);
  updating_ = false;
}

void NativeTextEditor::setSelection(int begin, int end) {
  updating_ = true;
  if (line_) {
    if (begin == end) {
      line_->setCursorPosition(end);
    } else {
      line_->setSelection(begin, end - begin);
    }
  }
  if (plain_) {
    QTextCursor c = plain_->textCursor();
    c.setPosition(begin);
    c.setPosition(end, QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
  }
  updating_ = false;
}

void NativeTextEditor::setDisplayAsPassword(bool value) {
  if (line_) line_->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
}

void NativeTextEditor::setPrompt(const QString& prompt) {
  if (line_) line_->setPlaceholderText(prompt);
  if (plain_) plain_->setPlaceholderText(prompt);
}

void NativeTextEditor::setFont(const QFont& font) {
  if (QWidget* w = widget()) {
    if (w->font() != font) w->setFont(font);
  }
}

void NativeTextEditor::setColors(const QColor& text, const QColor& prompt) {
  textColor_ = text;
  promptColor_ = prompt;
  if (QWidget* w = widget()) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, prompt);
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    w->setPalette(p);
  }
}

void NativeTextEditor::setAlignment(Qt::Alignment alignment) {
  if (line_) line_->setAlignment(alignment);
}

void NativeTextEditor::setWordWrap(bool value) {
  if (plain_) {
    plain_->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }
}

void NativeTextEditor::setReadOnly(bool value) {
  if (line_) line_->setReadOnly(value);
  if (plain_) plain_->setReadOnly(value);
}

void NativeTextEditor::setGeometry(const QRect& rect) {
  if (QWidget* w = widget()) {
    if (w->geometry() != rect) w->setGeometry(rect);
  }
}

void NativeTextEditor::show() {
  if (QWidget* w = widget()) {
    w->show();
    w->raise();
  }
}

void NativeTextEditor::hide() {
  if (QWidget* w = widget()) {
    updating_ = true;
    w->hide();
    updating_ = false;
  }
}

void NativeTextEditor::focus() {
  if (QWidget* w = widget()) w->setFocus(Qt::OtherFocusReason);
}

int NativeTextEditor::cursorPositionAt(const QPoint& point) const {
  if (line_) return line_->cursorPositionAt(point);
  if (plain_) return plain_->cursorForPosition(point).position();
  return 0;
}

void NativeTextEditor::reportSelection() {
  if (updating_ || !callbacks_.selectionChanged) return;
  if (line_) {
    if (line_->hasSelectedText()) {
      const int b = line_->selectionStart();
      callbacks_.selectionChanged(b, b + static_cast<int>(line_->selectedText().size()));
    } else {
      const int c = line_->cursorPosition();
      callbacks_.selectionChanged(c, c);
    }
  }
  if (plain_) {
    const QTextCursor c = plain_->textCursor();
    callbacks_.selectionChanged(c.selectionStart(), c.selectionEnd());
  }
}

bool NativeTextEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::FocusOut && !updating_) {
    // An input method's candidate window or a switch to another window keeps the edit going.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        callbacks_.focusLost) {
      callbacks_.focusLost();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform::controls
