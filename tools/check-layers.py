#!/usr/bin/env python3
"""Fails when an #include climbs or crosses the layers drawn in docs/architecture.md.

    python3 tools/check-layers.py [SOURCE_DIR]

The core (compute/) and the programs without widgets (casefile/, cli/) include no Qt and no
shell folder; each shell folder includes only itself and the folders below it. Run by the test
command (tools/test.sh) and by ctest (check_layers).
"""

import os
import re
import sys

# folder: (the project folders its files may include, whether it may include Qt)
RULES = {
    "compute": ({"compute"}, False),
    "casefile": ({"compute", "casefile"}, False),
    "cli": ({"compute", "casefile", "cli", "i18n"}, False),
    "i18n": ({"compute", "i18n"}, True),
    "ui": ({"ui"}, True),
    "library": ({"compute", "casefile", "library"}, True),
    "reference": ({"compute", "ui", "reference"}, True),
    "output": ({"compute", "ui", "output"}, True),
    "wizard": ({"compute", "casefile", "library", "output", "reference", "ui", "wizard"}, True),
    "app": ({"compute", "casefile", "i18n", "library", "output", "reference", "ui", "wizard", "app"},
            True),
}
PROJECT = set(RULES) | {"bench", "tests"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
QT = re.compile(r"^Q[A-Za-z]*$|^Qt[A-Za-z]*/")


def problems(root):
    for folder, (allowed, qt) in sorted(RULES.items()):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp", ".inc")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        where = "%s:%d: #include %s" % (os.path.relpath(path, root), number,
                                                        target)
                        if QT.match(target):
                            if not qt:
                                yield "%s: %s/ includes no Qt" % (where, folder)
                            continue
                        top = target.split("/")[0] if "/" in target else None
                        if top in PROJECT and top not in allowed:
                            yield "%s: %s/ may not include %s/" % (where, folder, top)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    found = list(problems(root))
    for p in found:
        print(p)
    if found:
        print("check-layers: %d include(s) across the layers (see docs/architecture.md)"
              % len(found), file=sys.stderr)
        return 1
    print("check-layers: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
