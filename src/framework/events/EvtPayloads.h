#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "framework/events/RvmMsg.h"

namespace starwake {

/// One payload field of `RvmMsg`.
using PayloadField =
    std::variant<Handle<Node> RvmMsg::*, Boxed RvmMsg::*, std::string RvmMsg::*, int RvmMsg::*,
                 float RvmMsg::*, std::function<void()> RvmMsg::*,
                 std::function<void(const Boxed&)> RvmMsg::*,
                 std::function<void(const std::string&)> RvmMsg::*, std::vector<Boxed> RvmMsg::*>;

/// A payload field under the name that a message's senders and handlers mean by it.
struct PayloadSlot {
    std::string_view name;
    PayloadField field;
};

/// A named slot that handlers can read by its meaning: `UnitHitPayload::damage(msg).as<int>()`.
template <auto Field>
struct NamedSlot {
    std::string_view name;

    constexpr operator PayloadSlot() const { return {name, Field}; }
    decltype(auto) operator()(const RvmMsg& msg) const { return (msg.*Field); }
};

/// What the fields of `MsgStr_UnitHit` carry; many handlers read it.
struct UnitHitPayload {
    static constexpr NamedSlot<&RvmMsg::dataObj_0> damage{"damage"};          // int
    static constexpr NamedSlot<&RvmMsg::dataObj_1> source{"source"};          // GunShipCtrl, or none
    static constexpr NamedSlot<&RvmMsg::dataObj_2> hitUnit{"hitUnit"};        // GunShipCtrl
    static constexpr NamedSlot<&RvmMsg::dataObj_3> shot{"shot"};              // int, as `shotId`
    static constexpr NamedSlot<&RvmMsg::dataObj_4> lifeAfter{"lifeAfter"};    // int
    static constexpr NamedSlot<&RvmMsg::dataObj_5> buffId{"buffId"};          // int
    static constexpr NamedSlot<&RvmMsg::dataObj_6> lifeBefore{"lifeBefore"};  // int
    static constexpr NamedSlot<&RvmMsg::intP1> shotId{"shotId"};
};

/// What the fields of `MsgStr_Skill_Try2Tigger` carry: a request to fire a skill.
struct SkillRequestPayload {
    static constexpr NamedSlot<&RvmMsg::dataObj> leader{"leader"};            // ShipMover_Leader, or none
    static constexpr NamedSlot<&RvmMsg::dataObj_0> skillId{"skillId"};        // text: the base id
    static constexpr NamedSlot<&RvmMsg::dataObj_1> target{"target"};          // Node, or none
    static constexpr NamedSlot<&RvmMsg::dataObj_2> targetUnit{"targetUnit"};  // GunShipCtrl, or none
    static constexpr NamedSlot<&RvmMsg::dataObj_3> side{"side"};              // Force
    static constexpr NamedSlot<&RvmMsg::dataObj_4> fingerId{"fingerId"};      // int; negative for none
};

/// The payload fields that the message uses, each under its meaning, in field order. Empty for a message that
/// carries nothing, or whose payload is not described.
std::span<const PayloadSlot> payloadOf(Evts message);

/// The messages whose payload is described, in the order of their numbers.
std::vector<Evts> describedMessages();

}  // namespace starwake
