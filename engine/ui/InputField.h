#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"

namespace vm {

class Text;

// A one-line text entry. A click focuses it; while focused, typed text goes in at the caret,
// Backspace deletes the character before it, Left and Right move it, and Return ends the
// edit (onEndEdit) and then submits it (onSubmit). A press anywhere else only ends the edit;
// deactivating the field drops the focus without onEndEdit. Text is UTF-8; the caret is a byte
// offset that always sits on a character boundary, and characterLimit counts characters.
// Control characters in typed text are dropped (keys do the editing).
class InputField : public Selectable {
 public:
  std::string text;
  int characterLimit = 0;          // 0: no limit
  Text* textComponent = nullptr;   // optional: shows `text`
  Graphic* placeholder = nullptr;  // optional: shown only while the text is empty

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;  // Return pressed while focused, after onEndEdit

  bool isFocused() const { return focused_; }
  void activateInputField();    // focus from code (caret at the end)
  void deactivateInputField();  // ends the edit, with onEndEdit, if focused

  // Replaces the text (cut to the limit), caret at the end; notifies onValueChanged on change.
  void setText(std::string_view s);
  int caretPosition() const { return caret_; }
  void setCaretPosition(int bytes);  // clamped, moved back onto a character boundary
  int characterCount() const;        // characters of `text`, not bytes

  // Editing, as the UI system applies it to the focused field.
  void insert(std::string_view typed);
  void backspace();
  void moveCaret(int characters);

 protected:
  void pointerReleased(Vec2 screen, bool stillOver) override;

 private:
  friend class UiSystem;
  void syncText();
  void changed();

  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace vm
