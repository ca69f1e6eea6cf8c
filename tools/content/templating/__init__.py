"""Making the room, close-up popup and item popup templates from the design and the layout
sheet: design_rules reads the touch rules, layout_sheet the rectangles, screens puts the two
together and checks them, writers writes the templates."""
