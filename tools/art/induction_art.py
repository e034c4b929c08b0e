#!/usr/bin/env python3
"""Writes the SVG sources of the induction and current-in-field demonstrators: the rod between
two poles, the hand generator, the motor model, the rectangular coil, the swinging conductor,
the rolling conductor on rails and the hanging conductor on a stand, and their toolbox icons in
the common atlas. Rerun after changing a drawing here; output is deterministic.

Sizes follow the geometry the apparatus lay out in code (own coordinates, origin top-left):
pole rectangles, terminal points, the wheel's 170-unit picture and its grip 110 left and 70
below its centre, the coil pivots, the swing's hinge at (37, 207) of its picture."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apparatus_art as art  # noqa: E402
from apparatus_art import (Svg, path, circle, rect, group, shade, fmt, ellipse, tr, poly_d, slab, cyl_h,  # noqa: E402
                           OUTLINE, WHITE, METAL_HI, METAL, METAL_LO, BRASS_HI, BRASS, BRASS_LO,
                           WOOD_HI, WOOD_LO, COPPER, CHARCOAL, SW, save, icon, marker)
from magnet_art import NORTH_HI, NORTH, NORTH_LO, SOUTH_HI, SOUTH, SOUTH_LO, letter  # noqa: E402

COPPER_HI = "#f0a868"
COPPER_LO = "#7a3f12"
BOARD_TOP = "#d9b98a"


def one(atlas, name, w, h, draw):
    s = Svg(w, h)
    s.add(draw(s))
    save(atlas, name, s)


def board(s, x, y, w, h, sw=SW):
    """A wooden base board seen slightly from above."""
    top = 14
    return (rect(x, y + top, w, h - top, 6, fill=s.lin(0, y, 0, y + h, [(0, WOOD_HI), (1, WOOD_LO)]),
                 stroke=OUTLINE, stroke_width=sw) +
            rect(x, y, w, top + 6, 6, fill=BOARD_TOP, stroke=OUTLINE, stroke_width=sw))


def pole_block(s, x, y, w, h, north, label=True, sw=SW, r=4):
    hi, mid, lo = (NORTH_HI, NORTH, NORTH_LO) if north else (SOUTH_HI, SOUTH, SOUTH_LO)
    out = rect(x, y, w, h, r, fill=s.lin(x, 0, x + w, 0, [(0, hi), (0.45, mid), (1, lo)]),
               stroke=OUTLINE, stroke_width=sw)
    if label:
        size = min(w, h) * 0.55
        out += letter("N" if north else "S", x + w / 2.0, y + h / 2.0, min(size, 30))
    return out


def post(s, cx, cy, r=14, sw=SW, colour=None):
    """A binding post seen from above: a knurled brass nut on a base."""
    hi, mid, lo = (BRASS_HI, BRASS, BRASS_LO) if colour is None else colour
    return (circle(cx, cy + 3, r + 3, fill="#000000", fill_opacity=0.2) +
            circle(cx, cy, r, fill=s.rad(cx - r * 0.3, cy - r * 0.3, r * 1.2, [(0, hi), (0.6, mid), (1, lo)]),
                   stroke=OUTLINE, stroke_width=sw) +
            circle(cx, cy, r * 0.38, fill=shade(lo, 0.8), stroke=OUTLINE, stroke_width=sw * 0.5))


def lead(points, w=3.0, colour="#c0a460"):
    return (path(poly_d(points, close=False), fill="none", stroke=OUTLINE, stroke_width=w + 2,
                 stroke_linecap="round", stroke_linejoin="round") +
            path(poly_d(points, close=False), fill="none", stroke=colour, stroke_width=w,
                 stroke_linecap="round", stroke_linejoin="round"))


BLACK_POST = ("#6d7682", "#3a3f47", "#1f2328")


def post_pair(s, p0, p1, r, sw=SW):
    """The red (first) and black (second) binding posts of an apparatus."""
    return post(s, p0[0], p0[1], r, sw, (NORTH_HI, NORTH, NORTH_LO)) + post(s, p1[0], p1[1], r, sw, BLACK_POST)


def stand(s, cx, top, bottom, half_top, half_bottom, sw=SW):
    """A grey cast stand, narrow at the top."""
    return path(poly_d([(cx - half_top, top), (cx - half_bottom, bottom), (cx + half_bottom, bottom),
                        (cx + half_top, top)]),
                fill=s.lin(cx - half_bottom, 0, cx + half_bottom, 0, [(0, "#5a6470"), (0.5, "#8894a0"), (1, "#4a525c")]),
                stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round")


def arrow_d(cx, cy, length, head, direction):
    """A horizontal arrow pointing right (direction 1) or left (-1)."""
    x0 = cx - direction * length / 2.0
    x1 = cx + direction * length / 2.0
    return "M %s %s H %s M %s %s L %s %s L %s %s" % (
        fmt(x0), fmt(cy), fmt(x1), fmt(x1 - direction * head), fmt(cy - head * 0.7), fmt(x1), fmt(cy),
        fmt(x1 - direction * head), fmt(cy + head * 0.7))


# ---------------------------------------------------------------- rod between two poles

TP = "TwoPoles"
TP_W = 468
ROD0 = (10, 261)     # bposter0 in the rod container
ROD1 = (414, 66)     # bposter1
BANG_AT = (6.25, 45)
BANG_W, BANG_H = 412, 222
POLE_X, POLE_W = 176, 50
N_Y, S_Y = 23, 198   # tops of the pole rectangles (21 high)
BTN_W, BTN_H = 110, 56


def tp_upper(s, sw=SW):
    """The upper magnet, drawn over the rod: its north face down, ending at the pole's bottom."""
    x, w = POLE_X - 14, POLE_W + 28
    return (rect(x, 0, w, N_Y + 21, 5, fill=s.lin(0, 0, 0, N_Y + 21, [(0, SOUTH_HI), (0.45, SOUTH), (0.46, NORTH_HI), (1, NORTH_LO)]),
                 stroke=OUTLINE, stroke_width=sw) +
            letter("N", x + w / 2.0, N_Y + 9, 18))


def tp_lower(s, sw=SW):
    """Under the rod (drawn at y 162): the base and the lower magnet, its south face up."""
    out = [board(s, 0, 90, TP_W, 80, sw)]
    x, w = POLE_X - 14, POLE_W + 28
    top = S_Y - 162
    out.append(rect(x, top, w, 70, 5, fill=s.lin(0, top, 0, top + 70, [(0, SOUTH_HI), (0.45, SOUTH), (0.46, NORTH_HI), (1, NORTH_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(letter("S", x + w / 2.0, top + 15, 18))
    # the field between the faces
    for k in range(3):
        fx = x + 16 + k * 23
        out.append(path("M %s %s V %s" % (fmt(fx), fmt(-110), fmt(top - 6)), stroke="#5d7fa8",
                        stroke_width=1.6, stroke_dasharray="6 6", stroke_opacity=0.65))
    return "".join(out)


def tp_rod(s, sw=SW):
    ax, ay = ROD0[0] - BANG_AT[0], ROD0[1] - BANG_AT[1]
    bx, by = ROD1[0] - BANG_AT[0], ROD1[1] - BANG_AT[1]
    d = "M %s %s L %s %s" % (fmt(ax), fmt(ay), fmt(bx), fmt(by))
    return (path(d, stroke=OUTLINE, stroke_width=13, stroke_linecap="round") +
            path(d, stroke=s.lin(0, 0, 0, BANG_H, [(0, COPPER_HI), (0.5, COPPER), (1, COPPER_LO)]),
                 stroke_width=9, stroke_linecap="round") +
            path(d, stroke=WHITE, stroke_opacity=0.35, stroke_width=2.5, stroke_linecap="round") +
            post(s, ax, ay, 10, sw) + post(s, bx, by, 10, sw))


def tp_button(kind):
    def draw(s, sw=SW):
        out = [rect(2, 2, BTN_W - 4, BTN_H - 4, 12, fill=s.lin(0, 0, 0, BTN_H, [(0, "#5b6b7d"), (1, "#2f3a46")]),
                    stroke=OUTLINE, stroke_width=sw),
               rect(6, 5, BTN_W - 12, 14, 7, fill=WHITE, fill_opacity=0.15)]
        cx, cy = BTN_W / 2.0, BTN_H / 2.0
        style = dict(fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
        if kind == "shang":
            out.append(path(arrow_d(cx, cy, 54, 14, -1), **style))
        elif kind == "xia":
            out.append(path(arrow_d(cx, cy, 54, 14, 1), **style))
        elif kind == "zuo":
            out.append(path("M %s %s V %s M %s %s L %s %s L %s %s M %s %s L %s %s L %s %s" % (
                fmt(cx), fmt(cy - 17), fmt(cy + 17), fmt(cx - 9), fmt(cy - 9), fmt(cx), fmt(cy - 18), fmt(cx + 9),
                fmt(cy - 9), fmt(cx - 9), fmt(cy + 9), fmt(cx), fmt(cy + 18), fmt(cx + 9), fmt(cy + 9)), **style))
        else:
            out.append(rect(cx - 13, cy - 13, 26, 26, 3, fill=WHITE))
        return "".join(out)
    return draw


def two_poles():
    one(TP, "cin", TP_W, N_Y + 24, tp_upper)
    one(TP, "cis", TP_W, 172, tp_lower)
    one(TP, "bang", BANG_W, BANG_H, tp_rod)
    for kind in ("shang", "xia", "zuo", "you"):
        one(TP, kind, BTN_W, BTN_H, tp_button(kind))


def two_poles_icon(s, sw):
    return (group(tp_lower(s, sw), transform=tr(0, 162)) + group(tp_rod(s, sw), transform=tr(*BANG_AT)) +
            tp_upper(s, sw))


# ---------------------------------------------------------------- hand generator

HG = "HAND_GENERATOR"
HG_W, HG_H = 480, 400
WHEEL = 170
WHEEL_C = (150, 130)      # the wheel's centre on the apparatus
COIL_C = (370, 300)       # the coil's pivot on the apparatus
COIL = 84
GRIP_C = (-85, 95)        # the grip's centre from the wheel's centre
HG_POLE_N = (297, 207)
HG_POLE_S = (391, 207)
HG_POLE_W, HG_POLE_H = 50, 140
JX_AT = (242, 280)
HG_POSTS = ((263, 368), (447, 368))


def hg_bg(s, sw=SW):
    out = [board(s, 4, 330, HG_W - 8, 66, sw)]
    # the wheel's stand
    wx, wy = WHEEL_C
    out.append(stand(s, wx, wy, 344, 18, 46, sw))
    # the belt from the wheel's rim to the coil's pulley
    cx, cy = COIL_C
    out.append(path("M %s %s L %s %s M %s %s L %s %s" % (
        fmt(wx + 20), fmt(wy - WHEEL / 2.0 + 6), fmt(cx + 8), fmt(cy - 20),
        fmt(wx - 16), fmt(wy + WHEEL / 2.0 - 8), fmt(cx - 10), fmt(cy + 19)),
        stroke="#3b3024", stroke_width=5, stroke_linecap="round"))
    # the magnet: two pole shoes hollowed round the coil, joined underneath
    nx, ny = HG_POLE_N
    sx, sy = HG_POLE_S
    out.append(rect(nx, ny + HG_POLE_H - 24, sx + HG_POLE_W - nx, 40, 6,
                    fill=s.lin(0, ny + HG_POLE_H - 24, 0, ny + HG_POLE_H + 16, [(0, METAL_HI), (1, METAL_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    r = COIL / 2.0 + 5
    for x0, north in ((nx, True), (sx, False)):
        hi, mid, lo = (NORTH_HI, NORTH, NORTH_LO) if north else (SOUTH_HI, SOUTH, SOUTH_LO)
        if north:
            x1 = x0 + HG_POLE_W
            dy = math.sqrt(r * r - (cx - x1) ** 2)
            d = "M %s %s H %s V %s A %s %s 0 0 0 %s %s V %s H %s Z" % (
                fmt(x0), fmt(ny), fmt(x1), fmt(cy - dy), fmt(r), fmt(r), fmt(x1), fmt(cy + dy),
                fmt(ny + HG_POLE_H), fmt(x0))
        else:
            dy = math.sqrt(r * r - (x0 - cx) ** 2)
            d = "M %s %s V %s H %s V %s A %s %s 0 0 0 %s %s V %s Z" % (
                fmt(x0 + HG_POLE_W), fmt(ny), fmt(ny + HG_POLE_H), fmt(x0), fmt(cy + dy), fmt(r), fmt(r),
                fmt(x0), fmt(cy - dy), fmt(ny))
        out.append(path(d, fill=s.lin(x0, 0, x0 + HG_POLE_W, 0, [(0, hi), (0.5, mid), (1, lo)]),
                        stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
        out.append(letter("N" if north else "S", x0 + HG_POLE_W / 2.0 + (-6 if north else 6), ny + 26, 22))
    return "".join(out)


def hg_coil(s, sw=SW):
    c = COIL / 2.0
    out = [circle(c, c, c - 2, fill=s.rad(c, c, c, [(0, "#9aa3ad"), (1, "#4d5661")]), stroke=OUTLINE, stroke_width=sw)]
    # two windings across the drum, so that its turning shows
    for a in (0, 90):
        out.append(group(rect(c - 30, c - 9, 60, 18, 5, fill=s.lin(0, c - 9, 0, c + 9, [(0, COPPER_HI), (0.5, COPPER), (1, COPPER_LO)]),
                              stroke=OUTLINE, stroke_width=sw * 0.6),
                         transform="rotate(%s %s %s)" % (fmt(a), fmt(c), fmt(c))))
    out.append(circle(c, c, 9, fill=METAL, stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(circle(c + 18, c - 18, 4, fill=WHITE, fill_opacity=0.8))
    return "".join(out)


def hg_wheel(s, sw=SW):
    c = WHEEL / 2.0
    out = [circle(c, c, c - 2, fill=s.lin(0, 0, WHEEL, WHEEL, [(0, "#7d8791"), (1, "#3e454d")]), stroke=OUTLINE, stroke_width=sw),
           circle(c, c, c - 9, fill="none", stroke="#2c3137", stroke_width=4),
           circle(c, c, c - 16, fill=s.rad(c, c, c, [(0, "#c7ced6"), (1, "#8d97a1")]), stroke=OUTLINE, stroke_width=sw * 0.7)]
    for k in range(6):
        a = math.radians(k * 60 + 15)
        out.append(path("M %s %s L %s %s" % (fmt(c + 16 * math.cos(a)), fmt(c + 16 * math.sin(a)),
                                             fmt(c + (c - 18) * math.cos(a)), fmt(c + (c - 18) * math.sin(a))),
                        stroke="#5c656e", stroke_width=9, stroke_linecap="round"))
    out.append(circle(c, c, 22, fill=s.rad(c, c, 22, [(0, METAL_HI), (1, METAL_LO)]), stroke=OUTLINE, stroke_width=sw))
    return "".join(out)


HANDLE = 300


def hg_handle(s, sw=SW):
    """The crank: an arm from the wheel's centre to the knob the grip covers; the picture is
    centred on the knob."""
    k = HANDLE / 2.0
    px, py = k - GRIP_C[0], k - GRIP_C[1]
    d = "M %s %s L %s %s" % (fmt(px), fmt(py), fmt(k), fmt(k))
    return (path(d, stroke=OUTLINE, stroke_width=16, stroke_linecap="round") +
            path(d, stroke=s.lin(k, k, px, py, [(0, METAL), (1, METAL_HI)]), stroke_width=11, stroke_linecap="round") +
            circle(k, k + 3, 21, fill="#000000", fill_opacity=0.25) +
            circle(k, k, 19, fill=s.rad(k - 6, k - 6, 24, [(0, WOOD_HI), (1, WOOD_LO)]), stroke=OUTLINE, stroke_width=sw))


def hg_screw(s, sw=SW):
    return (circle(23, 22, 15, fill=s.rad(18, 17, 18, [(0, BRASS_HI), (1, BRASS_LO)]), stroke=OUTLINE, stroke_width=sw) +
            path("M 15 22 H 31", stroke=OUTLINE, stroke_width=3, stroke_linecap="round"))


def hg_posts(s, sw=SW):
    """The terminal strip: two posts on a block, leads up to the coil's brushes."""
    out = []
    p0 = (HG_POSTS[0][0] - JX_AT[0], HG_POSTS[0][1] - JX_AT[1])
    p1 = (HG_POSTS[1][0] - JX_AT[0], HG_POSTS[1][1] - JX_AT[1])
    bx = COIL_C[0] - JX_AT[0]
    by = COIL_C[1] + COIL / 2.0 - JX_AT[1]
    out.append(lead([p0, (p0[0], by + 14), (bx - 10, by + 14), (bx - 10, by - 2)], 3, "#c0392b"))
    out.append(lead([p1, (p1[0], by + 22), (bx + 10, by + 22), (bx + 10, by - 2)], 3, "#2c3e50"))
    out.append(rect(bx - 16, by - 8, 12, 10, 2, fill="#3a3f47", stroke=OUTLINE, stroke_width=1.2))
    out.append(rect(bx + 4, by - 8, 12, 10, 2, fill="#3a3f47", stroke=OUTLINE, stroke_width=1.2))
    out.append(post_pair(s, p0, p1, 14, sw))
    return "".join(out)


def hand_generator():
    one(HG, "bg", HG_W, HG_H, hg_bg)
    one(HG, "xianquan", COIL, COIL, hg_coil)
    one(HG, "lun", WHEEL, WHEEL, hg_wheel)
    one(HG, "shoubing", HANDLE, HANDLE, hg_handle)
    one(HG, "luosi", 46, 44, hg_screw)
    one(HG, "jiexianzhu", 226, 110, hg_posts)
    marker(HG, "post", 17)


def hand_generator_icon(s, sw):
    wx, wy = WHEEL_C
    return (hg_bg(s, sw) + group(hg_coil(s, sw), transform=tr(COIL_C[0] - 42, COIL_C[1] - 42)) +
            group(hg_wheel(s, sw), transform=tr(wx - 85, wy - 85)) +
            group(hg_handle(s, sw), transform=tr(wx + GRIP_C[0] - HANDLE / 2.0, wy + GRIP_C[1] - HANDLE / 2.0)) +
            group(hg_screw(s, sw), transform=tr(127, 108)) + group(hg_posts(s, sw), transform=tr(*JX_AT)))


# ---------------------------------------------------------------- coils that turn about an upright axis

def turning_coil(s, w, h, angle, sw, turns=3):
    """A rectangular coil w x h turning about its upright middle line; angle 0 faces the viewer."""
    c = math.cos(angle)
    half = w / 2.0 * abs(c)
    cx = w / 2.0
    front = c >= 0
    colour = [(0, COPPER_HI), (0.5, COPPER), (1, COPPER_LO)] if front else \
        [(0, shade(COPPER, 0.9)), (0.5, shade(COPPER, 0.7)), (1, COPPER_LO)]
    out = [path("M %s %s V %s" % (fmt(cx), fmt(-6), fmt(h + 22)), stroke=OUTLINE, stroke_width=7, stroke_linecap="round"),
           path("M %s %s V %s" % (fmt(cx), fmt(-6), fmt(h + 22)), stroke=METAL, stroke_width=4, stroke_linecap="round")]
    width = max(half * 2, 6)
    for k in range(turns):
        inset = k * 4.0
        out.append(rect(cx - width / 2.0 + min(inset, width / 2.0 - 2), 8 + inset, max(width - 2 * inset, 4), h - 16 - 2 * inset, 3,
                        fill="none", stroke=OUTLINE, stroke_width=7.5))
    for k in range(turns):
        inset = k * 4.0
        out.append(rect(cx - width / 2.0 + min(inset, width / 2.0 - 2), 8 + inset, max(width - 2 * inset, 4), h - 16 - 2 * inset, 3,
                        fill="none", stroke=s.lin(0, 0, w, h, colour), stroke_width=4.5))
    # a mark on one side, so that a half turn shows
    if half > 8:
        mx = cx + (half - 6) * (1 if c >= 0 else -1) * (1 if math.sin(angle) >= 0 else 1)
        out.append(circle(mx if front else w - mx, 8, 5, fill=WHITE if front else "#9aa3ad", stroke=OUTLINE, stroke_width=1.2))
    return "".join(out)


# ---------------------------------------------------------------- motor model

EM = "ElectriMotorElectri"
EM_W, EM_H = 440, 440
EM_COIL_AT = (124.8, 47.8)
EM_COIL_W, EM_COIL_H = 214, 282
EM_FRAMES = 28           # picture 7: a quarter turn, picture 21: three quarters
EM_POSTS = ((164, 409), (300, 409))


def em_bg(s, sw=SW):
    out = [board(s, 4, 360, EM_W - 8, 76, sw)]
    out.append(pole_block(s, 15, 0, 78, 303, True, True, sw, 8))
    out.append(pole_block(s, 362, 0, 78, 303, False, True, sw, 8))
    for x, y in ((15, 300), (362, 300)):
        out.append(rect(x - 4, y, 86, 64, 4, fill=s.lin(0, y, 0, y + 64, [(0, METAL_HI), (1, METAL_LO)]),
                        stroke=OUTLINE, stroke_width=sw))
    # field lines across the gap
    for k in range(4):
        y = 40 + k * 70
        out.append(path("M %s %s H %s" % (fmt(100), fmt(y), fmt(355)), stroke="#5d7fa8", stroke_width=1.6,
                        stroke_dasharray="6 6", stroke_opacity=0.6))
    # commutator, brushes and leads to the posts
    cx = EM_COIL_AT[0] + EM_COIL_W / 2.0
    out.append(rect(cx - 14, 340, 28, 26, 4, fill=s.lin(cx - 14, 0, cx + 14, 0, [(0, COPPER_HI), (1, COPPER_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(lead([(cx - 22, 352), (EM_POSTS[0][0], 352), EM_POSTS[0]], 3, "#c0392b"))
    out.append(lead([(cx + 22, 352), (EM_POSTS[1][0], 352), EM_POSTS[1]], 3, "#2c3e50"))
    out.append(rect(cx - 26, 346, 10, 12, 2, fill="#3a3f47", stroke=OUTLINE, stroke_width=1.2))
    out.append(rect(cx + 16, 346, 10, 12, 2, fill="#3a3f47", stroke=OUTLINE, stroke_width=1.2))
    out.append(post_pair(s, EM_POSTS[0], EM_POSTS[1], 14, sw))
    return "".join(out)


def motor():
    one(EM, "bg", EM_W, EM_H, em_bg)
    for k in range(EM_FRAMES):
        a = 2 * math.pi * k / EM_FRAMES
        one(EM, "cen%04d" % k, EM_COIL_W, EM_COIL_H, lambda s, a=a: turning_coil(s, EM_COIL_W, EM_COIL_H - 28, a, SW))


def motor_icon(s, sw):
    return em_bg(s, sw) + group(turning_coil(s, EM_COIL_W, EM_COIL_H - 28, 0.6, sw), transform=tr(*EM_COIL_AT))


# ---------------------------------------------------------------- rectangular coil

RC = "RECT_COID_ELECTRI"
RC_W, RC_H = 362, 300
RC_COIL_AT = (99, 40)     # as RectCoidElectri places its coil
RC_COIL_W, RC_COIL_H = 160, 200
RC_FRAMES = 24
RC_POSTS = ((42, 261), (320, 261))


def rc_bg(s, sw=SW):
    out = [board(s, 2, 226, RC_W - 4, 72, sw)]
    # a horseshoe magnet lying under the coil, its arms ending in the two poles
    out.append(rect(58, 262, 241, 22, 6, fill=s.lin(0, 262, 0, 284, [(0, METAL_HI), (1, METAL_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(pole_block(s, 58, 230, 40, 40, False, True, sw))
    out.append(pole_block(s, 259, 230, 40, 40, True, True, sw))
    out.append(post_pair(s, RC_POSTS[0], RC_POSTS[1], 13, sw))
    cx = RC_COIL_AT[0] + RC_COIL_W / 2.0
    out.append(lead([RC_POSTS[0], (RC_POSTS[0][0], 246), (cx - 8, 246)], 3, "#c0392b"))
    out.append(lead([RC_POSTS[1], (RC_POSTS[1][0], 246), (cx + 8, 246)], 3, "#2c3e50"))
    out.append(rect(cx - 12, 236, 24, 18, 3, fill=s.lin(cx - 12, 0, cx + 12, 0, [(0, COPPER_HI), (1, COPPER_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    return "".join(out)


def rc_arrow(kind):
    def draw(s, sw=SW):
        if kind == 2:
            return circle(27, 15, 3, fill="#000000", fill_opacity=0.0)
        d = arrow_d(27, 15, 44, 11, 1 if kind == 0 else -1)
        return (path(d, fill="none", stroke=OUTLINE, stroke_width=8, stroke_linecap="round", stroke_linejoin="round") +
                path(d, fill="none", stroke="#ffd54a", stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round"))
    return draw


def rect_coil():
    one(RC, "bg", RC_W, RC_H, rc_bg)
    for k in range(RC_FRAMES):
        a = 2 * math.pi * k / RC_FRAMES
        one(RC, "cen%04d" % k, RC_COIL_W, RC_COIL_H, lambda s, a=a: turning_coil(s, RC_COIL_W, RC_COIL_H - 22, a, SW))
    for k in range(3):
        one(RC, "jiantou%04d" % k, 54, 30, rc_arrow(k))


def rect_coil_icon(s, sw):
    return rc_bg(s, sw) + group(turning_coil(s, RC_COIL_W, RC_COIL_H - 22, 0.5, sw), transform=tr(*RC_COIL_AT)) + \
        group(rc_arrow(0)(s, sw), transform=tr(154, 71.5))


# ---------------------------------------------------------------- swinging conductor

ES = "ELEC_TROMAGNETICMODE"
ES_W, ES_H = 362, 300
HINGE = (180, 224)
SWING_W, SWING_H = 74, 214
SWING_PIVOT = (37, 207)
ES_POSTS = ((40, 265), (322, 265))


def es_bg(s, sw=SW):
    out = [board(s, 2, 236, ES_W - 4, 62, sw)]
    hx, hy = HINGE
    # the hinge's bearing block between the two magnets
    out.append(stand(s, hx, hy - 4, 262, 12, 26, sw))
    out.append(pole_block(s, 53, 232, 26, 26, False, True, sw, 3))
    out.append(pole_block(s, 243, 232, 26, 26, True, True, sw, 3))
    out.append(post_pair(s, ES_POSTS[0], ES_POSTS[1], 12, sw))
    out.append(lead([ES_POSTS[0], (ES_POSTS[0][0], 282), (hx - 10, 282), (hx - 10, 262)], 3, "#c0392b"))
    out.append(lead([ES_POSTS[1], (ES_POSTS[1][0], 282), (hx + 10, 282), (hx + 10, 262)], 3, "#2c3e50"))
    return "".join(out)


def es_swing(s, sw=SW):
    """An upright copper frame on its hinge: two side rods and a cross bar at the top."""
    px, py = SWING_PIVOT
    colour = s.lin(0, 0, SWING_W, 0, [(0, COPPER_HI), (0.5, COPPER), (1, COPPER_LO)])
    frame = "M %s %s L %s %s H %s L %s %s" % (fmt(px - 6), fmt(py), fmt(8), fmt(10), fmt(SWING_W - 8),
                                             fmt(px + 6), fmt(py))
    return (path(frame, fill="none", stroke=OUTLINE, stroke_width=9, stroke_linejoin="round", stroke_linecap="round") +
            path(frame, fill="none", stroke=colour, stroke_width=5, stroke_linejoin="round", stroke_linecap="round") +
            circle(px, py, 7, fill=s.rad(px - 2, py - 2, 8, [(0, METAL_HI), (1, METAL_LO)]), stroke=OUTLINE, stroke_width=sw * 0.7))


def swinging_conductor():
    one(ES, "bg", ES_W, ES_H, es_bg)
    one(ES, "yaobaii", SWING_W, SWING_H, es_swing)


def swinging_icon(s, sw):
    return es_bg(s, sw) + group(es_swing(s, sw), transform=tr(HINGE[0] - SWING_PIVOT[0], HINGE[1] - SWING_PIVOT[1]) +
                                " rotate(10 %s %s)" % (fmt(SWING_PIVOT[0]), fmt(SWING_PIVOT[1])))


# ---------------------------------------------------------------- rolling conductor on rails

RB = "MAGNET_HS_BOARD_ELECTRI"
RB_W, RB_H = 546, 300
RB_ROD_AT = (350, 140)     # as MagnetHSBoardElectri places its conductor at rest
RB_ROD_W, RB_ROD_H = 30, 80
RB_RAILS_Y = (152, 206)    # far and near rail, under the ends of the conductor
RB_RAILS_X = (118, 456)
RB_POSTS = ((480, 210), (480, 260))
RB_POLES = ((368, 14), (368, 204))   # 50 x 50: upper south, lower north
RB_POLE = 50


def rb_board(s, sw=SW):
    out = [board(s, 8, 96, RB_W - 16, RB_H - 100, sw)]
    # the horseshoe magnet: its bend on the right, one arm above the rails and one below them
    (ux, uy), (lx, ly) = RB_POLES
    bend_x = ux + RB_POLE
    out.append(rect(bend_x - 6, uy, 44, ly + RB_POLE - uy, 14,
                    fill=s.lin(bend_x, 0, bend_x + 44, 0, [(0, METAL_HI), (0.5, METAL), (1, METAL_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(pole_block(s, ux, uy, RB_POLE, RB_POLE, False, True, sw))
    out.append(pole_block(s, lx, ly, RB_POLE, RB_POLE, True, True, sw))
    # field lines between the poles, behind the rails
    for k in range(3):
        x = ux + 10 + k * 15
        out.append(path("M %s %s V %s" % (fmt(x), fmt(uy + RB_POLE + 4), fmt(ly - 4)), stroke="#5d7fa8",
                        stroke_width=1.6, stroke_dasharray="6 6", stroke_opacity=0.6))
    # two copper rails and the leads from their right ends to the posts
    x0, x1 = RB_RAILS_X
    for y in RB_RAILS_Y:
        out.append(rect(x0, y - 4, x1 - x0, 8, 3, fill=s.lin(0, y - 4, 0, y + 4, [(0, COPPER_HI), (1, COPPER_LO)]),
                        stroke=OUTLINE, stroke_width=sw * 0.8))
        for x in (x0 + 8, x1 - 8):
            out.append(circle(x, y, 2.6, fill=METAL_LO, stroke=OUTLINE, stroke_width=0.8))
    out.append(lead([(x1 - 4, RB_RAILS_Y[0]), (RB_POSTS[0][0] - 10, RB_RAILS_Y[0] + 8), RB_POSTS[0]], 3, "#c0392b"))
    out.append(lead([(x1 - 4, RB_RAILS_Y[1]), (RB_POSTS[1][0] - 12, RB_RAILS_Y[1] + 16), RB_POSTS[1]], 3, "#2c3e50"))
    return "".join(out)


def rb_rod(s, sw=SW):
    """A copper rod lying across the rails, seen from above: a cylinder with round ends."""
    w, h = RB_ROD_W, RB_ROD_H
    return (rect(4, 3, w - 8, h - 6, (w - 8) / 2.0, fill="#000000", fill_opacity=0.18, transform=tr(2, 3)) +
            rect(4, 2, w - 8, h - 4, (w - 8) / 2.0, fill=s.lin(4, 0, w - 4, 0, [(0, COPPER_LO), (0.3, COPPER_HI),
                                                                                (0.6, COPPER), (1, COPPER_LO)]),
                 stroke=OUTLINE, stroke_width=sw))


def binding_post(s, sw=SW):
    """A brass binding post of 34 units, its terminal point in the middle."""
    return post(s, 17, 15, 12, sw)


def rolling_conductor():
    one(RB, "down0000", RB_W, RB_H, rb_board)
    one(RB, "up0000", RB_ROD_W, RB_ROD_H, rb_rod)
    one(RB, "poster0000", 34, 34, binding_post)


def rolling_icon(s, sw):
    out = rb_board(s, sw) + group(rb_rod(s, sw), transform=tr(*RB_ROD_AT))
    for p in RB_POSTS:
        out += group(binding_post(s, sw), transform=tr(p[0] - 17, p[1] - 17))
    return out


# ---------------------------------------------------------------- hanging conductor on a stand

SH = "SupportHaveMagnet"
SH_W, SH_H = 348, 470
SH_POSTS = ((238, 175), (297, 75))
SH_MAGNET_AT = (180, 290)
SH_MAGNET_W, SH_MAGNET_H = 146, 118
SH_ROD_AT = (268, 335)     # the middle of the conductor's top edge at rest
SH_ROD_W, SH_ROD_H = 70, 92
SH_ROD_ENDS = ((5, 80), (63, 10))   # where the leads hold it: (x - 30, y + 80), (x + 28, y + 10)
SH_ARM_Y = 40


def sh_stand(s, sw=SW):
    """An iron stand: a base plate, an upright on its left, an arm over the magnet and two
    insulating hangers down to the posts; a wooden block carries the magnet."""
    out = [slab(s, 12, 420, SH_W - 24, 12, 24, "#6d7682", "#3a3f47", 6, sw)]
    out.append(rect(40, SH_ARM_Y - 10, 14, 418 - SH_ARM_Y, 4, fill=cyl_h(s, 40, 54, METAL), stroke=OUTLINE,
                    stroke_width=sw))
    out.append(rect(34, SH_ARM_Y - 14, SH_W - 40, 12, 4, fill=s.lin(0, SH_ARM_Y - 14, 0, SH_ARM_Y - 2,
                                                                     [(0, METAL_HI), (1, METAL_LO)]),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(rect(32, SH_ARM_Y - 18, 30, 22, 4, fill=CHARCOAL, stroke=OUTLINE, stroke_width=sw))
    for x, y in SH_POSTS:
        out.append(rect(x - 4, SH_ARM_Y - 2, 8, y - SH_ARM_Y - 8, 3, fill=cyl_h(s, x - 4, x + 4, "#efe6cf"),
                        stroke=OUTLINE, stroke_width=sw * 0.7))
    mx, my = SH_MAGNET_AT
    out.append(slab(s, mx - 6, my + SH_MAGNET_H - 4, SH_MAGNET_W + 8, 8, 14, WOOD_HI, WOOD_LO, 4, sw))
    return "".join(out)


def sh_magnet(s, sw=SW):
    """A horseshoe magnet lying on its side, the bend on the left, the far arm (north) above the
    near one (south); both arm ends lie over the pole rectangles."""
    far_y, far_h = 10, 29     # 300 .. 329 on the stand
    near_y, near_h = 94, 20   # 384 .. 404
    end = 100                 # the painted ends begin at x 280 on the stand
    w = SH_MAGNET_W - 3
    body = ("M %s %s H %s V %s H %s Q %s %s %s %s V %s Q %s %s %s %s H %s V %s H %s "
            "Q %s %s %s %s V %s Q %s %s %s %s Z") % (
        fmt(w), fmt(far_y), fmt(w), fmt(far_y + far_h), fmt(52), fmt(34), fmt(far_y + far_h), fmt(34), fmt(far_y + far_h + 18),
        fmt(near_y - 18), fmt(34), fmt(near_y), fmt(52), fmt(near_y), fmt(w), fmt(near_y + near_h), fmt(40),
        fmt(4), fmt(near_y + near_h), fmt(4), fmt(near_y - 10), fmt(far_y + 10), fmt(4), fmt(far_y), fmt(40), fmt(far_y))
    out = [path(body, fill=s.lin(0, 0, w, 0, [(0, METAL_LO), (0.3, METAL), (1, METAL_HI)]), stroke=OUTLINE,
                stroke_width=sw, stroke_linejoin="round")]
    out.append(pole_block(s, end, far_y, w - end, far_h, True, True, sw, 2))
    out.append(pole_block(s, end, near_y, w - end, near_h, False, True, sw, 2))
    return "".join(out)


def sh_rod(s, sw=SW):
    """The hanging conductor: a copper rod from its near end low on the left to its far end."""
    (x0, y0), (x1, y1) = SH_ROD_ENDS
    d = "M %s %s L %s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1))
    return (path(d, stroke=OUTLINE, stroke_width=12 + sw, stroke_linecap="round") +
            path(d, stroke=s.lin(x0, y0, x1, y1, [(0, COPPER_HI), (0.5, COPPER), (1, COPPER_LO)]), stroke_width=12,
                 stroke_linecap="round") +
            path("M %s %s L %s %s" % (fmt(x0 + 2), fmt(y0 - 3), fmt(x1 - 1), fmt(y1 - 3)), stroke=WHITE,
                 stroke_opacity=0.35, stroke_width=3, stroke_linecap="round"))


def hanging_conductor():
    one(SH, "zhijia", SH_W, SH_H, sh_stand)
    one(SH, "citie", SH_MAGNET_W, SH_MAGNET_H, sh_magnet)
    one(SH, "daoti", SH_ROD_W, SH_ROD_H, sh_rod)
    one(SH, "post", 34, 34, binding_post)


def hanging_icon(s, sw):
    rx, ry = SH_ROD_AT[0] + 12, SH_ROD_AT[1]   # swung a little towards larger x
    (e0x, e0y), (e1x, e1y) = SH_ROD_ENDS
    half = SH_ROD_W / 2.0
    ropes = [(SH_POSTS[0], (rx - half + e0x, ry + e0y)), (SH_POSTS[1], (rx - half + e1x, ry + e1y))]
    out = [sh_stand(s, sw), lead(list(ropes[1]), 3, "#c0a460"),
           group(sh_magnet(s, sw), transform=tr(*SH_MAGNET_AT)), lead(list(ropes[0]), 3, "#c0a460"),
           group(sh_rod(s, sw), transform=tr(rx - half, ry))]
    for x, y in SH_POSTS:
        out.append(group(binding_post(s, sw), transform=tr(x - 17, y - 17)))
    return "".join(out)


def main():
    art.written.clear()
    two_poles()
    hand_generator()
    motor()
    rect_coil()
    swinging_conductor()
    rolling_conductor()
    hanging_conductor()
    icon("two_poles", two_poles_icon, (0, 0, TP_W, 334))
    icon("hand_generator", hand_generator_icon, (0, 0, HG_W, HG_H))
    icon("electric_motor", motor_icon, (0, -10, EM_W, EM_H))
    icon("rect_coil", rect_coil_icon, (0, 30, RC_W, RC_H))
    icon("swinging_conductor", swinging_icon, (0, 0, ES_W, ES_H))
    icon("rolling_conductor", rolling_icon, (0, 0, RB_W, RB_H))
    icon("hanging_conductor", hanging_icon, (0, 0, SH_W, SH_H))
    for atlas, name, w, h in sorted(art.written):
        print("%-22s %-14s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
