"""The best ending's picture: dawn over the road into town. The sun's rim on the hills in the
east, the sky paling from night above to gold along the horizon, the town's roofs below still
in shadow with a few windows lit, the road running down the hill to it, and far down it a
walker on his way. The lower two thirds, the dark hillside and the road, stay quiet for the
story's lines."""
from kit import SCREEN, film, linear, path, polygon
from kit.outdoor.landscape import dark_foot, graded_sky, hill, road, sun_rising, town

SIZE = SCREEN
HORIZON = 430


def walker(x: float, y: float, h: float):
    """A man walking away down the road, in silhouette."""
    return path(f"M{x - h * 0.09} {y} L{x - h * 0.05} {y - h * 0.5} Q{x - h * 0.1} {y - h * 0.72} "
                f"{x} {y - h * 0.78} Q{x + h * 0.1} {y - h * 0.72} {x + h * 0.05} {y - h * 0.5} "
                f"L{x + h * 0.1} {y} Z M{x} {y - h * 0.8} a{h * 0.08} {h * 0.09} 0 1 0 0.1 0 Z",
                fill="#141a22")


def draw(pic):
    w, h = SIZE
    pic.add(graded_sky(pic, HORIZON, [(0, "#0f1726"), (0.4, "#2b3a55"), (0.72, "#7b6f7a"),
                                      (0.9, "#d79a6a"), (1, "#f2c28a")]))
    pic.add(sun_rising(pic, 520, HORIZON - 34, 24))
    pic.add(hill(pic, [(-20, HORIZON - 24), (180, HORIZON - 50), (420, HORIZON - 14), (760, HORIZON - 40)],
                 HORIZON + 30, "#3c3a44"))
    pic.add(town(pic, 40, 720, HORIZON + 34, 44, "#242630", windows="#f0c98a", seed="town-dawn"))
    pic.add(hill(pic, [(-20, HORIZON + 60), (300, HORIZON + 30), (500, HORIZON + 40), (770, HORIZON + 20)],
                 h, "#1b1f27"))
    pic.add(road(pic, 360, HORIZON + 40, 190, 600, h, "#25282e", edge="#5a5955"))
    # The road's far end takes the dawn, so the walker stands out against it.
    pic.add(polygon([(330, HORIZON + 140), (392, HORIZON + 140), (362, HORIZON + 40), (358, HORIZON + 40)],
                    fill=linear(pic, 0, HORIZON + 40, 0, HORIZON + 140,
                                [(0, "#c98d62", 0.8), (1, "#c98d62", 0)])))
    pic.add(walker(364, HORIZON + 96, 42))
    pic.add(dark_foot(pic, HORIZON + 60, strength=0.75))
    film(pic, grain_strength=0.08, vignette_strength=0.7)
