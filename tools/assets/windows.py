"""Window pictures: the two backgrounds, the title logo and the ranking buttons."""
from canvas import Canvas, edge_of, grown, rect_mask, scaled_mask, shifted
from font import text_mask, text_width
from kana import HEIGHT as KANA_HEIGHT, kana_mask, kana_width
from sprites import TANK_COLOURS, icon, shell, tank, tank_up

CAPTION_HEIGHT = 25
CAPTION_ICON = (7, 4)
CAPTION_TEXT = (28, 9)  # left and cap line of the title
BOARD = (4, 24, 498, 518)
BANNER_BACKDROP = (4, 24, 652, 518)  # the black label behind the title and the banners
STATUS_PANEL = (508, 60, 644, 376)
STATUS_BOX_LEFT, STATUS_BOX_RIGHT = 520, 632
STATUS_BOX_TOPS = (96, 176, 256, 336)
STATUS_BOX_HEIGHT = 25
STATUS_BOX_MARGIN = 3  # black around the value label, so its digits do not touch the rim
STATUS_NAMES = ("HIGH SCORE", "SCORE", "STAGE", "LIFE")
RANKING_HEADING_TOP = 47
RANKING_PANEL = (20, 90, 455, 372)
RANKING_HEADER_RULE = 116  # between the column headings and the first row
BUTTON_SIZE = (89, 25)

WARM_BANDS = ("cream", "gold", "gold", "amber", "amber", "orange", "orange")


def caption_strip(canvas, title):
    """Blue strip across the top with the app icon and the title; the close button sits on it."""
    right = canvas.width - 1
    canvas.rect(0, 0, right, CAPTION_HEIGHT - 1, "blue")
    canvas.rect(0, 0, right, 0, "sky")
    canvas.rect(0, CAPTION_HEIGHT - 1, right, CAPTION_HEIGHT - 1, "navy")
    canvas.blit(icon(), *CAPTION_ICON)
    letters = text_mask(title, *CAPTION_TEXT, bold=True)
    canvas.paint(shifted(letters, 1, 1), "navy")
    canvas.paint(letters, "white")


def banded(canvas, mask, top, band_height):
    """Fills mask with the warm colours, lightest at the top, in bands of band_height rows."""
    for x, y in mask:
        canvas.set(x, y, WARM_BANDS[min((y - top) // band_height, len(WARM_BANDS) - 1)])


def rounded_panel(canvas, box, fill, light, dark):
    """Raised panel with an ink rim whose corner pixels are cut."""
    x0, y0, x1, y1 = box
    corners = {(x0, y0), (x1, y0), (x0, y1), (x1, y1)}
    canvas.part(rect_mask(x0, y0, x1, y1) - corners, fill, "ink")
    canvas.bevel(x0 + 1, y0 + 1, x1 - 1, y1 - 1, light, dark)


def status_panel(canvas):
    rounded_panel(canvas, STATUS_PANEL, "orange", "amber", "rust")
    width = STATUS_BOX_RIGHT - STATUS_BOX_LEFT + 1
    m = STATUS_BOX_MARGIN
    for top, name in zip(STATUS_BOX_TOPS, STATUS_NAMES):
        x0, y0 = STATUS_BOX_LEFT - m, top - m
        x1, y1 = STATUS_BOX_RIGHT + m, top + STATUS_BOX_HEIGHT - 1 + m
        # sunk look, drawn just outside the box so the box itself stays plain black
        canvas.bevel(x0 - 1, y0 - 1, x1 + 1, y1 + 1, "rust", "amber")
        canvas.rect(x0, y0, x1, y1, "black")
        left = STATUS_BOX_LEFT + (width - text_width(name, 2)) // 2
        label = text_mask(name, left, y0 - 20, scale=2)
        canvas.paint(shifted(label, 0, 1), "amber")
        canvas.paint(label, "ink")


def sunk_rim(canvas, box):
    """Dark line down the left, light lines along the bottom and the right, just outside box."""
    x0, y0, x1, y1 = box
    canvas.rect(x0 - 1, y0, x0 - 1, y1 + 1, "ink")
    canvas.rect(x0 - 1, y1 + 1, x1 + 1, y1 + 1, "steel1")
    canvas.rect(x1 + 1, y0, x1 + 1, y1 + 1, "steel1")


def main_background():
    c = Canvas(657, 524, "steel0")
    caption_strip(c, "Tank Battle")
    x0, y0, x1, y1 = BOARD
    # grass tiles cover the board at run time; its colour shows in the gaps between them
    c.rect(x0, y0, x1, y1, "soil")
    sunk_rim(c, BOARD)
    # the title and the banners black out more than the board: they get a rim of their own
    sunk_rim(c, BANNER_BACKDROP)
    status_panel(c)
    return c


def ranking_heading(canvas, text, top):
    """Bold katakana at twice size: warm bands, rust rim, dark drop shadow; centred."""
    gap = 2
    left = (canvas.width - 2 * kana_width(text, gap)) // 2
    strokes = scaled_mask(kana_mask(text, gap), 2, left, top)
    rim = grown(strokes)
    canvas.paint(shifted(rim, 2, 2), "ink")
    canvas.paint(rim, "rust")
    banded(canvas, strokes, top, -(-2 * KANA_HEIGHT // 6))


def ranking_panel(canvas):
    x0, y0, x1, y1 = RANKING_PANEL
    rounded_panel(canvas, RANKING_PANEL, "paper", "white", "parchment")
    # a faint drawing of a tank; dark text must stay readable on every part of it
    faint = {c: "parchment" for c in ("steel2", "steel3", "steel4", "lemon", "yellow", "blue")}
    faint.update({c: "tan" for c in ("ink", "steel1", "ochre")})
    drawing = tank_up(32, TANK_COLOURS["player"]).recoloured(faint).scaled(8)
    canvas.blit(drawing, (x0 + x1 + 1 - drawing.width) // 2, (y0 + y1 + 1 - drawing.height) // 2)
    canvas.rect(x0 + 8, RANKING_HEADER_RULE, x1 - 8, RANKING_HEADER_RULE, "tan")


def dialog_background():
    c = Canvas(476, 440, "steel0")  # the window's own size, to the last column
    caption_strip(c, "Ranking")
    ranking_heading(c, "ハイスコアランキング", RANKING_HEADING_TOP)
    ranking_panel(c)
    return c


def logo(canvas, text, top, scale):
    """Chunky centred letters: banded fill, a deep extrusion to the lower right, an ink rim."""
    depth = scale
    left = (canvas.width - text_width(text, scale, bold=True) - depth) // 2
    face = text_mask(text, left, top, scale=scale, bold=True)
    body = set().union(*(shifted(face, d, d) for d in range(depth + 1)))
    canvas.paint(grown(body), "ink")
    canvas.paint(body - face, "maroon")
    banded(canvas, face, top, scale)


def title_picture():
    c = Canvas(429, 169)
    logo(c, "TANK BATTLE", 18, 5)
    # a small duel below the logo: a shell with speed lines on its way to an enemy
    c.blit(tank("player")["right"].scaled(2), 48, 98)
    c.blit(shell("player").scaled(2), 180, 98)
    for y, length in ((122, 10), (128, 18), (134, 10)):
        c.rect(198 - length, y, 196, y + 1, "amber")
    c.blit(tank("red")["left"].scaled(2), 318, 98)
    return c


def button(label, pressed):
    """Bevelled grey button; pressed, the face darkens, the bevel inverts and the text moves."""
    w, h = BUTTON_SIZE
    c = Canvas(w, h, "steel3" if pressed else "steel4")
    c.paint(edge_of(rect_mask(0, 0, w - 1, h - 1)), "ink")
    if pressed:
        c.bevel(1, 1, w - 2, h - 2, "steel1", "steel4")
    else:
        c.bevel(1, 1, w - 2, h - 2, "white", "steel2")
        c.bevel(2, 2, w - 3, h - 3, "steel5", "steel3")
    shift = 1 if pressed else 0
    left = (w - text_width(label, bold=True)) // 2 + shift
    c.paint(text_mask(label, left, (h - 7) // 2 + shift, bold=True), "ink")
    return c
