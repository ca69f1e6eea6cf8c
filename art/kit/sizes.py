"""The picture sizes every drawing of a kind shares, in design pixels (docs/content/ART.md)."""

SCREEN = (750, 1334)        # the whole portrait screen (start menu, curtains, story pages)
VIEW = (750, 1000)          # a view background: the room band between header and footer
ICON = (96, 96)             # an inventory icon
ITEM_PICTURE = (480, 480)   # an item popup picture
CLOSEUP = (680, 680)        # a close-up popup picture
