#pragma once

#include <QString>
#include <memory>

#include "platform/controls/CharacterRestriction.h"
#include "platform/controls/Control.h"
#include "platform/controls/TextFormat.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class TouchEvent;
class Stage;
}  // namespace platform::display

namespace platform::controls {

class NativeTextEditor;
class TextFieldTextRenderer;

// An editable text field. The text model (text, caret and selection, maximum length, allowed
// characters, prompt, masking, focus) lives here, so inputs work without any widget; while an
// input has the focus and an OverlayHost is set, a native editor is laid over it, kept on the
// input's place every frame, and the stage shows nothing of its text meanwhile. Input methods
// (Chinese and others) work in the native editor as usual.
//
// Typing goes through one filter, whether it comes from the native editor or insertText():
// line breaks are dropped from one-line inputs, characters that `restrict` refuses are dropped,
// and what would pass `maxChars` (counted in characters, that is code points, so a CJK
// character counts one) is cut off. Changing `restrict` or `maxChars` applies to what is typed
// from then on; the text already there stays as it is. setText() is the program's own and is
// not filtered.
//
// Events: "change" after the text changed, "enter" on Enter in a one-line input, "focusIn" and
// "focusOut". A tap focuses the input; a touch that begins elsewhere on the stage, or the
// native editor losing the keyboard focus, takes the focus away. One input has the focus at a
// time.
class TextInput : public Control {
  LAB_CLASS_NAME("platform.controls", TextInput)
 public:
  static inline const QString FOCUS_IN = QStringLiteral("focusIn");
  static inline const QString FOCUS_OUT = QStringLiteral("focusOut");
  static inline const QString ENTER = QStringLiteral("enter");
  // The character shown for each character of a masked text.
  static inline const QChar PASSWORD_CHAR = QChar(0x2022);

  TextInput();
  ~TextInput() override;

  const QString& text() const { return text_; }
  void setText(const QString& text);
  // Types `text` at the caret (replacing the selection) through the input filter; answers
  // whether the text changed.
  bool insertText(const QString& text);
  // As if Enter were pressed: "enter" for one-line inputs, a line break for multi-line ones.
  void pressEnter();

  // 0: no limit.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int value);
  const QString& restrict() const { return restriction_.pattern(); }
  void setRestrict(const QString& pattern);
  bool displayAsPassword() const { return displayAsPassword_; }
  void setDisplayAsPassword(bool value);
  const QString& prompt() const { return prompt_; }
  void setPrompt(const QString& prompt);
  bool isEditable() const { return isEditable_; }
  void setIsEditable(bool value);
  bool isMultiline() const { return multiline_; }
  void setMultiline(bool value);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool value);

  // Device-font formats of the text and of the prompt.
  const std::shared_ptr<TextFormat>& textFormat() const { return textFormat_; }
  void setTextFormat(std::shared_ptr<TextFormat> format);
  const std::shared_ptr<TextFormat>& promptFormat() const { return promptFormat_; }
  void setPromptFormat(std::shared_ptr<TextFormat> format);

  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  void setBackgroundFocusedSkin(std::shared_ptr<display::DisplayObject> skin);
  void setBackgroundDisabledSkin(std::shared_ptr<display::DisplayObject> skin);
  void setPadding(double value);
  void setPaddingTop(double value);
  void setPaddingRight(double value);
  void setPaddingBottom(double value);
  void setPaddingLeft(double value);

  bool hasFocus() const { return hasFocus_; }
  void setFocus();
  void clearFocus();
  // The input that has the focus, or none.
  static std::shared_ptr<TextInput> focusedInput();

  // Indexes into text() (UTF-16 positions); begin <= end, equal for a caret.
  int selectionBeginIndex() const { return selBegin_; }
  int selectionEndIndex() const { return selEnd_; }
  void selectRange(int begin, int end);
  void selectRange(int caret) { selectRange(caret, caret); }

  // What the stage shows for the text (masked when displayAsPassword is on).
  QString displayedText() const;
  std::shared_ptr<TextFieldTextRenderer> textRenderer();
  std::shared_ptr<TextFieldTextRenderer> promptRenderer();
  // The native editor while one exists (an overlay host is set and the input is shown).
  NativeTextEditor* nativeEditor() const { return editor_.get(); }

  // Characters (code points) in a text.
  static int characterCount(const QString& text);

  std::shared_ptr<display::DisplayObject> hitTest(const QPointF& localPoint,
                                                  bool forTouch = false) override;
  void dispose() override;

 protected:
  void initialize() override;
  void draw() override;

 private:
  // Replaces [begin, end) by the filtered `typed`; answers whether anything changed.
  bool replaceRange(int begin, int end, const QString& typed);
  QString filterTyped(const QString& typed, int begin, int end) const;
  void editorEdited(const QString& newText);
  void editorSelectionChanged(int begin, int end);
  void handleTouch(display::TouchEvent& event);
  void watchStage(bool on);
  void ensureEditor();
  void destroyEditor();
  void syncEditor();
  void placeEditor();
  QRectF textArea() const;

  QString text_;
  int selBegin_ = 0;
  int selEnd_ = 0;
  int maxChars_ = 0;
  CharacterRestriction restriction_;
  bool displayAsPassword_ = false;
  QString prompt_;
  bool isEditable_ = true;
  bool multiline_ = false;
  bool wordWrap_ = true;
  bool hasFocus_ = false;
  std::shared_ptr<TextFormat> textFormat_;
  std::shared_ptr<TextFormat> promptFormat_;
  struct Skin {
    std::shared_ptr<display::DisplayObject> object;
    QSizeF original{0, 0};
  };
  static Skin makeSkin(std::shared_ptr<display::DisplayObject> object);
  Skin backgroundSkin_;
  Skin focusedSkin_;
  Skin disabledSkin_;
  std::shared_ptr<display::DisplayObject> currentSkin_;
  double padTop_ = 0.0;
  double padRight_ = 0.0;
  double padBottom_ = 0.0;
  double padLeft_ = 0.0;
  std::shared_ptr<TextFieldTextRenderer> textRenderer_;
  std::shared_ptr<TextFieldTextRenderer> promptRenderer_;
  std::unique_ptr<NativeTextEditor> editor_;
  std::weak_ptr<display::Stage> watchedStage_;
  quint64 stageTouchListener_ = 0;
  quint64 frameListener_ = 0;
  int touchId_ = -1;
};

}  // namespace platform::controls
