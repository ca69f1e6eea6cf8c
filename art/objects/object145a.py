"""The narrow stack of cartons in front of the breaker box, on transparency round its cartons
(it slides one column's width to the left into the bare wall)."""
from kit.views.spare044 import FINISH, narrow_shapes, narrow_stack

AT = (460, 150)
SIZE = (100, 420)


def draw(pic):
    pic.add(FINISH.object(pic, AT, narrow_stack(pic), silhouette=narrow_shapes()))
