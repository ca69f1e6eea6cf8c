"""The digit on film 5 that the lighting panel's right light brings out, glowing amber."""
from kit.views.closeup_films import SIGN_AT, digit

SIZE = SIGN_AT[2:]


def draw(pic):
    pic.add(digit(pic, 5, SIGN_AT))
