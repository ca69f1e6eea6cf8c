"""The low filing cabinet under the safe, a barcode label on its upper drawer."""
from kit.views.bg_game04_06 import FINISH, scene

AT = (530, 480)
SIZE = (190, 330)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
