#!/usr/bin/env python3
"""Checks the layering of src/: a file includes its own layer and those below, never one
above, and only the engine includes the outside libraries that it wraps.

The fight's folders are ranked among themselves as well, bottom first: a folder includes
those ranked below it, and an upward include inside the fight fails. While such includes are
being cut, tools/layers_pending.txt may list them (there is no list while none is left): a
listed one passes, and a listed one that is gone fails, so that the list only shrinks.

    check_layers.py [--src DIR] [--pending FILE]
    check_layers.py --write-pending [--allow-new]

--write-pending rewrites the list without the lines that are gone (and removes it once it is
empty); with --allow-new it lists every upward include inside the fight that there is today.
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PENDING = ROOT / "tools" / "layers_pending.txt"
PENDING_HEADER = """\
# The upward includes inside the fight that are still to be cut: "file: include", one a
# line, sorted. tools/check_layers.py fails on an upward include inside the fight that is not
# listed here and on a line that no longer names one, so this list only shrinks;
# `python3 tools/check_layers.py --write-pending` drops the lines that are gone.
"""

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
    """The faults in tree order, each with the pending line that may excuse it (for an upward
    include inside the fight) or None."""
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".inl"}:
            continue
        relative = path.relative_to(src).as_posix()
        own = layer_of(relative)
        if own is None:
            faults.append((f"src/{relative}: not in any layer", None))
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match[2]
            where = f"src/{relative}:{number}"
            if own[1] != (0,) and ENGINE_ONLY.match(target):
                faults.append((f"{where}: only the engine may include <{target}>", None))
            if not (src / target).exists():
                continue
            theirs = layer_of(target)
            if theirs is not None and theirs[1] > own[1]:
                inside = own[1][0] == theirs[1][0]
                faults.append((f"{where}: {named(own)} includes {named(theirs)}: {target}",
                               f"src/{relative}: {target}" if inside else None))
            if own[1] == (0,) and not target.startswith("engine/"):
                faults.append((f"{where}: the engine includes game code: {target}", None))
    return faults


def read_pending(pending):
    """The listed lines with their numbers; none when there is no list."""
    if pending is None or not pending.exists():
        return []
    lines = enumerate(pending.read_text().splitlines(), 1)
    return [(number, line.strip()) for number, line in lines
            if line.strip() and not line.lstrip().startswith("#")]


def write_pending(pending, lines):
    if lines:
        pending.write_text(PENDING_HEADER + "".join(f"{line}\n" for line in sorted(lines)))
    elif pending.exists():
        pending.unlink()


def shown(path):
    return path.relative_to(ROOT).as_posix() if path.is_relative_to(ROOT) else str(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", type=Path, help="the source tree (default: the repository's src/)")
    parser.add_argument("--pending", type=Path,
                        help="the list of upward includes still to be cut (default: "
                        "tools/layers_pending.txt for the repository's src/, none for another tree)")
    parser.add_argument("--write-pending", action="store_true",
                        help="drop the listed lines that are gone")
    parser.add_argument("--allow-new", action="store_true",
                        help="with --write-pending: also list the upward includes not yet listed")
    args = parser.parse_args()
    src = (args.src or ROOT / "src").resolve()
    pending = args.pending or (None if args.src else PENDING)
    if args.allow_new and not args.write_pending:
        parser.error("--allow-new goes with --write-pending")
    if args.write_pending and pending is None:
        parser.error("--write-pending needs --pending for another tree")

    faults = scan(src)
    upward = {excuse for _, excuse in faults if excuse}
    listed = read_pending(pending)
    if args.write_pending:
        kept = upward if args.allow_new else upward & {line for _, line in listed}
        write_pending(pending, kept)
        listed = read_pending(pending)

    held = {line for _, line in listed}
    report = [text for text, excuse in faults if excuse is None or excuse not in held]
    report += [f"{shown(pending)}:{number}: {line}: listed, but not an upward include inside the fight"
               for number, line in listed if line not in upward]
    for fault in report:
        print(fault)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
