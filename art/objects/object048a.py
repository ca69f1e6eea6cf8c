"""The music box's drawer sprung open, the wooden heart lying in it (shown once the coin is in
the slot; taking the heart lets it slide shut)."""
from kit.views.spare023 import FINISH, scene

AT = (180, 470)
SIZE = (260, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, drawer_state="open", heart=True)))
