#!/usr/bin/env python3
"""Writes the SVG sources of the first circuit apparatus: the shared apparatus atlas, the wire
heads and wire line textures, the cells and sources, the lamp, resistor, knife switch and slide
rheostat, and the common atlas (toolbox icons and blackboard circuit diagrams). The SVGs are
the committed sources; rerun this after changing a drawing here. Output is deterministic.

Each atlas folder is named after the key the apparatus registers it under. The geometry that
the apparatus code lays out (terminal points, pivots, travel) is written to
apparatus_layout.json beside this script, in each apparatus' own coordinates."""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame_art import (Svg, attrs, fmt, path, circle, rect, rrect_d, group, shade,  # noqa: E402
                       OUTLINE, WHITE, RED, BLUE, GLOW, ACCENT, PANEL)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLASES = os.path.join(ROOT, "assets", "atlases")
LAYOUT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "apparatus_layout.json")

# Palette (ART.md)
METAL_HI = "#e2e7ec"
METAL = "#b8c0c8"
METAL_LO = "#6e7781"
BRASS_HI = "#f3d97e"
BRASS = "#d4a72c"
BRASS_LO = "#8a6a12"
CHARCOAL = "#3a3f47"
BLACK = "#23262b"
WOOD_HI = "#c8955c"
WOOD_LO = "#9a6a3a"
GLASS = "#cfe8f7"
COPPER = "#c8742c"
SOOT = "#3b3b3b"
CHALK = "#eaeee8"
SLATE_HI = "#35564a"
SLATE_LO = "#27423a"

SW = 2.5  # outline width

written = []   # (atlas, region, w, h)
layout = {}    # apparatus -> geometry notes


def save(atlas, name, svg):
    folder = os.path.join(ATLASES, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg.text())
    written.append((atlas, name, svg.w, svg.h))


def poly_d(points, close=True):
    d = "M " + " L ".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return d + (" Z" if close else "")


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (fmt(float(cx)), fmt(float(cy)), fmt(float(rx)),
                                                              fmt(float(ry)), attrs(**kw))


def tr(x, y, s=None, r=None):
    t = "translate(%s %s)" % (fmt(float(x)), fmt(float(y)))
    if r:
        t += " rotate(%s)" % fmt(float(r))
    if s is not None and s != 1:
        t += " scale(%s)" % fmt(float(s))
    return t


def metal_v(s, y0, y1, hi=METAL_HI, mid=METAL, lo=METAL_LO):
    """Vertical metal shading (lit from the top) between y0 and y1."""
    return s.lin(0, y0, 0, y1, [(0, hi), (0.35, mid), (1, lo)])


def metal_h(s, x0, x1, hi=METAL_HI, mid=METAL, lo=METAL_LO):
    return s.lin(x0, 0, x1, 0, [(0, hi), (0.35, mid), (1, lo)])


def cyl_v(s, y0, y1, base, k_hi=1.35, k_lo=0.62):
    """A horizontal cylinder's shading across its height: highlight near the top."""
    return s.lin(0, y0, 0, y1, [(0, shade(base, 0.85)), (0.22, shade(base, k_hi)), (0.5, base),
                                (1, shade(base, k_lo))])


def cyl_h(s, x0, x1, base, k_hi=1.35, k_lo=0.62):
    """A vertical cylinder's shading across its width: highlight left of centre."""
    return s.lin(x0, 0, x1, 0, [(0, shade(base, 0.8)), (0.28, shade(base, k_hi)), (0.55, base),
                                (1, shade(base, k_lo))])


# ---------------------------------------------------------------- shared parts

def knob(s, cx, cy, r=13, collar=None, sw=SW):
    """A brass binding post seen from above: knurled nut with a domed cap. `collar` colours the
    insulating washer under it (red, black or None)."""
    out = []
    if collar:
        out.append(circle(cx, cy + 1.5, r + 4.5, fill=collar, stroke=OUTLINE, stroke_width=sw))
    n = 18
    ro, ri = r, r - 1.8
    p = []
    for i in range(n * 2):
        a = math.pi * i / n
        rr = ro if i % 2 == 0 else ri
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out.append(path(poly_d(p), fill=s.rad(cx - r * 0.35, cy - r * 0.4, r * 1.5,
                                          [(0, BRASS_HI), (0.55, BRASS), (1, BRASS_LO)]),
                    stroke=OUTLINE, stroke_width=sw * 0.8, stroke_linejoin="round"))
    out.append(circle(cx, cy, r * 0.58, fill=s.rad(cx - r * 0.25, cy - r * 0.3, r * 0.8,
                                                   [(0, "#fff4c4"), (0.5, BRASS), (1, BRASS_LO)]),
                      stroke=BRASS_LO, stroke_width=sw * 0.5))
    out.append(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(cx - r * 0.62), fmt(cy - r * 0.2), fmt(r * 0.66),
                                                     fmt(r * 0.66), fmt(cx - r * 0.1), fmt(cy - r * 0.64)),
                    fill="none", stroke=WHITE, stroke_opacity=0.7, stroke_width=sw * 0.6, stroke_linecap="round"))
    return "".join(out)


def screw(s, cx, cy, r=4.5, sw=SW):
    return (circle(cx, cy, r, fill=s.rad(cx - 1.5, cy - 1.5, r * 1.6, [(0, METAL_HI), (1, METAL_LO)]),
                   stroke=OUTLINE, stroke_width=sw * 0.55) +
            path("M %s %s L %s %s" % (fmt(cx - r * 0.65), fmt(cy + r * 0.3), fmt(cx + r * 0.65), fmt(cy - r * 0.3)),
                 stroke=OUTLINE, stroke_width=sw * 0.5, stroke_linecap="round"))


def plus_mark(cx, cy, size, colour, w):
    return path("M %s %s H %s M %s %s V %s" % (fmt(cx - size), fmt(cy), fmt(cx + size), fmt(cx), fmt(cy - size),
                                               fmt(cy + size)), stroke=colour, stroke_width=w, stroke_linecap="round")


def minus_mark(cx, cy, size, colour, w):
    return path("M %s %s H %s" % (fmt(cx - size), fmt(cy), fmt(cx + size)), stroke=colour, stroke_width=w,
                stroke_linecap="round")


def slab(s, x, y, w, top, front, base_hi, base_lo, r=6, sw=SW):
    """A board seen from the front and a little above: a lighter top face of height `top` over a
    front face of height `front`."""
    out = [path(rrect_d(x, y + 3, w, top + front, r, r, r, r), fill="#000000", fill_opacity=0.18),
           path(rrect_d(x, y, w, top + front, r, r, r, r), fill=s.lin(0, y, 0, y + top + front,
                                                                       [(0, base_lo), (1, shade(base_lo, 0.8))]),
                stroke=OUTLINE, stroke_width=sw),
           path(rrect_d(x + sw / 2, y + sw / 2, w - sw, top, r - 1, r - 1, 2, 2),
                fill=s.lin(0, y, 0, y + top, [(0, shade(base_hi, 1.12)), (1, base_hi)])),
           path("M %s %s H %s" % (fmt(x + 2), fmt(y + top), fmt(x + w - 2)), stroke=OUTLINE, stroke_opacity=0.55,
                stroke_width=sw * 0.6)]
    return "".join(out)


def wood_grain(x, y, w, h, n, seed):
    out = []
    for i in range(n):
        yy = y + h * (i + 0.7) / (n + 0.4)
        amp = 1.2 + ((seed * 7 + i * 3) % 5) * 0.35
        out.append(path("M %s %s Q %s %s %s %s T %s %s" % (
            fmt(x + 6), fmt(yy), fmt(x + w * 0.3), fmt(yy - amp), fmt(x + w * 0.55), fmt(yy),
            fmt(x + w - 6), fmt(yy + amp * 0.5)), fill="none", stroke="#7a5030", stroke_opacity=0.28,
            stroke_width=1.4, stroke_linecap="round"))
    return "".join(out)


def strap(s, x0, y0, x1, y1, w=7, sw=SW):
    """A flat brass strip on a board, from a terminal towards the part it feeds."""
    return (path("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke=OUTLINE, stroke_width=w + sw,
                 stroke_linecap="round") +
            path("M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke=BRASS, stroke_width=w,
                 stroke_linecap="round") +
            path("M %s %s L %s %s" % (fmt(x0), fmt(y0 - w * 0.22), fmt(x1), fmt(y1 - w * 0.22)), stroke=BRASS_HI,
                 stroke_width=w * 0.3, stroke_linecap="round"))


def marker(atlas, name, r=16):
    """A terminal marker picture. The apparatus makes markers fully transparent; the ring only
    shows where a debug view draws them. The terminal point is its centre."""
    s = Svg(2 * r, 2 * r)
    s.add(circle(r, r, r - 1.5, fill=RED, fill_opacity=0.25, stroke=RED, stroke_width=2))
    s.add(path("M %s %s H %s M %s %s V %s" % (fmt(r - 6), fmt(r), fmt(r + 6), fmt(r), fmt(r - 6), fmt(r + 6)),
               stroke=RED, stroke_width=2))
    save(atlas, name, s)


# ---------------------------------------------------------------- dry cell and sources

CELL_W, CELL_H = 220, 90
CELL_T0 = (8, 45)      # bposter0: the positive cap, left end
CELL_T1 = (211, 45)    # bposter1: the negative base, right end


def draw_cell(s, sw=SW):
    """A 1.5 V dry cell lying on its side, positive cap on the left: 220 x 90."""
    out = []
    cy = 45
    # shadow on the bench
    out.append(ellipse(112, 84, 98, 5, fill="#000000", fill_opacity=0.16))
    # negative base disc (right)
    out.append(path(rrect_d(200, 9, 16, 72, 5, 7, 7, 5), fill=metal_v(s, 9, 81), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 211 14 V 76", stroke=METAL_LO, stroke_width=1.5, stroke_opacity=0.8))
    # jacket: red over the positive third, charcoal over the rest
    body = rrect_d(18, 6, 186, 78, 8, 4, 4, 8)
    out.append(path(body, fill=cyl_v(s, 6, 84, CHARCOAL, 1.6, 0.55)))
    out.append(path(rrect_d(18, 6, 64, 78, 8, 0, 0, 8), fill=cyl_v(s, 6, 84, RED, 1.3, 0.62)))
    out.append(path("M 82 7 V 83", stroke=METAL, stroke_width=3))
    out.append(path("M 82 7 V 83", stroke=OUTLINE, stroke_width=0.8, stroke_opacity=0.5))
    # sheen band and the crimped rims of the jacket
    out.append(path("M 26 18 H 196", stroke=WHITE, stroke_opacity=0.28, stroke_width=5, stroke_linecap="round"))
    out.append(path("M 24 10 V 80 M 198 10 V 80", stroke="#000000", stroke_opacity=0.25, stroke_width=2))
    out.append(path(body, fill="none", stroke=OUTLINE, stroke_width=sw))
    # polarity marks
    out.append(plus_mark(48, 47, 10, WHITE, 5))
    out.append(minus_mark(172, 47, 10, "#c9ced6", 5))
    # positive shoulder and cap (left)
    out.append(path(rrect_d(11, 18, 9, 54, 4, 0, 0, 4), fill=metal_v(s, 18, 72), stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(2, 30, 12, 30, 5, 2, 2, 5), fill=metal_v(s, 30, 60, "#f4f6f8", METAL, METAL_LO),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 5 35 V 43", stroke=WHITE, stroke_width=2.2, stroke_linecap="round", stroke_opacity=0.9))
    return "".join(out)


def dry_battery():
    s = Svg(CELL_W, CELL_H)
    s.add(draw_cell(s))
    save("ELEC_DRY_BATTERY", "power", s)
    marker("ELEC_DRY_BATTERY", "bposter0")
    marker("ELEC_DRY_BATTERY", "bposter1")
    layout["DryBattery"] = {
        "atlas": "ELEC_DRY_BATTERY",
        "xyMessage": {"bposter0": {"x": CELL_T0[0], "y": CELL_T0[1]}, "bposter1": {"x": CELL_T1[0], "y": CELL_T1[1]}},
        "notes": "power at (0, 0), 220 x 90; terminal points are the marker positions (markers 32 x 32, "
                 "centred on them with pivot (16, 16)); bposter0 is the positive cap"}


POWER3_W, POWER3_H = 210, 112
POWER3_T0 = (44, 30)
POWER3_T1 = (166, 30)


def draw_battery_box(s, sw=SW, cells=2):
    """A black battery box holding `cells` cells, two terminals on its top: 210 x 112."""
    out = [ellipse(105, 106, 96, 5, fill="#000000", fill_opacity=0.16)]
    out.append(path(rrect_d(6, 22, 198, 82, 10, 10, 10, 10), fill=s.lin(0, 22, 0, 104, [(0, "#4a505a"), (1, BLACK)]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(10, 26, 190, 12, 6, 6, 2, 2), fill=WHITE, fill_opacity=0.10))
    # window onto the cells
    out.append(path(rrect_d(20, 48, 170, 44, 6, 6, 6, 6), fill="#1b1e22", stroke=OUTLINE, stroke_width=sw * 0.8))
    cw = 160.0 / cells
    for i in range(cells):
        x0 = 25 + i * cw
        out.append(path(rrect_d(x0 + 3, 53, cw - 10, 34, 4, 2, 2, 4), fill=cyl_v(s, 53, 87, RED if i % 2 == 0 else CHARCOAL,
                                                                                  1.3, 0.6),
                        stroke=OUTLINE, stroke_width=sw * 0.6))
        out.append(path(rrect_d(x0 + cw - 8, 62, 5, 16, 1.5, 1.5, 1.5, 1.5), fill=metal_v(s, 62, 78),
                        stroke=OUTLINE, stroke_width=sw * 0.5))
    # terminals with their polarity collars
    out.append(knob(s, POWER3_T0[0], POWER3_T0[1], 12, RED, sw))
    out.append(knob(s, POWER3_T1[0], POWER3_T1[1], 12, BLACK, sw))
    out.append(plus_mark(74, 32, 6, "#f08a86", 3))
    out.append(minus_mark(136, 32, 6, "#aab2bc", 3))
    return "".join(out)


def elec_power():
    s = Svg(POWER3_W, POWER3_H)
    s.add(draw_battery_box(s))
    save("ELEC_POWER", "power0000", s)
    marker("ELEC_POWER", "bposter00000")
    marker("ELEC_POWER", "bposter10000")
    layout["ElecPower"] = {
        "atlas": "ELEC_POWER",
        "xyMessage": {"bposter0": {"x": POWER3_T0[0], "y": POWER3_T0[1]},
                      "bposter1": {"x": POWER3_T1[0], "y": POWER3_T1[1]}},
        "notes": "power0000 at (0, 0), 210 x 112; bposter0 (red collar) is the positive terminal"}


HARD_W, HARD_H = 140, 122
HARD_T0 = (106, 92)
HARD_T1 = (106, 30)


def hard_power():
    # State frames: 0 before a valid report (lamp dark), 1 and 2 the accessory's two states
    # (green and amber lamp). The text "5V" at (20, 45) is drawn by the code.
    for frame, lamp in enumerate((None, "#49d37a", "#f2b233")):
        s = Svg(HARD_W, HARD_H)
        s.add(path(rrect_d(2, 4, 134, 116, 14, 14, 14, 14), fill="#000000", fill_opacity=0.2))
        s.add(path(rrect_d(2, 2, 134, 114, 14, 14, 14, 14), fill=s.lin(0, 2, 0, 116, [(0, "#4a505a"), (1, "#2a2e34")]),
                   stroke=OUTLINE, stroke_width=SW))
        s.add(path(rrect_d(6, 6, 126, 14, 9, 9, 2, 2), fill=WHITE, fill_opacity=0.10))
        # terminal column on the right
        s.add(path(rrect_d(84, 10, 44, 102, 10, 10, 10, 10), fill="#1f2227", stroke="#15171b", stroke_width=1.5))
        s.add(knob(s, HARD_T1[0], HARD_T1[1], 12, BLACK))
        s.add(knob(s, HARD_T0[0], HARD_T0[1], 12, RED))
        s.add(minus_mark(106, 56, 5, "#aab2bc", 2.5))
        s.add(plus_mark(106, 67, 5, "#f08a86", 2.5))
        # state lamp under the label
        if lamp:
            s.add(circle(30, 92, 13, fill=s.rad(30, 92, 13, [(0, lamp, 0.75), (1, lamp, 0)])))
        s.add(circle(30, 92, 6.5, fill=s.rad(28, 90, 8, [(0, shade(lamp, 1.5) if lamp else "#6a707a"),
                                                         (1, lamp if lamp else "#3c4148")]),
                     stroke=OUTLINE, stroke_width=1.8))
        # plug socket at the top edge (where the accessory's cable comes in)
        s.add(path(rrect_d(20, 14, 40, 12, 3, 3, 3, 3), fill="#15171b", stroke="#555c66", stroke_width=1.5))
        save("HardPower", "cen%04d" % frame, s)
    layout["HardPower"] = {
        "atlas": "HardPower",
        "notes": "cen0000..cen0002 at (0, 0), 140 x 122; terminal skins at bposter0 (106, 92) red, "
                 "bposter1 (106, 30) black, as the code places them; text 5V at (20, 45)"}


# ---------------------------------------------------------------- shared apparatus atlas

TAP_W, TAP_H = 84, 100
ROTATE_FRAMES = 8      # the arrows have a half-turn symmetry: 8 steps of 22.5 degrees loop seamlessly


def wrench(colour):
    return path("M -15 15 L 3 -3 A 11 11 0 0 1 15 -17 L 8 -10 L 10 -4 L 16 -2 L 23 -9 A 11 11 0 0 1 9 3 L -9 21 "
                "A 4.2 4.2 0 0 1 -15 15 Z", fill=colour, stroke=colour, stroke_width=1.5, stroke_linejoin="round")


def base_electricity():
    # Burnt-out hint, anchored at its bottom centre (the pointer's tip) above the apparatus.
    s = Svg(TAP_W, TAP_H)
    amber = "#e8a317"
    d = ("M 20 2 H 64 A 18 18 0 0 1 82 20 V 60 A 18 18 0 0 1 64 78 H 54 L 42 98 L 30 78 H 20 "
         "A 18 18 0 0 1 2 60 V 20 A 18 18 0 0 1 20 2 Z")
    s.add(group(path(d, fill="#000000", fill_opacity=0.25), transform="translate(0 1.5)"))
    s.add(path(d, fill=s.lin(0, 2, 0, 98, [(0, shade(amber, 1.25)), (1, shade(amber, 0.85))]), stroke=OUTLINE,
               stroke_width=SW, stroke_linejoin="round"))
    s.add(path("M 16 9 H 66", stroke=WHITE, stroke_opacity=0.4, stroke_width=3, stroke_linecap="round"))
    s.add(group(wrench(WHITE), transform="translate(40 40) scale(1.15)"))
    # a tap mark: two short arcs at the wrench head
    s.add(path("M 58 16 A 10 10 0 0 1 66 26 M 62 10 A 17 17 0 0 1 72 24", fill="none", stroke=WHITE,
               stroke_width=2.5, stroke_linecap="round"))
    save("BASE_ELECTRICITY", "tap0000", s)

    # Rotate handle: two white arrows chasing round a dark disc.
    for i in range(ROTATE_FRAMES):
        s = Svg(75, 75)
        s.add(circle(37.5, 39, 33, fill="#000000", fill_opacity=0.25))
        s.add(circle(37.5, 37.5, 33, fill=PANEL, fill_opacity=0.88, stroke=ACCENT, stroke_width=3))
        arrows = []
        for k in (0, 180):
            a0, a1 = math.radians(k + 20), math.radians(k + 150)
            r = 21
            arrows.append(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(r * math.cos(a0)), fmt(r * math.sin(a0)), fmt(r),
                                                               fmt(r), fmt(r * math.cos(a1)), fmt(r * math.sin(a1))),
                               fill="none", stroke=WHITE, stroke_width=5.5, stroke_linecap="round"))
            # arrowhead at the leading end, pointing along the turn
            tip = math.radians(k + 172)
            hx, hy = r * math.cos(tip), r * math.sin(tip)
            tx, ty = -math.sin(tip), math.cos(tip)     # tangent (clockwise)
            nx, ny = math.cos(tip), math.sin(tip)
            bx, by = hx - tx * 13, hy - ty * 13
            arrows.append(path(poly_d([(hx, hy), (bx + nx * 8, by + ny * 8), (bx - nx * 8, by - ny * 8)]), fill=WHITE,
                               stroke=WHITE, stroke_width=2, stroke_linejoin="round"))
        s.add(group(arrows, transform=tr(37.5, 37.5, r=i * 180.0 / ROTATE_FRAMES)))
        save("BASE_ELECTRICITY", "rotate%04d" % i, s)


# ---------------------------------------------------------------- wires

HEAD_W, HEAD_H = 92, 70
HEAD_PIVOT = (46, 34.9)
KNOB_R = 13          # every terminal knob a wire head can sit on


def draw_free_head(s, cx, cy, sw=SW):
    """The free end of a wire: an eyelet lug in a black boot, round so it reads from any side."""
    return (circle(cx, cy + 2, 17.5, fill="#000000", fill_opacity=0.22) +
            circle(cx, cy, 17, fill=s.rad(cx - 6, cy - 7, 24, [(0, "#5a606a"), (0.6, "#2f333a"), (1, "#1b1e22")]),
                   stroke=OUTLINE, stroke_width=sw) +
            circle(cx, cy, 10, fill=s.rad(cx - 4, cy - 4, 13, [(0, METAL_HI), (0.6, METAL), (1, METAL_LO)]),
                   stroke=OUTLINE, stroke_width=sw * 0.7) +
            circle(cx, cy, 4, fill="#2b2f36") +
            path("M %s %s A 13 13 0 0 1 %s %s" % (fmt(cx - 12), fmt(cy - 5), fmt(cx - 3), fmt(cy - 13)), fill="none",
                 stroke=WHITE, stroke_opacity=0.35, stroke_width=2.5, stroke_linecap="round"))


def draw_bound_head(s, cx, cy, angle, sw=SW):
    """A wire's eyelet clamped under a terminal knob, its tongue pointing out at `angle` degrees
    (0 right, 180 left, clockwise on screen)."""
    tongue = group([path(rrect_d(4, -6, 22, 12, 3, 4, 4, 3), fill=metal_v(s, -6, 6), stroke=OUTLINE,
                         stroke_width=sw * 0.8),
                    path("M 19 -5 V 5", stroke=METAL_LO, stroke_width=1.5)],
                   transform=tr(cx, cy, r=angle))
    return (tongue + circle(cx, cy, KNOB_R + 3.5, fill=metal_v(s, cy - 17, cy + 17), stroke=OUTLINE,
                            stroke_width=sw * 0.8) +
            knob(s, cx, cy, KNOB_R, None, sw))


# frame -> tongue angle of the bound look (4, 5 lamp and switch; 6..9 rheostat)
BOUND_ANGLES = {4: 0, 5: 180, 6: 150, 7: 30, 8: 210, 9: -30}


def wire_heads():
    cx, cy = HEAD_PIVOT
    for frame in range(10):
        s = Svg(HEAD_W, HEAD_H)
        if frame in (0, 1):
            s.add(draw_free_head(s, cx, cy))
        elif frame in (2, 3):
            # battery clips: no apparatus asks for them; a clip closed on the cell's end
            s.add(draw_bound_head(s, cx, cy, 0 if frame == 2 else 180))
        else:
            s.add(draw_bound_head(s, cx, cy, BOUND_ANGLES[frame]))
        save("ELEC_WIRE", "h1_mc%04d" % frame, s)
    layout["ElecWire"] = {
        "atlas": "ELEC_WIRE",
        "xyMessage": {"h1_mc": {"x": 0, "y": 0, "pivotX": 46, "pivotY": 34.9},
                      "h2_mc": {"x": 190, "y": 0, "pivotX": 46, "pivotY": 34.9}},
        "notes": "h1_mc0000..h1_mc0009, 92 x 70, contact point (46, 34.9) in every frame; frames 4..9 "
                 "draw a knob of radius 13 on the contact point (the terminal's own knob)"}


LINE_PERIOD = 100     # texture pixels along the wire; the stroke is 10 units wide, the texture
LINE_HEIGHT = 20      # 20 pixels high, so one period is 50 units along the wire
DOT_FRAMES = 5

WIRE_COLOURS = {
    "": ("#f4f6f8", "#c3cad2", "#7c858f", "#4d545d"),      # silver
    "Red": ("#ff948c", "#e0554f", "#a3302b", "#6e1c19"),
}


def line_base(s, colours):
    hi, mid, lo, edge = colours
    s.add(rect(0, 0, LINE_PERIOD, LINE_HEIGHT, fill=s.lin(0, 0, 0, LINE_HEIGHT, [
        (0, edge), (0.1, shade(mid, 0.9)), (0.3, hi), (0.45, mid), (0.8, lo), (0.92, shade(lo, 0.8)), (1, edge)])))
    # strands twisted under the sleeve: faint diagonal lines, four per period (tiles seamlessly)
    d = []
    for i in range(-1, 5):
        x = i * 25
        d.append("M %s %s L %s %s" % (fmt(x), fmt(LINE_HEIGHT - 2), fmt(x + 10), fmt(2)))
    s.add(path(" ".join(d), stroke=edge, stroke_opacity=0.16, stroke_width=2))


def line_dot(s, x):
    cy = LINE_HEIGHT / 2
    for xx in (x - LINE_PERIOD, x, x + LINE_PERIOD):
        if -10 < xx < LINE_PERIOD + 10:
            s.add(ellipse(xx, cy, 9.5, 7.5, fill=s.rad(xx, cy, 9.5, [(0, GLOW), (0.45, "#ffe066"), (0.8, "#ffb400"),
                                                                  (1, "#ff9d00", 0)])))
            s.add(ellipse(xx - 1.2, cy - 1.2, 3.2, 2.4, fill=WHITE, fill_opacity=0.9))


def wire_lines():
    for suffix, colours in WIRE_COLOURS.items():
        s = Svg(LINE_PERIOD, LINE_HEIGHT)
        line_base(s, colours)
        save("ELEC_WIRE_LINES", "ElecWireLineStyle" + suffix, s)
        for n in range(1, DOT_FRAMES + 1):
            s = Svg(LINE_PERIOD, LINE_HEIGHT)
            line_base(s, colours)
            # frame n is frame 1 moved on by n - 1 fifths of the dot spacing, in the drawing
            # direction of the line (from h1_mc towards h2_mc)
            line_dot(s, 10 + (n - 1) * LINE_PERIOD / DOT_FRAMES)
            save("ELEC_WIRE_LINES", "ElecWireLineStyle%s%d" % (suffix, n), s)


# ---------------------------------------------------------------- lamp on its holder

HOLDER_W, HOLDER_H, HOLDER_Y = 214, 62, 13
LAMP_T0 = (30, 35)     # bposter0, apparatus coordinates (holder at y 13)
LAMP_T1 = (184, 35)    # bposter1
BULB_W, BULB_H = 180, 176
BULB_AT = (17, -150)   # where the bulb frames and the burn frames stand
BULB_C = (90, 92)      # globe centre in the bulb frame
BULB_R = 42
LAMP_FRAMES = 12       # brightness frames: rated voltage shows frame 9, 1.2 x rated frame 11
BURN_FRAMES = 10


def draw_holder(s, sw=SW):
    out = [slab(s, 2, 12, 210, 18, 30, "#5a606a", CHARCOAL, 7, sw)]
    ty = LAMP_T0[1] - HOLDER_Y
    cx = 107
    # straps from the posts to the socket
    out.append(strap(s, LAMP_T0[0], ty, cx - 22, ty, 7, sw))
    out.append(strap(s, LAMP_T1[0], ty, cx + 22, ty, 7, sw))
    # porcelain socket
    out.append(path("M %s 7 V 29 A 26 6 0 0 0 %s 29 V 7 Z" % (fmt(cx - 26), fmt(cx + 26)),
                    fill=cyl_h(s, cx - 26, cx + 26, "#dfe4ea", 1.12, 0.7), stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(cx, 7, 26, 6, fill="#f4f6f8", stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(cx, 7.5, 17, 3.8, fill="#2a2e34"))
    out.append(path("M %s 12 V 26" % fmt(cx - 18), stroke=WHITE, stroke_opacity=0.7, stroke_width=3, stroke_linecap="round"))
    out.append(screw(s, 16, 47, 4, sw))
    out.append(screw(s, 198, 47, 4, sw))
    out.append(knob(s, LAMP_T0[0], ty, KNOB_R, RED, sw))
    out.append(knob(s, LAMP_T1[0], ty, KNOB_R, BLACK, sw))
    return "".join(out)


def bulb_glass_d():
    cx, cy, r = BULB_C[0], BULB_C[1], BULB_R
    return ("M %s 142 C %s 128 %s 124 %s %s A %s %s 0 1 1 %s %s C %s 124 %s 128 %s 142 Z" % (
        fmt(cx - 14), fmt(cx - 14), fmt(cx - r), fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy),
        fmt(cx + r), fmt(cx + 14), fmt(cx + 14)))


def draw_screw_base(s, sw=SW):
    cx = BULB_C[0]
    out = [path(rrect_d(cx - 15, 138, 30, 26, 2, 2, 6, 6), fill=metal_h(s, cx - 15, cx + 15), stroke=OUTLINE,
                stroke_width=sw)]
    for y in (145, 152, 159):
        out.append(path("M %s %s Q %s %s %s %s" % (fmt(cx - 15), fmt(y - 2), fmt(cx), fmt(y + 2), fmt(cx + 15), fmt(y - 2)),
                        fill="none", stroke=METAL_LO, stroke_width=1.8))
    out.append(path(rrect_d(cx - 7, 163, 14, 6, 1, 1, 3, 3), fill=BRASS, stroke=OUTLINE, stroke_width=sw * 0.7))
    return "".join(out)


def draw_filament(cx, cy, colour, broken=False, w=2.2):
    out = []
    # lead-in wires and the glass stem
    out.append(path("M %s 140 L %s 124 L %s %s M %s 140 L %s 124 L %s %s" % (
        fmt(cx - 6), fmt(cx - 6), fmt(cx - 11), fmt(cy + 4), fmt(cx + 6), fmt(cx + 6), fmt(cx + 11), fmt(cy + 4)),
        fill="none", stroke="#8d949c", stroke_width=1.8, stroke_linejoin="round"))
    out.append(path("M %s 140 L %s 122 Q %s 116 %s 122 L %s 140 Z" % (fmt(cx - 8), fmt(cx - 4), fmt(cx), fmt(cx + 4),
                                                                    fmt(cx + 8)),
                    fill=WHITE, fill_opacity=0.45, stroke="#9fb6c4", stroke_width=1.2))
    # the coil: a zigzag between the two supports
    n = 9
    x0, x1 = cx - 11, cx + 11
    p = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        sag = 4 * math.sin(math.pi * i / n)
        y = cy + 4 - sag + (-2.2 if i % 2 else 2.2)
        p.append((x, y))
    if broken:
        out.append(path(poly_d(p[:4], False), fill="none", stroke=colour, stroke_width=w, stroke_linejoin="round",
                        stroke_linecap="round"))
        out.append(path(poly_d([(p[4][0], p[4][1] + 3)] + p[6:], False), fill="none", stroke=colour,
                        stroke_width=w, stroke_linejoin="round", stroke_linecap="round"))
    else:
        out.append(path(poly_d(p, False), fill="none", stroke=colour, stroke_width=w, stroke_linejoin="round",
                        stroke_linecap="round"))
    return "".join(out)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def ramp(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0)
    return stops[-1][1]


FILAMENT_RAMP = [(0, "#5b5f66"), (0.12, "#7a2a12"), (0.35, "#e2561b"), (0.6, "#ffb22e"), (0.85, "#ffe9a0"),
                 (1, "#fffdf2")]


def draw_bulb(s, level, sw=SW):
    """Bulb in brightness `level` 0 (dark) .. 1 (brightest)."""
    cx, cy = BULB_C
    out = []
    if level > 0:
        hr = BULB_R + 6 + 40 * level
        out.append(circle(cx, cy, hr, fill=s.rad(cx, cy, hr, [(0, GLOW, min(1, 0.4 + 0.6 * level)),
                                                              (0.5, "#ffe27a", 0.3 + 0.45 * level),
                                                              (1, "#ffd84d", 0)])))
    out.append(draw_screw_base(s, sw))
    glass = bulb_glass_d()
    out.append(path(glass, fill=GLASS, fill_opacity=0.5))
    if level > 0:
        out.append(path(glass, fill=s.rad(cx, cy, BULB_R + 12, [(0, WHITE, 0.3 + 0.7 * level),
                                                               (0.5, "#fff3b0", 0.25 + 0.6 * level),
                                                               (1, "#ffd36b", 0.15 + 0.45 * level)])))
        gr = 8 + 22 * level
        out.append(circle(cx, cy + 2, gr, fill=s.rad(cx, cy + 2, gr, [(0, WHITE, 0.9), (1, "#fff3b0", 0)])))
    out.append(draw_filament(cx, cy, ramp(FILAMENT_RAMP, level), w=2.2 + 0.8 * level))
    out.append(path(glass, fill="none", stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    # highlight on the glass
    out.append(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(cx - BULB_R + 10), fmt(cy - 6), fmt(BULB_R - 10), fmt(BULB_R - 10),
                                                     fmt(cx - 8), fmt(cy - BULB_R + 9)),
                    fill="none", stroke=WHITE, stroke_opacity=0.85, stroke_width=4, stroke_linecap="round"))
    out.append(circle(cx + 20, cy - 22, 3, fill=WHITE, fill_opacity=0.7))
    return "".join(out)


def puff(cx, cy, r, opacity):
    return "".join(circle(cx + dx * r, cy + dy * r, r * k, fill=SOOT, fill_opacity=opacity)
                   for dx, dy, k in ((0, 0, 1), (-0.8, 0.35, 0.75), (0.85, 0.3, 0.7), (0.2, -0.7, 0.7)))


def draw_burn(s, f, sw=SW):
    """Burn-out frame f of BURN_FRAMES: flash, break, smoke, then the sooty broken bulb."""
    cx, cy = BULB_C
    out = []
    flash = [1.0, 0.9, 0.5, 0.18, 0, 0, 0, 0, 0, 0][f]
    soot = [0, 0, 0.1, 0.25, 0.38, 0.48, 0.55, 0.6, 0.62, 0.62][f]
    if flash:
        hr = 60 + 28 * flash
        out.append(circle(cx, cy, hr, fill=s.rad(cx, cy, hr, [(0, WHITE, flash), (0.4, GLOW, 0.85 * flash),
                                                              (1, GLOW, 0)])))
    out.append(draw_screw_base(s, sw))
    glass = bulb_glass_d()
    out.append(path(glass, fill=GLASS, fill_opacity=0.5))
    if flash:
        out.append(path(glass, fill=WHITE, fill_opacity=0.8 * flash))
    if soot:
        out.append(path(glass, fill=s.lin(0, cy - BULB_R, 0, 140, [(0, SOOT, soot), (0.6, SOOT, soot * 0.8),
                                                                   (1, SOOT, soot * 0.35)])))
    if f < 2:
        out.append(draw_filament(cx, cy, "#fffdf2", False, 3))
    else:
        ends = ["#ffb22e", "#e2561b", "#7a2a12"][min(f - 2, 2)] if f < 5 else "#4a4d52"
        out.append(draw_filament(cx, cy, ends, True, 2.4))
    if f == 1:
        # sparks
        rays = []
        for i in range(8):
            a = math.pi * 2 * i / 8 + 0.3
            rays.append("M %s %s L %s %s" % (fmt(cx + 18 * math.cos(a)), fmt(cy + 18 * math.sin(a)),
                                             fmt(cx + 34 * math.cos(a)), fmt(cy + 34 * math.sin(a))))
        out.append(path(" ".join(rays), stroke="#ffb400", stroke_width=3, stroke_linecap="round"))
    if 3 <= f <= 8:
        # smoke escaping above the bulb, rising and thinning
        k = (f - 3) / 5.0
        out.append(puff(cx - 6 + 8 * k, cy - 30 - 60 * k, 9 + 9 * k, 0.55 * (1 - k) + 0.05))
        if f >= 4:
            k2 = (f - 4) / 5.0
            out.append(puff(cx + 10 - 6 * k2, cy - 24 - 50 * k2, 7 + 8 * k2, 0.45 * (1 - k2) + 0.05))
    if f >= 6:
        out.append(path("M %s %s L %s %s L %s %s L %s %s" % (fmt(cx + 14), fmt(cy - 34), fmt(cx + 8), fmt(cy - 20),
                                                           fmt(cx + 16), fmt(cy - 12), fmt(cx + 10), fmt(cy + 2)),
                        fill="none", stroke=WHITE, stroke_opacity=0.75, stroke_width=1.6, stroke_linejoin="round"))
    out.append(path(glass, fill="none", stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    out.append(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(cx - BULB_R + 10), fmt(cy - 6), fmt(BULB_R - 10), fmt(BULB_R - 10),
                                                     fmt(cx - 8), fmt(cy - BULB_R + 9)),
                    fill="none", stroke=WHITE, stroke_opacity=0.5 if soot else 0.85, stroke_width=4,
                    stroke_linecap="round"))
    return "".join(out)


def lamp():
    s = Svg(HOLDER_W, HOLDER_H)
    s.add(draw_holder(s))
    save("ElecLampAndHolder", "lampholder0", s)
    for i in range(LAMP_FRAMES):
        s = Svg(BULB_W, BULB_H)
        s.add(draw_bulb(s, i / (LAMP_FRAMES - 1.0)))
        save("ElecLampAndHolder", "lamp%04d" % i, s)
    for f in range(BURN_FRAMES):
        s = Svg(BULB_W, BULB_H)
        s.add(draw_burn(s, f))
        save("ElecLampAndHolder", "animation%04d" % f, s)
    marker("ElecLampAndHolder", "bposter0")
    marker("ElecLampAndHolder", "bposter1")
    top = BULB_AT[1] + BULB_C[1] - BULB_R
    layout["ElecLampAndHolder"] = {
        "atlas": "ElecLampAndHolder",
        "xyMessage": {"lampholder0": {"x": 0, "y": HOLDER_Y},
                      "lamp": {"x": BULB_AT[0], "y": BULB_AT[1]},
                      "animation": {"x": BULB_AT[0], "y": BULB_AT[1]},
                      "bposter0": {"x": LAMP_T0[0], "y": LAMP_T0[1]},
                      "bposter1": {"x": LAMP_T1[0], "y": LAMP_T1[1]},
                      "proSet": {"x": 107, "y": top - 4}},
        "notes": "holder 214 x 62 at y 13; bulb and burn frames 180 x 176 at (17, -150), glass top at y %d; "
                 "%d brightness frames (rated voltage frame 9), %d burn frames; markers 32 x 32 centred on the "
                 "terminal points (pivot (16, 16))" % (top, LAMP_FRAMES, BURN_FRAMES)}


# ---------------------------------------------------------------- resistor

RES_W, RES_H = 220, 84
RES_T0 = (24, 46)
RES_T1 = (196, 46)


RES_BANDS = ((80, 7, "#8a4b1f"), (94, 7, BLACK), (108, 7, BLACK), (132, 6, BRASS))


def draw_resistor(s, sw=SW, body_colour="#dcc48e", bands=RES_BANDS):
    out = [slab(s, 2, 36, 216, 18, 28, WOOD_HI, WOOD_LO, 7, sw), wood_grain(2, 56, 216, 24, 2, 3)]
    cy = 24
    # brackets standing on the board, holding the leads
    for x in (52, 168):
        out.append(path(rrect_d(x - 5, cy - 2, 10, 46 - cy + 4, 2, 2, 1, 1), fill=metal_h(s, x - 5, x + 5), stroke=OUTLINE,
                        stroke_width=sw * 0.8))
        out.append(path(rrect_d(x - 10, 42, 20, 7, 2, 2, 2, 2), fill=metal_v(s, 42, 49), stroke=OUTLINE,
                        stroke_width=sw * 0.8))
    out.append(strap(s, RES_T0[0], RES_T0[1], 46, RES_T0[1], 7, sw))
    out.append(strap(s, RES_T1[0], RES_T1[1], 174, RES_T1[1], 7, sw))
    # leads
    out.append(path("M 52 %s H 66 M 154 %s H 168" % (fmt(cy), fmt(cy)), stroke=OUTLINE, stroke_width=5.5,
                    stroke_linecap="round"))
    out.append(path("M 52 %s H 66 M 154 %s H 168" % (fmt(cy), fmt(cy)), stroke=METAL, stroke_width=3,
                    stroke_linecap="round"))
    # the body: a banded cylinder with swollen ends
    body = ("M 66 %s C 66 %s 70 %s 78 %s H 142 C 150 %s 154 %s 154 %s C 154 %s 150 %s 142 %s H 78 "
            "C 70 %s 66 %s 66 %s Z" % tuple(fmt(v) for v in (cy, cy - 14, cy - 14, cy - 11, cy - 11, cy - 14, cy,
                                                            cy + 14, cy + 14, cy + 11, cy + 11, cy + 14, cy)))
    out.append(path(body, fill=cyl_v(s, cy - 14, cy + 14, body_colour, 1.25, 0.72)))
    for x, w, c in bands:
        out.append(rect(x, cy - 11, w, 22, fill=c))
        out.append(rect(x, cy - 11, w, 22, fill=cyl_v(s, cy - 11, cy + 11, "#808080", 1.4, 0.6), fill_opacity=0.35))
    out.append(path(body, fill="none", stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    out.append(path("M 74 %s H 146" % fmt(cy - 7), stroke=WHITE, stroke_opacity=0.45, stroke_width=3,
                    stroke_linecap="round"))
    out.append(knob(s, RES_T0[0], RES_T0[1], KNOB_R, None, sw))
    out.append(knob(s, RES_T1[0], RES_T1[1], KNOB_R, None, sw))
    return "".join(out)


def resistance():
    s = Svg(RES_W, RES_H)
    s.add(draw_resistor(s))
    save("ELEC_RESISTANCE", "bg", s)
    marker("ELEC_RESISTANCE", "bposter0")
    marker("ELEC_RESISTANCE", "bposter1")
    layout["ElecResistance"] = {
        "atlas": "ELEC_RESISTANCE",
        "xyMessage": {"bposter0": {"x": RES_T0[0], "y": RES_T0[1]}, "bposter1": {"x": RES_T1[0], "y": RES_T1[1]}},
        "notes": "bg at (0, 0), 220 x 84; markers 32 x 32 centred on the terminal points"}


# ---------------------------------------------------------------- knife switch

SW_W, SW_H = 250, 150
SW_T0 = (24, 105)
SW_T1 = (226, 105)
HINGE = (50, 72)        # blade pivot in the switch
BLADE_W, BLADE_H = 210, 28
BLADE_PIVOT = (14, 14)  # hinge hole in the blade picture


def draw_switch_base(s, sw=SW):
    out = [slab(s, 4, 96, 242, 18, 30, WOOD_HI, WOOD_LO, 7, sw), wood_grain(4, 116, 242, 26, 2, 5)]
    out.append(strap(s, SW_T0[0], SW_T0[1], 44, SW_T0[1], 7, sw))
    out.append(strap(s, SW_T1[0], SW_T1[1], 196, SW_T1[1], 7, sw))
    # hinge: front cheek with the rivet at the pivot
    hx, hy = HINGE
    out.append(path(rrect_d(hx - 13, 98, 26, 9, 2, 2, 2, 2), fill=s.lin(0, 98, 0, 107, [(0, BRASS_HI), (1, BRASS_LO)]),
                    stroke=OUTLINE, stroke_width=sw * 0.8))
    out.append(path("M %s 100 V %s A 9 9 0 0 1 %s %s V 100 Z" % (fmt(hx - 9), fmt(hy), fmt(hx + 9), fmt(hy)),
                    fill=s.lin(hx - 9, 0, hx + 9, 0, [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)]), stroke=OUTLINE,
                    stroke_width=sw, stroke_linejoin="round"))
    out.append(circle(hx, hy, 4.5, fill=s.rad(hx - 1.5, hy - 1.5, 6, [(0, METAL_HI), (1, METAL_LO)]), stroke=OUTLINE,
                      stroke_width=sw * 0.6))
    # jaw: front spring plate, flared at the top to take the blade
    jx = 184
    out.append(path(rrect_d(jx - 13, 98, 26, 9, 2, 2, 2, 2), fill=s.lin(0, 98, 0, 107, [(0, BRASS_HI), (1, BRASS_LO)]),
                    stroke=OUTLINE, stroke_width=sw * 0.8))
    out.append(path("M %s 100 V 66 L %s 56 H %s L %s 64 V 100 Z" % (fmt(jx - 8), fmt(jx - 12), fmt(jx - 6), fmt(jx + 8)),
                    fill=s.lin(jx - 10, 0, jx + 8, 0, [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)]), stroke=OUTLINE,
                    stroke_width=sw, stroke_linejoin="round"))
    out.append(path("M %s 84 H %s" % (fmt(jx - 5), fmt(jx + 5)), stroke=BRASS_LO, stroke_width=2, stroke_linecap="round"))
    out.append(knob(s, SW_T0[0], SW_T0[1], KNOB_R, None, sw))
    out.append(knob(s, SW_T1[0], SW_T1[1], KNOB_R, None, sw))
    return "".join(out)


def draw_blade(s, sw=SW):
    px, py = BLADE_PIVOT
    bar = "M %s %s H 166 V %s H %s A 7 7 0 0 1 %s %s Z" % (fmt(px), fmt(py - 7), fmt(py + 6), fmt(px), fmt(px),
                                                          fmt(py - 7))
    out = [path(bar, fill=s.lin(0, py - 7, 0, py + 6, [(0, "#f0b77a"), (0.4, COPPER), (1, "#7e4415")]), stroke=OUTLINE,
                stroke_width=sw, stroke_linejoin="round")]
    out.append(path("M %s %s H 162" % (fmt(px + 4), fmt(py - 3.5)), stroke=WHITE, stroke_opacity=0.45, stroke_width=2,
                    stroke_linecap="round"))
    out.append(circle(px, py, 3, fill=OUTLINE))
    # insulated handle
    out.append(path(rrect_d(158, 5, 12, 18, 2, 2, 2, 2), fill=metal_v(s, 5, 23), stroke=OUTLINE, stroke_width=sw * 0.8))
    grip = rrect_d(168, 3, 40, 22, 6, 11, 11, 6)
    out.append(path(grip, fill=cyl_v(s, 3, 25, RED, 1.35, 0.6), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 176 8 H 200", stroke=WHITE, stroke_opacity=0.45, stroke_width=2.5, stroke_linecap="round"))
    return "".join(out)


def knife_switch():
    s = Svg(SW_W, SW_H)
    s.add(draw_switch_base(s))
    save("ELEC_SINGLEPLOESINGLETHROWSWITCH", "throwSwitch0000", s)
    s = Svg(BLADE_W, BLADE_H)
    s.add(draw_blade(s))
    save("ELEC_SINGLEPLOESINGLETHROWSWITCH", "ganMc0000", s)
    marker("ELEC_SINGLEPLOESINGLETHROWSWITCH", "bposter00000")
    marker("ELEC_SINGLEPLOESINGLETHROWSWITCH", "bposter10000")
    layout["ElecSinglePloeSingleThrowSwitch"] = {
        "atlas": "ELEC_SINGLEPLOESINGLETHROWSWITCH",
        "xyMessage": {"ganMc": {"x": HINGE[0], "y": HINGE[1], "pivotX": BLADE_PIVOT[0], "pivotY": BLADE_PIVOT[1]},
                      "bposter0": {"x": SW_T0[0], "y": SW_T0[1]}, "bposter1": {"x": SW_T1[0], "y": SW_T1[1]}},
        "notes": "throwSwitch0000 at (0, 0), 250 x 150, drawn above the blade (its cheeks cover the blade's ends); "
                 "ganMc0000 210 x 28 at (0, 0) in ganMc, hinge hole at (14, 14): ganMc stands at the hinge (50, 72) "
                 "with pivot (14, 14) (or the blade picture at (-14, -14) in an unpivoted ganMc); shut blade lies in "
                 "the jaw at rotation 0, the red grip spans blade x 168..208 (inside button_btn at (160, -20) 80 x 70)"}


# ---------------------------------------------------------------- slide rheostat

RH_W, RH_H = 484, 150
RH_T = [(32, 118), (452, 118), (32, 44), (452, 44)]    # slidPoster0..3
COIL_X, COIL_Y, COIL_W, COIL_H = 88, 76, 308, 44      # limit0000: its width is the slider travel
BAR_Y0, BAR_Y1 = 38, 50
SLIDER_W, SLIDER_H = 56, 76
SLIDER_Y = 8
SLIDER_PIVOT_X = 28                                    # contact finger


def draw_stand(s, x, sw=SW):
    """One painted steel end stand, 48 wide at x .. x + 48."""
    out = [path("M %s 24 H %s V 136 H %s V 146 H %s V 136 H %s Z" % (fmt(x + 6), fmt(x + 42), fmt(x + 50), fmt(x - 2),
                                                                     fmt(x + 6)),
                fill=s.lin(x, 0, x + 48, 0, [(0, "#5d6570"), (0.35, "#4a515b"), (1, "#2a2e34")]), stroke=OUTLINE,
                stroke_width=sw, stroke_linejoin="round")]
    out.append(path("M %s 28 V 132" % fmt(x + 11), stroke=WHITE, stroke_opacity=0.15, stroke_width=3))
    return "".join(out)


def draw_rheostat_body(s, sw=SW):
    out = [ellipse(242, 146, 236, 5, fill="#000000", fill_opacity=0.16)]
    cy, r = COIL_Y + COIL_H / 2.0, COIL_H / 2.0
    # porcelain tube
    out.append(path(rrect_d(50, COIL_Y, 384, COIL_H, 6, 6, 6, 6), fill=cyl_v(s, COIL_Y, COIL_Y + COIL_H, "#e4e0d6", 1.1, 0.7),
                    stroke=OUTLINE, stroke_width=sw))
    # end clamps of the winding
    for x in (COIL_X - 8, COIL_X + COIL_W):
        out.append(path(rrect_d(x, COIL_Y - 3, 8, COIL_H + 6, 2, 2, 2, 2), fill=metal_h(s, x, x + 8), stroke=OUTLINE,
                        stroke_width=sw * 0.8))
    # leads from the winding's ends to the lower terminals
    for (tx, ty), ex in ((RH_T[0], COIL_X - 4), (RH_T[1], COIL_X + COIL_W + 4)):
        out.append(path("M %s %s Q %s %s %s %s" % (fmt(ex), fmt(COIL_Y + COIL_H + 2), fmt(ex), fmt(ty),
                                                   fmt(tx), fmt(ty)), fill="none", stroke=OUTLINE, stroke_width=6,
                        stroke_linecap="round"))
        out.append(path("M %s %s Q %s %s %s %s" % (fmt(ex), fmt(COIL_Y + COIL_H + 2), fmt(ex), fmt(ty),
                                                   fmt(tx), fmt(ty)), fill="none", stroke=COPPER, stroke_width=3,
                        stroke_linecap="round"))
    out.append(draw_stand(s, 8, sw))
    out.append(draw_stand(s, 428, sw))
    # the slider's bar, fixed into the stand tops
    out.append(rect(24, BAR_Y0, 436, BAR_Y1 - BAR_Y0, fill=metal_v(s, BAR_Y0, BAR_Y1), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 28 %s H 456" % fmt(BAR_Y0 + 3), stroke=WHITE, stroke_opacity=0.6, stroke_width=1.6))
    for (tx, ty) in RH_T:
        out.append(knob(s, tx, ty, KNOB_R, None, sw))
    return "".join(out)


def draw_coil(s, sw=SW, w=COIL_W, h=COIL_H):
    out = [rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, "#8a4a18"), (0.2, "#e9a060"), (0.45, COPPER), (1, "#5e3010")]))]
    turns = []
    x = 2.0
    while x < w - 1:
        turns.append("M %s 0 L %s %s" % (fmt(x), fmt(x + 1.6), fmt(h)))
        x += 3.5
    out.append(path(" ".join(turns), stroke="#4a2508", stroke_opacity=0.55, stroke_width=1.1))
    # the bright track that the slider's contact has rubbed clean
    out.append(rect(0, 2, w, 3.5, fill="#ffd9a8", fill_opacity=0.75))
    out.append(rect(0, 0, w, h, fill="none", stroke=OUTLINE, stroke_width=sw * 0.6, stroke_opacity=0.8))
    return "".join(out)


def draw_slider(s, sw=SW):
    cx = SLIDER_PIVOT_X
    b0, b1 = BAR_Y0 - SLIDER_Y, BAR_Y1 - SLIDER_Y          # the bar in slider coordinates
    out = []
    # copper spring contact down to the winding
    out.append(path("M %s %s L %s %s Q %s %s %s %s" % (fmt(cx - 4), fmt(b1 + 6), fmt(cx - 4), fmt(COIL_Y - SLIDER_Y - 4),
                                                     fmt(cx), fmt(COIL_Y - SLIDER_Y + 3), fmt(cx + 4),
                                                     fmt(COIL_Y - SLIDER_Y - 4)),
                    fill="none", stroke=OUTLINE, stroke_width=7, stroke_linecap="round", stroke_linejoin="round"))
    out.append(path("M %s %s L %s %s Q %s %s %s %s" % (fmt(cx - 4), fmt(b1 + 6), fmt(cx - 4), fmt(COIL_Y - SLIDER_Y - 4),
                                                     fmt(cx), fmt(COIL_Y - SLIDER_Y + 3), fmt(cx + 4),
                                                     fmt(COIL_Y - SLIDER_Y - 4)),
                    fill="none", stroke=BRASS, stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round"))
    # block round the bar
    out.append(path(rrect_d(2, b0 - 9, 52, b1 - b0 + 18, 6, 6, 6, 6), fill=s.lin(0, b0 - 9, 0, b1 + 9,
                                                                                [(0, "#6a727d"), (0.4, "#4a515b"),
                                                                                 (1, "#2a2e34")]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 8 %s H 48" % fmt(b0 - 5), stroke=WHITE, stroke_opacity=0.25, stroke_width=2.5,
                    stroke_linecap="round"))
    out.append(screw(s, cx, (b0 + b1) / 2.0, 4.5, sw))
    # knob to push it by
    out.append(path(rrect_d(cx - 5, b0 - 20, 10, 13, 2, 2, 0, 0), fill=metal_h(s, cx - 5, cx + 5), stroke=OUTLINE,
                    stroke_width=sw * 0.8))
    out.append(ellipse(cx, b0 - 22, 16, 9, fill=s.rad(cx - 5, b0 - 27, 18, [(0, "#5a606a"), (0.6, BLACK), (1, "#111316")]),
                       stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(cx - 5, b0 - 25, 5, 2.5, fill=WHITE, fill_opacity=0.35))
    return "".join(out)


def slide_rheostat():
    s = Svg(RH_W, RH_H)
    s.add(draw_rheostat_body(s))
    save("ELEC_SLIDERHEOSTAT", "ElecSlideRheostat0000", s)
    s = Svg(COIL_W, COIL_H)
    s.add(draw_coil(s))
    save("ELEC_SLIDERHEOSTAT", "limit0000", s)
    s = Svg(SLIDER_W, SLIDER_H)
    s.add(draw_slider(s))
    save("ELEC_SLIDERHEOSTAT", "drager0000", s)
    for i in range(4):
        marker("ELEC_SLIDERHEOSTAT", "slidPoster%d0000" % i)
    layout["ElecSlideRheostat"] = {
        "atlas": "ELEC_SLIDERHEOSTAT",
        "xyMessage": dict([("limit", {"x": COIL_X, "y": COIL_Y}),
                           ("drager", {"x": COIL_X, "y": SLIDER_Y, "pivotX": SLIDER_PIVOT_X, "pivotY": 0})] +
                          [("slidPoster%d" % i, {"x": x, "y": y}) for i, (x, y) in enumerate(RH_T)]),
        "notes": "body 484 x 150 at (0, 0); limit0000 308 x 44 at (88, 76), so maxlimit = 308; drager0000 56 x 76 "
                 "with its contact finger at x 28: with pivot (28, 0) the slider's x is the contact point, from 88 "
                 "(per 0) to 396 (per 1), y 8; slidPoster0/1 coil ends (lower row), 2/3 bar ends (upper row)"}


# ---------------------------------------------------------------- toolbox icons (common atlas)

ICON_W, ICON_H = 176, 128   # one size for every icon; fits the tile's light well (188 x 146 at y 9)
ICON_PAD = 6
GLYPHS = {"A": "M -7 9 L 0 -9 L 7 9 M -4.2 3.2 H 4.2", "V": "M -7 -9 L 0 9 L 7 -9"}


def glyph(ch, cx, cy, size, colour, w):
    k = size / 18.0
    return group(path(GLYPHS[ch], fill="none", stroke=colour, stroke_width=w / k, stroke_linecap="round",
                      stroke_linejoin="round"), transform=tr(cx, cy, k))


def icon(name, draw, bounds, outline=2.3):
    """Draws `draw(s, sw)` (local coordinates, content within `bounds` x0, y0, x1, y1) scaled to fit
    the icon and centred; outlines keep about `outline` units at the icon's scale."""
    x0, y0, x1, y1 = bounds
    k = min((ICON_W - 2 * ICON_PAD) / float(x1 - x0), (ICON_H - 2 * ICON_PAD) / float(y1 - y0), 1.4)
    s = Svg(ICON_W, ICON_H)
    ox = (ICON_W - (x1 - x0) * k) / 2 - x0 * k
    oy = (ICON_H - (y1 - y0) * k) / 2 - y0 * k
    s.add(group(draw(s, outline / k), transform="translate(%s %s) scale(%s)" % (fmt(ox), fmt(oy), fmt(k))))
    save("common_atlas", name, s)


def draw_wire_icon(colours):
    hi, mid, lo, edge = colours

    def draw(s, sw):
        d = "M 24 96 C 70 120 60 30 104 44 S 130 100 152 34"
        out = [path(d, fill="none", stroke="#000000", stroke_opacity=0.15, stroke_width=14, stroke_linecap="round",
                    transform="translate(0 3)"),
               path(d, fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
               path(d, fill="none", stroke=mid, stroke_width=8.5, stroke_linecap="round"),
               path(d, fill="none", stroke=hi, stroke_width=2.5, stroke_linecap="round", transform="translate(-0.8 -2)")]
        out.append(draw_free_head(s, 24, 96, sw))
        out.append(draw_free_head(s, 152, 34, sw))
        return "".join(out)
    return draw


def draw_lamp_icon(s, sw):
    return (group(draw_holder(s, sw), transform=tr(0, HOLDER_Y)) +
            group(draw_bulb(s, 0.75, sw), transform=tr(*BULB_AT)))


def draw_switch_icon_full(s, sw):
    # the blade between the base's two drawings, as the apparatus stacks them
    base = draw_switch_base(s, sw)
    blade = group(draw_blade(s, sw), transform="translate(%s %s) rotate(-30) translate(%s %s)" % (
        fmt(HINGE[0]), fmt(HINGE[1]), fmt(-BLADE_PIVOT[0]), fmt(-BLADE_PIVOT[1])))
    return blade + base


def draw_spdt_icon(s, sw):
    """Single-pole double-throw knife switch: hinge in the middle, a jaw at each end."""
    out = [slab(s, 4, 96, 292, 18, 30, WOOD_HI, WOOD_LO, 7, sw), wood_grain(4, 116, 292, 26, 2, 9)]
    hx, hy = 150, 72
    for jx in (40, 260):
        out.append(path("M %s 100 V 66 L %s 56 H %s L %s 64 V 100 Z" % (fmt(jx - 8), fmt(jx - 12), fmt(jx - 6), fmt(jx + 8)),
                        fill=s.lin(jx - 10, 0, jx + 8, 0, [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)]), stroke=OUTLINE,
                        stroke_width=sw, stroke_linejoin="round"))
    blade = group([path(rrect_d(0, -6, 120, 12, 6, 2, 2, 6), fill=s.lin(0, -6, 0, 6, [(0, "#f0b77a"), (0.4, COPPER),
                                                                                    (1, "#7e4415")]),
                        stroke=OUTLINE, stroke_width=sw),
                   path(rrect_d(100, -11, 36, 22, 6, 10, 10, 6), fill=cyl_v(s, -11, 11, RED, 1.35, 0.6), stroke=OUTLINE,
                        stroke_width=sw)], transform="translate(%s %s) rotate(-25)" % (fmt(hx), fmt(hy)))
    out.append(blade)
    out.append(path("M %s 100 V %s A 9 9 0 0 1 %s %s V 100 Z" % (fmt(hx - 9), fmt(hy), fmt(hx + 9), fmt(hy)),
                    fill=s.lin(hx - 9, 0, hx + 9, 0, [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)]), stroke=OUTLINE,
                    stroke_width=sw, stroke_linejoin="round"))
    out.append(circle(hx, hy, 4.5, fill=METAL, stroke=OUTLINE, stroke_width=sw * 0.6))
    for x, y in ((22, 106), (150, 124), (278, 106)):
        out.append(knob(s, x, y, KNOB_R, None, sw))
    return "".join(out)


def draw_rheostat_icon(s, sw):
    return (draw_rheostat_body(s, sw) + group(draw_coil(s, sw), transform=tr(COIL_X, COIL_Y)) +
            group(draw_slider(s, sw), transform=tr(COIL_X + 0.4 * COIL_W - SLIDER_PIVOT_X, SLIDER_Y)))


def meter_face(s, cx, cy, r, letter, sw, needle=-20):
    """White dial with a scale arc, the unit letter and a red needle pivoted at (cx, cy)."""
    out = []
    ticks = []
    for i in range(11):
        a = math.radians(-135 + 9 * i)   # -45 .. +45 from the vertical
        l = 0.16 if i % 5 == 0 else 0.09
        ticks.append("M %s %s L %s %s" % (fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a)),
                                          fmt(cx + r * (1 - l) * math.cos(a)), fmt(cy + r * (1 - l) * math.sin(a))))
    a0, a1 = math.radians(-135), math.radians(-45)
    out.append(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)), fmt(r), fmt(r),
                                                     fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1))),
                    fill="none", stroke=BLACK, stroke_width=sw * 0.7))
    out.append(path(" ".join(ticks), stroke=BLACK, stroke_width=sw * 0.7, stroke_linecap="round"))
    out.append(glyph(letter, cx, cy - r * 0.42, r * 0.34, BLACK, sw * 1.1))
    na = math.radians(-90 + needle)
    out.append(path("M %s %s L %s %s" % (fmt(cx), fmt(cy), fmt(cx + r * 0.95 * math.cos(na)), fmt(cy + r * 0.95 * math.sin(na))),
                    stroke=RED, stroke_width=sw * 0.9, stroke_linecap="round"))
    out.append(circle(cx, cy, r * 0.09 + 2, fill=BLACK))
    return "".join(out)


def draw_dial_meter(letter):
    """Demonstration meter: a big round-topped dial in a charcoal case, two posts below."""
    def draw(s, sw):
        out = [ellipse(110, 196, 96, 6, fill="#000000", fill_opacity=0.16)]
        out.append(path("M 14 190 V 70 A 96 60 0 0 1 206 70 V 190 Z", fill=s.lin(0, 10, 0, 190, [(0, "#4a505a"), (1, BLACK)]),
                        stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
        out.append(path("M 30 140 V 76 A 80 48 0 0 1 190 76 V 140 Z", fill=s.lin(0, 28, 0, 140, [(0, WHITE), (1, "#e3e8ed")]),
                        stroke=OUTLINE, stroke_width=sw * 0.8, stroke_linejoin="round"))
        out.append(meter_face(s, 110, 132, 92, letter, sw))
        out.append(rect(26, 142, 168, 6, fill="#000000", fill_opacity=0.25))
        out.append(knob(s, 62, 168, 13, RED, sw))
        out.append(knob(s, 158, 168, 13, BLACK, sw))
        return "".join(out)
    return draw


def draw_school_meter(letter):
    """School meter: black box with a window onto the arc scale and three posts along its foot."""
    def draw(s, sw):
        out = [ellipse(110, 176, 100, 6, fill="#000000", fill_opacity=0.16)]
        out.append(path(rrect_d(8, 8, 204, 166, 16, 16, 10, 10), fill=s.lin(0, 8, 0, 174, [(0, "#3c4149"), (1, "#1d2025")]),
                        stroke=OUTLINE, stroke_width=sw))
        out.append(path(rrect_d(22, 20, 176, 104, 10, 10, 10, 10), fill=s.lin(0, 20, 0, 124, [(0, WHITE), (1, "#e1e6eb")]),
                        stroke=OUTLINE, stroke_width=sw * 0.8))
        out.append(meter_face(s, 110, 118, 86, letter, sw, needle=-28))
        out.append(path(rrect_d(22, 20, 176, 40, 10, 10, 0, 0), fill=WHITE, fill_opacity=0.25))
        out.append(path(rrect_d(18, 132, 184, 34, 8, 8, 8, 8), fill="#15171b"))
        for x, c in ((50, BLACK), (110, RED), (170, RED)):
            out.append(knob(s, x, 149, 12, c, sw))
        return "".join(out)
    return draw


def draw_capacitor_icon(s, sw):
    out = [slab(s, 4, 110, 172, 14, 22, "#5a606a", CHARCOAL, 6, sw)]
    out.append(path("M 60 114 V 30 A 30 9 0 0 1 120 30 V 114 A 30 9 0 0 1 60 114 Z",
                    fill=cyl_h(s, 60, 120, BLUE, 1.35, 0.6), stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(90, 30, 30, 9, fill=metal_h(s, 60, 120), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 80 30 H 100 M 90 22 V 38", stroke=METAL_LO, stroke_width=2))
    out.append(rect(106, 40, 8, 70, fill="#d7e4f7", fill_opacity=0.8))
    for y in (50, 66, 82):
        out.append(minus_mark(110, y, 3, BLUE, 2.5))
    out.append(strap(s, 30, 118, 66, 118, 6, sw))
    out.append(strap(s, 150, 118, 114, 118, 6, sw))
    out.append(knob(s, 30, 118, 12, RED, sw))
    out.append(knob(s, 150, 118, 12, BLACK, sw))
    return "".join(out)


def draw_energy_meter(kind):
    def draw(s, sw):
        out = [ellipse(100, 214, 88, 5, fill="#000000", fill_opacity=0.15)]
        if kind == "usa":
            # glass dome on a round socket
            out.append(circle(100, 112, 92, fill=metal_v(s, 20, 204), stroke=OUTLINE, stroke_width=sw))
            out.append(circle(100, 112, 78, fill=GLASS, fill_opacity=0.55, stroke=OUTLINE, stroke_width=sw * 0.8))
            out.append(path(rrect_d(40, 64, 120, 70, 8, 8, 8, 8), fill=WHITE, stroke=OUTLINE, stroke_width=sw * 0.8))
            for i in range(4):
                cx = 58 + i * 28
                out.append(circle(cx, 86, 11, fill=WHITE, stroke=BLACK, stroke_width=sw * 0.6))
                a = math.radians(-90 + 70 * i + 30)
                out.append(path("M %s 86 L %s %s" % (fmt(cx), fmt(cx + 9 * math.cos(a)), fmt(86 + 9 * math.sin(a))),
                                stroke=RED, stroke_width=sw * 0.6, stroke_linecap="round"))
            out.append(rect(50, 114, 100, 8, fill="#888f99", stroke=OUTLINE, stroke_width=sw * 0.5))
            out.append(rect(84, 114, 16, 8, fill=BLACK))
            out.append(path("M 48 52 A 64 64 0 0 1 100 36", fill="none", stroke=WHITE, stroke_opacity=0.8, stroke_width=6,
                            stroke_linecap="round"))
            return "".join(out)
        body = "#dfe3e8" if kind == "gb" else "#7d8590"
        out.append(path(rrect_d(20, 10, 160, 200, 14, 14, 14, 14), fill=s.lin(0, 10, 0, 210, [(0, shade(body, 1.1)),
                                                                                         (1, shade(body, 0.78))]),
                        stroke=OUTLINE, stroke_width=sw))
        out.append(path(rrect_d(36, 26, 128, 110, 10, 10, 10, 10), fill=GLASS, fill_opacity=0.6, stroke=OUTLINE,
                        stroke_width=sw * 0.8))
        # counter wheels
        out.append(rect(50, 44, 100, 26, fill=BLACK, stroke=OUTLINE, stroke_width=sw * 0.6))
        for i in range(5):
            out.append(rect(54 + i * 19, 48, 15, 18, fill=WHITE if i < 4 else RED))
        # turning disc seen edge-on, with its mark
        out.append(rect(50, 92, 100, 8, fill=metal_v(s, 92, 100), stroke=OUTLINE, stroke_width=sw * 0.6))
        out.append(rect(92, 92, 12, 8, fill=BLACK if kind == "gb" else RED))
        out.append(path("M 44 34 L 70 34", stroke=WHITE, stroke_opacity=0.8, stroke_width=4, stroke_linecap="round"))
        # terminal cover with four screws
        out.append(path(rrect_d(30, 150, 140, 48, 8, 8, 12, 12), fill=s.lin(0, 150, 0, 198, [(0, "#4a505a"), (1, BLACK)]),
                        stroke=OUTLINE, stroke_width=sw))
        for i in range(4):
            out.append(screw(s, 54 + i * 31, 174, 7, sw))
        return "".join(out)
    return draw


def draw_student_power(s, sw):
    out = [ellipse(120, 150, 112, 6, fill="#000000", fill_opacity=0.16)]
    out.append(path(rrect_d(4, 4, 232, 144, 14, 14, 14, 14), fill=s.lin(0, 4, 0, 148, [(0, "#5f8fc9"), (1, "#2f5a94")]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(16, 16, 208, 62, 8, 8, 8, 8), fill="#e9edf1", stroke=OUTLINE, stroke_width=sw * 0.8))
    out.append(path(rrect_d(28, 28, 80, 36, 4, 4, 4, 4), fill="#1a2a20", stroke=OUTLINE, stroke_width=sw * 0.6))
    for i in range(3):
        out.append(rect(36 + i * 22, 36, 14, 20, fill="#57e38a", fill_opacity=0.85))
    # voltage knob with its arc
    out.append(path("M 146 66 A 30 30 0 1 1 206 66", fill="none", stroke=BLACK, stroke_width=sw * 0.8))
    out.append(circle(176, 50, 20, fill=s.rad(170, 42, 26, [(0, "#5a606a"), (1, BLACK)]), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 176 50 L 188 38", stroke=WHITE, stroke_width=4, stroke_linecap="round"))
    # power button
    out.append(circle(206, 112, 11, fill=RED, stroke=OUTLINE, stroke_width=sw))
    for x, c in ((34, RED), (72, BLACK), (120, RED), (158, BLACK)):
        out.append(knob(s, x, 112, 12, c, sw))
    return "".join(out)


def draw_multimeter(s, sw):
    out = [ellipse(70, 232, 60, 5, fill="#000000", fill_opacity=0.16)]
    out.append(path(rrect_d(4, 4, 132, 224, 22, 22, 22, 22), fill="#f2c230", stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(14, 14, 112, 204, 14, 14, 14, 14), fill=s.lin(0, 14, 0, 218, [(0, "#3c4149"), (1, BLACK)]),
                    stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(path(rrect_d(24, 26, 92, 44, 5, 5, 5, 5), fill="#b9c9a8", stroke=OUTLINE, stroke_width=sw * 0.8))
    for i in range(4):
        x = 32 + i * 20
        out.append(path("M %s 36 H %s V 60 H %s Z M %s 48 H %s" % (fmt(x), fmt(x + 12), fmt(x), fmt(x), fmt(x + 12)),
                        fill="none", stroke="#2b3324", stroke_width=2.5, stroke_linejoin="round"))
    out.append(circle(70, 124, 36, fill="#2a2e34", stroke="#5a606a", stroke_width=2))
    out.append(circle(70, 124, 26, fill=s.rad(64, 116, 32, [(0, "#5a606a"), (1, BLACK)]), stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 70 124 L 70 100", stroke=WHITE, stroke_width=5, stroke_linecap="round"))
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        ticks.append("M %s %s L %s %s" % (fmt(70 + 40 * math.cos(a)), fmt(124 + 40 * math.sin(a)),
                                          fmt(70 + 46 * math.cos(a)), fmt(124 + 46 * math.sin(a))))
    out.append(path(" ".join(ticks), stroke=WHITE, stroke_width=2, stroke_opacity=0.8))
    for x, c in ((34, BLACK), (70, RED), (106, RED)):
        out.append(circle(x, 196, 10, fill=c, stroke=OUTLINE, stroke_width=sw))
        out.append(circle(x, 196, 4, fill="#111316"))
    return "".join(out)


def gate_symbol(kind, colour, w):
    if kind == "and":
        d = "M -16 -14 H 0 A 14 14 0 0 1 0 14 H -16 Z"
    else:
        d = "M -18 -14 H -4 Q 12 -14 20 0 Q 12 14 -4 14 H -18 Q -10 0 -18 -14 Z"
    leads = "M -26 -7 H -14 M -26 7 H -14 M 14 0 H 26" if kind == "and" else "M -26 -7 H -14 M -26 7 H -14 M 20 0 H 28"
    return path(d, fill="none", stroke=colour, stroke_width=w, stroke_linejoin="round") + \
        path(leads, stroke=colour, stroke_width=w, stroke_linecap="round")


def draw_gate_board(kind):
    def draw(s, sw):
        out = [path(rrect_d(4, 8, 232, 124, 10, 10, 10, 10), fill="#000000", fill_opacity=0.16, transform="translate(0 3)"),
               path(rrect_d(4, 8, 232, 124, 10, 10, 10, 10), fill=s.lin(0, 8, 0, 132, [(0, "#3f9a6a"), (1, "#24623f")]),
                    stroke=OUTLINE, stroke_width=sw)]
        # copper traces
        out.append(path("M 30 40 H 62 M 30 100 H 62 M 178 70 H 210 M 62 40 V 52 M 62 100 V 88",
                        fill="none", stroke="#d7b25a", stroke_width=4, stroke_linecap="round", stroke_opacity=0.85))
        # the chip, pins down both sides
        for i in range(7):
            x = 74 + i * 15
            out.append(rect(x, 36, 7, 10, fill=METAL, stroke=OUTLINE, stroke_width=1))
            out.append(rect(x, 94, 7, 10, fill=METAL, stroke=OUTLINE, stroke_width=1))
        out.append(path(rrect_d(64, 44, 112, 52, 5, 5, 5, 5), fill=s.lin(0, 44, 0, 96, [(0, "#3c4149"), (1, "#15171b")]),
                        stroke=OUTLINE, stroke_width=sw))
        out.append(circle(74, 54, 3.5, fill="#5a606a"))
        out.append(group(gate_symbol(kind, WHITE, 3), transform=tr(120, 70, 1.1)))
        for x, y, c in ((30, 40, RED), (30, 100, RED), (210, 70, BLACK)):
            out.append(knob(s, x, y, 12, c, sw))
        return "".join(out)
    return draw


def draw_storage_battery(s, sw):
    out = [ellipse(110, 160, 100, 6, fill="#000000", fill_opacity=0.16)]
    out.append(path(rrect_d(10, 40, 200, 116, 10, 10, 10, 10), fill=s.lin(0, 40, 0, 156, [(0, "#4a505a"), (1, "#23262b")]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path(rrect_d(4, 30, 212, 22, 8, 8, 4, 4), fill=s.lin(0, 30, 0, 52, [(0, "#5d6570"), (1, "#33373e")]),
                    stroke=OUTLINE, stroke_width=sw))
    for i in range(3):
        out.append(ellipse(80 + i * 30, 41, 9, 4.5, fill="#2a2e34", stroke="#15171b", stroke_width=1.5))
    for x, c in ((40, RED), (180, BLACK)):
        out.append(path(rrect_d(x - 12, 12, 24, 20, 3, 3, 0, 0), fill=metal_h(s, x - 12, x + 12), stroke=OUTLINE,
                        stroke_width=sw * 0.8))
        out.append(ellipse(x, 12, 12, 4, fill=metal_v(s, 8, 16), stroke=OUTLINE, stroke_width=sw * 0.8))
        out.append(path(rrect_d(x - 17, 26, 34, 8, 3, 3, 3, 3), fill=c, stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(plus_mark(40, 96, 12, "#f08a86", 5))
    out.append(minus_mark(180, 96, 12, "#aab2bc", 5))
    out.append(path(rrect_d(70, 80, 80, 32, 5, 5, 5, 5), fill="#d64541", fill_opacity=0.85, stroke=OUTLINE,
                    stroke_width=sw * 0.6))
    out.append(path("M 84 96 H 136", stroke=WHITE, stroke_width=4, stroke_linecap="round", stroke_opacity=0.8))
    return "".join(out)


def toolbox_icons():
    icon("wire", draw_wire_icon(WIRE_COLOURS[""]), (6, 16, 170, 114), 2.3)
    icon("red_wire", draw_wire_icon(WIRE_COLOURS["Red"]), (6, 16, 170, 114), 2.3)
    icon("blue_wire", draw_wire_icon(("#8fb6f5", BLUE, "#1f4c99", "#143166")), (6, 16, 170, 114), 2.3)
    icon("elec_lamp_and_holder", draw_lamp_icon, (0, -112, 214, 76))
    icon("dry_cell", lambda s, sw: draw_cell(s, sw), (0, 0, 220, 90))
    icon("battery_holder", lambda s, sw: draw_battery_box(s, sw), (0, 8, 210, 112))
    icon("switch", draw_switch_icon_full, (4, -36, 246, 148))
    icon("spdt_switch", draw_spdt_icon, (4, 30, 296, 148))
    icon("resistance", lambda s, sw: draw_resistor(s, sw), (0, 0, 220, 84))
    icon("diode", lambda s, sw: draw_resistor(s, sw, "#2f333a", ((136, 8, METAL),)), (0, 0, 220, 84))
    icon("inland_ampere_meter", draw_school_meter("A"), (4, 4, 216, 182))
    icon("inland_voltmeter", draw_school_meter("V"), (4, 4, 216, 182))
    icon("ammeter", draw_dial_meter("A"), (10, 6, 210, 202))
    icon("voltmeter", draw_dial_meter("V"), (10, 6, 210, 202))
    icon("potentiometer", draw_rheostat_icon, (0, 4, 484, 150), 2.0)
    icon("capacitance", draw_capacitor_icon, (0, 16, 180, 140))
    icon("elecEnergy4", draw_energy_meter("gb"), (14, 6, 186, 220))
    icon("euro_meter", draw_energy_meter("eu"), (14, 6, 186, 220))
    icon("USA_meter", draw_energy_meter("usa"), (4, 16, 196, 220))
    icon("power", draw_student_power, (0, 0, 240, 158))
    icon("multimeter", draw_multimeter, (0, 0, 140, 238))
    icon("or_gate", draw_gate_board("or"), (0, 4, 240, 138))
    icon("and_gate", draw_gate_board("and"), (0, 4, 240, 138))
    icon("battery", draw_storage_battery, (0, 6, 220, 166))


# ---------------------------------------------------------------- blackboard circuit diagrams

BIG_W, BIG_H = 320, 220        # large picture, centred on the 360 x 260 blackboard (slate 328 x 228)
THUMB_W, THUMB_H = 172, 102
DIAG_W, DIAG_H = 272, 148      # drawing box of every diagram; the board's number sits below its right end
BIG_AT = (24, 16)


class Chalk:
    """Collects circuit-diagram strokes in diagram units: wires as polylines, symbols placed on
    straight runs between two points (their leads fill the rest of the run)."""

    def __init__(self):
        self.lines = []     # path data drawn with the line width
        self.thick = []     # path data drawn 2.4 x as wide (the cell's short plate)
        self.dots = []      # junctions
        self.fills = []     # small filled shapes (arrow heads)

    def wire(self, *xy):
        self.lines.append("M " + " L ".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in zip(xy[::2], xy[1::2])))

    def dot(self, x, y):
        self.dots.append((x, y))

    @staticmethod
    def frame(a, b):
        (x0, y0), (x1, y1) = a, b
        L = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / L, (y1 - y0) / L
        mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0

        def at(t, n):  # t along the run from its middle, n across it (to the left of the run)
            return mx + ux * t + uy * n, my + uy * t - ux * n
        return L, at

    def leads(self, a, b, half):
        L, at = self.frame(a, b)
        p0, p1 = at(-half, 0), at(half, 0)
        self.wire(a[0], a[1], p0[0], p0[1])
        self.wire(p1[0], p1[1], b[0], b[1])
        return at

    def seg(self, at, t0, n0, t1, n1, thick=False):
        p0, p1 = at(t0, n0), at(t1, n1)
        (self.thick if thick else self.lines).append("M %s %s L %s %s" % (fmt(p0[0]), fmt(p0[1]), fmt(p1[0]), fmt(p1[1])))

    def cell(self, a, b, flip=False):
        """Long thin plate (positive) then short thick plate; `flip` puts the positive plate at b."""
        at = self.leads(a, b, 5)
        tl, ts = (-5, 5) if not flip else (5, -5)
        self.seg(at, tl, -15, tl, 15)
        self.seg(at, ts, -9, ts, 9, True)

    def cells(self, a, b, n=2):
        L, at = self.frame(a, b)
        span = 10 * n + 8 * (n - 1)
        self.wire(a[0], a[1], *at(-span / 2.0, 0))
        for i in range(n):
            c0 = at(-span / 2.0 + i * 18, 0)
            c1 = at(-span / 2.0 + i * 18 + 10, 0)
            self.cell(c0, c1)
            if i < n - 1:
                self.wire(c1[0], c1[1], *at(-span / 2.0 + i * 18 + 18, 0))
        self.wire(*(at(span / 2.0, 0) + (b[0], b[1])))

    def lamp(self, a, b):
        at = self.leads(a, b, 12)
        c = at(0, 0)
        self.lines.append("M %s %s A 12 12 0 1 1 %s %s A 12 12 0 1 1 %s %s" % (fmt(c[0] + 12), fmt(c[1]), fmt(c[0] - 12),
                                                                          fmt(c[1]), fmt(c[0] + 12), fmt(c[1])))
        r = 12 * 0.7071
        self.lines.append("M %s %s L %s %s M %s %s L %s %s" % (fmt(c[0] - r), fmt(c[1] - r), fmt(c[0] + r), fmt(c[1] + r),
                                                             fmt(c[0] - r), fmt(c[1] + r), fmt(c[0] + r), fmt(c[1] - r)))

    def switch(self, a, b):
        at = self.leads(a, b, 14)
        p0, p1 = at(-14, 0), at(14, 0)
        for p in (p0, p1):
            self.lines.append("M %s %s A 2.6 2.6 0 1 1 %s %s A 2.6 2.6 0 1 1 %s %s" % (
                fmt(p[0] + 2.6), fmt(p[1]), fmt(p[0] - 2.6), fmt(p[1]), fmt(p[0] + 2.6), fmt(p[1])))
        self.seg(at, -14, 0, 11, 13)

    def resistor(self, a, b):
        at = self.leads(a, b, 17)
        q = [at(-17, -6.5), at(17, -6.5), at(17, 6.5), at(-17, 6.5)]
        self.lines.append(poly_d(q))

    def rheostat(self, a, b):
        self.resistor(a, b)
        L, at = self.frame(a, b)
        self.seg(at, -13, 17, 7, -3)
        tip, back = at(9, -5), at(7, -3)
        # arrow head at the slider's end
        ux, uy = (tip[0] - back[0]), (tip[1] - back[1])
        k = math.hypot(ux, uy)
        ux, uy = ux / k, uy / k
        self.fills.append(poly_d([tip, (tip[0] - ux * 7 - uy * 4, tip[1] - uy * 7 + ux * 4),
                                  (tip[0] - ux * 7 + uy * 4, tip[1] - uy * 7 - ux * 4)]))

    def meter(self, a, b, letter):
        at = self.leads(a, b, 13)
        c = at(0, 0)
        self.lines.append("M %s %s A 13 13 0 1 1 %s %s A 13 13 0 1 1 %s %s" % (fmt(c[0] + 13), fmt(c[1]), fmt(c[0] - 13),
                                                                          fmt(c[1]), fmt(c[0] + 13), fmt(c[1])))
        k = 0.72
        g = GLYPHS[letter]
        nums = g.replace("M", " M ").replace("L", " L ").replace("H", " H ").replace("V", " V ").split()
        # rebuild the glyph at the meter's centre (absolute commands only)
        cmd, vals, res = None, [], []
        for tkn in nums:
            if tkn in "MLHV":
                cmd = tkn
                res.append(tkn)
            else:
                v = float(tkn)
                if cmd in "ML":
                    vals.append(v)
                    if len(vals) == 2:
                        res.append("%s %s" % (fmt(c[0] + vals[0] * k), fmt(c[1] + vals[1] * k)))
                        vals = []
                elif cmd == "H":
                    res.append(fmt(c[0] + v * k))
                else:
                    res.append(fmt(c[1] + v * k))
        self.lines.append(" ".join(res))

    def draw(self, s, lw):
        out = []
        # strokes are opaque so that pieces meeting end to end leave no seams; a faint wider
        # stroke underneath gives the chalk its dust
        strokes = [(" ".join(self.lines), lw, "round"), (" ".join(self.thick), lw * 2.1, "butt")]
        for d, w, cap in strokes:
            if d:
                out.append(path(d, fill="none", stroke=CHALK, stroke_opacity=0.13, stroke_width=w + lw * 1.3,
                                stroke_linecap=cap, stroke_linejoin="round"))
        for d, w, cap in strokes:
            if d:
                out.append(path(d, fill="none", stroke=CHALK, stroke_width=w, stroke_linecap=cap, stroke_linejoin="round"))
        for d in self.fills:
            out.append(path(d, fill=CHALK, stroke=CHALK, stroke_width=lw * 0.5, stroke_linejoin="round"))
        for x, y in self.dots:
            out.append(circle(x, y, lw * 1.25, fill=CHALK))
        return "".join(out)


def c_lamp_switch(c):
    c.wire(30, 24, 126, 24); c.cell((126, 24), (146, 24)); c.wire(146, 24, 242, 24, 242, 50)
    c.lamp((242, 50), (242, 98)); c.wire(242, 98, 242, 124, 156, 124)
    c.switch((156, 124), (116, 124)); c.wire(116, 124, 30, 124, 30, 24)


def c_series_lamps(c):
    c.wire(30, 24, 126, 24); c.cell((126, 24), (146, 24)); c.wire(146, 24, 242, 24, 242, 124, 206, 124)
    c.lamp((206, 124), (166, 124)); c.wire(166, 124, 126, 124); c.lamp((126, 124), (86, 124))
    c.wire(86, 124, 30, 124, 30, 96); c.switch((30, 96), (30, 52)); c.wire(30, 52, 30, 24)


def c_parallel_lamps(c):
    c.wire(30, 20, 76, 20); c.cell((76, 20), (96, 20)); c.wire(96, 20, 158, 20); c.switch((158, 20), (198, 20))
    c.wire(198, 20, 242, 20, 242, 128, 156, 128); c.lamp((156, 128), (116, 128)); c.wire(116, 128, 30, 128, 30, 20)
    c.wire(30, 78, 116, 78); c.lamp((116, 78), (156, 78)); c.wire(156, 78, 242, 78)
    c.dot(30, 78); c.dot(242, 78)


def c_parallel_switches(c):
    c.wire(30, 20, 76, 20); c.cell((76, 20), (96, 20)); c.wire(96, 20, 158, 20); c.switch((158, 20), (198, 20))
    c.wire(198, 20, 242, 20, 242, 128, 200, 128); c.switch((200, 128), (160, 128)); c.wire(160, 128, 120, 128)
    c.lamp((120, 128), (80, 128)); c.wire(80, 128, 30, 128, 30, 20)
    c.wire(30, 78, 80, 78); c.lamp((80, 78), (120, 78)); c.wire(120, 78, 160, 78); c.switch((160, 78), (200, 78))
    c.wire(200, 78, 242, 78)
    c.dot(30, 78); c.dot(242, 78)


def c_dimmer(c):
    c.wire(30, 24, 80, 24); c.cell((80, 24), (100, 24)); c.wire(100, 24, 160, 24); c.switch((160, 24), (200, 24))
    c.wire(200, 24, 242, 24, 242, 124, 216, 124); c.rheostat((216, 124), (160, 124)); c.wire(160, 124, 110, 124)
    c.lamp((110, 124), (70, 124)); c.wire(70, 124, 30, 124, 30, 24)


def c_ammeter(c):
    c.wire(30, 24, 126, 24); c.cell((126, 24), (146, 24)); c.wire(146, 24, 242, 24, 242, 52)
    c.meter((242, 52), (242, 96), "A"); c.wire(242, 96, 242, 124, 200, 124); c.switch((200, 124), (160, 124))
    c.wire(160, 124, 110, 124); c.lamp((110, 124), (70, 124)); c.wire(70, 124, 30, 124, 30, 24)


def c_voltmeter(c):
    c.wire(30, 20, 80, 20); c.cell((80, 20), (100, 20)); c.wire(100, 20, 160, 20); c.switch((160, 20), (200, 20))
    c.wire(200, 20, 242, 20, 242, 84, 156, 84); c.lamp((156, 84), (116, 84)); c.wire(116, 84, 30, 84, 30, 20)
    c.wire(96, 84, 96, 132, 114, 132); c.meter((114, 132), (158, 132), "V"); c.wire(158, 132, 176, 132, 176, 84)
    c.dot(96, 84); c.dot(176, 84)


def c_voltammetry(c):
    c.wire(30, 20, 54, 20); c.cell((54, 20), (74, 20)); c.wire(74, 20, 104, 20); c.switch((104, 20), (144, 20))
    c.wire(144, 20, 168, 20); c.rheostat((168, 20), (224, 20)); c.wire(224, 20, 242, 20, 242, 38)
    c.meter((242, 38), (242, 82), "A"); c.wire(242, 82, 242, 96, 156, 96); c.resistor((156, 96), (116, 96))
    c.wire(116, 96, 30, 96, 30, 20)
    c.wire(96, 96, 96, 136, 114, 136); c.meter((114, 136), (158, 136), "V"); c.wire(158, 136, 176, 136, 176, 96)
    c.dot(96, 96); c.dot(176, 96)


def c_two_cells(c):
    c.wire(30, 24, 108, 24); c.cells((108, 24), (164, 24)); c.wire(164, 24, 242, 24, 242, 124, 200, 124)
    c.switch((200, 124), (160, 124)); c.wire(160, 124, 110, 124); c.lamp((110, 124), (70, 124))
    c.wire(70, 124, 30, 124, 30, 24)


def c_series_voltmeters(c):
    c.wire(30, 20, 80, 20); c.cell((80, 20), (100, 20)); c.wire(100, 20, 160, 20); c.switch((160, 20), (200, 20))
    c.wire(200, 20, 242, 20, 242, 84, 202, 84); c.lamp((202, 84), (162, 84)); c.wire(162, 84, 110, 84)
    c.lamp((110, 84), (70, 84)); c.wire(70, 84, 30, 84, 30, 20)
    c.wire(52, 84, 52, 132, 68, 132); c.meter((68, 132), (112, 132), "V"); c.wire(112, 132, 128, 132, 128, 84)
    c.wire(144, 84, 144, 132, 160, 132); c.meter((160, 132), (204, 132), "V"); c.wire(204, 132, 220, 132, 220, 84)
    for x in (52, 128, 144, 220):
        c.dot(x, 84)


def c_parallel_ammeters(c):
    c.wire(30, 20, 76, 20); c.cell((76, 20), (96, 20)); c.wire(96, 20, 156, 20); c.meter((156, 20), (200, 20), "A")
    c.wire(200, 20, 242, 20, 242, 128, 200, 128); c.meter((200, 128), (156, 128), "A"); c.wire(156, 128, 120, 128)
    c.lamp((120, 128), (80, 128)); c.wire(80, 128, 30, 128, 30, 20)
    c.wire(30, 78, 80, 78); c.lamp((80, 78), (120, 78)); c.wire(120, 78, 156, 78); c.meter((156, 78), (200, 78), "A")
    c.wire(200, 78, 242, 78)
    c.dot(30, 78); c.dot(242, 78)


def c_lamp_power(c):
    c.wire(30, 20, 44, 20); c.cells((44, 20), (94, 20)); c.wire(94, 20, 110, 20); c.switch((110, 20), (146, 20))
    c.wire(146, 20, 168, 20); c.rheostat((168, 20), (224, 20)); c.wire(224, 20, 242, 20, 242, 38)
    c.meter((242, 38), (242, 82), "A"); c.wire(242, 82, 242, 96, 156, 96); c.lamp((156, 96), (116, 96))
    c.wire(116, 96, 30, 96, 30, 20)
    c.wire(96, 96, 96, 136, 114, 136); c.meter((114, 136), (158, 136), "V"); c.wire(158, 136, 176, 136, 176, 96)
    c.dot(96, 96); c.dot(176, 96)


CIRCUITS = [c_lamp_switch, c_series_lamps, c_parallel_lamps, c_parallel_switches, c_dimmer, c_ammeter, c_voltmeter,
            c_voltammetry, c_two_cells, c_series_voltmeters, c_parallel_ammeters, c_lamp_power]


def circuits():
    for n, build in enumerate(CIRCUITS, 1):
        c = Chalk()
        build(c)
        # large picture: chalk only, the board shows through
        s = Svg(BIG_W, BIG_H)
        s.add(group(c.draw(s, 3.2), transform=tr(*BIG_AT)))
        save("common_atlas", "circuit_big%d" % n, s)
        # thumbnail: a small board of its own
        s = Svg(THUMB_W, THUMB_H)
        s.add(rect(0, 0, THUMB_W, THUMB_H, fill=s.lin(0, 0, 0, THUMB_H, [(0, SLATE_HI), (1, SLATE_LO)])))
        k = min((THUMB_W - 16) / float(DIAG_W), (THUMB_H - 12) / float(DIAG_H))
        ox, oy = (THUMB_W - DIAG_W * k) / 2.0, (THUMB_H - DIAG_H * k) / 2.0
        s.add(group(c.draw(s, 2.1 / k), transform="translate(%s %s) scale(%s)" % (fmt(ox), fmt(oy), fmt(k))))
        save("common_atlas", "circuit%d" % n, s)


def main():
    base_electricity()
    dry_battery()
    elec_power()
    hard_power()
    wire_heads()
    wire_lines()
    lamp()
    resistance()
    knife_switch()
    slide_rheostat()
    toolbox_icons()
    circuits()
    with open(LAYOUT_FILE, "w", encoding="utf-8") as f:
        json.dump(layout, f, indent=2, sort_keys=True)
        f.write("\n")
    for atlas, name, w, h in sorted(written):
        print("%-34s %-28s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
