/*
 * Hides the kit's page behind the loading of the texts, then lets its controls act on the sample
 * pieces. `start` sets two things going: the localisation, whose callback shows the page, and a
 * timer that spawns floating numbers without waiting for it. The other methods are registered by
 * name in `describe` and each changes one or two pieces through the handles. `report` is the
 * shared way to show a result, and `setLevel` uses it too.
 */
#include "engine/ui/FloatingNumbers.h"
#include "engine/ui/Ui.h"
#include "framework/localisation/LocalizationManager.h"

namespace starwake {

/// Brings the gallery of the interface kit to life, so that every piece can be tried without the game.
class KitGallery : public Component {
public:
    Handle<Node> page;  // hidden until the texts are loaded
    Handle<Canvas> dialog;
    Handle<Button> dangerButton;
    Handle<Slider> bar;
    Handle<Text> echo;
    Handle<FloatingNumbers> numbers;

    static void describe(Schema<KitGallery>& s) {
        s.field("page", &KitGallery::page);
        s.field("dialog", &KitGallery::dialog);
        s.field("dangerButton", &KitGallery::dangerButton);
        s.field("bar", &KitGallery::bar);
        s.field("echo", &KitGallery::echo);
        s.field("numbers", &KitGallery::numbers);
        s.method("chooseLanguage", &KitGallery::chooseLanguage);
        s.method("openDialog", &KitGallery::openDialog);
        s.method("closeDialog", &KitGallery::closeDialog);
        s.method("allowDanger", &KitGallery::allowDanger);
        s.method("setLevel", &KitGallery::setLevel);
        s.method("report", &KitGallery::report);
    }

private:
    static constexpr float secondsBetweenNumbers = 0.15f;
    static constexpr float numberSpread = 300;  // world units
    static constexpr int largestNumber = 999;

    void start() override {
        LocalizationManager::Instance->Init(guarded(this, [this] { page->setActive(true); }));
        callEvery(0, secondsBetweenNumbers, [this] {
            numbers->spawnNumber(Random::insideUnitSphere() * numberSpread, Random::range(1, largestNumber));
        });
    }

    // `name` has to be a member of `Language`, and `page` needs a child of the same name for each
    // tab, holding a child `Selected`. Choosing "Chinese" turns on "Chinese/Selected" and turns
    // off "English/Selected". A further language needs its name in this list, or its mark is never
    // switched.
    void chooseLanguage(const std::string& name) {
        LocalizationManager::Instance->SetLanguage(parseEnum<Language>(name).value());
        for (const std::string tab : {"English", "Chinese"})
            page->findChild(tab + "/Selected")->setActive(tab == name);
    }
    void openDialog() { dialog->setEnabled(true); }
    void closeDialog() { dialog->setEnabled(false); }
    void allowDanger(bool allowed) { dangerButton->interactable = allowed; }
    void report(const std::string& text) { echo->text = "> " + text; }

    // `level` is a share, not a percentage: 0.5 goes to the bar as it is and is echoed as "> 50%".
    void setLevel(float level) {
        bar->setValue(level);
        report(formatText("{0:F0}%", level * 100));
    }
};
REGISTER_COMPONENT(KitGallery);

}  // namespace starwake
