"""The new-item burst's particle: a warm glint (the emitter tints it)."""
from kit import sparkle_star

SIZE = (64, 64)


def draw(pic):
    pic.add(sparkle_star(pic, 32, 32, 44))
