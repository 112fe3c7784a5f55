/*
 * Puts the texts, fonts and pictures of the current language into the widgets of a node. Localized
 * loads once at its start and again at each announcement of a language, both times through reload,
 * which does nothing without a manager; the LoadRes methods rely on that and use the manager
 * unchecked. They can run many times on one widget, so they find there what the last load left,
 * and a failed lookup leaves it standing.
 */
#include "framework/localisation/LocalizedWidgets.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LocalizationManager.h"
#include "framework/ui/TextWidgets.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

constexpr float smallestBestFit = 16;
constexpr std::string_view missingImageNote = "   image is null!";

/// Counts, clock times and ranges all pass as numbers.
bool isNumber(std::string text) {
    // The separators are removed and the rest must parse as one number: "12:30" is tested as
    // "1230" and "1~5" as "15".
    std::erase_if(text, [](char character) {
        return std::string_view(" +-.:;~").find(character) != std::string::npos;
    });
    return tryParseInt(text).has_value();
}

bool isOneAsciiWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

void Localized::start() {
    listenOn(topic_, this);
    reload();
}

void Localized::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::MsgStr_ChangleLanguage) reload();
}

void Localized::reload() {
    if (LocalizationManager::Instance) LoadRes();
}

void LocalizationRichText::describe(Schema<LocalizationRichText>& s) {
    s.field("key", &LocalizationRichText::key);
    s.field("noUse", &LocalizationRichText::noUse);
    s.field("word", &LocalizationRichText::word);
}

void LocalizationRichText::LoadRes() {
    const LocalizationManager& manager = *LocalizationManager::Instance;
    word = Utils::GetComponent(*this, word);
    // The present text is the fallback, so a missing key changes nothing but the log.
    if (!noUse && manager.isUse) word->text = manager.GetValue(key, word->text);
}

REGISTER_COMPONENT(LocalizationRichText);

void LocalizationText::describe(Schema<LocalizationText>& s) {
    s.field("key", &LocalizationText::key);
    s.field("noUse", &LocalizationText::noUse);
    s.field("word", &LocalizationText::word);
    s.field("textTemplate", &LocalizationText::textTemplate);
    s.field("autoBestFit", &LocalizationText::autoBestFit);
}

void LocalizationText::exemptFieldsOf(const Component& owner) {
    // Fields that the owner's describe does not list are not reached. The exemption has to come
    // before the text's first load, as it does not bring back a text already replaced.
    for (const FieldInfo& field : owner.classInfo().fields) {
        if (field.codec != &codecOf<Handle<Text>>()) continue;
        // The codec comparison above is what makes this cast valid. The dynamic_cast to void gives
        // the start of the complete object, whatever base the reference names.
        const auto& text = *static_cast<const Handle<Text>*>(field.in(dynamic_cast<const void*>(&owner)));
        if (const auto localized = text ? text->node().get<LocalizationText>() : nullptr)
            localized->noUse = true;
    }
}

void LocalizationText::LoadRes() {
    const LocalizationManager& manager = *LocalizationManager::Instance;
    word = Utils::GetComponent(*this, word);
    textTemplate = Utils::GetComponent(*this, textTemplate);
    if (autoBestFit) {
        word->bestFit = true;
        word->minSize = smallestBestFit;
    }

    // After the first load this is the earlier translation, not the template's original text.
    // Numbers and texts such as "$5" keep both their wording and their font, though best fit has
    // been set by then.
    const std::string source(trimmed(textTemplate ? textTemplate->templateTxt : word->text));
    if (isNumber(source) || source.starts_with('$')) return;
    // The boot scene's panels are there before the tables, and are reloaded once those have come.
    if (!noUse && manager.isUse && !key.empty() && manager.dic.find(manager.CurrLanguage)) {
        if (textTemplate) {
            textTemplate->UpdateTemplateTxt(manager.GetValue(key, source));
        } else {
            word->text = manager.GetValue(key, source);
        }
    }
    // The font does not depend on noUse, so texts that code writes get it too. A single word such
    // as "OK" keeps its own font, while "Level 3", with its space, does not.
    if (const Asset<Font> font = manager.GetFont4Lang(); font && !isOneAsciiWord(word->text))
        word->font = font;
}

REGISTER_COMPONENT(LocalizationText);

void LocalizedPicture::describe(Schema<LocalizedPicture>& s) {
    s.field("imageName", &LocalizedPicture::imageName);
    s.field("path", &LocalizedPicture::path);
}

void LocalizedPicture::swapPicture(Image& image, std::string& name, std::string_view noteIfMissing) const {
    // The name is a reference to the widget's own member, so it is taken from the first sprite and
    // kept for later loads. With the path "UI/{0}/{1}", a sprite at "UI/Chinese/start" leads to
    // "UI/English/start" in English.
    if (name.empty() && image.sprite) name = split(image.sprite->path(), '/').back();
    const std::string localPath = formatText(path, LocalizationManager::Instance->CurrLanguage, name);
    if (const Asset<Sprite> picture = Assets::load<Sprite>(localPath, Assets::IfMissing::Silent)) {
        image.sprite = picture;
    } else {
        // The picture shown so far stays, even if it belongs to the language before.
        logInfo("{0}{1}", localPath, noteIfMissing);
    }
}

void LocalizationImage::describe(Schema<LocalizationImage>& s) {
    s.base<LocalizedPicture>();
    s.field("image", &LocalizationImage::image);
}

void LocalizationImage::LoadRes() {
    image = Utils::GetComponent(*this, image);
    swapPicture(*image, imageName, missingImageNote);
}

REGISTER_COMPONENT(LocalizationImage);

void LocalizationButton::describe(Schema<LocalizationButton>& s) {
    s.base<LocalizedPicture>();
    s.field("btn", &LocalizationButton::btn);
    s.field("selectedImage", &LocalizationButton::selectedImage);
}

void LocalizationButton::LoadRes() {
    btn = Utils::GetComponent(*this, btn);
    swapPicture(*btn->node().get<Image>(), imageName, missingImageNote);
    // The second picture has a name of its own; sharing imageName would give both the same sprite.
    if (selectedImage) swapPicture(*selectedImage, selectedName_, "  selected image is null!");
}

REGISTER_COMPONENT(LocalizationButton);

}  // namespace starwake
