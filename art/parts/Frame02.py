"""The item popup's frame for a newly obtained item: brass, glowing warm, with sparkles."""
from kit import BRASS, item_frame, layout

SIZE = layout.ITEM_POPUP_FRAME[2:]


def draw(pic):
    pic.add(item_frame(pic, metal=BRASS, backdrop=("#54493a", "#231f1c"), new=True))
