// Clean-up operations for tools; a stage's own reset does not need them.

#include "engine/render/Camera.h"
#include "engine/render/Scenery.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "stage/GameStageDAO.h"

namespace starwake {

namespace {

/// The engine goes on reading these for as long as their node exists.
bool keepsItsFields(Handle<Component> component) {
    return component.as<Rect>() || component.as<Canvas>() || component.as<Camera>() ||
           component.as<Light>() || component.as<ClipPlayer>();
}

// Puts a component back to the values of a newly made one, by copying every field its type
// describes from a blank of the same type. A type without `make` cannot be reset, and
// `ClearComponents` turns that failure into a warning.
void clearFields(Component& component) {
    const ClassInfo& type = component.classInfo();
    if (!type.make) fail("A {0} has no blank form", type.name);
    const std::unique_ptr<Component> blank(type.make());
    for (const FieldInfo& field : type.fields) {
        // `dynamic_cast<void*>` gives the address of the whole object; under multiple inheritance
        // its `Component` part may lie elsewhere in it.
        field.codec->copy(field.in(dynamic_cast<void*>(&component)),
                          field.in(dynamic_cast<void*>(blank.get())), {});
    }
}

// One failure is logged and the caller's loop goes on to the next object. Only a `std::exception`
// is held back here.
template <class Work>
void warnIfFails(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logWarning("{0}", error.what());
    }
}

}  // namespace

void GameStageDAO::ClearComponents(Handle<Node> object) {
    for (const Handle<Component>& component : object->getAllInChildren<Component>(Inactive::Include)) {
        if (!keepsItsFields(component)) warnIfFails([&] { clearFields(*component); });
    }
}

void GameStageDAO::DestroySrcObjs(const ShipTemplates& objects) {
    for (const Handle<Node>& object : objects.values()) warnIfFails([&] { object->destroy(); });
}

}  // namespace starwake
