"""The bad ending's picture: the empty road at night under a streetlamp. Stars over a black
hill, the road running off into the dark, one sodium lamp standing by it a little way off, its
pool of light on the tarmac and nothing in it; the hospital a last dark shape far back on its
hill. The road in front goes into darkness, quiet for the story's lines."""
from kit import SCREEN, film, group, moon, night_sky, rect, street_lamp
from kit.outdoor.landscape import dark_foot, hill, road

SIZE = SCREEN
HORIZON = 470


def draw(pic):
    w, h = SIZE
    pic.add(night_sky(pic, HORIZON, stars=70, seed="ending-night"))
    pic.add(moon(pic, 160, 140, 18, clouds=3, seed="ending-night"))
    pic.add(hill(pic, [(-20, HORIZON - 60), (200, HORIZON - 110), (360, HORIZON - 70), (760, HORIZON - 20)],
                 HORIZON + 20, "#151a22"))
    # The hospital far back on the hill, one window still lit.
    far = group(rect(160, HORIZON - 150, 90, 44, fill="#0f131a"), rect(190, HORIZON - 170, 30, 24, fill="#0f131a"),
                rect(206, HORIZON - 134, 6, 7, fill="#8fa596"))
    pic.add(far)
    pic.add(rect(0, HORIZON, w, h - HORIZON, fill="#0d1016"))
    pic.add(road(pic, 420, HORIZON, 120, 720, h, "#16191f", edge="#2a2e35"))
    pic.add(street_lamp(pic, 560, HORIZON + 120, 300, arm=-58))
    pic.add(dark_foot(pic, HORIZON + 180, strength=0.8))
    film(pic, grain_strength=0.08, vignette_strength=0.75)
