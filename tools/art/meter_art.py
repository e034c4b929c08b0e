#!/usr/bin/env python3
"""Writes the SVG sources of the meters, the capacitor, the transformer and the student supply,
and the transformer's toolbox icon. Geometry matches the layouts in the apparatus code (terminal
points, pivots, the scale-arc pictures whose corners give needle and knob travel). Rerun after
changing a drawing here; output is deterministic."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame_art import Svg, fmt, path, circle, rect, rrect_d, group, shade, OUTLINE, WHITE, RED  # noqa: E402
import apparatus_art as aa  # noqa: E402
from apparatus_art import (save, knob, screw, ellipse, metal_h, metal_v, cyl_h, tr, icon,  # noqa: E402
                           BLACK, CHARCOAL, COPPER, BRASS, BRASS_LO, METAL, METAL_LO, SW)

CREAM = "#f7f3e6"
INK = "#2b2f36"
LCD = "#b9c9a8"
LCD_DARK = "#1a2a20"
CASE_HI = "#4a505a"
BLUE_HI = "#5f8fc9"
BLUE_LO = "#2f5a94"


def text(x, y, s, size=12, fill=INK, anchor="middle", weight="bold"):
    return ('<text x="%s" y="%s" font-family="DejaVu Sans" font-size="%s" font-weight="%s" fill="%s" '
            'text-anchor="%s">%s</text>' % (fmt(float(x)), fmt(float(y)), fmt(size), weight, fill, anchor, s))


def clear_marker(atlas, name, w=32, h=32):
    """A terminal marker picture: transparent, its centre the terminal point."""
    s = Svg(w, h)
    s.add(rect(0, 0, w, h, fill="#ffffff", fill_opacity=0.01))
    save(atlas, name, s)


def polar(cx, cy, r, deg):
    """A point `r` from the centre in the direction `deg` clockwise from straight up (y down)."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def arc_d(cx, cy, r, d0, d1):
    x0, y0 = polar(cx, cy, r, d0)
    x1, y1 = polar(cx, cy, r, d1)
    large = 1 if abs(d1 - d0) > 180 else 0
    return "M %s %s A %s %s 0 %d 1 %s %s" % (fmt(x0), fmt(y0), fmt(float(r)), fmt(float(r)), large, fmt(x1), fmt(y1))


def smoke_frames(atlas, w, h, cx, cy, n=6):
    """Burn-out: a flash, then smoke that rises and thins; the last frame leaves a scorch."""
    for i in range(n):
        s = Svg(w, h)
        k = (i + 1) / float(n)
        s.add(ellipse(cx, cy + 10, 40 + 30 * k, 16 + 10 * k, fill="#2a2a2a", fill_opacity=0.35 + 0.3 * k))
        if i < 2:
            s.add(circle(cx, cy, 30 + 20 * i, fill="#ffd04a", fill_opacity=0.7 - 0.25 * i))
        for j in range(4):
            px = cx - 36 + 24 * j + 6 * math.sin(i + j)
            py = cy - 20 - 40 * k - 12 * j * k
            s.add(circle(px, py, 14 + 10 * k, fill="#555a60", fill_opacity=max(0.12, 0.6 - 0.08 * i)))
        save(atlas, "shaohuaidonghua%04d" % i, s)


# ---------------------------------------------------------------- needle ammeter

AM = "ELEC_ELECAMPEREMETER"
AM_W, AM_H = 240, 250
AM_PIVOT = (120, 190)
AM_LIMIT = (40, 85, 160)   # x, y, width: its top corners are the scale ends


def needle_ammeter():
    px, py = AM_PIVOT
    lx, ly, lw = AM_LIMIT
    half = math.degrees(math.atan2(lw / 2.0, py - ly))
    s = Svg(lw, 10)
    s.add(rect(0, 0, lw, 10, fill=RED, fill_opacity=0.3))
    save(AM, "limit0000", s)

    s = Svg(AM_W, AM_H)
    s.add(path(rrect_d(4, 4, AM_W - 8, AM_H - 8, 18, 18, 12, 12),
               fill=s.lin(0, 4, 0, AM_H, [(0, CASE_HI), (1, BLACK)]), stroke=OUTLINE, stroke_width=SW))
    s.add(path(rrect_d(18, 14, AM_W - 36, 46, 8, 8, 0, 0), fill="#23272e"))
    s.add(path("M 18 60 H %s V 196 H 18 Z" % fmt(AM_W - 18), fill=s.lin(0, 60, 0, 196, [(0, WHITE), (1, "#e3e8ed")]),
               stroke=OUTLINE, stroke_width=SW * 0.6))
    r = math.hypot(lw / 2.0, py - ly)
    s.add(path(arc_d(px, py, r - 16, -half, half), fill="none", stroke=INK, stroke_width=2.2))
    ticks = []
    for i in range(-10, 11):
        d = half * i / 10.0
        length = 12 if i % 5 == 0 else 7
        x0, y0 = polar(px, py, r - 16, d)
        x1, y1 = polar(px, py, r - 16 - length, d)
        ticks.append("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)))
    s.add(path(" ".join(ticks), stroke=INK, stroke_width=1.8))
    for i, label in ((-10, "-"), (0, "0"), (10, "+")):
        x, y = polar(px, py, r - 42, half * i / 10.0)
        s.add(text(x, y + 5, label, 15))
    s.add(path(arc_d(px, py, r - 10, half * 0.83, half), fill="none", stroke=RED, stroke_width=5))
    s.add(path(arc_d(px, py, r - 10, -half, -half * 0.83), fill="none", stroke=RED, stroke_width=5))
    s.add(text(196, 186, "A", 24, INK))
    s.add(path(rrect_d(30, 204, AM_W - 60, 36, 8, 8, 8, 8), fill="#2a2e34", stroke=OUTLINE, stroke_width=SW * 0.6))
    s.add(knob(s, 70, 222, 12, RED))
    s.add(knob(s, 170, 222, 12, BLACK))
    s.add(text(98, 229, "+", 16, "#f08a86"))
    s.add(text(196, 229, "-", 18, "#c3c9d0"))
    save(AM, "bg", s)

    s = Svg(8, 124)
    s.add(path("M 4 0 L 7 112 L 4 124 L 1 112 Z", fill="#c0392b", stroke="#7a1f16", stroke_width=0.8))
    save(AM, "line", s)
    s = Svg(26, 26)
    s.add(circle(13, 13, 11, fill=s.rad(10, 9, 14, [(0, "#6e7781"), (1, BLACK)]), stroke=OUTLINE, stroke_width=1.5))
    save(AM, "circle", s)
    smoke_frames(AM, AM_W, AM_H, px, 120)
    clear_marker(AM, "bposter0")
    clear_marker(AM, "bposter1")


# ---------------------------------------------------------------- school ammeter

IA = "InlandAmpereMeter"
IA_W, IA_H = 280, 290
IA_NUM = (20, 50, 240, 175)
IA_PIVOT = (118, 212)
ZERO = -180.0 / 7.5  # degrees


def inland_ammeter():
    s = Svg(IA_W, IA_H)
    s.add(path(rrect_d(4, 4, IA_W - 8, IA_H - 8, 16, 16, 12, 12),
               fill=s.lin(0, 4, 0, IA_H, [(0, "#3c4149"), (1, "#1d2025")]), stroke=OUTLINE, stroke_width=SW))
    s.add(path(rrect_d(30, 234, IA_W - 60, 44, 8, 8, 8, 8), fill="#2a2e34", stroke=OUTLINE, stroke_width=SW * 0.6))
    for x, c, label in ((70, BLACK, "-"), (140, RED, "0.6"), (210, RED, "3")):
        s.add(knob(s, x, 256, 12, c))
        s.add(text(x, 284, label, 11, "#e9edf1"))
    for x, y in ((20, 230), (IA_W - 20, 230)):
        s.add(screw(s, x, y))
    save(IA, "box0000", s)

    nx, ny, nw, nh = IA_NUM
    px, py = IA_PIVOT[0] - nx, IA_PIVOT[1] - ny
    s = Svg(nw, nh)
    s.add(path(rrect_d(0, 0, nw, nh, 10, 10, 10, 10), fill=s.lin(0, 0, 0, nh, [(0, WHITE), (1, "#e1e6eb")]),
               stroke=OUTLINE, stroke_width=SW * 0.6))

    def deg_for(amps, per_radian):
        return math.degrees(amps / per_radian) + ZERO

    def row(r, full, step, per_radian, labels, below):
        end = deg_for(full, per_radian)
        out = [path(arc_d(px, py, r, ZERO, end), fill="none", stroke=INK, stroke_width=1.8)]
        n = int(round(full / step))
        d = []
        for i in range(n + 1):
            a = deg_for(i * step, per_radian)
            length = 10 if i % 5 == 0 else 5
            r1 = r - length if below else r + length
            x0, y0 = polar(px, py, r, a)
            x1, y1 = polar(px, py, r1, a)
            d.append("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)))
        out.append(path(" ".join(d), stroke=INK, stroke_width=1.4))
        for amps, label in labels:
            x, y = polar(px, py, r - 20 if below else r + 16, deg_for(amps, per_radian))
            out.append(text(x, y + 4, label, 11))
        return "".join(out)

    s.add(row(112, 0.6, 0.02, 0.46, [(0, "0"), (0.2, "0.2"), (0.4, "0.4"), (0.6, "0.6")], False))
    s.add(row(100, 3.0, 0.1, 2.38, [(0, "0"), (1, "1"), (2, "2"), (3, "3")], True))
    s.add(text(px + 24, py - 28, "A", 26))
    save(IA, "num", s)

    s = Svg(6, 126)
    s.add(path("M 3 0 L 5.5 116 L 3 126 L 0.5 116 Z", fill=BLACK))
    save(IA, "zhen0000", s)
    s = Svg(36, 36)
    s.add(circle(18, 18, 15, fill=s.rad(14, 13, 20, [(0, "#6e7781"), (1, BLACK)]), stroke=OUTLINE, stroke_width=1.5))
    save(IA, "dizuo", s)
    smoke_frames(IA, IA_W, IA_H, 140, 140)
    clear_marker(IA, "post0000")


# ---------------------------------------------------------------- multimeter

UM = "UNIVERSAL_METRE"
UM_W, UM_H = 260, 440
UM_DIAL = (130, 250)
DIAL = [(252, "200m"), (270, "200m"), (288, "2"), (306, "20"), (324, "200"), (342, "1000"),
        (0, "750"), (18, "200"), (36, "200µ"), (54, "2m"), (72, "20m"), (90, "200m"), (108, "2"),
        (126, "10"), (144, "20M"), (162, "2M"), (180, "200k"), (198, "20k"), (216, "2k"), (234, "200")]


def multimeter():
    cx, cy = UM_DIAL
    s = Svg(UM_W, UM_H)
    s.add(path(rrect_d(4, 4, UM_W - 8, UM_H - 8, 26, 26, 26, 26), fill="#f2c230", stroke=OUTLINE, stroke_width=SW))
    s.add(path(rrect_d(14, 84, UM_W - 28, UM_H - 98, 18, 18, 18, 18),
               fill=s.lin(0, 84, 0, UM_H, [(0, "#3c4149"), (1, BLACK)]), stroke=OUTLINE, stroke_width=SW * 0.6))
    s.add(path(rrect_d(20, 14, UM_W - 40, 60, 6, 6, 6, 6), fill=LCD_DARK, stroke=OUTLINE, stroke_width=SW * 0.8))
    # Sections of the dial: direct volts, alternating volts, current, resistance.
    for d0, d1, colour, label, at in ((243, 351, "#ffe066", "V=", 297), (351, 27, "#ffe066", "V~", 9),
                                      (27, 135, "#8af831", "A", 81), (135, 243, "#88c6ff", "Ω", 189)):
        end = d1 if d1 > d0 else d1 + 360
        s.add(path(arc_d(cx, cy, 70, d0 + 90 + 1, end + 90 - 1), fill="none", stroke=colour, stroke_width=4))
        x, y = polar(cx, cy, 108, at + 90)
        s.add(text(x, y + 6, label, 16, colour))
    for deg, label in DIAL:
        x0, y0 = polar(cx, cy, 64, deg + 90)
        x1, y1 = polar(cx, cy, 76, deg + 90)
        s.add(path("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke=WHITE, stroke_width=2))
        x, y = polar(cx, cy, 92, deg + 90)
        s.add(text(x, y + 4, label, 10, "#e9edf1"))
    for x, c, label in ((80, RED, "VΩA"), (180, BLACK, "COM")):
        s.add(circle(x, 404, 15, fill=c, stroke=OUTLINE, stroke_width=SW))
        s.add(circle(x, 404, 6, fill="#111316"))
        s.add(text(x, 380, label, 12, "#e9edf1"))
    save(UM, "bg", s)

    s = Svg(120, 120)
    s.add(circle(60, 60, 57, fill=s.rad(50, 46, 70, [(0, "#6a707a"), (1, "#22252a")]), stroke=OUTLINE, stroke_width=SW))
    s.add(path("M 48 10 H 72 V 96 H 48 Z", fill=s.lin(48, 0, 72, 0, [(0, "#4a505a"), (0.5, "#7b828c"), (1, "#3a3f47")]),
               stroke=OUTLINE, stroke_width=1.5))
    s.add(path("M 60 6 L 66 20 H 54 Z", fill=WHITE))
    save(UM, "rotationButton", s)
    s = Svg(80, 48)
    s.add(path(rrect_d(1, 1, 78, 46, 10, 10, 10, 10), fill="#2f6fd6", fill_opacity=0.92, stroke=WHITE, stroke_width=1.5))
    save(UM, "miaoshu", s)
    clear_marker(UM, "bposter0")
    clear_marker(UM, "bposter1")


# ---------------------------------------------------------------- capacitor

CA = "CAPACITANCE"


def capacitor():
    s = Svg(64, 100)
    s.add(path(rrect_d(0, 78, 64, 20, 5, 5, 5, 5), fill=s.lin(0, 78, 0, 98, [(0, "#5a606a"), (1, CHARCOAL)]),
               stroke=OUTLINE, stroke_width=1.6))
    s.add(path("M 26 70 V 84 H 6 M 38 70 V 84 H 58", fill="none", stroke=METAL, stroke_width=2.5))
    s.add(path("M 16 70 V 14 A 16 5 0 0 1 48 14 V 70 A 16 5 0 0 1 16 70 Z",
               fill=cyl_h(s, 16, 48, "#2f6fd6", 1.35, 0.6), stroke=OUTLINE, stroke_width=1.6))
    s.add(ellipse(32, 14, 16, 5, fill=metal_h(s, 16, 48), stroke=OUTLINE, stroke_width=1.4))
    s.add(rect(40, 22, 5, 44, fill="#d7e4f7", fill_opacity=0.8))
    s.add(text(28, 50, "C", 14, WHITE))
    s.add(knob(s, 6, 90, 6, RED, 1.4))
    s.add(knob(s, 58, 90, 6, BLACK, 1.4))
    save(CA, "bg", s)
    clear_marker(CA, "bposter0", 24, 22)
    clear_marker(CA, "bposter1", 24, 22)


# ---------------------------------------------------------------- transformer

TR = "VARIABLE_ELEC_TRANSFORMATOR"
TR_POSTS = [152.8, 204.1, 255.75, 305.75, 406.45, 470.35, 535.75]


def draw_transformer(s, sw=SW):
    out = [path(rrect_d(100, 214, 500, 60, 8, 8, 8, 8), fill=s.lin(0, 214, 0, 274, [(0, aa.WOOD_HI), (1, aa.WOOD_LO)]),
                stroke=OUTLINE, stroke_width=sw)]
    core = s.lin(0, 0, 0, 210, [(0, "#8a949e"), (1, "#4d555e")])
    out.append(path("M 150 20 H 570 V 62 H 520 V 168 H 570 V 206 H 150 V 168 H 200 V 62 H 150 Z", fill=core,
                    stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    for y in range(28, 206, 10):
        out.append(path("M 152 %d H 568" % y, stroke="#3e454d", stroke_width=0.8, stroke_opacity=0.5))
    for x0, x1 in ((130, 330), (390, 560)):
        out.append(path(rrect_d(x0, 52, x1 - x0, 130, 10, 10, 10, 10), fill=cyl_v(s, 52, 182, COPPER),
                        stroke=OUTLINE, stroke_width=sw))
        turns = " ".join("M %d %d H %d" % (x0 + 4, y, x1 - 4) for y in range(60, 178, 6))
        out.append(path(turns, stroke="#7d4418", stroke_width=1.2, stroke_opacity=0.7))
        out.append(path(rrect_d(x0 - 6, 44, x1 - x0 + 12, 14, 4, 4, 4, 4), fill=CHARCOAL, stroke=OUTLINE,
                        stroke_width=sw * 0.7))
        out.append(path(rrect_d(x0 - 6, 176, x1 - x0 + 12, 14, 4, 4, 4, 4), fill=CHARCOAL, stroke=OUTLINE,
                        stroke_width=sw * 0.7))
    for i, x in enumerate(TR_POSTS):
        out.append(path("M %s 186 V 236" % fmt(x), stroke=COPPER, stroke_width=3))
        out.append(knob(s, x, 245, 12, RED if i in (0, 4) else BLACK, sw))
    for x, label in ((229, "I"), (475, "II")):
        out.append(text(x, 268, label, 14, "#3a2410"))
    return "".join(out)


def transformer():
    s = Svg(620, 290)
    s.add(draw_transformer(s))
    save(TR, "bg", s)
    for i in range(7):
        clear_marker(TR, "bposter%d" % i)


def cyl_v(s, y0, y1, base):
    return aa.cyl_v(s, y0, y1, base)


# ---------------------------------------------------------------- student supply

PS = "ELEC_POWERSTUDENT"
PS_W, PS_H = 460, 300
KNOB = (330, 110.25)
LIMIT = (276.4, 160.3, 107.8)


def student_supply():
    kx, ky = KNOB
    lx, ly, lw = LIMIT
    lower = math.degrees(math.atan2(ly - ky, lx - kx)) + 90 - 360
    upper = math.degrees(math.atan2(ly - ky, lx + lw - kx)) + 90
    s = Svg(108, 10)
    s.add(path(rrect_d(0, 0, 108, 10, 3, 3, 3, 3), fill="#1f3c66"))
    save(PS, "limit0000", s)

    s = Svg(PS_W, PS_H)
    s.add(path(rrect_d(4, 4, PS_W - 8, PS_H - 8, 18, 18, 18, 18), fill=s.lin(0, 4, 0, PS_H, [(0, BLUE_HI), (1, BLUE_LO)]),
               stroke=OUTLINE, stroke_width=SW))
    s.add(path(rrect_d(16, 16, 248, 108, 10, 10, 10, 10), fill="#e9edf1", stroke=OUTLINE, stroke_width=SW * 0.8))
    s.add(path(rrect_d(104, 40, 152, 52, 6, 6, 6, 6), fill=LCD_DARK, stroke=OUTLINE, stroke_width=SW * 0.6))
    s.add(text(180, 112, "V", 12, INK))
    s.add(circle(kx, ky, 78, fill="#e9edf1", stroke=OUTLINE, stroke_width=SW * 0.8))
    s.add(path(arc_d(kx, ky, 66, lower, upper), fill="none", stroke=INK, stroke_width=2.5))
    ticks = []
    for i in range(11):
        d = lower + (upper - lower) * i / 10.0
        x0, y0 = polar(kx, ky, 66, d)
        x1, y1 = polar(kx, ky, 74 if i % 5 == 0 else 71, d)
        ticks.append("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)))
    s.add(path(" ".join(ticks), stroke=INK, stroke_width=2))
    s.add(path(rrect_d(16, 140, 248, 148, 10, 10, 10, 10), fill="#26466f", stroke=OUTLINE, stroke_width=SW * 0.6))
    for y, label in ((196, "DC 20V"), (262, "AC 240V")):
        s.add(text(198, y + 5, label, 12, "#e9edf1", "start"))
        s.add(path("M 70 %d H 170" % y, stroke="#9fb6d6", stroke_width=2, stroke_dasharray="4 4"))
    s.add(text(120, 166, "+   -", 16, "#e9edf1"))
    save(PS, "bg0000", s)

    for frame, colour in ((0, "#7a8696"), (1, "#3fd06a")):
        s = Svg(64, 64)
        s.add(circle(32, 32, 30, fill=s.rad(26, 24, 38, [(0, "#f4f6f8"), (1, "#a7b0ba")]), stroke=OUTLINE,
                     stroke_width=SW))
        s.add(circle(32, 32, 20, fill=colour, stroke=OUTLINE, stroke_width=1.5))
        s.add(path("M 32 20 V 32 M 24 24 A 11 11 0 1 0 40 24", fill="none", stroke=WHITE, stroke_width=3.5,
                   stroke_linecap="round"))
        save(PS, "powob%04d" % frame, s)

    s = Svg(92, 92)
    s.add(circle(46, 46, 43, fill=s.rad(38, 34, 56, [(0, "#5a606a"), (1, "#1d2025")]), stroke=OUTLINE, stroke_width=SW))
    grip = []
    for i in range(24):
        x0, y0 = polar(46, 46, 43, i * 15)
        x1, y1 = polar(46, 46, 38, i * 15)
        grip.append("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)))
    s.add(path(" ".join(grip), stroke="#0f1114", stroke_width=2))
    s.add(path("M 46 8 L 46 30", stroke=WHITE, stroke_width=5, stroke_linecap="round"))
    save(PS, "ros0000", s)
    s = Svg(40, 40)
    s.add(circle(20, 20, 17, fill=s.rad(16, 14, 22, [(0, "#8a939d"), (1, "#3a3f47")]), stroke=OUTLINE, stroke_width=1.5))
    save(PS, "gai0000", s)
    for i in range(4):
        s = Svg(36, 36)
        s.add(knob(s, 18, 18, 13, RED if i % 2 == 0 else BLACK))
        save(PS, "bposter%d" % i, s)


def transformer_icon():
    icon("transformer", lambda s, sw: draw_transformer(s, sw), (96, 16, 604, 278))


def main():
    needle_ammeter()
    inland_ammeter()
    multimeter()
    capacitor()
    transformer()
    student_supply()
    transformer_icon()
    for atlas, name, w, h in sorted(aa.written):
        print("%-30s %-22s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
