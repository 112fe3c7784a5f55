/*
 * Tells which fields of an RvmMsg a given message uses, and under what names. One static table is
 * the source for both public functions: a row pairs a message with its slots, and a slot pairs a
 * name with a pointer to a member of RvmMsg. payloadOf searches an index that is built from the
 * table at its first call, and describedMessages lists the messages that have a row. No message
 * object is read or changed here; a slot says where a value lies and does not fetch it.
 */
#include "framework/events/EvtPayloads.h"

#include <algorithm>
#include <map>

namespace starwake {
namespace {

using P = UnitHitPayload;
using S = SkillRequestPayload;

// One row of the table. It owns its slots, and the spans that payloadOf hands out point straight
// into that vector, so a row must stay as it is once the table has been built.
struct Description {
    Evts message;
    // The order written in the table is the order in which payloadOf returns the slots.
    std::vector<PayloadSlot> slots;
};

// For each message that carries something, what each used field holds, as its senders fill it in. Objects in
// `dataObj` fields are named after what they are; numbers name their unit or enumeration.
const std::vector<Description>& descriptions() {
    // Built at the first call and kept until the program ends. A field has no fixed meaning across
    // messages: intP1 is the shot's id for MsgStr_Dead, the life for MsgStr_SetHP and the stage's
    // number for MsgStr_StageStart. Likewise a ship lies in data for MsgStr_Dead but in dataObj_0
    // for MsgStr_ShipReset. So a row must change together with the code that fills its message;
    // the compiler checks that the field exists, not that a sender uses it that way. The entries
    // with P and S reuse slots declared with those payload types, which keeps their names and
    // fields in one place.
    static const std::vector<Description> table = {
        // Battle, units, skills and items.
        {Evts::MsgStr_ShipJoinOption, {{"optionMover", &RvmMsg::dataObj}}},
        {Evts::MsgStr_Dead,
         {{"ship", &RvmMsg::data}, {"killable", &RvmMsg::dataObj}, {"shotId", &RvmMsg::intP1}}},
        {Evts::MsgStr_ShipReset,
         {{"ship", &RvmMsg::dataObj_0}, {"subUnits", &RvmMsg::dataObj_1}, {"initLife", &RvmMsg::intP1}}},
        {Evts::MsgStr_SetPlayerTarget, {{"target", &RvmMsg::dataObj}}},
        {Evts::MsgStr_UnLockUnit, {{"target", &RvmMsg::data}}},
        {Evts::MsgStr_LockUnit, {{"target", &RvmMsg::data}}},
        {Evts::MsgStr_UnitHit,
         {P::damage, P::source, P::hitUnit, P::shot, P::lifeAfter, P::buffId, P::lifeBefore, P::shotId}},
        {Evts::MsgStr_SetHP, {{"life", &RvmMsg::intP1}, {"initLife", &RvmMsg::intP2}}},
        {Evts::MsgStr_UnitHpUp, {{"lifeGained", &RvmMsg::intP1}}},
        {Evts::MsgStr_InitShield, {{"shield", &RvmMsg::dataObj}}},
        {Evts::MsgStr_SlaveReg, {{"escort", &RvmMsg::dataObj}, {"leader", &RvmMsg::dataObj_0}}},
        {Evts::MsgStr_Skill_Try2Tigger,
         {S::leader, S::skillId, S::target, S::targetUnit, S::side, S::fingerId}},
        {Evts::MsgStr_SkillCDChange,
         {{"skillId", &RvmMsg::dataObj}, {"percent", &RvmMsg::dataObj_1}, {"seconds", &RvmMsg::dataObj_2}}},
        {Evts::MsgStr_Shot_Suc,
         {{"skillId", &RvmMsg::dataStr}, {"side", &RvmMsg::intP1}, {"cooldown", &RvmMsg::floatP1}}},
        {Evts::MsgStr_ChangleLanguage, {{"language", &RvmMsg::dataObj}}},
        {Evts::MsgStr_UnitRegiterMgrFixedUpdate, {{"liveShips", &RvmMsg::dataObj}}},
        {Evts::MsgStr_DropObj_Catch, {{"drop", &RvmMsg::dataObj}}},
        {Evts::MsgStr_DropObj_Catch_UI, {{"leader", &RvmMsg::dataObj_0}, {"drop", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_DropObjsCome, {{"on", &RvmMsg::dataObj}, {"lasting", &RvmMsg::dataObj_0}}},
        {Evts::MsgStr_DropObjsComeRChange, {{"radiusAdded", &RvmMsg::floatP1}}},
        {Evts::MsgStr_ForceDrop,
         {{"shipNode", &RvmMsg::data},
          {"ship", &RvmMsg::dataObj},
          {"count", &RvmMsg::intP1},
          {"dropType", &RvmMsg::intP2},
          {"itemId", &RvmMsg::intP3},
          {"scatter", &RvmMsg::floatP1}}},
        {Evts::MsgStr_EggTigger, {{"egg", &RvmMsg::dataObj}}},
        {Evts::MsgStr_EggSkillGeted, {{"skill", &RvmMsg::dataObj}}},
        {Evts::MsgStr_ItemGeted, {{"item", &RvmMsg::dataObj_0}, {"count", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_ItemGetedArray, {{"onClosed", &RvmMsg::action}, {"items", &RvmMsg::dataObjs}}},
        {Evts::MsgStr_ItemGetInStageTemp, {{"item", &RvmMsg::dataObj_0}, {"count", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_CamShakeByDis, {{"source", &RvmMsg::data}}},

        // Login, cloud save, adverts and purchases.
        {Evts::Login_Start, {{"onLoggedIn", &RvmMsg::actionStr}}},
        {Evts::Login_StartWithLoaded, {{"onLoggedIn", &RvmMsg::actionStr}}},
        {Evts::Save2Cloud,
         {{"userId", &RvmMsg::dataObj_0},
          {"playTime", &RvmMsg::dataObj_1},
          {"stars", &RvmMsg::dataObj_2},
          {"save", &RvmMsg::dataObj_3}}},
        {Evts::Show_R_AD_Start, {{"reason", &RvmMsg::dataStr}, {"reward", &RvmMsg::action}}},
        {Evts::IAP_PayStart,
         {{"orderId", &RvmMsg::dataObj_0},
          {"goods", &RvmMsg::dataObj_1},
          {"productId", &RvmMsg::dataStr},
          {"onCancelled", &RvmMsg::action1},
          {"onPaid", &RvmMsg::actionObj}}},
        {Evts::IAP_PaySuccess, {{"order", &RvmMsg::dataObj}}},

        // Platform, shop and navigation.
        {Evts::BGMusicPlay, {{"music", &RvmMsg::dataStr}, {"fleetType", &RvmMsg::intP1}}},
        {Evts::BGLookAt, {{"target", &RvmMsg::data}}},
        {Evts::MsgStr_Jump2MainMenu, {{"page", &RvmMsg::dataObj}, {"subPanel", &RvmMsg::intP1}}},
        {Evts::MsgStr_UI_LockShip_Loaded, {{"locker", &RvmMsg::data}}},
        {Evts::MsgStr_NoItem, {{"item", &RvmMsg::dataObj}}},

        // Interface and controls.
        {Evts::UI_SkillSelectorMainMenu,
         {{"drawn", &RvmMsg::dataObj_0}, {"rows", &RvmMsg::dataObj_1}, {"onKept", &RvmMsg::action}}},
        {Evts::UI_Click2MainMenu, {{"page", &RvmMsg::dataObj}}},
        {Evts::MsgStr_UI_LoaderTaskDone, {{"done", &RvmMsg::intP1}, {"steps", &RvmMsg::intP2}}},
        {Evts::MsgStr_UI_OnlyMe, {{"alone", &RvmMsg::dataObj}}},
        {Evts::MsgStr_UI_ShowEmenyInfo,
         {{"show", &RvmMsg::dataObj_0},
          {"mode", &RvmMsg::dataObj_1},
          {"selectName", &RvmMsg::dataObj_2},
          {"ships", &RvmMsg::dataObj_3}}},
        {Evts::MsgStr_UI_SetNewEnemy, {{"kind", &RvmMsg::dataStr}}},
        {Evts::MsgStr_UI_SetNewEnemyDefaultSelectName, {{"kind", &RvmMsg::dataStr}}},
        {Evts::UI_Dig_Common_Show, {{"text", &RvmMsg::dataStr}}},
        {Evts::MsgStr_UI_POI_CanSee, {{"row", &RvmMsg::data}}},
        {Evts::MsgStr_UI_POI_InCanSee, {{"row", &RvmMsg::data}}},
        {Evts::MsgStr_Skill_PropertyUpdate,
         {{"skillId", &RvmMsg::dataObj}, {"property", &RvmMsg::dataObj_1}, {"side", &RvmMsg::dataObj_2}}},
        {Evts::MsgStr_Skill_MaxFingerCount,
         {{"shipsPerShot", &RvmMsg::dataObj_1}, {"side", &RvmMsg::dataObj_2}}},
        {Evts::MsgStr_SkillClassCountChanged, {{"countPerClass", &RvmMsg::dataObj}}},
        {Evts::MsgStr_WaveShipsComeing,
         {{"wave", &RvmMsg::dataObj_0}, {"position", &RvmMsg::dataObj_1}, {"ships", &RvmMsg::dataObj_2}}},
        {Evts::MsgStr_PlayerShipsComeing, {{"leader", &RvmMsg::dataObj}, {"flagshipLife", &RvmMsg::intP1}}},
        {Evts::MsgStr_StartPlayer, {{"leader", &RvmMsg::dataObj}}},
        {Evts::Msg_WaveChange,
         {{"wave", &RvmMsg::dataObj},
          {"playerPosition", &RvmMsg::dataObj_0},
          {"number", &RvmMsg::intP1},
          {"waves", &RvmMsg::intP2},
          {"bossWave", &RvmMsg::intP3}}},
        {Evts::MsgStr_Levelup, {{"playerShip", &RvmMsg::dataObj}, {"level", &RvmMsg::intP1}}},
        {Evts::MsgStr_ExpChange, {{"needed", &RvmMsg::intP1}, {"held", &RvmMsg::intP2}}},
        {Evts::MSgStr_HaveNewSkill2Select,
         {{"skill", &RvmMsg::dataObj_0},
          {"side", &RvmMsg::dataObj_1},
          {"skillId", &RvmMsg::dataStr},
          {"skills", &RvmMsg::dataObjs}}},
        {Evts::MsgStr_SkillWarnning, {{"skillId", &RvmMsg::dataObj_0}, {"playerLeader", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_Warnning_Other, {{"text", &RvmMsg::dataStr}}},
        {Evts::MsgStr_HandSkillCD_OK, {{"skillId", &RvmMsg::dataStr}}},
        {Evts::MsgStr_BuffGet, {{"buff", &RvmMsg::dataObj_0}, {"unit", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_RanObjCreate, {{"position", &RvmMsg::dataObj}, {"objectIndex", &RvmMsg::dataObj_0}}},
        {Evts::MsgStr_TargetRanObjCreate, {{"position", &RvmMsg::dataObj}, {"objectIndex", &RvmMsg::intP1}}},
        {Evts::MsgStr_AutoFire, {{"loopAttack", &RvmMsg::dataObj}, {"loopForAll", &RvmMsg::dataObj_0}}},
        {Evts::MsgStr_ReflushCtrlMode_Force, {{"autoFire", &RvmMsg::intP1}}},
        {Evts::MsgStr_SetCameraPos, {{"preset", &RvmMsg::intP1}}},
        {Evts::MSgStr_Battle_NextSkillGet, {{"secondsToNext", &RvmMsg::floatP1}}},
        {Evts::MSgStr_Battle_StageCD, {{"secondsLeft", &RvmMsg::floatP1}}},
        {Evts::MSgStr_Battle_CQPower, {{"charge", &RvmMsg::floatP1}}},
        {Evts::MSgStr_Battle_CQHpUp, {{"defence", &RvmMsg::floatP1}}},
        {Evts::MSgStr_Battle_RemaindShip, {{"remaining", &RvmMsg::intP1}, {"most", &RvmMsg::intP2}}},
        {Evts::MSgStr_Battle_CurrFSChange, {{"inCommand", &RvmMsg::dataObj_0}, {"next", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_LetShipAwaken, {{"index", &RvmMsg::intP1}}},
        {Evts::MsgStr_Battle_ResetShipCD, {{"warTime", &RvmMsg::dataObj}}},
        {Evts::MsgStr_BattleCrystalDrop, {{"ship", &RvmMsg::dataObj_0}}},
        {Evts::MsgStr_Battle_MShipCome, {{"role", &RvmMsg::dataObj}}},
        {Evts::MsgStr_Sur_PowerChange,
         {{"leader", &RvmMsg::dataObj},
          {"power", &RvmMsg::dataObj_0},
          {"gain", &RvmMsg::dataObj_1},
          {"damage", &RvmMsg::dataObj_2}}},
        {Evts::MsgStr_Sur_PowerAddByOtherSeason, {{"power", &RvmMsg::floatP1}}},
        {Evts::MsgStr_Sur_BossCreate, {{"boss", &RvmMsg::dataObj}}},
        {Evts::MsgStr_Sur_BossTimeAdded, {{"seconds", &RvmMsg::floatP1}, {"reward", &RvmMsg::floatP2}}},
        {Evts::MsgStr_Rocker_BeginDrag, {{"touch", &RvmMsg::dataObj}}},
        {Evts::MsgStr_Rocker_Drag, {{"touch", &RvmMsg::dataObj_0}, {"direction", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_Rocker_EndDrag, {{"touch", &RvmMsg::dataObj}}},
        {Evts::MsgStr_Rocker_ZP_Drag, {{"touch", &RvmMsg::dataObj_0}, {"offset", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_Rocker_ZP_HandUp, {{"touch", &RvmMsg::dataObj_0}, {"offset", &RvmMsg::dataObj_1}}},
        {Evts::MsgStr_Rocker_UseSkill, {{"aimPoint", &RvmMsg::dataObj}}},

        // State and stage reports.
        {Evts::MsgStr_StageStart, {{"stageNo", &RvmMsg::intP1}}},
        {Evts::MsgStr_StageExit, {{"stageId", &RvmMsg::dataStr}}},
        {Evts::MsgStr_StageWin, {{"stageId", &RvmMsg::dataStr}}},
        {Evts::MsgStr_StageLose, {{"stageId", &RvmMsg::dataStr}}},
        {Evts::MsgStr_StatusChangeIn, {{"state", &RvmMsg::dataStr}}},
        {Evts::MsgStr_StatusChangeOut, {{"state", &RvmMsg::dataStr}}},
        {Evts::MsgStr_HaveNewSkillByUI, {{"offers", &RvmMsg::dataObj}, {"skillId", &RvmMsg::dataStr}}},
        {Evts::MsgStr_GetD, {{"source", &RvmMsg::dataStr}, {"amount", &RvmMsg::intP1}}},
        {Evts::MsgStr_GetG, {{"source", &RvmMsg::dataStr}, {"amount", &RvmMsg::intP1}}},
        {Evts::MsgStr_Status_Init_CP, {{"point", &RvmMsg::intP1}}},
        {Evts::MsgStr_PlayerMissionReport,
         {{"stageId", &RvmMsg::dataObj_0}, {"damageByKind", &RvmMsg::dataObj_1}}},

        // Single values.
        {Evts::MsgStr_PlayerDataSaved, {{"summary", &RvmMsg::dataStr}}},
        {Evts::ErrReport, {{"error", &RvmMsg::dataStr}}},
    };
    // Returning a reference matters, because the index in payloadOf keeps pointers into this very
    // table; a returned copy would leave them dangling. A message should have one row only: with
    // two, payloadOf would know just the first, while describedMessages would list the message
    // twice.
    return table;
}

}  // namespace

// For MsgStr_SetHP this gives two slots, "life" at intP1 and "initLife" at intP2. A message
// without a row gives an empty span and no error, so a caller can loop over the result without a
// test. The span does not own the slots, but they last as long as the static table, so it may be
// kept after the call.
std::span<const PayloadSlot> payloadOf(Evts message) {
    // The lambda runs once, at the first call, and later calls only search the map. It needs no
    // upkeep of its own, as a row added to the table is picked up here. The table is complete
    // before this map is, so at exit the map is destroyed first and its spans do not outlive the
    // slots.
    static const std::map<Evts, std::span<const PayloadSlot>> byMessage = [] {
        std::map<Evts, std::span<const PayloadSlot>> found;
        // The loop variable has to be a reference. A copy would be destroyed at the end of its
        // pass, and the span stored for it would point to freed slots. emplace does not replace an
        // existing key, which is why the first of two rows for one message would win.
        for (const Description& description : descriptions())
            found.emplace(description.message, description.slots);
        // Handing over the map leaves the spans valid, since they point into the table and not
        // into the map.
        return found;
    }();
    // find leaves the map unchanged for an unknown message, and the map is const, which rules out
    // the inserting operator[].
    const auto found = byMessage.find(message);
    // The conditional needs one type for both results, hence the empty span written out in full.
    // In the other case a pointer and a length are copied, not the slots.
    return found == byMessage.end() ? std::span<const PayloadSlot>() : found->second;
}

// Lists the messages that have a row, in a new vector on each call, which the caller may change
// freely. A message without a row is absent here, just as payloadOf has no slots for it.
std::vector<Evts> describedMessages() {
    std::vector<Evts> messages;
    for (const Description& description : descriptions()) messages.push_back(description.message);
    // The table is grouped by subject, so its order says nothing about the values of Evts. After
    // sorting, the result depends only on which messages have rows, and moving a row to another
    // group does not alter it. It also allows a binary search.
    std::ranges::sort(messages);
    return messages;
}

}  // namespace starwake
