#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/control.h"

namespace Engine {

class Box;
class Label;

/// One line that the player can edit after a tap, with the on-screen keyboard where there is one.
/// The return key, the back key or a touch elsewhere ends the edit.
class InputField : public Control {
public:
    /// At each key, and when the edit ends.
    Event<const std::string&> changed;
    Event<const std::string&> editEnded;
    /// In characters; 0 for no limit.
    int characterLimit = 0;

    /// `label` shows the text, and `placeholder` is shown while there is none.
    explicit InputField(Label& label, Label* placeholder = nullptr);

    const std::string& Text() const { return text; }
    /// Raises nothing.
    void SetText(std::string_view text);
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const Pointer&) override;
    /// Whether the object holds its label or its placeholder, which may lie anywhere.
    bool ShowsItselfOn(const Object& object) const;

private:
    void Update() override;
    void OnDisable() override;

    void ReadKeys();
    void Show();

    std::string text;
    Ref<Label> label;
    Ref<Label> placeholder;
    Ref<Box> caret;
    bool editing = false;
};

}  // namespace Engine
