#!/usr/bin/env python3
"""Writes the SVG sources of the electrostatics apparatus: the rubbing cloths, the glass and
rubber rods, the pith ball and its stand, the two conductors of the induction pair with their
foil leaves, the charge particle, and their toolbox icons in the common atlas. Rerun after
changing a drawing here; output is deterministic.

Each atlas folder is named after the key the apparatus registers; region names are the ones
the apparatus ask for. Sizes follow the geometry the apparatus lay out in code (picture places,
contact regions, charge points, hooks and leaf pivots)."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apparatus_art as art  # noqa: E402
from apparatus_art import (Svg, path, circle, rect, rrect_d, group, shade, fmt, ellipse,  # noqa: E402
                           OUTLINE, WHITE, METAL_HI, METAL, METAL_LO, BRASS_HI, BRASS, BRASS_LO,
                           WOOD_HI, WOOD_LO, SW, save, icon, slab, wood_grain, cyl_v, cyl_h)

FUR_HI = "#c99a62"
FUR = "#9a6a3a"
FUR_LO = "#5e3c1e"
SILK_HI = "#fff5fa"
SILK = "#f2c9dc"
SILK_LO = "#c98fab"
GLASS_EDGE = "#7fa9c4"
RUBBER = "#3a3d44"
PITH = "#f4efe2"
THREAD = "#e9e4d6"
FOIL_HI = "#fff1b8"
FOIL = "#e7c55a"
FOIL_LO = "#a9822a"
PILLAR = "#8c2f2f"


def wobble_blob(cx, cy, rx, ry, n, amp, seed):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + amp * math.sin(a * 3 + seed) * math.cos(a * 2 - seed * 0.7)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = "M %s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        d += " Q %s %s %s %s" % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2))
    return d + " Z"


# ---------------------------------------------------------------- cloths

FUR_W, FUR_H = 410, 160


def draw_fur(s, sw=SW):
    out = [ellipse(206, 146, 190, 12, fill="#000000", fill_opacity=0.16)]
    body = wobble_blob(205, 78, 192, 68, 28, 0.07, 1.3)
    out.append(path(body, fill=s.rad(170, 50, 230, [(0, FUR_HI), (0.55, FUR), (1, FUR_LO)]),
                    stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    # tufts of hair, light on top, dark towards the belly
    for row in range(6):
        y = 30 + row * 19
        for col in range(14):
            x = 36 + col * 24 + (row % 2) * 12
            if ((x - 205) / 186.0) ** 2 + ((y - 78) / 62.0) ** 2 > 0.82:
                continue
            lean = 6 + ((row * 5 + col * 3) % 4)
            colour = FUR_HI if row < 2 else (FUR_LO if row > 3 else shade(FUR, 1.18))
            out.append(path("M %s %s q %s %s %s %s" % (fmt(x), fmt(y), fmt(lean * 0.4), fmt(-7), fmt(lean), fmt(-11)),
                            fill="none", stroke=colour, stroke_width=2.6, stroke_linecap="round",
                            stroke_opacity=0.8))
    # a leather edge where the pelt was cut
    out.append(path("M 40 122 Q 120 142 205 138 T 372 118", fill="none", stroke=shade(FUR_LO, 0.8),
                    stroke_width=3, stroke_linecap="round", stroke_opacity=0.7))
    return "".join(out)


SILK_W, SILK_H = 300, 216


def draw_silk(s, sw=SW):
    out = [ellipse(152, 204, 132, 10, fill="#000000", fill_opacity=0.14)]
    cloth = ("M 22 36 Q 80 14 150 28 Q 220 10 280 30 Q 290 100 278 180 Q 212 204 150 188 "
             "Q 86 206 20 186 Q 8 110 22 36 Z")
    out.append(path(cloth, fill=s.lin(0, 10, 300, 200, [(0, SILK_HI), (0.45, SILK), (1, SILK_LO)]),
                    stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    # folds catching the light
    for d, o in (("M 60 40 Q 90 110 70 182", 0.55), ("M 150 30 Q 128 110 152 186", 0.45),
                 ("M 228 26 Q 250 100 232 180", 0.5)):
        out.append(path(d, fill="none", stroke=WHITE, stroke_opacity=o, stroke_width=7, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=SILK_LO, stroke_opacity=0.35, stroke_width=2,
                        stroke_linecap="round", transform="translate(9 2)"))
    # hem
    out.append(path("M 30 48 Q 84 30 150 42 Q 218 26 270 44", fill="none", stroke=SILK_LO, stroke_opacity=0.6,
                    stroke_width=1.6, stroke_dasharray="5 4"))
    return "".join(out)


# ---------------------------------------------------------------- rods

ROD_W, ROD_H = 372, 40   # top-left at (-165, -20) of the rod: the axis is y 20, x 0 ... 372


def draw_rod(s, glass, sw=SW):
    out = [ellipse(190, 36, 170, 4, fill="#000000", fill_opacity=0.18)]
    body = rrect_d(6, 8, 360, 24, 12, 12, 12, 12)
    if glass:
        out.append(path(body, fill=s.lin(0, 8, 0, 32, [(0, "#eef8ff"), (0.3, "#cfe8f7"), (0.7, "#a9cfe6"),
                                                        (1, "#86b4d2")]),
                        fill_opacity=0.92, stroke=GLASS_EDGE, stroke_width=sw))
        out.append(path("M 20 14 H 352", stroke=WHITE, stroke_opacity=0.85, stroke_width=3.5, stroke_linecap="round"))
        out.append(path("M 26 27 H 346", stroke="#5d8fb0", stroke_opacity=0.45, stroke_width=2, stroke_linecap="round"))
        # the fire-polished ends
        for x in (14, 358):
            out.append(ellipse(x, 20, 5, 10, fill=WHITE, fill_opacity=0.35))
    else:
        out.append(path(body, fill=cyl_v(s, 8, 32, RUBBER, 1.6, 0.6), stroke=OUTLINE, stroke_width=sw))
        out.append(path("M 22 14 H 350", stroke="#9aa0aa", stroke_opacity=0.55, stroke_width=3, stroke_linecap="round"))
        # a moulded grip at the holding end
        for i in range(7):
            x = 300 + i * 8
            out.append(path("M %s 9 V 31" % fmt(x), stroke="#1d1f24", stroke_opacity=0.6, stroke_width=2))
    return "".join(out)


# ---------------------------------------------------------------- pith ball and stand

BALL_W, BALL_H = 36, 266   # at (-17, 0) of the ball: the suspension point is (17, 0)


def draw_ball(s, sw=SW, drop=247):
    """The thread from the suspension point (17, 0) down to the bob centred `drop` below it."""
    out = [path("M 17 2 V %s" % fmt(drop - 15), stroke=THREAD, stroke_width=2.2, stroke_linecap="round"),
           path("M 17 2 V %s" % fmt(drop - 15), stroke="#8c8572", stroke_opacity=0.5, stroke_width=0.8),
           circle(17, 3, 2.6, fill="none", stroke="#8c8572", stroke_width=1.4),
           circle(17, drop, 16, fill=s.rad(11, drop - 7, 20, [(0, WHITE), (0.5, PITH), (1, "#c9bea0")]),
                  stroke=OUTLINE, stroke_width=sw * 0.8),
           circle(11.5, drop - 6, 4, fill=WHITE, fill_opacity=0.8)]
    return "".join(out)


STAND_W, STAND_H = 460, 452


def draw_stand(s, sw=SW):
    out = []
    # base board
    out.append(slab(s, 40, 414, 400, 12, 20, WOOD_HI, WOOD_LO, 7, sw))
    out.append(wood_grain(40, 414, 400, 12, 2, 3))
    # post
    out.append(path(rrect_d(139, 62, 20, 356, 3, 3, 0, 0), fill=cyl_h(s, 139, 159, METAL), stroke=OUTLINE,
                    stroke_width=sw))
    out.append(path(rrect_d(128, 404, 42, 14, 4, 4, 0, 0), fill=art.metal_v(s, 404, 418), stroke=OUTLINE,
                    stroke_width=sw))
    # cross bar with a clamp on the post
    out.append(path(rrect_d(140, 66, 262, 14, 0, 7, 7, 0), fill=cyl_v(s, 66, 80, METAL), stroke=OUTLINE,
                    stroke_width=sw))
    out.append(path(rrect_d(132, 60, 34, 26, 4, 4, 4, 4), fill=art.metal_v(s, 60, 86, METAL_HI, METAL, METAL_LO),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(art.screw(s, 149, 73, 5, sw))
    # hook eyes under the bar (the hooks themselves are drawn by the stand)
    for x in (189, 277, 364):
        out.append(path("M %s 79 V 82" % fmt(x), stroke=OUTLINE, stroke_width=2))
    return "".join(out)


# ---------------------------------------------------------------- induction conductors

KE_W, KE_H = 200, 384
LEAF_W, LEAF_H = 12, 70


def draw_conductor(s, right, sw=SW):
    """One conductor: a horizontal metal cylinder (200 x 45 at the top) on an insulating pillar
    and round foot. `right`: the right conductor (its free end on the right)."""
    out = []
    pillar_x = 105 if right else 95
    out.append(ellipse(pillar_x, 372, 62, 9, fill="#000000", fill_opacity=0.18))
    out.append(path(rrect_d(pillar_x - 52, 342, 104, 28, 12, 12, 6, 6), fill=cyl_v(s, 342, 370, "#2f333a", 1.8, 0.6),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(pillar_x - 9, 40, 18, 306, 2, 2, 0, 0), fill=cyl_h(s, pillar_x - 9, pillar_x + 9, PILLAR),
                    stroke=OUTLINE, stroke_width=sw))
    # the metal body: rounded on its free end, squarer where it meets the other one
    r_free, r_join = 22, 5
    d = rrect_d(1.5, 1.5, 197, 42, r_join if right else r_free, r_free if right else r_join,
                r_free if right else r_join, r_join if right else r_free)
    out.append(path(d, fill=cyl_v(s, 1.5, 43.5, METAL, 1.3, 0.6), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 16 11 H 184", stroke=WHITE, stroke_opacity=0.75, stroke_width=4, stroke_linecap="round"))
    # collar where pillar and body meet
    out.append(path(rrect_d(pillar_x - 14, 40, 28, 8, 2, 2, 2, 2), fill=art.metal_v(s, 40, 48), stroke=OUTLINE,
                    stroke_width=sw * 0.8))
    # the little post the leaves hang from
    leaf_x = 152.5 if right else 47.5
    out.append(path(rrect_d(leaf_x - 7, 30, 14, 8, 2, 2, 2, 2), fill=BRASS, stroke=OUTLINE, stroke_width=sw * 0.7))
    return "".join(out)


def draw_leaf(s, sw=SW):
    return (path("M 2 0 H 10 L 11 62 Q 6 70 1 62 Z", fill=s.lin(0, 0, 12, 0, [(0, FOIL_HI), (0.5, FOIL), (1, FOIL_LO)]),
                 stroke=FOIL_LO, stroke_width=1.2, stroke_linejoin="round") +
            path("M 4 4 V 58", stroke=WHITE, stroke_opacity=0.6, stroke_width=1.2))


# ---------------------------------------------------------------- particle

def draw_dot(s, sw=SW):
    return circle(16, 16, 15, fill=s.rad(16, 16, 15, [(0, WHITE), (0.35, "#fff3b0", 0.95), (1, "#ffd24d", 0)]))


def one(atlas, name, w, h, draw):
    s = Svg(w, h)
    s.add(draw(s))
    save(atlas, name, s)


def pair_icon(s, sw):
    return (group(draw_conductor(s, False, sw), transform="translate(0 0)") +
            group(draw_conductor(s, True, sw), transform="translate(198 0)") +
            group(draw_leaf(s, sw), transform="translate(41.5 35) rotate(12)") +
            group(draw_leaf(s, sw), transform="translate(46.5 35) rotate(-12)") +
            group(draw_leaf(s, sw), transform="translate(344 35) rotate(12)") +
            group(draw_leaf(s, sw), transform="translate(349 35) rotate(-12)"))


def stand_icon(s, sw):
    out = draw_stand(s, sw)
    for x in (189, 277):
        out += group(draw_ball(s, sw), transform="translate(%s 84)" % fmt(x - 17))
    return out


def main():
    art.written.clear()
    one("tolvi1marsek", "Fur.png", FUR_W, FUR_H, draw_fur)
    one("tolvimarl", "SilkHandKerchief.png", SILK_W, SILK_H, draw_silk)
    one("sdgfaefawfwe", "glass", ROD_W, ROD_H, lambda s: draw_rod(s, True))
    one("tolvibresak", "RubberRod.png", ROD_W, ROD_H, lambda s: draw_rod(s, False))
    one("dadada", "Ball", BALL_W, BALL_H, draw_ball)
    one("dadFFFada", "bg", STAND_W, STAND_H, draw_stand)
    for atlas, right in (("jjaadd", False), ("ddddsss", True)):
        one(atlas, "ke", KE_W, KE_H, lambda s, r=right: draw_conductor(s, r))
        one(atlas, "left", LEAF_W, LEAF_H, draw_leaf)
        one(atlas, "right", LEAF_W, LEAF_H, draw_leaf)
    one("StaticElectriBC", "elecDot", 32, 32, draw_dot)

    icon("fur", lambda s, sw: draw_fur(s, sw), (0, 0, FUR_W, FUR_H))
    icon("silk", lambda s, sw: draw_silk(s, sw), (0, 0, SILK_W, SILK_H))
    icon("glass_rod", lambda s, sw: group(draw_rod(s, True, sw), transform="rotate(-28 186 20)"),
         (20, -70, 352, 110), 2.0)
    icon("rubber_rod", lambda s, sw: group(draw_rod(s, False, sw), transform="rotate(-28 186 20)"),
         (20, -70, 352, 110), 2.0)
    # A shorter thread, so the bob reads at tile size.
    icon("pith_ball", lambda s, sw: draw_ball(s, sw, 80), (-20, 0, 54, 100))
    icon("pith_ball_stand", stand_icon, (30, 56, 450, 452))
    icon("induction_conductors", pair_icon, (0, 0, 398, 384))
    for atlas, name, w, h in sorted(art.written):
        print("%-20s %-24s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
