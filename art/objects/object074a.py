"""The black crust over the handrail (it goes once the scraper takes it off, leaving the
carved shapes beneath)."""
from kit.views.spare043 import FINISH, scene

AT = (60, 240)
SIZE = (560, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, crust_there=True)))
