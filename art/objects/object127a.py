"""The ultraviolet code on the filing cabinet's label, glowing violet under the penlight: "2/2" and "427"."""
from kit.views.spare056 import FINISH, scene

AT = (220, 370)
SIZE = (240, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, code_lit=True)))
