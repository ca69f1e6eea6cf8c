"""Parts of rooms: walls, floors, doors, furniture, lights."""
