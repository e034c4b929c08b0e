/*
 * Drives a text input on a test stage and checks how it filters typed text, logs events and moves
 * the focus. The first test asks the character filter directly; the others act on one input that a
 * fixture places on the stage. A derived fixture adds a host widget, so that focusing the input
 * lays a real QLineEdit over it and text arrives through Qt input method events. Both ways of
 * typing must end in the same filter and the same text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "platform/controls/CharacterRestriction.h"
#include "platform/controls/NativeTextEditor.h"
#include "platform/controls/OverlayHost.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Event.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

// A caret switches from allowing to excluding: "^<>" starts from everything and removes two
// characters, while "A-Z^Q" allows a range and takes Q back out. A backslash makes the caret or
// hyphen after it literal, and a hyphen that opens the pattern, as in "-a", has no range to form
// and stands for itself.
TEST(CharacterRestrictionTest, CharacterClasses) {
  struct Case {
    const char* pattern;
    const char* accepted;
    const char* refused;
  };
  const Case cases[] = {
      {"0-9.", "0123456789.", "a-,+ "},
      {"0-9", "05", ".a"},
      {"^<>", "a1中 .", "<>"},
      {"A-Z^Q", "ABPRZ", "Qa"},
      {"a-z\\-", "az-", "A_"},
      {"\\^a", "^a", "b"},
      {"-a", "-a", "b"},
      {"A-Za-z0-9.`~!@#$%\\^&*()_/", "aZ9.`~!@#$%^&*()_/", " -+=中"},
  };
  for (const Case& c : cases) {
    const CharacterRestriction r(QString::fromUtf8(c.pattern));
    for (const uint cp : QString::fromUtf8(c.accepted).toUcs4()) {
      EXPECT_TRUE(r.allows(cp)) << c.pattern << " should accept U+" << std::hex << cp;
    }
    for (const uint cp : QString::fromUtf8(c.refused).toUcs4()) {
      EXPECT_FALSE(r.allows(cp)) << c.pattern << " should refuse U+" << std::hex << cp;
    }
  }
  EXPECT_TRUE(CharacterRestriction().allows(U'中'));
  EXPECT_EQ(CharacterRestriction(QStringLiteral("0-9")).filter(QStringLiteral("a1b2")),
            QStringLiteral("12"));
}

// Puts one 400 x 60 input at (100, 100) and records the names of its events in order of dispatch.
// The taps in the tests are stage coordinates that rely on this box.
class InputFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  void SetUp() override {
    input = std::make_shared<TextInput>();
    input->setSize(400, 60);
    input->setPosition(100, 100);
    stage->addChild(input);
    for (const QString& type :
         {Event::CHANGE, TextInput::FOCUS_IN, TextInput::FOCUS_OUT, TextInput::ENTER}) {
      // The type is captured by value, since the loop's reference ends with the loop while the
      // handler stays on the input.
      input->addEventListener(type, [this, type](Event&) { log.push_back(type.toStdString()); });
    }
  }
  std::shared_ptr<TextInput> input;
  std::vector<std::string> log;
};

TEST_F(InputFixture, TypingGoesThroughMaxCharsAndRestrict) {
  struct Case {
    const char* name;
    int maxChars;
    const char* restrict;
    std::vector<const char*> typed;
    const char* expected;
  };
  // Restriction comes before the limit: "1x2y3z4w5" first loses its letters and then keeps four
  // digits, whereas cutting first would leave "12". A maxChars of 0 means no limit. The limit
  // counts code points, so two emoji fit into 2 although each takes two UTF-16 units.
  const Case cases[] = {
      {"limit cuts the rest", 5, "", {"123456789"}, "12345"},
      {"limit over several inserts", 3, "", {"ab", "cd", "e"}, "abc"},
      {"digits and dot", 0, "0-9.", {"1a.b2"}, "1.2"},
      {"both", 4, "0-9", {"1x2y3z4w5"}, "1234"},
      {"CJK counts one each", 4, "", {"中文输入法测试"}, "中文输入"},
      {"beyond the BMP counts one each",
       2,
       "",
       {"\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82"},
       "\xF0\x9F\x98\x80\xF0\x9F\x98\x81"},
      {"one line drops line breaks", 0, "", {"a\nb\r\nc"}, "abc"},
      {"account characters", 30, "A-Za-z0-9.`~!@#$%\\^&*()_/", {"a b-c@d.e"}, "abc@d.e"},
  };
  for (const Case& c : cases) {
    input->setText({});
    input->setMaxChars(c.maxChars);
    input->setRestrict(QString::fromUtf8(c.restrict));
    for (const char* t : c.typed) input->insertText(QString::fromUtf8(t));
    EXPECT_EQ(input->text(), QString::fromUtf8(c.expected)) << c.name;
    // The caret index counts UTF-16 units, unlike the limit: after two emoji it is 4.
    EXPECT_EQ(input->selectionBeginIndex(), input->text().size()) << c.name;
  }
}

TEST_F(InputFixture, TypingReplacesTheSelectionAndCountsWhatRemains) {
  input->setMaxChars(5);
  input->insertText(QStringLiteral("abcde"));
  input->selectRange(1, 3);  // "bc"
  // The selected characters no longer count: "ade" leaves room for 5 - 3 = 2, so only "XY" goes in
  // and the caret lands at 1 + 2 = 3. The result is true although part of the text was cut.
  EXPECT_TRUE(input->insertText(QStringLiteral("XYZW")));
  EXPECT_EQ(input->text(), QStringLiteral("aXYde"));
  EXPECT_EQ(input->selectionBeginIndex(), 3);
  // Refused typing leaves text and selection alone.
  input->setRestrict(QStringLiteral("a-z"));
  input->selectRange(0, 2);
  EXPECT_FALSE(input->insertText(QStringLiteral("9")));
  EXPECT_EQ(input->text(), QStringLiteral("aXYde"));
  EXPECT_EQ(input->selectionBeginIndex(), 0);
  EXPECT_EQ(input->selectionEndIndex(), 2);
}

TEST_F(InputFixture, RestrictChangedMidEditAppliesToWhatIsTypedNext) {
  // The property panel's numeric rule: once the text holds a ".", only digits may follow.
  input->setMaxChars(5);
  input->setRestrict(QStringLiteral("0-9."));
  // The handler runs inside insertText, so the new rule already governs the next character.
  // Changing the rule must not filter the existing text again, or the "." that triggered the
  // change would vanish.
  input->addEventListener(Event::CHANGE, [this](Event&) {
    input->setRestrict(input->text().contains('.') ? QStringLiteral("0-9")
                                                   : QStringLiteral("0-9."));
  });
  // The text grows through "1", "1.", "1.5", "1.52" and "1.525"; by then five characters are in
  // and the limit stops the "9".
  for (const char* t : {"1", ".", "5", ".", "2", "5", "9"}) input->insertText(QString::fromUtf8(t));
  // The existing "." stays; the second one and the sixth character are refused.
  EXPECT_EQ(input->text(), QStringLiteral("1.525"));
  EXPECT_EQ(input->restrict(), QStringLiteral("0-9"));
  // Lowering the limit keeps the text that is there.
  input->setMaxChars(2);
  EXPECT_EQ(input->text(), QStringLiteral("1.525"));
  EXPECT_FALSE(input->insertText(QStringLiteral("1")));
}

TEST_F(InputFixture, SetTextIsNotFilteredButDispatchesChange) {
  input->setMaxChars(2);
  input->setRestrict(QStringLiteral("0-9"));
  input->setText(QStringLiteral("abcdef"));
  EXPECT_EQ(input->text(), QStringLiteral("abcdef"));
  EXPECT_EQ(log, (std::vector<std::string>{"change"}));
  input->setText(QStringLiteral("abcdef"));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputFixture, PasswordShowsMasksButKeepsTheRealText) {
  input->setDisplayAsPassword(true);
  input->insertText(QStringLiteral("p4ss中"));
  input->validate();
  EXPECT_EQ(input->text(), QStringLiteral("p4ss中"));
  EXPECT_EQ(input->displayedText(), QString(5, TextInput::PASSWORD_CHAR));
  EXPECT_EQ(input->textRenderer()->text(), QString(5, TextInput::PASSWORD_CHAR));
  input->setDisplayAsPassword(false);
  input->validate();
  EXPECT_EQ(input->textRenderer()->text(), QStringLiteral("p4ss中"));
}

TEST_F(InputFixture, PromptShowsWhileEmpty) {
  input->setPrompt(QStringLiteral("请输入您的邮箱"));
  input->validate();
  EXPECT_TRUE(input->promptRenderer()->visible());
  EXPECT_EQ(input->promptRenderer()->text(), QStringLiteral("请输入您的邮箱"));
  EXPECT_FALSE(input->textRenderer()->visible());
  input->insertText(QStringLiteral("a"));
  input->validate();
  EXPECT_FALSE(input->promptRenderer()->visible());
  EXPECT_TRUE(input->textRenderer()->visible());
}

// Only the first input is logged, so the log shows its focusIn and focusOut and nothing from the
// other. The second tap must take the focus away from one input as well as give it to the other.
TEST_F(InputFixture, TapFocusesOutsideTouchClearsAndOnlyOneHasFocus) {
  auto other = std::make_shared<TextInput>();
  other->setSize(400, 60);
  other->setPosition(100, 300);
  stage->addChild(other);

  tap(150, 120);
  EXPECT_TRUE(input->hasFocus());
  EXPECT_EQ(TextInput::focusedInput(), input);
  tap(150, 320);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_TRUE(other->hasFocus());
  tap(1500, 1000);  // the empty stage
  EXPECT_FALSE(other->hasFocus());
  EXPECT_EQ(TextInput::focusedInput(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"focusIn", "focusOut"}));
}

TEST_F(InputFixture, FocusInHandlerCanPlaceTheCaret) {
  // The description inputs: focusing an empty one fills two spaces, caret after the first.
  input->addEventListener(TextInput::FOCUS_IN, [this](Event&) {
    if (input->text().isEmpty()) {
      input->setText(QStringLiteral("  "));
      input->selectRange(1);
    }
  });
  // focusIn is dispatched before setFocus returns, and the caret the handler chose must survive
  // the rest of the focusing. Index 1 lies between the two spaces, hence " x ".
  input->setFocus();
  input->insertText(QStringLiteral("x"));
  EXPECT_EQ(input->text(), QStringLiteral(" x "));
}

TEST_F(InputFixture, EnterAndRemovalFromStage) {
  input->setFocus();
  input->pressEnter();
  EXPECT_EQ(log, (std::vector<std::string>{"focusIn", "enter"}));
  input->removeFromParent();
  EXPECT_FALSE(input->hasFocus());
  EXPECT_EQ(log.back(), "focusOut");

  // In multiline mode pressEnter puts a line break into the text. The input is off the stage and
  // unfocused here, so insertText depends on neither.
  input->setMultiline(true);
  input->insertText(QStringLiteral("a"));
  input->pressEnter();
  input->insertText(QStringLiteral("b"));
  EXPECT_EQ(input->text(), QStringLiteral("a\nb"));
}

TEST_F(InputFixture, DisabledInputTakesNoFocusAndNoTyping) {
  input->setIsEnabled(false);
  tap(150, 120);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(input->insertText(QStringLiteral("a")));
}

// With an overlay host the focused input lays a native editor over itself.
class OverlayFixture : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    host = std::make_unique<QWidget>();
    host->resize(1024, 768);
    OverlayHost::setHostWidget(host.get());
    OverlayHost::setStageToWidgetTransform(QTransform::fromScale(0.5, 0.5));
  }
  void TearDown() override {
    // The order matters: host is a member of this derived class and would be destroyed before the
    // base's input. Releasing input here lets its native editor go while the host still lives. The
    // OverlayHost settings are static and outlast the test, so both are put back for the next one.
    stage->removeChildren();
    input.reset();
    OverlayHost::setHostWidget(nullptr);
    OverlayHost::setStageToWidgetTransform(QTransform());
  }
  // Null without a native editor, and also when its widget is not a QLineEdit, so a test must
  // assert on the result before using it.
  QLineEdit* lineEdit() const {
    return input->nativeEditor() ? qobject_cast<QLineEdit*>(input->nativeEditor()->widget())
                                 : nullptr;
  }
  std::unique_ptr<QWidget> host;
};

TEST_F(OverlayFixture, NativeEditorFollowsTheInputAndFeedsTheSameFilter) {
  input->setMaxChars(4);
  input->setPadding(10);
  input->setFocus();
  QLineEdit* edit = lineEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->parentWidget(), host.get());
  // isVisible() would be false here whatever the editor does, because the host window itself is
  // not shown.
  EXPECT_FALSE(edit->isHidden());
  // Text area (110, 110, 380 x 40) at half scale.
  EXPECT_EQ(edit->geometry(), QRect(55, 55, 190, 20));
  EXPECT_FALSE(input->textRenderer()->visible());

  // An input method commits composed text: it counts in characters like any typing.
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("中文输入法"));
  QApplication::sendEvent(edit, &commit);
  // Five characters are committed against a limit of 4. The input keeps four, and the editor must
  // be written back to match, or the two texts would drift apart.
  EXPECT_EQ(input->text(), QStringLiteral("中文输入"));
  EXPECT_EQ(edit->text(), QStringLiteral("中文输入"));

  // The stage moves: the editor follows on the next frame.
  input->setPosition(300, 100);
  frame(1.0 / 60);
  EXPECT_EQ(edit->geometry().topLeft(), QPoint(155, 55));

  input->clearFocus();
  EXPECT_TRUE(edit->isHidden());
  input->validate();
  EXPECT_TRUE(input->textRenderer()->visible());
}

TEST_F(OverlayFixture, CompositionInProgressIsLeftAlone) {
  input->setRestrict(QStringLiteral("0-9"));
  input->setFocus();
  QLineEdit* edit = lineEdit();
  ASSERT_NE(edit, nullptr);
  QInputMethodEvent composing(QStringLiteral("zhong"), {});
  // Composing text is not part of the editor's text(), so "zhong" does not reach the input. The
  // digits rule is applied once the commit arrives and reduces it to "7".
  QApplication::sendEvent(edit, &composing);
  EXPECT_EQ(input->text(), QString());
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("中7"));
  QApplication::sendEvent(edit, &commit);
  EXPECT_EQ(input->text(), QStringLiteral("7"));
  EXPECT_EQ(edit->text(), QStringLiteral("7"));
}

}  // namespace
