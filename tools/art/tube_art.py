#!/usr/bin/env python3
"""Writes the SVG sources of the high-voltage supply and the cathode-ray tube, and their toolbox
icons. Geometry matches the layouts in the apparatus code: supply terminals at (27.55, 32.05) and
(216.05, 32.55), switch at (193.55, 71.05), indicator at (69.3, 43.95); tube terminals at (3, 58)
and (879, 58). Rerun after changing a drawing here; output is deterministic."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from frame_art import Svg, fmt, path, circle, rect, rrect_d, OUTLINE, WHITE, RED  # noqa: E402
import apparatus_art as aa  # noqa: E402
from apparatus_art import save, knob, icon, ellipse, BLACK, SW  # noqa: E402
from meter_art import text, INK, CASE_HI  # noqa: E402

HV = "HIGH_VOLTAGE_POWER"
HV_W, HV_H = 246, 118
CRT = "CathodeRayTube"
CRT_W, CRT_H = 882, 120


def draw_supply(s, sw=SW):
    out = [path(rrect_d(2, 10, HV_W - 4, HV_H - 12, 12, 12, 8, 8),
                fill=s.lin(0, 10, 0, HV_H, [(0, "#5b6f86"), (1, "#283444")]), stroke=OUTLINE, stroke_width=sw)]
    out.append(path(rrect_d(46, 62, 120, 44, 6, 6, 6, 6), fill="#1f2833", stroke=OUTLINE, stroke_width=sw * 0.5))
    out.append(text(106, 82, "高压电源", 15, WHITE))
    out.append(text(106, 100, "HV", 12, "#f3c34a"))
    out.append(knob(s, 27.55, 32.05, 13, RED, sw))
    out.append(knob(s, 216.05, 32.55, 13, BLACK, sw))
    out.append(text(50, 38, "+", 16, "#f08a86"))
    out.append(text(194, 38, "-", 18, "#c3c9d0"))
    return "".join(out)


def draw_tube(s, sw=SW):
    out = []
    # Glass: a narrow neck at the cathode end widening to the screen.
    d = "M 20 44 H 520 L 820 14 Q 862 14 862 60 Q 862 106 820 106 L 520 76 H 20 Q 8 76 8 60 Q 8 44 20 44 Z"
    out.append(path(d, fill=s.lin(0, 14, 0, 106, [(0, "#e8f3f7"), (0.45, "#c7dde6"), (1, "#9fbac6")]),
                    fill_opacity=0.85, stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 40 50 H 500", stroke=WHITE, stroke_width=3, stroke_opacity=0.7, stroke_linecap="round"))
    # Cathode, anode and the screen's glow.
    out.append(rect(60, 52, 40, 16, 3, fill="#6b4b2a", stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(rect(200, 48, 14, 24, 2, fill="#8b949e", stroke=OUTLINE, stroke_width=sw * 0.6))
    out.append(ellipse(848, 60, 10, 40, fill="#7ee08a", fill_opacity=0.55))
    out.append(path("M 214 60 H 840", stroke="#9be7ff", stroke_width=2, stroke_dasharray="8 6", stroke_opacity=0.8))
    out.append(knob(s, 3 + 12, 58, 12, BLACK, sw))
    out.append(knob(s, 879 - 12, 58, 12, RED, sw))
    return "".join(out)


def supply():
    s = Svg(HV_W, HV_H)
    s.add(draw_supply(s))
    save(HV, "bg", s)
    for name in ("bposter00000", "bposter10000"):
        s = Svg(36, 36)
        s.add(rect(0, 0, 36, 36, fill="#ffffff", fill_opacity=0.01))
        save(HV, name, s)
    for i, on in enumerate((False, True)):
        s = Svg(40, 36)
        s.add(path(rrect_d(2, 2, 36, 32, 6, 6, 6, 6), fill="#20262e", stroke=OUTLINE, stroke_width=SW * 0.6))
        y = 6 if on else 18
        s.add(path(rrect_d(7, y, 26, 12, 3, 3, 3, 3), fill="#e74c3c" if on else "#9aa3ad",
                   stroke=OUTLINE, stroke_width=SW * 0.5))
        s.add(text(20, 31 if on else 14, "I" if on else "O", 9, WHITE))
        save(HV, "kaiguan%04d" % i, s)
    s = Svg(22, 22)
    s.add(circle(11, 11, 9, fill=s.rad(8, 8, 12, [(0, "#fff3a0"), (1, "#f0a020")]), stroke=OUTLINE, stroke_width=1.2))
    save(HV, "dianya", s)


def tube():
    s = Svg(CRT_W, CRT_H)
    s.add(draw_tube(s))
    save(CRT, "yinji", s)


def main():
    supply()
    tube()
    icon("high_voltage_power", lambda s, sw: draw_supply(s, sw), (0, 8, HV_W, HV_H))
    icon("cathode_ray_tube", lambda s, sw: draw_tube(s, sw), (0, 10, CRT_W, 110))
    for atlas, name, w, h in sorted(aa.written):
        print("%-30s %-22s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
