#!/usr/bin/env python3
"""Writes the SVG sources of the equipotential board and its two probe needles, and the board's
toolbox icon. Geometry matches the apparatus code: board electrodes at (106, 133) and (537, 133),
conducting paper over the marking area (50, 16) to (600, 279); needle terminal at (13, 1), tip
centre at (13.5, 288). Rerun after changing a drawing here; output is deterministic."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame_art import Svg, fmt, path, circle, rect, rrect_d, group, OUTLINE, WHITE, RED  # noqa: E402
import apparatus_art as aa  # noqa: E402
from apparatus_art import (save, knob, icon, screw, wood_grain, BLACK, SW, METAL_HI, METAL,  # noqa: E402
                           METAL_LO, WOOD_HI, WOOD_LO, COPPER)

BOARD = "DengBan"
BOARD_W, BOARD_H = 650, 300
PAPER = (50, 16, 550, 263)
ELECTRODES = ((106, 133), (537, 133))
NEEDLE_W, NEEDLE_H = 27, 290
TIP = (13.5, 288)
HANDLE_END = 168


def draw_board(s, sw=SW):
    out = [path(rrect_d(2, 2, BOARD_W - 4, BOARD_H - 4, 14, 14, 14, 14),
                fill=s.lin(0, 0, 0, BOARD_H, [(0, WOOD_HI), (1, WOOD_LO)]), stroke=OUTLINE, stroke_width=sw)]
    out.append(wood_grain(8, 8, BOARD_W - 16, BOARD_H - 16, 9, 7))
    x, y, w, h = PAPER
    # Dark conducting paper, so the white marks show; a faint grid to read positions by.
    out.append(rect(x, y, w, h, 3, fill=s.lin(0, y, 0, y + h, [(0, "#3b4148"), (1, "#2a2f35")]),
                    stroke=OUTLINE, stroke_width=sw * 0.8))
    grid = []
    for gx in range(x + 50, x + w, 50):
        grid.append("M %s %s V %s" % (gx, y + 2, y + h - 2))
    for gy in range(y + 33, y + h, 50):
        grid.append("M %s %s H %s" % (x + 2, gy, x + w - 2))
    out.append(path(" ".join(grid), fill="none", stroke=WHITE, stroke_opacity=0.12, stroke_width=1.2))
    # The bisector of the electrodes, dashed.
    mx = (ELECTRODES[0][0] + ELECTRODES[1][0]) / 2.0
    out.append(path("M %s %s V %s" % (fmt(mx), y + 4, y + h - 4), fill="none", stroke=WHITE,
                    stroke_opacity=0.22, stroke_width=1.5, stroke_dasharray="6 6"))
    for (cx, cy), collar in zip(ELECTRODES, (RED, BLACK)):
        out.append(circle(cx, cy, 24, fill=s.rad(cx - 8, cy - 8, 30, [(0, "#f0b27a"), (0.6, COPPER), (1, "#7c4316")]),
                          stroke=OUTLINE, stroke_width=sw))
        out.append(knob(s, cx, cy, 12, collar, sw))
    for cx, cy in ((22, 22), (BOARD_W - 22, 22), (22, BOARD_H - 22), (BOARD_W - 22, BOARD_H - 22)):
        out.append(screw(s, cx, cy, 5, sw))
    return "".join(out)


def draw_needle(s, colour, dark, sw=SW):
    cx = NEEDLE_W / 2.0
    out = []
    # Metal shaft tapering to the tip.
    out.append(path("M %s %s L %s %s L %s %s L %s %s Z" % (fmt(cx - 3.5), HANDLE_END - 4, fmt(cx + 3.5), HANDLE_END - 4,
                                                          fmt(TIP[0] + 0.6), fmt(TIP[1] + 1.5),
                                                          fmt(TIP[0] - 0.6), fmt(TIP[1] + 1.5)),
                    fill=s.lin(cx - 4, 0, cx + 4, 0, [(0, METAL_LO), (0.45, METAL_HI), (1, METAL)]),
                    stroke=OUTLINE, stroke_width=sw * 0.5, stroke_linejoin="round"))
    # Insulated handle with grip rings, and the terminal cap on top.
    out.append(path(rrect_d(2, 12, NEEDLE_W - 4, HANDLE_END - 12, 8, 8, 5, 5),
                    fill=s.lin(2, 0, NEEDLE_W - 2, 0, [(0, dark), (0.4, colour), (1, dark)]),
                    stroke=OUTLINE, stroke_width=sw * 0.7))
    for gy in range(40, HANDLE_END - 20, 14):
        out.append(path("M 5 %s H %s" % (gy, NEEDLE_W - 5), fill="none", stroke=OUTLINE,
                        stroke_opacity=0.35, stroke_width=1.5))
    out.append(path("M 7 18 V %s" % (HANDLE_END - 10), fill="none", stroke=WHITE, stroke_opacity=0.35,
                    stroke_width=2.5, stroke_linecap="round"))
    out.append(rect(6, 1, NEEDLE_W - 12, 14, 3, fill=s.lin(6, 0, NEEDLE_W - 6, 0,
                                                          [(0, METAL_LO), (0.5, METAL_HI), (1, METAL_LO)]),
                    stroke=OUTLINE, stroke_width=sw * 0.5))
    return "".join(out)


NEEDLES = (("RedNeedle", "hong", "#e2473b", "#8e1d16"), ("BlackNeedle", "hei", "#4a4f57", "#17191c"))


def board():
    s = Svg(BOARD_W, BOARD_H)
    s.add(draw_board(s))
    save(BOARD, "ban", s)


def needles():
    for atlas, frame, colour, dark in NEEDLES:
        s = Svg(NEEDLE_W, NEEDLE_H)
        s.add(draw_needle(s, colour, dark))
        save(atlas, frame, s)


def draw_icon(s, sw):
    out = [draw_board(s, sw)]
    for (atlas, frame, colour, dark), x in zip(NEEDLES, (250, 390)):
        out.append(group(draw_needle(s, colour, dark, sw), transform="translate(%s %s)" % (x, -150)))
    return "".join(out)


def main():
    board()
    needles()
    icon("equipotential_board", draw_icon, (0, -150, BOARD_W, BOARD_H))
    for atlas, name, w, h in sorted(aa.written):
        print("%-30s %-22s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
