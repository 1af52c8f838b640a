#!/usr/bin/env python3
"""Checks the layering of src/: a file includes its own layer and those below, never one
above, and only the engine includes the outside libraries that it wraps.

The fight's folders are ranked among themselves as well, bottom first: a folder includes
those ranked below it, and an upward include inside the fight fails as one between layers does.

    check_layers.py [--src DIR]
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The fight's folders, bottom first; each is layer 5 at its own rank.
FIGHT = [
    "fight/messages",
    "fight/stats",
    "fight/records",
    "fight/model",
    "fight/camera",
    "fight/fighter",
    "fight/skill",
    "fight/controls",
    "fight/ai",
    "fight/buff",
    "fight/hero",
    "fight/mode",
    "ui/fight",
    "fight/setup",
]

# Folder prefix -> rank. The longest matching prefix wins, so a subfolder takes its folder's
# rank. Ranks compare as tuples: (4,) < (5, i) < (6,).
LAYERS = {
    "engine": (0,),
    "foundation": (1,),
    "config": (2,),
    "profile": (3,),
    "services": (3,),
    "ui/framework": (4,),
    **{folder: (5, rank) for rank, folder in enumerate(FIGHT)},
    "content": (6,),
    "ui/lobby": (6,),
    "ui/gear": (6,),
    "ui/shop": (6,),
    "devtools": (7,),
    "app": (7,),
}

# Headers of the libraries that only the engine may include.
ENGINE_ONLY = re.compile(
    r"^(SDL|GL/|GLES|epoxy/|ft2build|freetype/|btBullet|Bullet|BulletCollision|LinearMath|"
    r"recastnavigation/|Recast|Detour|sqlite3|AL/|sndfile|curl/|md5\.h|imgui)"
)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(relative):
    """(prefix, rank) of the longest prefix that holds the path, or None."""
    best = None
    for prefix, rank in LAYERS.items():
        if relative == prefix or relative.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, rank)
    return best


def named(layer):
    prefix, rank = layer
    return f"layer {'.'.join(map(str, rank))} ({prefix})"


def scan(src):
    """The faults, in tree order."""
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".inl"}:
            continue
        relative = path.relative_to(src).as_posix()
        own = layer_of(relative)
        if own is None:
            faults.append(f"src/{relative}: not in any layer")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match[2]
            where = f"src/{relative}:{number}"
            if own[1] != (0,) and ENGINE_ONLY.match(target):
                faults.append(f"{where}: only the engine may include <{target}>")
            if not (src / target).exists():
                continue
            theirs = layer_of(target)
            if theirs is not None and theirs[1] > own[1]:
                faults.append(f"{where}: {named(own)} includes {named(theirs)}: {target}")
            if own[1] == (0,) and not target.startswith("engine/"):
                faults.append(f"{where}: the engine includes game code: {target}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, help="the source tree (default: the repository's src/)")
    args = parser.parse_args()
    faults = scan((args.src or ROOT / "src").resolve())
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
