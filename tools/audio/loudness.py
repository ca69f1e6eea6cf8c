"""Loudness as the broadcast meters measure it (ITU-R BS.1770): K-weighting, 400 ms blocks every
100 ms, the absolute gate at -70 LUFS and the relative gate 10 LU under the ungated level.

sox applies the two K-weighting filters (as biquads worked out for the sample rate); Python
adds up the block energies.
"""
import array
import math
import operator

from kit import RATE, raw_format, sox


def _k_weighting(rate: int) -> list[list[float]]:
    """The high shelf (head) and the high pass of BS.1770 as biquad coefficients for `rate`,
    from the analogue prototypes that give the standard's 48 kHz coefficients."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    highpass = [1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return [shelf, highpass]


HEADROOM_DB = 12.0  # the shelf lifts the top by 4 dB: keep sox well under full scale


def block_energies(samples: array.array, channels: int) -> list[float]:
    """Mean square energy (summed over channels) of each 400 ms block, 100 ms apart. A clip shorter
    than one block counts as one block of its own length."""
    fx = ["gain", f"-{HEADROOM_DB}"]
    for coeffs in _k_weighting(RATE):
        fx += ["biquad", *(f"{c:.12g}" for c in coeffs)]
    weighted = array.array("f")
    weighted.frombytes(sox([*raw_format(channels), "-", *raw_format(channels), "-", *fx], samples.tobytes()))
    scale = 10 ** (HEADROOM_DB / 10)
    step = RATE // 10 * channels
    segments = [sum(map(operator.mul, weighted[i:i + step], weighted[i:i + step])) * scale
                for i in range(0, len(weighted), step)]
    frames = len(weighted) // channels
    if frames < 4 * RATE // 10:
        return [sum(segments) / max(1, frames)]
    block_frames = 4 * (step // channels)
    return [sum(segments[j:j + 4]) / block_frames for j in range(len(segments) - 3)
            if (j + 4) * step <= len(weighted)]


def _lufs(energy: float) -> float:
    return -0.691 + 10 * math.log10(energy) if energy > 0 else -math.inf


def integrated(samples: array.array, channels: int) -> float:
    blocks = [z for z in block_energies(samples, channels) if _lufs(z) > -70]
    if not blocks:
        return -math.inf
    relative = _lufs(sum(blocks) / len(blocks)) - 10
    gated = [z for z in blocks if _lufs(z) > relative]
    return _lufs(sum(gated) / len(gated))


def momentary_max(samples: array.array, channels: int) -> float:
    """The loudest 400 ms of a clip: how loud a short effect is heard."""
    return max((_lufs(z) for z in block_energies(samples, channels)), default=-math.inf)
