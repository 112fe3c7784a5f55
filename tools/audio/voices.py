#!/usr/bin/python3
"""Speaks the ship computer's lines in both languages (assets/Sound/English, assets/Sound/Chinese).

Needs espeak-ng. A line has the same file name in every language, which is how the game finds its variants.
"""

import io
import subprocess
import wave

import numpy as np

import synth
from effects import chimes
from synth import band, drive, later, mix, reverb, sine

# language folder: (espeak-ng voice, words a minute)
SPEAKERS = {"English": ("en-us+f3", 160), "Chinese": ("cmn-latn-pinyin+f3", 185)}
NOTICE = (86, 93)  # the notes that open a line
WARNING = (82, 76)

# name: (opening notes, English, Chinese)
LINES = {
    "FrigatesArrived": (NOTICE, "Frigates have arrived.", "护卫舰已抵达。"),
    "CruisersArrived": (NOTICE, "Cruisers have arrived.", "巡洋舰已抵达。"),
    "FlagshipRestored": (NOTICE, "Flagship restored.", "旗舰修复完毕。"),
    "BossApproaching": (WARNING, "Warning. Enemy flagship approaching.", "警告，敌方旗舰正在接近。"),
    "HeavyShips": (WARNING, "Heavy ships detected.", "发现敌方大型战舰。"),
    "EnemyMainGun": (WARNING, "Enemy main gun charging. Evade!", "敌方主炮充能，立即规避！"),
    "MainGunOnline": (NOTICE, "Main gun online.", "主炮已上线。"),
    "FleetArrived": (NOTICE, "Fleet in position, commander.", "指挥官，舰队已就位。"),
    "Victory": (NOTICE, "Sector secured. Well done, commander.", "星域已肃清，任务完成。"),
    "MainGunReady": (NOTICE, "Main gun ready.", "主炮准备就绪。"),
    "PiercingOnline": (NOTICE, "Piercing rain online.", "穿刺雨已上线。"),
    "MissilesOnline": (NOTICE, "Missiles armed.", "导弹装填完毕。"),
    "LaserOnline": (NOTICE, "Laser sniper online.", "激光狙击已上线。"),
    "DropletOnline": (NOTICE, "Water drop released.", "水滴已释放。"),
    "DronesOnline": (NOTICE, "Drones ready for launch.", "无人机准备起飞。"),
    "MeteorsOnline": (NOTICE, "Meteor strike online.", "陨石打击已上线。"),
    "ShieldOnline": (NOTICE, "Shields up.", "护盾已展开。"),
    "PowerReady": (NOTICE, "Fleet power charged.", "舰队能量已充满。"),
    "FrenziedFire": (NOTICE, "All guns, fire at will!", "全体火炮，自由射击！"),
    "PhantomFlagship": (NOTICE, "Phantom flagship deployed.", "幻影旗舰已部署。"),
    "InvincibleField": (NOTICE, "Invincible field engaged.", "无敌力场已启动。"),
    "DeathLotus": (NOTICE, "Death lotus engaged.", "死亡莲华已启动。"),
    "UnderAttack": (WARNING, "Our battleship is under attack.", "我方战舰遭到攻击。"),
    "EscortsInbound": (NOTICE, "Escort mother ships inbound.", "护卫母舰正在赶来。"),
    "RammersInbound": (NOTICE, "Assault mother ships inbound.", "冲击母舰正在赶来。"),
    "SnipersInbound": (NOTICE, "Sniper mother ships inbound.", "狙击母舰正在赶来。"),
    "EnemyMassing": (WARNING, "The enemy fleet is massing.", "敌方舰队正在集结。"),
    "BattleshipLost": (WARNING, "We have lost a battleship.", "我方损失一艘战舰。"),
    "EnemyReinforcements": (WARNING, "Enemy reinforcements detected.", "发现敌方增援。"),
    "SupplyRaised": (NOTICE, "Supply lines reinforced.", "补给线已加强。"),
    "ReserveEmpty": (WARNING, "No mother ships left in reserve.", "后备母舰已耗尽。"),
    "ReserveLow": (WARNING, "Mother ship reserve is low.", "后备母舰不足。"),
    "BattleBegins": (NOTICE, "All ships, battle stations!", "全体舰船，进入战斗位置！"),
    "TributesWaiting": (NOTICE, "Commander, your tributes have arrived. Open them to build your fleet.", "指挥官，贡品已送达。开启贡品，组建您的舰队。"),
}


def speak(text, voice, speed):
    command = ["espeak-ng", "-v", voice, "-s", str(speed), "-p", "42", "--stdout", text]
    with wave.open(io.BytesIO(subprocess.run(command, capture_output=True, check=True).stdout)) as speech:
        data = np.frombuffer(speech.readframes(speech.getnframes()), "<i2") / 32768
        moments = np.arange(len(data)) / speech.getframerate()
    return synth.trimmed(np.interp(synth.times(moments[-1]), moments, data))


def over_intercom(speech, notes):
    """Narrows and doubles the voice like a machine on a loudspeaker, and opens it with a chirp."""
    seconds = len(speech) / synth.RATE
    voice = drive(synth.level(band(speech, 260, 4200), 1), 1.7)
    voice = mix(voice * (0.88 + 0.12 * sine(62, seconds)), 0.3 * later(0.009, voice), 0.16 * later(0.021, voice))
    return reverb(mix(0.22 * chimes(notes, 0.05, 0.12), later(0.18, voice)), 0.6, 0.16)


def main():
    for name, (notes, *texts) in LINES.items():
        for (language, (voice, speed)), text in zip(SPEAKERS.items(), texts):
            synth.seed(name)
            line = synth.trimmed(over_intercom(speak(text, voice, speed), notes))
            synth.write(f"Sound/{language}/{name}", synth.level(line, 0.75), quality=0, rate=22050)


if __name__ == "__main__":
    main()
