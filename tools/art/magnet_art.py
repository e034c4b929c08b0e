#!/usr/bin/env python3
"""Writes the SVG sources of the magnetic apparatus: the bar and horseshoe magnets, the compass
dial and needle, the paper clip, and their toolbox icons in the common atlas. Rerun after
changing a drawing here; output is deterministic.

Sizes follow the geometry the apparatus lay out in code: the bar's poles sit at its two ends,
the horseshoe's pole points at the tips of its arms (100, -60) and (100, 60) from its centre,
the compass needle's upper (north) end is the one that points along the field."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apparatus_art as art  # noqa: E402
from apparatus_art import (Svg, path, circle, rect, group, shade, fmt, ellipse,  # noqa: E402
                           OUTLINE, WHITE, METAL_HI, METAL, METAL_LO, BRASS_HI, BRASS, BRASS_LO,
                           SW, save, icon)

NORTH_HI = "#f0716a"
NORTH = "#d23b32"
NORTH_LO = "#8e1f19"
SOUTH_HI = "#7fa8ec"
SOUTH = "#2f63c4"
SOUTH_LO = "#1b3a7a"


def letter(ch, cx, cy, size, colour=WHITE, w=None):
    """The letters N and S as strokes, centred on (cx, cy), `size` high."""
    w = w or size * 0.16
    h = size / 2.0
    if ch == "N":
        d = "M %s %s V %s L %s %s V %s" % (fmt(cx - h * 0.62), fmt(cy + h), fmt(cy - h),
                                           fmt(cx + h * 0.62), fmt(cy + h), fmt(cy - h))
    else:
        k = h * 0.62
        d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s" % (
            fmt(cx + k), fmt(cy - h * 0.72),
            fmt(cx + k * 0.6), fmt(cy - h * 1.05), fmt(cx - k * 1.1), fmt(cy - h * 1.05), fmt(cx - k), fmt(cy - h * 0.45),
            fmt(cx - k * 0.9), fmt(cy - h * 0.05), fmt(cx + k * 0.9), fmt(cy + h * 0.05), fmt(cx + k), fmt(cy + h * 0.45),
            fmt(cx + k * 1.1), fmt(cy + h * 1.05), fmt(cx - k * 0.6), fmt(cy + h * 1.05), fmt(cx - k), fmt(cy + h * 0.72)))
    return path(d, fill="none", stroke=colour, stroke_width=w, stroke_linecap="round",
                stroke_linejoin="round")


# ---------------------------------------------------------------- bar magnet

BAR_W, BAR_H = 350, 56


def draw_bar(s, sw=SW):
    y0, y1 = 4, 50
    half = BAR_W / 2.0
    out = [ellipse(half, 53, half - 8, 3, fill="#000000", fill_opacity=0.18)]
    out.append(rect(3, y0, half - 3, y1 - y0, 5, fill=s.lin(0, y0, 0, y1, [(0, SOUTH_HI), (0.45, SOUTH), (1, SOUTH_LO)])))
    out.append(rect(half, y0, half - 3, y1 - y0, 5, fill=s.lin(0, y0, 0, y1, [(0, NORTH_HI), (0.45, NORTH), (1, NORTH_LO)])))
    out.append(path("M %s %s H %s" % (fmt(10), fmt(y0 + 7), fmt(BAR_W - 10)), stroke=WHITE, stroke_opacity=0.35,
                    stroke_width=4, stroke_linecap="round"))
    out.append(path("M %s %s V %s" % (fmt(half), fmt(y0), fmt(y1)), stroke=OUTLINE, stroke_width=sw * 0.6,
                    stroke_opacity=0.7))
    out.append(rect(3, y0, BAR_W - 6, y1 - y0, 5, fill="none", stroke=OUTLINE, stroke_width=sw))
    out.append(letter("S", 40, (y0 + y1) / 2.0, 26))
    out.append(letter("N", BAR_W - 40, (y0 + y1) / 2.0, 26))
    return "".join(out)


# ---------------------------------------------------------------- horseshoe magnet

HS_W, HS_H = 216, 180
HS_CX, HS_CY = 108, 90          # the magnet's centre in the picture
ARM_OUT, ARM_IN = 86, 34        # radii of the bend about (-20, 0)
BEND_X = -20
TIP_X = 105                     # right end of the arms (pole rectangles end there)
TIP_LEN = 38                    # painted pole tips


def horseshoe_d(x0, x1):
    """The U from x0 to x1 (x1 is the arm ends), centre-relative, open to the right."""
    return ("M %s %s H %s A %s %s 0 0 0 %s %s H %s V %s H %s A %s %s 0 0 1 %s %s H %s Z" % (
        fmt(x1), fmt(-ARM_OUT), fmt(BEND_X), fmt(ARM_OUT), fmt(ARM_OUT), fmt(BEND_X), fmt(ARM_OUT),
        fmt(x1), fmt(ARM_IN), fmt(BEND_X), fmt(ARM_IN), fmt(ARM_IN), fmt(BEND_X), fmt(-ARM_IN), fmt(x1)))


def draw_horseshoe(s, sw=SW):
    out = []
    body = group(path(horseshoe_d(0, TIP_X - TIP_LEN), fill=s.rad(BEND_X, 0, ARM_OUT, [(0, NORTH_HI), (0.55, NORTH), (1, NORTH_LO)])),
                 transform="translate(%s %s)" % (fmt(HS_CX), fmt(HS_CY)))
    out.append(body)
    tip_top = rect(TIP_X - TIP_LEN, -ARM_OUT, TIP_LEN, ARM_OUT - ARM_IN, 0,
                   fill=s.lin(0, -ARM_OUT, 0, -ARM_IN, [(0, SOUTH_HI), (0.5, SOUTH), (1, SOUTH_LO)]))
    tip_bot = rect(TIP_X - TIP_LEN, ARM_IN, TIP_LEN, ARM_OUT - ARM_IN, 0,
                   fill=s.lin(0, ARM_IN, 0, ARM_OUT, [(0, NORTH_HI), (0.5, NORTH), (1, NORTH_LO)]))
    # silvered tips under the paint bands show which arm is which
    bands = (rect(TIP_X - TIP_LEN, -ARM_OUT, TIP_LEN, ARM_OUT - ARM_IN, 0, fill=METAL) +
             rect(TIP_X - TIP_LEN, ARM_IN, TIP_LEN, ARM_OUT - ARM_IN, 0, fill=METAL))
    outline = path(horseshoe_d(0, TIP_X), fill="none", stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round")
    seams = path("M %s %s V %s M %s %s V %s" % (fmt(TIP_X - TIP_LEN), fmt(-ARM_OUT), fmt(-ARM_IN),
                                                fmt(TIP_X - TIP_LEN), fmt(ARM_IN), fmt(ARM_OUT)),
                 stroke=OUTLINE, stroke_width=sw * 0.6)
    shine = path("M %s %s A %s %s 0 0 0 %s %s" % (fmt(BEND_X + 20), fmt(-ARM_OUT + 8), fmt(ARM_OUT - 8), fmt(ARM_OUT - 8),
                                                 fmt(BEND_X - ARM_OUT + 8), fmt(0)),
                 fill="none", stroke=WHITE, stroke_opacity=0.3, stroke_width=5, stroke_linecap="round")
    labels = letter("S", TIP_X - TIP_LEN / 2.0, -(ARM_OUT + ARM_IN) / 2.0, 26) + \
        letter("N", TIP_X - TIP_LEN / 2.0, (ARM_OUT + ARM_IN) / 2.0, 26)
    out.append(group(bands + tip_top + tip_bot + shine + seams + outline + labels,
                     transform="translate(%s %s)" % (fmt(HS_CX), fmt(HS_CY))))
    return "".join(out)


# ---------------------------------------------------------------- compass

DIAL = 174
NEEDLE_W, NEEDLE_H = 26, 140


def draw_dial(s, sw=SW):
    c = DIAL / 2.0
    out = [circle(c, c + 3, c - 3, fill="#000000", fill_opacity=0.18),
           circle(c, c, c - 3, fill=s.lin(0, 0, DIAL, DIAL, [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)]),
                  stroke=OUTLINE, stroke_width=sw),
           circle(c, c, c - 13, fill=s.rad(c, c * 0.8, c, [(0, "#ffffff"), (1, "#e7ecef")]),
                  stroke=shade(BRASS_LO, 0.8), stroke_width=1.5)]
    for i in range(36):
        a = math.radians(i * 10)
        r0 = c - 16
        r1 = r0 - (12 if i % 9 == 0 else (8 if i % 3 == 0 else 5))
        out.append(path("M %s %s L %s %s" % (fmt(c + r0 * math.sin(a)), fmt(c - r0 * math.cos(a)),
                                             fmt(c + r1 * math.sin(a)), fmt(c - r1 * math.cos(a))),
                        stroke="#4a525c", stroke_width=2.2 if i % 9 == 0 else 1.2, stroke_linecap="round"))
    out.append(circle(c, c, c - 13, fill="#bfe3f5", fill_opacity=0.12))
    out.append(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(c - 50), fmt(c - 40), fmt(64), fmt(64), fmt(c + 30), fmt(c - 60)),
                    fill="none", stroke=WHITE, stroke_opacity=0.7, stroke_width=5, stroke_linecap="round"))
    return "".join(out)


def draw_needle(s, sw=SW):
    cx, cy = NEEDLE_W / 2.0, NEEDLE_H / 2.0
    top = path("M %s %s L %s %s L %s %s Z" % (fmt(cx), fmt(2), fmt(NEEDLE_W - 3), fmt(cy), fmt(3), fmt(cy)),
               fill=s.lin(0, 0, NEEDLE_W, 0, [(0, NORTH_HI), (0.5, NORTH), (1, NORTH_LO)]),
               stroke=OUTLINE, stroke_width=sw * 0.7, stroke_linejoin="round")
    bottom = path("M %s %s L %s %s L %s %s Z" % (fmt(cx), fmt(NEEDLE_H - 2), fmt(3), fmt(cy), fmt(NEEDLE_W - 3), fmt(cy)),
                  fill=s.lin(0, 0, NEEDLE_W, 0, [(0, SOUTH_HI), (0.5, SOUTH), (1, SOUTH_LO)]),
                  stroke=OUTLINE, stroke_width=sw * 0.7, stroke_linejoin="round")
    cap = circle(cx, cy, 6, fill=s.rad(cx - 2, cy - 2, 6, [(0, METAL_HI), (1, METAL_LO)]), stroke=OUTLINE, stroke_width=1.2)
    return top + bottom + cap


def compass_icon(s, sw):
    return draw_dial(s, sw) + group(draw_needle(s, sw), transform="translate(%s %s) rotate(35 %s %s)" % (
        fmt(DIAL / 2.0 - NEEDLE_W / 2.0), fmt(DIAL / 2.0 - NEEDLE_H / 2.0), fmt(NEEDLE_W / 2.0), fmt(NEEDLE_H / 2.0)))


# ---------------------------------------------------------------- paper clip

CLIP_W, CLIP_H = 20, 58


def clip_d():
    # the wire from the inner end outwards: three nested loops of a clip
    return ("M 13 16 V 44 A 4 4 0 0 1 5 44 V 9 A 6.5 6.5 0 0 1 18 9 V 48 A 8 8 0 0 1 2 48 V 20")


def draw_clip(s, sw=SW):
    return (path(clip_d(), fill="none", stroke=OUTLINE, stroke_width=4.4, stroke_linecap="round", stroke_linejoin="round") +
            path(clip_d(), fill="none", stroke=s.lin(0, 0, CLIP_W, 0, [(0, METAL_HI), (0.6, METAL), (1, METAL_LO)]),
                 stroke_width=2.4, stroke_linecap="round", stroke_linejoin="round"))


def one(atlas, name, w, h, draw):
    s = Svg(w, h)
    s.add(draw(s))
    save(atlas, name, s)


def clips_icon(s, sw):
    out = ""
    for x, y, a in ((0, 4, -20), (26, 0, 15), (50, 6, -5)):
        out += group(draw_clip(s, sw), transform="translate(%s %s) rotate(%s 10 29)" % (fmt(x), fmt(y), fmt(a)))
    return out


def main():
    art.written.clear()
    one("MAGNET_BAR", "bg0000", BAR_W, BAR_H, draw_bar)
    one("MagnetHorseShoe", "ti", HS_W, HS_H, draw_horseshoe)
    one("MagnetNeedle", "bg", DIAL, DIAL, draw_dial)
    one("MagnetNeedle", "needle", NEEDLE_W, NEEDLE_H, draw_needle)
    one("VDR_PAPERCLIP", "zhen", CLIP_W, CLIP_H, draw_clip)

    icon("magnet_bar", lambda s, sw: group(draw_bar(s, sw), transform="rotate(-20 175 28)"), (0, -60, 350, 116))
    icon("magnet_horseshoe", lambda s, sw: draw_horseshoe(s, sw), (0, 0, HS_W, HS_H))
    icon("compass", compass_icon, (0, 0, DIAL, DIAL))
    icon("paper_clip", clips_icon, (-8, -6, 80, 70))
    for atlas, name, w, h in sorted(art.written):
        print("%-20s %-24s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
