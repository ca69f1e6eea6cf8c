"""Scores written in Python and saved as Standard MIDI Files, with nothing but the standard
library.

A piece is written bar by bar: melodies as short note strings ("E5:2 D5 C5 | ..."), harmony as
chord names ("Am", "G/B", "Bm7b5"). Times are in beats from the start of the piece.
"""
import random
import struct
from dataclasses import dataclass, field
from pathlib import Path

PPQ = 480  # ticks per quarter note

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name: str) -> int:
    """"C4" is 60 (middle C); sharps and flats as "F#3", "Bb2"."""
    pc = _STEPS[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


def pitch_class(name: str) -> int:
    return note_number(name + "4") % 12


_QUALITIES = {
    "": [0, 4, 7], "m": [0, 3, 7], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10], "7": [0, 4, 7, 10],
    "m7b5": [0, 3, 6, 10], "m6": [0, 3, 7, 9], "sus4": [0, 5, 7], "7sus4": [0, 5, 7, 10],
    "add9": [0, 4, 7, 14], "madd9": [0, 3, 7, 14], "dim7": [0, 3, 6, 9], "6": [0, 4, 7, 9],
}


@dataclass(frozen=True)
class Chord:
    root: int          # pitch class
    bass: int          # pitch class of the lowest note (the root unless written "X/Y")
    intervals: tuple   # above the root

    @property
    def pitch_classes(self) -> set[int]:
        return {(self.root + i) % 12 for i in self.intervals}

    def tones(self, low: int, high: int) -> list[int]:
        """Every chord note between two MIDI numbers (inclusive), ascending."""
        return [n for n in range(low, high + 1) if n % 12 in self.pitch_classes or n % 12 == self.bass]


def chord(symbol: str) -> Chord:
    name, _, bass = symbol.partition("/")
    root_len = 2 if len(name) > 1 and name[1] in "#b" else 1
    root = pitch_class(name[:root_len])
    quality = name[root_len:]
    if quality not in _QUALITIES:
        raise ValueError(f"unknown chord quality in {symbol!r}")
    return Chord(root, pitch_class(bass) if bass else root, tuple(_QUALITIES[quality]))


@dataclass
class Note:
    beat: float
    length: float
    pitch: int
    velocity: int


def melody(text: str, beats_per_bar: int, start_bar: int = 0) -> list[tuple[float, float, int]]:
    """Notes from a bar-by-bar string: "E5:2 D5 C5 | C5:1.5 B4:.5 A4:2"; a note without a length
    lasts one beat; "r" is a rest. Every bar must add up to the bar's length."""
    notes = []
    beat = start_bar * beats_per_bar
    for number, bar in enumerate(text.split("|")):
        bar_start = beat
        for token in bar.split():
            name, _, length = token.partition(":")
            length = float(length) if length else 1.0
            if name != "r":
                notes.append((beat, length, note_number(name)))
            beat += length
        if abs(beat - bar_start - beats_per_bar) > 1e-9:
            raise ValueError(f"bar {start_bar + number + 1} of {text[:30]!r}... lasts {beat - bar_start} beats")
    return notes


@dataclass
class Track:
    name: str
    channel: int
    program: int
    volume: int = 100
    pan: int = 64
    notes: list[Note] = field(default_factory=list)
    controls: list[tuple[float, int, int]] = field(default_factory=list)  # beat, controller, value

    def play(self, beat: float, length: float, pitch: int, velocity: int) -> None:
        self.notes.append(Note(beat, length, pitch, max(1, min(127, velocity))))

    def control(self, beat: float, controller: int, value: int) -> None:
        self.controls.append((beat, controller, max(0, min(127, round(value)))))

    def ramp(self, start: float, end: float, controller: int, first: int, last: int, steps: int = 16) -> None:
        for k in range(steps + 1):
            self.control(start + (end - start) * k / steps, controller, first + (last - first) * k / steps)

    def pedal(self, start: float, end: float) -> None:
        """Legato pedalling: down just after the notes struck at `start`, up at `end` as the next
        notes are struck, so that one chord rings until the next begins."""
        self.control(start + 0.1, 64, 127)
        self.control(end, 64, 0)


def humanise(rng: random.Random, velocity: int, spread: int = 4) -> int:
    return velocity + rng.randint(-spread, spread)


def _vlq(value: int) -> bytes:
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _chunk(kind: bytes, data: bytes) -> bytes:
    return kind + struct.pack(">I", len(data)) + data


def _track_chunk(events: list[tuple[int, int, bytes]], end_tick: int) -> bytes:
    """Events are (tick, order, bytes); at one tick, lower orders go first (note-offs before
    controls before note-ons, so that a repeated note and a pedal change land cleanly)."""
    data = bytearray()
    now = 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += _vlq(tick - now) + message
        now = tick
    data += _vlq(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return _chunk(b"MTrk", bytes(data))


def write_midi(path: Path, tracks: list[Track], bpm: float, beats_per_bar: int, end_beat: float) -> None:
    """A format 1 file: a tempo track, then one track per part; every track ends at end_beat so
    that the render keeps the release and reverb of the last notes."""
    def tick(beat: float) -> int:
        return round(beat * PPQ)

    end = tick(end_beat)
    tempo = round(60_000_000 / bpm)
    conductor = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                 (0, 0, bytes([0xFF, 0x58, 0x04, beats_per_bar, 2, 24, 8]))]
    chunks = [_track_chunk(conductor, end)]
    for track in tracks:
        ch = track.channel
        name = track.name.encode()
        events = [(0, 0, b"\xff\x03" + _vlq(len(name)) + name),
                  (0, 1, bytes([0xC0 | ch, track.program])),
                  (0, 1, bytes([0xB0 | ch, 7, track.volume])),
                  (0, 1, bytes([0xB0 | ch, 10, track.pan])),
                  (0, 1, bytes([0xB0 | ch, 91, 0])),
                  (0, 1, bytes([0xB0 | ch, 93, 0]))]
        for beat, controller, value in track.controls:
            events.append((tick(beat), 1, bytes([0xB0 | ch, controller, value])))
        for n in track.notes:
            events.append((tick(n.beat), 2, bytes([0x90 | ch, n.pitch, n.velocity])))
            events.append((tick(n.beat + n.length), 0, bytes([0x80 | ch, n.pitch, 0])))
        chunks.append(_track_chunk(events, end))
    header = _chunk(b"MThd", struct.pack(">HHH", 1, len(chunks), PPQ))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(header + b"".join(chunks))
