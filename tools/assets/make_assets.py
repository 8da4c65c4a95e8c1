#!/usr/bin/env python3
"""Writes every picture of the game as PNG into a folder (default: the repo's assets/).

Usage: python3 tools/assets/make_assets.py [OUTPUT_DIR]
"""
import os
import sys

import sprites
import windows

ICON_SIZES = (48, 64, 128, 256)


def pictures():
    """File name (relative to the output folder) -> Canvas."""
    out = {
        "mainfrm_background.png": windows.main_background(),
        "dialog_background.png": windows.dialog_background(),
        "title.png": windows.title_picture(),
        "cursor.png": sprites.cursor(),
        "grass.png": sprites.grass(),
        "shell_player.png": sprites.shell("player"),
        "shell_enemy.png": sprites.shell("enemy"),
        "explosion.png": sprites.explosion(),
        "close_normal.png": sprites.close_button(pressed=False),
        "close_pressed.png": sprites.close_button(pressed=True),
    }
    for kind in ("player", "red", "green"):
        for facing, picture in sprites.tank(kind).items():
            out[f"tank_{kind}_{facing}.png"] = picture
    for name, label in (("restart", "ReStart"), ("end", "End"), ("close", "Close")):
        out[f"button_{name}.png"] = windows.button(label, pressed=False)
        out[f"button_{name}_pressed.png"] = windows.button(label, pressed=True)
    small = sprites.icon()
    for size in ICON_SIZES:
        out[f"icon/tank-battle-{size}.png"] = small.scaled(size // small.width)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    for name, picture in pictures().items():
        path = os.path.join(target, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(picture.png())


if __name__ == "__main__":
    main()
