"""Per-view geometry: one module per view (`<view id>.py`) holding where things stand in it,
its one light and its finish, and `scene(pic, ...)`, the whole view drawn in a given state.
The view's background draws the scene with everything revealed (doors open, drawers open,
items taken); each object picture draws the scene in its own state, cropped to its
rectangle, so it covers the background exactly. A floor's shared materials live beside them
(`floor01.py`)."""
