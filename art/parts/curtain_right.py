"""The right panel of the curtain ("CurtainOpen" / "CurtainClosure" move it)."""
from kit import curtain_panel, layout

SIZE = layout.CURTAIN_PANEL


def draw(pic):
    pic.add(curtain_panel(pic, "right", seed="right"))
