"""Building blocks shared by the sound generators: oscillators, envelopes, filters, space and Ogg output.

A signal is a float array at RATE samples a second, mono (n,) or stereo (n, 2). Times are in seconds.
"""

import subprocess
import zlib
from pathlib import Path

import numpy as np

RATE = 44100
ASSETS = Path(__file__).resolve().parents[2] / "assets"
_random = np.random.default_rng(0)


def seed(name):
    """Makes the noise of what follows depend only on `name`, so that a file is rebuilt unchanged."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a MIDI note number."""
    return 440.0 * 2 ** ((note - 69) / 12)


def glide(start, end, seconds, bend=1.0):
    """A frequency curve that moves evenly in pitch; a bend below 1 makes it move early."""
    return start * (end / start) ** (np.linspace(0, 1, samples(seconds)) ** bend)


def _cycles(frequency, seconds):
    return np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE


def sine(frequency, seconds):
    return np.sin(2 * np.pi * _cycles(frequency, seconds))


def saw(frequency, seconds, phase=0.0):
    """A sawtooth whose jumps are rounded off, which keeps high notes free of aliasing."""
    position = (_cycles(frequency, seconds) + phase) % 1
    step = np.broadcast_to(frequency, position.shape) / RATE
    after = np.clip(1 - position / step, 0, None)
    before = np.clip(1 - (1 - position) / step, 0, None)
    return 2 * position - 1 + after**2 - before**2


def square(frequency, seconds):
    return (saw(frequency, seconds) - saw(frequency, seconds, 0.5)) / 2


def modulated(frequency, ratio, depth, seconds):
    """A frequency-modulated sine; `depth` may be an envelope."""
    angle = 2 * np.pi * _cycles(frequency, seconds)
    return np.sin(angle + depth * np.sin(angle * ratio))


def noise(seconds):
    return _random.standard_normal(samples(seconds)) * 0.4


def decay(seconds, time_constant, attack=0.002):
    """A struck envelope that ends in silence."""
    t = times(seconds)
    tail = np.clip((seconds - t) / (0.15 * seconds), 0, 1)
    return np.clip(t / attack, 0, 1) * np.exp(-t / time_constant) * tail


def swell(seconds, attack, release):
    """A held envelope with rounded ends."""
    t = times(seconds)
    return np.sin(np.pi / 2 * np.clip(np.minimum(t / attack, (seconds - t) / release), 0, 1)) ** 2


def _low(frequencies, cutoff):
    return 1 / np.sqrt(1 + (frequencies / cutoff) ** 4)


def _fft_size(count):
    return 1 << int(np.ceil(np.log2(count)))


def band(signal, low=None, high=None):
    """Keeps what lies between two frequencies, with slopes of 12 dB an octave."""
    size = _fft_size(len(signal) + 2048)
    frequencies = np.fft.rfftfreq(size, 1 / RATE) + 1e-3
    gain = (_low(frequencies, high) if high else 1) * (_low(low, frequencies) if low else 1)
    spectrum = np.fft.rfft(signal, size, axis=0)
    return np.fft.irfft((spectrum.T * gain).T, size, axis=0)[: len(signal)]


def sweep(signal, cutoff, resonance=0.0):
    """A low-pass filter whose cutoff follows a curve, made of short overlapping windows."""
    size, hop = 512, 128
    padded = np.pad(signal, size)
    starts = np.arange(0, len(padded) - size, hop)
    window = np.hanning(size)
    frames = np.fft.rfft(padded[starts[:, None] + np.arange(size)] * window)
    cutoffs = cutoff[np.clip(starts - size // 2, 0, len(cutoff) - 1)][:, None]
    frequencies = np.fft.rfftfreq(size, 1 / RATE) + 1e-3
    peak = 1 + resonance * np.exp(-((np.log2(frequencies / cutoffs) / 0.3) ** 2))
    frames = np.fft.irfft(frames * _low(frequencies, cutoffs) * peak) * window
    result = np.zeros_like(padded)
    for start, frame in zip(starts, frames):
        result[start : start + size] += frame
    return result[size:-size] / 1.5


def drive(signal, amount):
    return np.tanh(signal * amount) / np.tanh(amount)


def later(seconds, signal):
    return np.concatenate([np.zeros((samples(seconds),) + signal.shape[1:]), signal])


def mix(*signals):
    result = np.zeros((max(map(len, signals)),) + signals[0].shape[1:])
    for signal in signals:
        result[: len(signal)] += signal
    return result


def pan(signal, position):
    """Places a mono signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.stack([signal * np.cos(angle), signal * np.sin(angle)], axis=1)


def reverb(signal, seconds, amount):
    """Adds a hall that dies away within `seconds`; each channel gets a hall of its own."""
    if signal.ndim == 2:
        return np.stack([reverb(channel, seconds, amount) for channel in signal.T], axis=1)
    hall = sweep(band(noise(seconds), 180), glide(7000, 1500, seconds)) * decay(seconds, seconds / 6, 0.02)
    hall /= np.sqrt(np.sum(hall**2))
    count = len(signal) + len(hall)
    size = _fft_size(count)
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(hall, size))[:count]
    return mix(signal, wet * amount)


def echo(signal, seconds, feedback, repeats=4):
    """Repeats a signal; a stereo one changes sides with every repeat."""
    copies = [signal]
    for _ in range(repeats):
        last = copies[-1][:, ::-1] if signal.ndim == 2 else copies[-1]
        copies.append(later(seconds, last * feedback))
    return mix(*copies)


def looped(signal, seconds):
    """Folds whatever rings on after `seconds` back onto the start, so that the loop has no seam."""
    count = samples(seconds)
    return mix(*(signal[start : start + count] for start in range(0, len(signal), count)))


def level(signal, peak):
    return signal * (peak / np.max(np.abs(signal)))


def trimmed(signal):
    """Cuts the inaudible tail of a mono signal."""
    end = np.flatnonzero(np.abs(signal) > np.max(np.abs(signal)) * 0.002)[-1] + 1
    return signal[:end] * np.clip(np.arange(end, 0, -1) / samples(0.01), 0, 1)


def write(path, signal, quality=2, rate=RATE):
    """Writes assets/<path>.ogg."""
    target = ASSETS / f"{path}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    data = (np.clip(signal, -1, 1) * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={RATE}", "--serial=1"]
    command += [f"--resample={rate}"] if rate != RATE else []
    subprocess.run(command + [f"--quality={quality}", f"--output={target}", "-"], input=data, check=True)
