#pragma once

#include "engine/ui/Ui.h"
#include "framework/Enums.h"
#include "framework/Initable.h"
#include "framework/events/EventBus.h"

// Widgets of a screen canvas that follow things in the world.
namespace starwake {

class EggCtrl;
class GunShipCtrl;

/// A listener that places widgets through a camera.
class ScreenMarkers : public Component, public IEvtHandle, public Initable {
public:
    Handle<Camera> targetCamera;  // the main camera when not set

    static void describe(Schema<ScreenMarkers>& s);
    void Init() override;
};

/// The hit points of one ship, in three colour zones, with a bar that trails behind.
class UI_HP : public Component {
public:
    Handle<Image> fill;
    Color green = colors::green;
    Color yellow = colors::yellow;
    Color red = colors::red;
    Handle<Slider> hp;
    Handle<Slider> hp_offset;  // trails
    float speed = 2;           // share of the trail's way, per second
    int shipHP = 0;

    static void describe(Schema<UI_HP>& s);

    void setFull(int total);
    void CalculateHP(int newHP);
    void ReflushAni();
};

/// Gives the computer's bigger ships a bar each, from their reset to their death.
class HUD_HP : public ScreenMarkers {
public:
    struct ShipBar {
        Handle<GunShipCtrl> ship;
        Handle<UI_HP> bar;
    };

    Handle<UI_HP> item;
    std::vector<ShipType> hud_ship_type;
    OrderedMap<int, ShipBar> hp_maps;  // by the ship's instance id

    static void describe(Schema<HUD_HP>& s);

    void OnEvt(RvmMsg& msg) override;
    void lateUpdate() override;

private:
    void addBar(Handle<GunShipCtrl> ship);
};

/// The marker over an egg.
class UI_Egg : public Component {};

/// Marks each egg from its announcement until its box is closed.
class HUD_Egg : public ScreenMarkers {
public:
    struct EggMarker {
        Handle<EggCtrl> egg;
        Handle<Node> marker;
    };

    Handle<UI_Egg> item2;
    OrderedMap<int, EggMarker> egg_maps;  // by the egg's instance id

    static void describe(Schema<HUD_Egg>& s);

    void OnEvt(RvmMsg& msg) override;
    void lateUpdate() override;
};

/// The reticle on the enemy that the player's fleet has locked.
class LockShip : public ScreenMarkers {
public:
    Handle<Image> src;
    Handle<GunShipCtrl> lockedShip;
    Handle<Node> imageObj;  // made from `src` for the first lock

    static void describe(Schema<LockShip>& s);

    void OnEvt(RvmMsg& msg) override;
    void LockTarget(Handle<GunShipCtrl> ship);
    void UnLock(Handle<GunShipCtrl> ship);

    void lateUpdate() override;

private:
    void StartLocking();
    void StopLocking();
};

}  // namespace starwake
