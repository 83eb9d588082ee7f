/*
 * Edits a string from the keys typed since a tap and mirrors it in a label with a blinking caret.
 * While editing, `Update` reads the keys, checks whether the edit ends and calls `Show`, which
 * brings label, placeholder and caret in line with `text` and `editing`. Text is UTF-8, so erasing
 * and counting go by whole characters.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/pointer/ui_pointer.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 4;
constexpr float BlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx. Erasing "é", bytes c3 a9, therefore pops a9 and
    // then c3.
    return (byte & 0xc0) != 0x80;
}

/// Angle brackets would be read as markup wherever the text is shown.
bool IsRefused(char byte) {
    // Where `char` is signed, the bytes of multibyte characters are negative; without the test for
    // 0 they would pass for control codes.
    return byte == '<' || byte == '>' || (byte >= 0 && byte < ' ');
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

InputField::InputField(Label& label, Label* placeholder)
    : text(label.Text()),
      label(label),
      placeholder(placeholder),
      caret(AddUi<Box>(label.object, "Caret", Place::Center(), label.Style().color, Box::Round)) {
    Show();
}

void InputField::SetText(std::string_view newText) {
    text = newText;
    Show();
}

void InputField::BeginEdit() {
    editing = true;
    Input::SetTextEntry(true);
    Show();
}

void InputField::EndEdit() {
    // Lets `OnDisable` call this at any time: `editEnded` is raised once per edit.
    if (!std::exchange(editing, false)) return;
    Input::SetTextEntry(false);
    Show();
    // Passes a copy, so a listener that calls `SetText` does not change the string it was handed.
    editEnded.Raise(std::string(text));
}

void InputField::OnPointerClick(const Pointer&) {
    if (IsUsable()) BeginEdit();
}

void InputField::Update() {
    if (!editing) return;
    // Read before the edit may end, so that characters arriving together with Enter still count.
    ReadKeys();
    const Finger& finger = Input::GetFinger();
    const bool touchedElsewhere = finger.wentDown && UiPointer::HandlerAt(finger.position) != &object;
    if (touchedElsewhere || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Back)) EndEdit();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::ReadKeys() {
    std::string edited = text;
    if (Input::WasPressed(Key::Backspace)) EraseLastCharacter(edited);
    const std::size_t keptLength = edited.size();
    std::ranges::remove_copy_if(Input::TypedText(), std::back_inserter(edited), IsRefused);
    // Trims only what was just typed: with a limit of 5, "abcd" and "xyz" give "abcdx". Longer
    // text from `SetText` is left alone.
    while (characterLimit > 0 && edited.size() > keptLength &&
           std::ranges::count_if(edited, StartsCharacter) > characterLimit)
        EraseLastCharacter(edited);
    if (edited == text) return;
    text = edited;
    changed.Raise(edited);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !editing);
    // Label and caret may be destroyed before the field, as the label can lie anywhere.
    if (!label || !caret) return;
    label->SetText(text);
    // Shown for the first half of each second, on unscaled time so that a paused game still
    // blinks.
    caret->SetEnabled(editing && Repeat(Time::UnscaledNow(), BlinkSeconds) < BlinkSeconds / 2);
    if (!editing) return;
    caret->rect.SetSize({CaretWidth, label->Style().size});
    caret->transform.SetLocalPosition2D({label->Extent().max.x + CaretWidth, label->rect.LocalRect().Center().y});
}

bool InputField::ShowsItselfOn(const Object& object) const {
    return (label && &label->object == &object) || (placeholder && &placeholder->object == &object);
}

}  // namespace Engine
