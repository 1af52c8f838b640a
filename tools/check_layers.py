#!/usr/bin/env python3
"""Checks the layering of src/: a file includes its own layer and those below, never one
above, and only the engine includes the outside libraries that it wraps."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

# Folder prefix -> layer. The longest matching prefix wins.
LAYERS = {
    "engine": 0,
    "foundation": 1,
    "config": 2,
    "profile": 3,
    "services": 3,
    "ui/framework": 4,
    "fight": 5,
    "ui/fight": 5,
    "content": 6,
    "ui/lobby": 6,
    "ui/gear": 6,
    "ui/shop": 6,
    "devtools": 7,
    "app": 7,
}

# Headers of the libraries that only the engine may include.
ENGINE_ONLY = re.compile(
    r"^(SDL|GL/|GLES|epoxy/|ft2build|freetype/|btBullet|Bullet|BulletCollision|LinearMath|"
    r"recastnavigation/|Recast|Detour|sqlite3|AL/|sndfile|curl/|md5\.h|imgui)"
)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(relative):
    best = None
    for prefix, layer in LAYERS.items():
        if relative == prefix or relative.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, layer)
    return best[1] if best else None


def main():
    faults = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".inl"}:
            continue
        relative = path.relative_to(SRC).as_posix()
        own = layer_of(relative)
        if own is None:
            faults.append(f"src/{relative}: not in any layer")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match[2]
            if own != 0 and ENGINE_ONLY.match(target):
                faults.append(f"src/{relative}:{number}: only the engine may include <{target}>")
            if (SRC / target).exists():
                theirs = layer_of(target)
                if theirs is not None and theirs > own:
                    faults.append(f"src/{relative}:{number}: layer {own} includes layer {theirs}: {target}")
                if own == 0 and not target.startswith("engine/"):
                    faults.append(f"src/{relative}:{number}: the engine includes game code: {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
