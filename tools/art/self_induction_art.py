#!/usr/bin/env python3
"""Writes the SVG sources of the self-induction coil and its toolbox icon. Geometry matches the
layout in the apparatus code: the coil picture "xianquan" at the apparatus' origin, the two
terminal posts at (47, 150) and (330, 150), the magnetic pole area 100 x 100 at (122, 31).
The "post" pictures only mark the terminal points (the apparatus makes them transparent); the
visible posts are part of the coil picture. Rerun after changing a drawing here; output is
deterministic."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apparatus_art as art  # noqa: E402
from apparatus_art import (Svg, path, rect, ellipse, group, shade, fmt, rrect_d,  # noqa: E402
                           OUTLINE, WHITE, RED, BLACK, METAL_HI, METAL, METAL_LO, COPPER,
                           WOOD_HI, WOOD_LO, SW, save, icon, knob, slab, wood_grain, marker)

ATLAS = "SimpleCoilSkin"
W, H = 377, 190
POSTS = ((47, 150), (330, 150))
# The winding between its two end cheeks, lying on the board.
WIND_X0, WIND_X1 = 100, 276
WIND_Y0, WIND_Y1 = 40, 120
CHEEK_W = 14
CHEEK_Y0, CHEEK_Y1 = 28, 132
CORE_Y0, CORE_Y1 = 64, 96


def winding_d():
    """The turns of wire: one slanted stroke per turn across the winding."""
    out = []
    x = WIND_X0 + 3
    while x < WIND_X1 - 2:
        out.append("M %s %s L %s %s" % (fmt(x), fmt(WIND_Y0 + 1), fmt(x + 3), fmt(WIND_Y1 - 1)))
        x += 5.5
    return " ".join(out)


def draw_coil(s, sw=SW):
    out = []
    # The board, seen a little from above, with the posts on its top face.
    out.append(slab(s, 4, 118, W - 8, 48, 18, WOOD_HI, WOOD_LO, 8, sw))
    out.append(wood_grain(4, 120, W - 8, 44, 3, 5))
    # Shadow of the coil on the board.
    out.append(ellipse((WIND_X0 + WIND_X1) / 2.0, 136, 112, 8, fill="#000000", fill_opacity=0.2))
    # The iron core, showing at both ends.
    core = s.lin(0, CORE_Y0, 0, CORE_Y1, [(0, METAL_HI), (0.45, METAL), (1, METAL_LO)])
    out.append(rect(WIND_X0 - CHEEK_W - 18, CORE_Y0, WIND_X1 - WIND_X0 + 2 * CHEEK_W + 36,
                    CORE_Y1 - CORE_Y0, 3, fill=core, stroke=OUTLINE, stroke_width=sw))
    # The winding: copper turns with a cylinder's shading.
    out.append(rect(WIND_X0, WIND_Y0, WIND_X1 - WIND_X0, WIND_Y1 - WIND_Y0, 2,
                    fill=art.cyl_v(s, WIND_Y0, WIND_Y1, COPPER)))
    out.append(path(winding_d(), stroke=shade(COPPER, 0.55), stroke_width=1.3, stroke_linecap="round"))
    out.append(path("M %s %s H %s" % (fmt(WIND_X0 + 4), fmt(WIND_Y0 + 12), fmt(WIND_X1 - 4)),
                    stroke=WHITE, stroke_opacity=0.35, stroke_width=5, stroke_linecap="round"))
    out.append(rect(WIND_X0, WIND_Y0, WIND_X1 - WIND_X0, WIND_Y1 - WIND_Y0, 2, fill="none",
                    stroke=OUTLINE, stroke_width=sw))
    # The two cheeks of the former.
    for x in (WIND_X0 - CHEEK_W, WIND_X1):
        out.append(path(rrect_d(x, CHEEK_Y0, CHEEK_W, CHEEK_Y1 - CHEEK_Y0, 4, 4, 4, 4),
                        fill=s.lin(x, 0, x + CHEEK_W, 0, [(0, "#4a4f57"), (0.35, "#6b717a"), (1, BLACK)]),
                        stroke=OUTLINE, stroke_width=sw))
    # A name plate on the winding.
    cx = (WIND_X0 + WIND_X1) / 2.0
    out.append(path(rrect_d(cx - 22, 66, 44, 28, 4, 4, 4, 4), fill="#f3efe2", stroke=OUTLINE,
                    stroke_width=sw * 0.6))
    out.append(path("M %s 72 V 88 H %s" % (fmt(cx - 6), fmt(cx + 7)), fill="none", stroke=BLACK,
                    stroke_width=3, stroke_linecap="round", stroke_linejoin="round"))
    # The leads from the winding's ends down to the posts.
    leads = ("M %s %s C %s %s %s %s %s %s" % (fmt(WIND_X0 + 4), fmt(WIND_Y1 - 2), fmt(WIND_X0 - 10), fmt(146),
                                             fmt(80), fmt(150), fmt(POSTS[0][0] + 10), fmt(POSTS[0][1])) +
             " M %s %s C %s %s %s %s %s %s" % (fmt(WIND_X1 - 4), fmt(WIND_Y1 - 2), fmt(WIND_X1 + 10), fmt(146),
                                               fmt(300), fmt(150), fmt(POSTS[1][0] - 10), fmt(POSTS[1][1])))
    out.append(path(leads, fill="none", stroke=OUTLINE, stroke_width=5.5, stroke_linecap="round"))
    out.append(path(leads, fill="none", stroke=shade(COPPER, 1.2), stroke_width=3, stroke_linecap="round"))
    out.append(knob(s, POSTS[0][0], POSTS[0][1], 13, RED, sw))
    out.append(knob(s, POSTS[1][0], POSTS[1][1], 13, BLACK, sw))
    return "".join(out)


def main():
    art.written.clear()
    s = Svg(W, H)
    s.add(draw_coil(s))
    save(ATLAS, "xianquan", s)
    marker(ATLAS, "post", 17)
    icon("self_induction_coil", lambda s, sw: draw_coil(s, sw), (0, 20, W, H))
    for atlas, name, w, h in sorted(art.written):
        print("%-20s %-24s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
