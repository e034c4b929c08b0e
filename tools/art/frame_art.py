#!/usr/bin/env python3
"""Writes the SVG sources of the frame UI atlas (assets/atlases/texture_atlas1) and the loose
start-up pictures (assets/pictures). The SVGs are the committed sources; rerun this after
changing a drawing here. Only SVG Tiny features that Qt Svg renders are used."""

import math
import os
import random
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLAS = os.path.join(ROOT, "assets", "atlases", "texture_atlas1")
PICTURES = os.path.join(ROOT, "assets", "pictures")

# Palette (ART.md)
PANEL = "#2e3440"
PANEL_LIGHT = "#3b4252"
PANEL_DARK = "#232832"
EDGE = "#4c566a"
ACCENT = "#3fa7d6"
ACCENT_LIGHT = "#6cc0e6"
ACCENT_DARK = "#2a83ad"
ACCENT_DEEP = "#1d6489"
OUTLINE = "#2b2f36"
WHITE = "#ffffff"
LABEL_GREY = "#a3a3a3"
DISABLED = "#7d8694"
OFF_WHITE = "#eef1f4"
RED = "#d64541"
BLUE = "#2f6fd6"
GLOW = "#fff3b0"


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, base):
        self.ids += 1
        return "%s%d" % (base, self.ids)

    def lin(self, x1, y1, x2, y2, stops):
        gid = self.uid("g")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a != 1 else "")
            for o, c, a in [(st + (None,))[:3] for st in stops])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a != 1 else "")
            for o, c, a in [(st + (None,))[:3] for st in stops])
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s'
                         '</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), f, s))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="%s" height="%s" viewBox="0 0 %s %s">' % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h))]
        if self.defs:
            out.append("<defs>")
            out.extend("  " + d for d in self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append('%s="%s"' % (k.replace("_", "-"), fmt(v)))
    return " ".join(parts)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(**kw))


def rect(x, y, w, h, rx=0, **kw):
    extra = (' rx="%s" ry="%s"' % (fmt(rx), fmt(rx))) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), extra, attrs(**kw))


def rrect_d(x, y, w, h, tl=0, tr=0, br=0, bl=0):
    """Rounded rectangle with one radius per corner."""
    d = ["M %s %s" % (fmt(x + tl), fmt(y))]
    d.append("H %s" % fmt(x + w - tr))
    if tr:
        d.append("A %s %s 0 0 1 %s %s" % (fmt(tr), fmt(tr), fmt(x + w), fmt(y + tr)))
    d.append("V %s" % fmt(y + h - br))
    if br:
        d.append("A %s %s 0 0 1 %s %s" % (fmt(br), fmt(br), fmt(x + w - br), fmt(y + h)))
    d.append("H %s" % fmt(x + bl))
    if bl:
        d.append("A %s %s 0 0 1 %s %s" % (fmt(bl), fmt(bl), fmt(x), fmt(y + h - bl)))
    d.append("V %s" % fmt(y + tl))
    if tl:
        d.append("A %s %s 0 0 1 %s %s" % (fmt(tl), fmt(tl), fmt(x + tl), fmt(y)))
    d.append("Z")
    return " ".join(d)


def group(content, transform=None, opacity=None):
    a = attrs(transform=transform, opacity=opacity)
    return "<g %s>%s</g>" % (a, "".join(content) if isinstance(content, list) else content)


written = []


def save(folder, name, svg):
    os.makedirs(folder, exist_ok=True)
    p = os.path.join(folder, name + ".svg")
    with open(p, "w", encoding="utf-8") as f:
        f.write(svg.text())
    written.append((name, svg.w, svg.h))


def region(name, svg):
    save(ATLAS, name, svg)


# ---------------------------------------------------------------- icons
# Icons are drawn around (0, 0) in a box of about +-24 units with stroke colour c and width sw;
# callers place them with a transform.

def ic_undo(c, sw):
    return (path("M -8 -8 H 6 A 12 12 0 0 1 6 16 H -10", fill="none", stroke=c, stroke_width=sw,
                 stroke_linecap="round", stroke_linejoin="round") +
            path("M -2 -18 L -14 -8 L -2 2", fill="none", stroke=c, stroke_width=sw,
                 stroke_linecap="round", stroke_linejoin="round"))


def ic_redo(c, sw):
    return group(ic_undo(c, sw), transform="scale(-1 1)")


def ic_new(c, sw):
    return (path("M -15 -21 H 5 L 15 -11 V 21 H -15 Z", fill="none", stroke=c, stroke_width=sw,
                 stroke_linejoin="round") +
            path("M 5 -21 V -11 H 15", fill="none", stroke=c, stroke_width=sw * 0.8, stroke_linejoin="round") +
            path("M 0 -3 V 13 M -8 5 H 8", fill="none", stroke=c, stroke_width=sw, stroke_linecap="round"))


def ic_save(c, sw):
    return (path("M -19 -19 H 12 L 19 -12 V 19 H -19 Z", fill="none", stroke=c, stroke_width=sw,
                 stroke_linejoin="round") +
            rect(-10, -19, 18, 11, fill="none", stroke=c, stroke_width=sw * 0.8, stroke_linejoin="round") +
            rect(3, -16, 3, 5, fill=c) +
            rect(-12, 3, 24, 16, rx=2, fill=c))


def ic_trash(c, sw):
    return (path("M -19 -13 H 19", stroke=c, stroke_width=sw, stroke_linecap="round") +
            path("M -6 -13 V -19 H 6 V -13", fill="none", stroke=c, stroke_width=sw * 0.8, stroke_linejoin="round") +
            path("M -14 -13 L -11 21 H 11 L 14 -13", fill="none", stroke=c, stroke_width=sw, stroke_linejoin="round") +
            path("M -4.5 -5 V 13 M 4.5 -5 V 13", stroke=c, stroke_width=sw * 0.7, stroke_linecap="round"))


def ic_folder(c, sw):
    return (path("M -21 -15 H -7 L -3 -10 H 21 V 17 H -21 Z", fill="none", stroke=c, stroke_width=sw,
                 stroke_linejoin="round") +
            path("M -21 -3 H 21", stroke=c, stroke_width=sw * 0.8) +
            path("M -7 7 H 7", stroke=c, stroke_width=sw * 0.8, stroke_linecap="round"))


def ic_share(c, sw):
    return (path("M -11 0 L 12 -13 M -11 0 L 12 13", stroke=c, stroke_width=sw * 0.8, stroke_linecap="round") +
            circle(12, -13, 6.5, fill=c) + circle(-11, 0, 6.5, fill=c) + circle(12, 13, 6.5, fill=c))


def ic_eye(c, sw, bg):
    return (path("M -22 0 Q 0 -22 22 0 Q 0 22 -22 0 Z", fill="none", stroke=c, stroke_width=sw,
                 stroke_linejoin="round") +
            circle(0, 0, 8, fill=c) + circle(-2.5, -2.5, 2.5, fill=bg))


def ic_eye_closed(c, sw):
    return (path("M -22 -2 Q 0 18 22 -2", fill="none", stroke=c, stroke_width=sw, stroke_linecap="round") +
            path("M -13 7 L -17 13 M 0 11 V 18 M 13 7 L 17 13", stroke=c, stroke_width=sw * 0.8,
                 stroke_linecap="round"))


def ic_speaker(c):
    return path("M -19 -7 H -10 L 1 -17 V 17 L -10 7 H -19 Z", fill=c, stroke=c, stroke_width=2,
                stroke_linejoin="round")


def ic_sound_on(c, sw):
    return (ic_speaker(c) +
            path("M 8 -8 A 11 11 0 0 1 8 8", fill="none", stroke=c, stroke_width=sw, stroke_linecap="round") +
            path("M 13 -15 A 20 20 0 0 1 13 15", fill="none", stroke=c, stroke_width=sw, stroke_linecap="round"))


def ic_sound_off(c, sw):
    return (ic_speaker(c) +
            path("M 8 -8 L 20 8 M 8 8 L 20 -8", stroke=c, stroke_width=sw, stroke_linecap="round"))


def gear_d(ro, ri, teeth, hole):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = ro if (i % 4) in (1, 2) else ri
        # widen the tooth top a little
        da = (math.pi / n) * (0.35 if (i % 4) == 1 else (-0.35 if (i % 4) == 2 else 0))
        pts.append((r * math.cos(a + da), r * math.sin(a + da)))
    d = "M " + " L ".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"
    d += " M %s 0 A %s %s 0 1 0 %s 0 A %s %s 0 1 0 %s 0 Z" % (
        fmt(hole), fmt(hole), fmt(hole), fmt(-hole), fmt(hole), fmt(hole), fmt(hole))
    return d


def ic_gear(c):
    return path(gear_d(21, 15.5, 8, 7), fill=c, fill_rule="evenodd", stroke=c, stroke_width=1.5,
                stroke_linejoin="round")


def ic_person(c):
    return (circle(0, -8, 9.5, fill=c) +
            path("M -18 19 Q -18 3 0 3 Q 18 3 18 19 Z", fill=c))


def ic_chevron(c, sw, left=False, size=10):
    s = size
    d = "M %s %s L %s 0 L %s %s" % (fmt(-s / 2), fmt(-s), fmt(s / 2), fmt(-s / 2), fmt(s))
    g = path(d, fill="none", stroke=c, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round")
    return group(g, transform="scale(-1 1)") if left else g


# ---------------------------------------------------------------- shared faces

def round_button(name, size, icon, state):
    """Round tool bar / header button face: up, down (pressed, darker) or disabled (greyed)."""
    s = Svg(size, size)
    c = size / 2
    r = c - 3
    if state == "up":
        fill = s.lin(0, 0, 0, size, [(0, "#46506a"), (1, PANEL)])
        s.add(circle(c, c + 1.5, r, fill="#000000", fill_opacity=0.25))
        s.add(circle(c, c, r, fill=fill, fill_opacity=0.95, stroke=ACCENT, stroke_width=3))
        s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(c - r * 0.62), fmt(c - r * 0.55), fmt(r * 0.85),
                                                    fmt(r * 0.85), fmt(c + r * 0.62), fmt(c - r * 0.55)),
                   fill="none", stroke=WHITE, stroke_opacity=0.12, stroke_width=3, stroke_linecap="round"))
        s.add(group(icon(WHITE, 5, PANEL), transform="translate(%s %s)" % (fmt(c), fmt(c))))
    elif state == "down":
        fill = s.lin(0, 0, 0, size, [(0, ACCENT_DARK), (1, ACCENT_DEEP)])
        s.add(circle(c, c, r, fill=fill, stroke="#17506f", stroke_width=3))
        s.add(circle(c, c, r - 4, fill="none", stroke="#000000", stroke_opacity=0.18, stroke_width=3))
        s.add(group(icon(WHITE, 5, ACCENT_DEEP), transform="translate(%s %s) scale(0.92)" % (fmt(c), fmt(c + 1))))
    else:
        s.add(circle(c, c, r, fill=PANEL_LIGHT, fill_opacity=0.7, stroke="#566070", stroke_width=3))
        s.add(group(icon(DISABLED, 5, PANEL_LIGHT), transform="translate(%s %s)" % (fmt(c), fmt(c))))
    region(name, s)


def badge_button(name, size, colour, symbol, pressed):
    """Coloured round badge for the social-platform buttons (generic symbols, no marks)."""
    s = Svg(size, size)
    c = size / 2
    r = c - 3
    if pressed:
        s.add(circle(c, c, r, fill=shade(colour, 0.72), stroke=shade(colour, 0.5), stroke_width=3))
        s.add(circle(c, c, r - 4, fill="none", stroke="#000000", stroke_opacity=0.15, stroke_width=3))
        s.add(group(symbol(WHITE, shade(colour, 0.72)), transform="translate(%s %s) scale(%s)" % (
            fmt(c), fmt(c + 1), fmt(size / 96 * 0.93))))
    else:
        fill = s.lin(0, 0, 0, size, [(0, shade(colour, 1.18)), (1, colour)])
        s.add(circle(c, c + 1.5, r, fill="#000000", fill_opacity=0.25))
        s.add(circle(c, c, r, fill=fill, stroke=shade(colour, 0.7), stroke_width=3))
        s.add(group(symbol(WHITE, colour), transform="translate(%s %s) scale(%s)" % (fmt(c), fmt(c), fmt(size / 96))))
    region(name, s)


def shade(hexcol, k):
    hexcol = hexcol.lstrip("#")
    rgb = [int(hexcol[i:i + 2], 16) for i in (0, 2, 4)]
    if k <= 1:
        rgb = [int(v * k) for v in rgb]
    else:
        rgb = [int(v + (255 - v) * (k - 1)) for v in rgb]
    return "#%02x%02x%02x" % tuple(max(0, min(255, v)) for v in rgb)


# Generic symbols for the social platforms: drawn for this project, no platform marks.
def sym_bubble(c, bg):
    return (path("M -22 -6 A 22 17 0 1 1 -6 11 L -16 20 L -14 8 A 22 17 0 0 1 -22 -6 Z", fill=c) +
            circle(-7, -4, 3.2, fill=bg) + circle(2, -4, 3.2, fill=bg) + circle(11, -4, 3.2, fill=bg))


def sym_two_bubbles(c, bg):
    return (path("M -26 -8 A 17 14 0 1 1 -14 7 L -22 14 L -21 4 A 17 14 0 0 1 -26 -8 Z", fill=c) +
            circle(-15, -10, 2.6, fill=bg) + circle(-3, -10, 2.6, fill=bg) +
            path("M 26 9 A 15 12 0 1 0 16 21 L 23 27 L 22 19 A 15 12 0 0 0 26 9 Z", fill=c,
                 stroke=bg, stroke_width=2.5) +
            circle(5, 7, 2.2, fill=bg) + circle(15, 7, 2.2, fill=bg))


def sym_broadcast(c, bg):
    return (circle(-4, 6, 7, fill=c) +
            path("M -4 -9 A 15 15 0 0 1 11 6", fill="none", stroke=c, stroke_width=5, stroke_linecap="round") +
            path("M -4 -21 A 27 27 0 0 1 23 6", fill="none", stroke=c, stroke_width=5, stroke_linecap="round"))


def sym_plane(c, bg):
    return (path("M -24 0 L 24 -20 L 12 22 L 2 8 Z", fill=c, stroke=c, stroke_width=2, stroke_linejoin="round") +
            path("M 24 -20 L 2 8 L 0 20 L -5 5", fill="none", stroke=bg, stroke_width=2.5, stroke_linejoin="round"))


def sym_star(c, bg):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 23 if i % 2 == 0 else 10
        pts.append("%s %s" % (fmt(r * math.cos(a)), fmt(r * math.sin(a) + 2)))
    return path("M " + " L ".join(pts) + " Z", fill=c, stroke=c, stroke_width=2.5, stroke_linejoin="round")


def sym_aperture(c, bg):
    out = [circle(0, 0, 22, fill="none", stroke=c, stroke_width=4)]
    for i in range(6):
        a = i * 60
        out.append(group(path("M 0 -20 L 10 -3 L 0 -3 Z", fill=c, stroke=c, stroke_width=1.5,
                              stroke_linejoin="round"), transform="rotate(%d)" % a))
    return "".join(out)


def sym_single_bubble(c, bg):
    return (path("M -22 -4 A 22 18 0 1 1 -8 13 L -18 21 L -16 9 A 22 18 0 0 1 -22 -4 Z", fill=c) +
            circle(-8, -4, 3.4, fill=bg) + circle(8, -4, 3.4, fill=bg))


# ---------------------------------------------------------------- emblem and word mark

def emblem(s, cx, cy, r):
    """Round white badge with a lit lamp on a small circuit: the lab's emblem."""
    k = r / 41.0
    s.add(circle(cx, cy + 2 * k, r, fill="#000000", fill_opacity=0.22))
    s.add(circle(cx, cy, r - 1.5 * k, fill=s.lin(cx, cy - r, cx, cy + r, [(0, WHITE), (1, "#dde7ee")]),
                 stroke=OUTLINE, stroke_width=3 * k))
    s.add(circle(cx, cy, r - 6.5 * k, fill="none", stroke=ACCENT, stroke_width=2.5 * k))
    bx, by = cx, cy - 6 * k   # bulb centre
    glow = s.rad(bx, by, 20 * k, [(0, GLOW, 1), (0.6, GLOW, 0.7), (1, GLOW, 0)])
    s.add(circle(bx, by, 20 * k, fill=glow))
    # circuit trace: out of the lamp base, down and round to the two terminals
    sw = 3 * k
    s.add(path("M %s %s V %s H %s V %s" % (fmt(bx - 4 * k), fmt(by + 16 * k), fmt(cy + 22 * k), fmt(cx - 20 * k),
                                             fmt(cy + 10 * k)), fill="none", stroke=ACCENT_DARK, stroke_width=sw,
               stroke_linejoin="round", stroke_linecap="round"))
    s.add(path("M %s %s V %s H %s V %s" % (fmt(bx + 4 * k), fmt(by + 16 * k), fmt(cy + 22 * k), fmt(cx + 20 * k),
                                             fmt(cy + 10 * k)), fill="none", stroke=ACCENT_DARK, stroke_width=sw,
               stroke_linejoin="round", stroke_linecap="round"))
    s.add(circle(cx - 20 * k, cy + 8 * k, 4 * k, fill="#d4a72c", stroke=OUTLINE, stroke_width=2 * k))
    s.add(circle(cx + 20 * k, cy + 8 * k, 4 * k, fill="#d4a72c", stroke=OUTLINE, stroke_width=2 * k))
    # bulb glass and screw base
    s.add(path("M %s %s A %s %s 0 1 1 %s %s L %s %s H %s Z" % (
        fmt(bx - 6 * k), fmt(by + 11 * k), fmt(12 * k), fmt(12 * k), fmt(bx + 6 * k), fmt(by + 11 * k),
        fmt(bx + 5.5 * k), fmt(by + 14 * k), fmt(bx - 5.5 * k)),
        fill=GLOW, stroke=OUTLINE, stroke_width=2.5 * k, stroke_linejoin="round"))
    s.add(rect(bx - 6 * k, by + 14 * k, 12 * k, 6 * k, rx=1.5 * k, fill="#b8c0c8", stroke=OUTLINE,
               stroke_width=2 * k))
    # filament
    s.add(path("M %s %s L %s %s L %s %s L %s %s L %s %s" % (
        fmt(bx - 3 * k), fmt(by + 12 * k), fmt(bx - 4 * k), fmt(by - 1 * k), fmt(bx - 1.3 * k), fmt(by - 4 * k),
        fmt(bx + 1.3 * k), fmt(by - 1 * k), fmt(bx + 4 * k), fmt(by - 4 * k)),
        fill="none", stroke="#c8742c", stroke_width=1.8 * k, stroke_linejoin="round", stroke_linecap="round"))
    s.add(path("M %s %s L %s %s" % (fmt(bx + 4 * k), fmt(by - 4 * k), fmt(bx + 3 * k), fmt(by + 12 * k)),
               fill="none", stroke="#c8742c", stroke_width=1.8 * k, stroke_linecap="round"))
    s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (fmt(bx - 8 * k), fmt(by - 4 * k), fmt(8 * k), fmt(8 * k),
                                                fmt(bx - 2 * k), fmt(by - 10 * k)),
               fill="none", stroke=WHITE, stroke_width=2 * k, stroke_linecap="round"))


# Stroked capital letters on a 100-unit cap height: (width, path)
LETTERS = {
    "P": (58, "M 0 100 V 0 H 33 A 25 25 0 0 1 33 50 H 0"),
    "H": (56, "M 0 0 V 100 M 56 0 V 100 M 0 50 H 56"),
    "Y": (62, "M 0 0 L 31 50 L 62 0 M 31 50 V 100"),
    "S": (56, "M 53 16 A 26 25 0 1 0 28 50 A 26 25 0 1 1 3 84"),
    "I": (8, "M 4 0 V 100"),
    "C": (60, "M 60 17 A 44 50 0 1 0 60 83"),
    "L": (48, "M 0 0 V 100 H 48"),
    "A": (64, "M 0 100 L 32 0 L 64 100 M 12 64 H 52"),
    "B": (60, "M 0 100 V 0 H 31 A 23 23 0 0 1 31 48 H 0 M 31 48 H 34 A 26 26 0 0 1 34 100 H 0"),
}


def word_mark(s, text, x, y, cap, colour, sw_rel=14, gap=32, space=44):
    """Draws a stroked word mark with its top-left at (x, y); returns its width."""
    k = cap / 100.0
    cx = 0.0
    parts = []
    for ch in text:
        if ch == " ":
            cx += space
            continue
        w, d = LETTERS[ch]
        parts.append(group(path(d, fill="none", stroke=colour, stroke_width=sw_rel, stroke_linecap="round",
                                stroke_linejoin="round"), transform="translate(%s 0)" % fmt(cx)))
        cx += w + gap
    cx -= gap
    pad = sw_rel / 2
    s.add(group(parts, transform="translate(%s %s) scale(%s)" % (fmt(x + pad * k), fmt(y + pad * k), fmt(k))))
    return (cx + sw_rel) * k


def word_width(text, cap, sw_rel=14, gap=32, space=44):
    k = cap / 100.0
    cx = 0.0
    for ch in text:
        cx += space if ch == " " else LETTERS[ch][0] + gap
    return (cx - gap + sw_rel) * k


# ---------------------------------------------------------------- regions

def prompt_and_popup():
    # Prompt (toast) body, 9-slice to 350 x 350.
    s = Svg(64, 64)
    s.add(path(rrect_d(1, 1, 62, 62, 24, 24, 24, 24), fill=PANEL, fill_opacity=0.92, stroke=ACCENT,
               stroke_opacity=0.55, stroke_width=2))
    region("alert_bg", s)

    # Popup and alert body (below the title bar): square top, rounded bottom.
    s = Svg(80, 80)
    s.add(path(rrect_d(0, 0, 80, 80, 0, 0, 24, 24), fill=PANEL, fill_opacity=0.92))
    s.add(path("M 1 0 V 56 A 23 23 0 0 0 24 79 H 56 A 23 23 0 0 0 79 56 V 0", fill="none", stroke=ACCENT,
               stroke_opacity=0.45, stroke_width=2))
    region("popup_bg_skin", s)

    # Title bar, 111 high; stretched only horizontally.
    s = Svg(80, 111)
    s.add(path(rrect_d(0, 0, 80, 111, 24, 24, 0, 0), fill=s.lin(0, 0, 0, 111, [(0, "#39414f"), (1, "#262b34")]),
               fill_opacity=0.96))
    s.add(path("M 1 111 V 24 A 23 23 0 0 1 24 1 H 56 A 23 23 0 0 1 79 24 V 111", fill="none", stroke=ACCENT,
               stroke_opacity=0.45, stroke_width=2))
    s.add(rect(0, 106, 80, 5, fill=ACCENT))
    region("popup_bg_title_skin", s)

    # Alert OK / Cancel and popup title buttons (also 9-slice, widened to 150).
    for state in ("up", "down"):
        s = Svg(130, 64)
        if state == "up":
            s.add(path(rrect_d(1.5, 3, 127, 59.5, 14, 14, 14, 14), fill="#000000", fill_opacity=0.25))
            s.add(path(rrect_d(1.5, 1.5, 127, 59, 14, 14, 14, 14),
                       fill=s.lin(0, 0, 0, 64, [(0, "#4a5468"), (1, PANEL_LIGHT)]), stroke="#5d6980", stroke_width=2))
        else:
            s.add(path(rrect_d(1.5, 2.5, 127, 59, 14, 14, 14, 14),
                       fill=s.lin(0, 0, 0, 64, [(0, "#1c2028"), (1, "#2a303b")]), stroke=ACCENT, stroke_width=2))
        region("button_" + state, s)

    # Back button: the left title-bar place, a chevron on the button face.
    for state in ("up", "down"):
        s = Svg(80, 60)
        if state == "up":
            s.add(path(rrect_d(1.5, 3, 77, 55.5, 14, 14, 14, 14), fill="#000000", fill_opacity=0.25))
            s.add(path(rrect_d(1.5, 1.5, 77, 55, 14, 14, 14, 14),
                       fill=s.lin(0, 0, 0, 60, [(0, "#4a5468"), (1, PANEL_LIGHT)]), stroke="#5d6980", stroke_width=2))
            s.add(group(ic_chevron(WHITE, 5.5, left=True, size=12), transform="translate(40 29)"))
        else:
            s.add(path(rrect_d(1.5, 2.5, 77, 55, 14, 14, 14, 14),
                       fill=s.lin(0, 0, 0, 60, [(0, "#1c2028"), (1, "#2a303b")]), stroke=ACCENT, stroke_width=2))
            s.add(group(ic_chevron(ACCENT_LIGHT, 5.5, left=True, size=12), transform="translate(40 31)"))
        region("back_button_" + state, s)

    # Scroll bar thumb: a soft pill, 9-slice along its length.
    s = Svg(12, 48)
    s.add(rect(1, 1, 10, 46, rx=5, fill=WHITE, fill_opacity=0.45, stroke=OUTLINE, stroke_opacity=0.4, stroke_width=1.5))
    region("vertical-scroll-bar-thumb-skin", s)

    # Spinner: a three-quarter ring that turns about its centre.
    s = Svg(80, 80)
    s.add(circle(40, 40, 30, fill="none", stroke=WHITE, stroke_opacity=0.18, stroke_width=9))
    s.add(path("M 40 10 A 30 30 0 1 1 10 40", fill="none",
               stroke=s.lin(10, 40, 70, 40, [(0, ACCENT_LIGHT, 0.2), (1, ACCENT_LIGHT)]), stroke_width=9,
               stroke_linecap="round"))
    s.add(circle(40, 10, 4.5, fill=WHITE))
    region("loading", s)

    # Prompt faces.
    for name, col, mouth in (("successful_face", "#39a96b", "M -17 8 Q 0 26 17 8"),
                             ("failure_face", RED, "M -16 20 Q 0 4 16 20")):
        s = Svg(110, 110)
        s.add(circle(55, 57, 50, fill="#000000", fill_opacity=0.25))
        s.add(circle(55, 55, 50, fill=s.lin(0, 5, 0, 105, [(0, shade(col, 1.2)), (1, col)]),
                     stroke=shade(col, 0.65), stroke_width=3))
        s.add(path("M 25 30 A 38 38 0 0 1 70 18", fill="none", stroke=WHITE, stroke_opacity=0.3, stroke_width=4,
                   stroke_linecap="round"))
        s.add(group([circle(-16, -10, 6, fill=WHITE), circle(16, -10, 6, fill=WHITE),
                     path(mouth, fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round")],
                    transform="translate(55 55)"))
        region(name, s)


def toggles():
    # Track 76 x 36, thumb 36 x 36 (off: grey, on: accent).
    for sel in (False, True):
        s = Svg(76, 36)
        if sel:
            s.add(rect(1.5, 1.5, 73, 33, rx=16.5, fill=s.lin(0, 0, 0, 36, [(0, ACCENT_DARK), (1, ACCENT)]),
                       stroke=ACCENT_DEEP, stroke_width=2))
            s.add(path("M 22 11 V 25", stroke=WHITE, stroke_width=3.5, stroke_linecap="round"))
        else:
            s.add(rect(1.5, 1.5, 73, 33, rx=16.5, fill=s.lin(0, 0, 0, 36, [(0, "#262b34"), (1, EDGE)]),
                       stroke="#1b1f26", stroke_width=2))
            s.add(circle(54, 18, 6, fill="none", stroke=LABEL_GREY, stroke_width=3))
        region("toggle_on_track_select" if sel else "toggle_on_track", s)
        s = Svg(36, 36)
        s.add(circle(18, 19.5, 15.5, fill="#000000", fill_opacity=0.3))
        if sel:
            s.add(circle(18, 18, 15.5, fill=s.lin(0, 2, 0, 34, [(0, WHITE), (1, "#dfe8ef")]), stroke=ACCENT_DEEP,
                         stroke_width=2.5))
        else:
            s.add(circle(18, 18, 15.5, fill=s.lin(0, 2, 0, 34, [(0, "#d8dde3"), (1, "#a9b1bb")]), stroke="#1b1f26",
                         stroke_width=2.5))
        region("toggle_thumb_select" if sel else "toggle_thumb", s)


def header():
    # Header bar: 112 high (the header height), stretched to 2048.
    s = Svg(40, 112)
    s.add(rect(0, 0, 40, 112, fill=s.lin(0, 0, 0, 112, [(0, "#39414f"), (1, "#2a2f39")]), fill_opacity=0.97))
    s.add(rect(0, 0, 40, 2, fill=WHITE, fill_opacity=0.08))
    s.add(rect(0, 108, 40, 4, fill=ACCENT))
    region("title_bg", s)

    # Logo background: accent block, rounded on its right end.
    s = Svg(80, 112)
    s.add(path(rrect_d(0, 0, 80, 112, 0, 0, 34, 0), fill=s.lin(0, 0, 0, 112, [(0, "#55bbe6"), (1, ACCENT_DARK)])))
    s.add(path("M 0 1.5 H 79", stroke=WHITE, stroke_opacity=0.25, stroke_width=3))
    region("title_logo_bg", s)

    # Header logo toggle skin: the emblem, 82 high (header height - 30).
    s = Svg(82, 82)
    emblem(s, 41, 40, 39)
    # The region name is the language text of key "title_logo".
    region("header_logo_zh", s)
    region("header_logo_en", s)

    # Divider.
    s = Svg(4, 76)
    s.add(rect(1, 0, 2, 76, fill=s.lin(0, 0, 0, 76, [(0, WHITE, 0), (0.5, WHITE, 0.4), (1, WHITE, 0)])))
    region("title_shugang", s)

    for st in ("up", "down"):
        round_button("head_button_" + st, 72, lambda c, sw, bg: group(ic_person(c), transform="scale(0.95)"), st)
        round_button("mute_toggle_button_on_" + st, 72, lambda c, sw, bg: ic_sound_on(c, 4.5), st)
        round_button("mute_toggle_button_off_" + st, 72, lambda c, sw, bg: ic_sound_off(c, 4.5), st)
        round_button("set_button_" + st, 72, lambda c, sw, bg: ic_gear(c), st)

    # Default avatars (the header shows them at 0.75 of the account icon).
    for name, col, hair in (("header_man", BLUE, "man"), ("header_lady", RED, "lady")):
        s = Svg(120, 120)
        s.add(circle(60, 60, 57, fill=s.lin(0, 0, 0, 120, [(0, shade(col, 1.45)), (1, shade(col, 1.1))]),
                     stroke=OUTLINE, stroke_width=3))
        body = path("M 22 106 Q 24 78 60 76 Q 96 78 98 106 A 56 56 0 0 1 22 106 Z", fill=col, stroke=OUTLINE,
                    stroke_width=3, stroke_linejoin="round")
        if hair == "lady":
            s.add(path("M 30 86 Q 26 36 60 28 Q 94 36 90 86 Z", fill="#5a3a22", stroke=OUTLINE, stroke_width=3,
                       stroke_linejoin="round"))
        s.add(body)
        s.add(rect(52, 64, 16, 16, fill="#f2c9a0", stroke=OUTLINE, stroke_width=2.5))
        s.add(circle(60, 50, 21, fill="#f7d6b2", stroke=OUTLINE, stroke_width=3))
        if hair == "man":
            s.add(path("M 39 47 Q 38 26 60 26 Q 82 26 81 47 Q 72 36 56 38 Q 46 40 39 47 Z", fill="#3a2a1e",
                       stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"))
        else:
            s.add(path("M 39 50 Q 38 26 60 26 Q 82 26 81 50 Q 70 34 50 40 Q 44 43 39 50 Z", fill="#5a3a22",
                       stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"))
        s.add(circle(52, 52, 2.6, fill=OUTLINE))
        s.add(circle(68, 52, 2.6, fill=OUTLINE))
        s.add(path("M 53 60 Q 60 65 67 60", fill="none", stroke=OUTLINE, stroke_width=2.5, stroke_linecap="round"))
        region(name, s)

    # Avatar masks: opaque circles (the avatar shows through the opaque pixels).
    s = Svg(54, 54)
    s.add(circle(27, 27, 27, fill=WHITE))
    region("head_button_mask", s)
    s = Svg(120, 120)
    s.add(circle(60, 60, 60, fill=WHITE))
    region("head_mask", s)


def toolbox():
    # Panel background, 9-slice to 474 x (hh + 120).
    s = Svg(64, 64)
    s.add(path(rrect_d(0, 0, 64, 64, 18, 0, 0, 0), fill=PANEL, fill_opacity=0.92))
    s.add(path("M 1 64 V 18 A 17 17 0 0 1 18 1 H 64", fill="none", stroke=ACCENT, stroke_opacity=0.5,
               stroke_width=2))
    region("equipment_tool_bg", s)

    # Tabs, 158 x 120: "up" = selected (open to the panel, accent bar), "down" = not selected (shaded).
    for n in (1, 2):
        tl = 18 if n == 1 else 0
        for st in ("up", "down"):
            s = Svg(158, 120)
            if st == "up":
                s.add(path(rrect_d(0, 0, 158, 120, tl, 0, 0, 0), fill=WHITE, fill_opacity=0.06))
                s.add(path(rrect_d(0, 0, 158, 7, min(tl, 7), 0, 0, 0), fill=ACCENT))
                s.add(path("M 24 113 H 134", stroke=ACCENT, stroke_opacity=0.6, stroke_width=3, stroke_linecap="round"))
            else:
                s.add(path(rrect_d(0, 0, 158, 120, tl, 0, 0, 0), fill="#15181e", fill_opacity=0.55))
                s.add(rect(0, 116, 158, 4, fill="#15181e", fill_opacity=0.5))
            if n == 2:
                s.add(rect(0, 14, 2, 92, fill=WHITE, fill_opacity=0.12))
            region("equipment_tool_button_%s%d" % (st, n), s)

    # Tile: a light stage for the apparatus picture and a dark band for the white label.
    s = Svg(206, 206)
    s.add(path(rrect_d(2, 3.5, 202, 201, 20, 20, 20, 20), fill="#000000", fill_opacity=0.25))
    s.add(path(rrect_d(2, 2, 202, 201, 20, 20, 20, 20), fill=s.lin(0, 0, 0, 206, [(0, "#444d5e"), (1, "#343a47")]),
               stroke="#56627a", stroke_width=2))
    s.add(path(rrect_d(9, 9, 188, 146, 14, 14, 10, 10), fill=s.lin(0, 9, 0, 155, [(0, "#f1f4f7"), (1, "#d6dee5")]),
               stroke="#2a2f39", stroke_opacity=0.6, stroke_width=1.5))
    s.add(path("M 23 11 H 183", stroke=WHITE, stroke_width=2, stroke_opacity=0.9))
    region("equipment_icon_bg", s)

    # Hide tab (sticks out of the panel's left edge). 44 x 140.
    for name, left, light in (("equipment_tool_view_down(right)", False, False),
                              ("equipment_tool_view_up(right)", False, True),
                              ("equipment_tool_view_up(left)", True, False)):
        s = Svg(44, 140)
        fill = s.lin(0, 0, 44, 0, [(0, "#46506a" if light else PANEL_LIGHT), (1, PANEL)])
        s.add(path(rrect_d(1, 1, 43, 138, 16, 0, 0, 16), fill=fill, fill_opacity=0.95))
        s.add(path("M 44 1 H 17 A 16 16 0 0 0 1 17 V 123 A 16 16 0 0 0 17 139 H 44", fill="none", stroke=ACCENT,
                   stroke_width=2.5))
        s.add(group(ic_chevron(WHITE, 5, left=left, size=11), transform="translate(21 70)"))
        s.add(path("M 12 40 V 52 M 12 88 V 100", stroke=WHITE, stroke_opacity=0.3, stroke_width=3, stroke_linecap="round"))
        region(name, s)


def bubble_d(x0, y0, x1, y1, r, tipx, tipy, half):
    """Rounded box (x0,y0)-(x1,y1) with a pointer below it to (tipx, tipy)."""
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s L %s %s L %s %s H %s "
            "A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s Z" % (
                fmt(x0 + r), fmt(y0), fmt(x1 - r), fmt(r), fmt(r), fmt(x1), fmt(y0 + r), fmt(y1 - r), fmt(r), fmt(r),
                fmt(x1 - r), fmt(y1), fmt(tipx + half), fmt(tipx), fmt(tipy), fmt(tipx - half), fmt(y1), fmt(x0 + r),
                fmt(r), fmt(r), fmt(x0), fmt(y1 - r), fmt(y0 + r), fmt(r), fmt(r), fmt(x0 + r), fmt(y0)))


def panels():
    # Small panel: 270 x 154, pointer tip at the pivot (135, 135); body 2..114.
    # Used as a 9-slice with centre (50, 50, 170, 54) by the display-option pop-up: the body's
    # rounded corners stay inside the 50-unit borders and the pointer lies in the bottom band.
    s = Svg(270, 154)
    d = bubble_d(2, 2, 268, 112, 20, 135, 135, 20)
    s.add(group(path(d, fill="#000000", fill_opacity=0.25), transform="translate(0 2)"))
    s.add(path(d, fill=PANEL, fill_opacity=0.94, stroke=ACCENT, stroke_width=2.5, stroke_linejoin="round"))
    region("toolset_pop_small", s)

    # Option panel: 460 x 250, pointer tip at the pivot (230, 225); body 2..200.
    s = Svg(460, 250)
    d = bubble_d(2, 2, 458, 200, 24, 230, 225, 24)
    s.add(group(path(d, fill="#000000", fill_opacity=0.25), transform="translate(0 2)"))
    s.add(path(d, fill=PANEL, fill_opacity=0.94, stroke=ACCENT, stroke_width=2.5, stroke_linejoin="round"))
    region("tool_set_pop (2)", s)

    # Carousel arrows, 50 x 73 (carousel height).
    for name, left in (("propertySetLeftArrow", True), ("propertySetRightArrow", False)):
        s = Svg(50, 73)
        s.add(group(ic_chevron("#000000", 8, left=left, size=14), transform="translate(25 38)", opacity=0.3))
        s.add(group(ic_chevron(ACCENT_LIGHT, 7, left=left, size=14), transform="translate(25 36.5)"))
        region(name, s)

    # Page markers, 14 x 14.
    s = Svg(14, 14)
    s.add(circle(7, 7, 5.5, fill=WHITE, stroke=OUTLINE, stroke_opacity=0.5, stroke_width=1.5))
    region("page_back", s)
    s = Svg(14, 14)
    s.add(circle(7, 7, 6, fill=ACCENT, stroke=WHITE, stroke_width=2))
    region("page_front", s)


def toolbar():
    icons = {
        "undo": lambda c, sw, bg: ic_undo(c, sw),
        "restore": lambda c, sw, bg: ic_redo(c, sw),
        "new": lambda c, sw, bg: ic_new(c, sw),
        "save_notes": lambda c, sw, bg: ic_save(c, sw),
        "delete": lambda c, sw, bg: ic_trash(c, sw),
        "local_experiment_file": lambda c, sw, bg: ic_folder(c, sw),
        "share": lambda c, sw, bg: ic_share(c, sw),
    }
    for key, icon in icons.items():
        round_button(key + "_button_up", 86, icon, "up")
        round_button(key + "_button_down", 86, icon, "down")
        if key in ("undo", "restore"):
            round_button(key + "_button_disabled", 86, icon, "disabled")
    # The eye button's normal face is "eye_down", its pressed face "eye_up".
    round_button("eye_down", 86, lambda c, sw, bg: ic_eye(c, sw, bg), "up")
    round_button("eye_up", 86, lambda c, sw, bg: ic_eye(c, sw, bg), "down")


def blackboard():
    w, h = 360, 260
    s = Svg(w, h)
    s.add(rect(2, 4, w - 4, h - 4, rx=12, fill="#000000", fill_opacity=0.3))
    s.add(rect(2, 2, w - 4, h - 4, rx=12, fill=s.lin(0, 0, w, h, [(0, "#c8955c"), (1, "#9a6a3a")]), stroke=OUTLINE,
               stroke_width=3))
    s.add(rect(16, 16, w - 32, h - 32, rx=4, fill=s.lin(0, 16, 0, h - 16, [(0, "#35564a"), (1, "#27423a")]),
               stroke="#6e4a26", stroke_width=2.5))
    rnd = random.Random(7)
    smudge = s.rad(0, 0, 1, [(0, WHITE, 0.09), (1, WHITE, 0)])
    for _ in range(5):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(50, h - 50)
        s.add(group(circle(0, 0, 1, fill=smudge), transform="translate(%s %s) scale(%s %s)" % (
            fmt(x), fmt(y), fmt(rnd.uniform(40, 70)), fmt(rnd.uniform(14, 24)))))
    s.add(path("M 20 20 H %s" % fmt(w - 20), stroke=WHITE, stroke_opacity=0.12, stroke_width=2))
    # grain on the frame
    for y in (7, 11, h - 11, h - 7):
        s.add(path("M 18 %s Q %s %s %s %s" % (fmt(y), fmt(w / 2), fmt(y + 1.5), fmt(w - 18), fmt(y)), fill="none",
                   stroke="#7a5030", stroke_opacity=0.35, stroke_width=1.5))
    region("blackboard_bg", s)

    # Thumbnail cell frame: a translucent chalk ring; the thumbnail covers the centre.
    s = Svg(180, 110)
    s.add(path(rrect_d(1, 1, 178, 108, 8, 8, 8, 8) + " " + rrect_d(5, 5, 170, 100, 3, 3, 3, 3),
               fill=OFF_WHITE, fill_opacity=0.45, fill_rule="evenodd"))
    s.add(path(rrect_d(1, 1, 178, 108, 8, 8, 8, 8), fill="none", stroke=OUTLINE, stroke_opacity=0.8, stroke_width=2))
    region("blackboard", s)

    # Highlight beneath the chosen cell: accent, shows through the ring.
    s = Svg(180, 110)
    s.add(rect(0, 0, 180, 110, rx=9, fill=ACCENT))
    s.add(rect(2, 2, 176, 106, rx=8, fill="none", stroke=WHITE, stroke_width=3))
    region("blackboard_down", s)


def accounts():
    # Separator / underline, 850 x 2.
    s = Svg(850, 2)
    s.add(rect(0, 0, 850, 2, fill="#c4cad3"))
    region("line", s)

    # Primary button (OK, switch account, send): accent, 9-slice to 850 x 90*H/1536.
    for st in ("up", "down"):
        s = Svg(120, 90)
        if st == "up":
            s.add(path(rrect_d(1.5, 3.5, 117, 85, 18, 18, 18, 18), fill="#000000", fill_opacity=0.25))
            s.add(path(rrect_d(1.5, 1.5, 117, 85, 18, 18, 18, 18), fill=s.lin(0, 0, 0, 90, [(0, "#55b6e2"), (1, ACCENT_DARK)]),
                       stroke=ACCENT_DEEP, stroke_width=2))
            s.add(path("M 18 5 H 102", stroke=WHITE, stroke_opacity=0.3, stroke_width=2))
        else:
            s.add(path(rrect_d(1.5, 3, 117, 85, 18, 18, 18, 18), fill=s.lin(0, 0, 0, 90, [(0, ACCENT_DEEP), (1, "#22739b")]),
                       stroke="#154d6a", stroke_width=2))
        region("alert_button_" + st, s)

    # Bordered settings rows, 9-slice to 850 x 90*H/1536.
    for st in ("up", "down"):
        s = Svg(120, 90)
        if st == "up":
            s.add(path(rrect_d(1, 1, 118, 88, 14, 14, 14, 14), fill=PANEL_LIGHT, fill_opacity=0.55, stroke="#59657c",
                       stroke_width=2))
        else:
            s.add(path(rrect_d(1, 1, 118, 88, 14, 14, 14, 14), fill=ACCENT, fill_opacity=0.35, stroke=ACCENT,
                       stroke_width=2))
        region("have_a_border_button_" + st, s)

    # Row arrow.
    for st in ("up", "down"):
        s = Svg(30, 44)
        s.add(group(ic_chevron(WHITE if st == "up" else ACCENT_LIGHT, 5, size=14), transform="translate(15 22)"))
        region("button_icon_" + st, s)

    # Text box, 9-slice.
    s = Svg(60, 60)
    s.add(path(rrect_d(1, 1, 58, 58, 12, 12, 12, 12), fill="#1b1f26", fill_opacity=0.85, stroke="#59657c",
               stroke_width=2))
    s.add(path("M 13 3 H 47", stroke="#000000", stroke_opacity=0.35, stroke_width=2))
    region("text_input", s)

    # Show / hide password icons: closed eye (masked) and open eye (shown).
    s = Svg(48, 32)
    s.add(group(ic_eye_closed(LABEL_GREY, 3.5), transform="translate(24 12) scale(0.95)"))
    region("display_the_password_change_the_password_bg_icon_up", s)
    s = Svg(48, 32)
    s.add(group(ic_eye(ACCENT_LIGHT, 3.5, "#1b1f26"), transform="translate(24 16) scale(0.95)"))
    region("display_the_password_change_the_password_bg_icon_down", s)

    # Social-platform buttons: generic symbols on coloured badges.
    login = (("qq_icon_up", "qq_icon_down", "#2f8fd6", sym_bubble),
             ("weixin_icon_up", "weixin_icon_down", "#3aa856", sym_two_bubbles),
             ("weibo_icon_up", "weibo_icon_down", "#e0553b", sym_broadcast),
             ("twitter_up_login", "twitter_down_login", "#3aa3e3", sym_plane))
    for up, down, col, sym in login:
        badge_button(up, 96, col, sym, False)
        badge_button(down, 96, col, sym, True)
    share = (("qq_icon_up(share)", "qq_icon_down(share)", "#2f8fd6", sym_bubble),
             ("qq_kongjia_icon_up(share)", "qq_kongjia_icon_down(share)", "#e8a317", sym_star),
             ("weibo_icon_up(share)", "weibo_icon_down(share)", "#e0553b", sym_broadcast),
             ("weixin_friends_icon_up(share)", "weixin_friends_icon_down(share)", "#3aa856", sym_aperture),
             ("weixing_icon_up(share)", "weixing_icon_down(share)", "#3aa856", sym_single_bubble),
             ("twitter_icon_up", "twitter_icon_down", "#3aa3e3", sym_plane))
    for up, down, col, sym in share:
        badge_button(up, 86, col, sym, False)
        badge_button(down, 86, col, sym, True)

    # Follow-us codes: code-like placeholders (they encode nothing).
    for name, seed in (("weixinerweima", 11), ("weiboerweima", 23)):
        s = Svg(130, 130)
        s.add(rect(1, 1, 128, 128, rx=6, fill=WHITE, stroke=OUTLINE, stroke_width=2))
        n, m, off = 25, 4.4, 10
        rnd = random.Random(seed)
        cells = []
        finder = [(0, 0), (n - 7, 0), (0, n - 7)]

        def in_finder(i, j):
            return any(fx - 1 <= i <= fx + 7 and fy - 1 <= j <= fy + 7 for fx, fy in finder)
        for j in range(n):
            for i in range(n):
                if not in_finder(i, j) and rnd.random() < 0.48:
                    cells.append("M %s %s h %s v %s h %s Z" % (fmt(off + i * m), fmt(off + j * m), fmt(m), fmt(m), fmt(-m)))
        for fx, fy in finder:
            x, y = off + fx * m, off + fy * m
            cells.append("M %s %s h %s v %s h %s Z M %s %s v %s h %s v %s Z" % (
                fmt(x), fmt(y), fmt(7 * m), fmt(7 * m), fmt(-7 * m),
                fmt(x + m), fmt(y + m), fmt(5 * m), fmt(5 * m), fmt(-5 * m)))
            cells.append("M %s %s h %s v %s h %s Z" % (fmt(x + 2 * m), fmt(y + 2 * m), fmt(3 * m), fmt(3 * m), fmt(-3 * m)))
        s.add(path(" ".join(cells), fill="#23262b", fill_rule="evenodd"))
        region(name, s)

    # About-page logo: emblem with the word mark.
    cap = 54
    ww = word_width("PHYSICS LAB", cap)
    w = int(math.ceil(150 + 24 + ww + 6))
    s = Svg(w, 150)
    emblem(s, 75, 74, 70)
    word_mark(s, "PHYSICS LAB", 174, 75 - cap / 2 - 3.5, cap, WHITE)
    # The region name is the language text of key "logo".
    region("about_logo_zh", s)
    region("about_logo_en", s)

    # Profession toggles, 90 x 60: light (black label) / accent (white label).
    for st in ("up", "down"):
        s = Svg(90, 60)
        if st == "up":
            s.add(path(rrect_d(1.5, 1.5, 87, 57, 14, 14, 14, 14), fill=s.lin(0, 0, 0, 60, [(0, WHITE), (1, "#dfe5ea")]),
                       stroke=LABEL_GREY, stroke_width=2))
        else:
            s.add(path(rrect_d(1.5, 1.5, 87, 57, 14, 14, 14, 14), fill=s.lin(0, 0, 0, 60, [(0, "#55b6e2"), (1, ACCENT_DARK)]),
                       stroke=ACCENT_DEEP, stroke_width=2))
        region("personal_center_button_" + st, s)

    # Gender radio icons, 44 x 44.
    male = lambda c: (circle(-3, 3, 9, fill="none", stroke=c, stroke_width=3.5) +
                      path("M 3.5 -3.5 L 12 -12 M 4 -12 H 12 V -4", fill="none", stroke=c, stroke_width=3.5,
                           stroke_linecap="round", stroke_linejoin="round"))
    female = lambda c: (circle(0, -4, 9, fill="none", stroke=c, stroke_width=3.5) +
                        path("M 0 5 V 16 M -6 11 H 6", fill="none", stroke=c, stroke_width=3.5, stroke_linecap="round"))
    for g, col, sym in (("male", BLUE, male), ("female", RED, female)):
        s = Svg(44, 44)
        s.add(circle(22, 22, 19.5, fill="#1b1f26", fill_opacity=0.4, stroke=LABEL_GREY, stroke_width=3))
        s.add(group(sym(LABEL_GREY), transform="translate(22 22)"))
        region("radio_button_up(%s)" % g, s)
        s = Svg(44, 44)
        s.add(circle(22, 22, 19.5, fill=col, stroke=WHITE, stroke_width=3))
        s.add(group(sym(WHITE), transform="translate(22 22)"))
        region("radio_button_down(%s)" % g, s)

    # Join-group button: people with a plus, on a pill.
    s = Svg(200, 70)
    s.add(path(rrect_d(1.5, 3.5, 197, 65, 32, 32, 32, 32), fill="#000000", fill_opacity=0.25))
    s.add(path(rrect_d(1.5, 1.5, 197, 65, 32, 32, 32, 32), fill=s.lin(0, 0, 0, 70, [(0, "#55b6e2"), (1, ACCENT_DARK)]),
               stroke=ACCENT_DEEP, stroke_width=2))
    s.add(group([circle(-14, -10, 8, fill=WHITE, fill_opacity=0.75),
                 path("M -30 18 Q -30 1 -14 1 Q 2 1 2 18 Z", fill=WHITE, fill_opacity=0.75),
                 circle(4, -8, 9, fill=WHITE), path("M -14 20 Q -14 3 4 3 Q 22 3 22 20 Z", fill=WHITE)],
                transform="translate(88 35)"))
    s.add(path("M 132 35 H 152 M 142 25 V 45", stroke=WHITE, stroke_width=5.5, stroke_linecap="round"))
    region("join_the_QQ_group", s)

    # Advert close button.
    s = Svg(64, 64)
    s.add(circle(32, 33.5, 28, fill="#000000", fill_opacity=0.3))
    s.add(circle(32, 32, 28, fill=PANEL, fill_opacity=0.92, stroke=WHITE, stroke_width=3))
    s.add(path("M 22 22 L 42 42 M 42 22 L 22 42", stroke=WHITE, stroke_width=5, stroke_linecap="round"))
    region("avclose", s)

    # Paper clip over the share thumbnail's corner.
    s = Svg(48, 120)
    clip = "M 30 30 V 92 A 8 8 0 0 1 14 92 V 20 A 13 13 0 0 1 40 20 V 100 A 17 17 0 0 1 6 100 V 40"
    g = [path(clip, fill="none", stroke=OUTLINE, stroke_width=8, stroke_linecap="round", stroke_linejoin="round"),
         path(clip, fill="none", stroke=s.lin(0, 0, 48, 0, [(0, "#e2e7ec"), (0.5, "#b8c0c8"), (1, "#6e7781")]),
              stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round")]
    s.add(group(g, transform="translate(0 0)"))
    region("paper_clip", s)


# ---------------------------------------------------------------- loose pictures

def splash():
    W, H = 2048, 1536
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, "#f5f8fb"), (1, "#d9e3ec")])))
    vg = s.rad(W / 2, H * 0.42, W * 0.62, [(0, WHITE, 0.0), (0.7, WHITE, 0.0), (1, "#9fb4c6", 0.35)])
    s.add(rect(0, 0, W, H, fill=vg))
    # lab-notebook grid
    grid = []
    for x in range(0, W + 1, 64):
        grid.append("M %d 0 V %d" % (x, H))
    for y in range(0, H + 1, 64):
        grid.append("M 0 %d H %d" % (y, W))
    s.add(path(" ".join(grid), fill="none", stroke="#9fb6c9", stroke_opacity=0.22, stroke_width=2))
    # circuit traces round the edges, each with a component symbol on it
    tr = ACCENT
    traces = [
        "M 0 224 H 220 L 284 160 H 540 M 620 160 H 860",
        "M 400 0 V 96 L 448 144",
        "M 2048 288 H 1800 L 1736 224 H 1620 M 1540 224 H 1360",
        "M 1600 0 V 112 H 1840 V 0",
        "M 0 1300 H 300 L 364 1364 H 620 M 820 1364 H 1000 V 1536",
        "M 2048 1220 H 1760 L 1696 1284 H 1570 M 1450 1284 H 1300 V 1536",
        "M 120 1536 V 1420 H 0",
        "M 1930 1536 V 1420 L 1990 1360 H 2048",
    ]
    for d in traces:
        s.add(path(d, fill="none", stroke=tr, stroke_opacity=0.35, stroke_width=8, stroke_linejoin="round"))
    for x, y in ((860, 160), (448, 144), (220, 224), (1360, 224), (1840, 112), (1600, 112), (300, 1300),
                 (1000, 1364), (1760, 1220), (1300, 1284), (120, 1420), (1990, 1360)):
        s.add(circle(x, y, 14, fill="#f5f8fb", stroke=tr, stroke_opacity=0.6, stroke_width=6))
    sym = OUTLINE
    so = 0.45
    # cell
    s.add(group([path("M 0 0 H 30 M 50 0 H 80", stroke=tr, stroke_opacity=0.35, stroke_width=8),
                 path("M 30 -44 V 44", stroke=sym, stroke_opacity=so, stroke_width=8),
                 path("M 50 -24 V 24", stroke=sym, stroke_opacity=so, stroke_width=14)],
                transform="translate(540 160)"))
    # lamp
    s.add(group([circle(0, 0, 40, fill="#f5f8fb", stroke=sym, stroke_opacity=so, stroke_width=7),
                 path("M -28 -28 L 28 28 M 28 -28 L -28 28", stroke=sym, stroke_opacity=so, stroke_width=7)],
                transform="translate(1580 224)"))
    # resistor
    s.add(path("M 620 1364 L 636 1340 L 668 1388 L 700 1340 L 732 1388 L 764 1340 L 796 1388 L 812 1364 H 820",
               fill="none", stroke=sym, stroke_opacity=so, stroke_width=7, stroke_linejoin="round"))
    # open switch
    s.add(group([circle(0, 0, 10, fill=sym, fill_opacity=so), circle(120, 0, 10, fill=sym, fill_opacity=so),
                 path("M 0 0 L 104 -48", stroke=sym, stroke_opacity=so, stroke_width=8, stroke_linecap="round")],
                transform="translate(1450 1284)"))
    # emblem and word mark above the load bar (bar at the centre + 20, load text below it)
    emblem(s, W / 2, 360, 150)
    cap = 88
    ww = word_width("PHYSICS LAB", cap)
    word_mark(s, "PHYSICS LAB", W / 2 - ww / 2, 568, cap, OUTLINE)
    save(PICTURES, "Default_Landscape", s)


def load_bar():
    s = Svg(1200, 40)
    s.add(rect(1, 1, 1198, 38, rx=19, fill="#2e3440", fill_opacity=0.85, stroke=OUTLINE, stroke_width=2))
    s.add(rect(6, 6, 1188, 28, rx=14, fill="#1b1f26", fill_opacity=0.6))
    save(PICTURES, "loadingbg", s)
    s = Svg(1198, 40)
    s.add(rect(5, 6, 1188, 28, rx=14, fill=s.lin(0, 6, 0, 34, [(0, ACCENT_LIGHT), (0.5, ACCENT), (1, ACCENT_DARK)])))
    s.add(rect(15, 10, 1168, 5, rx=2.5, fill=WHITE, fill_opacity=0.35))
    save(PICTURES, "loading", s)


def main_bg():
    """Lab-mat tile: period 254 in both directions, so tiles drawn 254 apart join without seams."""
    W = H = 256
    P = 254
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill="#cdd6da"))
    rnd = random.Random(5)
    # soft mottling and fine specks; every mark is repeated one period away where it crosses an edge
    marks = []
    for _ in range(26):
        marks.append(("blob", rnd.uniform(0, P), rnd.uniform(0, P), rnd.uniform(18, 46),
                      rnd.choice(["#ffffff", "#9fb0b8"]), rnd.uniform(0.05, 0.10)))
    for _ in range(420):
        marks.append(("dot", rnd.uniform(0, P), rnd.uniform(0, P), rnd.uniform(0.6, 1.4),
                      rnd.choice(["#ffffff", "#8a9aa3", "#6f7f88"]), rnd.uniform(0.25, 0.5)))
    for kind, x, y, r, c, a in marks:
        for dx in (-P, 0, P):
            for dy in (-P, 0, P):
                cx, cy = x + dx, y + dy
                if cx + r < 0 or cy + r < 0 or cx - r > W or cy - r > H:
                    continue
                s.add(circle(cx, cy, r, fill=c, fill_opacity=a))
    # cutting-mat grid: fine lines every 254/8, a stronger line every 254/2
    lines = []
    for k in range(-1, 10):
        v = k * P / 8
        if -2 <= v <= W + 2:
            lines.append(("M %s 0 V %d" % (fmt(v), H), "M 0 %s H %d" % (fmt(v), W), k % 4 == 0))
    fine = " ".join(a + " " + b for a, b, major in lines if not major)
    major = " ".join(a + " " + b for a, b, major in lines if major)
    s.add(path(fine, fill="none", stroke="#8fa3ad", stroke_opacity=0.35, stroke_width=1.5))
    s.add(path(major, fill="none", stroke="#7f95a0", stroke_opacity=0.45, stroke_width=2.5))
    save(PICTURES, "main_bg", s)


def share_logo():
    """Stamped on shared bench pictures. Pure black counts as transparent there, so the logo
    keeps off black (its dark parts are the panel colours) and its surround is transparent."""
    # Small beside the bench: about a quarter of the 1024-pixel snapshot's width.
    cap = 17
    ww = word_width("PHYSICS LAB", cap)
    W, H = int(ww + 68), 44
    s = Svg(W, H)
    s.add(rect(1.5, 1.5, W - 3, H - 3, rx=(H - 3) / 2, fill=s.lin(0, 2, 0, H - 2, [(0, PANEL_LIGHT), (1, PANEL)]),
               fill_opacity=0.92, stroke=ACCENT, stroke_width=2))
    emblem(s, 23, H / 2, 17)
    word_mark(s, "PHYSICS LAB", 48, H / 2 - cap / 2 - 1, cap, WHITE, sw_rel=16)
    save(PICTURES, "share_logo", s)


def main():
    prompt_and_popup()
    toggles()
    header()
    toolbox()
    panels()
    toolbar()
    blackboard()
    accounts()
    splash()
    load_bar()
    main_bg()
    share_logo()
    for name, w, h in sorted(written, key=lambda t: t[0].lower()):
        print("%-56s %4s x %s" % (name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
