#!/usr/bin/python3
"""Synthesises the interface sounds (assets/Sound/UI) and the sounds of war (assets/Sound/Fx)."""

import numpy as np

import synth
from synth import (band, decay, drive, echo, glide, hertz, later, mix, modulated, noise, reverb, saw, sine,
                   square, sweep, swell, uniform)


def chime(note, seconds=0.4):
    """A glassy bell, the voice of the interface."""
    tone = modulated(hertz(note), 2, 1.4 * decay(seconds, seconds / 8), seconds)
    return (tone + 0.2 * sine(hertz(note) * 3.01, seconds) * decay(seconds, 0.04)) * decay(seconds, seconds / 4)


def chimes(notes, gap, seconds=0.4):
    return mix(*(later(index * gap, chime(note, seconds)) for index, note in enumerate(notes)))


def brass(notes, seconds):
    voices = sum(saw(hertz(note) * detune, seconds, uniform(0, 1)) for note in notes for detune in (0.996, 1.004))
    return sweep(voices, 500 + 3000 * decay(seconds, seconds, 0.06)) * swell(seconds, 0.02, seconds / 2) / len(notes)


def thump(start, end, seconds):
    return sine(glide(start, end, seconds, 0.4), seconds) * decay(seconds, seconds / 3.5)


def zap(start, end, seconds, ratio=1.5, depth=1.5):
    return modulated(glide(start, end, seconds, 0.5), ratio, depth, seconds) * decay(seconds, seconds / 3.5)


def whoosh(start, end, seconds, attack=0.3):
    air = sweep(band(noise(seconds), 120), glide(start, end, seconds), 2.5)
    return air * swell(seconds, seconds * attack, seconds * (1 - attack))


def crack(seconds, low=1500, high=7000):
    return band(noise(seconds), low, high) * decay(seconds, seconds / 5, 0.0005)


def blast(seconds, brightness):
    """A fireball that darkens as it burns out, over a low thud and falling debris."""
    fire = sweep(noise(seconds), glide(brightness, 110, seconds, 0.45)) * decay(seconds, seconds / 3.5)
    debris = [later(uniform(0.03, seconds * 0.5), crack(0.06, 600, 3000) * uniform(0.05, 0.3))
              for _ in range(int(seconds * 8))]
    body = mix(3 * fire, 0.9 * thump(130, 34, seconds * 0.6), 0.6 * crack(0.05), *debris)
    return reverb(drive(body, 1.6), seconds * 0.7, 0.25)


def clang(frequency, seconds):
    partials = ((1, 1), (1.58, 0.6), (2.41, 0.4), (3.37, 0.2))
    ring = sum(gain * sine(frequency * ratio, seconds) * decay(seconds, seconds / 4 / ratio) for ratio, gain in partials)
    return mix(0.4 * ring, crack(seconds / 2, 500, 4000), 0.6 * thump(220, 90, seconds))


def klaxon(note, seconds, count):
    pitch = hertz(note) * glide(0.88, 1, seconds, 0.25)
    call = band(saw(pitch, seconds) + saw(pitch * 1.19, seconds), 150, 1500) * swell(seconds, 0.04, 0.12)
    return reverb(mix(*(later(index * seconds * 1.3, call) for index in range(count))), 0.9, 0.3)


def hum(frequency, seconds, flutter):
    """The buzz of a charged field."""
    voices = saw(frequency, seconds) + saw(frequency * 1.012, seconds) + sine(frequency / 2, seconds)
    return voices * (0.75 + 0.25 * sine(flutter, seconds))


def shower(notes, count, seconds):
    """Coins or shards: bells at random moments that grow fainter."""
    return mix(*(later(seconds * index / count + uniform(0, 0.02),
                       chime(notes[int(uniform(0, len(notes)))], 0.2) * (1 - 0.7 * index / count))
                 for index in range(count)))


def spin():
    moments = np.cumsum(glide(0.05, 0.19, 24 / synth.RATE))
    return mix(*(later(moment, chime((79, 83, 86)[index % 3], 0.07)) for index, moment in enumerate(moments)))


# name: (peak level, recipe). Sounds that come in bursts are kept short and quiet.
INTERFACE = {
    "Click": (0.35, lambda: mix(chime(86, 0.09), 0.3 * crack(0.012))),
    "Back": (0.35, lambda: chimes((81, 74), 0.045, 0.12)),
    "Tab": (0.35, lambda: mix(chime(81, 0.1), 0.3 * whoosh(1500, 5000, 0.09))),
    "Confirm": (0.45, lambda: reverb(chimes((74, 81, 86), 0.06, 0.35), 0.6, 0.2)),
    "Deny": (0.4, lambda: echo(band(square(147, 0.11) + square(156, 0.11), 100, 1100) * swell(0.11, 0.005, 0.03), 0.14, 0.9, 1)),
    "Reward": (0.55, lambda: reverb(mix(chimes((74, 78, 81, 86), 0.07, 0.6), later(0.25, 0.35 * shower((90, 93, 98), 8, 0.5))), 1, 0.3)),
    "Upgrade": (0.55, lambda: reverb(mix(0.7 * clang(330, 0.25), 0.5 * whoosh(400, 6000, 0.35, 0.8), later(0.22, chimes((81, 86, 90), 0.05, 0.5))), 0.8, 0.25)),
    "LevelUp": (0.55, lambda: reverb(mix(chimes((69, 74, 78, 81, 86, 90), 0.055, 0.5), later(0.2, 0.5 * brass((62, 66, 69), 0.7))), 1.1, 0.3)),
    "Star": (0.5, lambda: reverb(mix(chime(86, 0.8), 0.6 * chime(93, 0.8), 0.7 * thump(180, 70, 0.2)), 0.9, 0.3)),
    "Win": (0.7, lambda: reverb(mix(brass((58, 62, 65), 0.36), later(0.36, brass((60, 64, 67), 0.36)), later(0.72, 1.3 * brass((50, 62, 66, 69, 74), 1.9)),
                                    later(0.72, 0.6 * thump(120, 45, 0.8)), later(0.75, 0.3 * chimes((81, 86, 90, 93, 98), 0.08, 0.8))), 1.8, 0.35)),
    "Lose": (0.6, lambda: reverb(band(mix(brass((55, 58, 62), 0.7), later(0.6, brass((52, 57, 61), 0.7)), later(1.2, 1.2 * brass((38, 50, 53, 57), 2)),
                                          later(1.2, 0.6 * thump(90, 35, 1))), high=1100), 2, 0.4)),
    "Spin": (0.3, spin),
    "Jackpot": (0.65, lambda: reverb(mix(chimes((74, 78, 81, 78, 81, 86), 0.09, 0.4), later(0.45, 0.8 * brass((62, 69, 74, 78), 1)),
                                         later(0.5, 0.5 * shower((86, 90, 93, 98), 22, 1.2))), 1, 0.25)),
    "CardFlip": (0.35, lambda: mix(whoosh(900, 6000, 0.13, 0.7), later(0.11, 0.8 * crack(0.03, 800, 4000)))),
    "Select1": (0.45, lambda: reverb(chimes((69, 74), 0.04), 0.6, 0.25)),
    "Select2": (0.45, lambda: reverb(chimes((74, 78), 0.04), 0.6, 0.25)),
    "Select3": (0.45, lambda: reverb(chimes((78, 81, 86), 0.04), 0.6, 0.25)),
    "Alarm": (0.4, lambda: klaxon(69, 0.26, 2)),
    "BossAlarm": (0.6, lambda: mix(klaxon(50, 0.62, 3), thump(110, 35, 1))),
}

WAR = {
    "Cannon": (0.3, lambda: drive(mix(thump(420, 85, 0.16), 0.9 * crack(0.08, 500, 3500)), 1.5)),
    "Pulse": (0.2, lambda: zap(1300, 330, 0.15, 1, 0.9)),
    "Pierce": (0.25, lambda: mix(0.6 * zap(3000, 900, 0.2, 1.41, 1), whoosh(7000, 1500, 0.22, 0.05))),
    "Missile": (0.3, lambda: mix(0.5 * thump(260, 90, 0.1), whoosh(700, 3200, 0.55, 0.1))),
    "Torpedo": (0.35, lambda: mix(thump(170, 55, 0.3), 1.4 * whoosh(250, 1100, 0.8, 0.15))),
    "Laser": (0.25, lambda: echo(zap(2400, 420, 0.22, 0.5, 2), 0.07, 0.3, 2)),
    "Beam": (0.35, lambda: sweep(hum(165, 0.8, 27), glide(3500, 900, 0.8), 2) * swell(0.8, 0.02, 0.45)),
    "MainGunCharge": (0.35, lambda: sweep(hum(glide(70, 420, 0.9), 0.9, glide(8, 36, 0.9)), glide(300, 4000, 0.9), 2) * swell(0.9, 0.7, 0.06)),
    "MainGun": (0.7, lambda: reverb(drive(mix(thump(200, 38, 0.7), 0.5 * zap(1800, 90, 0.6, 0.5, 4), crack(0.2, 400, 6000),
                                              0.4 * sweep(hum(82, 1, 22), glide(4000, 200, 1), 2) * decay(1, 0.35)), 1.8), 1, 0.25)),
    "Fighter": (0.28, lambda: mix(whoosh(3800, 600, 0.7, 0.25), 0.25 * band(saw(glide(520, 240, 0.7), 0.7), high=1500) * swell(0.7, 0.15, 0.5))),
    "Droplet": (0.35, lambda: reverb(echo(sine(glide(380, 1700, 0.13, 1.6), 0.13) * decay(0.13, 0.07, 0.006), 0.12, 0.4, 3), 0.7, 0.35)),
    "Meteor": (0.45, lambda: mix(drive(whoosh(2600, 220, 1.2, 0.55), 3), 0.15 * sine(glide(1400, 300, 1.2), 1.2) * swell(1.2, 0.6, 0.5))),
    "Mine": (0.3, lambda: mix(clang(180, 0.18), later(0.14, 0.35 * chimes((88, 88), 0.1, 0.07)))),
    "EnemyShot": (0.18, lambda: band(zap(520, 130, 0.2, 0.51, 3), high=2500)),
    "Shield": (0.4, lambda: reverb(mix(0.4 * sweep(hum(glide(110, 220, 0.7, 0.3), 0.7, 12), glide(300, 3000, 0.7), 3) * swell(0.7, 0.25, 0.4), later(0.25, 0.5 * chime(81, 0.7))), 0.8, 0.3)),
    "ShieldBreak": (0.4, lambda: reverb(mix(zap(900, 90, 0.5, 1.01, 3), crack(0.25, 2500, 9000), 0.5 * shower((91, 94, 97, 100), 9, 0.35)), 0.6, 0.25)),
    "BlackHole": (0.6, lambda: reverb(mix(0.5 * sweep(hum(glide(140, 42, 2.2), 2.2, glide(3, 14, 2.2)), glide(1500, 160, 2.2), 3) * swell(2.2, 0.4, 1), whoosh(3000, 150, 2.2, 0.4)), 1.4, 0.35)),
    "Nuke": (0.9, lambda: mix(0.5 * zap(2500, 200, 0.25), later(0.1, blast(3, 6000)), later(0.1, 0.7 * thump(75, 26, 2.4)))),
    "RingBlast": (0.75, lambda: reverb(mix(thump(170, 36, 0.9), 1.3 * whoosh(250, 6500, 1.4, 0.12), 0.25 * zap(220, 880, 1.3, 1.5, 2)), 1.4, 0.35)),
    "Warp": (0.45, lambda: reverb(mix(whoosh(200, 7000, 0.55, 0.92), 0.25 * sine(glide(110, 1300, 0.55, 2), 0.55) * swell(0.55, 0.5, 0.03), later(0.5, thump(260, 45, 0.45))), 0.9, 0.3)),
    "Buff": (0.35, lambda: reverb(mix(chimes((69, 76, 81), 0.05, 0.3), 0.4 * whoosh(700, 5000, 0.35, 0.6)), 0.6, 0.25)),
    "Heal": (0.3, lambda: reverb(mix(*(later(index * 0.08, sine(hertz(note), 0.5) * decay(0.5, 0.15, 0.04)) for index, note in enumerate((74, 78, 81, 85)))), 0.8, 0.35)),
    "Hit1": (0.16, lambda: clang(410, 0.11)),
    "Hit2": (0.16, lambda: clang(530, 0.09)),
    "Hit3": (0.16, lambda: clang(310, 0.13)),
    "BlastSmall1": (0.35, lambda: blast(0.45, 3800)),
    "BlastSmall2": (0.35, lambda: blast(0.55, 2600)),
    "BlastMedium": (0.55, lambda: blast(1, 4200)),
    "BlastLarge": (0.85, lambda: mix(0.6 * blast(0.6, 3500), later(0.18, 0.6 * blast(0.7, 2500)), later(0.4, blast(2.2, 5000)))),
    "PickItem": (0.3, lambda: chimes((86, 93), 0.05, 0.2)),
    "PickExp": (0.15, lambda: sine(glide(880, 1480, 0.09, 0.5), 0.09) * decay(0.09, 0.035)),
    "PickSkill": (0.45, lambda: reverb(chimes((74, 81, 86, 88, 93), 0.045, 0.35), 0.7, 0.3)),
}


def main():
    for folder, recipes in (("UI", INTERFACE), ("Fx", WAR)):
        for name, (peak, recipe) in recipes.items():
            synth.seed(name)
            synth.write(f"Sound/{folder}/{name}", synth.level(synth.trimmed(band(recipe(), 25)), peak))


if __name__ == "__main__":
    main()
