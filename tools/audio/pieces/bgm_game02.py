"""bgm_game02, after the main entrance opens: the release, in F major.

The same slow pulse as the rest of the game, but the harmony is open and warm: the piano sings
the first phrase, a flute takes the second over strings and a cello, and the piano comes back
with the strings staying on. The loop's last bar, C major, is the dominant of the first.
"""
import random

from arrange import Piece, Stem, bass_line, broken_chords, held_chords
from score import Track, chord, humanise, melody

BEATS = 4
CHORDS = [chord(c) for c in (
    "F C/E Dm7 Bb F/A Gm7 Csus4 C "
    "Bb C Am7 Dm Gm7 C F/A Bb "
    "F C/E Dm7 Bb Gm7 F/A Bb C").split()]

PIANO_THEME = ("A4 C5 F5:2 | E5:1.5 D5:.5 C5:2 | D5 F5 A5:2 | G5:1.5 F5:.5 D5:2 | "
               "C5 F5 A5:2 | Bb5:1.5 A5:.5 G5 F5 | F5:2 G5:2 | E5:3 r")
FLUTE_THEME = ("D5 F5 Bb5:2 | C6:1.5 Bb5:.5 G5:2 | A5:1.5 G5:.5 E5 C5 | D5:3 A4 | "
               "Bb4 D5 G5:2 | G5 E5:.5 F5:.5 G5:2 | A5:2 C6 A5 | G5:2 F5 D5")
RETURN_THEME = ("A4 C5 F5:2 | E5:1.5 D5:.5 C5:2 | D5 F5 A5:2 | G5:1.5 F5:.5 D5:2 | "
                "Bb4:2 D5 F5 | A5:2 G5 F5 | F5:2 D5 C5 | E5:2 D5 C5")


def piece() -> Piece:
    rng = random.Random("bgm_game02")
    piano = Track("piano", 0, 0, volume=100)
    for theme, bar in ((PIANO_THEME, 0), (RETURN_THEME, 16)):
        for beat, length, pitch in melody(theme, BEATS, bar):
            piano.play(beat, length, pitch, humanise(rng, 62))
    broken_chords(piano, CHORDS, range(0, 24), BEATS, 0.5, [0, 1, 2, 3, 4, 3, 2, 1], 40, rng, bass_low=41)

    flute = Track("flute", 1, 73, volume=88, pan=76)
    for beat, length, pitch in melody(FLUTE_THEME, BEATS, 8):
        flute.play(beat, length * 0.95, pitch, humanise(rng, 70))
    flute.ramp(8 * BEATS, 16 * BEATS, 11, 96, 110, 8)

    strings = Track("strings", 2, 48, volume=86, pan=50)
    held_chords(strings, CHORDS, range(4, 24), BEATS, 53, 69, 60)
    strings.control(0, 11, 0)
    strings.ramp(4 * BEATS, 8 * BEATS, 11, 0, 100)
    strings.ramp(20 * BEATS, 24 * BEATS, 11, 100, 60)

    cello = Track("cello", 3, 42, volume=82, pan=80)
    bass_line(cello, CHORDS, range(8, 24), BEATS, 36, 56, rng)

    return Piece("bgm_game02", bpm=72, beats_per_bar=BEATS, bars=24, stems=[
        Stem("piano", [piano], fx=["equalizer", 200, "1o", -2], reverb=(55, 90, -5)),
        Stem("flute", [flute], reverb=(60, 90, -4), gain_db=-6),
        Stem("strings", [strings, cello], fx=["lowpass", 7000], reverb=(65, 100, -3), gain_db=-11),
    ])
