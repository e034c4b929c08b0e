#!/usr/bin/env python3
"""Writes the SVG sources of the centre-zero galvanometer and its toolbox icon. Geometry matches
the layout in the apparatus code: needle pivot (141, 194.45), scale picture at (75.25, 119.2)
whose top corners are the full-scale ends, terminals at (56.45, 232.5) and (227.2, 232.5).
Rerun after changing a drawing here; output is deterministic."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame_art import Svg, fmt, path, circle, rect, rrect_d, OUTLINE, WHITE, RED  # noqa: E402
import apparatus_art as aa  # noqa: E402
from apparatus_art import save, knob, icon, BLACK, SW  # noqa: E402
from meter_art import text, clear_marker, polar, arc_d, smoke_frames, INK, CASE_HI  # noqa: E402

G = "SensitivityGalvanometer"
W, H = 282, 272
PIVOT = (141, 194.45)
LIMIT = (75.25, 119.2, 131.5)   # x, y, width
POSTS = ((56.45, 232.5), (227.2, 232.5))
FACE_TOP = 44


def draw_face(s, sw=SW):
    px, py = PIVOT
    lx, ly, lw = LIMIT
    half = math.degrees(math.atan2(lw / 2.0, py - ly))
    r = math.hypot(lw / 2.0, py - ly)
    out = [path(rrect_d(4, 4, W - 8, H - 8, 20, 20, 14, 14),
                fill=s.lin(0, 4, 0, H, [(0, CASE_HI), (1, BLACK)]), stroke=OUTLINE, stroke_width=sw)]
    # The reading window above the dial.
    out.append(path(rrect_d(30, 8, W - 60, 34, 8, 8, 4, 4), fill="#23272e"))
    out.append(path("M 22 %s H %s V 206 H 22 Z" % (fmt(FACE_TOP), fmt(W - 22)),
                    fill=s.lin(0, FACE_TOP, 0, 206, [(0, WHITE), (1, "#e6ebef")]),
                    stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(path(arc_d(px, py, r - 6, -half, half), fill="none", stroke=INK, stroke_width=2.2))
    ticks = []
    for i in range(-10, 11):
        d = half * i / 10.0
        length = 13 if i % 5 == 0 else 7
        x0, y0 = polar(px, py, r - 6, d)
        x1, y1 = polar(px, py, r - 6 - length, d)
        ticks.append("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)))
    out.append(path(" ".join(ticks), stroke=INK, stroke_width=1.8))
    for i, label in ((-10, "-"), (-5, "5"), (0, "0"), (5, "5"), (10, "+")):
        x, y = polar(px, py, r + 10, half * i / 10.0)
        out.append(text(x, y + 4, label, 13))
    out.append(text(px, 158, "G", 26, INK))
    out.append(path(rrect_d(24, 212, W - 48, 42, 9, 9, 9, 9), fill="#2a2e34", stroke=OUTLINE,
                    stroke_width=sw * 0.6))
    out.append(knob(s, POSTS[0][0], POSTS[0][1], 13, RED, sw))
    out.append(knob(s, POSTS[1][0], POSTS[1][1], 13, BLACK, sw))
    return "".join(out)


def galvanometer():
    px, py = PIVOT
    lx, ly, lw = LIMIT
    s = Svg(lw, 10)
    s.add(rect(0, 0, lw, 10, fill=RED, fill_opacity=0.3))
    save(G, "limit0000", s)

    s = Svg(W, H)
    s.add(draw_face(s))
    save(G, "bg", s)

    # The needle reaches just short of the scale.
    length = py - ly - 10
    s = Svg(8, length)
    s.add(path("M 4 0 L 7 %s L 4 %s L 1 %s Z" % (fmt(length - 12), fmt(length), fmt(length - 12)),
               fill="#1d2a3a", stroke="#0b1118", stroke_width=0.8))
    save(G, "line", s)
    d = 2 * (px - 122.5)
    s = Svg(d, d)
    s.add(circle(d / 2, d / 2, d / 2 - 2, fill=s.rad(d / 2 - 3, d / 2 - 4, d / 2, [(0, "#6e7781"), (1, BLACK)]),
                 stroke=OUTLINE, stroke_width=1.5))
    save(G, "circle", s)
    smoke_frames(G, W, H, px, 130)
    clear_marker(G, "bposter0", 68, 56)
    clear_marker(G, "bposter1", 68, 56)


def galvanometer_icon():
    icon("galvanometer", lambda s, sw: draw_face(s, sw), (0, 0, W, H))


def main():
    galvanometer()
    galvanometer_icon()
    for atlas, name, w, h in sorted(aa.written):
        print("%-30s %-22s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
