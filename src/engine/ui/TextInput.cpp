/*
 * Holds a line of text as UTF-8 and edits it by decoded characters, so the caret index counts
 * characters and not bytes. A press gives focus. While focus lasts, update passes each frame to
 * edit, which applies the keys and hands the result to setText to be cleaned, stored and shown.
 * When focus ends, update redraws without the caret and raises `editEnded` once.
 */
#include "engine/ui/TextInput.h"

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace starwake {
namespace {

constexpr float blinkPeriod = 1;  // seconds
constexpr float caretRoom = 6;    // units kept free after the caret

}  // namespace

void TextInput::describe(Schema<TextInput>& s) {
    s.base<Control>();
    s.field("text", &TextInput::text_);
    s.field("label", &TextInput::label);
    s.field("placeholder", &TextInput::placeholder);
    s.field("caret", &TextInput::caret);
    s.field("maxLength", &TextInput::maxLength);
    s.field("onChange", &TextInput::changed);
    s.field("onEndEdit", &TextInput::editEnded);
}
REGISTER_COMPONENT(TextInput);

void TextInput::setText(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    // Control characters go before the cut, so they take no room from the letters that are kept.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // The minimum is needed because resize alone would pad a shorter text with null characters.
    characters.resize(std::min<std::size_t>(characters.size(), maxLength));
    caretIndex_ = std::min(caretIndex_, characters.size());
    const std::string accepted = encodeUtf8(characters);
    const bool isNew = std::exchange(text_, accepted) != accepted;
    showText();
    // Raised last, when the label and caret already show the new text, and with a local copy that
    // a nested setText cannot change.
    if (isNew) changed(accepted);
}

void TextInput::onPress(const PointerEvent& event) {
    hasFocus_ = true;
    caretIndex_ = decodeUtf8(text_).size();
    lastEditTime_ = Time::real();
}

bool TextInput::lostFocus() const {
    const bool pressedElsewhere =
        !isPressed() && std::ranges::count(Input::pointers(), TouchPhase::Began, &Touch::phase) > 0;
    return pressedElsewhere || Input::keyPressed(Key::Enter) || Input::keyPressed(Key::Escape) ||
           !interactable || !Canvas::shows(node());
}

void TextInput::update() {
    if (!hasFocus_) return;
    hasFocus_ = !lostFocus();
    if (hasFocus_) return edit();
    showText();
    editEnded(text_);
}

void TextInput::edit() {
    std::u32string characters = decodeUtf8(text_);
    const std::size_t caretBefore = caretIndex_;
    // The caret is a gap from 0 to the text's length. In "abc" with the caret at 2, Backspace
    // leaves "ac" and caret 1, while Delete leaves "ab" and caret 2. Delete at the end erases
    // nothing.
    if (Input::keyPressed(Key::Left) && caretIndex_ > 0) --caretIndex_;
    if (Input::keyPressed(Key::Right) && caretIndex_ < characters.size()) ++caretIndex_;
    if (Input::keyPressed(Key::Home)) caretIndex_ = 0;
    if (Input::keyPressed(Key::End)) caretIndex_ = characters.size();
    if (Input::keyPressed(Key::Backspace) && caretIndex_ > 0) characters.erase(--caretIndex_, 1);
    if (Input::keyPressed(Key::Delete)) characters.erase(caretIndex_, 1);
    for (const char32_t typed : decodeUtf8(Input::typedText())) {
        if (typed >= U' ' && std::ssize(characters) < maxLength) characters.insert(caretIndex_++, 1, typed);
    }
    if (caretIndex_ != caretBefore) lastEditTime_ = Time::real();
    // Runs even when no key was pressed, since showText inside it makes the caret blink.
    setText(encodeUtf8(characters));
}

void TextInput::showText() {
    if (placeholder) placeholder->setActive(text_.empty());
    if (caret)
        caret->setActive(hasFocus_ && wrap(Time::real() - lastEditTime_, blinkPeriod) < blinkPeriod / 2);
    if (!label) return;
    label->text = text_;
    label->tags = false;

    float caretX = 0;
    const std::vector<TextBlock::Letter>& letters = label->block().letters();
    if (hasFocus_ && caretIndex_ > 0 && caretIndex_ <= letters.size()) {
        caretX = letters[caretIndex_ - 1].x + letters[caretIndex_ - 1].advance();
    }
    if (caret) Rect::of(*caret).setAnchoredPosition({caretX, 0});
    // A long text slides left to keep the caret in view.
    Rect& line = label->rect();
    // With a width of 200 and the caret at 250, the line moves to 200 - 6 - 250 = -56, which puts
    // the caret at 194. With the caret at 100 the sum is positive, so the line stays at 0.
    line.setAnchoredPosition({std::min(0.0f, line.width() - caretRoom - caretX), 0});
}

}  // namespace starwake
