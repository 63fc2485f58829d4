/*
 * Types into a text field through the engine's input queue and checks its text, caret, focus and
 * events. A click gives focus; after that, characters and keys go to the focused field in the
 * order they were queued, until Return or a press elsewhere ends the edit. The type() and key()
 * helpers each run a frame, while tests that queue several inputs before one frame() check the
 * order inside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace vm;

namespace {

class InputFieldTest : public vm::testing::UiTest {
 protected:
  InputFieldTest() {
    auto& o = widget("NameField", {640, 360}, {300, 50});
    o.addComponent<Image>();
    field = &o.addComponent<InputField>();
    auto& label = widget("Text", {150, 25}, {280, 40}, &o);
    field->textComponent = &label.addComponent<Text>();
    field->onEndEdit.addListener([this](std::string s) { ended.push_back(s); });
    // Stores how many edits had ended at the time of the submit. "Anne after 1" therefore proves
    // that onEndEdit fires before onSubmit.
    field->onSubmit.addListener([this](std::string s) {
      submitted.push_back(s + " after " + std::to_string(ended.size()));
    });
    other = &button("Other", {100, 100}, {50, 50});
  }
  void type(std::string_view s) {
    engine.input().typeText(s);
    frame();
  }
  // Press and release land in the same frame, and the key must still count once.
  void key(Key k) {
    engine.input().keyDown(k);
    engine.input().keyUp(k);
    frame();
  }
  InputField* field = nullptr;
  Button* other = nullptr;
  std::vector<std::string> ended;
  std::vector<std::string> submitted;  // each with the count of ends before it
  const Vec2 onField{640, 360};
};

}  // namespace

TEST_F(InputFieldTest, AClickFocusesTypingGoesInAndReturnEndsAndSubmits) {
  type("lost");  // nothing has focus
  EXPECT_EQ(field->text, "");
  down(onField);
  EXPECT_FALSE(field->isFocused());  // a press is not yet a click
  up(onField);
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(ui.focusedField(), field);
  type("Ann");
  type("a");
  key(Key::Backspace);
  type("e");
  EXPECT_EQ(field->text, "Anne");
  EXPECT_EQ(field->textComponent->text, "Anne");
  EXPECT_EQ(field->caretPosition(), 4);
  key(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Anne"}));
  EXPECT_EQ(submitted, (std::vector<std::string>{"Anne after 1"}));
  type("x");
  key(Key::Return);  // no focus: nothing to submit
  EXPECT_EQ(field->text, "Anne");
  EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(InputFieldTest, EventsOfOneFrameApplyInOrder) {
  tap(onField);
  // "ab" loses its b to Backspace, "cd" makes it "acd", and Return closes the edit, so "zz" finds
  // no focused field.
  engine.input().typeText("ab");
  engine.input().keyDown(Key::Backspace);
  engine.input().typeText("cd");
  engine.input().keyDown(Key::Return);
  engine.input().typeText("zz");  // after the edit ended
  frame();
  EXPECT_EQ(field->text, "acd");
  EXPECT_EQ(ended, (std::vector<std::string>{"acd"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  tap(onField);
  type("Bo");
  tap(centreOf(*other));
  EXPECT_FALSE(field->isFocused());
  // The press that ends the edit is not used up by it: the other button still gets its click.
  EXPECT_EQ(clicks, "Other;");
  tap({1200, 700});  // empty space: nothing more to end
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
  tap(onField);
  tap(onField);  // a second click on the focused field keeps editing
  EXPECT_TRUE(field->isFocused());
  tap({1200, 700});
  // The second edit changed nothing, yet ending it reports the text again.
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo", "Bo"}));
  EXPECT_TRUE(submitted.empty());  // only Return submits
}

TEST_F(InputFieldTest, LimitCountsCharactersAndBackspaceRemovesWholeOnes) {
  field->characterLimit = 4;
  tap(onField);
  type("Zoë");  // ë is two bytes
  type("ab");
  // The limit cuts the typed text instead of refusing it all: "Zoë" is three characters, so a fits
  // and b is dropped.
  EXPECT_EQ(field->text, "Zoëa");
  EXPECT_EQ(field->characterCount(), 4);
  key(Key::Backspace);
  key(Key::Backspace);
  EXPECT_EQ(field->text, "Zo");
  type(
      "\t\x7f"
      "é");  // control characters are not text
  EXPECT_EQ(field->text, "Zoé");
  // Two steps left from the end of "Zoé" pass é and o, so X goes in after Z and the caret stands
  // behind it at 2.
  key(Key::Left);
  key(Key::Left);
  type("X");
  EXPECT_EQ(field->text, "ZXoé");
  EXPECT_EQ(field->caretPosition(), 2);
  key(Key::Right);
  key(Key::Right);
  key(Key::Right);
  // The caret is a byte offset: it moves from 2 over o to 3 and over the two-byte é to 5, the size
  // of the text. The third Right stays at the end.
  EXPECT_EQ(field->caretPosition(), int(field->text.size()));
  field->setText("much too long");
  EXPECT_EQ(field->text, "much");
  key(Key::Backspace);
  key(Key::Backspace);
  key(Key::Backspace);
  key(Key::Backspace);
  key(Key::Backspace);  // nothing left to delete
  EXPECT_EQ(field->text, "");
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocusAndLosesItsTyping) {
  field->interactable = false;
  tap(onField);
  EXPECT_FALSE(field->isFocused());
  field->interactable = true;
  tap(onField);
  // Switched off while it has focus, the field ignores what is typed.
  field->interactable = false;
  type("x");
  EXPECT_EQ(field->text, "");
  // Deactivated while focused: it just loses focus.
  field->gameObject().setActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ui.focusedField(), nullptr);
  // Neither switching the field off nor deactivating it counts as ending an edit, so no listener
  // was called.
  EXPECT_TRUE(ended.empty());
}
