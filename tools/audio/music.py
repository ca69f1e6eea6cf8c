#!/usr/bin/env python3
"""Makes the game's music: content/Audio/BGM/<name>.ogg, stereo, 44.1 kHz, seamless loops.

For each piece (pieces/<name>.py): every stem's tracks are written as a MIDI file and rendered
by fluidsynth with the General MIDI sound font (its own reverb and chorus off, so that the
render is the same every time); sox shapes each stem and adds its reverb; the stems are mixed;
the render past the loop end (releases and reverb) is folded onto the loop's start, so the last
sample runs into the first; the loop is set to the music loudness and encoded.

Usage: music.py [--out DIR] [--work DIR] [--soundfont SF2] [NAME ...]
"""
import argparse
import array
import importlib
import math
import sys
from pathlib import Path

import loudness
from kit import RATE, encode, fmt, raw_format, run, say, serial_of, sox
from score import write_midi

REPO = Path(__file__).resolve().parents[2]
PIECES = ["bgm_main", "bgm_game01", "bgm_game02"]
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TARGET_LUFS = -16.0
MAX_PEAK_DB = -1.5
QUALITY = 3  # Vorbis quality: about 110 kbit/s stereo, clean for soft piano and strings
SYNTH_GAIN = 0.35  # fluidsynth's master gain: leaves headroom in every stem


def render_stem(piece, stem, work: Path, soundfont: Path) -> Path:
    midi = work / f"{piece.name}.{stem.name}.mid"
    write_midi(midi, stem.tracks, piece.bpm, piece.beats_per_bar, piece.loop_beats + piece.tail_beats)
    raw = work / f"{piece.name}.{stem.name}.synth.wav"
    run(["fluidsynth", "-n", "-i", "-q", "-R", "0", "-C", "0", "-g", fmt(SYNTH_GAIN), "-r", str(RATE),
         "-O", "float", "-T", "wav", "-F", str(raw), str(soundfont), str(midi)])
    shaped = work / f"{piece.name}.{stem.name}.wav"
    # The highpass takes out the small DC offset some sound font samples carry.
    fx = ["highpass", "20", *map(fmt, stem.fx)]
    if stem.reverb:
        reverberance, room, wet_db = stem.reverb
        fx += ["reverb", fmt(reverberance), "50", fmt(room), "100", "10", fmt(wet_db)]
    # The stem is cut to the loop plus its tail, so every stem is the same length.
    length = round((piece.loop_beats + piece.tail_beats) * 60 / piece.bpm * RATE)
    sox([str(raw), "-e", "floating-point", "-b", "32", str(shaped), "gain", fmt(stem.gain_db - 6), *fx,
         "pad", "0", "20", "trim", "0", f"{length}s"])
    return shaped


def mix_loop(piece, stems: list[Path], work: Path) -> array.array:
    mixed = work / f"{piece.name}.mix.wav"
    inputs = []
    for path in stems:
        inputs += ["-v", "1", str(path)]
    sox(["-m", *inputs, "-e", "floating-point", "-b", "32", str(mixed)])
    data = array.array("f")
    data.frombytes(sox([str(mixed), *raw_format(2), "-"]))
    n = round(piece.loop_seconds * RATE) * 2
    loop, tail = data[:n], data[n:]
    if len(tail) >= n:
        raise ValueError(f"{piece.name}: the tail is longer than the loop")
    for i, x in enumerate(tail):
        loop[i] += x
    return loop


def master(loop: array.array, name: str) -> array.array:
    """Sets the loop to the music loudness, or lower when its peak would pass the ceiling: soft
    piano has a high peak for its loudness, and a limiter would flatten its touch."""
    level = loudness.integrated(loop, 2)
    peak_db = 20 * math.log10(max(abs(x) for x in loop))
    gain_db = min(TARGET_LUFS - level, MAX_PEAK_DB - peak_db)
    say(f"{name}: {level + gain_db:.1f} LUFS, peak {peak_db + gain_db:.1f} dBFS")
    gain = 10 ** (gain_db / 20)
    return array.array("f", (x * gain for x in loop))


def make(name: str, out_dir: Path, work: Path, soundfont: Path) -> None:
    piece = importlib.import_module(f"pieces.{name}").piece()
    work.mkdir(parents=True, exist_ok=True)
    stems = [render_stem(piece, stem, work, soundfont) for stem in piece.stems]
    loop = master(mix_loop(piece, stems, work), name)
    path = out_dir / f"{name}.ogg"
    encode(loop, 2, path, QUALITY, serial_of(name))
    say(f"{name}: {len(loop) / 2 / RATE:.1f} s loop, {path.stat().st_size // 1024} kB")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO / "content/Audio/BGM")
    parser.add_argument("--work", type=Path, default=REPO / "build/audio-work")
    parser.add_argument("--soundfont", type=Path, default=SOUNDFONT)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    if not args.soundfont.is_file():
        say(f"no sound font at {args.soundfont} (Debian package fluid-soundfont-gm)")
        return 2
    unknown = [n for n in args.names if n not in PIECES]
    if unknown:
        say(f"no piece named {', '.join(unknown)}")
        return 2
    for name in args.names or PIECES:
        make(name, args.out, args.work, args.soundfont)
    return 0


if __name__ == "__main__":
    sys.exit(main())
