"""The template builder on a tiny design and layout sheet: the rule grammar, the shapes of the
three kinds of template, and the refusal of each kind of bad input with a message that names
the file, the screen and the node."""
import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
FIXTURES = REPO / "tests" / "fixtures" / "templates"
sys.path.insert(0, str(REPO / "tools" / "content"))

import build_content  # noqa: E402
import layout_preview  # noqa: E402
import make_templates  # noqa: E402

DESIGN = (FIXTURES / "DESIGN.md").read_text(encoding="utf-8")
LAYOUT = (FIXTURES / "LAYOUT.md").read_text(encoding="utf-8")


def built(design: str = DESIGN, layout: str = LAYOUT) -> dict:
    templates, problems = make_templates.build(design, layout)
    assert not problems, "\n".join(problems.lines)
    return templates


def child(node: dict, path: str) -> dict:
    for name in path.split("/"):
        matches = [c for c in node.get("children", []) if c["name"] == name]
        assert len(matches) == 1, f"{name} under {node['name']}: {[c['name'] for c in node.get('children', [])]}"
        node = matches[0]
    return node


def component(node: dict, kind: str) -> dict | None:
    found = [c for c in node.get("components", []) if c["type"] == kind]
    return found[0] if found else None


def rules(node: dict) -> list[dict]:
    return component(node, "TouchEvent")["eventItemList"]


class RuleGrammar(unittest.TestCase):
    def setUp(self):
        self.room = built()["bg_game09_01"]
        self.area = child(self.room, "bg_game09_01/EventArea")

    def test_messages_are_stored_last_line_first_with_their_type(self):
        self.assertEqual(rules(child(self.area, "Desk")), [{
            "eventType": "DISPLAY_MESSAGE", "eventId": "msg_desk", "eventMessageType": 4,
            "eventMessageList": ["二行目", "一行目"],
            "eventMessageListEN": ["Second line (with a bracket).", "First line."]}])

    def test_each_field_and_remark(self):
        self.assertEqual(rules(child(self.area, "DrawerItem")),
                         [{"eventType": "GET_ITEM", "eventId": "item100", "eventLockIdList": ["ac001", "ke900"]}])
        self.assertEqual(rules(child(self.area, "Drawer")), [
            {"eventType": "DISPLAY_MESSAGE", "eventId": "ke900"},
            {"eventType": "OBJECT_ACTION", "eventId": "ac001", "eventLockIdList": ["ke900"]}])
        box = child(self.room, "bg_game09_01a/EventArea/Box")
        self.assertEqual(rules(box), [{"eventType": "LOOK_SPARE", "eventId": "spare900", "eventRequirementId": "item101"}])
        item = built()["item101"]
        self.assertEqual(rules(item), [
            {"eventType": "ITEM_CHANGE_STATE", "eventId": "st_item101", "eventIdSuffix": "Open"},
            {"eventType": "ITEM_CHANGE_SELF", "eventId": "item100", "eventRequirementId": "item100"}])

    def test_linked_paths_start_at_the_event_area(self):
        lid = child(built()["spare900"], "EventArea/Lid")
        self.assertEqual(rules(lid), [{"eventType": "KEY_EVENT", "eventId": "ke901",
                                       "eventLinkedObject1": "../Key/Object", "eventLinkedObject2": "../Lid"}])


class TemplateShapes(unittest.TestCase):
    def setUp(self):
        self.templates = built()

    def test_one_template_per_main_view_popup_and_item(self):
        self.assertEqual(sorted(self.templates), ["bg_game09_01", "item100", "item101", "spare900"])

    def test_a_room_holds_its_main_view_and_its_inactive_close_up(self):
        room = self.templates["bg_game09_01"]
        self.assertEqual([c["name"] for c in room["children"]], ["bg_game09_01", "bg_game09_01a"])
        main, close_up = room["children"]
        self.assertEqual((main["layer"], main.get("active", True)), ("MainRoom", True))
        self.assertEqual((close_up["layer"], close_up["active"]), ("SubRoom", False))
        for view, order in ((main, -100), (close_up, 0)):
            self.assertEqual([c["name"] for c in view["children"]], ["Background", "Canvas", "EventArea"])
            self.assertEqual(component(child(view, "Background"), "SpriteRenderer"),
                             {"type": "SpriteRenderer", "sprite": f"Sprite/backgrounds#{view['name']}", "sortingOrder": order})
            self.assertEqual(component(child(view, "Canvas"), "Canvas"), {"type": "Canvas", "sortingOrder": 0})
        self.assertEqual([c["name"] for c in child(main, "EventArea")["children"]],
                         ["Desk", "DrawerItem", "Drawer", "DrawerLock", "Shelf"])

    def test_world_nodes_stand_at_their_rect_centres_in_units(self):
        area = child(self.templates["bg_game09_01"], "bg_game09_01/EventArea")
        desk = child(area, "Desk")  # rect 0, 0, 200, 100 of the 750 x 1000 view
        self.assertEqual(desk["position"], [-2.75, 4.5])
        self.assertEqual(component(desk, "BoxCollider2D"), {"type": "BoxCollider2D", "size": [2, 1]})
        self.assertEqual(component(child(desk, "Object"), "SpriteRenderer"),
                         {"type": "SpriteRenderer", "sprite": "Sprite/objects#object900"})
        item = child(area, "DrawerItem")  # a collider larger than its picture, 15 px lower
        self.assertEqual(component(item, "BoxCollider2D"), {"type": "BoxCollider2D", "size": [1.2, 1], "offset": [0, -0.15]})
        self.assertTrue(all(n["layer"] == "MainRoom" for n in (desk, item, child(desk, "Object"))))

    def test_an_action_node_has_its_collider_on_its_touch_point_and_a_fader(self):
        drawer = child(self.templates["bg_game09_01"], "bg_game09_01/EventArea/Drawer")
        self.assertIsNone(component(drawer, "BoxCollider2D"))
        self.assertEqual([c["type"] for c in child(drawer, "Object")["components"]], ["SpriteRenderer", "ObjectFader"])
        point = child(drawer, "TouchPoint")
        self.assertEqual(point["components"], [
            {"type": "SpriteRenderer", "sprite": "Sprite/objects#tp_Drawer"},
            {"type": "BoxCollider2D", "size": [2, 1.5]}])

    def test_touch_areas_and_pictures_only(self):
        lock = child(self.templates["bg_game09_01"], "bg_game09_01/EventArea/DrawerLock")
        self.assertEqual([c["type"] for c in lock["components"]], ["TouchEvent", "BoxCollider2D"])
        self.assertNotIn("children", lock)
        glow = child(self.templates["bg_game09_01"], "bg_game09_01a/EventArea/Glow")
        self.assertNotIn("components", glow)
        self.assertEqual(component(child(glow, "Object"), "SpriteRenderer")["color"], [1, 1, 1, 0])

    def test_a_close_up_popup_is_laid_out_in_canvas_pixels(self):
        popup = self.templates["spare900"]
        self.assertEqual(popup["components"], [{"type": "RectTransform", "sizeDelta": [680, 680]},
                                               {"type": "UiImage", "sprite": "Sprite/popups#spare900"}])
        area = child(popup, "EventArea")
        lid = child(area, "Lid")  # rect 20, 40, 200, 100: centre 120, 90 of 680 x 680, y up
        self.assertEqual(component(lid, "RectTransform"),
                         {"type": "RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [-220, 250]})
        self.assertEqual(component(lid, "BoxCollider2D"), {"type": "BoxCollider2D", "size": [200, 100]})
        self.assertEqual(lid["layer"], "SparePopup")
        self.assertEqual(component(child(lid, "Object"), "UiImage"), {"type": "UiImage", "sprite": "Sprite/objects#object901a"})
        self.assertIs(child(area, "Key")["active"], False)

    def test_a_node_may_carry_a_component_of_the_code(self):
        lamps = child(self.templates["spare900"], "EventArea/Lamps")
        self.assertEqual([c["type"] for c in lamps["components"]], ["RectTransform", "LampClue"])
        self.assertEqual(component(lamps, "LampClue"),
                         {"type": "LampClue", "first": "../Key/Object", "second": "../Tray"})
        self.assertNotIn("children", lamps)

    def test_a_container_drawn_with_the_item_inside_can_be_taken(self):
        tray = child(self.templates["spare900"], "EventArea/Tray")
        self.assertEqual(rules(tray), [{"eventType": "GET_ITEM", "eventId": "item101"}])
        self.assertEqual(component(child(tray, "Object"), "UiImage")["sprite"], "Sprite/objects#object904a")

    def test_event_faders_go_where_key_events_fade(self):
        popup = self.templates["spare900"]
        faded = {
            "the popup's content": child(popup, "EventArea"),
            "the key event's own object": child(popup, "EventArea/Lid/Object"),
            "a linked object": child(popup, "EventArea/Key/Object"),
            "a linked node": child(popup, "EventArea/Lid"),
            "the object that opens the popup": child(self.templates["bg_game09_01"], "bg_game09_01a/EventArea/Box/Object"),
        }
        for what, node in faded.items():
            self.assertIsNotNone(component(node, "EventFader"), what)
        self.assertIsNone(component(child(self.templates["bg_game09_01"], "bg_game09_01/EventArea/Desk/Object"), "EventFader"))

    def test_labels_lie_over_their_pictures_in_both_languages(self):
        words = child(self.templates["spare900"], "EventArea/Lid/Words")  # 40, 60, 160, 40 over the Lid's 20, 40, 200, 100
        self.assertEqual(words["layer"], "SparePopup")
        self.assertEqual(words["components"], [
            {"type": "RectTransform", "sizeDelta": [160, 40], "anchoredPosition": [0, 10]},
            {"type": "TextLabel", "text": "", "fontSize": 20, "alignment": "UpperLeft", "color": [0.165, 0.2, 0.251, 1]},
            {"type": "LocalizedText", "japanese": "ふたの言葉", "english": "Words on the lid"}])
        # The state's label shows and hides with its state; the other state has none.
        closed, opened = self.templates["item101"]["children"]
        self.assertNotIn("children", closed)
        page = child(opened, "Page")
        self.assertEqual(component(page, "RectTransform"),
                         {"type": "RectTransform", "sizeDelta": [280, 60], "anchoredPosition": [0, 170]})
        self.assertEqual(component(page, "TextLabel")["color"], [1, 0, 0, 1])

    def test_item_popups_carry_collider_rules_and_state_pictures(self):
        item = self.templates["item101"]
        self.assertEqual([c["type"] for c in item["components"]], ["RectTransform", "UiImage", "BoxCollider2D", "TouchEvent"])
        self.assertEqual(component(item, "BoxCollider2D")["size"], [480, 480])
        self.assertEqual(item["layer"], "ItemPopup")
        closed, opened = item["children"]
        self.assertEqual((closed["name"], closed.get("active", True)), ("Closed", True))
        self.assertEqual((opened["name"], opened["active"]), ("Open", False))
        self.assertEqual(component(opened, "UiImage")["sprite"], "Sprite/popups#item101_open")
        self.assertEqual(rules(self.templates["item100"]), [])


# (file, text to replace, replacement, what the message must say)
BAD_INPUTS = [
    ("design", "locks=[`ac001`, `ke900`]", "locks=`ac001`", ["DESIGN.md", "bg_game09_01 / DrawerItem", "cannot read"]),
    ("design", "`GET_ITEM item100`", "`TAKE_ITEM item100`", ["DESIGN.md", "bg_game09_01 / DrawerItem", "TAKE_ITEM"]),
    ("design", "`GET_ITEM item100`", "`GET_ITEM item999`", ["DESIGN.md", "bg_game09_01 / DrawerItem", "unknown id"]),
    ("design", "`MOVE_SUB_ROOM bg_game09_01a`", "`MOVE_SUB_ROOM bg_game09_02`", ["bg_game09_01 / Shelf", "unknown id"]),
    ("design", "req=`item101`", "req=`item102`", ["bg_game09_01a / Box", "item102"]),
    ("design", "L1=`Key/Object`", "L1=`Lock/Object`", ["spare900 / Lid", "Lock/Object"]),
    ("design", '"First line.", ', '"First line., ', ["bg_game09_01", "not closed"]),
    ("design", "5. `Shelf`", "6. `Shelf`", ["bg_game09_01 / Shelf", "numbered 6"]),
    ("design", "`object901` + TouchPoint", "`object901`", ["bg_game09_01 / Drawer", "TouchPoint"]),
    ("design", "Object `object901a`", "Object `object901`", ["spare900 / Lid", "object901"]),
    ("design", "`DISPLAY_MESSAGE ke900` remark", "`DISPLAY_MESSAGE ke900`", ["bg_game09_01 / Drawer", "remark"]),
    ("design", "**bg_game09_01a — Shelf**", "**bg_game09_01a - Shelf**", ["bg_game09_01a", "no paragraph"]),
    ("design", "`Closed`, `Open`", "`Closed`, `Ajar`", ["item101", "suffix"]),
    ("design", "`DrawerItem` (under 3)", "`DrawerItem` (under 1)", ["bg_game09_01 / DrawerItem", "under node 1"]),
    ("design", "`GET_ITEM item100` locks", "`GET_ITEM item101` locks", ["bg_game09_01 / DrawerItem", "the item taken"]),
    ("design", "second=`Tray`", "second=`Tub`", ["spare900 / Lamps", "LampClue.second", "Tub"]),
    ("layout", "| `Desk` | 0, 0, 200, 100 | rect | `object900` |\n", "", ["LAYOUT.md", "bg_game09_01 / Desk", "no layout row"]),
    ("layout", "| `Shelf` |", "| `Lamp` | 0, 900, 100, 100 | rect | `object900` |\n| `Shelf` |",
     ["LAYOUT.md", "bg_game09_01 / Lamp", "without rules or picture"]),
    ("layout", "| `Desk` | 0, 0, 200, 100 | rect | `object900` |", "| `Desk` | 0, 0, 200, 100 | rect | `object902` |",
     ["bg_game09_01 / Desk", "object900"]),
    ("layout", "| `Desk` | 0, 0, 200, 100 |", "| `Desk` | 0, 0, 200 |", ["bg_game09_01 / Desk", "x, y, w, h"]),
    ("layout", "| `Desk` | 0, 0, 200, 100 |", "| `Desk` | 250, 250, 200, 100 |", ["Desk", "overlaps", "Drawer"]),
    ("layout", "| `Desk` | 0, 0, 200, 100 | rect |", "| `Desk` | 0, 0, 200, 100 | 0, 0, 90, 90 |", ["Desk", "smaller than 96"]),
    ("layout", "| `Desk` | 0, 0, 200, 100 |", "| `Desk` | 600, 0, 200, 100 |", ["Desk", "leaves the 750 x 1000"]),
    ("layout", "| `Glow` | 600, 800, 150, 200 | — |", "| `Glow` | 600, 800, 150, 200 | rect |", ["bg_game09_01a / Glow", "picture only"]),
    ("layout", "| `Glow` | 600, 800, 150, 200 |", "| `Glow` | 600, 800, 150, 190 |", ["Glow", "object903", "150 x 200"]),
    ("layout", "### Popup spare900", "### Popup spare901", ["LAYOUT.md", "spare901", "unknown id"]),
    ("layout", "### View bg_game09_01a", "### Notes", ["bg_game09_01", "bg_game09_01a has no layout"]),
    ("layout", "| `item100` | — |", "| `item102` | — |", ["item102", "unknown id"]),
    ("layout", "| `Key` | 300, 300, 100, 100 | rect | `item100a` |", "| `Key` | 300, 300, 100, 100 | rect | `item100` |",
     ["spare900 / Key", "followed by \"a\""]),
    ("layout", "| `Lid` | 20, 40, 200, 100 | rect | `object901a` |\n| `Key` | 300, 300, 100, 100 | rect | `item100a` |",
     "| `Key` | 300, 300, 100, 100 | rect | `item100a` |\n| `Lid` | 20, 40, 200, 100 | rect | `object901a` |",
     ["spare900", "design's order"]),
    ("layout", "Open: `item101_open`", "Ajar: `item101_open`", ["item101", "state pictures"]),
    ("layout", "| `Tray` | 450, 450, 150, 150 |", "| `Tray` | 530, 40, 150, 150 |", ["spare900 / Tray", "close button"]),
    ("layout", "| `Lamps` | 0, 600, 80, 80 | — |", "| `Lamps` | 0, 600, 80, 80 | rect |", ["spare900 / Lamps", "collider"]),
    ("layout", "| `spare900` | `Lid` | `Words` |", "| `spare900` | `Tub` | `Words` |", ["spare900 / Tub/Words", "no row"]),
    ("design", "| `spare900` | `Lid` | `Words` |", "| `spare900` | `Tray` | `Words` |", ["spare900 / Lid/Words", "labels table"]),
    ("layout", "| `item101` | `Open` | `Page` |", "| `item101` | `Ajar` | `Page` |", ["item101 / Ajar/Page", "no row"]),
    ("layout", "40, 60, 160, 40 | 20 |", "600, 60, 160, 40 | 20 |", ["spare900 / Lid/Words", "leaves the 680 x 680"]),
    ("layout", "| 20 | #2a3340 |", "| 20 | dark |", ["spare900 / Lid/Words", "#rrggbb"]),
    ("layout", "| #2a3340 | UpperLeft |", "| #2a3340 | Top |", ["spare900 / Lid/Words", "align"]),
    ("layout", "| `spare900` | `Lid` | `Words` |", "| `bg_game09_01` | `Desk` | `Words` |",
     ["bg_game09_01 / Desk/Words", "close-up popup or an item popup"]),
]


class BadInput(unittest.TestCase):
    def test_each_problem_is_refused_naming_the_file_screen_and_node(self):
        for which, old, new, expected in BAD_INPUTS:
            with self.subTest(which=which, old=old):
                source = DESIGN if which == "design" else LAYOUT
                self.assertIn(old, source)
                changed = source.replace(old, new, 1)
                _, problems = make_templates.build(*((changed, LAYOUT) if which == "design" else (DESIGN, changed)))
                report = "\n".join(problems.lines)
                self.assertTrue(any(all(part in line for part in expected) for line in problems.lines),
                                f"expected a line with {expected}, got:\n{report}")

    def test_the_build_step_stops_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            repo, out = Path(folder) / "repo", Path(folder) / "out"
            (repo / "docs" / "content").mkdir(parents=True)
            (repo / "docs/content/DESIGN.md").write_text(DESIGN.replace("`GET_ITEM item100`", "`GET_ITEM item999`"))
            (repo / "docs/content/LAYOUT.md").write_text(LAYOUT)
            with self.assertRaises(SystemExit), contextlib.redirect_stderr(io.StringIO()) as report:
                make_templates.run(build_content.Context(repo, out))
            self.assertIn("bg_game09_01 / DrawerItem", report.getvalue())
            self.assertFalse(out.exists())
            (repo / "docs/content/DESIGN.md").write_text(DESIGN)
            make_templates.run(build_content.Context(repo, out))
            written = json.loads((out / "Templates" / "spare900.json").read_text())
            self.assertEqual(written, built()["spare900"])


class Preview(unittest.TestCase):
    def test_every_node_is_numbered_on_the_picture_and_keyed_below(self):
        from templating.design_rules import Design
        from templating.layout_sheet import read_layout
        from templating.problems import Problems
        from templating.screens import place
        problems = Problems()
        screen = place(Design(DESIGN, problems), read_layout(LAYOUT, problems), problems).screens["bg_game09_01"]
        svg = layout_preview.screen_svg(screen)
        for line in ("1. Desk — object900 200 x 100", "2. DrawerItem (under 3) — item100 100 x 50; collider 120 x 100",
                     "3. Drawer (under 4) — object901 200 x 150; tp_Drawer 200 x 150", "4. DrawerLock — no picture 200 x 150"):
            self.assertIn(line, svg)


if __name__ == "__main__":
    unittest.main()
