#pragma once

#include "engine/Core.h"

namespace starwake {

class Text;

/// Shows a "{0}" pattern filled with the last values given, and again when the pattern is translated.
/// Empty values and empty patterns are ignored.
class TextTemplate : public Component {
public:
    Handle<Text> textUI;  // when unset, the one on this node
    std::string templateTxt;

    static void describe(Schema<TextTemplate>& s);

    void SetText(const std::vector<std::string>& values);
    void SetText(std::initializer_list<std::string> values) { SetText(std::vector(values)); }
    void SetText(const std::string& value);
    void UpdateTemplateTxt(const std::string& newTemplate);

private:
    void show(std::span<const std::string> values);

    std::vector<std::string> text_;
    std::string oneText_;
};

/// Fits its rectangle to the first text at or below it.
class ResetTextSizeByTxt : public Component {
public:
    bool w = false;  // fits the width
    bool h = false;  // fits the height
    int minW = 0;
    int minH = 0;
    bool IsOnFixedUpdate = false;  // keeps following the text

    static void describe(Schema<ResetTextSizeByTxt>& s);

    void start() override;
    void onEnable() override { resize(); }
    void fixedUpdate() override;

private:
    void resize();

    Handle<Text> text_;
};

/// Makes the text on its node blink: it holds, fades in, holds and fades out, half a second each.
class UIFlash : public Component {
public:
    void start() override;

private:
    Routine Flash(Handle<Text> text, Color startColor, Color endColor);
};

}  // namespace starwake
