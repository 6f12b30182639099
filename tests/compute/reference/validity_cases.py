#!/usr/bin/env python3
"""Expected validity checks of three cases, worked independently of the program.

The sheets' numbers are typed here again from the range sheets; each row is compared with the
case's quantity in the unit the sheet really uses (specific discharge in m^2/s, jet angle in
radians; "Discharge" rows that repeat the jet velocity are skipped). A single number is a single
calibrated value, matched to half a unit of its last digit. Prints C++ rows for test_validity.cpp:
{sheet, parameter, value, verdict, factor (0: none)}.
"""
import math

SHEETS = {
    "TfrmRangPAGRaBe": [("Mean diameter (d50)", "d50", "1.40/2.80", "0.82/2.80"),
                        ("Downstream depth", "h", "0.61", "0.16/0.61"),
                        ("Jet velocity", "Vo", "1.28/1.81", "1.28/12.0"),
                        ("Discharge", None, "1.28/1.81", "1.28/12"),
                        ("Opening diameter", "D", "0.31", "0.31/1.13")],
    "TfrmRangPAGRuff": [("Mean diameter (d50)", "d50", "0.15/35", "0.15/35"),
                        ("Downstream depth", "h", "0.05/0.20", "0.01/0.61"),
                        ("Jet velocity", "Vo", "0.95/5.86", "0.32/5.86"),
                        ("Discharge", None, "0.95/5.86", "0.32/5.86"),
                        ("Opening diameter", "D", "3.11/830", "0.31/6.10")],
    "TfrmRangPAGBreu": [("Mean diameter (d50)", "d50", "0.82/2.8", ""),
                        ("Downstream depth", "h", "0.16/0.61", ""),
                        ("Jet velocity", "Vo", "1.28/12", ""),
                        ("Discharge", None, "1.28/12.0", ""),
                        ("Opening diameter", "D", "0.31/1.13", "")],
    "TfrmRangPAGHoff": [("Mean diameter (d50)", "d50", "0.82/2.80", "0.15/35"),
                        ("Downstream depth", "h", "0.16/0.61", "0.01/0.20"),
                        ("Jet velocity", "Vo", "1.28/12.0", "0.32/12.0"),
                        ("Discharge", "Q", "0.01/0.92", "0.16/830"),
                        ("Opening diameter", "D", "0.31/1.13", "1.22/6.10")],
    "TfrmRangPACQayo": [("Mean diameter (d50)", "d50", "2.5/9.7", "0.43/9.7"),
                        ("Downstream depth", "h", "0.06/0.13", "0.01/0.33"),
                        ("Diff. head in/level out", "dH", "0.02/0.11", "0.02/0.14"),
                        ("Jet velocity", "Vj", "-", "-"),
                        ("Specific discharge", "q", "0.008/0.024", "0.31/2.76")],
    "TfrmRangPACAlBa": [("Mean diameter (d50)", "d50", "1.3/6.5", "0.43/9.7"),
                        ("Downstream depth", "h", "0.16/0.25", "0.01/0.33"),
                        ("Diff. head in/level out", "dH", "-", "0.02/0.14"),
                        ("Jet velocity", "Vj", "0.55/2.76", "0.31/2.76"),
                        ("Specific discharge", "q", "0.003/0.021", "0.002/0.065")],
    "TfrmRangPACBreu": [("Mean diameter (d50)", "d50", "", "0.43/9.7"),
                        ("Downstream depth", "h", "", "0.01/0.33"),
                        ("Diff. head in/level out", "dH", "", "0.02/0.14"),
                        ("Jet velocity", "Vj", "", "0.31/2.76"),
                        ("Specific discharge", "q", "", "0.002/0.065")],
    "TfrmRangPACHoff": [("Mean diameter (d50)", "d50", "0.43/9.7", ""),
                        ("Downstream depth", "h", "0.01/0.33", ""),
                        ("Diff. head in/level out", "dH", "0.02/0.14", ""),
                        ("Jet velocity", "Vj", "0.31/2.76", ""),
                        ("Specific discharge", "q", "0.002/0.065", "")],
    "TfrmRangPCZBoJu": [("Mean diameter (d50)", "d50", "0.3/1.7", "0.1/25"),
                        ("Downstream depth", "h", "0.24/1.65", "0.01/42"),
                        ("Diff. head in/level out", "dH", "-", "0.01/225"),
                        ("Jet velocity", "Vj", "0.9/4.7", "0.7/5.2"),
                        ("Specific discharge", "q", "0.29/2.47", "0.002/220"),
                        ("Angle jet/free surface", "theta", "0.1/1.0", "0.1/1.6")],
    "TfrmRangPCZFahl": [("Mean diameter (d50)", "d50", "0.1/25", ""),
                        ("Downstream depth", "h", "0.01/42", ""),
                        ("Diff. head in/level out", "dH", "0.01/225", ""),
                        ("Jet velocity", "Vj", "0.7/5.2", ""),
                        ("Specific discharge", "q", "0.002/220", ""),
                        ("Angle jet/free surface", "theta", "0.1/1.6", "")],
}


def cell(text):
    """(low, high, bounds) of a cell, or None."""
    if text in ("", "-"):
        return None
    if "/" in text:
        a, b = (float(x) for x in text.split("/"))
        return (a, b, [a, b])
    v = float(text)
    dec = len(text.split(".")[1]) if "." in text else 0
    half = 0.5 * 10 ** -dec
    return (v - half, v + half, [v])


def inside(v, r):
    return r[0] * (1 - 1e-9) <= v <= r[1] * (1 + 1e-9)


def nearest(v, bounds):
    best = None
    for b in bounds:
        ratio = (v / b if v > b else b / v) if v > 0 and b > 0 else math.inf
        if best is None or ratio < best[0]:
            best = (ratio, b)
    return 0.0 if math.isinf(best[0]) else best[0]


def check(v, cal, val):
    c, w = cell(cal), cell(val)
    if c is None and w is None:
        return None
    if c and inside(v, c):
        return ("Calibration", 0.0)
    if w and inside(v, w):
        return ("ValidationOnly", nearest(v, c[2]) if c else 0.0)
    bounds = (c[2] if c else []) + (w[2] if w else [])
    return ("Outside", nearest(v, bounds))


def rows(sheets, q):
    for sheet in sheets:
        for name, key, cal, val in SHEETS[sheet]:
            if key is None or key not in q:
                continue
            r = check(q[key], cal, val)
            if r is None:
                continue
            print('    {"%s", "%s", %.12g, RangeVerdict::%s, %.12g},' %
                  (sheet, name, q[key], r[0], r[1]))


g = 9.81
# Wide culvert of prototype size: Q = 50 m3/s, B = 20 m, h = 2 m, defaults a = 0.45 m,
# d50 = 85 mm, dH = 2.77 m.
q = 50 / 20
print("// wide culvert")
rows(["TfrmRangPACQayo", "TfrmRangPACAlBa", "TfrmRangPACBreu", "TfrmRangPACHoff"],
     {"d50": 85.0, "h": 2.0, "dH": 2.77, "Vj": q / (0.6 * 0.45), "q": q})
# Plunging jet of laboratory size: Q = 0.5 m3/s, B = 1 m, h = 0.5 m, d50 = 1 mm, dH = 0.5 m,
# jet angle 45 degrees.
print("// plunging jet")
rows(["TfrmRangPCZBoJu", "TfrmRangPCZFahl"],
     {"d50": 1.0, "h": 0.5, "dH": 0.5, "Vj": math.sqrt(2 * g * 0.5), "q": 0.5,
      "theta": 45 * math.pi / 180})
# Pipe culvert: Q = 1 m3/s, B = 10 m, h = 0.61 m, d50 = 2 mm, N = 2 pipes of D = 0.5 m.
print("// narrow culvert")
rows(["TfrmRangPAGRaBe", "TfrmRangPAGRuff", "TfrmRangPAGBreu", "TfrmRangPAGHoff"],
     {"d50": 2.0, "h": 0.61, "Vo": 1 / (2 * math.pi * 0.25 / 4), "D": 0.5, "Q": 1.0})
