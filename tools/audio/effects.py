#!/usr/bin/env python3
"""Makes the game's sound effects: content/Audio/SE/<name>.ogg, mono, 44.1 kHz.

Each recipe below builds one effect from the parts of parts.py; docs/content/SOUND.md says what
each one is meant to sound like. The finishing is shared: DC removed, silence trimmed, the ends
faded by a hair, the peak set (-3 dBFS unless the recipe says softer), Ogg Vorbis.

Usage: effects.py [--out DIR] [NAME ...]   (all effects when no name is given)
"""
import argparse
import math
import random
import sys
from pathlib import Path

import loudness
from kit import (Sound, Timeline, decay, encode, envelope, faded_ends, filt, loop_crossfaded, mix,
                 noise, reverb, say, serial_of, squeezed, sweep, synth, trimmed, without_dc, wobble)
from parts import (CERAMIC, CHIME, COIN, GLASS, HEAVY_METAL, bubble, bubbles, creak, impact, knock,
                   ping, ring, rub, swell, thump, tick)

REPO = Path(__file__).resolve().parents[2]
QUALITY = 4  # Vorbis quality: clean for short mono effects, a few kB each
LOUDEST_LUFS = -14.0  # the loudest 400 ms of any effect; the music sits at -16 LUFS
TRIM_DB = -50.0  # what is left of a tail under this (relative to the peak) is cut, then faded


class Recipe:
    def __init__(self, make, peak_db: float, loop_seconds: float | None, squeeze: bool):
        self.make = make
        self.peak_db = peak_db
        self.loop_seconds = loop_seconds
        self.squeeze = squeeze


RECIPES: dict[str, Recipe] = {}


def effect(name: str, peak_db: float = -3.0, loop_seconds: float | None = None, squeeze: bool = False):
    """Registers a recipe. `squeeze` compresses the finished effect gently: for sounds whose
    body (a creak, a key's clicks) sits far under their sharpest transient."""
    def register(make):
        RECIPES[name] = Recipe(make, peak_db, loop_seconds, squeeze)
        return make
    return register


def room(sound: Sound, size: int, reverberance: int, wet_db: float = -6, damping: int = 60) -> Sound:
    """The space an effect happens in: tiles, a corridor, a cellar."""
    return reverb(sound, reverberance, damping, size, 0, wet_db, tail=1.2 + size / 100)


# ---- interface ------------------------------------------------------------------------------

@effect("se_button1")
def button1(rng):
    return mix((ping(2400, 0.025), 0), (ping(1200, 0.035), -6), (tick(rng, 5000, 0.003), -8))


@effect("se_bt_menu")
def bt_menu(rng):
    dry = mix((thump(150, 0.11, 1.8), 0), (ping(900, 0.045), -3), (knock(rng, 2500, 0.008), -6),
              (ping(1800, 0.02), -10))
    return room(dry, 15, 20, -14)


@effect("se_curtain")
def curtain(rng):
    seconds = 1.15
    cloth = sweep(noise(seconds, "pink", rng),
                  lambda p: ["bandpass", 500 + 1800 * math.sin(math.pi * min(1, p * 1.2)), "1.3o"], 12)
    cloth = wobble(cloth, 18, 0.35, rng)
    air = filt(noise(seconds, "brown", rng), "lowpass", 300)
    body = mix((cloth, 0), (air, -6))
    return envelope(body, [(0, 0), (0.45, 1), (0.7, 0.8), (seconds, 0)])


@effect("se_selectitem", peak_db=-6)
def select_item(rng):
    return filt(mix((ping(1320, 0.04), 0), (ping(660, 0.05, "triangle"), -10), (tick(rng, 3000), -14)),
                "lowpass", 5000)


@effect("se_openitem", peak_db=-4)
def open_item(rng):
    seconds = 0.42
    whoosh = sweep(noise(seconds, "pink", rng), lambda p: ["bandpass", 700 + 2800 * p, "1.5o"], 8)
    whoosh = envelope(whoosh, [(0, 0), (0.15, 1), (seconds, 0)])
    paper = Timeline()
    for _ in range(6):
        paper.add(tick(rng, 3000, rng.uniform(0.008, 0.015)), rng.uniform(0.05, 0.3), rng.uniform(-14, -8))
    return mix((whoosh, 0), (paper.sound(), 0))


# ---- inventory ----------------------------------------------------------------------------------

def chime(freq: float, seconds: float) -> Sound:
    return filt(ring(freq, seconds, CHIME, attack=0.002), "lowpass", 9000)


@effect("se_getitem")
def get_item(rng):
    line = Timeline().add(chime(1318.5, 1.2), 0).add(chime(1975.5, 1.1), 0.09, -2)
    line.add(ping(5274, 0.3), 0.09, -24)
    return room(line.sound(), 50, 50, -6)


@effect("se_synthitem")
def synth_item(rng):
    def glass_tone(freqs, seconds):
        tone = mix(*[(synth(seconds, "sine", f), -3 * i) for i, f in enumerate(freqs)])
        tone = filt(tone, "tremolo", 7, 30)
        return decay(tone, seconds, 0.03)
    line = Timeline()
    line.add(glass_tone([784.0, 1174.7, 2349.3], 1.0), 0)
    line.add(glass_tone([1046.5, 1568.0, 3136.0], 1.3), 0.22)
    sparkle = sweep(noise(0.5, "white", rng), lambda p: ["bandpass", 1000 + 5000 * p, "1o"], 6)
    line.add(envelope(sparkle, [(0, 0), (0.35, 1), (0.5, 0)]), 0, -14)
    shimmer = filt(line.sound(), "chorus", 0.6, 0.9, 50, 0.4, 0.25, 2, "-t")
    return room(shimmer, 70, 60, -4)


# ---- moving -----------------------------------------------------------------------------------

def footstep(rng: random.Random) -> Sound:
    heel = mix((thump(110, 0.06, 1.3), 0), (knock(rng, 900, 0.07), -4))
    toe = knock(rng, 2000, 0.04)
    return Timeline().add(heel, 0).add(toe, 0.045 + rng.uniform(-0.01, 0.01), -7).sound()


@effect("se_move_main")
def move_main(rng):
    line = Timeline()
    for i, db in enumerate([-2, 0, -3]):
        line.add(footstep(rng), i * 0.42 + rng.uniform(-0.02, 0.02), db)
    return room(line.sound(), 70, 35, -8)


@effect("se_move_sub", peak_db=-4)
def move_sub(rng):
    rustle = wobble(filt(noise(0.5, "pink", rng), "bandpass", 2500, "2o"), 25, 0.7, rng)
    rustle = envelope(rustle, [(0, 0), (0.2, 1), (0.5, 0)])
    scuff = swell(filt(noise(0.12, "brown", rng), "bandpass", 400, "1.5o"), 0.03)
    return Timeline().add(rustle, 0).add(scuff, 0.25, -8).sound()


# ---- puzzle screens ---------------------------------------------------------------------------

@effect("se_gimmick")
def gimmick(rng):
    press = mix((ping(1800, 0.015), 0), (ping(2700, 0.012), -6), (ping(350, 0.03), -8), (tick(rng), -6))
    release = mix((ping(2100, 0.012), 0), (tick(rng), -8))
    return Timeline().add(press, 0).add(release, 0.07, -6).sound()


# ---- object actions -----------------------------------------------------------------------------

@effect("se_opendrawer")
def open_drawer(rng):
    slide = mix((rub(rng, 0.42, 700, "2o", 35, 0.5), 0), (rub(rng, 0.42, 300, "1.5o", 20, 0.4, "brown"), -6))
    slide = envelope(slide, [(0, 0), (0.05, 0.8), (0.35, 1), (0.42, 0.6)])
    line = Timeline().add(slide, 0)
    line.add(impact(rng, 140, 0.1, 1200), 0.42, -2)
    for at in (0.45, 0.48, 0.52):
        line.add(ring(rng.uniform(2500, 3500), 0.05, GLASS), at + rng.uniform(0, 0.01), -16)
    return room(line.sound(), 25, 25, -12)


def lid_creak(rng, seconds, rates, body, jitter=0.15):
    return swell(creak(rng, seconds, rates, body, jitter), 0.08, seconds - 0.12)


@effect("se_openbox1")
def open_box1(rng):
    groan = lid_creak(rng, 0.7, [(0, 90), (0.5, 160), (1, 110)], [(550, 6, 0), (1150, 8, -3), (2300, 10, -8)])
    line = Timeline().add(groan, 0).add(impact(rng, 180, 0.09, 900), 0.72, -3)
    return room(line.sound(), 25, 25, -12)


@effect("se_openbox2")
def open_box2(rng):
    latch = mix((impact(rng, 120, 0.12, 900), 0), (ring(900, 0.15, HEAVY_METAL), -8))
    groan = lid_creak(rng, 1.0, [(0, 60), (0.4, 110), (1, 80)], [(300, 5, 0), (720, 8, -2), (1500, 10, -6)], 0.08)
    line = Timeline().add(latch, 0, -3).add(groan, 0.12).add(impact(rng, 80, 0.25, 400), 1.15, -1)
    return room(line.sound(), 40, 35, -10)


@effect("se_opentoilet", squeeze=True)
def open_toilet(rng):
    scrape = swell(rub(rng, 0.25, 2500, "1o", 60, 0.6, "white"), 0.03)
    clunk = mix((ring(1250, 0.25, CERAMIC), 0), (thump(200, 0.1), -4), (tick(rng, 3000), -8))
    line = Timeline().add(scrape, 0).add(clunk, 0.35)
    return room(line.sound(), 30, 40, -10)


@effect("se_manhole")
def manhole(rng):
    seconds = 1.15
    grind = mix((rub(rng, seconds, 500, "2o", 14, 0.6, "brown"), 0), (rub(rng, seconds, 900, "1.5o", 22, 0.5), -4))
    metal = creak(rng, seconds, [(0, 25), (0.5, 40), (1, 30)],
                  [(320, 12, 0), (760, 15, -3), (1340, 15, -6), (2210, 18, -10)], 0.3)
    scrape = envelope(mix((grind, 0), (metal, -6)), [(0, 0), (0.1, 1), (0.6, 0.8), (0.9, 1), (seconds, 0.5)])
    clank = mix((thump(70, 0.3), 0), (ring(420, 0.8, HEAVY_METAL), -4), (knock(rng, 600, 0.1), -6))
    line = Timeline().add(scrape, 0).add(clank, seconds)
    return room(line.sound(), 80, 50, -6)


def stream(rng: random.Random, seconds: float) -> Sound:
    """Tap water running into a basin."""
    flow = mix((wobble(filt(noise(seconds, "pink", rng), "bandpass", 1500, "2.5o"), 12, 0.25, rng), 0),
               (filt(noise(seconds, "white", rng), "highpass", 4000, "lowpass", 9000), -20),
               (wobble(filt(noise(seconds, "brown", rng), "bandpass", 250, "1.5o"), 4, 0.4, rng), -10))
    return mix((flow, 0), (bubbles(rng, seconds, round(45 * seconds), 600, 2600), 5))


@effect("se_water_on", peak_db=-6, loop_seconds=3.0)
def water_on(rng):
    return loop_crossfaded(stream(rng, 3.6), 3.0, 0.5)


@effect("se_water_off", peak_db=-4)
def water_off(rng):
    squeak = swell(creak(rng, 0.25, [(0, 300), (1, 220)], [(1800, 10, 0), (3600, 12, -6)]), 0.03)
    flow = envelope(stream(rng, 0.45), [(0, 1), (0.1, 1), (0.45, 0)])
    line = Timeline().add(flow, 0, -2).add(squeak, 0.02)
    line.add(decay(bubble(1100, 0.08, 1.3), 0.08), 0.6, -4).add(decay(bubble(1400, 0.07, 1.4), 0.07), 0.85, -8)
    return room(line.sound(), 40, 40, -8)


@effect("se_putstep")
def put_step(rng):
    drag = mix((rub(rng, 0.35, 400, "2o", 40, 0.7, "brown"), 0), (rub(rng, 0.35, 900, "1.5o", 40, 0.6), -6),
               (creak(rng, 0.35, [(0, 35), (1, 45)], [(250, 6, 0), (600, 8, -6)], 0.3), -8))
    drag = swell(drag, 0.04, 0.3)
    line = Timeline().add(drag, 0).add(impact(rng, 110, 0.12, 700), 0.38)
    return room(line.sound(), 35, 30, -10)


# ---- key events ---------------------------------------------------------------------------------

@effect("se_barcode", peak_db=-6)
def barcode(rng):
    scan = filt(noise(0.03, "white", rng), "bandpass", 3000, "1o")
    beep = mix((synth(0.13, "sine", 2000), 0), (synth(0.13, "square", 2000), -26))
    beep = envelope(filt(beep, "lowpass", 7000), [(0, 0), (0.003, 1), (0.125, 1), (0.13, 0)])
    return Timeline().add(scan, 0, -18).add(beep, 0.04).sound()


@effect("se_breakglass")
def break_glass(rng):
    line = Timeline()
    line.add(decay(filt(noise(0.08, "white", rng), "highpass", 1200), 0.06, 0.0003), 0)
    line.add(thump(150, 0.08), 0, -6)
    line.add(decay(filt(noise(0.45, "pink", rng), "bandpass", 4000, "2o"), 0.4), 0, -6)
    for _ in range(70):
        at = min(1.4, rng.expovariate(1 / 0.22))
        seconds = rng.uniform(0.05, 0.35)
        line.add(ring(rng.uniform(2500, 8000), seconds, GLASS), 0.005 + at, -6 - 10 * at - rng.uniform(0, 8))
    return room(line.sound(), 60, 40, -6)


@effect("se_breakwall")
def break_wall(rng):
    line = Timeline()
    line.add(decay(synth(0.5, "sine", "60:38"), 0.5, 0.002), 0)
    line.add(decay(filt(noise(0.45, "brown", rng), "lowpass", 800), 0.4), 0, -2)
    line.add(decay(filt(noise(0.04, "white", rng), "bandpass", 2000, "2o"), 0.03, 0.0003), 0, -4)
    for _ in range(90):
        at = min(1.8, 0.05 + rng.expovariate(1 / 0.4))
        grain = decay(filt(noise(0.06, "pink", rng), "bandpass", rng.uniform(300, 2500), "1o"), rng.uniform(0.01, 0.04))
        line.add(grain, at, -4 - 8 * at - rng.uniform(0, 8))
    rumble = envelope(filt(noise(1.5, "brown", rng), "lowpass", 200), [(0, 1), (0.3, 0.8), (1.5, 0)])
    line.add(rumble, 0, -4)
    return room(line.sound(), 80, 50, -6)


@effect("se_brush")
def brush(rng):
    line = Timeline()
    for i, centre in enumerate([6000, 5200, 6400]):
        bristles = mix((filt(noise(0.26, "white", rng), "highpass", 2500), -6),
                       (filt(noise(0.26, "white", rng), "bandpass", centre, "1o"), 0))
        stroke = envelope(wobble(bristles, 120, 0.6, rng), [(0, 0), (0.06, 1), (0.18, 0.8), (0.26, 0)])
        line.add(stroke, i * 0.32, -1.5 * i)
    return room(line.sound(), 25, 25, -14)


@effect("se_bucket")
def bucket(rng):
    line = Timeline()
    splash = mix((filt(noise(0.6, "white", rng), "bandpass", 1500, "3o"), 0),
                 (filt(noise(0.6, "pink", rng), "bandpass", 800, "2o"), -3))
    line.add(decay(splash, 0.5, 0.01), 0)
    line.add(swell(filt(noise(0.6, "brown", rng), "lowpass", 900), 0.1), 0.05, -6)
    line.add(bubbles(rng, 0.75, 40, 500, 2000, (-16, -6)), 0.05)
    for _ in range(5):
        line.add(bubble(rng.uniform(900, 1600), 0.07, 1.3), rng.uniform(0.7, 1.2), rng.uniform(-12, -6))
    return room(line.sound(), 40, 40, -8)


@effect("se_coins")
def coins(rng):
    line = Timeline()
    for at, db in [(0, 0), (0.11, -4), (0.19, -7), (0.24, -10), (0.28, -13), (0.305, -16)]:
        line.add(ring(rng.uniform(2800, 4200), rng.uniform(0.2, 0.5), COIN), at, db)
    line.add(impact(rng, 200, 0.08, 800), 0.45, -8)
    return room(line.sound(), 25, 30, -12)


@effect("se_horror", peak_db=-6)
def horror(rng):
    seconds = 3.0
    cluster = mix((synth(seconds, "sawtooth", 55.0), 0), (synth(seconds, "sawtooth", 58.27), -1),
                  (synth(seconds, "triangle", 77.78), -3))
    cluster = envelope(filt(cluster, "lowpass", 600), [(0, 0), (0.25, 1), (1.0, 0.6), (2.6, 0)])
    screech = mix((synth(seconds, "sine", 1244.5), 0), (synth(seconds, "sine", 1318.5), 0))
    screech = envelope(screech, [(0, 0), (0.8, 1), (2.6, 0)])
    boom = decay(synth(0.6, "sine", "45:30"), 0.6, 0.005)
    line = Timeline().add(cluster, 0).add(screech, 0, -26).add(boom, 0, -2)
    return room(line.sound(), 80, 70, -3, 40)


@effect("se_liquid", peak_db=-4)
def liquid(rng):
    seconds = 1.6
    pour = sweep(noise(seconds, "pink", rng), lambda p: ["bandpass", 500 + 900 * p, "2o"], 10)
    pour = wobble(pour, 15, 0.35, rng)
    fill = bubbles(rng, seconds, 70, 500, 1200, (-16, -6), rise_at=lambda p: 1 + 0.8 * p)
    body = mix((pour, 0), (fill, 2))
    return envelope(body, [(0, 0), (0.05, 1), (1.45, 1), (seconds, 0)])


@effect("se_polish", peak_db=-4)
def polish(rng):
    line = Timeline()
    for i in range(4):
        cloth = rub(rng, 0.32, 1500, "2o", 50, 0.3)
        stroke = envelope(cloth, [(0, 0), (0.16, 1), (0.32, 0)])
        line.add(stroke, i * 0.3, -1.0 * (i % 2))
        if i in (1, 3):
            squeak = envelope(filt(synth(0.2, "sine", "2400:2600"), "tremolo", 18, 60), [(0, 0), (0.1, 1), (0.2, 0)])
            line.add(squeak, i * 0.3 + 0.06, -22)
    return line.sound()


@effect("se_screw")
def screw(rng):
    line = Timeline()
    for turn in range(3):
        start = turn * 0.3
        rasp = envelope(rub(rng, 0.22, 3500, "1o", 90, 0.8, "white"), [(0, 0), (0.03, 1), (0.19, 1), (0.22, 0)])
        line.add(rasp, start, -4)
        for k in range(4):
            line.add(mix((tick(rng, 4000), 0), (ping(3100, 0.01), -4)), start + 0.02 + k * 0.05, -6)
        line.add(mix((ping(1900, 0.02), 0), (tick(rng, 3000), -4)), start + 0.25, -10)
    return room(line.sound(), 20, 20, -16)


@effect("se_steam")
def steam(rng):
    seconds = 1.6
    hiss = mix((filt(noise(seconds, "white", rng), "highpass", 1500), -4),
               (filt(noise(seconds, "white", rng), "bandpass", 5000, "1.5o"), 0))
    hiss = wobble(hiss, 20, 0.15, rng)
    whoosh = filt(noise(seconds, "pink", rng), "lowpass", 600)
    body = envelope(mix((hiss, 0), (whoosh, -8)), [(0, 0), (0.02, 1), (1.2, 0.8), (seconds, 0)])
    line = Timeline().add(body, 0)
    for _ in range(14):
        line.add(tick(rng, 2000, 0.003), rng.uniform(0.1, 1.2), rng.uniform(-20, -12))
    return line.sound()


@effect("se_switch1")
def switch1(rng):
    return mix((ping(3200, 0.008), 0), (tick(rng, 3000), -2), (ping(1400, 0.025), -4), (ping(420, 0.03), -8))


@effect("se_switch2", squeeze=True)
def switch2(rng):
    line = Timeline()
    at = 0.0
    for k in range(6):
        line.add(mix((ping(1800, 0.012), 0), (ping(2600, 0.01), -4), (tick(rng), -6)), at, -8 + k)
        at += 0.06 - 0.007 * k
    clunk = mix((thump(90, 0.2), 0), (ring(600, 0.3, HEAVY_METAL), -6), (knock(rng, 900, 0.06), -4))
    line.add(clunk, 0.3)
    return room(line.sound(), 45, 40, -10)


def key_pins(rng, count: int, seconds: float, pin_hz: float) -> Sound:
    line = Timeline()
    scrape = swell(filt(noise(seconds, "white", rng), "bandpass", 5000, "1o"), 0.03)
    line.add(scrape, 0, -18)
    for k in range(count):
        pin = mix((tick(rng, 5000, 0.002), 0), (ping(pin_hz * rng.uniform(0.95, 1.05), 0.006), -3))
        line.add(pin, (k + rng.uniform(0.2, 0.8)) * seconds / count, -5 + k)
    return line.sound()


@effect("se_key1")
def key1(rng):
    turn = mix((ping(2600, 0.035), 0), (ping(3900, 0.025), -4), (ping(1300, 0.03), -6), (tick(rng, 3000), -3))
    line = Timeline().add(key_pins(rng, 5, 0.2, 4200), 0).add(turn, 0.32)
    return room(line.sound(), 15, 20, -16)


@effect("se_key2")
def key2(rng):
    pins = key_pins(rng, 6, 0.25, 2800)
    bolt = swell(filt(noise(0.12, "pink", rng), "bandpass", 1200, "1.5o"), 0.02)
    clunk = mix((impact(rng, 150, 0.1, 1000), 0), (ring(800, 0.12, HEAVY_METAL), -6))
    line = Timeline().add(pins, 0).add(bolt, 0.38, -8).add(clunk, 0.5)
    return room(line.sound(), 55, 35, -9)


@effect("se_doorlocked")
def door_locked(rng):
    line = Timeline()
    for at in (0, 0.07, 0.13, 0.38, 0.44, 0.5):
        hit = mix((ring(700 * rng.uniform(0.97, 1.03), 0.06, HEAVY_METAL), 0), (thump(160, 0.05), -2),
                  (tick(rng, 2500), -6))
        line.add(hit, at + rng.uniform(0, 0.015), rng.uniform(-5, 0))
    panel = filt(line.sound(), "bandpass", 200, "2o")
    return room(mix((line.sound(), 0), (panel, -4)), 55, 35, -9)


@effect("se_dooropen", squeeze=True)
def door_open(rng):
    latch = mix((impact(rng, 150, 0.08, 1100), 0), (ring(1000, 0.08, HEAVY_METAL), -8))
    hinge = lid_creak(rng, 1.1, [(0, 110), (0.35, 260), (1, 160)],
                      [(700, 6, 0), (1400, 8, -2), (2600, 10, -5), (3900, 12, -9)], jitter=0.04)
    air = swell(filt(noise(1.1, "pink", rng), "lowpass", 500), 0.4)
    line = Timeline().add(latch, 0, -6).add(hinge, 0.1).add(air, 0.15, -12)
    return room(line.sound(), 60, 40, -8)


# ---- finishing --------------------------------------------------------------------------------

def finish(recipe: Recipe, sound: Sound) -> Sound:
    """DC out, silence trimmed and the ends faded (not for a loop: that would break its seam),
    the peak set, then the level lowered where the effect would be louder than LOUDEST_LUFS: a
    steady beep or hiss at a -3 dBFS peak would shout over everything else."""
    if recipe.squeeze:
        sound = squeezed(sound)
    if recipe.loop_seconds is not None:
        shaped = without_dc(sound).normalised(recipe.peak_db)
    else:
        shaped = faded_ends(trimmed(without_dc(filt(sound, "highpass", 20)), TRIM_DB)).normalised(recipe.peak_db)
    excess = loudness.momentary_max(shaped.samples, 1) - LOUDEST_LUFS
    return shaped.db(-excess) if excess > 0 else shaped


def make(name: str, out_dir: Path) -> Path:
    recipe = RECIPES[name]
    sound = finish(recipe, recipe.make(random.Random(name)))
    path = out_dir / f"{name}.ogg"
    encode(sound.samples, 1, path, QUALITY, serial_of(name))
    say(f"{name}: {sound.seconds:.2f} s, {path.stat().st_size // 1024} kB")
    return path


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO / "content/Audio/SE")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    unknown = [n for n in args.names if n not in RECIPES]
    if unknown:
        say(f"no recipe for {', '.join(unknown)}")
        return 2
    for name in args.names or sorted(RECIPES):
        make(name, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
