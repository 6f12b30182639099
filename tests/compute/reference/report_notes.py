#!/usr/bin/env python3
"""Expected summary and plausibility lines of the report's notes, worked independently of the
program from the published formulae of model_problems.py.

A wide culvert of prototype size (Q = 50 m3/s, B = 20 m, h = 2 m, 2 m of protection, angle of
repose 30 degrees) and the wide culvert of the default data (angle of repose 32 degrees): the
median of the active depths (the mean of the two middle ones for an even count), their range,
and the factor by which the deepest exceeds the shallowest when it is above 3 (four significant
digits, trailing zeros dropped).
"""
from decimal import Decimal, ROUND_HALF_UP

import model_problems as m


def fixed2(x):
    return str(Decimal(x).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def significant(x):
    text = "%.4g" % x
    return text


def report(name, boxes):
    w = m.run(m.case(name, 0, 1, boxes, m.WIDE))
    depths = sorted(w.s["OutpErosMaxi%d" % k] for k in range(1, 5))
    n = len(depths)
    median = depths[n // 2] if n % 2 else (depths[n // 2 - 1] + depths[n // 2]) / 2
    print(name)
    print("  depths", depths)
    print("  Active depths: median %s m, range %s to %s m (%d formulae)" %
          (fixed2(median), fixed2(depths[0]), fixed2(depths[-1]), n))
    spread = depths[-1] / depths[0]
    if spread > 3:
        print("  The formulae disagree: their depths span a factor of %s (%s to %s m), more than 3" %
              (significant(spread), fixed2(depths[0]), fixed2(depths[-1])))


report("prototype", {"FlujCaud": "50", "CaucAnchCauc": "20", "FlujTiraRest": "2",
                     "EstrLongPlat": "2", "SediAnguRepo": "30"})
report("defaults", {"EstrLongPlat": "2", "SediAnguRepo": "32"})
