"""The picture every ending's story is typed over: the main entrance seen from inside the dark
lobby in the last hour of the night, its doors standing open, the chain dropped on the floor;
beyond them the forecourt, the gate, the town still dark below the hill and, low in the east,
the first pale band. The sky is the only brightness, in the top third; from there down it is
all dark and quiet, for the white lines."""
from kit import (INK, SCREEN, STEEL, Light, film, group, line, linear, mix, path, polygon,
                 rect, rng, tone)
from kit.room.entrances import glass_entrance, night_outside
from kit.things.chains import chain, padlock
from kit.views import floor02

SIZE = SCREEN
HORIZON = 430
THRESHOLD = 760
ENTRANCE = (120, 96, 510, 664)
DOOR_H = 470
FRAME = tone(mix(STEEL.base, INK, 0.45))            # the steel in the dark, unlit
LIGHT = Light(source=(375, 420), colour=floor02.MOON, reach=1100, strength=0.16)


def outside(pic, x, y, w, h):
    return night_outside(pic, x, y, w, h, horizon=HORIZON, threshold=THRESHOLD, dawn=0.75,
                         seed="ending")


def lobby(pic):
    w, h = SIZE
    x, y, ew, eh = ENTRANCE
    out = group(rect(0, 0, w, h, fill=INK))
    out.add(rect(0, 0, w, THRESHOLD, fill=linear(pic, 0, 0, w, 0,
                                                 [(0, "#141a20"), (0.5, "#1d252c"),
                                                  (1, "#161c22")])))
    # The lobby floor from the threshold toward the viewer, the night's light lying on it.
    out.add(rect(0, THRESHOLD, w, h - THRESHOLD, fill=linear(
        pic, 0, THRESHOLD, 0, h, [(0, "#1b2228"), (1, "#0c1014")])))
    r = rng("ending-floor")
    for k in range(1, 7):
        fy = THRESHOLD + (h - THRESHOLD) * (k / 7) ** 1.5
        out.add(line(0, fy, w, fy, stroke=INK, stroke_width=1.5, opacity=0.6))
    for k in range(-6, 7):
        bx = 375 + k * 150
        out.add(line(375 + k * 60, THRESHOLD, bx, h, stroke=INK, stroke_width=1.5, opacity=0.5))
    out.add(polygon([(x + 30, THRESHOLD), (x + ew - 30, THRESHOLD), (x + ew + 260, h),
                     (x - 260, h)], fill=linear(pic, 0, THRESHOLD, 0, h,
                                               [(0, floor02.MOON, 0.12),
                                                (0.6, floor02.MOON, 0.03),
                                                (1, floor02.MOON, 0)])))
    out.add(path(f"M{x + ew * 0.3} {THRESHOLD + 120} q{r.uniform(30, 60)} 30 {ew * 0.25} 10",
                 fill="none", stroke=INK, stroke_width=2, opacity=0.4))
    return out


def dropped_chain(pic):
    """The chain and the opened padlock lying where they fell inside the threshold."""
    pts = [(250, 850), (300, 868), (352, 860), (400, 880), (450, 872)]
    out = group(chain(pic, pts, 22, light=(0, -1), weight=2), opacity=0.8)
    out.add(group(padlock(pic, 480, 890, 40, light=(0, -1), weight=2),
                  transform="rotate(70 480 890)", opacity=0.8))
    return out


def draw(pic):
    x, y, w, h = ENTRANCE
    pic.add(lobby(pic))
    pic.add(glass_entrance(pic, x, y, w, h, DOOR_H, state="open", outside=outside,
                           frame=FRAME, light=(0, -1), weight=2.5))
    pic.add(dropped_chain(pic))
    pic.add(LIGHT.wash(pic))
    # Darkness closing in over the lower part of the picture, for the story's lines.
    pic.add(rect(0, 0, SIZE[0], SIZE[1], fill=linear(pic, 0, 0, 0, SIZE[1],
                                                      [(0, INK, 0.15), (0.35, INK, 0.1),
                                                       (0.6, INK, 0.45), (1, INK, 0.7)])))
    film(pic, grain_strength=0.08, vignette_strength=0.75)
