"""bgm_game01, the hospital at night: a quiet, uneasy loop in D minor.

Low pads hold slow chords over a D that never leaves; a celesta lets fall a few notes and is
silent again; a deep piano note sounds now and then; under it all a faint heartbeat, with the
soft tick of the metal heart between the beats. Nothing resolves, and the last chord (a
diminished one) leans back into the first.
"""
import random

from arrange import Piece, Stem
from score import Track, humanise, melody, note_number

BEATS = 4
# Two bars each: (bass, chord notes above it).
PAD_CHORDS = [
    "D2 A2 F3 E4", "D2 Bb2 F3 D4", "D2 A2 F3 E4", "D2 G2 Eb3 Bb3",
    "D2 A2 F3 E4", "D2 Bb2 F3 D4", "C#2 G2 E3 Bb3", "C#2 A2 E3 G3",
    "D2 A2 F3 E4", "D2 G2 Eb3 Bb3", "D2 Bb2 F3 D4", "C#2 G2 E3 Bb3",
]
# The high pad's two notes a semitone apart, in the middle of the loop only.
HIGH_PAD = [(8, 4, "A4"), (12, 4, "Bb4"), (16, 4, "A4")]

# Celesta phrases: (bar, notes of that bar and the next as a melody string).
CELESTA = [
    (2, "r:2 A5 F5 | E5:3 r"),
    (6, "r D6 C#6:2 | r:4"),
    (10, "r:3 Bb5 | A5:2 r:2"),
    (13, "A5 r F5 E5 | r:2 D5:2"),
    (17, "r:2 D6 r | Bb5 A5:3"),
    (21, "r F5 E5:2 | C#5:4"),
]
DEEP_PIANO = [(4, "D1"), (12, "D1"), (15, "C#1"), (20, "D1")]


def piece() -> Piece:
    rng = random.Random("bgm_game01")
    bars = 24
    pad = Track("pad", 0, 89, volume=100)
    for k, voicing in enumerate(PAD_CHORDS):
        start = k * 2 * BEATS
        bass, *upper = voicing.split()
        pad.play(start, 2 * BEATS, note_number(bass), 40)
        for name in upper:
            pad.play(start, 2 * BEATS, note_number(name), 52)
    # Each chord breathes: a little louder in its middle.
    for k in range(len(PAD_CHORDS)):
        start = k * 2 * BEATS
        pad.ramp(start, start + BEATS, 11, 80, 100, 8)
        pad.ramp(start + BEATS, start + 2 * BEATS, 11, 100, 80, 8)

    bowed = Track("bowed", 1, 92, volume=70, pan=40)
    for bar, length_bars, name in HIGH_PAD:
        bowed.play(bar * BEATS, length_bars * BEATS, note_number(name), 44)

    celesta = Track("celesta", 2, 8, volume=95, pan=84)
    for bar, phrase in CELESTA:
        for beat, length, pitch in melody(phrase, BEATS, bar):
            celesta.play(beat, length, pitch, humanise(rng, 46, 5))

    piano = Track("piano", 3, 0, volume=90, pan=58)
    for bar, name in DEEP_PIANO:
        piano.play(bar * BEATS, 2 * BEATS, note_number(name), 42)
        piano.play(bar * BEATS, 2 * BEATS, note_number(name) + 12, 30)

    heart = Track("heart", 9, 0, volume=100)
    tick = Track("tick", 9, 0, volume=100)
    for beat in range(bars * BEATS):
        heart.play(beat, 0.2, 35, humanise(rng, 70, 6))
        heart.play(beat + 0.28, 0.2, 35, humanise(rng, 50, 5))
        tick.play(beat + 0.62, 0.1, 76, humanise(rng, 30, 3))

    return Piece("bgm_game01", bpm=60, beats_per_bar=BEATS, bars=bars, stems=[
        Stem("pads", [pad, bowed], fx=["highpass", 45, "lowpass", 3500], reverb=(80, 100, -2), gain_db=0),
        Stem("celesta", [celesta, piano], reverb=(75, 100, 0), gain_db=2),
        Stem("heart", [heart], fx=["lowpass", 140, "lowpass", 140], reverb=(30, 40, -10), gain_db=-8),
        Stem("tick", [tick], fx=["highpass", 1500], reverb=(40, 50, -8), gain_db=-12),
    ])
