"""Parts of the outdoors: sky, trees, railings, street lamps."""
