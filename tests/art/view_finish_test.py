"""A view's object pictures lie on its background without a seam: a picture cropped from the
view's scene with ViewFinish.object has the background's very pixels where the two agree, the
grain included (stitched grain would not: its specks move with the picture's size). And the
one-point perspective the views are laid out in keeps its promises."""
from __future__ import annotations

import struct
import unittest
import zlib

from art_test_support import REPO

import art_sources  # noqa: E402

art_sources.use_kit(REPO / "art")

import kit  # noqa: E402
from kit.filters import grain  # noqa: E402


def pixels(png: bytes) -> tuple[int, int, list[tuple[int, ...]]]:
    """Width, height and RGBA pixels of an 8-bit RGB or RGBA PNG, as rsvg-convert writes."""
    pos, width, height, channels, data = 8, 0, 0, 4, b""
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            data += body
    raw, stride = zlib.decompress(data), width * channels
    rows, previous = [], bytearray(stride)
    for r in range(height):
        kind, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            p = a + b - c
            predictor = (a if abs(p - a) <= min(abs(p - b), abs(p - c)) else
                         b if abs(p - b) <= abs(p - c) else c)
            line[i] = (line[i] + (0, a, b, (a + b) // 2, predictor)[kind]) & 255
        rows.append(line)
        previous = line
    out = []
    for line in rows:
        for x in range(width):
            px = tuple(line[x * channels:(x + 1) * channels])
            out.append(px if channels == 4 else px + (255,))
    return width, height, out


def render(pic: kit.Picture) -> tuple[int, int, list[tuple[int, ...]]]:
    return pixels(art_sources.render_png(pic.to_svg()))


LIGHT = kit.Light(source=(375, 60), colour=kit.TUBE_LIGHT)
FINISH = kit.ViewFinish(LIGHT, grain=0.2, vignette=0.7)
AT, SIZE = (520, 600), (150, 120)        # toward a corner, where the vignette is strong


def scene(pic: kit.Picture, drawer: str):
    return kit.group(kit.room_shell(pic, (110, 86, 640, 640), seed="test"),
                     kit.drawer_front(pic, 540, 620, 110, 60) if drawer == "closed" else
                     kit.drawer_open(pic, 540, 620, 110, 60, pull=0.5))


def background() -> kit.Picture:
    pic = kit.Picture("bg", *kit.VIEW)
    pic.add(scene(pic, "open"))
    FINISH.background(pic)
    return pic


def worst_difference(crop, whole, region) -> int:
    (w, _, crop_px), (bw, _, bg_px) = crop, whole
    x0, y0, x1, y1 = region
    return max(max(abs(a - b) for a, b in zip(crop_px[y * w + x][:3],
                                               bg_px[(y + AT[1]) * bw + x + AT[0]][:3]))
               for y in range(y0, y1) for x in range(x0, x1))


class ObjectsLieOnTheirBackground(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.background = render(background())

    def crop(self, drawer: str, finish=FINISH):
        pic = kit.Picture("object", *SIZE)
        pic.add(finish.object(pic, AT, scene(pic, drawer)))
        return render(pic)

    def test_the_same_state_is_the_background_pixel_for_pixel(self):
        crop = self.crop("open")
        self.assertTrue(all(p[3] == 255 for p in crop[2]), "a crop covers its rectangle")
        self.assertLessEqual(worst_difference(crop, self.background, (0, 0, *SIZE)), 1)

    def test_a_changed_state_differs_only_where_it_changed(self):
        crop = self.crop("closed")
        # The drawer is drawn at 540..650 x 620..710 of the view: 20..130 x 20..110 here.
        self.assertLessEqual(worst_difference(crop, self.background, (0, 0, SIZE[0], 14)), 1)
        self.assertGreater(worst_difference(crop, self.background, (30, 30, 120, 100)), 20)

    def test_stitched_grain_would_leave_a_seam(self):
        class Stitched(kit.ViewFinish):
            def layers(self, pic, clip=None):
                out = super().layers(pic, clip)
                out[1] = grain(pic, self.grain, size=self.size, stitch=True)
                if clip:
                    out[1].set(clip_path=kit.url(clip))
                return out

        crop = self.crop("open", Stitched(LIGHT, grain=0.2, vignette=0.7))
        self.assertGreater(worst_difference(crop, self.background, (0, 0, *SIZE)), 4)


class Perspective(unittest.TestCase):
    def setUp(self):
        self.p = kit.Perspective()

    def test_points_slide_along_their_depth_line(self):
        x, y = self.p.at_y((60, 790), 595)
        self.assertAlmostEqual(x, 375 - 315 / 2)
        self.assertEqual(self.p.at_x((60, 790), 375 - 315 / 2), (375 - 315 / 2, 595))
        self.assertEqual(self.p.deeper((175, 600), 2), (275, 500))
        with self.assertRaises(ValueError):
            self.p.at_y((100, 400), 500)

    def test_the_regions_round_a_back_wall_tile_the_frame(self):
        def area(points):
            return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in
                           zip(points, points[1:] + points[:1]))) / 2

        regions = self.p.regions((110, 86, 640, 640))
        self.assertAlmostEqual(sum(area(r) for r in regions.values()), 750 * 1000)
        self.assertAlmostEqual(sum(area(r) for r in self.p.regions((0, 80, 750, 640)).values()),
                               750 * 1000)

    def test_a_side_wall_is_spaced_evenly_in_depth(self):
        wall = self.p.side_wall((40, 200), (40, 700), 230)
        self.assertEqual(wall.point(0, 0), (40, 700))
        self.assertEqual(wall.point(1, 1)[0], 230)
        # Halfway in depth lies nearer the far edge than halfway across the picture.
        middle = wall.point(0.5, 0)
        self.assertGreater(middle[0], 135)
        self.assertAlmostEqual(1 / (middle[0] - 375), (1 / (40 - 375) + 1 / (230 - 375)) / 2)
        # And on the floor line through the vanishing point.
        self.assertAlmostEqual(self.p.at_x((40, 700), middle[0])[1], middle[1])

    def test_boxes_show_the_faces_the_eye_can_see(self):
        below_right = self.p.box_faces(444, 460, 100, 80, 1.2)
        self.assertEqual(sorted(below_right), ["front", "left", "top"])
        above_left = self.p.box_faces(40, 100, 100, 80, 1.2)
        self.assertEqual(sorted(above_left), ["bottom", "front", "right"])


if __name__ == "__main__":
    unittest.main()
