"""The sign on film 1 that the lighting panel's left light brings out, glowing blue."""
from kit.views.closeup_films import SIGN_AT, sign

SIZE = SIGN_AT[2:]


def draw(pic):
    pic.add(sign(pic, 1, SIGN_AT))
