"""Reads docs/content/DESIGN.md as the template builder needs it: the id tables, the views and
close-up popups of section 5 and the item pictures of section 6, in the rule grammar of its
section 0.1. Only the screens asked for are read, so an unfinished floor does not stop the
build of the others."""

import re
from dataclasses import dataclass, field

from .problems import DESIGN_FILE, Problems

KINDS = (
    "EVENT_NULL", "GET_ITEM", "OBJECT_CHANGE_STATE", "MOVE_MAIN_ROOM", "MOVE_SUB_ROOM",
    "LOOK_SPARE", "KEY_EVENT", "ITEM_CHANGE_STATE", "ITEM_SYNTHESIZE", "ITEM_CHANGE_SELF",
    "OBJECT_ACTION", "ITEM_DISASSEMBLE", "LOOK_GIMMICK", "DISPLAY_MESSAGE",
)


@dataclass
class Rule:
    kind: str
    id: str
    requirement: str = ""
    locks: list[str] = field(default_factory=list)
    suffix: str = ""
    message_type: int = 0
    japanese: list[str] = field(default_factory=list)  # in reading order
    english: list[str] = field(default_factory=list)
    linked: list[str] = field(default_factory=lambda: ["", ""])  # L1, L2, relative to EventArea
    remark: bool = False


@dataclass
class Component:
    """A component of the game's code that a node carries, with its node-reference fields
    (paths relative to the EventArea, like the linked objects of rules)."""
    type: str
    fields: dict[str, str]


@dataclass
class Node:
    number: int
    name: str
    picture: str = ""  # the Object picture; "" for a touch area
    touch_point: bool = False
    picture_only: bool = False
    touch_area: bool = False
    under: int | None = None
    transparent: bool = False
    inactive: bool = False
    component: Component | None = None
    rules: list[Rule] = field(default_factory=list)


@dataclass
class Screen:
    id: str
    nodes: list[Node]


@dataclass
class ItemPicture:
    id: str
    states: list[str]
    rules: list[Rule]


def mask(text: str) -> tuple[str, bool]:
    """The text with the same length, parenthesised comments blanked and the letters inside
    「…」 and "…" replaced by \\x01 (the marks stay); code spans stay as they are. The flag says
    whether every bracket, quote and code span was closed."""
    out = []
    depth, in_code, closer = 0, False, None
    for c in text:
        if in_code:
            in_code = c != "`"
            out.append(c)
        elif closer:
            out.append(c if c == closer else "\x01")
            closer = None if c == closer else closer
        elif depth:
            depth += {"(": 1, ")": -1}.get(c, 0)
            out.append(" ")
        elif c == "(":
            depth = 1
            out.append(" ")
        else:
            in_code = c == "`"
            closer = {"「": "」", '"': '"'}.get(c)
            out.append(c)
    return "".join(out), not (depth or in_code or closer)


TOKEN = re.compile(r"(?<![\w.])(\d+)\. `([^`]+)`")
NODE_NAME = re.compile(r"[A-Za-z][A-Za-z0-9_]*")
RULE_HEAD = re.compile(r"([A-Z_]+)(?: (.+))?")

NODE_FIELDS = {
    "picture": re.compile(r"Object `([^`]+)`"),
    "touch_point": re.compile(r"\+ ?TouchPoint"),
    "picture_only": re.compile(r"picture only"),
    "touch_area": re.compile(r"touch area"),
    "transparent": re.compile(r"transparent in the template"),
    "inactive": re.compile(r"inactive in the template"),
    "carries": re.compile(r"carries `[A-Za-z]\w*`(?:\s*,?\s*[a-z]\w*=`[^`]*`)*"),
    "rules": re.compile(r"Rules:"),
}
UNDER = re.compile(r"\(under (\d+)\)")

RULE_FIELDS = {
    "requirement": re.compile(r"req=`([^`]*)`"),
    "suffix": re.compile(r"suffix=`([^`]*)`"),
    "message_type": re.compile(r"type=(\d+)"),
    "l1": re.compile(r"L1=`([^`]*)`"),
    "l2": re.compile(r"L2=`([^`]*)`"),
    "locks": re.compile(r"locks=\[((?:\s*`[^`]*`\s*,?)*)\]"),
    "japanese": re.compile(r"JP:\s*(「\x01*」(?:\s*[,、]\s*「\x01*」)*)"),
    "english": re.compile(r'EN:\s*("\x01*"(?:\s*,\s*"\x01*")*)'),
    "remark": re.compile(r"\bremark\b"),
}
LEFTOVER = re.compile(r"[\s.,;:—]*")


class Reader:
    """Reads one paragraph (a view, a popup) or one table cell of rules, reporting as `screen`."""

    def __init__(self, problems: Problems, file: str, screen: str):
        self.problems, self.file, self.screen = problems, file, screen

    def problem(self, node: str | None, text: str) -> None:
        self.problems.add(self.file, self.screen, node, text)

    def nodes(self, text: str) -> list[Node]:
        masked = mask(text)[0]
        nodes: list[Node] = []
        for number, head, start, end in self._tokens(text, masked):
            if _kind(head):
                if not nodes:
                    self.problem(None, f"rule `{head}` before any node")
                    continue
                node = nodes[-1]
                self._expect_number(node.name, "rule", len(node.rules) + 1, number)
                rule = self.rule(node.name, head, text[start:end], masked[start:end])
                if rule:
                    node.rules.append(rule)
            elif NODE_NAME.fullmatch(head):
                self._expect_number(head, "node", len(nodes) + 1, number)
                if any(node.name == head for node in nodes):
                    self.problem(head, "two nodes have this name")
                nodes.append(self._node(number, head, text[start:end], masked[start:end]))
            else:
                self.problem(nodes[-1].name if nodes else None,
                             f"cannot read `{head}`: neither a node name nor a rule kind")
        return nodes

    def rules(self, text: str) -> list[Rule]:
        masked = mask(text)[0]
        rules = []
        for number, head, start, end in self._tokens(text, masked):
            self._expect_number(None, "rule", len(rules) + 1, number)
            rule = self.rule(None, head, text[start:end], masked[start:end])
            if rule:
                rules.append(rule)
        return rules

    def rule(self, node: str | None, head: str, text: str, masked: str) -> Rule | None:
        kind = _kind(head)
        if not kind:
            self.problem(node, f"cannot read the rule `{head}`: unknown kind")
            return None
        rule = Rule(kind=kind, id=head[len(kind):].strip())
        found, rest = self._fields(node, RULE_FIELDS, text, masked)
        rule.requirement = found.get("requirement", "")
        rule.suffix = found.get("suffix", "")
        rule.message_type = int(found.get("message_type", "0"))
        rule.linked = [found.get("l1", ""), found.get("l2", "")]
        rule.locks = re.findall(r"`([^`]*)`", found.get("locks", ""))
        rule.japanese = re.findall(r"「([^」]*)」", found.get("japanese", ""))
        rule.english = re.findall(r'"([^"]*)"', found.get("english", ""))
        rule.remark = "remark" in found
        if not LEFTOVER.fullmatch(rest):
            self.problem(node, f"rule `{head}`: cannot read \"{_visible(rest)}\"")
        return rule

    def _node(self, number: int, name: str, text: str, masked: str) -> Node:
        found, rest = self._fields(name, NODE_FIELDS, text, masked)
        under = UNDER.search(text)
        # The start states may be said inside a comment too.
        node = Node(number=number, name=name, picture=found.get("picture", ""),
                    under=int(under[1]) if under else None,
                    touch_point="touch_point" in found, picture_only="picture_only" in found,
                    touch_area="touch_area" in found,
                    transparent=bool(NODE_FIELDS["transparent"].search(text)),
                    inactive=bool(NODE_FIELDS["inactive"].search(text)),
                    component=_component(found.get("carries")))
        if not LEFTOVER.fullmatch(rest):
            self.problem(name, f"cannot read \"{_visible(rest)}\"")
        return node

    def _fields(self, node: str | None, patterns: dict, text: str, masked: str) -> tuple[dict, str]:
        """The fields found (their text taken from `text`) and what is left of `masked`."""
        found, rest = {}, masked
        for key, pattern in patterns.items():
            matches = list(pattern.finditer(rest))
            if len(matches) > 1:
                again = text[matches[1].start():matches[1].end()]
                self.problem(node, f"a field is given twice: \"{_visible(again)}\"")
            for m in matches:
                found[key] = text[m.start(1):m.end(1)] if pattern.groups else m[0]
                rest = rest[:m.start()] + " " * (m.end() - m.start()) + rest[m.end():]
        return found, rest

    def _tokens(self, text: str, masked: str):
        """(number, head, start, end) of every numbered entry; start..end is its own text."""
        matches = list(TOKEN.finditer(masked))
        for i, m in enumerate(matches):
            end = matches[i + 1].start() if i + 1 < len(matches) else len(text)
            yield int(m[1]), text[m.start(2):m.end(2)].strip(), m.end(), end

    def _expect_number(self, node: str | None, what: str, expected: int, number: int) -> None:
        if number != expected:
            self.problem(node, f"{what} numbered {number} where {expected} was expected")


def _component(text: str | None) -> Component | None:
    """`carries `Type` field=`path` ...` as a component, or None."""
    if not text:
        return None
    return Component(re.search(r"`([^`]+)`", text)[1], dict(re.findall(r"([a-z]\w*)=`([^`]*)`", text)))


def _kind(head: str) -> str | None:
    """The rule kind that `head` ("KIND id") starts with, if it is one."""
    match = RULE_HEAD.fullmatch(head)
    return match[1] if match and match[1] in KINDS else None


def _visible(text: str) -> str:
    return " ".join(re.sub("\x01+", "…", text).split())


VIEW_START = re.compile(r"\*\*(bg_game\d\d_\d\d[a-z]?) — ")
POPUP_START = re.compile(r"- \*\*(spare\d{3})\*\*")


class Design:
    """The design document, read on demand; problems go to `problems`."""

    def __init__(self, text: str, problems: Problems):
        self.file, self.problems = DESIGN_FILE, problems
        self.tables = _marked_tables(text)
        self.ids = {name: {_code(row[0]) for row in rows} for name, rows in self.tables.items()}
        # Column 4 of the rooms table, "sub", marks the close-up views.
        self.close_ups = {_code(row[0]) for row in self.tables.get("rooms", []) if len(row) > 4 and row[4] == "Y"}
        # The words laid over pictures: (screen, node, label) -> (Japanese, English).
        self.labels = {(_code(row[0]), _code(row[1]), _code(row[2])): (row[3], row[4])
                       for row in self.tables.get("labels", []) if len(row) >= 5}
        self._paragraphs = _paragraphs(_section(text, 5))
        self._item_rows = {_code(cells[0]): cells for cells in _table_rows(_section(text, 6)) if len(cells) == 3}

    def screen(self, screen_id: str) -> Screen | None:
        """The view or popup, or None (and a problem) when its paragraph cannot be read."""
        paragraphs = self._paragraphs.get(screen_id, [])
        if len(paragraphs) != 1:
            self.problems.add(self.file, screen_id, None, "has no paragraph in section 5" if not paragraphs
                              else f"has {len(paragraphs)} paragraphs in section 5")
            return None
        if not self._closed(screen_id, paragraphs[0]):
            return None
        return Screen(screen_id, Reader(self.problems, self.file, screen_id).nodes(paragraphs[0]))

    def item(self, item_id: str) -> ItemPicture:
        """The item picture's states and rules; an item without a row has neither."""
        cells = self._item_rows.get(item_id)
        if not cells or not self._closed(item_id, cells[2]):
            return ItemPicture(item_id, [], [])
        states = re.findall(r"`([^`]+)`", cells[1])
        return ItemPicture(item_id, states, Reader(self.problems, self.file, item_id).rules(cells[2]))

    def _closed(self, screen_id: str, text: str) -> bool:
        closed = mask(text)[1]
        if not closed:
            self.problems.add(self.file, screen_id, None, "a bracket, quote or code span is not closed")
        return closed


def _code(cell: str) -> str:
    return cell.strip().strip("`")


def _section(text: str, number: int) -> str:
    start = text.find(f"\n## {number}.")
    end = text.find(f"\n## {number + 1}.", start + 1)
    return "" if start < 0 else text[start:end if end >= 0 else len(text)]


def _table_rows(text: str) -> list[list[str]]:
    rows = []
    for line in text.splitlines():
        if line.startswith("| `"):
            rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
    return rows


def _marked_tables(text: str) -> dict[str, list[list[str]]]:
    """The rows of every `### Table: <name>`, up to the first line that is not a table line."""
    tables = {}
    for m in re.finditer(r"^### Table: (\w+)\n", text, re.M):
        lines = text[m.end():].splitlines()
        first = next((i for i, line in enumerate(lines) if line.startswith("|")), len(lines))
        rows = []
        for line in lines[first:]:
            if not line.startswith("|"):
                break
            rows.append(line)
        tables[m[1]] = _table_rows("\n".join(rows))
    return tables


def _paragraphs(section: str) -> dict[str, list[str]]:
    """Each view and popup paragraph of section 5 as one line of text, by id."""
    found: dict[str, list[str]] = {}
    current: list[str] | None = None
    for line in section.splitlines():
        start = VIEW_START.match(line) or POPUP_START.match(line)
        if start:
            current = [line.strip()]
            found.setdefault(start[1], []).append(current)
        elif current is not None and line.strip() and not line.startswith(("#", "- ")):
            current.append(line.strip())
        else:
            current = None
    return {key: [" ".join(lines) for lines in blocks] for key, blocks in found.items()}
