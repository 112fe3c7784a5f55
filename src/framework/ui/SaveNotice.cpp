#include "framework/ui/SaveNotice.h"

#include "engine/system/Settings.h"

namespace starwake {

void SaveNotice::describe(Schema<SaveNotice>& s) {
    s.field("unsaved", &SaveNotice::unsaved);
    s.field("saved", &SaveNotice::saved);
    s.field("unsavedSeconds", &SaveNotice::unsavedSeconds);
    s.field("savedSeconds", &SaveNotice::savedSeconds);
}

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::update() {
    const bool owed = Settings::owed();
    if (owed != std::exchange(wasOwed_, owed)) {
        show(owed ? unsaved : saved, owed ? unsavedSeconds : savedSeconds);
    } else if (Time::real() >= hideAt_) {
        unsaved->setActive(false);
        saved->setActive(false);
    }
}

void SaveNotice::show(const Handle<Node>& notice, float seconds) {
    unsaved->setActive(notice == unsaved);
    saved->setActive(notice == saved);
    hideAt_ = Time::real() + seconds;
}

}  // namespace starwake
