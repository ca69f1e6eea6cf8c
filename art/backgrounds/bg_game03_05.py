"""The operating theatre, the anaesthesia cart's drawer open and empty, the mannequin's arm in
the blood pressure cuff and its reading lit."""
from kit import VIEW
from kit.views.bg_game03_05 import FINISH, scene

SIZE = VIEW


def draw(pic):
    pic.add(scene(pic))
    FINISH.background(pic)
