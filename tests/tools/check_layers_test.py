#!/usr/bin/env python3
"""The layer check on small source trees: an upward include inside the fight fails unless the
list of includes still to be cut holds it, a listed line that is gone fails, and the rules
between layers stay as strict as the list leaves them.

    check_layers_test.py
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

UPWARD = {
    "fight/fighter/a.cpp": '#include "fight/fighter/a.h"\n\n#include "fight/mode/b.h"\n',
    "fight/fighter/a.h": "",
    "fight/mode/b.h": "",
}
UPWARD_FAULT = ("src/fight/fighter/a.cpp:3: layer 5.5 (fight/fighter) includes layer 5.11 "
                "(fight/mode): fight/mode/b.h")
UPWARD_LINE = "src/fight/fighter/a.cpp: fight/mode/b.h"
DOWNWARD = {
    "fight/mode/b.cpp": '#include "fight/fighter/a.h"\n',
    "fight/fighter/a.h": "",
}
TO_LOBBY = {
    "fight/mode/b.cpp": '#include "ui/lobby/c.h"\n',
    "ui/lobby/c.h": "",
}

# name, tree, pending lines (None: no list), exit code, a line that the output holds
CASES = [
    ("upward inside the fight", UPWARD, None, 1, UPWARD_FAULT),
    ("the same include downward", DOWNWARD, None, 0, None),
    ("a subfolder takes its folder's rank", {
        "fight/fighter/roster/r.cpp": '#include "fight/skill/triggers/t.h"\n',
        "fight/skill/triggers/t.h": "",
    }, None, 1, "src/fight/fighter/roster/r.cpp:1: layer 5.5 (fight/fighter) includes layer 5.6 "
     "(fight/skill): fight/skill/triggers/t.h"),
    ("an unranked folder of the fight", {"fight/x/c.cpp": ""}, None, 1,
     "src/fight/x/c.cpp: not in any layer"),
    ("between layers", TO_LOBBY, None, 1,
     "src/fight/mode/b.cpp:1: layer 5.11 (fight/mode) includes layer 6 (ui/lobby): ui/lobby/c.h"),
    ("a listed upward include", UPWARD, [UPWARD_LINE], 0, None),
    ("a listed line that no longer exists", DOWNWARD, [UPWARD_LINE], 1,
     f"pending.txt:2: {UPWARD_LINE}: listed, but not an upward include inside the fight"),
    ("between layers, listed", TO_LOBBY, ["src/fight/mode/b.cpp: ui/lobby/c.h"], 1,
     "src/fight/mode/b.cpp:1: layer 5.11 (fight/mode) includes layer 6 (ui/lobby): ui/lobby/c.h"),
]


class CheckLayers(unittest.TestCase):
    def fresh(self):
        """An empty folder for one tree; the list, when there is one, lies beside its src/."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.pending = self.root / "pending.txt"

    def tree(self, files):
        for relative, text in files.items():
            path = self.root / "src" / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def check(self, *options):
        # The fixture lies outside the repository, so the list is shown by its full path.
        result = subprocess.run(
            [sys.executable, "-B", str(CHECKER), "--src", str(self.root / "src"), *options],
            capture_output=True, text=True)
        self.assertEqual(result.stderr, "")
        return result.returncode, result.stdout.replace(f"{self.root}/", "")

    def test_cases(self):
        for name, files, pending, code, line in CASES:
            with self.subTest(name):
                self.fresh()
                self.tree(files)
                options = []
                if pending is not None:
                    self.pending.write_text("# still to be cut\n" + "".join(f"{p}\n" for p in pending))
                    options = ["--pending", str(self.pending)]
                got_code, output = self.check(*options)
                self.assertEqual(got_code, code, output)
                if line:
                    self.assertIn(line, output.splitlines())

    def test_write_pending_only_drops_lines_unless_told_to_add(self):
        self.fresh()
        self.tree({**UPWARD, "fight/ai/d.cpp": '#include "fight/mode/b.h"\n'})
        gone = "src/fight/camera/e.cpp: fight/mode/b.h"
        self.pending.write_text(f"{gone}\n{UPWARD_LINE}\n")
        code, output = self.check("--pending", str(self.pending), "--write-pending")
        self.assertEqual(code, 1)
        self.assertEqual(output.splitlines(), [
            "src/fight/ai/d.cpp:1: layer 5.8 (fight/ai) includes layer 5.11 (fight/mode): fight/mode/b.h"])
        self.assertEqual(self.listed(), [UPWARD_LINE])

        code, output = self.check("--pending", str(self.pending), "--write-pending", "--allow-new")
        self.assertEqual((code, output), (0, ""))
        self.assertEqual(self.listed(), ["src/fight/ai/d.cpp: fight/mode/b.h", UPWARD_LINE])

        (self.root / "src/fight/ai/d.cpp").write_text("")
        (self.root / "src/fight/fighter/a.cpp").write_text("")
        code, output = self.check("--pending", str(self.pending), "--write-pending")
        self.assertEqual((code, output), (0, ""))
        self.assertFalse(self.pending.exists(), "an empty list is removed")

    def listed(self):
        return [line for line in self.pending.read_text().splitlines() if not line.startswith("#")]


if __name__ == "__main__":
    unittest.main()
