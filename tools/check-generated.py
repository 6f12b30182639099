#!/usr/bin/env python3
"""Fails when a generated table of the tests is stale: each generator is run again and its
output compared, byte for byte, with the file kept in the repository.

    python3 tools/check-generated.py [SOURCE_DIR]

The generators are the independent reference models of the tests (written from the published
formulae, not from the C++ code); a change to a model without its table, or to a table by hand,
fails here. Run by the test command (tools/test.sh) and by ctest (generated_current).
"""

import os
import shutil
import subprocess
import sys
import tempfile

# Generators that print their table: (script, table), both from the source folder.
PRINTED = [
    ("tests/compute/reference/model_problems.py", "tests/compute/reference/ModelCases.inc"),
    ("tests/wizard/reference/window_cases.py", "tests/wizard/reference/WindowCases.inc"),
]
# The crossing model writes its tables beside itself and the answers of the crossing examples;
# it runs in a copy of the folders it reads and writes.
CROSSING_FOLDER = "tests/compute/reference"
CROSSING_SCRIPT = "crossing_reference.py"
CROSSING_INPUTS = ["examples/crossings.jsonl"]
CROSSING_OUTPUTS = [
    "tests/compute/reference/CrossingCases.inc",
    "tests/compute/reference/CrossingSmall.inc",
    "tests/cli/reference/crossings-answers.jsonl",
]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    stale = []
    for script, table in PRINTED:
        out = subprocess.run([sys.executable, os.path.join(root, script)], check=True,
                             stdout=subprocess.PIPE, cwd=root).stdout
        if out != read(os.path.join(root, table)):
            stale.append((table, script))
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(os.path.join(root, CROSSING_FOLDER), os.path.join(copy, CROSSING_FOLDER))
        for path in CROSSING_INPUTS:
            if os.path.exists(os.path.join(root, path)):
                os.makedirs(os.path.dirname(os.path.join(copy, path)), exist_ok=True)
                shutil.copy(os.path.join(root, path), os.path.join(copy, path))
        subprocess.run([sys.executable, os.path.join(copy, CROSSING_FOLDER, CROSSING_SCRIPT)],
                       check=True, stdout=subprocess.DEVNULL, cwd=copy)
        for path in CROSSING_OUTPUTS:
            kept = os.path.join(root, path)
            made = os.path.join(copy, path)
            if os.path.exists(kept) != os.path.exists(made) or (
                    os.path.exists(kept) and read(kept) != read(made)):
                stale.append((path, os.path.join(CROSSING_FOLDER, CROSSING_SCRIPT)))
    for table, script in stale:
        print("%s is stale: run python3 %s and keep its output" % (table, script))
    if stale:
        return 1
    print("check-generated: every generated table is current")
    return 0


if __name__ == "__main__":
    sys.exit(main())
