"""Building blocks of the effects: strikes, rings, rubs, creaks and bubbles.

Each one is a small physical idea put into sox terms: a strike is a falling sine with a burst of
filtered noise, a ring is a set of decaying inharmonic partials, a rub is noise through a band
with an uneven grain, a creak is a train of stick-slip pulses exciting a resonant body.
"""
import array
import math
import random

from kit import RATE, Sound, Timeline, decay, envelope, filt, mix, noise, synth, wobble


def tick(rng: random.Random, highpass_hz: float = 4000, seconds: float = 0.004) -> Sound:
    """The dry transient of a contact: a few milliseconds of bright noise."""
    return decay(filt(noise(seconds + 0.01, "white", rng), "highpass", highpass_hz), seconds, 0.0003)


def tone(freq: float, seconds: float, wave: str = "sine") -> Sound:
    return synth(seconds, wave, freq)


def ping(freq: float, seconds: float, wave: str = "sine", attack: float = 0.0005) -> Sound:
    """A single struck partial."""
    return decay(tone(freq, seconds, wave), seconds, attack)


def thump(freq: float, seconds: float, drop: float = 1.6) -> Sound:
    """A body blow: a sine that falls in pitch as it dies."""
    return decay(synth(seconds, "sine", f"{freq * drop:.2f}:{freq:.2f}"), seconds, 0.001)


def knock(rng: random.Random, centre_hz: float, seconds: float, colour: str = "pink") -> Sound:
    """The noisy part of an impact, through one band."""
    burst = filt(noise(seconds + 0.05, colour, rng), "bandpass", centre_hz, "1.2o")
    return decay(burst, seconds, 0.0005)


def impact(rng: random.Random, body_hz: float, seconds: float, band_hz: float, noise_db: float = -6) -> Sound:
    """A thud with its knock and tick."""
    return mix((thump(body_hz, seconds), 0), (knock(rng, band_hz, seconds * 0.6), noise_db),
               (tick(rng, 2500), noise_db - 6))


# Partial ratios of struck objects (measured shapes of bars, plates and coins, rounded).
GLASS = [(1.0, 0, 1.0), (1.52, -4, 0.7), (2.37, -8, 0.5), (3.31, -12, 0.35)]
COIN = [(1.0, 0, 1.0), (1.63, -3, 0.8), (2.27, -6, 0.6), (2.92, -10, 0.5), (3.87, -14, 0.35)]
HEAVY_METAL = [(1.0, 0, 1.0), (2.32, -4, 0.7), (4.25, -9, 0.5), (6.63, -15, 0.3)]
CERAMIC = [(1.0, 0, 1.0), (1.71, -5, 0.5), (2.64, -9, 0.35), (3.9, -14, 0.25)]
CHIME = [(1.0, 0, 1.0), (2.0, -14, 0.6), (3.0, -22, 0.4), (4.16, -28, 0.3)]


def ring(freq: float, seconds: float, partials=GLASS, attack: float = 0.0005) -> Sound:
    """A struck resonant object: decaying partials at the given ratios (ratio, dB, share of the
    decay time)."""
    layers = []
    for ratio, db, share in partials:
        f = freq * ratio
        if f >= RATE / 2 * 0.9:
            continue
        layers.append((ping(f, max(0.01, seconds * share), attack=attack), db))
    return mix(*layers)


def rub(rng: random.Random, seconds: float, centre_hz: float, width: str = "2o",
        grain_hz: float = 30, depth: float = 0.5, colour: str = "pink") -> Sound:
    """Friction: noise in a band with an uneven grain."""
    band = filt(noise(seconds, colour, rng), "bandpass", centre_hz, width)
    return wobble(band, grain_hz, depth, rng)


def swell(sound: Sound, rise: float, fall_start: float | None = None) -> Sound:
    """Fades in over `rise`, holds, and fades out from `fall_start` to the end."""
    end = sound.seconds
    fall_start = end - rise if fall_start is None else fall_start
    return envelope(sound, [(0, 0), (rise, 1), (fall_start, 1), (end, 0)])


def pulse_train(rng: random.Random, seconds: float, rates: list[tuple[float, float]],
                jitter: float = 0.15) -> Sound:
    """Unit pulses at a rate drawn through (position 0..1, pulses per second) points, each interval
    jittered and each pulse of uneven strength: the stick-slip of a creak or a grinding."""
    n = round(seconds * RATE)
    out = array.array("f", bytes(4 * n))
    t = 0.0
    while t < seconds:
        pos = t / seconds
        rate = _through(rates, pos)
        i = round(t * RATE)
        if i < n:
            out[i] = rng.uniform(0.4, 1.0)
        t += (1.0 / rate) * (1 + jitter * rng.uniform(-1, 1))
    return Sound(out)


def creak(rng: random.Random, seconds: float, rates: list[tuple[float, float]],
          body: list[tuple[float, float, float]], jitter: float = 0.15) -> Sound:
    """A creak: stick-slip pulses through the resonances of the body (Hz, Q, dB)."""
    pulses = pulse_train(rng, seconds, rates, jitter)
    layers = [(filt(pulses, "bandpass", hz, f"{q}q"), db) for hz, q, db in body]
    return mix(*layers)


def bubble(freq: float, seconds: float, rise: float = 1.5) -> Sound:
    """One bubble: a sine whose pitch rises as it nears the surface, dying fast."""
    return decay(synth(seconds, "sine", f"{freq:.1f}:{freq * rise:.1f}"), seconds, 0.001)


def bubbles(rng: random.Random, seconds: float, count: int, low_hz: float, high_hz: float,
            db_range=(-18, -6), rise_at=None) -> Sound:
    """A scatter of bubbles over a stretch; rise_at(position) may shift their pitch upward over
    time (a vessel filling)."""
    line = Timeline()
    for _ in range(count):
        at = rng.uniform(0, seconds)
        shift = rise_at(at / seconds) if rise_at else 1.0
        freq = math.exp(rng.uniform(math.log(low_hz), math.log(high_hz))) * shift
        line.add(bubble(freq, rng.uniform(0.012, 0.045), rng.uniform(1.25, 1.8)), at,
                 rng.uniform(*db_range))
    return line.sound()


def _through(points: list[tuple[float, float]], pos: float) -> float:
    if pos <= points[0][0]:
        return points[0][1]
    for (p0, v0), (p1, v1) in zip(points, points[1:]):
        if pos <= p1:
            return v0 + (v1 - v0) * (pos - p0) / (p1 - p0)
    return points[-1][1]
