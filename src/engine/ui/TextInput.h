#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

namespace starwake {

class Text;

/// One line that the player types. A tap gives it the keyboard; Enter, Escape or a tap elsewhere takes it
/// away. Templates bind methods as "onChange" and "onEndEdit".
class TextInput : public Control {
public:
    Handle<Text> label;        // left-aligned, in a masked parent
    Handle<Node> placeholder;  // active while there is no text
    Handle<Node> caret;        // a child of the label, anchored at its left
    int maxLength = 64;        // characters
    BoundSignal<std::string> changed;
    BoundSignal<std::string> editEnded;

    static void describe(Schema<TextInput>& s);

    const std::string& text() const { return text_; }
    /// Raises `changed` if the text is new.
    void setText(std::string_view text);
    bool hasFocus() const { return hasFocus_; }

    void onPress(const PointerEvent& event) override;
    void onEnable() override { showText(); }
    void onDisable() override { hasFocus_ = false; }
    void update() override;

private:
    bool lostFocus() const;
    void edit();
    void showText();

    std::string text_;
    std::size_t caretIndex_ = 0;  // in characters
    bool hasFocus_ = false;
    float lastEditTime_ = 0;
};

}  // namespace starwake
