"""The display case, its glazed door shut under the shape dials (it fades away as the
door opens)."""
from kit.views.bg_game04_02 import FINISH, scene

AT = (530, 420)
SIZE = (190, 360)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, case_state="shut")))
