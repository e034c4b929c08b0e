/*
 * Shows a line or block of text that is drawn by two renderers (text and prompt) while idle and
 * edited in a native widget laid over the stage while focused. text_, selBegin_ and selEnd_ are
 * the record, counted in UTF-16 units: syncEditor() pushes them to the widget, and editorEdited()
 * and editorSelectionChanged() bring the user's changes back. Typing from the widget or
 * insertText() passes through replaceRange() and filterTyped(). setFocus() and clearFocus() open
 * and close an edit together with the stage listeners of watchStage(), and draw() picks which of
 * the two forms is visible.
 */
#include "platform/controls/TextInput.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/controls/ExclusiveTouch.h"
#include "platform/controls/NativeTextEditor.h"
#include "platform/controls/OverlayHost.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

namespace {
// Holds the input weakly, so being focused does not keep it alive. setFocus() uses this shared
// reference to end the edit in the previous input.
std::weak_ptr<TextInput>& focused() {
  static std::weak_ptr<TextInput> input;
  return input;
}

// Index moved off the low half of a surrogate pair.
int safeIndex(const QString& text, int i) {
  // In a text of "a", a surrogate pair and "b" (4 units), 2 becomes 1, the start of the pair, and
  // 9 becomes 4.
  i = std::clamp(i, 0, static_cast<int>(text.size()));
  if (i > 0 && i < text.size() && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) {
    --i;
  }
  return i;
}

// The first `count` code points of `text`.
QString leftCharacters(const QString& text, int count) {
  int units = 0;
  for (int n = 0; n < count && units < text.size(); ++n) {
    units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
  }
  return text.left(units);
}

QFont deviceFont(const TextFormat& format, double scale) {
  QString family = format.font;
  double size = format.size;
  bool bold = format.bold;
  if (auto bitmap = display::BitmapFont::get(format.font)) {
    family = bitmap->family();
    bold = bold || bitmap->bold();
    if (size == display::BitmapFont::NATIVE_SIZE) size = bitmap->size();
  }
  QFont font;
  font.setFamilies({family, display::TextField::CJK_FALLBACK_FONT});
  // QFont needs a pixel size above 0, hence the floor of 1; size 24 at scale 1.5 gives 36.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * scale))));
  font.setBold(bold);
  return font;
}
}  // namespace

TextInput::TextInput()
    : textFormat_(std::make_shared<TextFormat>()),
      promptFormat_(
          TextFormat::make(display::TextField::DEFAULT_FONT, 24, QColor(0x99, 0x99, 0x99))) {
  addTouchListener([this](display::TouchEvent& e) { handleTouch(e); });
  addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) {
    // setFocus() may run while the input is off the stage, where neither the stage listeners nor
    // the editor can be set up; this makes up for it.
    if (hasFocus_) {
      watchStage(true);
      ensureEditor();
      syncEditor();
    }
  });
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) {
    clearFocus();
    destroyEditor();
    touchId_ = -1;
  });
}

TextInput::~TextInput() {
  watchStage(false);
  destroyEditor();
}

int TextInput::characterCount(const QString& text) {
  int n = 0;
  for (int i = 0; i < text.size(); ++i) {
    // A pair counts once and a lone surrogate counts as one, so "a" plus a pair gives 2 although
    // size() is 3.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
    }
    ++n;
  }
  return n;
}

TextInput::Skin TextInput::makeSkin(std::shared_ptr<display::DisplayObject> object) {
  Skin s{std::move(object), QSizeF(0, 0)};
  if (s.object) {
    // Validated first so that the size kept is the skin's own, before draw() stretches it to the
    // input.
    Control::validateChild(s.object.get());
    s.original = QSizeF(s.object->width(), s.object->height());
  }
  return s;
}

// Text set by code bypasses filterTyped(), so neither the restriction nor the character limit
// applies to it. text_ is stored before syncEditor(): should the editor report the same text back,
// editorEdited() returns at once.
void TextInput::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  selBegin_ = selEnd_ = static_cast<int>(text_.size());
  syncEditor();
  invalidate(InvalidData);
  dispatchEventWith(display::Event::CHANGE);
}

QString TextInput::filterTyped(const QString& typed, int begin, int end) const {
  QString accepted;
  accepted.reserve(typed.size());
  // Works on whole code points, so the restriction sees a surrogate pair as one character.
  const QList<uint> cps = typed.toUcs4();
  for (const uint cp : cps) {
    const char32_t c = cp;
    if (!multiline_ && (c == '\n' || c == '\r')) continue;
    if (!restriction_.allows(c)) continue;
    accepted.append(QString::fromUcs4(&c, 1));
  }
  if (maxChars_ > 0) {
    // The limit counts the characters that stay outside the replaced range. With a limit of 5,
    // text "hello" and two characters selected, 3 stay and there is room for 2, so typing "abc"
    // inserts "ab".
    const int kept = characterCount(text_) - characterCount(text_.mid(begin, end - begin));
    // Text from setText() may already exceed the limit; room is then 0, not negative.
    const int room = std::max(0, maxChars_ - kept);
    if (characterCount(accepted) > room) accepted = leftCharacters(accepted, room);
  }
  return accepted;
}

bool TextInput::replaceRange(int begin, int end, const QString& typed) {
  begin = safeIndex(text_, begin);
  end = safeIndex(text_, std::max(begin, end));
  const QString accepted = filterTyped(typed, begin, end);
  // Typing that is refused entirely leaves the text (and the selection) alone.
  if (accepted.isEmpty() && !typed.isEmpty()) return false;
  const QString next = text_.left(begin) + accepted + text_.mid(end);
  // Moved before the comparison, so replacing a selection with the same text still puts the caret
  // behind it.
  selBegin_ = selEnd_ = begin + static_cast<int>(accepted.size());
  if (next == text_) return false;
  text_ = next;
  invalidate(InvalidData);
  dispatchEventWith(display::Event::CHANGE);
  return true;
}

bool TextInput::insertText(const QString& text) {
  if (!isEditable_ || !isEnabled()) return false;
  // A CHANGE listener may release the input; this keeps it until syncEditor() is done.
  auto keep = ownerToken().lock();
  const bool changed = replaceRange(selBegin_, selEnd_, text);
  syncEditor();
  return changed;
}

void TextInput::pressEnter() {
  if (multiline_) {
    insertText(QStringLiteral("\n"));
  } else {
    dispatchEventWith(ENTER);
  }
}

void TextInput::setMaxChars(int value) {
  // Text that is already longer stays as it is; the limit applies to later typing. 0 means no
  // limit.
  maxChars_ = std::max(0, value);
}

void TextInput::setRestrict(const QString& pattern) {
  if (pattern == restriction_.pattern()) return;
  restriction_ = CharacterRestriction(pattern);
}

void TextInput::setDisplayAsPassword(bool value) {
  if (displayAsPassword_ == value) return;
  displayAsPassword_ = value;
  if (editor_) editor_->setDisplayAsPassword(value);
  invalidate(InvalidData);
}

void TextInput::setPrompt(const QString& prompt) {
  if (prompt_ == prompt) return;
  prompt_ = prompt;
  if (editor_) editor_->setPrompt(prompt);
  invalidate(InvalidData);
}

void TextInput::setIsEditable(bool value) {
  if (isEditable_ == value) return;
  isEditable_ = value;
  if (editor_) editor_->setReadOnly(!value);
  invalidate(InvalidState);
}

void TextInput::setMultiline(bool value) {
  if (multiline_ == value) return;
  multiline_ = value;
  // The kind of native editor changes with it.
  destroyEditor();
  if (hasFocus_) {
    ensureEditor();
    syncEditor();
  }
  invalidate(InvalidStyles);
}

void TextInput::setWordWrap(bool value) {
  wordWrap_ = value;
  if (editor_) editor_->setWordWrap(value);
  invalidate(InvalidStyles);
}

void TextInput::setTextFormat(std::shared_ptr<TextFormat> format) {
  textFormat_ = format ? std::move(format) : std::make_shared<TextFormat>();
  invalidate(InvalidStyles);
}

void TextInput::setPromptFormat(std::shared_ptr<TextFormat> format) {
  promptFormat_ = format ? std::move(format) : std::make_shared<TextFormat>();
  invalidate(InvalidStyles);
}

void TextInput::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  backgroundSkin_ = makeSkin(std::move(skin));
  invalidate(InvalidSkin);
}

void TextInput::setBackgroundFocusedSkin(std::shared_ptr<display::DisplayObject> skin) {
  focusedSkin_ = makeSkin(std::move(skin));
  invalidate(InvalidSkin);
}

void TextInput::setBackgroundDisabledSkin(std::shared_ptr<display::DisplayObject> skin) {
  disabledSkin_ = makeSkin(std::move(skin));
  invalidate(InvalidSkin);
}

void TextInput::setPadding(double value) {
  padTop_ = padRight_ = padBottom_ = padLeft_ = value;
  invalidate(InvalidLayout);
}

void TextInput::setPaddingTop(double value) {
  padTop_ = value;
  invalidate(InvalidLayout);
}

void TextInput::setPaddingRight(double value) {
  padRight_ = value;
  invalidate(InvalidLayout);
}

void TextInput::setPaddingBottom(double value) {
  padBottom_ = value;
  invalidate(InvalidLayout);
}

void TextInput::setPaddingLeft(double value) {
  padLeft_ = value;
  invalidate(InvalidLayout);
}

std::shared_ptr<TextInput> TextInput::focusedInput() {
  return focused().lock();
}

void TextInput::setFocus() {
  if (hasFocus_ || !isEnabled() || isDisposed()) return;
  auto self = std::static_pointer_cast<TextInput>(this->self());
  // The other input gives up first, so its FOCUS_OUT comes before the FOCUS_IN below and it clears
  // the shared reference while that still points to it.
  if (auto other = focused().lock(); other && other != self) other->clearFocus();
  // Set before syncEditor(), which shows the editor when this flag is on.
  hasFocus_ = true;
  focused() = self;
  watchStage(true);
  ensureEditor();
  syncEditor();
  if (editor_) editor_->focus();
  invalidate(InvalidState);
  dispatchEventWith(FOCUS_IN);
}

void TextInput::clearFocus() {
  if (!hasFocus_) return;
  auto keep = ownerToken().lock();
  // Cleared first, since hiding the editor may report a lost focus and call this method again; the
  // check at the top then ends that call.
  hasFocus_ = false;
  if (focused().lock().get() == this) focused().reset();
  watchStage(false);
  if (editor_) editor_->hide();
  invalidate(InvalidState);
  dispatchEventWith(FOCUS_OUT);
}

void TextInput::selectRange(int begin, int end) {
  const int b = safeIndex(text_, std::min(begin, end));
  const int e = safeIndex(text_, std::max(begin, end));
  selBegin_ = b;
  selEnd_ = e;
  if (editor_ && editor_->isAlive()) editor_->setSelection(b, e);
}

QString TextInput::displayedText() const {
  if (!displayAsPassword_) return text_;
  return QString(characterCount(text_), PASSWORD_CHAR);
}

std::shared_ptr<TextFieldTextRenderer> TextInput::textRenderer() {
  validateIfInvalid();
  return textRenderer_;
}

std::shared_ptr<TextFieldTextRenderer> TextInput::promptRenderer() {
  validateIfInvalid();
  return promptRenderer_;
}

void TextInput::watchStage(bool on) {
  // Old listeners go first, so calling this again does not double them. The watched stage is
  // remembered because stage() may already give another one, or none, by the time they are
  // removed.
  if (auto stage = watchedStage_.lock()) {
    if (stageTouchListener_ != 0)
      stage->removeEventListener(display::Event::TOUCH, stageTouchListener_);
  }
  if (frameListener_ != 0) removeEventListener(display::Event::ENTER_FRAME, frameListener_);
  stageTouchListener_ = 0;
  frameListener_ = 0;
  watchedStage_.reset();
  if (!on) return;
  auto stage = this->stage();
  if (!stage) return;
  std::weak_ptr<TextInput> weakSelf = std::static_pointer_cast<TextInput>(self());
  // A touch that begins anywhere outside the input ends the edit.
  stageTouchListener_ =
      stage->addEventListener(display::Event::TOUCH, [weakSelf](display::Event& e) {
        auto self = weakSelf.lock();
        if (!self || !self->hasFocus_) return;
        auto& te = static_cast<display::TouchEvent&>(e);
        for (const auto& t : te.getTouches(nullptr, display::TouchPhase::Began)) {
          const auto target = t->target();
          if (!target || !self->contains(target.get())) {
            // This removes the running listener as well, so the loop ends here.
            self->clearFocus();
            return;
          }
        }
      });
  watchedStage_ = stage;
  // The native widget is no part of the display tree, so it is placed again on every frame to
  // follow moves and scaling of any ancestor.
  frameListener_ =
      addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) { placeEditor(); });
}

void TextInput::ensureEditor() {
  // The widget can be gone while its wrapper remains; the wrapper is then dropped so that a new
  // editor can be made.
  if (editor_ && !editor_->isAlive()) editor_.reset();
  QWidget* host = OverlayHost::hostWidget();
  if (editor_ || host == nullptr || stageObject() == nullptr) return;
  std::weak_ptr<TextInput> weakSelf = std::static_pointer_cast<TextInput>(self());
  NativeTextEditor::Callbacks callbacks;
  callbacks.edited = [weakSelf](const QString& text) {
    if (auto self = weakSelf.lock()) self->editorEdited(text);
  };
  callbacks.selectionChanged = [weakSelf](int b, int e) {
    if (auto self = weakSelf.lock()) self->editorSelectionChanged(b, e);
  };
  callbacks.enter = [weakSelf] {
    if (auto self = weakSelf.lock()) self->dispatchEventWith(ENTER);
  };
  callbacks.focusLost = [weakSelf] {
    if (auto self = weakSelf.lock()) self->clearFocus();
  };
  editor_ = std::make_unique<NativeTextEditor>(host, multiline_, std::move(callbacks));
}

void TextInput::destroyEditor() {
  editor_.reset();
}

void TextInput::syncEditor() {
  if (!editor_ || !editor_->isAlive()) return;
  // Text goes before the selection, whose indexes refer to it.
  editor_->setText(text_);
  editor_->setSelection(selBegin_, selEnd_);
  editor_->setDisplayAsPassword(displayAsPassword_);
  editor_->setPrompt(prompt_);
  editor_->setReadOnly(!isEditable_);
  editor_->setWordWrap(wordWrap_);
  placeEditor();
  if (hasFocus_) {
    editor_->show();
  } else {
    editor_->hide();
  }
  // draw() decides by the editor's presence whether the renderers show, so it has to run again.
  invalidate(InvalidState);
}

QRectF TextInput::textArea() const {
  return QRectF(padLeft_, padTop_, std::max(0.0, actualWidth() - padLeft_ - padRight_),
                std::max(0.0, actualHeight() - padTop_ - padBottom_));
}

void TextInput::placeEditor() {
  if (!editor_ || !editor_->isAlive()) return;
  validateIfInvalid();
  // QTransform products apply the left side first: input to stage, then stage to widget.
  const QTransform toWidget =
      getTransformationMatrix(nullptr) * OverlayHost::stageToWidgetTransform();
  const QRect rect = toWidget.mapRect(textArea()).toAlignedRect();
  // The root of the determinant is the mean scale, unaffected by rotation: doubling both axes
  // gives a determinant of 4 and a scale of 2. abs() covers mirrored transforms.
  const double scale = std::sqrt(std::abs(toWidget.determinant()));
  editor_->setGeometry(rect);
  editor_->setFont(deviceFont(*textFormat_, scale));
  editor_->setColors(textFormat_->color, promptFormat_->color);
  Qt::Alignment align = Qt::AlignVCenter;
  switch (textFormat_->align) {
    case display::HAlign::Left:
      align |= Qt::AlignLeft;
      break;
    case display::HAlign::Center:
      align |= Qt::AlignHCenter;
      break;
    case display::HAlign::Right:
      align |= Qt::AlignRight;
      break;
  }
  editor_->setAlignment(align);
}

void TextInput::editorEdited(const QString& newText) {
  if (newText == text_) return;
  auto keep = ownerToken().lock();
  // The edit is the part between the common start and the common end.
  const int oldLen = static_cast<int>(text_.size());
  const int newLen = static_cast<int>(newText.size());
  // For "cat" edited to "cart" the prefix is 2 and the suffix 1, which leaves "r" as typed and
  // nothing removed.
  int prefix = 0;
  while (prefix < oldLen && prefix < newLen && text_.at(prefix) == newText.at(prefix)) ++prefix;
  int suffix = 0;
  // The prefix is taken off both bounds so that the two parts cannot overlap: from "aa" to "aaa"
  // the prefix is 2, the suffix 0 and the typed part the last "a".
  while (suffix < oldLen - prefix && suffix < newLen - prefix &&
         text_.at(oldLen - 1 - suffix) == newText.at(newLen - 1 - suffix)) {
    ++suffix;
  }
  // Two different pairs can share a half, so both ends are widened to whole pairs before the typed
  // part is cut out.
  prefix = safeIndex(text_, prefix);
  int removedEnd = oldLen - suffix;
  if (removedEnd < oldLen && removedEnd > 0 && text_.at(removedEnd).isLowSurrogate()) ++removedEnd;
  const int typedEnd = newLen - (oldLen - removedEnd);
  const QString typed = newText.mid(prefix, std::max(0, typedEnd - prefix));
  if (typed.isEmpty()) {
    // Deleting is always allowed.
    text_ = newText;
    selBegin_ = selEnd_ = prefix;
    invalidate(InvalidData);
    dispatchEventWith(display::Event::CHANGE);
  } else {
    replaceRange(prefix, removedEnd, typed);
  }
  // The editor already shows the raw edit. When filtering or a listener changed it, the accepted
  // text is written back; otherwise the editor is left alone, caret included.
  if (editor_ && editor_->isAlive() && editor_->text() != text_) {
    editor_->setText(text_);
    editor_->setSelection(selBegin_, selEnd_);
  }
}

void TextInput::editorSelectionChanged(int begin, int end) {
  selBegin_ = safeIndex(text_, std::min(begin, end));
  selEnd_ = safeIndex(text_, std::max(begin, end));
}

void TextInput::handleTouch(display::TouchEvent& event) {
  if (!isEnabled()) {
    touchId_ = -1;
    return;
  }
  if (touchId_ < 0) {
    // The press is just remembered; focus waits for the release, because the touch may still turn
    // into a scroll.
    if (const auto t = event.getTouch(this, display::TouchPhase::Began)) touchId_ = t->id();
    return;
  }
  const auto touch = event.getTouch(this, std::nullopt, touchId_);
  if (!touch) return;
  // A drag that a scroller took over is no tap.
  if (ExclusiveTouch::isClaimedByOther(*touch, ownerToken().lock().get())) {
    touchId_ = -1;
    return;
  }
  if (touch->phase() != display::TouchPhase::Ended) return;
  touchId_ = -1;
  display::Stage* stage = stageObject();
  // Tested again at the release point, so lifting the finger elsewhere does not focus.
  const auto hit = stage ? stage->hitTest(touch->globalPosition(), true) : nullptr;
  if (!hit || !contains(hit.get())) return;
  const bool wasFocused = hasFocus_;
  setFocus();
  // An input that had the focus keeps its caret, and a listener may have dropped the focus again
  // during setFocus().
  if (wasFocused || !hasFocus_) return;
  int caret = static_cast<int>(text_.size());
  if (editor_ && editor_->isAlive()) {
    const QTransform toWidget =
        getTransformationMatrix(nullptr) * OverlayHost::stageToWidgetTransform();
    // The touch and the editor's rectangle, built as in placeEditor(), are both in host widget
    // coordinates, so their difference is a point inside the editor.
    const QPointF inHost = OverlayHost::stageToWidgetTransform().map(touch->globalPosition());
    const QRect rect = toWidget.mapRect(textArea()).toAlignedRect();
    caret = editor_->cursorPositionAt((inHost - QPointF(rect.topLeft())).toPoint());
  }
  selectRange(caret);
}

std::shared_ptr<display::DisplayObject> TextInput::hitTest(const QPointF& localPoint,
                                                           bool forTouch) {
  if (forTouch && (!visible() || !touchable())) return {};
  validateIfInvalid();
  if (localPoint.x() >= 0 && localPoint.y() >= 0 && localPoint.x() < actualWidth() &&
      localPoint.y() < actualHeight()) {
    return self();
  }
  return {};
}

void TextInput::dispose() {
  // Runs before Control::dispose(), so FOCUS_OUT goes out while the input is still whole.
  clearFocus();
  watchStage(false);
  destroyEditor();
  Control::dispose();
}

void TextInput::initialize() {
  textRenderer_ = TextFieldTextRenderer::create(textFormat_);
  promptRenderer_ = TextFieldTextRenderer::create(promptFormat_);
  for (const auto& r : {textRenderer_, promptRenderer_}) {
    r->setTouchable(false);
    addChild(r);
  }
}

void TextInput::draw() {
  // Disabled wins over focused, and a state whose skin is missing falls through to the next,
  // ending at the background skin.
  const Skin& chosen = !isEnabled() && disabledSkin_.object ? disabledSkin_
                       : hasFocus_ && focusedSkin_.object   ? focusedSkin_
                                                            : backgroundSkin_;
  if (chosen.object != currentSkin_) {
    if (currentSkin_ && currentSkin_->parentObject() == this) removeChild(currentSkin_);
    currentSkin_ = chosen.object;
    if (currentSkin_) addChildAt(currentSkin_, 0);
  }

  textRenderer_->setTextFormat(textFormat_);
  promptRenderer_->setTextFormat(promptFormat_);
  const bool wraps = multiline_ && wordWrap_;
  textRenderer_->setWordWrap(wraps);
  promptRenderer_->setWordWrap(wraps);
  const auto vAlign = multiline_ ? display::VAlign::Top : display::VAlign::Center;
  textRenderer_->setVerticalAlign(vAlign);
  promptRenderer_->setVerticalAlign(vAlign);
  textRenderer_->setText(displayedText());
  promptRenderer_->setText(prompt_);

  const QSizeF textSize = textRenderer_->measureText();
  const QSizeF promptSize = promptRenderer_->measureText();
  // The larger of text and prompt counts: text 80 and prompt 120 wide with 10 of padding on each
  // side give 140, which beats a skin 100 wide.
  const double measuredW =
      std::max(chosen.original.width(),
               std::max(textSize.width(), promptSize.width()) + padLeft_ + padRight_);
  const double measuredH =
      std::max(chosen.original.height(),
               std::max(textSize.height(), promptSize.height()) + padTop_ + padBottom_);
  const double w = pickWidth(measuredW);
  const double h = pickHeight(measuredH);
  setSizeInternal(w, h);
  if (currentSkin_ && w > 0 && h > 0) {
    currentSkin_->setWidth(w);
    currentSkin_->setHeight(h);
    currentSkin_->setPosition(0, 0);
  }

  // textArea() reads the actual size, so it has to follow setSizeInternal().
  const QRectF area = textArea();
  for (const auto& r : {textRenderer_, promptRenderer_}) {
    r->setPosition(area.left(), area.top());
    r->setTextBox(area.width(), area.height());
  }
  // While the native editor is up it shows both the text and the prompt.
  const bool editing = hasFocus_ && editor_ && editor_->isAlive();
  textRenderer_->setVisible(!editing && !text_.isEmpty());
  promptRenderer_->setVisible(!editing && text_.isEmpty() && !prompt_.isEmpty());
  if (editing) placeEditor();
}

}  // namespace platform::controls
