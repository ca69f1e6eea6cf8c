"""Film viewer 2 close up: its lit screen and its X-ray (the left light's sign and the right
light's digit are pictures over it, shown when their light is on)."""
from kit import CLOSEUP
from kit.views.closeup_films import FINISH, film_scene, frame

SIZE = CLOSEUP


def draw(pic):
    pic.add(film_scene(pic, 2))
    FINISH.background(pic)
    pic.add(frame(pic))
