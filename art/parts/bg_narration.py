"""The message box behind narration; the text is a label over it."""
from kit import layout, narration_band

SIZE = layout.MESSAGE_BOX[2:]


def draw(pic):
    pic.add(narration_band(pic))
