#!/usr/bin/env python3
"""The sprite bake on a folder of one sprite: it writes the index and one page, and takes away
the pages that an earlier, larger bake of the folder left past its last one, since the install
ships the baked folder whole.

    bake_sprites_test.py BAKE_SPRITES SVG
"""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = SVG = None


class BakeSprites(unittest.TestCase):
    def test_a_shorter_bake_leaves_no_page_of_the_longer_one(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "data" / "Icons").mkdir(parents=True)
            shutil.copy(SVG, root / "data" / "Icons" / "One.svg")
            baked = root / "out" / "Baked"
            baked.mkdir(parents=True)
            for stale in ("Icons.0.page", "Icons.1.page", "Icons.2.page"):
                (baked / stale).write_bytes(b"an earlier bake")
            (baked / "Other.1.page").write_bytes(b"another folder's")

            result = subprocess.run([BAKE, str(root / "data"), str(root / "out"), "1", "Icons", "One.svg"],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(sorted(p.name for p in baked.iterdir()),
                             ["Icons.0.page", "Icons.sprites", "Other.1.page"])
            self.assertNotEqual((baked / "Icons.0.page").read_bytes(), b"an earlier bake")


if __name__ == "__main__":
    BAKE, SVG = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
