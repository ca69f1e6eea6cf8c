"""The SVG document model the drawings write into: elements, path data and the picture itself.

A drawing never writes SVG text by hand; it builds elements with these helpers, so every
picture comes out well-formed, numbers are written compactly and ids never collide.
"""
from __future__ import annotations

from typing import Callable, Iterable
from xml.sax.saxutils import quoteattr

Point = tuple[float, float]


def num(value: float) -> str:
    """A number as SVG wants it: at most two decimals, no trailing zeros, no '-0'."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attr_name(key: str) -> str:
    # Python names cannot hold '-' or ':'; stroke_width -> stroke-width, class_ -> class.
    if key.endswith("_"):
        key = key[:-1]
    return key.replace("__", ":").replace("_", "-")


def _attr_value(value) -> str:
    if isinstance(value, float):
        return num(value)
    return str(value)


class El:
    """One SVG element with attributes and children (elements or raw text for <style>)."""

    def __init__(self, tag: str, *children: "El | None", **attrs):
        self.tag = tag
        self.attrs = {_attr_name(k): _attr_value(v) for k, v in attrs.items() if v is not None}
        self.children: list[El] = []
        self.add(*children)

    def add(self, *children: "El | Iterable[El] | None") -> "El":
        for child in children:
            if child is None:
                continue
            if isinstance(child, El):
                self.children.append(child)
            else:
                self.add(*child)
        return self

    def set(self, **attrs) -> "El":
        self.attrs.update({_attr_name(k): _attr_value(v) for k, v in attrs.items() if v is not None})
        return self

    def write(self, out: list[str]) -> None:
        attrs = "".join(f" {k}={quoteattr(v)}" for k, v in self.attrs.items())
        if not self.children:
            out.append(f"<{self.tag}{attrs}/>")
            return
        out.append(f"<{self.tag}{attrs}>")
        for child in self.children:
            child.write(out)
        out.append(f"</{self.tag}>")


def group(*children, **attrs) -> El:
    return El("g", *children, **attrs)


def rect(x: float, y: float, w: float, h: float, r: float = 0, **attrs) -> El:
    return El("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=float(r) if r else None, **attrs)


def circle(cx: float, cy: float, r: float, **attrs) -> El:
    return El("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)


def ellipse(cx: float, cy: float, rx: float, ry: float, **attrs) -> El:
    return El("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **attrs)


def line(x1: float, y1: float, x2: float, y2: float, **attrs) -> El:
    return El("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **attrs)


def points_text(points: Iterable[Point]) -> str:
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points: Iterable[Point], **attrs) -> El:
    return El("polygon", points=points_text(points), **attrs)


def polyline(points: Iterable[Point], **attrs) -> El:
    return El("polyline", points=points_text(points), **attrs)


def path(d: "str | PathData", **attrs) -> El:
    return El("path", d=str(d), **attrs)


def translate(x: float, y: float) -> str:
    return f"translate({num(x)} {num(y)})"


def rotate(degrees: float, cx: float = 0, cy: float = 0) -> str:
    return f"rotate({num(degrees)} {num(cx)} {num(cy)})"


class PathData:
    """Path data written with method calls: PathData().M(0, 0).L(10, 0).Z()."""

    def __init__(self):
        self.parts: list[str] = []

    def _cmd(self, letter: str, *values: float) -> "PathData":
        self.parts.append(letter + " ".join(num(v) for v in values))
        return self

    def M(self, x, y): return self._cmd("M", x, y)
    def L(self, x, y): return self._cmd("L", x, y)
    def H(self, x): return self._cmd("H", x)
    def V(self, y): return self._cmd("V", y)
    def Q(self, cx, cy, x, y): return self._cmd("Q", cx, cy, x, y)
    def C(self, c1x, c1y, c2x, c2y, x, y): return self._cmd("C", c1x, c1y, c2x, c2y, x, y)
    def A(self, rx, ry, rotation, large, sweep, x, y):
        return self._cmd("A", rx, ry, rotation, int(large), int(sweep), x, y)
    def Z(self):
        self.parts.append("Z")
        return self

    def poly(self, points: Iterable[Point], closed: bool = True) -> "PathData":
        for i, (x, y) in enumerate(points):
            (self.M if i == 0 else self.L)(x, y)
        return self.Z() if closed else self

    def __str__(self) -> str:
        return " ".join(self.parts)


class Picture:
    """One picture: its size in design pixels, its definitions and its drawing.

    `define` keeps one copy of each shared definition (a filter, a gradient) however many
    parts ask for it, keyed by what it is made of.
    """

    def __init__(self, name: str, width: float, height: float):
        self.name = name
        self.width = width
        self.height = height
        self.defs: list[El] = []
        self.body = group()
        self._ids: dict[object, str] = {}
        self._count = 0

    def add(self, *elements) -> "Picture":
        self.body.add(*elements)
        return self

    def uid(self, prefix: str) -> str:
        self._count += 1
        return f"{prefix}{self._count}"

    def define(self, key: object, make: Callable[[str], El]) -> str:
        """Returns the id of the definition `make(id)`, made once per key."""
        if key not in self._ids:
            ident = self.uid(str(key[0]) if isinstance(key, tuple) else "d")
            self._ids[key] = ident
            self.defs.append(make(ident))
        return self._ids[key]

    def define_new(self, prefix: str, make: Callable[[str], El]) -> str:
        """Returns the id of a definition used once (a clip of one shape)."""
        ident = self.uid(prefix)
        self.defs.append(make(ident))
        return ident

    def to_svg(self, density: float = 1) -> str:
        root = El("svg", xmlns="http://www.w3.org/2000/svg",
                  width=num(self.width * density), height=num(self.height * density),
                  viewBox=f"0 0 {num(self.width)} {num(self.height)}")
        if self.defs:
            root.add(El("defs", *self.defs))
        root.add(*self.body.children)
        out: list[str] = []
        root.write(out)
        return "\n".join(out) + "\n"


def url(ident: str) -> str:
    return f"url(#{ident})"
