/*
 * Runs a prize draw when an egg is caught. The box opens at once, or from update after the
 * level-up picker has closed, so the two do not overlap. Init gives every reel a hidden card for
 * each skill, and the start button sets off a coroutine that spins the reels over many frames.
 * When the last reel rests, the machine calls judgeSpin, which compares the cards, announces a
 * match and takes one spin off mTimes.
 */
#include "ui_battle/dialogs/UICtrl_EggBox.h"

#include "framework/audio/SoundSrc.h"
#include "framework/localisation/LocalizationManager.h"
#include "ui_battle/skills/UICtrl_SkillInfo.h"
#include "ui_battle/skills/UICtrl_SkillSelector.h"
#include "weapons/skills/SkillInfo.h"

namespace starwake {
namespace {

/// Whether the level-up picker is open.
bool isOfferOpen() {
    const Handle<UICtrl_SkillSelector> picker = Scene::find<UICtrl_SkillSelector>();
    return picker && isCanvasShown(*picker);
}

/// The skill that all reels show, or null.
SkillInfoPtr matchingSkill(const SlotMachine::Reels& reels) {
    SkillInfoPtr match;
    for (const Handle<Node>& reel : reels) {
        const auto card = reel->getInChildren<UICtrl_SkillInfo>();
        // Gives up at the first reel that has no card or differs in Id: A, A, B yields null at the
        // third reel. Without any reels the result is null as well.
        if (!card || (match && card->skillInfo->Id != match->Id)) return nullptr;
        match = card->skillInfo;
    }
    return match;
}

}  // namespace

void SlotMachine::describe(Schema<SlotMachine>& s) {
    s.field("reels", &SlotMachine::reels);
}
REGISTER_COMPONENT(SlotMachine);

void SlotMachine::Init(SlotMachineStop onStop) {
    EvtOnStop = std::move(onStop);
    running = false;
}

void SlotMachine::StartSpin() {
    // A press during a spin is ignored, so two routines never move the same reels.
    if (!running) run(SpinReels(stepsPerReel));
}

Routine SlotMachine::SpinReels(int steps) {
    running = true;
    // The reels spin one after another, one step per frame: 3 reels of 20 steps would take 60
    // frames. The card shown in a reel's last step is its result.
    for (const Handle<Node>& reel : reels) {
        for (int step = 0; step < steps; ++step) {
            const int shown = Random::range(0, reel->childCount());
            for (int card = 0; card < reel->childCount(); ++card) reel->child(card)->setActive(card == shown);
            co_await nextFrame();
        }
    }
    // Cleared before the callback, so the listener finds the machine idle.
    running = false;
    if (EvtOnStop) EvtOnStop(reels);
}

void UICtrl_EggBox::describe(Schema<UICtrl_EggBox>& s) {
    s.base<UIIniter>();
    s.field("slotMachine", &UICtrl_EggBox::slotMachine);
    s.field("requestTxt", &UICtrl_EggBox::requestTxt);
    s.field("timesTxt", &UICtrl_EggBox::timesTxt);
    s.field("startBth", &UICtrl_EggBox::startBth);
    s.field("itemSrc", &UICtrl_EggBox::itemSrc);
    s.field("times", &UICtrl_EggBox::times);
    s.field("sound", &UICtrl_EggBox::sound);
    s.method("OnBtnStart", &UICtrl_EggBox::OnBtnStart);
    s.method("OnBtnClose", &UICtrl_EggBox::OnBtnClose);
}
REGISTER_COMPONENT(UICtrl_EggBox);

// Cards are added to the reels and none are removed, so a second call would leave each skill there
// twice.
void UICtrl_EggBox::Init(const std::vector<SkillInfoPtr>& eggSkillList) {
    Show(false);
    for (const Handle<Node>& reel : slotMachine->reels) {
        for (const SkillInfoPtr& skill : eggSkillList) {
            const Handle<Node> card = itemSrc->node().clone(reel);
            card->setActive(false);
            card->setName(skill->Id);
            card->get<UICtrl_SkillInfo>()->SetSkillInfo(skill);
        }
    }
    slotMachine->Init([this](const SlotMachine::Reels& reels) { judgeSpin(reels); });
}

void UICtrl_EggBox::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::MsgStr_EggCatch) return;
    waitsForOffer_ = isOfferOpen();
    if (!waitsForOffer_) Show(true);
}

void UICtrl_EggBox::update() {
    WarDialog::update();
    if (!waitsForOffer_ || isOfferOpen()) return;
    waitsForOffer_ = false;
    Show(true);
}

void UICtrl_EggBox::Show(bool isShow) {
    // Refilled on opening and closing alike, so unused spins are not carried over to the next egg.
    mTimes = times;
    WarDialog::Show(isShow);
    if (!isShow) return;
    requestTxt->setText("");
    showSpinsLeft();
}

void UICtrl_EggBox::OnBtnStart() {
    requestTxt->setText(localText(CodeKeys::CodeKey_5));
    slotMachine->StartSpin();
}

void UICtrl_EggBox::OnBtnClose() {
    Show(false);
    // Sent on every close by this button, whether or not a prize was won.
    broadcast({Evts::MsgStr_EggFinish});
}

void UICtrl_EggBox::judgeSpin(const SlotMachine::Reels& reels) {
    if (const SkillInfoPtr prize = matchingSkill(reels)) {
        requestTxt->setText(localText(CodeKeys::CodeKey_3, prize->Name));
        sound->PlaySound(0);
        broadcast({.name = Evts::MsgStr_EggSkillGeted, .dataObj = prize});
    } else {
        requestTxt->setText(localText(CodeKeys::CodeKey_4));
    }
    // A spin is charged once its result is known, won or lost. With times at 3, the third result
    // brings mTimes to 0, and showSpinsLeft then hides the counter and disables the start button.
    --mTimes;
    showSpinsLeft();
}

void UICtrl_EggBox::showSpinsLeft() {
    timesTxt->setText(toText(mTimes));
    timesTxt->node().setActive(mTimes > 0);
    startBth->interactable = mTimes > 0;
}

}  // namespace starwake
