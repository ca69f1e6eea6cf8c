"""What a piece is made of (stems of tracks) and the accompaniment figures the pieces share:
broken chords, held string chords and bass notes, each following a list of one chord per bar."""
import random
from dataclasses import dataclass, field

from score import Chord, Track, humanise


@dataclass
class Stem:
    """Tracks rendered together, then shaped by sox: `fx` (sox effects), a reverb send
    (reverberance, room scale, wet dB; None for dry) and a level in the mix."""
    name: str
    tracks: list[Track]
    fx: list = field(default_factory=list)
    reverb: tuple | None = (50, 80, -6)
    gain_db: float = 0.0


@dataclass
class Piece:
    """A loop of `bars` bars; `tail_beats` of render after the loop end are folded onto its start
    so that the end rings into the beginning."""
    name: str
    bpm: float
    beats_per_bar: int
    bars: int
    stems: list[Stem]
    tail_beats: float = 12.0

    @property
    def loop_beats(self) -> float:
        return self.bars * self.beats_per_bar

    @property
    def loop_seconds(self) -> float:
        return self.loop_beats * 60.0 / self.bpm


def broken_chords(track: Track, chords: list[Chord], bars: range, beats_per_bar: int, step: float,
                  pattern: list[int], velocity: int, rng: random.Random, bass_low: int = 40,
                  ceiling: int = 64, pedal: bool = True) -> None:
    """A left hand: the chord's notes from a bass in the octave above bass_low up to the ceiling,
    leaving out notes crowding the bass, played in the order of `pattern` (indices, wrapped to
    the notes there are), `step` beats apart, with the pedal held through each bar."""
    for bar in bars:
        ch = chords[bar]
        bass = next(n for n in range(bass_low, bass_low + 12) if n % 12 == ch.bass)
        notes = [bass] + [n for n in ch.tones(bass + 4, ceiling)]
        start = bar * beats_per_bar
        count = round(beats_per_bar / step)
        for k in range(count):
            pitch = notes[pattern[k % len(pattern)] % len(notes)]
            accent = 6 if k == 0 else 0
            track.play(start + k * step, step * 1.5, pitch, humanise(rng, velocity + accent, 3))
        if pedal:
            track.pedal(start, start + beats_per_bar)


def held_chords(track: Track, chords: list[Chord], bars: range, beats_per_bar: int, low: int, high: int,
                velocity: int) -> None:
    """String chords: every chord note between low and high, held through the bar; a note
    that the next bar keeps is tied over instead of struck again."""
    held: dict[int, float] = {}
    for bar in bars:
        start = bar * beats_per_bar
        wanted = set(chords[bar].tones(low, high))
        for pitch in [p for p in held if p not in wanted]:
            track.play(held[pitch], start - held.pop(pitch), pitch, velocity)
        for pitch in wanted:
            held.setdefault(pitch, start)
    end = (bars[-1] + 1) * beats_per_bar
    for pitch, began in held.items():
        track.play(began, end - began, pitch, velocity)


def bass_line(track: Track, chords: list[Chord], bars: range, beats_per_bar: int, low: int,
              velocity: int, rng: random.Random, length: float | None = None) -> None:
    """The chord's bass note in the octave above `low`, once a bar."""
    for bar in bars:
        pitch = next(n for n in range(low, low + 12) if n % 12 == chords[bar].bass)
        track.play(bar * beats_per_bar, length or beats_per_bar, pitch, humanise(rng, velocity, 3))
