"""The tap running hot, laid over the shut tap (it starts transparent and switches in): the
stream into the bowl, the steam rising from it and fogging the mirror round the digits a
finger once wrote there, 8 1 0 6."""
from kit import in_view
from kit.views.spare004 import running_water

AT = (170, 40)
SIZE = (340, 480)


def draw(pic):
    pic.add(in_view(AT, running_water(pic)))
