"""The shared art kit: every drawing imports what it needs from here (`from kit import ...`).
docs/content/ART.md lists the parts with an example each."""
# The document, the palette, the line and the light.
from .filters import blur, film, glow, grain, recess, soft_shadow, vignette
from .finish import ViewFinish
from .light import Light
from .noise import blob, crack, rng
from .paint import linear, radial, vertical
from .palette import (BLOOD, BRASS, CARDBOARD, CHROME, ENAMEL, GLASS, INK, LAMP_LIGHT,
                      MOON_LIGHT, MOSS, NIGHT, PAPER, PASTEL, RUST, SAGE, SHEET, SIGNAL, SLATE,
                      SODIUM, SODIUM_LIGHT, STEEL, TILE, TUBE_LIGHT, WOOD, Tone, mix, tone)
from .perspective import Perspective, SideWall
from .placement import in_view, node_position
from .sizes import CLOSEUP, ICON, ITEM_PICTURE, SCREEN, VIEW
from .style import LINE, LINE_FINE, TOP_LEFT, flat, form, ink
from .svg import (El, PathData, Picture, circle, ellipse, group, line, num, path, polygon,
                  polyline, rect, rotate, translate, url)

# Digits and capitals as paths.
from .glyphs import segment_digits, segment_width, stroke_text, stroke_width_of

# The rooms.
from .room.beds import body_under_sheet, gurney
from .room.boxes import box
from .room.cabinets import cabinet, drawer_front, drawer_open, glass_doors
from .room.chests import lid_handle, strongbox, toolbox
from .room.clocks import ClockHand, clock_face, clock_opened, wall_clock
from .room.doors import door, door_handle
from .room.drains import drain_ring, floor_drain
from .room.elevators import call_buttons, elevator_doors
from .room.floors import ceiling, depth_steps, tiled_floor
from .room.freezers import freezer_door, freezer_open, latch
from .room.lamps import hanging_lamp, tube_light
from .room.readers import LAMP_GREEN, LAMP_RED, card_reader
from .room.shell import room_shell
from .room.shelves import shelf_levels, shelf_unit, wall_shelf
from .room.stairs import stairs_up
from .room.tables import table, table_top, under_table
from .room.walls import skirting, wall
from .room.windows import window

# Things to pick up.
from .things.cards import card
from .things.dice import dice_face
from .things.glassware import bottle, jar, vial
from .things.hands import fist_gap, hand
from .things.keys import key
from .things.notes import note, scrawl
from .things.tags import clipboard, clipboard_paper, tag, tag_area
from .things.tools import crowbar, glint, handle_glint, matchbox, rod, screwdriver, syringe

# Out of doors.
from .outdoor.fences import iron_fence
from .outdoor.lamps import street_lamp
from .outdoor.sky import moon, night_sky
from .outdoor.trees import bare_tree

# The interface.
from .ui import layout
from .ui.buttons import button
from .ui.curtain import curtain_panel
from .ui.frames import CLOSEUP_BEZEL, WINDOW_MARGIN, closeup_frame, item_frame
from .ui.icons import BONE, arrow, bulb, chevron, cross, menu_bars, sparkle_star, speaker
from .ui.messages import narration_band, remark_box
from .ui.plates import SHADOW_MARGIN, bar, name_plate, panel, plate, screw, slot, tray

# The second floor's parts: the views' space in metres, things set in side walls, and the
# fittings of the wards, the child's room, the study and the operating theatre.
from .space import Space
from .pictograms import PICTOGRAMS, pictogram
from .room.blocks import Block, block
from .room.boards import board_floor, boarded_floor
from .room.bookcases import bookcase, bookcase_boards, bookcase_swung
from .room.dial_locks import dial_lock, escutcheon
from .room.double_doors import double_door, double_door_opening
from .room.film_viewers import XRAYS, film_viewer, viewer_screen, xray
from .room.heart_machine import cradle_seat, heart_cradle, heart_machine, machine_parts
from .room.rolling_shutters import rolling_shutter, shutter_opening
from .room.safes import column_safe, safe_inside
from .room.side_walls import (face_point, proud_face, side_wall_box, side_wall_door,
                              side_wall_window)
from .room.stairwells import balustrade, stairwell
from .room.table_lamps import table_lamp
from .room.theatre import (anaesthesia_monitor, bp_monitor, bp_socket, breaker_box, cuff_hose,
                           lamp_centres, or_lamp)
from .things.beads import bead_centres, bead_string
from .things.books import book_lying, book_pile, book_row, bookmark, spine
from .things.capsules import brass_capsule
from .things.coins import coin
from .things.medical import blood_bag, fuse, mannequin_arm, penlight
from .things.music_box import music_box, music_box_parts
from .things.room_keys import tagged_key

# The third floor (floor 04): furniture built in metres, doors on side walls, shutters, flights
# going down, cartons, the office's fittings, locks; its things (symbols, the two hearts, the
# family photo, barcodes, tools); the land round the hospital for the endings.
from .room.cartons import carton, heap
from .room.locks import keyhole_plate, wheel_lock
from .room.office import banker_lamp, office_bookcase, books, lock_lamp, picture_frame, safe_door, symbol_dial
from .room.shutters import roller_shutter
from .room.side_doors import door_plate, side_door, wall_transform
from .room.solids import Eye, chair, solid, table_solid
from .room.stair_flights import Flight, stair_rail, stairs_down
from .things.barcodes import barcode, barcode_label, uv_code
from .things.hearts import heart_model, heart_silhouette
from .things.implements import eraser, rag, scraper, tin
from .things.photos import family_photo, photo_strip
from .things.symbols import SHAPES, symbol
from .outdoor.landscape import dark_foot, fog, graded_sky, hill, road, sun_rising, town
