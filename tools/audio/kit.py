"""The sound kit the effect and music scripts share.

sox makes and shapes every sound (oscillators, noise, filters, reverb); Python only arranges
them: it places sounds on a timeline, draws envelopes, cross-fades loops and writes the result.
Every run gives the same bytes: sox runs in repeatable mode and randomness is seeded by name.
"""
import array
import math
import random
import subprocess
import sys
from pathlib import Path

RATE = 44100


class SoxError(RuntimeError):
    pass


def run(command: list[str], data: bytes | None = None) -> bytes:
    """Runs a tool; fails loudly on an error or on clipping, which would be a broken recipe."""
    proc = subprocess.run(command, input=data, capture_output=True)
    err = proc.stderr.decode("utf-8", "replace")
    if proc.returncode != 0 or "clipped" in err:
        raise SoxError(f"{' '.join(command[:12])} ...: {err.strip()}")
    return proc.stdout


def raw_format(channels: int = 1) -> list[str]:
    return ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-c", str(channels)]


def sox(args: list[str], data: bytes | None = None) -> bytes:
    return run(["sox", "-R", "-V2", *args], data)


def fmt(value) -> str:
    return f"{value:.6g}" if isinstance(value, float) else str(value)


class Sound:
    """Mono float samples at RATE."""

    __slots__ = ("samples",)

    def __init__(self, samples: array.array):
        self.samples = samples

    @staticmethod
    def silence(seconds: float) -> "Sound":
        return Sound(array.array("f", bytes(4 * round(seconds * RATE))))

    @staticmethod
    def from_bytes(data: bytes) -> "Sound":
        samples = array.array("f")
        samples.frombytes(data)
        return Sound(samples)

    def __len__(self) -> int:
        return len(self.samples)

    @property
    def seconds(self) -> float:
        return len(self.samples) / RATE

    def peak(self) -> float:
        return max((abs(x) for x in self.samples), default=0.0)

    def scaled(self, factor: float) -> "Sound":
        return Sound(array.array("f", (x * factor for x in self.samples)))

    def db(self, decibels: float) -> "Sound":
        return self.scaled(10 ** (decibels / 20))

    def normalised(self, peak_db: float) -> "Sound":
        peak = self.peak()
        return self.scaled(10 ** (peak_db / 20) / peak) if peak > 0 else self

    def slice(self, start: float, end: float | None = None) -> "Sound":
        a = round(start * RATE)
        b = len(self.samples) if end is None else round(end * RATE)
        return Sound(self.samples[a:b])

    def then(self, other: "Sound") -> "Sound":
        return Sound(self.samples + other.samples)


# ---- making sounds with sox -------------------------------------------------------------------

def synth(seconds: float, *generator, fx: tuple | list = ()) -> Sound:
    """sox's synth: `generator` are its arguments after the length (a wave and a frequency, or a
    noise colour); `fx` are sox effects applied after it. The tone starts at full scale."""
    args = ["-n", *raw_format(), "-", "synth", fmt(seconds), *map(fmt, generator), *map(fmt, fx)]
    return Sound.from_bytes(sox(args))


def filt(sound: Sound, *fx) -> Sound:
    """Runs a sound through linear sox effects (filters, reverb, pitch). The level is lowered
    before and raised after, so that a filter's gain never clips."""
    peak = sound.peak()
    if peak == 0:
        return sound
    headroom = 0.125 / peak
    out = Sound.from_bytes(sox([*raw_format(), "-", *raw_format(), "-", *map(fmt, fx)],
                               sound.scaled(headroom).samples.tobytes()))
    return out.scaled(1 / headroom)


def squeezed(sound: Sound) -> Sound:
    """Gentle compression (3:1 over the top 30 dB, 2 ms look-ahead): brings the body of a creak
    or a key's clicks up towards its loudest transient, as a recording engineer would."""
    peak = sound.peak()
    if peak == 0:
        return sound
    level = 0.5 / peak
    out = Sound.from_bytes(sox([*raw_format(), "-", *raw_format(), "-", "compand", "0.002,0.08",
                                "6:-70,-70,-30,-20,0,-10", "0", "-90", "0.002"],
                               sound.scaled(level).samples.tobytes()))
    # compand's look-ahead delays the sound by 2 ms: take it back out.
    return Sound(out.samples[round(0.002 * RATE):])


_noise_banks: dict[str, Sound] = {}
NOISE_BANK_SECONDS = 30.0


def noise(seconds: float, colour: str, rng: random.Random) -> Sound:
    """A stretch of noise ("white", "pink" or "brown"). sox's repeatable mode gives the same noise
    every call, so each call takes its own stretch of one long bank at a seeded offset."""
    bank = _noise_banks.get(colour)
    if bank is None:
        kind = "whitenoise" if colour == "white" else colour + "noise"
        bank = synth(NOISE_BANK_SECONDS, kind, fx=["gain", -6]).normalised(-1)
        _noise_banks[colour] = bank
    if seconds >= NOISE_BANK_SECONDS:
        raise ValueError("noise longer than its bank")
    start = rng.uniform(0, NOISE_BANK_SECONDS - seconds)
    return bank.slice(start, start + seconds)


def reverb(sound: Sound, reverberance: int, damping: int = 50, room: int = 60,
           pre_delay_ms: int = 0, wet_db: float = 0.0, tail: float = 1.5) -> Sound:
    """Freeverb with room for its tail: the dry sound with the reverb's wet part at wet_db."""
    padded = sound.then(Sound.silence(tail))
    wet = filt(padded, "reverb", "-w", reverberance, damping, room, 100, pre_delay_ms)
    return mix((padded, 0.0), (wet, wet_db))


# ---- shaping in time --------------------------------------------------------------------------

def envelope(sound: Sound, points: list[tuple[float, float]]) -> Sound:
    """Multiplies by a gain drawn through (seconds, gain) points, linear between them; the gain
    holds the last point's value after it."""
    out = array.array("f", sound.samples)
    pts = sorted(points)
    seg = 0
    for i in range(len(out)):
        t = i / RATE
        while seg + 1 < len(pts) and t >= pts[seg + 1][0]:
            seg += 1
        t0, g0 = pts[seg]
        if seg + 1 < len(pts) and t >= t0:
            t1, g1 = pts[seg + 1]
            g = g0 + (g1 - g0) * (t - t0) / (t1 - t0)
        else:
            g = g0 if t >= t0 else pts[0][1]
        out[i] *= g
    return Sound(out)


def decay(sound: Sound, seconds_to_minus_60db: float, attack: float = 0.002) -> Sound:
    """A struck envelope: a short linear attack, then an exponential fall of 60 dB over the
    given time."""
    k = math.log(1000) / seconds_to_minus_60db
    a = max(1, round(attack * RATE))
    out = array.array("f", sound.samples)
    for i in range(len(out)):
        g = math.exp(-k * i / RATE)
        if i < a:
            g *= i / a
        out[i] *= g
    return Sound(out)


def wobble(sound: Sound, rate_hz: float, depth: float, rng: random.Random) -> Sound:
    """An irregular amplitude: random gains between 1 - depth and 1, one every 1/rate seconds,
    joined by straight lines (the grain of friction, the unevenness of a stream)."""
    step = 1.0 / rate_hz
    points = []
    t = 0.0
    while t <= sound.seconds + step:
        points.append((t, 1.0 - depth * rng.random()))
        t += step * rng.uniform(0.6, 1.4)
    return envelope(sound, points)


def sweep(sound: Sound, fx_at, steps: int) -> Sound:
    """A time-varying filter: the sound is cut into overlapping raised-cosine windows, each is
    filtered with fx_at(position 0..1) and the windows are added back."""
    n = len(sound)
    hop = n / steps
    ring = round(0.05 * RATE)
    out = array.array("f", bytes(4 * (n + ring)))
    for k in range(steps + 1):
        centre = k * hop
        start = max(0, int(centre - hop))
        end = min(n, int(centre + hop))
        if end <= start:
            continue
        window = array.array("f", bytes(4 * (end - start + ring)))
        for i in range(start, end):
            w = 0.5 + 0.5 * math.cos(math.pi * (i - centre) / hop)
            window[i - start] = sound.samples[i] * w
        position = min(1.0, max(0.0, centre / n))
        filtered = filt(Sound(window), *fx_at(position))
        for i, x in enumerate(filtered.samples[: len(window)]):
            if start + i < len(out):
                out[start + i] += x
    return Sound(out)


class Timeline:
    """Sounds placed at times and added together."""

    def __init__(self):
        self.items: list[tuple[Sound, float, float]] = []

    def add(self, sound: Sound, at: float, db: float = 0.0) -> "Timeline":
        self.items.append((sound, at, 10 ** (db / 20)))
        return self

    def sound(self) -> Sound:
        length = max((round(at * RATE) + len(s) for s, at, _ in self.items), default=0)
        out = array.array("f", bytes(4 * length))
        for s, at, g in self.items:
            offset = round(at * RATE)
            for i, x in enumerate(s.samples):
                out[offset + i] += x * g
        return Sound(out)


def mix(*layers: tuple[Sound, float]) -> Sound:
    """Sounds that start together, each with its level in dB."""
    line = Timeline()
    for sound, db in layers:
        line.add(sound, 0.0, db)
    return line.sound()


# ---- finishing --------------------------------------------------------------------------------

def trimmed(sound: Sound, threshold_db: float = -60.0, pre_roll: float = 0.001) -> Sound:
    """Drops leading and trailing near-silence (relative to the peak), keeping a hair before the
    onset so that the attack is whole."""
    limit = sound.peak() * 10 ** (threshold_db / 20)
    s = sound.samples
    first = next((i for i, x in enumerate(s) if abs(x) > limit), 0)
    last = next((i for i in range(len(s) - 1, -1, -1) if abs(s[i]) > limit), len(s) - 1)
    first = max(0, first - round(pre_roll * RATE))
    return Sound(s[first: last + 1])


def faded_ends(sound: Sound, fade_in: float = 0.0015, fade_out: float = 0.02) -> Sound:
    n = len(sound)
    a = min(n, round(fade_in * RATE))
    b = min(n, round(fade_out * RATE))
    out = array.array("f", sound.samples)
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[n - 1 - i] *= i / b
    return Sound(out)


def without_dc(sound: Sound) -> Sound:
    mean = sum(sound.samples) / max(1, len(sound))
    return Sound(array.array("f", (x - mean for x in sound.samples)))


def loop_crossfaded(sound: Sound, loop_seconds: float, overlap_seconds: float) -> Sound:
    """A seamless loop of loop_seconds from a longer sound: the stretch after the loop end is
    faded into the loop's start with equal power, so that the last sample leads into the first."""
    n = round(loop_seconds * RATE)
    x = round(overlap_seconds * RATE)
    if len(sound) < n + x:
        raise ValueError("the sound is too short for its loop and overlap")
    s = sound.samples
    out = array.array("f", s[:n])
    for i in range(x):
        w = math.sin(0.5 * math.pi * i / x)
        out[i] = s[i] * w + s[n + i] * math.cos(0.5 * math.pi * i / x)
    return Sound(out)


def encode(samples: array.array, channels: int, path: Path, quality: float, serial: int) -> None:
    """Float samples (interleaved when stereo) to 16-bit WAV through sox (with repeatable
    dither), then oggenc with a fixed stream serial so that the file is the same on every run."""
    wav = sox([*raw_format(channels), "-", "-t", "wav", "-b", "16", "-"], samples.tobytes())
    path.parent.mkdir(parents=True, exist_ok=True)
    run(["oggenc", "-Q", "-q", fmt(quality), "--serial", str(serial), "-o", str(path), "-"], wav)


def serial_of(name: str) -> int:
    """A stable stream serial from a clip name."""
    value = 0
    for ch in name.encode():
        value = (value * 131 + ch) % 2_147_483_647
    return value


def say(message: str) -> None:
    print(message, file=sys.stderr, flush=True)
