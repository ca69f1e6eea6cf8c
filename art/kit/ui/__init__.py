"""The interface: its layout, plates, buttons, glyphs, frames, messages and curtain."""
