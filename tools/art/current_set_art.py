#!/usr/bin/env python3
"""Writes the SVG sources of the three-phase supply and coil, the stand with the segmented
conductor, and the parallel-wire clip, with their toolbox icons. Geometry matches the apparatus
code: supply posts at (60, 250), (120, 250), (180, 250) and its switch at (90, 160); coil posts at
(110, 230), (180, 230), (280, 230) and its rotor at (150, 65); stand posts at (320, 50), (308, 70),
(288, 90), (270, 110), magnet halves "s" at (225, 258), (205, 285), (185, 313) and "n" at
(225, 305), (205, 332), (185, 359), the conductor at (260, 285); clip "up" at (0, 0), "down" at
(0, 400), wires from y 10 to y 450 at x 20 and x 80. Rerun after changing a drawing here; output
is deterministic."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame_art import Svg, fmt, path, circle, rect, rrect_d, group, OUTLINE, WHITE, RED  # noqa: E402
import apparatus_art as aa  # noqa: E402
from apparatus_art import save, knob, icon, ellipse, poly_d, BLACK, SW, BRASS, BRASS_HI, BRASS_LO  # noqa: E402
from meter_art import text, clear_marker  # noqa: E402

SUPPLY = "THREE_PHASESUPPLY"
SUPPLY_W, SUPPLY_H = 240, 290
SUPPLY_POSTS = ((60, 250), (120, 250), (180, 250))
SWITCH_AT = (90, 160)
SWITCH_W, SWITCH_H = 60, 44

COIL = "THREE_PHASECOIL"
COIL_W, COIL_H = 400, 270
COIL_POSTS = ((110, 230), (180, 230), (280, 230))
ROTOR_AT = (150, 65)
ROTOR = 100          # the rotor frames are ROTOR x ROTOR
ROTOR_FRAMES = 8     # three spokes: 8 steps of 15 degrees make a seamless third of a turn

STAND = "SUPPORT_HAVE_MAGNETS"
STAND_W, STAND_H = 400, 430
STAND_POSTS = ((320, 50), (308, 70), (288, 90), (270, 110))
S_AT = ((225, 258), (205, 285), (185, 313))
N_AT = ((225, 305), (205, 332), (185, 359))
HALF_W, HALF_H = 110, 42
CONDUCTOR_AT = (260, 285)
CONDUCTOR_W, CONDUCTOR_H = 72, 100

CLIP = "WIRE_RETAINING_CLIP"
CLIP_W = 100
UP_H, DOWN_H = 50, 100
PHASES = ("#d8a020", "#2f9a48", "#d8372a")  # phase colours of the three posts
N_RED, S_BLUE = "#d8372a", "#2f63c4"


def shade(hexcol, k):
    from frame_art import shade as fs
    return fs(hexcol, k)


# ---------------------------------------------------------------- three-phase supply

def draw_supply(s, sw=SW):
    out = [ellipse(SUPPLY_W / 2, SUPPLY_H - 6, SUPPLY_W / 2 - 8, 6, fill="#000000", fill_opacity=0.18)]
    out.append(path(rrect_d(4, 8, SUPPLY_W - 8, SUPPLY_H - 16, 14, 14, 10, 10),
                    fill=s.lin(0, 8, 0, SUPPLY_H, [(0, "#6d8aa8"), (1, "#2c3e52")]), stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(18, 22, SUPPLY_W - 36, 110, 8, 8, 8, 8), fill="#1f2a36", stroke=OUTLINE,
                    stroke_width=sw * 0.6))
    out.append(text(SUPPLY_W / 2, 62, "三相电源", 24, WHITE))
    out.append(text(SUPPLY_W / 2, 96, "3~  3V", 18, "#f3c34a"))
    # The sine waves of three phases, 120 degrees apart.
    for i, colour in enumerate(PHASES):
        pts = []
        for k in range(41):
            x = 40 + k * 4.0
            pts.append((x, 118 - 8 * math.sin(k * math.pi / 10 + i * 2 * math.pi / 3)))
        out.append(path(poly_d(pts, close=False), fill="none", stroke=colour, stroke_width=2.2))
    out.append(text(150, 190, "电源开关", 13, "#d7dee6", anchor="start"))
    for (x, y), colour, label in zip(SUPPLY_POSTS, PHASES, ("U", "V", "W")):
        out.append(text(x, y - 22, label, 15, colour))
        out.append(knob(s, x, y, 13, colour, sw))
    return "".join(out)


def draw_switch(s, on, sw=SW):
    out = [path(rrect_d(2, 2, SWITCH_W - 4, SWITCH_H - 4, 8, 8, 8, 8), fill="#161c23", stroke=OUTLINE,
                stroke_width=sw * 0.6)]
    y = 7 if on else SWITCH_H / 2 + 1
    out.append(path(rrect_d(10, y, SWITCH_W - 20, SWITCH_H / 2 - 8, 4, 4, 4, 4),
                    fill="#e74c3c" if on else "#9aa3ad", stroke=OUTLINE, stroke_width=sw * 0.5))
    out.append(text(SWITCH_W / 2, 17 if not on else SWITCH_H - 8, "OFF" if not on else "ON", 10, WHITE))
    return "".join(out)


def supply():
    s = Svg(SUPPLY_W, SUPPLY_H)
    s.add(draw_supply(s))
    save(SUPPLY, "dianyuan.png", s)
    for name, on in (("off.png", False), ("on.png", True)):
        s = Svg(SWITCH_W, SWITCH_H)
        s.add(draw_switch(s, on))
        save(SUPPLY, name, s)
    clear_marker(SUPPLY, "post", 36, 36)


# ---------------------------------------------------------------- three-phase coil

def draw_coil(s, sw=SW):
    cx, cy = ROTOR_AT[0] + ROTOR / 2, ROTOR_AT[1] + ROTOR / 2
    out = [ellipse(COIL_W / 2, COIL_H - 8, COIL_W / 2 - 12, 7, fill="#000000", fill_opacity=0.18)]
    # Base board.
    out.append(aa.slab(s, 20, 186, COIL_W - 40, 16, 60, aa.WOOD_HI, aa.WOOD_LO, 8, sw))
    # Feet of the stator on the board.
    out.append(path(poly_d([(cx - 70, 160), (cx - 96, 196), (cx + 96, 196), (cx + 70, 160)]), fill="#4b535d",
                    stroke=OUTLINE, stroke_width=sw))
    # Stator ring with three coil pairs.
    out.append(circle(cx, cy, 86, fill=s.rad(cx - 30, cy - 30, 120, [(0, "#c9d0d8"), (1, "#5f6872")]),
                      stroke=OUTLINE, stroke_width=sw))
    out.append(circle(cx, cy, 62, fill="#2b3038", stroke=OUTLINE, stroke_width=sw * 0.6))
    for i, colour in enumerate(PHASES):
        for k in (0, 3):
            a = math.radians(i * 60 + k * 60 - 90)
            x, y = cx + 73 * math.cos(a), cy + 73 * math.sin(a)
            out.append(group(rect(-15, -11, 30, 22, 4, fill=s.lin(-15, 0, 15, 0, [(0, shade(aa.COPPER, 1.3)),
                                                                                   (1, shade(aa.COPPER, 0.7))]),
                                  stroke=colour, stroke_width=sw),
                             transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(i * 60.0 + k * 60.0))))
    out.append(text(330, 120, "三相", 20, "#2b2f36"))
    out.append(text(330, 146, "线圈", 20, "#2b2f36"))
    for (x, y), colour, label in zip(COIL_POSTS, PHASES, ("U", "V", "W")):
        out.append(aa.strap(s, x, y, x, 198))
        out.append(knob(s, x, y, 13, colour, sw))
        out.append(text(x + 26, y + 6, label, 15, colour))
    return "".join(out)


def draw_rotor(s, angle, sw=SW):
    c = ROTOR / 2
    out = [circle(c, c, 46, fill=s.rad(c - 12, c - 14, 56, [(0, "#f2f4f6"), (0.6, "#a7b0ba"), (1, "#58616b")]),
                  stroke=OUTLINE, stroke_width=sw)]
    for k in range(3):
        a = angle + k * 120
        out.append(group(path(rrect_d(-7, -42, 14, 34, 5, 5, 3, 3), fill="#3c6fb6", stroke=OUTLINE, stroke_width=sw * 0.6),
                         transform="translate(%s %s) rotate(%s)" % (fmt(c), fmt(c), fmt(float(a)))))
    out.append(circle(c, c, 9, fill=BRASS, stroke=OUTLINE, stroke_width=sw * 0.6))
    return "".join(out)


def coil():
    s = Svg(COIL_W, COIL_H)
    s.add(draw_coil(s))
    save(COIL, "bg0000", s)
    for i in range(ROTOR_FRAMES):
        s = Svg(ROTOR, ROTOR)
        s.add(draw_rotor(s, i * 120.0 / ROTOR_FRAMES))
        save(COIL, "zhuan%04d" % i, s)
    clear_marker(COIL, "post0000", 36, 36)


def draw_coil_icon(s, sw):
    return draw_coil(s, sw) + group(draw_rotor(s, 0, sw), transform="translate(%s %s)" % ROTOR_AT)


# ---------------------------------------------------------------- stand with three magnets

def draw_stand(s, sw=SW):
    out = [ellipse(200, STAND_H - 10, 180, 8, fill="#000000", fill_opacity=0.18)]
    out.append(aa.slab(s, 20, 372, 360, 14, 40, "#7b8591", "#4a525c", 8, sw))
    # Upright and arm that carry the four posts.
    out.append(path(rrect_d(352, 20, 22, 360, 4, 4, 0, 0), fill=s.lin(352, 0, 374, 0, [(0, "#c9d0d8"), (1, "#5f6872")]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path(poly_d([(250, 100), (330, 30), (366, 30), (366, 52), (282, 124), (250, 124)]),
                    fill="#8b949e", stroke=OUTLINE, stroke_width=sw))
    for (x, y) in STAND_POSTS:
        out.append(knob(s, x, y, 11, None, sw))
    return "".join(out)


def draw_half(s, colour, letter, sw=SW):
    out = [path(poly_d([(4, 8), (HALF_W - 22, 8), (HALF_W - 4, 2), (HALF_W - 4, HALF_H - 12),
                        (HALF_W - 22, HALF_H - 4), (4, HALF_H - 4)]),
                fill=s.lin(0, 0, 0, HALF_H, [(0, shade(colour, 1.35)), (1, shade(colour, 0.7))]),
                stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round")]
    out.append(text(24, HALF_H / 2 + 7, letter, 18, WHITE))
    return "".join(out)


def draw_conductor(s, sw=SW):
    # A copper rod from (60, 10) to (10, 90), the points the leads reach.
    d = "M 60 10 L 10 90"
    return (path(d, stroke=OUTLINE, stroke_width=12 + sw, stroke_linecap="round") +
            path(d, stroke=aa.COPPER, stroke_width=12, stroke_linecap="round") +
            path("M 58 8 L 8 88", stroke="#f0b27a", stroke_width=3, stroke_linecap="round"))


def stand():
    s = Svg(STAND_W, STAND_H)
    s.add(draw_stand(s))
    save(STAND, "zhijia", s)
    for name, colour, letter in (("n", N_RED, "N"), ("s", S_BLUE, "S")):
        s = Svg(HALF_W, HALF_H)
        s.add(draw_half(s, colour, letter))
        save(STAND, name, s)
    s = Svg(CONDUCTOR_W, CONDUCTOR_H)
    s.add(draw_conductor(s))
    save(STAND, "daoti", s)
    clear_marker(STAND, "post", 30, 30)


def draw_stand_icon(s, sw):
    out = [draw_stand(s, sw)]
    for (x, y) in N_AT:
        out.append(group(draw_half(s, N_RED, "N", sw), transform="translate(%s %s)" % (x, y)))
    out.append(group(draw_conductor(s, sw), transform="translate(%s %s)" % CONDUCTOR_AT))
    for (x, y) in S_AT:
        out.append(group(draw_half(s, S_BLUE, "S", sw), transform="translate(%s %s)" % (x, y)))
    return "".join(out)


# ---------------------------------------------------------------- parallel-wire clip

def draw_clamp(s, h, y_post, sw=SW):
    out = [path(rrect_d(2, 2, CLIP_W - 4, h - 4, 8, 8, 8, 8),
                fill=s.lin(0, 0, 0, h, [(0, "#e0c48a"), (1, "#8a6a3a")]), stroke=OUTLINE, stroke_width=sw)]
    for x in (20, 80):
        out.append(knob(s, x, y_post, 11, None, sw))
    return "".join(out)


def clip():
    s = Svg(CLIP_W, UP_H)
    s.add(draw_clamp(s, UP_H, 10 + 8))
    save(CLIP, "up", s)
    s = Svg(CLIP_W, DOWN_H)
    s.add(draw_clamp(s, DOWN_H, 50))
    s.add(text(50, 88, "平行导线", 14, "#2b2f36"))
    save(CLIP, "down", s)
    clear_marker(CLIP, "post", 30, 30)


def draw_clip_icon(s, sw):
    out = []
    for x, bow in ((20, -18), (80, 18)):
        d = "M %s 10 Q %s 230 %s 450" % (x, x + bow, x)
        out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke="#d8372a", stroke_width=8, stroke_linecap="round"))
    out.append(draw_clamp(s, UP_H, 18, sw))
    out.append(group(draw_clamp(s, DOWN_H, 50, sw), transform="translate(0 400)"))
    return "".join(out)


def main():
    supply()
    coil()
    stand()
    clip()
    icon("three_phase_supply", lambda s, sw: draw_supply(s, sw), (0, 6, SUPPLY_W, SUPPLY_H))
    icon("three_phase_coil", draw_coil_icon, (0, 20, COIL_W, COIL_H))
    icon("segmented_conductor", draw_stand_icon, (20, 10, STAND_W, STAND_H))
    icon("parallel_wires", draw_clip_icon, (-20, 0, CLIP_W + 20, 500))
    for atlas, name, w, h in sorted(aa.written):
        print("%-30s %-22s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
