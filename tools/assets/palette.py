"""The one palette every picture is drawn from (name: RGB). Light falls from the top left."""

PALETTE = {
    # neutrals
    "ink": (18, 16, 30),          # outlines and lettering
    "black": (0, 0, 0),           # status boxes, the title's backdrop
    "steel0": (44, 47, 62),       # window frame
    "steel1": (74, 79, 98),       # frame bevel, track shadow
    "steel2": (116, 121, 138),    # tracks
    "steel3": (162, 166, 180),    # track highlight, pressed button face
    "steel4": (206, 208, 216),    # button face
    "steel5": (238, 238, 242),    # button highlight
    "white": (255, 255, 255),
    # caption strip
    "navy": (16, 30, 96),
    "blue": (38, 76, 184),
    "sky": (98, 142, 232),
    # ground
    "soil": (22, 40, 24),         # board behind the grass tiles
    "moss": (44, 88, 38),
    "grass": (66, 120, 48),
    "meadow": (96, 152, 58),
    "sprout": (146, 194, 82),
    # status panel and warm lights
    "rust": (122, 54, 18),
    "orange": (226, 122, 30),
    "amber": (250, 170, 58),
    "gold": (252, 218, 88),
    "cream": (255, 246, 196),
    # player tank
    "ochre": (160, 112, 14),
    "yellow": (238, 190, 34),
    "lemon": (255, 232, 118),
    # red tank
    "maroon": (110, 20, 28),
    "red": (198, 40, 44),
    "coral": (242, 104, 84),
    # green tank
    "pine": (18, 82, 62),
    "emerald": (34, 160, 110),
    "mint": (124, 226, 164),
    # enemy shell
    "plum": (70, 22, 98),
    "purple": (134, 56, 182),
    "lilac": (200, 140, 238),
    # ranking panel
    "paper": (250, 245, 228),
    "parchment": (238, 229, 206),
    "tan": (226, 213, 184),
}
