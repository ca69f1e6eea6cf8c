"""The ultraviolet code on the bookcase's label, glowing violet under the penlight: "1/2" and "381"."""
from kit.views.spare055 import FINISH, scene

AT = (220, 370)
SIZE = (240, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, code_lit=True)))
