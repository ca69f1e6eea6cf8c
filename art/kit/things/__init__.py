"""Things to pick up: keys, cards, notes."""
