#pragma once

#include "framework/events/EventBus.h"

namespace starwake {

class Button;
class Image;
class Text;
class TextTemplate;

/// A component that puts its widget into the current language: when it is enabled, when it starts and
/// whenever the language is announced. Without a localisation manager it does nothing.
class Localized : public Component, public IEvtHandle {
public:
    virtual void LoadRes() = 0;

    void OnEvt(RvmMsg& msg) override;
    bool Enable() override { return enabled(); }
    void onEnable() override { reload(); }
    void start() override;

protected:
    explicit Localized(std::string_view topic) : topic_(topic) {}

private:
    void reload();

    std::string_view topic_;
};

/// Shows the text of `key`, whatever the widget showed before.
class LocalizationRichText : public Localized {
public:
    std::string key;
    bool noUse = false;  // set by a panel on the texts that it writes from code
    Handle<Text> word;   // when unset, the one on this node

    LocalizationRichText() : Localized(EventBus::GlobalTopic) {}
    static void describe(Schema<LocalizationRichText>& s);

    void LoadRes() override;
};

/// Shows the text of `key`, or makes it the pattern of a `TextTemplate`, in the language's font. It leaves
/// alone a widget that shows a number or a text that starts with "$".
class LocalizationText : public Localized {
public:
    std::string key;
    bool noUse = false;  // set by a panel on the texts that it writes from code
    // When unset, the ones on this node.
    Handle<Text> word;
    Handle<TextTemplate> textTemplate;
    bool autoBestFit = true;

    LocalizationText() : Localized(EventBus::GlobalTopic) {}
    static void describe(Schema<LocalizationText>& s);

    /// Sets `noUse` for every text widget that is a declared field of `owner`.
    static void exemptFieldsOf(const Component& owner);

    void LoadRes() override;
};

/// The common part of the components that swap pictures.
class LocalizedPicture : public Localized {
public:
    std::string imageName;            // when unset, the name of the picture that the widget starts with
    std::string path = "UI/{0}/{1}";  // language, picture

    static void describe(Schema<LocalizedPicture>& s);

protected:
    LocalizedPicture() : Localized(EventBus::DefaultTopic) {}

    /// An empty `name` is filled in from the image's present picture.
    void swapPicture(Image& image, std::string& name, std::string_view noteIfMissing) const;
};

class LocalizationImage : public LocalizedPicture {
public:
    Handle<Image> image;  // when unset, the one on this node

    static void describe(Schema<LocalizationImage>& s);

    void LoadRes() override;
};

class LocalizationButton : public LocalizedPicture {
public:
    Handle<Button> btn;           // when unset, the one on this node
    Handle<Image> selectedImage;  // what the button shows while it is selected, if it has such a state

    static void describe(Schema<LocalizationButton>& s);

    void LoadRes() override;

private:
    std::string selectedName_;
};

}  // namespace starwake
