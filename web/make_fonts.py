"""Makes the page's web fonts from Debian's IPA fonts (fonts-ipafont-gothic).

The game's labels use IPA P Gothic; the ranking's places IPA Gothic. Each
comes as a small file of the letters the game's texts and most names use
(Latin, kana, punctuation, full-width forms), which the page loads at once.
For anything else the original IPA P Gothic stands behind them, which the
browser fetches only when a name needs it. The small files are derived
fonts: under the IPA Font License they carry names of their own and go out
with the licence and a note on how to put the originals back. Also writes
the CSS that declares the fonts and their metrics for the page's drawing.

usage: make_fonts.py FONT_FOLDER LICENCE_FILE SITE_FOLDER METRICS_JS
"""
import json
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The letters the small files hold.
RANGES = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1
    (0x2010, 0x2027),  # dashes, quotes, ellipsis
    (0x3000, 0x303F),  # CJK punctuation
    (0x3040, 0x30FF),  # hiragana, katakana
    (0xFF01, 0xFF9F),  # full-width forms, half-width katakana
]

# Never drawn, so never a reason to fetch a font.
CONTROLS = [(0x00, 0x1F), (0x7F, 0x9F)]

FACES = [
    # CSS family, original file, name and file of the small font, whether the original stands behind it
    ("TankGothic", "ipagp.ttf", "Tank Battle Gothic", "gothic-common.woff2", True),
    ("TankFixed", "ipag.ttf", "Tank Battle Fixed Gothic", "fixed-common.woff2", False),
]

README = """The fonts of the page

gothic-common.woff2 and fixed-common.woff2 are derived from IPA P Gothic
(ipagp.ttf) and IPA Gothic (ipag.ttf) of the IPA fonts, version 003.03, as
Debian's fonts-ipafont-gothic ships them: they hold only the letters listed
in web/make_fonts.py of Tank Battle, which made them with fontTools, and
are named Tank Battle Gothic and Tank Battle Fixed Gothic. ipagp.ttf is the
original font, unchanged. All of them are under the IPA Font License
Agreement v1.0 in IPA_Font_License_Agreement_v1.0.txt beside this file.

To use the original fonts instead of the derived ones, put ipag.ttf beside
ipagp.ttf and make fonts.css read:

@font-face { font-family: TankGothic; src: url(fonts/ipagp.ttf); }
@font-face { font-family: TankFixed; src: url(fonts/ipag.ttf); }
"""


def unicode_range(ranges):
    return ", ".join(f"U+{a:X}-{b:X}" for a, b in ranges)


def everything_but(ranges):
    """The letters outside the ranges, so that the browser never fetches the
    full font for a text the small file covers."""
    outside, start = [], 0
    for a, b in sorted(ranges):
        if a > start:
            outside.append((start, a - 1))
        start = b + 1
    outside.append((start, 0x10FFFF))
    return outside


def rename(font, name):
    """A derived font may not carry the original's name."""
    postscript = name.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = name
        elif record.nameID == 3:
            record.string = postscript + "-Common"
        elif record.nameID == 6:
            record.string = postscript
        elif record.nameID == 17:
            record.string = "Regular"


def small_font(source, name, path):
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]  # the copyright and licence notices stay with it
    options.name_languages = ["*"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for a, b in RANGES for c in range(a, b + 1)])
    subsetter.subset(font)
    rename(font, name)
    subset.save_font(font, path, options)


def licence_text(debian_copyright):
    """The IPA Font License as Debian's copyright file holds it."""
    lines, inside = [], False
    with open(debian_copyright, encoding="utf-8") as f:
        for line in f:
            if line.startswith("License: "):
                inside = line.strip() == "License: IPA-1" and not lines
                continue
            if inside and not line.startswith(" "):
                if lines:
                    break
                inside = False  # the name of the licence in a Files stanza
            if inside:
                text = line[1:].rstrip("\n")
                lines.append("" if text == "." else text)
    if not lines:
        sys.exit(f"make_fonts.py: no IPA Font License in {debian_copyright}")
    return "\n".join(lines) + "\n"


def metrics(source):
    font = TTFont(source)
    em = font["head"].unitsPerEm
    hhea = font["hhea"]
    # As FreeType reads them, so lines sit where the desktop puts them.
    return {"ascent": hhea.ascent / em, "height": (hhea.ascent - hhea.descent + hhea.lineGap) / em}


def main():
    font_folder, debian_copyright, site, metrics_js = sys.argv[1:]
    fonts = os.path.join(site, "fonts")
    os.makedirs(fonts, exist_ok=True)
    css = []
    faces = []
    for family, file, name, small, with_original in FACES:
        source = os.path.join(font_folder, file)
        if with_original:
            shutil.copyfile(source, os.path.join(fonts, file))
            css.append(f"@font-face {{ font-family: {family}; src: url(fonts/{file}); "
                       f"unicode-range: {unicode_range(everything_but(RANGES + CONTROLS))}; }}")
        small_font(source, name, os.path.join(fonts, small))
        css.append(f"@font-face {{ font-family: {family}; src: url(fonts/{small}) format('woff2'); "
                   f"unicode-range: {unicode_range(RANGES)}; }}")
        faces.append(dict(metrics(source), family=family))
    # The fixed-pitch face falls back on the gothic one for letters it lacks.
    faces[1]["family"] += ", " + faces[0]["family"]
    with open(os.path.join(site, "fonts.css"), "w") as f:
        f.write("/* Made by web/make_fonts.py from the IPA fonts: see fonts/README.txt. */\n" + "\n".join(css) + "\n")
    with open(os.path.join(fonts, "README.txt"), "w") as f:
        f.write(README)
    with open(os.path.join(fonts, "IPA_Font_License_Agreement_v1.0.txt"), "w", encoding="utf-8") as f:
        f.write(licence_text(debian_copyright))
    with open(metrics_js, "w") as f:
        f.write("// Made by web/make_fonts.py: the faces of rt::FontFace, in its order.\n")
        f.write("Module['fonts'] = " + json.dumps(faces) + ";\n")


if __name__ == "__main__":
    main()
