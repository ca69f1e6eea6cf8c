"""Elein's letter lying in the box, its envelope marked with a crayon heart."""
from kit.views.spare068 import FINISH, scene

AT = (190, 240)
SIZE = (300, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, letter=True)))
