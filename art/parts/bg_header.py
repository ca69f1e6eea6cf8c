"""The header bar: steel, a name plate for the room's name and the sunk tray of the
inventory, drawn around the rectangles of kit.layout."""
from kit import bar, layout, name_plate, tray

SIZE = layout.HEADER[2:]


def draw(pic):
    pic.add(bar(pic, *SIZE, edge="bottom", seed="header"))
    pic.add(name_plate(pic, *layout.ROOM_NAME))
    pic.add(tray(pic, *layout.INVENTORY_TRAY))
