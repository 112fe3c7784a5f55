#!/usr/bin/python3
"""Composes and renders the looping music (assets/Music).

A piece is a tempo, a key and a list of eight-bar sections, each with its chords, its melody and the parts
that play. Chords and melodies are written in degrees of the piece's scale, so that a piece can be moved to
another key: every fleet hears the war themes in a key, tempo and voice of its own.
"""

import functools
import sys
from dataclasses import dataclass, replace

import numpy as np

import synth
from synth import band, decay, drive, glide, hertz, mix, modulated, noise, pan, saw, sine, square, sweep, swell

MINOR = (0, 2, 3, 5, 7, 8, 10)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)
BEATS_PER_BAR = 4
STEPS_PER_BAR = 16
BARS_PER_SECTION = 8


# Instruments: (MIDI note, seconds) -> mono signal.


def unison(frequency, seconds, spread):
    return sum(saw(frequency * (1 + spread * offset), seconds, synth.uniform(0, 1)) for offset in (-1, 0, 1)) / 3


def singing(note, seconds):
    """The pitch of a held note: vibrato sets in after a moment."""
    return hertz(note) * (1 + 0.005 * sine(5.3, seconds) * np.clip(synth.times(seconds) * 2.5 - 0.4, 0, 1))


def pad(note, seconds):
    length = seconds + 0.6
    return band(unison(hertz(note), length, 0.005), 140, 1300) * swell(length, 0.45, 0.8)


def bass(note, seconds):
    growl = sweep(saw(hertz(note), seconds), 220 + 1100 * decay(seconds, 0.09), 0.8)
    return (0.7 * growl + 0.7 * sine(hertz(note), seconds)) * swell(seconds, 0.004, min(0.3, seconds / 4))


def pluck(note, seconds):
    length = seconds + 0.15
    tone = square(hertz(note), length) + 0.6 * saw(hertz(note) * 1.004, length)
    return sweep(tone, 500 + 3800 * decay(length, 0.06), 1) * decay(length, 0.11)


def bell(note, seconds):
    length = seconds + 0.9
    return modulated(hertz(note), 2, 1.3 * decay(length, 0.35), length) * decay(length, 0.55, 0.004) * 0.8


def horn(note, seconds):
    length = seconds + 0.12
    tone = unison(singing(note, length), length, 0.003) + 0.6 * saw(singing(note - 12, length), length)
    return sweep(tone, 700 + 2100 * decay(length, 1.2, 0.09)) * swell(length, 0.035, 0.14)


def reed(note, seconds):
    length = seconds + 0.08
    return band(square(singing(note, length), length), high=2400) * swell(length, 0.015, 0.1) * 1.2


def strings(note, seconds):
    length = seconds + 0.25
    tone = unison(singing(note, length), length, 0.007) + 0.4 * unison(singing(note + 12, length), length, 0.005)
    return band(tone, 250, 3200) * swell(length, 0.09, 0.28) * 1.3


def make_drums():
    """The drum kit: pattern letter -> stereo signal."""
    kick = drive(sine(glide(170, 44, 0.3, 0.25), 0.3) * decay(0.3, 0.1, 0.001), 1.8)
    snare = mix(band(noise(0.25), 1100, 7500) * decay(0.25, 0.06) * 1.3, sine(glide(230, 160, 0.12), 0.12) * decay(0.12, 0.04) * 0.6)
    tom = mix(sine(glide(150, 68, 0.45, 0.4), 0.45) * decay(0.45, 0.14), band(noise(0.1), 200, 1500) * decay(0.1, 0.025))
    return {
        "k": pan(kick * 0.62, 0),
        "s": synth.reverb(pan(snare * 0.36, 0), 0.9, 0.3),
        "t": synth.reverb(pan(tom * 0.42, -0.2), 1.2, 0.35),
        "h": pan(band(noise(0.06), 7000, 13000) * decay(0.06, 0.014) * 0.17, 0.3),
        "o": pan(band(noise(0.25), 6000, 12000) * decay(0.25, 0.07) * 0.13, -0.3),
        "c": np.stack([band(noise(2.2), 3500, 11000) * decay(2.2, 0.6) * 0.13 for _ in range(2)], axis=1),
    }


# Patterns have a character for each sixteenth of a bar. Drums: a letter of the kit. Bass and arpeggio: a
# digit counts up the notes of the chord, and "-" holds the last note.
PULSE = ("k.......k.......", "....h.......h..h")
MARCH = ("k..t..t.k...t.t.", "........s.......", "h.h.h.h.h.h.h.h.")
DRIVE = ("k.....k.k.....k.", "....s.......s...", "h.h.h.hhh.h.h.o.")
RUN = ("k...k...k...k...", "....s.......s...", "hho.hho.hho.hho.")
STORM = ("k.kk..k.k.kk..k.", "....s..t....s.tt", "h.hhh.hhh.hhh.hh")
FILL = ("k.....k.k.......", "....s...s.sstttt")


@dataclass(frozen=True)
class Section:
    chords: tuple  # the root's degree in each bar; 1 is the key note
    melody: str = ""  # "degree:beats" pairs; 8 is the octave and "r" a rest
    bass: str = "0---------------"
    arpeggio: str = ""
    drums: tuple = ()
    doubled: bool = False  # bells follow the melody an octave higher


@dataclass(frozen=True)
class Piece:
    tempo: int  # beats a minute
    key: int  # MIDI note of the melody's first degree
    scale: tuple
    lead: object
    sections: tuple


MAIN_THEME = "5:3 4:.5 5:.5  8:3 6:1  7:2 5:1 3:1  4:3 2:1  5:3 4:.5 5:.5  8:2 10:2  11:1.5 10:.5 8:2  9:3 r:1"
MENU = Piece(84, 62, MINOR, bell, (
    Section((1, 6, 3, 7, 1, 6, 4, 7), MAIN_THEME, arpeggio="0.2.3.2.4.2.3.2."),
    Section((6, 7, 1, 3, 6, 7, 4, 5),
            "10:2 8:1 6:1  7:1.5 9:.5 11:2  12:3 10:1  10:1 9:1 7:2  8:2 10:1 13:1  11:2 9:2  8:1.5 6:.5 4:2  5:3 r:1",
            "0-----0-0-------", "0.23.42.0.23.43.", PULSE),
    Section((1, 6, 3, 7, 1, 6, 4, 7), MAIN_THEME, "0-----0-0---2---", "0.23.42.0.23.43.", PULSE, True),
))

MISSION = Piece(128, 62, MINOR, horn, (
    Section((1, 1, 6, 7, 1, 1, 6, 7), "", "0.00.0.00.00.0.3", "0.2.3.2.0.2.4.3.", MARCH),
    Section((1, 6, 3, 7, 1, 6, 4, 7), MAIN_THEME, "0-0-0-3-0-0-0-3-", "0232023202324232", DRIVE),
    Section((6, 7, 1, 1, 6, 7, 3, 7),
            "8:1.5 6:1.5 8:1  9:1.5 7:1.5 9:1  10:1.5 9:.5 8:1 5:1  8:3 r:1  "
            "10:1.5 8:1.5 10:1  11:1.5 9:1.5 11:1  12:2 10:2  11:1 10:1 9:2",
            "0.0-0.0-0.0-0.3-", "3.43.4323.43.432", RUN, True),
))

BOSS = Piece(148, 60, PHRYGIAN, horn, (
    Section((1, 1, 2, 1, 1, 1, 7, 2), "1:3 r:1  r:4  2:3 r:1  1:2 r:2  5:3 r:1  r:4  4:4  2:4",
            "00.00.0.00.00.3.", "", MARCH),
    Section((1, 2, 1, 7, 1, 2, 4, 2),
            "8:1.5 8:.5 5:1 8:1  9:3 6:1  8:1.5 7:.5 5:2  7:2 4:2  8:1.5 8:.5 10:1 12:1  11:3 9:1  8:1 11:1 8:1 6:1  9:4",
            "00.00.0.00.00.3.", "0303203032303203", STORM),
    Section((6, 7, 1, 1, 6, 7, 2, 2),
            "10:3 8:1  11:3 9:1  12:2 13:1 12:1  8:4  10:3 13:1  11:2 9:2  9:1 11:1 13:2  11:2 9:2",
            "0000003000000030", "4323432343234323", STORM, True),
))

SURVIVAL = Piece(136, 64, MINOR, reed, (
    Section((1, 1, 3, 3, 7, 7, 4, 4), "", "..0-..0-..0-..0-", "0.30.30.2.42.43.", RUN),
    Section((1, 1, 3, 3, 7, 7, 4, 4),
            "5:.75 5:.75 8:.5 7:1 5:1  3:1.5 4:.5 5:2  5:.75 5:.75 10:.5 9:1 7:1  5:3 r:1  "
            "4:.75 4:.75 7:.5 9:1 7:1  4:1.5 5:.5 7:2  8:1.5 6:1.5 4:1  6:2 4:2",
            ".00-.00-.00-.03-", "0.30.30.2.42.43.", RUN),
    Section((6, 6, 7, 7, 1, 3, 4, 7),
            "8:3 10:1  8:2 6:2  9:3 11:1  9:2 7:2  12:3 10:1  10:1 12:1 10:1 7:1  8:2 11:2  9:3 r:1",
            "0-0-0-3-0-0-0-3-", "0234323402343234", DRIVE, True),
))

BATTLE = Piece(108, 60, MINOR, horn, (
    Section((1, 1, 6, 6, 4, 4, 5, 5), "1:3 5:1  5:4  6:3 3:1  3:4  4:3 8:1  6:4  5:3 7:1  5:4",
            "0-.00-.00-.00-0-", "0.000.000.000.20", MARCH),
    Section((1, 3, 7, 4, 6, 3, 4, 5),
            "8:1.5 5:.5 8:1 9:1  10:3 7:1  9:1.5 8:.5 7:1 9:1  8:3 4:1  6:1.5 8:.5 10:2  12:2 10:2  11:1.5 10:.5 8:2  9:3 r:1",
            "0-.00-.00-.00-3-", "0.220.330.220.43", MARCH),
    Section((1, 6, 3, 7, 1, 6, 4, 7), MAIN_THEME, "0-0-0-3-0-0-0-3-", "0232023202324232", DRIVE, True),
))

# For fleets A to F: (change of key in semitones, change of tempo, lead instrument or the piece's own).
FLEETS = ((0, 0, None), (2, 4, reed), (-2, -6, strings), (3, 6, bell), (-4, -4, horn), (1, 2, strings))


def pitch(piece, degree):
    octave, step = divmod(degree - 1, len(piece.scale))
    return piece.key + 12 * octave + piece.scale[step]


def chord_note(piece, root, index):
    """The index-th note of a triad, counted upward; roots stay within a fourth of the key note."""
    octave, third = divmod(index, 3)
    return pitch(piece, (root if root <= 4 else root - 7) + 2 * third) + 12 * octave


def pattern_notes(pattern):
    """Yields (first step, length in steps, chord index)."""
    for step, symbol in enumerate(pattern):
        if symbol.isdigit():
            rest = pattern[step + 1 :]
            yield step, 1 + len(rest) - len(rest.lstrip("-")), int(symbol)


def melody_notes(melody):
    """Yields (first beat, length in beats, degree)."""
    beat = 0.0
    for word in melody.split():
        degree, beats = word.split(":")
        if degree != "r":
            yield beat, float(beats), int(degree)
        beat += float(beats)
    if melody and beat != BARS_PER_SECTION * BEATS_PER_BAR:
        raise ValueError(f"a melody of {beat} beats does not fill its section: {melody}")


class Studio:
    """Renders one piece into a stereo track for each part and mixes them into a loop."""

    def __init__(self, piece):
        self.piece = piece
        self.beat = 60 / piece.tempo
        self.bar = self.beat * BEATS_PER_BAR
        self.step = self.bar / STEPS_PER_BAR
        self.seconds = self.bar * BARS_PER_SECTION * len(piece.sections)
        size = synth.samples(self.seconds + 4)
        self.tracks = {name: np.zeros((size, 2)) for name in ("pad", "bass", "arpeggio", "lead", "drums")}
        self.ducking = np.ones(size)  # the held parts give way to each kick
        self.kit = make_drums()
        self.note = functools.cache(lambda instrument, note, seconds, side: pan(instrument(note, seconds), side))

    def add(self, track, moment, signal):
        start = synth.samples(moment)
        self.tracks[track][start : start + len(signal)] += signal

    def play_harmony(self, section, root, moment):
        for index, side in ((-3, 0), (0, -0.7), (1, 0.7), (2, -0.4), (3, 0.4)):
            self.add("pad", moment, self.note(pad, chord_note(self.piece, root, index), self.bar, side))
        for step, steps, index in pattern_notes(section.bass):
            note = chord_note(self.piece, root, index) - 24
            self.add("bass", moment + step * self.step, self.note(bass, note, steps * self.step, 0))
        for step, steps, index in pattern_notes(section.arpeggio):
            sound = self.note(pluck, chord_note(self.piece, root, index), steps * self.step, 0.5 if step % 4 else -0.5)
            self.add("arpeggio", moment + step * self.step, sound * (0.7 if step % 4 else 1))

    def play_drums(self, lines, moment):
        for line in lines:
            for step, letter in enumerate(line):
                if letter != ".":
                    self.add("drums", moment + step * self.step, self.kit[letter] * (0.75 if step % 4 else 1))
                if letter == "k":
                    start = synth.samples(moment + step * self.step)
                    dip = 1 - 0.45 * decay(0.25, 0.09, 0.006)
                    self.ducking[start : start + len(dip)] *= dip

    def play_section(self, section, moment):
        forceful = section.drums not in ((), PULSE)
        for bar, root in enumerate(section.chords):
            self.play_harmony(section, root, moment + bar * self.bar)
            self.play_drums(FILL if forceful and bar == BARS_PER_SECTION - 1 else section.drums, moment + bar * self.bar)
        if forceful:
            self.add("drums", moment, self.kit["c"])
        for beat, beats, degree in melody_notes(section.melody):
            note, seconds = pitch(self.piece, degree), beats * self.beat * 0.92
            self.add("lead", moment + beat * self.beat, self.note(self.piece.lead, note, seconds, -0.1))
            if section.doubled:
                double = self.note(strings, note - 12, seconds, 0.4) if self.piece.lead is bell else self.note(bell, note + 12, seconds, 0.4)
                self.add("lead", moment + beat * self.beat, 0.35 * double)

    def render(self):
        for index, section in enumerate(self.piece.sections):
            self.play_section(section, index * BARS_PER_SECTION * self.bar)
        tracks, ducking = self.tracks, self.ducking[:, None]
        echoing = synth.echo(0.15 * tracks["arpeggio"] + 0.27 * tracks["lead"], 0.75 * self.beat, 0.28, 3)
        hall = synth.reverb(mix(echoing, 0.14 * tracks["pad"] * ducking), 2.4, 0.45)
        loop = synth.looped(mix(hall, 0.3 * tracks["bass"] * ducking, 0.8 * tracks["drums"]), self.seconds)
        return np.tanh(loop * 0.16 / np.sqrt(np.mean(loop**2))) * 0.92


def pieces():
    yield "Menu", MENU
    for name, piece in (("Mission", MISSION), ("Boss", BOSS), ("Survival", SURVIVAL), ("Battle", BATTLE)):
        for fleet, (semitones, tempo, lead) in enumerate(FLEETS):
            yield f"{name}_{fleet}", replace(piece, key=piece.key + semitones, tempo=piece.tempo + tempo, lead=lead or piece.lead)


def main(wanted):
    for name, piece in pieces():
        if not wanted or name in wanted:
            synth.seed(name)
            synth.write(f"Music/{name}", Studio(piece).render(), quality=0, rate=32000)


if __name__ == "__main__":
    main(sys.argv[1:])
