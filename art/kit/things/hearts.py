"""The two heart models of the story, drawn in a box (x, y, w, h), standing upright as they lie
on a cradle: the director's metal heart, brass plates riveted over a steel core with its pipe
stubs and a little gauge, and Elein's wooden heart, carved by a child's hand with the knife's
marks left in it. The metal heart can also lie open (its front plate swung aside, the hollow
inside empty), and the wooden one can beat (a warm glow round it). Shared by the office's
pedestal, the heart machine and the item pictures, so the hearts are one thing wherever they
are."""
from __future__ import annotations

from ..filters import blur
from ..noise import rng
from ..palette import BRASS, CHROME, INK, STEEL, WOOD, Tone, mix, tone
from ..style import LINE, TOP_LEFT, form, ink
from ..svg import El, Picture, circle, ellipse, group, line, path

CARVED = tone(mix(WOOD.base, "#a07a52", 0.55))      # cut wood, paler than old varnish
KINDS = ("metal", "wooden", "open")
# The three vessel stubs on top: x, top, width, height, in shares of the box (the height of
# the vessels' own box, the upper 0.42 of the heart's).
VESSELS = ((0.3, 0.06, 0.14, 0.9), (0.48, 0.0, 0.16, 0.96), (0.66, 0.12, 0.12, 0.84))


def _body(x: float, y: float, w: float, h: float) -> str:
    """The heart's outline in the box: a broad rounded top leaning to the left, the apex down
    and a little right, the vessels' root at the top (drawn separately)."""
    def p(u: float, v: float) -> str:
        return f"{x + u * w:.2f} {y + v * h:.2f}"
    return (f"M{p(0.48, 0.22)} C{p(0.3, 0.12)} {p(0.06, 0.18)} {p(0.05, 0.42)} "
            f"C{p(0.04, 0.62)} {p(0.26, 0.82)} {p(0.58, 0.98)} "
            f"C{p(0.8, 0.84)} {p(0.98, 0.62)} {p(0.95, 0.4)} "
            f"C{p(0.93, 0.2)} {p(0.7, 0.14)} {p(0.48, 0.22)} Z")


def _vessels(pic: Picture, x: float, y: float, w: float, h: float, tone_: Tone, light,
             weight: float) -> El:
    out = group()
    for u, v, vw, vh in VESSELS:
        out.add(form(pic, path(f"M{x + u * w} {y + (v + vh) * h} V{y + v * h + vw * w * 0.4} "
                               f"Q{x + u * w} {y + v * h} {x + (u + vw / 2) * w} {y + v * h} "
                               f"Q{x + (u + vw) * w} {y + v * h} {x + (u + vw) * w} "
                               f"{y + v * h + vw * w * 0.4} V{y + (v + vh) * h} Z"),
                     tone_, light=light, shadow=max(2, w * 0.03), highlight=1, line=weight))
        out.add(ellipse(x + (u + vw / 2) * w, y + v * h + vw * w * 0.28, vw * w * 0.32,
                        vw * w * 0.14, fill=INK, opacity=0.8))
    return out


def heart_model(pic: Picture, x: float, y: float, w: float, h: float, kind: str = "metal",
                beating: bool = False, light=TOP_LEFT, weight: float = LINE) -> El:
    """A heart model in the box: `kind` "metal", "wooden" or "open" (the metal one lying open
    and empty); `beating` glows round the wooden one."""
    if kind not in KINDS:
        raise ValueError(f"a heart is {', '.join(KINDS)}, not {kind!r}")
    out = group()
    if beating:
        out.add(ellipse(x + w / 2, y + h * 0.56, w * 0.62, h * 0.56, fill="#ffb36b", opacity=0.4,
                        filter=blur(pic, max(6, w * 0.1))))
    body = _body(x, y + h * 0.14, w, h * 0.86)
    if kind == "wooden":
        out.add(_vessels(pic, x, y, w, h * 0.42, CARVED, light, weight))
        out.add(form(pic, path(body), CARVED, light=light, shadow=max(4, w * 0.08),
                     highlight=max(2, w * 0.02), line=weight))
        r = rng("knife")
        cuts = group(stroke=CARVED.shadow, stroke_width=max(1.2, weight * 0.55), fill="none",
                     stroke_linecap="round")
        for _ in range(11):
            cx, cy = x + w * r.uniform(0.18, 0.82), y + h * r.uniform(0.35, 0.85)
            cuts.add(path(f"M{cx} {cy} q{w * 0.05} {h * r.uniform(-0.03, 0.03)} {w * r.uniform(0.06, 0.12)} "
                          f"{h * r.uniform(-0.02, 0.04)}"))
        out.add(cuts)
        out.add(path(f"M{x + w * 0.5} {y + h * 0.34} Q{x + w * 0.44} {y + h * 0.6} {x + w * 0.58} "
                     f"{y + h * 0.9}", fill="none", stroke=CARVED.shadow,
                     stroke_width=max(1.5, weight * 0.8), stroke_linecap="round"))
        return out
    out.add(_vessels(pic, x, y, w, h * 0.42, CHROME, light, weight))
    out.add(form(pic, path(body), STEEL, light=light, shadow=max(4, w * 0.08),
                 highlight=max(2, w * 0.02), line=weight))
    plate = _body(x + w * 0.12, y + h * 0.26, w * 0.76, h * 0.68)
    if kind == "open":
        out.add(path(plate, fill=mix(STEEL.shadow, INK, 0.6), **ink(max(1, weight * 0.7))))
        out.add(ellipse(x + w * 0.5, y + h * 0.62, w * 0.14, h * 0.1, fill=INK, opacity=0.7))
        # The front plate swung out on its hinge at the right, seen nearly edge-on.
        out.add(form(pic, path(_body(x + w * 0.8, y + h * 0.3, w * 0.24, h * 0.62)), BRASS,
                     light=light, shadow=max(2, w * 0.03), highlight=1, line=weight))
        return out
    out.add(form(pic, path(plate), BRASS, light=light, shadow=max(3, w * 0.06), highlight=1.5,
                 line=max(1, weight * 0.8)))
    for u, v in ((0.3, 0.42), (0.7, 0.42), (0.28, 0.62), (0.72, 0.62), (0.5, 0.82), (0.5, 0.36)):
        out.add(circle(x + u * w, y + v * h, max(1.5, w * 0.022), fill=BRASS.shadow,
                       **ink(max(0.6, weight * 0.3))))
    gx, gy, gr = x + w * 0.5, y + h * 0.56, w * 0.1
    out.add(circle(gx, gy, gr, fill="#e8e1c8", **ink(max(1, weight * 0.6))))
    out.add(line(gx, gy, gx + gr * 0.6, gy - gr * 0.5, stroke=INK, stroke_width=max(1, weight * 0.5)))
    out.add(path(f"M{x + w * 0.2} {y + h * 0.5} Q{x + w * 0.1} {y + h * 0.7} {x + w * 0.3} {y + h * 0.84}",
                 fill="none", stroke=CHROME.light, stroke_width=max(1.5, weight * 0.7), opacity=0.7))
    return out


def heart_silhouette(x: float, y: float, w: float, h: float) -> list[El]:
    """The shapes a heart_model(x, y, w, h) covers (its body and its vessels), to clip a
    picture's finish to the heart alone."""
    shapes = [path(_body(x, y + h * 0.14, w, h * 0.86))]
    hv = h * 0.42
    for u, v, vw, vh in VESSELS:
        shapes.append(El("rect", x=x + u * w, y=y + v * hv, width=vw * w, height=vh * hv))
    return shapes
