#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Sounds. Run it after changing one of them."""

import math
import struct
import wave
from pathlib import Path

SAMPLE_RATE = 44100
PEAK = 0.7
# A note that starts or stops at once is heard as a pop.
ATTACK_SECONDS = 0.004
RELEASE_SECONDS = 0.03

# A voice is a list of partials: (multiple of the pitch, loudness, how much faster it dies away).
BUBBLE = [(1, 1, 1), (2, 0.15, 2)]
MALLET = [(1, 1, 1), (2, 0.3, 1.5), (4, 0.2, 4), (9.2, 0.04, 9)]
HORN = [(1, 1, 1), (2, 0.6, 1.1), (3, 0.4, 1.3), (4, 0.2, 1.6), (5, 0.1, 2), (6, 0.05, 2.5)]


def hertz(name):
    """The pitch of a note such as "C5" or "F#4"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def note(voice, name, start, seconds, loudness=1, decay=5, slide=0, vibrato=0):
    """One note as (first sample, samples). `slide` and `vibrato` are in semitones."""
    samples = []
    phase = 0
    for index in range(round(seconds * SAMPLE_RATE)):
        time = index / SAMPLE_RATE
        bend = (slide + vibrato * math.sin(math.tau * 6 * time)) * time / seconds
        phase += math.tau * hertz(name) * 2 ** (bend / 12) / SAMPLE_RATE
        envelope = min(1, time / ATTACK_SECONDS, (seconds - time) / RELEASE_SECONDS)
        tone = sum(level * math.exp(-decay * fade * time) * math.sin(multiple * phase)
                   for multiple, level, fade in voice)
        samples.append(loudness * envelope * tone)
    return round(start * SAMPLE_RATE), samples


def click():
    return [note(BUBBLE, "D5", 0, 0.08, decay=45, slide=9)]


def win():
    run = ["G4", "C5", "E5", "G5"]
    notes = [note(MALLET, name, 0.09 * step, 0.4, decay=9) for step, name in enumerate(run)]
    notes += [note(HORN, name, 0.09 * step, 0.11, 0.3) for step, name in enumerate(run)]
    notes += [note(HORN, name, 0.42, 0.95, 0.3, decay=4, vibrato=0.3)
              for name in ["C4", "E5", "G5", "C6"]]
    notes += [note(MALLET, name, 0.42 + 0.07 * step, 0.7, 0.35, decay=7)
              for step, name in enumerate(["C6", "E6", "G6", "C7"])]
    return notes


def fail():
    notes = []
    for step, name in enumerate(["G4", "F#4", "F4"]):
        notes.append(note(HORN, name, 0.2 * step, 0.19, 0.6, slide=-0.4))
        notes.append(note(MALLET, name, 0.2 * step, 0.3, 0.5, decay=12))
    notes.append(note(HORN, "E4", 0.6, 0.75, 0.7, decay=3.5, slide=-2.5, vibrato=0.8))
    notes.append(note(MALLET, "E3", 0.6, 0.7, 0.5))
    return notes


def write(path, notes):
    mix = [0] * max(start + len(samples) for start, samples in notes)
    for start, samples in notes:
        for index, sample in enumerate(samples, start):
            mix[index] += sample
    gain = PEAK * 32767 / max(map(abs, mix))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(struct.pack(f"<{len(mix)}h", *(round(value * gain) for value in mix)))


if __name__ == "__main__":
    folder = Path(__file__).resolve().parent.parent / "assets" / "Sounds"
    for name, compose in {"Click": click, "Win": win, "Fail": fail}.items():
        write(folder / f"{name}.wav", compose())
