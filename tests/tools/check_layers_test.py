#!/usr/bin/env python3
"""The layer check on small source trees: an upward include inside the fight fails, as one
between layers does, and the same include downward passes.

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
DOWNWARD = {
    "fight/mode/b.cpp": '#include "fight/fighter/a.h"\n',
    "fight/fighter/a.h": "",
}
TO_LOBBY = {
    "fight/mode/b.cpp": '#include "ui/lobby/c.h"\n',
    "ui/lobby/c.h": "",
}

# name, tree, exit code, a line that the output holds
CASES = [
    ("upward inside the fight", UPWARD, 1, UPWARD_FAULT),
    ("the same include downward", DOWNWARD, 0, None),
    ("a subfolder takes its folder's rank", {
        "fight/fighter/roster/r.cpp": '#include "fight/skill/triggers/t.h"\n',
        "fight/skill/triggers/t.h": "",
    }, 1, "src/fight/fighter/roster/r.cpp:1: layer 5.5 (fight/fighter) includes layer 5.6 "
     "(fight/skill): fight/skill/triggers/t.h"),
    ("an unranked folder of the fight", {"fight/x/c.cpp": ""}, 1,
     "src/fight/x/c.cpp: not in any layer"),
    ("between layers", TO_LOBBY, 1,
     "src/fight/mode/b.cpp:1: layer 5.11 (fight/mode) includes layer 6 (ui/lobby): ui/lobby/c.h"),
]


class CheckLayers(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as folder:
            src = Path(folder) / "src"
            for relative, text in files.items():
                path = src / relative
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            result = subprocess.run([sys.executable, "-B", str(CHECKER), "--src", str(src)],
                                    capture_output=True, text=True)
        self.assertEqual(result.stderr, "")
        return result.returncode, result.stdout

    def test_cases(self):
        for name, files, code, line in CASES:
            with self.subTest(name):
                got_code, output = self.check(files)
                self.assertEqual(got_code, code, output)
                if line:
                    self.assertIn(line, output.splitlines())


if __name__ == "__main__":
    unittest.main()
