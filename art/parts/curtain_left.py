"""The left panel of the curtain ("CurtainOpen" / "CurtainClosure" move it)."""
from kit import curtain_panel, layout

SIZE = layout.CURTAIN_PANEL


def draw(pic):
    pic.add(curtain_panel(pic, "left", seed="left"))
