"""The scraper lying in the open tool chest."""
from kit.views.bg_game04_04a import FINISH, scene

AT = (400, 710)
SIZE = (160, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, scraper_there=True)))
