/*
 * Edits one line of UTF-8 text at a byte caret. Editing methods first put the caret back on a
 * character boundary, then work in whole characters; changes to the text end in changed(), which
 * updates the display and then tells the listeners.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace vm {

namespace {

bool continuation(char c) {
  // Bytes of the form 10xxxxxx continue a character: in C3 A9, one character, only A9 matches.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int charactersIn(std::string_view s) {
  int n = 0;
  for (char c : s) n += continuation(c) ? 0 : 1;
  return n;
}

// Length in bytes of the UTF-8 character that starts at s[i].
size_t characterLength(std::string_view s, size_t i) {
  size_t j = i + 1;
  while (j < s.size() && continuation(s[j])) ++j;
  return j - i;
}

// Bytes of `s` holding at most `limit` characters (limit <= 0: all).
size_t prefixOfCharacters(std::string_view s, int limit) {
  if (limit <= 0) return s.size();
  size_t i = 0;
  // For "aéb" and a limit of 2, this stops after 1 + 2 = 3 bytes.
  for (int n = 0; i < s.size() && n < limit; ++n) i += characterLength(s, i);
  return i;
}

}  // namespace

void InputField::activateInputField() {
  if (UiSystem* ui = uiSystem()) {
    ui->setFocus(this);
  } else {
    focused_ = true;
  }
  // Set after the focus change, in bytes, so it lands behind the last character.
  caret_ = static_cast<int>(text.size());
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // onEndEdit is invoked directly only when the UI system does not hold this field as its focus.
  if (UiSystem* ui = uiSystem(); ui && ui->focusedField() == this) {
    ui->setFocus(nullptr);
  } else {
    focused_ = false;
    onEndEdit.invoke(text);
  }
}

void InputField::setText(std::string_view s) {
  s = s.substr(0, prefixOfCharacters(s, characterLimit));
  const bool same = text == s;
  if (!same) text.assign(s);
  caret_ = static_cast<int>(text.size());
  // Setting the same text moves the caret but does not raise onValueChanged.
  if (same) {
    syncText();  // the shown text may lag a direct assignment
  } else {
    changed();
  }
}

int InputField::characterCount() const {
  return charactersIn(text);
}

void InputField::setCaretPosition(int bytes) {
  // In "é", position 1 falls inside the character and moves back to 0.
  size_t c = static_cast<size_t>(std::clamp(bytes, 0, static_cast<int>(text.size())));
  while (c > 0 && c < text.size() && continuation(text[c])) --c;
  caret_ = static_cast<int>(c);
}

void InputField::insert(std::string_view typed) {
  setCaretPosition(caret_);  // the text may have been assigned directly
  // Text assigned directly may already exceed the limit; room is then negative and nothing goes
  // in.
  int room = characterLimit > 0 ? characterLimit - charactersIn(text) : 1 << 30;
  size_t at = static_cast<size_t>(caret_);
  bool any = false;
  for (size_t i = 0; i < typed.size() && room > 0;) {
    const size_t n = characterLength(typed, i);
    const unsigned char lead = static_cast<unsigned char>(typed[i]);
    if (lead >= 0x20 && lead != 0x7F) {  // control characters are keys, not text
      // With a limit of 5, typing "xy" at the end of "abcd" gives "abcdx".
      text.insert(at, typed.substr(i, n));
      at += n;
      --room;
      any = true;
    }
    i += n;
  }
  caret_ = static_cast<int>(at);
  // One notification for the whole typed string, and none if nothing went in.
  if (any) changed();
}

void InputField::backspace() {
  setCaretPosition(caret_);
  if (caret_ <= 0) return;
  // In "aé" with the caret at 3, start steps from 2 back to 1 and both bytes of "é" go.
  size_t start = static_cast<size_t>(caret_) - 1;
  while (start > 0 && continuation(text[start])) --start;
  text.erase(start, static_cast<size_t>(caret_) - start);
  caret_ = static_cast<int>(start);
  changed();
}

void InputField::moveCaret(int characters) {
  setCaretPosition(caret_);
  size_t c = static_cast<size_t>(caret_);
  // The sign of the count picks which loop runs; either stops at the end of the text.
  for (; characters > 0 && c < text.size(); --characters) c += characterLength(text, c);
  for (; characters < 0 && c > 0; ++characters) {
    --c;
    while (c > 0 && continuation(text[c])) --c;
  }
  caret_ = static_cast<int>(c);
}

void InputField::pointerReleased(Vec2 /*screen*/, bool stillOver) {
  // A click on a field that already has the focus leaves its caret alone.
  if (stillOver && canReact() && !focused_) activateInputField();
}

void InputField::syncText() {
  if (textComponent) textComponent->setText(text);
  if (placeholder) placeholder->enabled = text.empty();
}

void InputField::changed() {
  syncText();
  onValueChanged.invoke(text);
}

}  // namespace vm
