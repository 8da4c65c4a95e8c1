"""Window pictures: the two backgrounds, the title logo and the ranking buttons."""
from canvas import Canvas, edge_of, rect_mask, shifted
from font import text_mask, text_width
from kana import HEIGHT as KANA_HEIGHT, kana_mask, kana_width
from sprites import TANK_COLOURS, icon, shell, tank, tank_up

CAPTION_HEIGHT = 25
CAPTION_TEXT_LEFT = 28
STATUS_PANEL = (508, 60, 644, 376)
STATUS_BOX_LEFT, STATUS_BOX_RIGHT = 520, 632
STATUS_BOX_TOPS = (96, 176, 256, 336)
STATUS_BOX_HEIGHT = 25
STATUS_NAMES = ("HIGH SCORE", "SCORE", "STAGE", "LIFE")
RANKING_PANEL = (20, 90, 455, 372)
BUTTON_SIZE = (89, 25)


def shadowed(canvas, mask, colour, shadow):
    canvas.paint(shifted(mask, 1, 1), shadow)
    canvas.paint(mask, colour)


def caption_strip(canvas, title):
    """Blue strip across the top with the app icon and the title; the close button sits on it."""
    canvas.rect(0, 0, canvas.width - 1, CAPTION_HEIGHT - 1, "blue")
    canvas.rect(0, 0, canvas.width - 1, 0, "sky")
    canvas.rect(0, CAPTION_HEIGHT - 1, canvas.width - 1, CAPTION_HEIGHT - 1, "navy")
    canvas.blit(icon(), 7, 4)
    shadowed(canvas, text_mask(title, CAPTION_TEXT_LEFT, 9, bold=True), "white", "navy")


def rounded_panel(canvas, box, fill, light, dark):
    """Raised panel with an ink rim whose corner pixels are cut."""
    x0, y0, x1, y1 = box
    corners = {(x0, y0), (x1, y0), (x0, y1), (x1, y1)}
    canvas.part(rect_mask(x0, y0, x1, y1) - corners, fill, "ink")
    canvas.bevel(x0 + 1, y0 + 1, x1 - 1, y1 - 1, light, dark)


def status_panel(canvas):
    rounded_panel(canvas, STATUS_PANEL, "orange", "amber", "rust")
    width = STATUS_BOX_RIGHT - STATUS_BOX_LEFT + 1
    for top, name in zip(STATUS_BOX_TOPS, STATUS_NAMES):
        bottom = top + STATUS_BOX_HEIGHT - 1
        # sunk look, drawn just outside the box so the box itself stays plain black
        canvas.bevel(STATUS_BOX_LEFT - 1, top - 1, STATUS_BOX_RIGHT + 1, bottom + 1, "rust", "amber")
        canvas.rect(STATUS_BOX_LEFT, top, STATUS_BOX_RIGHT, bottom, "black")
        left = STATUS_BOX_LEFT + (width - text_width(name, 2)) // 2
        label = text_mask(name, left, top - 20, scale=2)
        canvas.paint(shifted(label, 0, 1), "amber")
        canvas.paint(label, "ink")


def main_background():
    c = Canvas(657, 524, "steel0")
    caption_strip(c, "Tank Battle")
    # the board, 15 cells of 33 pixels; grass tiles cover it at run time, its colour shows between them
    c.bevel(3, 23, 499, 519, "ink", "steel1")
    c.rect(4, 24, 498, 518, "soil")
    status_panel(c)
    return c


def ranking_heading(canvas, text, top):
    """Bold katakana at twice size: warm bands top to bottom, rust rim, dark drop shadow."""
    gap = 2
    left = (canvas.width - 2 * kana_width(text, gap)) // 2
    strokes = {(left + 2 * x + dx, top + 2 * y + dy) for x, y in kana_mask(text, gap)
               for dx in (0, 1) for dy in (0, 1)}
    rim = {(x + dx, y + dy) for x, y in strokes for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    canvas.paint(shifted(rim, 2, 2), "ink")
    canvas.paint(rim, "rust")
    bands = ("cream", "gold", "gold", "amber", "amber", "orange")
    band_height = -(-2 * KANA_HEIGHT // len(bands))
    for x, y in strokes:
        canvas.set(x, y, bands[(y - top) // band_height])


def ranking_panel(canvas):
    x0, y0, x1, y1 = RANKING_PANEL
    rounded_panel(canvas, RANKING_PANEL, "paper", "white", "parchment")
    # a faint outline drawing of a tank; dark text must stay readable on every part of it
    faint = {c: "parchment" for c in ("steel2", "steel3", "steel4", "lemon", "yellow", "blue")}
    faint.update({c: "tan" for c in ("ink", "steel1", "ochre")})
    drawing = tank_up(32, TANK_COLOURS["player"]).recoloured(faint).scaled(8)
    canvas.blit(drawing, (x0 + x1 + 1 - drawing.width) // 2, (y0 + y1 + 1 - drawing.height) // 2)
    canvas.rect(x0 + 8, 116, x1 - 8, 116, "tan")


def dialog_background():
    c = Canvas(475, 441, "steel0")
    caption_strip(c, "Ranking")
    ranking_heading(c, "ハイスコアランキング", 47)
    ranking_panel(c)
    return c


def logo(canvas, text, top, scale):
    """Chunky centred letters: banded fill, a deep extrusion to the lower right, an ink rim."""
    depth = scale
    left = (canvas.width - text_width(text, scale, bold=True) - depth) // 2
    face = text_mask(text, left, top, scale=scale, bold=True)
    body = set(face)
    for d in range(1, depth + 1):
        body |= shifted(face, d, d)
    canvas.paint({(x + dx, y + dy) for x, y in body for dx in (-1, 0, 1) for dy in (-1, 0, 1)},
                 "ink")
    canvas.paint(body - face, "maroon")
    bands = ("cream", "gold", "gold", "amber", "amber", "orange", "orange")
    for x, y in face:
        canvas.set(x, y, bands[(y - top) // scale])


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
    w, h = BUTTON_SIZE
    c = Canvas(w, h, "steel3" if pressed else "steel4")
    c.paint(edge_of(rect_mask(0, 0, w - 1, h - 1)), "ink")
    if pressed:
        c.bevel(1, 1, w - 2, h - 2, "steel1", "steel4")
    else:
        c.bevel(1, 1, w - 2, h - 2, "white", "steel2")
        c.bevel(2, 2, w - 3, h - 3, "steel5", "steel3")
    shift = 1 if pressed else 0
    c.paint(text_mask(label, (w - text_width(label, bold=True)) // 2 + shift, 9 + shift, bold=True),
            "ink")
    return c
