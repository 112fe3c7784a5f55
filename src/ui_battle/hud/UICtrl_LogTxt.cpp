/*
 * Turns war events into short text lines and spoken announcements. Each event reaches OnEvt, which
 * hands a localised line to AddLog, a voice index to PlaySoundVoice, or both. The battle class has
 * its own switch in place of the base one but shares those two outlets. strList holds the visible
 * lines, and warnings_ remembers which of them must go once the war is decided. lateUpdate takes
 * them out at that moment and dims the text while an enemy boss stands behind it.
 */
#include "ui_battle/hud/UICtrl_LogTxt.h"

#include <cctype>
#include <ranges>

#include "combat/registry/UnitRegiterMgr.h"
#include "engine/render/Camera.h"
#include "engine/system/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundSrc.h"
#include "framework/events/EvtPayloads.h"
#include "framework/fsm/WarTimer.h"
#include "framework/localisation/LocalizationManager.h"
#include "stage/drops/DropInfo.h"
#include "ui_battle/PanelSupport.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {
namespace {

constexpr float quietStartSeconds = 15;  // the skills that a war starts with are not announced
constexpr int manyMotherShips = 50;
constexpr std::string_view enemyMainGun = "G1.qijianzhupao.0";

/// A wave's tag is written in sentence case ("Horde inbound"); inside a line of the log an English one runs
/// on in lower case. A name, a boss's "Sower", keeps its capital.
std::string inLogCase(std::string text) {
    if (LocalizationManager::Instance->CurrLanguage != Language::English) return text;
    const std::vector<std::string> words = split(text, ' ');
    const auto startsLower = [](const std::string& word) {
        return !word.empty() && std::islower(static_cast<unsigned char>(word.front())) != 0;
    };
    // The first letter is lowered only if there are two or more words and the later ones start in
    // lower case: "Horde inbound" becomes "horde inbound", while "Sower" and "Red Sower" stay. The
    // size test also keeps front() away from an empty text.
    if (words.size() > 1 && std::ranges::all_of(words | std::views::drop(1), startsLower))
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

// Places in the sound arrays
namespace missionVoice {
// The two sets number their voices separately: 7 is the arrival here and a lost ship in a battle.
// voiceOf returns none for a skill without an entry, and PlaySoundVoice asks HasSound before it
// plays any index.
constexpr int none = -1, reborn = 2, boss = 3, bigShip = 4, enemyGun = 5, arrival = 7, victory = 8;
}
namespace battleVoice {
// firstRole to lastRole must stay an unbroken run, because OnEvt adds the number in the event to
// firstRole.
constexpr int underFire = 0, firstRole = 1, lastRole = 3, manyEnemies = 4, enemyGun = 5, shipLost = 7,
              reborn = 8, nextWave = 9, supplyUp = 10, supplyGone = 11, supplyLow = 12, firstWave = 14;
}

struct SkillVoice {
    std::string_view skillId;
    int voice;
};

constexpr SkillVoice voicesOnFiring[] = {
    {"G2.kysj.0", 18}, {"G2.boom.0", 19}, {"G2.wdlc.0", 20}, {"G2.swlh.0", 21}};
constexpr SkillVoice voicesWhenReady[] = {
    {"G2.qijianzhupao.0", 9}, {"G2.timestop.0", 17}, {"G2.boom.0", 17}, {"G2.kysj.0", 17}};
// Looked up by the skill's base id, so that any level of the skill finds its entry. The table
// after it is looked up by the full id, so that only the row listed there speaks.
constexpr SkillVoice voicesOfAnyLevel[] = {{"G2.huwei.0", 0}, {"G2.xyj.0", 1}};
constexpr SkillVoice voicesOfBaseRow[] = {
    {"G2.qijianzhupao.0", 6}, {"G2.chuanciyu.0", 10}, {"G2.daodan.0", 11}, {"G2.jiguangjuji.0", 12},
    {"G2.shuidi.0", 13},      {"G2.wurenji.0", 14},   {"G2.yushi.0", 15},  {"G2.hudun.0", 16}};

int voiceOf(std::span<const SkillVoice> voices, std::string_view skillId) {
    const auto found = std::ranges::find(voices, skillId, &SkillVoice::skillId);
    return found == voices.end() ? missionVoice::none : found->voice;
}

/// Where an enemy boss's bar and numbers hang over it, and how far its numbers scatter, in canvas units.
constexpr float bossMarksAbove = 220;
constexpr float bossMarksAside = 200;
/// The log's opacity, as a share of its own, while a boss lies under it.
constexpr float givenWayShare = 0.15f;

/// Whether the enemy boss, its bar or its numbers lie within a screen area.
bool isBossWithin(const Area& area) {
    const Handle<UnitRegiterMgr> units = UnitRegiterMgr::instance;
    const Handle<Camera> camera = Camera::main();
    // With no units, camera or living boss there is nothing to make way for, and the log keeps its
    // full opacity.
    if (!units || !camera) return false;
    const Handle<GunShipCtrl> boss = units->GetFirstLiveShip(Force::ForceComputer, {ShipType::Boss});
    if (!boss) return false;
    const Vec2 point(screenPointOver(*camera, boss->node()));
    const float scale = Canvas::screenScale();
    // The box reaches to both sides and upwards, not below the boss's point. At scale 1 a point of
    // (500, 300) gives a box from (300, 300) to (700, 520).
    const Area marks{point - Vec2(bossMarksAside, 0) * scale,
                     point + Vec2(bossMarksAside, bossMarksAbove) * scale};
    return !area.intersection(marks).isEmpty();
}

/// What the log still says once the war is won or lost: the victory, a rebirth that takes the war up
/// again, and the salvage of what it left.
bool speaksOfTheEnd(Evts name) {
    return name == Evts::MsgStr_StageWin || name == Evts::MsgStr_Player_Reborn ||
           name == Evts::MsgStr_DropObj_Catch;
}

// An empty handle gives false, so callers can pass on what an event carries without testing it
// first.
bool isPlayerBigShip(Handle<GunShipCtrl> ship) {
    return ship && ship->force == Force::ForcePlayer && ship->shipType == ShipType::B;
}

}  // namespace

void UICtrl_LogTxt::describe(Schema<UICtrl_LogTxt>& s) {
    s.base<UIIniter>();
    s.field("mSoundSrcArray", &UICtrl_LogTxt::mSoundSrcArray);
    s.field("logSize", &UICtrl_LogTxt::logSize);
}
REGISTER_COMPONENT(UICtrl_LogTxt);

void UICtrl_LogTxt::onCreate() {
    text = node().get<Text>();
}

void UICtrl_LogTxt::OnEvt(RvmMsg& msg) {
    // Tested before the switch, so that late events of the fighting add neither lines nor voices
    // to the result.
    if (isWarDecided() && !speaksOfTheEnd(msg.name)) return;
    switch (msg.name) {
        case Evts::MsgStr_Skill_Try2Tigger:
            PlaySoundVoice(voiceOf(voicesOnFiring, SkillRequestPayload::skillId(msg).text()));
            break;
        case Evts::MsgStr_Player_Reborn:
            AddLog(localText(CodeKeys::CodeKey_16));
            PlaySoundVoice(missionVoice::reborn);
            break;
        case Evts::MsgStr_EggTigger: AddLog(localText(CodeKeys::CodeKey_11)); break;
        case Evts::MsgStr_PlayerShipsComeing:
            AddLog(localText(CodeKeys::CodeKey_15));
            PlaySoundVoice(missionVoice::arrival);
            break;
        case Evts::Msg_WaveChange: AddLog(localText(CodeKeys::CodeKey_10), true); break;
        case Evts::MsgStr_Levelup: AddLog(localText(CodeKeys::CodeKey_14)); break;
        case Evts::MSgStr_HaveNewSkill2Select: OnSkillGeted(msg); break;
        case Evts::MsgStr_SkillWarnning:
            if (msg.dataObj_0.text() == enemyMainGun) PlaySoundVoice(missionVoice::enemyGun);
            break;
        case Evts::MsgStr_Warnning_Other:
            AddLog(localText(CodeKeys::CodeKey_13, inLogCase(msg.dataStr)), true);
            break;
        case Evts::MsgStr_Warnning_Boss: PlaySoundVoice(missionVoice::boss); break;
        case Evts::MsgStr_Warnning_B: PlaySoundVoice(missionVoice::bigShip); break;
        case Evts::MsgStr_HandSkillCD_OK: PlaySoundVoice(voiceOf(voicesWhenReady, msg.dataStr)); break;
        case Evts::MsgStr_StageWin: PlaySoundVoice(missionVoice::victory); break;
        case Evts::MsgStr_BossCome: AddLog(localText(CodeKeys::CodeKey_12), true); break;
        default: break;
    }
}

void UICtrl_LogTxt::OnSkillGeted(const RvmMsg& msg) {
    // Skips both lines and voices: a skill got at 14.9 seconds stays silent, one got at 15 is
    // announced. The battle class's override has no such wait.
    if (WarTimer::now() < quietStartSeconds) return;
    for (const SkillInfoPtr& skill : playerSkillsOf(msg)) {
        LogSkill(*skill);
        // An event with anything in dataObjs gets its lines but no voices.
        if (!msg.dataObjs.empty()) continue;
        PlaySoundVoice(voiceOf(voicesOfAnyLevel, SkillIDTemplate::ToIDTemplate(skill->Id)));
        PlaySoundVoice(voiceOf(voicesOfBaseRow, skill->Id));
    }
}

void UICtrl_LogTxt::LogSkill(const SkillInfo& skill) {
    AddLog(skill.needsNoOtherRow()
               ? localText(CodeKeys::CodeKey_17, skill.Name)
               : localText(CodeKeys::CodeKey_18, skill.Name,
                           joinLineMarks(skill.Desc, LocalizationManager::Instance->CurrLanguage)));
}

void UICtrl_LogTxt::AddLog(std::string line, bool warns) {
    // Only the newest line is compared. With A and B shown, another B is dropped, but another A is
    // added.
    if (!strList.empty() && strList.back() == line) return;
    // Has to copy the line before the next statement moves it away.
    if (warns) warnings_.push_back(line);
    strList.push_back(std::move(line));
    // One removal is enough, since each call adds a single line. With a size of 4, the fifth line
    // pushes out the oldest.
    if (std::ssize(strList) > logSize) strList.erase(strList.begin());
    // Forgets a warning once its line has scrolled out. Otherwise a later ordinary line with the
    // same text would be taken out as a warning when the war ends.
    std::erase_if(warnings_,
                  [this](const std::string& shown) { return std::ranges::count(strList, shown) == 0; });
    showLines();
}

void UICtrl_LogTxt::showLines() {
    // The newest line stands at the bottom, followed by a line break. An emptied log gets an empty
    // text, not a lone break.
    text->setText(strList.empty() ? std::string() : join(strList, "\n") + "\n");
}

void UICtrl_LogTxt::PlaySoundVoice(int idx) {
    // Repeats and missing sounds are turned away before the cooldown is asked, so they cannot use
    // it up.
    if (idx == lastPlayerSoundIdx || !mSoundSrcArray->HasSound(idx)) return;
    // The index is remembered only when the voice is really played. One refused by the cooldown
    // therefore does not count as the last voice and may be tried again. Nothing is queued.
    const auto speak = [&] {
        mSoundSrcArray->PlaySound(idx);
        lastPlayerSoundIdx = idx;
    };
    mCD_Msg_PlayerSound.Try2Func(speak, WarTimer::now());
}

void UICtrl_LogTxt::lateUpdate() {
    if (!text) return;
    // A warning shown while the war went on does not stay over its result.
    const bool decided = isWarDecided();
    // The exchange runs only when the war is decided and yields the old value, so the clearing
    // happens once, on the change from open to decided.
    if (decided && !std::exchange(decided_, true)) {
        const auto warns = [this](const std::string& line) {
            return std::ranges::count(warnings_, line) > 0;
        };
        // Lines are matched by their text, and the text is redrawn only if one was removed.
        if (std::erase_if(strList, warns) > 0) showLines();
        warnings_.clear();
    }
    // Goes back to false when a rebirth takes the war up again, so that the next outcome clears
    // the warnings anew.
    decided_ = decided;

    // The log gives way to the enemy boss, so that the boss, its bar and its numbers stay readable at the
    // bottom of the screen.
    if (shownAlpha_ < 0) shownAlpha_ = text->color.a;
    // Its lines stand at the bottom of its rectangle.
    Area lines = Rect::of(text->node()).worldArea();
    // Cuts the tested area down to the written lines, so a boss above a short log does not dim it.
    // With a rectangle from 0 to 400 and text 120 high at scale 1, the area ends at 120. The min
    // keeps longer text from reaching past the rectangle.
    lines.max.y = std::min(lines.max.y, lines.min.y + text->block().size().y * Canvas::screenScale());
    const bool givesWay = isBossWithin(lines);
    // Worked out from the stored opacity each time, so the dimming does not build up from frame to
    // frame and is undone as soon as the boss moves off.
    text->color.a = givesWay ? shownAlpha_ * givenWayShare : shownAlpha_;
}

REGISTER_COMPONENT(UICtrl_LogTxt_Battle);

void UICtrl_LogTxt_Battle::Init() {
    UICtrl_LogTxt::Init();
    mCD_Msg_Tipes.CD(WarTimer::now());
}

// Does not fall back on the base switch: an event without a case here, such as MsgStr_Levelup,
// says nothing in a battle.
void UICtrl_LogTxt_Battle::OnEvt(RvmMsg& msg) {
    if (isWarDecided() && !speaksOfTheEnd(msg.name)) return;
    switch (msg.name) {
        case Evts::MsgStr_Dead:
            if (!isPlayerBigShip(UnitRegiterMgr::unitOf(msg.data))) break;
            AddLog(localText(CodeKeys::CodeKey_20));
            // Of the two lines only this one is marked as a warning, so the report of the loss
            // above it can outlast the war's end.
            AddLog(localText(CodeKeys::CodeKey_21), true);
            PlaySoundVoice(battleVoice::shipLost);
            break;
        case Evts::MsgStr_ShipReset:
            // Ships can appear in quick succession, and the cooldown spares counting them all for
            // each one.
            mCD_Msg_Tipes.Try2Func([this] { warnOfManyMotherShips(); }, WarTimer::now());
            break;
        case Evts::MsgStr_UnitHit:
            // Under steady fire this is heard once, because PlaySoundVoice drops a repeat until
            // another voice has been played in between.
            if (isPlayerBigShip(UnitHitPayload::hitUnit(msg).as<Handle<GunShipCtrl>>()))
                PlaySoundVoice(battleVoice::underFire);
            break;
        case Evts::MsgStr_Skill_Try2Tigger:
            if (SkillRequestPayload::skillId(msg).text() != enemyMainGun) break;
            AddLog(localText(CodeKeys::CodeKey_19), true);
            PlaySoundVoice(battleVoice::enemyGun);
            break;
        case Evts::MsgStr_Player_Reborn: PlaySoundVoice(battleVoice::reborn); break;
        case Evts::MsgStr_DropObj_Catch:
            if (msg.dataObj.as<DropInfo>().itemId != ItemID::Diamond) break;
            // The cooldown of 60 lets a run of caught diamonds share one line.
            mCD_MsgStr_DropObj_Catch.Try2Func([this] { AddLog(localText(CodeKeys::CodeKey_24)); },
                                              WarTimer::now());
            break;
        case Evts::Msg_WaveChange:
            mCD_Msg_WaveChange.Try2Func([&] { announceWave(msg.intP1); }, WarTimer::now());
            break;
        case Evts::MSgStr_HaveNewSkill2Select: OnSkillGeted(msg); break;
        case Evts::MsgStr_MShipCountUpOn: PlaySoundVoice(battleVoice::supplyUp); break;
        case Evts::MsgStr_Battle_MShipCome: {
            const int voice = battleVoice::firstRole + msg.dataObj.as<int>();
            // Numbers 0 to 2 give voices 1 to 3. A 3 would give 4, which is the warning of many
            // enemies, so anything outside the run is dropped.
            if (voice >= battleVoice::firstRole && voice <= battleVoice::lastRole) PlaySoundVoice(voice);
            break;
        }
        case Evts::MsgStr_MShipCountLow: PlaySoundVoice(battleVoice::supplyLow); break;
        case Evts::MsgStr_MShipCountNo: PlaySoundVoice(battleVoice::supplyGone); break;
        default: break;
    }
}

void UICtrl_LogTxt_Battle::OnSkillGeted(const RvmMsg& msg) {
    for (const SkillInfoPtr& skill : playerSkillsOf(msg)) LogSkill(*skill);
}

void UICtrl_LogTxt_Battle::warnOfManyMotherShips() {
    const int count = UnitRegiterMgr::instance->GetLiveShipsCount(Force::ForceComputer, ShipType::M);
    // Exactly 50 stays silent; the warning starts at 51.
    if (count <= manyMotherShips) return;
    AddLog(localText(CodeKeys::CodeKey_25, count), true);
    PlaySoundVoice(battleVoice::manyEnemies);
}

void UICtrl_LogTxt_Battle::announceWave(int wave) {
    AddLog(localText(wave == 1 ? CodeKeys::CodeKey_22 : CodeKeys::CodeKey_23), true);
    PlaySoundVoice(wave == 1 ? battleVoice::firstWave : battleVoice::nextWave);
}

}  // namespace starwake
