/*
 * Hides one egg per stage and reveals it when the chosen wave arrives. `OnStageStart` clones the
 * egg and starts listening; a matching wave message then makes `ShowEgg` place it, and the finish
 * message hides it again. The egg itself reports its first touch.
 */
#include "stage/objects/Egg.h"

#include "data/config/MainCfg.h"

namespace starwake {

void EggCtrl_BlindBox::describe(Schema<EggCtrl_BlindBox>& s) {
    s.field("model", &EggCtrl_BlindBox::model);
    s.field("indicator", &EggCtrl_BlindBox::indicator);
}
REGISTER_COMPONENT(EggCtrl_BlindBox);

void EggCtrl_BlindBox::onOverlapBegin(Collider&) {
    // The flag is not cleared here, so later overlaps with the same egg broadcast nothing.
    if (isCatched) return;
    logInfo("发现彩蛋!........");
    broadcast({.name = Evts::MsgStr_EggCatch});
    isCatched = true;
}

void EggMgr::describe(Schema<EggMgr>& s) {
    s.field("EggSrcs", &EggMgr::EggSrcs);
}
REGISTER_COMPONENT(EggMgr);

std::vector<Handle<Node>> EggMgr::OnStageStart(int waveNumber, int eggIndex, Vec3 position) {
    listenOn(EventBus::DefaultTopic, this);
    TiggerInWaveIdx = waveNumber;
    EggIdxInStage = eggIndex;
    Pos = position;

    const Handle<Node> egg = EggSrcs.at(eggIndex)->node().clone();
    egg->setName("Egg");
    // The clone stays switched off until `ShowEgg`, which also replaces the position set here.
    egg->setActive(false);
    egg->setPosition(position);
    ActEgg = egg->get<EggCtrl>();
    return {egg};
}

void EggMgr::OnEvt(RvmMsg& msg) {
    if (msg.name == Evts::Msg_WaveChange && msg.intP1 == TiggerInWaveIdx) ShowEgg(msg.dataObj_0.as<Vec3>());
    if (msg.name == Evts::MsgStr_EggFinish) FinishEgg();
}

void EggMgr::ShowEgg(Vec3 near) {
    const EggParams& params = MainCfg::instance->mssionCfg.eggParams;
    // The offset is drawn to either side: a range of 200 gives -200 to 200, while the forward
    // offset has its own minimum and maximum.
    const float sideways = Random::range(-params.posXOffsetRange, params.posXOffsetRange);
    const float ahead = Random::range(params.posZOffsetMin, params.posZOffsetMax);
    ActEgg->node().setPosition(near + Vec3(sideways, 0, ahead));
    ActEgg->node().setActive(true);
    broadcast({.name = Evts::MsgStr_EggTigger, .dataObj = ActEgg});
}

}  // namespace starwake
