"""bgm_main, the title and the start menu: a slow, lonely piano over strings, A minor.

Three phrases of eight bars: the piano alone, the strings and a cello coming in under it, the
piano's theme again as the strings fade, so that the loop returns to the piano alone. The last
bar rests on E major, which leads back into the A minor of the first.
"""
import random

from arrange import Piece, Stem, bass_line, broken_chords, held_chords
from score import Track, chord, humanise, melody

BEATS = 4
CHORDS = [chord(c) for c in (
    "Am Fmaj7 C G/B Am F Dm7 E "
    "F G Em7 Am Dm Am/C Bm7b5 E7 "
    "Am Fmaj7 C G/B F Dm6 Esus4 E").split()]

THEME = ("E5:2 D5 C5 | C5:1.5 B4:.5 A4:2 | G4 C5 E5:2 | D5:3 r | "
         "E5:2 D5 C5 | A5:2 G5 F5 | E5:1.5 D5:.5 C5 B4 | B4:2 G#4:2 | "
         "A4 C5 F5:2 | G5 F5:.5 E5:.5 D5:2 | E5 D5 B4:2 | C5:3 A4 | "
         "D5 F5 A5:2 | G5 E5 C5:2 | D5:1.5 C5:.5 B4 A4 | G#4:2 B4 D5 | "
         "E5:2 D5 C5 | C5:1.5 B4:.5 A4:2 | G4 C5 E5:2 | D5:3 r | "
         "A5:2 G5 F5 | F5 E5 D5 B4 | A4:4 | G#4:2 r:2")


def piece() -> Piece:
    rng = random.Random("bgm_main")
    piano = Track("piano", 0, 0, volume=100)
    for beat, length, pitch in melody(THEME, BEATS):
        bar = int(beat // BEATS)
        lift = 6 if 8 <= bar < 16 else 0
        piano.play(beat, length, pitch, humanise(rng, 60 + lift))
    # Quarter notes while the piano is alone, eighths under the middle phrase.
    broken_chords(piano, CHORDS, range(0, 8), BEATS, 1.0, [0, 1, 2, 3], 40, rng)
    broken_chords(piano, CHORDS, range(8, 16), BEATS, 0.5, [0, 1, 2, 3, 4, 3, 2, 1], 38, rng)
    broken_chords(piano, CHORDS, range(16, 24), BEATS, 1.0, [0, 1, 2, 3], 38, rng)

    strings = Track("strings", 1, 49, volume=90, pan=52)
    held_chords(strings, CHORDS, range(7, 22), BEATS, 55, 69, 64)
    strings.control(0, 11, 0)
    strings.ramp(7 * BEATS, 9 * BEATS, 11, 0, 100)
    strings.ramp(18 * BEATS, 22 * BEATS, 11, 100, 0)

    cello = Track("cello", 2, 42, volume=85, pan=76)
    bass_line(cello, CHORDS, range(8, 20), BEATS, 36, 58, rng)
    cello.control(0, 11, 100)
    cello.ramp(17 * BEATS, 20 * BEATS, 11, 100, 30)

    return Piece("bgm_main", bpm=60, beats_per_bar=BEATS, bars=24, stems=[
        Stem("piano", [piano], fx=["equalizer", 200, "1o", -2], reverb=(55, 90, -5)),
        Stem("strings", [strings, cello], fx=["lowpass", 6000], reverb=(70, 100, -3), gain_db=-11),
    ])
