"""The wooden heart model lying on a cradle, alone on transparency: the same picture on the
office's pedestal (spare053) and on the heart machine's cradle (spare054)."""
from kit.views.spare053 import FINISH, heart, heart_shapes

AT = (260, 170)
SIZE = (160, 180)


def draw(pic):
    pic.add(FINISH.object(pic, AT, heart(pic, "wooden"), silhouette=heart_shapes()))
