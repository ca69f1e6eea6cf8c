"""Writes the placed screens and items as node templates, in the shapes the controller expects
(docs/game/README.md): a room with its main and close-up views, a close-up popup, an item popup.
Views live in the world (100 design pixels a unit, the view's picture centred on the origin);
popups on the canvas, in design pixels."""

from .design_rules import Rule
from .layout_sheet import SCREEN_SIZE, Rect
from .screens import PlacedItem, PlacedLabel, PlacedNode, PlacedScreen

PIXELS_PER_UNIT = 100
LAYERS = {"main": "MainRoom", "close-up": "SubRoom", "popup": "SparePopup", "item": "ItemPopup"}
# A main view draws its background lowest; a close-up view follows it in the tree at order 0,
# so it covers the main view with everything on it.
BACKGROUND_ORDER = {"main": -100, "close-up": 0}
TRANSPARENT = [1, 1, 1, 0]


def room(main: PlacedScreen, close_ups: list[PlacedScreen]) -> dict:
    """Templates/<main view id>: the parent room node, its main view and its close-up views."""
    return _node(main.id, LAYERS["main"], NOWHERE, [],
                 [_view(main, active=True)] + [_view(c, active=False) for c in close_ups])


def popup(screen: PlacedScreen) -> dict:
    """Templates/<spare id>: the popup's picture and its event nodes, on the canvas."""
    space = CanvasSpace(screen.size, LAYERS["popup"])
    whole = Rect(0, 0, *screen.size)
    event_area = _node("EventArea", space.layer, space.place(whole, whole), _effects(screen.area_effects),
                       [_event_node(p, space) for p in screen.nodes])
    return _node(screen.id, space.layer, space.place(whole, whole),
                 [_sprite("UiImage", f"Sprite/popups#{screen.id}")], [event_area])


def item(placed: PlacedItem) -> dict:
    """Templates/<item id>: the item popup's picture, its collider and rules, its state pictures
    (the first shown, the others inactive)."""
    space = CanvasSpace(SCREEN_SIZE["item"], LAYERS["item"])
    whole = Rect(0, 0, *SCREEN_SIZE["item"])
    states = [_node(state, space.layer, space.place(whole, whole), [_sprite("UiImage", f"Sprite/popups#{picture}")],
                    [_label(label, space, whole) for label in placed.labels.get(state, [])], active=i == 0)
              for i, (state, picture) in enumerate(placed.states)]
    components = [_sprite("UiImage", f"Sprite/popups#{placed.id}"), space.collider(whole, whole),
                  touch_event(placed.rules)]
    return _node(placed.id, space.layer, space.place(whole, whole), components, states)


def touch_event(rules: list[Rule]) -> dict:
    return {"type": "TouchEvent", "eventItemList": [_rule(rule) for rule in rules]}


def _rule(rule: Rule) -> dict:
    """A rule as `TouchEvent` reads it: only the fields that are set; lines last-first."""
    out = {"eventType": rule.kind, "eventId": rule.id}
    optional = {
        "eventIdSuffix": rule.suffix,
        "eventRequirementId": rule.requirement,
        "eventLockIdList": rule.locks,
        "eventMessageType": rule.message_type,
        "eventMessageList": rule.japanese[::-1],
        "eventMessageListEN": rule.english[::-1],
        # Paths in the design start at the EventArea; the rule sits on an event node below it.
        "eventLinkedObject1": rule.linked[0] and "../" + rule.linked[0],
        "eventLinkedObject2": rule.linked[1] and "../" + rule.linked[1],
    }
    out.update({key: value for key, value in optional.items() if value})
    return out


def _view(screen: PlacedScreen, active: bool) -> dict:
    space = WorldSpace(screen.size, LAYERS[screen.kind])
    background = _sprite("SpriteRenderer", f"Sprite/backgrounds#{screen.id}",
                         sortingOrder=BACKGROUND_ORDER[screen.kind])
    return _node(screen.id, space.layer, NOWHERE, [], [
        _node("Background", space.layer, NOWHERE, [background]),
        _node("Canvas", space.layer, NOWHERE, [{"type": "Canvas", "sortingOrder": 0}]),
        _node("EventArea", space.layer, NOWHERE, _effects(screen.area_effects),
              [_event_node(p, space) for p in screen.nodes]),
    ], active=active)


def _event_node(placed: PlacedNode, space) -> dict:
    """An event node at the centre of its rect; its collider on itself, or on its TouchPoint
    when it has an object action (the TouchPoint hides with the faded object)."""
    design, rect, collider = placed.design, placed.row.rect, placed.row.collider
    components = []
    if design.rules:
        components.append(touch_event(design.rules))
    if design.component:
        # Its node references start at the EventArea, like the rules' linked objects.
        components.append({"type": design.component.type,
                           **{key: "../" + path for key, path in design.component.fields.items()}})
    if collider and not design.touch_point:
        components.append(space.collider(collider, rect))
    children = []
    if design.picture:
        picture = _sprite(space.picture_type, f"Sprite/objects#{design.picture}")
        if design.transparent:
            picture["color"] = TRANSPARENT
        children.append(_node("Object", space.layer, space.place(rect, rect),
                              [picture, *_effects(placed.object_effects)]))
    children += [_label(label, space, rect) for label in placed.labels]
    if design.touch_point:
        handle = _sprite(space.picture_type, f"Sprite/objects#tp_{design.name}")
        children.append(_node("TouchPoint", space.layer, space.place(collider, rect),
                              [handle, space.collider(collider, collider)]))
    return _node(design.name, space.layer, space.place(rect, None), components + _effects(placed.node_effects),
                 children, active=not design.inactive)


def _label(label: PlacedLabel, space, parent: Rect) -> dict:
    """Words over a picture: a text in its box, in the player's language."""
    return _node(label.name, space.layer, space.place(label.rect, parent), [
        {"type": "TextLabel", "text": "", "fontSize": label.size, "alignment": label.align,
         "color": list(label.colour)},
        {"type": "LocalizedText", "japanese": label.japanese, "english": label.english}])


class WorldSpace:
    """Placement in the world: a node's position relative to its parent's rect (None: the
    screen's centre), in units."""

    picture_type = "SpriteRenderer"

    def __init__(self, size: tuple[int, int], layer: str):
        self.size, self.layer = size, layer

    def offset(self, rect: Rect, parent: Rect | None) -> list[float]:
        x, y = rect.centre
        px, py = parent.centre if parent else (self.size[0] / 2, self.size[1] / 2)
        return [_number((x - px) / PIXELS_PER_UNIT), _number((py - y) / PIXELS_PER_UNIT)]

    def place(self, rect: Rect, parent: Rect | None) -> tuple[dict, list[dict]]:
        offset = self.offset(rect, parent)
        return ({"position": offset} if any(offset) else {}), []

    def collider(self, collider: Rect, rect: Rect) -> dict:
        return _box_collider(self.offset(collider, rect),
                             [_number(collider.w / PIXELS_PER_UNIT), _number(collider.h / PIXELS_PER_UNIT)])


class CanvasSpace:
    """Placement on the canvas: a RectTransform relative to its parent's rect (None: the
    screen), in design pixels, y up."""

    picture_type = "UiImage"

    def __init__(self, size: tuple[int, int], layer: str):
        self.size, self.layer = size, layer

    def offset(self, rect: Rect, parent: Rect | None) -> list[float]:
        x, y = rect.centre
        px, py = (parent or Rect(0, 0, *self.size)).centre
        return [_number(x - px), _number(py - y)]

    def place(self, rect: Rect, parent: Rect | None) -> tuple[dict, list[dict]]:
        transform = {"type": "RectTransform", "sizeDelta": [rect.w, rect.h]}
        offset = self.offset(rect, parent)
        if any(offset):
            transform["anchoredPosition"] = offset
        return {}, [transform]

    def collider(self, collider: Rect, rect: Rect) -> dict:
        return _box_collider(self.offset(collider, rect), [collider.w, collider.h])


def _box_collider(offset: list[float], size: list[float]) -> dict:
    out = {"type": "BoxCollider2D", "size": size}
    if any(offset):
        out["offset"] = offset
    return out


NOWHERE = ({}, [])  # a node at its parent's place, with no RectTransform


def _node(name: str, layer: str, placement: tuple[dict, list[dict]], components: list[dict],
          children: list[dict] | None = None, active: bool = True) -> dict:
    keys, placing = placement
    out: dict = {"name": name, "layer": layer, **keys}
    if not active:
        out["active"] = False
    if placing + components:
        out["components"] = placing + components
    if children:
        out["children"] = children
    return out


def _sprite(kind: str, sprite: str, **fields) -> dict:
    return {"type": kind, "sprite": sprite, **fields}


def _effects(effects: list[str]) -> list[dict]:
    return [{"type": effect} for effect in effects]


def _number(value: float) -> float | int:
    value = round(value, 4) + 0.0  # + 0.0 turns -0.0 into 0.0
    return int(value) if value.is_integer() else value
