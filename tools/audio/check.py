#!/usr/bin/env python3
"""Measures every clip under content/Audio the way a careful listener would check it, since the
scripts cannot listen: length, peak, RMS and DC offset (sox stats), clipped samples, silence left
at either end, loudness, and for the loops the seam where the last sample runs into the first.
Prints one line per clip and exits non-zero when a clip fails a rule.

Usage: check.py [--spectrograms DIR] [--markdown]
"""
import argparse
import array
import math
import subprocess
import sys
from pathlib import Path

import loudness
from kit import RATE, raw_format, run, sox

REPO = Path(__file__).resolve().parents[2]
AUDIO = REPO / "content/Audio"
LOOPING_EFFECTS = {"se_water_on"}

# What a finished clip must meet.
MAX_PEAK_DB = -0.5
MAX_DC = 0.002
MAX_EDGE_SILENCE_MS = 20.0
MAX_SEAM_RATIO = 2.5     # seam step over the clip's 99.9th percentile step
MAX_SEAM_RMS_DB = 0.0    # level change across the seam beyond the clip's largest (20 ms windows)
MUSIC_LUFS = (-18.0, -15.0)  # -16 LUFS, or a little under where the peak ceiling holds a piece back


def decode(path: Path, channels: int) -> array.array:
    samples = array.array("f")
    samples.frombytes(sox([str(path), *raw_format(channels), "-"]))
    return samples


def sox_stats(path: Path) -> dict[str, float]:
    """The figures of `sox stats` (which it prints on stderr) for the clip's channels mixed."""
    proc = subprocess.run(["sox", str(path), "-n", "remix", "-", "stats"], capture_output=True, text=True,
                          check=True)
    values = {}
    for line in proc.stderr.splitlines():
        parts = line.rsplit(None, 1)
        if len(parts) == 2:
            try:
                values[parts[0].strip()] = float(parts[1])
            except ValueError:
                pass
    return values


def channel(samples: array.array, channels: int, c: int) -> array.array:
    return samples[c::channels]


def edge_silence_ms(mono: array.array, threshold_db: float = -60.0) -> tuple[float, float]:
    peak = max(abs(x) for x in mono)
    limit = peak * 10 ** (threshold_db / 20)
    first = next(i for i, x in enumerate(mono) if abs(x) > limit)
    last = next(i for i in range(len(mono) - 1, -1, -1) if abs(mono[i]) > limit)
    return 1000 * first / RATE, 1000 * (len(mono) - 1 - last) / RATE


def seam(samples: array.array, channels: int) -> tuple[float, float]:
    """How the loop's end runs into its start, against the clip's own changes elsewhere: the step
    across the seam (of the sample value, and of its slope) as a share of the clip's 99.9th
    percentile step, and the level change between the last and the first 20 ms less the
    largest change between neighbouring 20 ms anywhere else in the clip (0 or below: the seam is
    no more abrupt than the clip itself; a cut-off tail or a gap would stand out)."""
    worst = 0.0
    for c in range(channels):
        x = channel(samples, channels, c)
        steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
        slopes = sorted(abs(x[i] - 2 * x[i - 1] + x[i - 2]) for i in range(2, len(x)))
        p_step = steps[int(0.999 * (len(steps) - 1))] or 1e-9
        p_slope = slopes[int(0.999 * (len(slopes) - 1))] or 1e-9
        step = abs(x[0] - x[-1])
        slope = max(abs(x[0] - 2 * x[-1] + x[-2]), abs(x[1] - 2 * x[0] + x[-1]))
        worst = max(worst, step / p_step, slope / p_slope)
    n = round(0.02 * RATE) * channels
    levels = [20 * math.log10(math.sqrt(sum(v * v for v in samples[i:i + n]) / n) or 1e-9)
              for i in range(0, len(samples) - n + 1, n)]
    largest = max(abs(b - a) for a, b in zip(levels, levels[1:]))
    return worst, abs(levels[0] - levels[-1]) - largest


def check(path: Path, channels: int, loops: bool) -> tuple[list[str], list[str]]:
    samples = decode(path, channels)
    stats = sox_stats(path)
    mono = array.array("f", (sum(samples[i:i + channels]) / channels for i in range(0, len(samples), channels)))
    seconds = len(mono) / RATE
    peak = max(abs(x) for x in samples)
    peak_db = 20 * math.log10(peak) if peak else -math.inf
    clipped = sum(1 for x in samples if abs(x) >= 0.999)
    dc = max(abs(sum(channel(samples, channels, c)) / len(mono)) for c in range(channels))
    head, tail = edge_silence_ms(mono)
    music = channels == 2
    lufs = loudness.integrated(samples, channels) if music else loudness.momentary_max(samples, channels)
    cells = [path.stem, f"{seconds:.2f}", f"{path.stat().st_size / 1024:.0f}", "yes" if loops else "no",
             f"{peak_db:.1f}", f"{stats.get('RMS lev dB', float('nan')):.1f}", f"{lufs:.1f}", f"{dc:.4f}",
             f"{head:.0f}/{tail:.0f}"]
    problems = []
    if peak_db > MAX_PEAK_DB:
        problems.append(f"peak {peak_db:.2f} dBFS")
    if clipped:
        problems.append(f"{clipped} clipped samples")
    # A click of a few milliseconds has a mean of its own; a DC offset is a matter of longer clips.
    if dc > MAX_DC and seconds >= 0.2:
        problems.append(f"DC offset {dc:.4f}")
    if not loops and max(head, tail) > MAX_EDGE_SILENCE_MS:
        problems.append(f"silence at the ends {head:.0f}/{tail:.0f} ms")
    if music and not MUSIC_LUFS[0] <= lufs <= MUSIC_LUFS[1]:
        problems.append(f"loudness {lufs:.1f} LUFS")
    if loops:
        ratio, level = seam(samples, channels)
        cells.append(f"{ratio:.2f}, {level:.1f} dB")
        if ratio > MAX_SEAM_RATIO or level > MAX_SEAM_RMS_DB:
            problems.append(f"loop seam {ratio:.2f}x, {level:.1f} dB")
    else:
        cells.append("")
    return cells, problems


HEADER = ["clip", "seconds", "kB", "loops", "peak dBFS", "RMS dB", "LUFS", "DC", "edge ms", "seam"]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--spectrograms", type=Path, help="write a spectrogram PNG of each clip here")
    parser.add_argument("--markdown", action="store_true", help="print the table as Markdown")
    args = parser.parse_args()
    rows, failures = [], []
    clips = [(p, 1, p.stem in LOOPING_EFFECTS) for p in sorted((AUDIO / "SE").glob("*.ogg"))]
    clips += [(p, 2, True) for p in sorted((AUDIO / "BGM").glob("*.ogg"))]
    for path, channels, loops in clips:
        cells, problems = check(path, channels, loops)
        rows.append(cells)
        failures += [f"{path.stem}: {p}" for p in problems]
        if args.spectrograms:
            args.spectrograms.mkdir(parents=True, exist_ok=True)
            run(["sox", str(path), "-n", "remix", "-", "spectrogram", "-x", "900", "-y", "400", "-z", "90",
                 "-t", path.stem, "-o", str(args.spectrograms / f"{path.stem}.png")])
    if args.markdown:
        print("| " + " | ".join(HEADER) + " |")
        print("|" + "---|" * len(HEADER))
        for cells in rows:
            print("| " + " | ".join(cells) + " |")
    else:
        widths = [max(len(r[i]) for r in rows + [HEADER]) for i in range(len(HEADER))]
        for cells in [HEADER] + rows:
            print("  ".join(c.ljust(w) for c, w in zip(cells, widths)))
    for failure in failures:
        print("FAIL " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
