"""The items players carry, one module per floor: each item drawn to fill a square, for its
inventory icon and its item popup picture alike."""
