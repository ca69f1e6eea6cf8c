"""The bare mattress with its old stain, the pillow lying in it and a glint under the
pillow (it goes once the clean sheet covers it, leaving the made bed beneath)."""
from kit.views.spare041 import FINISH, scene

AT = (80, 100)
SIZE = (500, 510)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, bed="bare")))
