"""Puts the design's nodes on the layout sheet's rectangles: one placed screen per view and
close-up popup, one placed item per item popup, and every disagreement between the two, or
with what the controller does with the nodes, as a problem."""

import re
from dataclasses import dataclass, field
from itertools import combinations

from .design_rules import Design, Node, Rule
from .layout_sheet import CLOSE_BUTTON_CORNER, SCREEN_SIZE, LabelRow, Layout, Rect, Row, Sheet
from .problems import DESIGN_FILE, LAYOUT_FILE, Problems

MIN_COLLIDER = 96

# The rule kinds each screen can run: moves belong to views, item changes to the item popup.
SCREEN_KINDS = {
    "view": {"GET_ITEM", "MOVE_MAIN_ROOM", "MOVE_SUB_ROOM", "LOOK_SPARE", "KEY_EVENT",
             "OBJECT_ACTION", "LOOK_GIMMICK", "DISPLAY_MESSAGE"},
    "popup": {"GET_ITEM", "OBJECT_CHANGE_STATE", "KEY_EVENT", "OBJECT_ACTION", "LOOK_GIMMICK",
              "DISPLAY_MESSAGE"},
    "item": {"ITEM_CHANGE_STATE", "ITEM_SYNTHESIZE", "ITEM_CHANGE_SELF", "ITEM_DISASSEMBLE",
             "DISPLAY_MESSAGE"},
}
# The table a rule's id must be found in, by kind; ids of the other kinds are flags.
ID_TABLES = {"GET_ITEM": "items", "MOVE_MAIN_ROOM": "rooms", "MOVE_SUB_ROOM": "rooms",
             "LOOK_SPARE": "spares", "LOOK_GIMMICK": "gimmicks", "ITEM_CHANGE_SELF": "items"}
ID_FORMS = {"KEY_EVENT": r"ke\w+", "OBJECT_ACTION": r"ac\d{3}"}
# What an object action does to its Object: the tap's water switches, "ac011" only moves the
# boxes, every other action fades the object out.
ACTION_EFFECTS = {"ac007": "ObjectSwitcher", "ac011": None}


@dataclass
class PlacedLabel:
    """Words over a picture, in both languages, in their text box of the screen's picture."""
    name: str
    rect: Rect
    size: int
    colour: tuple[float, float, float, float]
    align: str
    japanese: str
    english: str


@dataclass
class PlacedNode:
    design: Node
    row: Row
    object_effects: list[str] = field(default_factory=list)
    node_effects: list[str] = field(default_factory=list)
    labels: list[PlacedLabel] = field(default_factory=list)

    @property
    def name(self) -> str:
        return self.design.name


@dataclass
class PlacedScreen:
    kind: str  # "main", "close-up" or "popup"
    id: str
    size: tuple[int, int]
    nodes: list[PlacedNode]
    area_effects: list[str] = field(default_factory=list)


@dataclass
class PlacedItem:
    id: str
    states: list[tuple[str, str]]  # (state node, picture)
    rules: list[Rule]
    labels: dict[str, list[PlacedLabel]] = field(default_factory=dict)  # by state


@dataclass
class Placed:
    screens: dict[str, PlacedScreen]
    items: dict[str, PlacedItem]


def place(design: Design, layout: Layout, problems: Problems) -> Placed:
    screens = {}
    for sheet in layout.sheets.values():
        screen = _place_screen(sheet, design, problems)
        if screen:
            screens[screen.id] = screen
    _check_close_ups(layout, design, problems)
    _add_popup_effects(screens)
    _check_picture_sizes(screens, problems)
    items = {}
    for item_id, states in layout.items.items():
        item = _place_item(item_id, states, design, problems)
        if item:
            items[item_id] = item
    for label in layout.labels:
        _place_label(label, design, screens, items, problems)
    return Placed(screens, items)


def _place_label(row: LabelRow, design: Design, screens: dict[str, PlacedScreen],
                 items: dict[str, PlacedItem], problems: Problems) -> None:
    """A label goes under an event node of a close-up popup or a state of an item popup, over
    that node's picture, with its words from the design's labels table."""
    def problem(text):
        problems.add(LAYOUT_FILE, row.screen, f"{row.node}/{row.label}", text)

    screen, item = screens.get(row.screen), items.get(row.screen)
    if (screen is None or screen.kind != "popup") and item is None:
        return problem("labels lie over the picture of a close-up popup or an item popup the sheet lists")
    words = design.labels.get((row.screen, row.node, row.label))
    if words is None:
        return problem("no row in the design's labels table")
    width, height = SCREEN_SIZE["popup" if screen else "item"]
    if not row.rect.inside(width, height):
        return problem(f"the rect leaves the {width} x {height} picture")
    placed = PlacedLabel(row.label, row.rect, row.size, row.colour, row.align, *words)
    if item is not None:
        if row.node not in [state for state, _ in item.states]:
            return problem("is not a state of the item's picture")
        item.labels.setdefault(row.node, []).append(placed)
        return
    node = next((p for p in screen.nodes if p.name == row.node), None)
    if node is None or not node.design.picture:
        return problem("is not a node with a picture in this popup")
    node.labels.append(placed)


def _place_screen(sheet: Sheet, design: Design, problems: Problems) -> PlacedScreen | None:
    table = "rooms" if sheet.kind == "view" else "spares"
    if sheet.id not in design.ids.get(table, set()):
        problems.add(LAYOUT_FILE, sheet.id, None, f"unknown id: no row in the design's {table} table")
        return None
    screen = design.screen(sheet.id)
    if screen is None:
        return None
    kind = "popup" if sheet.kind == "popup" else "close-up" if sheet.id in design.close_ups else "main"
    check = NodeChecks(design, problems, sheet, screen.nodes)
    rows = {row.name: row for row in sheet.rows}
    placed = []
    for node in screen.nodes:
        row = rows.get(node.name)
        if row is None:
            check.problem(node.name, "no layout row for this node of the design", LAYOUT_FILE)
            continue
        check.node(node, row)
        placed.append(PlacedNode(node, row))
    for row in sheet.rows:
        if not any(node.name == row.name for node in screen.nodes):
            check.problem(row.name, "a layout row without rules or picture: the design has no such node", LAYOUT_FILE)
    if [row.name for row in sheet.rows if row.name in {n.name for n in screen.nodes}] != [n.name for n in placed]:
        check.problem(None, "the rows are not in the design's order of nodes", LAYOUT_FILE)
    check.overlaps(placed)
    _add_node_effects(placed)
    return PlacedScreen(kind, sheet.id, sheet.size, placed)


class NodeChecks:
    """The checks of one screen's nodes against their rows, the id tables and the controller."""

    def __init__(self, design: Design, problems: Problems, sheet: Sheet, nodes: list[Node]):
        self.design, self.problems, self.sheet = design, problems, sheet
        self.nodes = {node.name: node for node in nodes}
        self.numbers = {node.number: node for node in nodes}

    def problem(self, node: str | None, text: str, file: str = DESIGN_FILE) -> None:
        self.problems.add(file, self.sheet.id, node, text)

    def node(self, node: Node, row: Row) -> None:
        name, has_rules = node.name, bool(node.rules)
        width, height = self.sheet.size
        # A node that only carries a component of the code has no picture, rules or collider.
        code_only = node.component is not None and not node.picture and not node.touch_area
        untouchable = node.picture_only or code_only
        if untouchable and has_rules:
            self.problem(name, "is \"picture only\" or only carries a component, but has rules")
        if not untouchable and not has_rules:
            self.problem(name, "has no rules and is not \"picture only\"")
        if node.touch_area == bool(node.picture) and not code_only:
            self.problem(name, "a touch area has no picture; every other node has an Object picture")
        if (row.collider is None) != untouchable:
            self.problem(name, "the collider must be — exactly for a \"picture only\" node "
                               "and one that only carries a component", LAYOUT_FILE)
        if self.sheet.kind == "popup" and row.collider and row.collider.overlaps(CLOSE_BUTTON_CORNER):
            self.problem(name, "the collider reaches into the top-right 100 x 100, where the close button sits",
                         LAYOUT_FILE)
        if row.pictures[:1] != ([node.picture] if node.picture else []):
            self.problem(name, f"the first picture must be the design's Object picture "
                               f"`{node.picture or '—'}`, not `{(row.pictures or ['—'])[0]}`", LAYOUT_FILE)
        for picture in row.pictures:
            self.picture_name(name, picture)
        has_action = any(rule.kind == "OBJECT_ACTION" for rule in node.rules)
        if node.touch_point != has_action:
            self.problem(name, "a TouchPoint belongs on exactly the nodes with an OBJECT_ACTION rule")
        if node.under is not None:
            upper = self.numbers.get(node.under)
            if upper is None or upper.number <= node.number:
                self.problem(name, f"lies under node {node.under}, which is not listed after it")
        for what, rect in (("rect", row.rect), ("collider", row.collider)):
            if rect and not rect.inside(width, height):
                self.problem(name, f"the {what} leaves the {width} x {height} picture", LAYOUT_FILE)
        if row.collider and (row.collider.w < MIN_COLLIDER or row.collider.h < MIN_COLLIDER):
            self.problem(name, f"the collider is smaller than {MIN_COLLIDER} x {MIN_COLLIDER}", LAYOUT_FILE)
        for rule in node.rules:
            check_rule(rule, self.sheet.kind, self.design, lambda text: self.problem(name, text))
            self.rule_on_node(node, rule)
        if node.component:
            for key, path in node.component.fields.items():
                if not self.leads_to_node(path):
                    self.problem(name, f"{node.component.type}.{key}: the path `{path}` leads to no node")

    def picture_name(self, name: str, picture: str) -> None:
        known = self.design.ids.get("objects", set()) | self.design.ids.get("items", set())
        if self.sheet.kind == "popup":
            if not (picture.endswith("a") and picture[:-1] in known):
                self.problem(name, f"picture `{picture}` is not an object or item id followed by \"a\"")
        elif picture not in known:
            self.problem(name, f"picture `{picture}` is not exactly an object or item id")

    def rule_on_node(self, node: Node, rule: Rule) -> None:
        # The thing taken is the item's own picture, or a container drawn with it inside.
        shown = re.sub(r"a$", "", node.picture)
        if rule.kind == "GET_ITEM" and shown != rule.id and shown not in self.design.ids.get("objects", set()):
            self.problem(node.name, f"GET_ITEM {rule.id}: the Object picture must show the item taken")
        for path in filter(None, rule.linked):
            if not self.leads_to_node(path):
                self.problem(node.name, f"{rule.kind} {rule.id}: the linked path `{path}` leads to no node")

    def leads_to_node(self, path: str) -> bool:
        """Whether a path relative to the EventArea ("Node", "Node/Object", "Node/TouchPoint")
        names a node this screen has."""
        target, _, child = path.partition("/")
        linked = self.nodes.get(target)
        children = {"": True, "Object": bool(linked and linked.picture),
                    "TouchPoint": bool(linked and linked.touch_point)}
        return linked is not None and children.get(child, False)

    def overlaps(self, placed: list[PlacedNode]) -> None:
        def above(node: Node):
            """The nodes this one lies under, directly or through others."""
            while node.under in self.numbers and self.numbers[node.under].number > node.number:
                node = self.numbers[node.under]
                yield node.name
        colliders = [(p.design, p.row.collider) for p in placed if p.row.collider]
        for (a, rect_a), (b, rect_b) in combinations(colliders, 2):
            if rect_a.overlaps(rect_b) and b.name not in above(a) and a.name not in above(b):
                self.problem(a.name, f"its collider overlaps that of {b.name}, and neither lies under the other",
                             LAYOUT_FILE)


def check_rule(rule: Rule, screen_kind: str, design: Design, problem) -> None:
    head = f"{rule.kind} {rule.id}".strip()
    if rule.kind not in SCREEN_KINDS[screen_kind]:
        problem(f"{head}: this kind of rule does nothing in a {screen_kind}")
    if not rule.id:
        problem(f"{rule.kind}: the rule has no id")
    table = ID_TABLES.get(rule.kind)
    if table and rule.id not in design.ids.get(table, set()):
        problem(f"{head}: unknown id, no row in the design's {table} table")
    if rule.kind == "MOVE_SUB_ROOM" and rule.id not in design.close_ups:
        problem(f"{head}: not a close-up view")
    if rule.kind == "MOVE_MAIN_ROOM" and rule.id in design.close_ups:
        problem(f"{head}: a close-up view is entered with MOVE_SUB_ROOM")
    form = ID_FORMS.get(rule.kind)
    if form and not re.fullmatch(form, rule.id):
        problem(f"{head}: the id of a {rule.kind} rule has the form {form}")
    if rule.requirement and rule.requirement not in design.ids.get("items", set()):
        problem(f"{head}: req=`{rule.requirement}` is no item id")
    messages = bool(rule.japanese or rule.english)
    if rule.kind == "DISPLAY_MESSAGE":
        if rule.remark == messages:
            problem(f"{head}: a message rule has either \"remark\" or both JP: and EN: lines")
        elif messages and not (rule.japanese and rule.english):
            problem(f"{head}: the message needs JP: and EN: lines")
    elif messages or rule.remark:
        problem(f"{head}: only DISPLAY_MESSAGE rules have messages or \"remark\"")
    if screen_kind == "item" and any(rule.linked):
        problem(f"{head}: an item popup has no nodes to link")


def _check_close_ups(layout: Layout, design: Design, problems: Problems) -> None:
    views = {sheet.id for sheet in layout.sheets.values() if sheet.kind == "view"}
    for close_up in sorted(design.close_ups):
        main = close_up[:-1]
        if main in views and close_up not in views:
            problems.add(LAYOUT_FILE, main, None, f"its close-up view {close_up} has no layout: the room needs both")
        if close_up in views and main not in views:
            problems.add(LAYOUT_FILE, close_up, None,
                         f"its main view {main} has no layout: the room template holds both")


def _add_node_effects(placed: list[PlacedNode]) -> None:
    by_name = {p.name: p for p in placed}
    for p in placed:
        for rule in p.design.rules:
            if rule.kind == "OBJECT_ACTION":
                _add(p.object_effects, ACTION_EFFECTS.get(rule.id, "ObjectFader"))
            if rule.kind == "KEY_EVENT" and p.design.picture:
                _add(p.object_effects, "EventFader")
            for path in filter(None, rule.linked):
                target, _, child = path.partition("/")
                if target in by_name and child in ("", "Object"):
                    linked = by_name[target]
                    _add(linked.object_effects if child else linked.node_effects, "EventFader")


def _add_popup_effects(screens: dict[str, PlacedScreen]) -> None:
    """A key event in a close-up popup may fade the popup's content as a whole and the object
    behind the popup (the door events do both)."""
    for popup in screens.values():
        if popup.kind != "popup" or not any(r.kind == "KEY_EVENT" for p in popup.nodes for r in p.design.rules):
            continue
        _add(popup.area_effects, "EventFader")
        for view in screens.values():
            for p in view.nodes:
                if view.kind != "popup" and p.design.picture and any(
                        r.kind == "LOOK_SPARE" and r.id == popup.id for r in p.design.rules):
                    _add(p.object_effects, "EventFader")


def _check_picture_sizes(screens: dict[str, PlacedScreen], problems: Problems) -> None:
    """A view's sprites are drawn at their own size, so one picture cannot serve two sizes."""
    sizes: dict[str, tuple[tuple[int, int], str]] = {}
    for screen in screens.values():
        if screen.kind == "popup":
            continue
        for p in screen.nodes:
            drawn = [(picture, p.row.rect) for picture in p.row.pictures]
            if p.design.touch_point and p.row.collider:
                drawn.append((f"tp_{p.name}", p.row.collider))
            for picture, rect in drawn:
                size = (rect.w, rect.h)
                first = sizes.setdefault(picture, (size, screen.id))
                if first[0] != size:
                    problems.add(LAYOUT_FILE, screen.id, p.name,
                                 f"picture `{picture}` is {size[0]} x {size[1]} here but "
                                 f"{first[0][0]} x {first[0][1]} in {first[1]}")


def _place_item(item_id: str, states: list[tuple[str, str]], design: Design, problems: Problems) -> PlacedItem | None:
    if item_id not in design.ids.get("items", set()):
        problems.add(LAYOUT_FILE, item_id, None, "unknown id: no row in the design's items table")
        return None
    picture = design.item(item_id)
    if [state for state, _ in states] != picture.states:
        problems.add(LAYOUT_FILE, item_id, None, f"the state pictures must be those of the design's states "
                                                 f"({', '.join(picture.states) or 'none'}), in that order")
    for rule in picture.rules:
        check_rule(rule, "item", design, lambda text: problems.add(DESIGN_FILE, item_id, None, text))
        if rule.kind == "ITEM_CHANGE_STATE" and rule.suffix not in picture.states:
            problems.add(DESIGN_FILE, item_id, None, f"{rule.kind} {rule.id}: suffix=`{rule.suffix}` is not a state")
    return PlacedItem(item_id, states, picture.rules)


def _add(effects: list[str], effect: str | None) -> None:
    if effect and effect not in effects:
        effects.append(effect)
