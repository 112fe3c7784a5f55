/*
 * Fills text patterns, fits rectangles to their text and makes text blink. `TextTemplate`
 * remembers the last values, so a new pattern can be filled without the caller giving them again.
 * The fitting runs on enable, at start and, if asked, in each fixed step, whereas the blink is one
 * endless routine begun at start.
 */
#include "framework/ui/TextWidgets.h"

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/util/Utils.h"

namespace starwake {

void TextTemplate::describe(Schema<TextTemplate>& s) {
    s.field("textUI", &TextTemplate::textUI);
    s.field("templateTxt", &TextTemplate::templateTxt);
}

void TextTemplate::SetText(const std::vector<std::string>& values) {
    if (values.empty()) return;
    text_ = values;
    show(text_);
}

void TextTemplate::SetText(const std::string& value) {
    if (value.empty()) return;
    oneText_ = value;
    show({&oneText_, 1});
}

void TextTemplate::UpdateTemplateTxt(const std::string& newTemplate) {
    if (newTemplate.empty()) return;
    templateTxt = newTemplate;
    SetText(text_);
    SetText(oneText_);
}

void TextTemplate::show(std::span<const std::string> values) {
    textUI = Utils::GetComponent(*this, textUI);
    textUI->setText(formatArguments(templateTxt, std::vector<FormatArgument>(values.begin(), values.end())));
}

REGISTER_COMPONENT(TextTemplate);

void ResetTextSizeByTxt::describe(Schema<ResetTextSizeByTxt>& s) {
    s.field("w", &ResetTextSizeByTxt::w);
    s.field("h", &ResetTextSizeByTxt::h);
    s.field("minW", &ResetTextSizeByTxt::minW);
    s.field("minH", &ResetTextSizeByTxt::minH);
    s.field("IsOnFixedUpdate", &ResetTextSizeByTxt::IsOnFixedUpdate);
}

void ResetTextSizeByTxt::start() {
    text_ = node().getInChildren<Text>();
    resize();
}

void ResetTextSizeByTxt::fixedUpdate() {
    if (IsOnFixedUpdate) resize();
}

void ResetTextSizeByTxt::resize() {
    const Handle<Rect> rect = node().get<Rect>();
    // `onEnable` also comes here, and until `start` has found the text there is nothing to
    // measure.
    if (!text_ || !rect) return;
    // A preferred 80 by 20 with minimums of 100 and 10 gives 100 by 20; a side whose flag is off
    // keeps its size.
    const Vec2 wanted = glm::max(Vec2(text_->preferredWidth(), text_->preferredHeight()), Vec2(minW, minH));
    rect->setSize({w ? wanted.x : rect->width(), h ? wanted.y : rect->height()});
}

REGISTER_COMPONENT(ResetTextSizeByTxt);

void UIFlash::start() {
    run(Flash(node().get<Text>(), colors::white, colors::white.withAlpha(0)));
}

Routine UIFlash::Flash(Handle<Text> text, Color startColor, Color endColor) {
    constexpr float period = 0.5f;  // seconds
    // The time past a hold carries over: a hold that ends at 0.52 s begins the next with 0.02.
    for (float held = 0;; held -= period) {
        while ((held += Time::delta()) < period) co_await nextFrame();
        // Swapped before the fade, so the first one runs from clear to white.
        std::swap(startColor, endColor);
        for (float progress = 0; progress < 1;) {
            progress += Time::delta() / period;
            text->color = lerpClamped(startColor, endColor, progress);
            co_await nextFrame();
        }
    }
}

REGISTER_COMPONENT(UIFlash);

}  // namespace starwake
