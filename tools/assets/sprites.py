"""Board pictures: tanks, shells, explosion, grass, close button, cursor, app icon."""
from canvas import Canvas, disc_mask, edge_of, polygon_mask, rect_mask, shifted

FACINGS = ("up", "right", "down", "left")  # each a quarter turn clockwise from the one before

TANK_COLOURS = {
    "player": {"light": "lemon", "body": "yellow", "dark": "ochre", "hatch": "blue"},
    "red": {"light": "coral", "body": "red", "dark": "maroon", "hatch": "maroon"},
    "green": {"light": "mint", "body": "emerald", "dark": "pine", "hatch": "pine"},
}


def _half_width(size, x):
    """Twice the distance of column x's centre from the picture's middle line."""
    return abs(2 * x + 1 - size)


def _band(size, y0, y1, lo, hi):
    """Columns lo <= half width <= hi on both sides, rows y0..y1."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(size)
            if lo <= _half_width(size, x) <= hi}


def sphere(canvas, cx2, cy2, d, light, body, dark):
    """A shaded ball: rim and crescent shadow at the lower right, shine at the upper left."""
    ball = disc_mask(cx2, cy2, d)
    canvas.paint(ball, body)
    canvas.paint(ball - shifted(ball, -2, -2), dark)
    canvas.paint(disc_mask(cx2 - d // 2, cy2 - d // 2, max(2, d // 3)) & ball, light)
    canvas.paint(edge_of(ball), "ink")


def tank_up(size, colours):
    """A tank seen from above, gun to the top; proportions are for pictures of about 28 to 32."""
    c = Canvas(size, size)
    last = size - 1
    k = size / 32
    track_in, track_out = round(17 * k), round(29 * k)
    tracks = _band(size, 1, last - 1, track_in, track_out)
    c.part(tracks, "steel2", "ink")
    for y in range(3, last - 1, 3):
        c.paint({(x, yy) for x, yy in tracks if yy == y} - edge_of(tracks), "steel1")
    c.paint({(x, y) for x, y in tracks - edge_of(tracks)
             if _half_width(size, x) >= track_out - 3 and y % 3}, "steel3")

    hull_top, hull_bottom = round(4 * k), last - round(4 * k)
    hull = _band(size, hull_top, hull_bottom, 0, track_in)
    c.part(hull, colours["body"], "ink")
    c.paint(_band(size, hull_top + 1, hull_top + 1, 0, track_in - 2), colours["light"])
    c.paint(_band(size, hull_bottom - 2, hull_bottom - 1, 0, track_in - 2), colours["dark"])

    turret_y2 = size + round(4 * k)
    sphere(c, size, turret_y2, round(14 * k), colours["light"], colours["body"], colours["dark"])
    # an odd hatch on an odd picture keeps it round around the middle pixel
    c.part(disc_mask(size, turret_y2 + 5, 6 + size % 2), colours["hatch"], "ink")

    barrel = _band(size, 0, turret_y2 // 2 - round(5 * k), 0, round(5 * k))
    c.part(barrel, "steel3", "ink")
    c.paint(_band(size, 1, turret_y2 // 2 - round(7 * k), 0, 1), "steel4")
    c.part(_band(size, 0, 2, 0, round(7 * k)), "steel3", "ink")
    return c


def facings(up):
    """The four facings of a picture drawn facing up."""
    out = {"up": up}
    for before, after in zip(FACINGS, FACINGS[1:]):
        out[after] = out[before].rotated_cw()
    return out


def tank(kind):
    size = 32 if kind == "player" else 31
    return facings(tank_up(size, TANK_COLOURS[kind]))


SHELL_COLOURS = {"player": ("cream", "amber", "orange"), "enemy": ("lilac", "purple", "plum")}


def shell(kind):
    c = Canvas(30, 31)
    sphere(c, 30, 30, 12, *SHELL_COLOURS[kind])
    return c


def _star(cx, cy, radii, twist):
    """A spiky polygon: radii alternate outer and inner, around 16 fixed directions."""
    dirs = [(12, 0), (11, 5), (8, 8), (5, 11), (0, 12), (-5, 11), (-8, 8), (-11, 5),
            (-12, 0), (-11, -5), (-8, -8), (-5, -11), (0, -12), (5, -11), (8, -8), (11, -5)]
    dirs = dirs[twist:] + dirs[:twist]
    return [(cx + dx * r // 12, cy + dy * r // 12) for (dx, dy), r in zip(dirs, radii)]


def explosion():
    c = Canvas(31, 31)
    layers = [
        ("red", [15, 8, 13, 7, 15, 8, 12, 7, 14, 8, 13, 7, 15, 7, 12, 8], 0),
        ("orange", [11, 6, 9, 6, 11, 6, 10, 5, 11, 6, 9, 6, 11, 5, 10, 6], 1),
        ("gold", [8, 4, 7, 4, 8, 4, 7, 4, 8, 4, 7, 4, 8, 4, 7, 4], 0),
    ]
    masks = [(polygon_mask(_star(15, 15, radii, twist)), colour) for colour, radii, twist in layers]
    for mask, colour in masks:
        c.paint(mask, colour)
    c.paint(disc_mask(31, 31, 5), "cream")
    c.paint(edge_of(masks[0][0]), "maroon")
    for x, y in ((3, 24), (26, 5), (27, 25), (4, 6)):
        c.rect(x, y, x + 1, y + 1, "amber")
    return c


def grass():
    """Ground tile; a hashed scatter of tufts, wrapped so that it tiles."""
    size = 32
    c = Canvas(size, size, "grass")
    for n in range(40):
        h = (n * 2654435761) & 0xFFFFFFFF
        x, y, kind = h % size, (h >> 8) % size, (h >> 16) % 4
        if kind == 0:
            pixels = [(x, y, "moss"), (x + 1, y, "moss")]
        else:
            pixels = [(x, y, "meadow"), (x - 1, y - 1, "sprout" if kind == 1 else "meadow"),
                      (x + 1, y - 1, "meadow"), (x, y + 1, "moss")]
        for px, py, colour in pixels:
            c.set(px % size, py % size, colour)
    return c


def close_button(pressed):
    """Red square with a white X; held down it is the same in darker reds."""
    face, light, dark = ("maroon", "red", "ink") if pressed else ("red", "coral", "maroon")
    c = Canvas(15, 15, face)
    c.bevel(1, 1, 13, 13, light, dark)
    c.paint(edge_of(rect_mask(0, 0, 14, 14)), "ink")
    c.paint({(x, y) for x in range(3, 12) for y in range(3, 12)
             if min(abs(x - y), abs(x + y - 14)) <= 1}, "white")
    return c


def cursor():
    c = Canvas(32, 37)
    c.blit(facings(tank_up(28, TANK_COLOURS["player"]))["right"], 2, 4)
    return c


_ICON_KEY = {"m": "moss", "g": "grass", "s": "sprout", "k": "ink", "T": "steel3", "t": "steel2",
             "d": "steel1", "w": "steel4", "l": "lemon", "y": "yellow", "o": "ochre", "b": "blue"}

# Hand-placed: the board's tank drawing has too much detail to survive 16 pixels.
_ICON = [
    ".mmmmmmmmmmmmmm.",
    "mggsggkkkkgggggm",
    "mkkkkgkwTkgkkkkm",
    "mkTtkgkwTkgktTkm",
    "mkddkkkwTkkkddkm",
    "mkTtkllwTllktTkm",
    "mkddkyowToykddkm",
    "mkTtkylyyoyktTkm",
    "mkddkyybboykddkm",
    "mkTtkyybboyktTkm",
    "mkddkyooooykddkm",
    "mkTtkooooooktTkm",
    "mkddkkkkkkkkddkm",
    "mkTtkggggggktTkm",
    "mkkkkgsggggkkkkm",
    ".mmmmmmmmmmmmmm.",
]


def icon():
    """The app icon at 16 x 16: the player's tank on a patch of grass."""
    c = Canvas(16, 16)
    for y, line in enumerate(_ICON):
        for x, key in enumerate(line):
            c.set(x, y, _ICON_KEY.get(key))
    return c
