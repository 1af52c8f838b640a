#!/usr/bin/env python3
"""Checks the flat art under data/ against what the SVG rasteriser draws.

The rasteriser silently leaves out text, use, image and pattern, ignores filters, clip paths
and masks, draws rgba(), hsl(), currentColor and colour names grey, drops the alpha of
#RRGGBBAA, and draws a gradient flat when its coordinates are 0-1 fractions or when it is
used before it is defined. None of that shows as an error at load time, so this looks for it.
It also checks the nine-slice borders of the root element ("left bottom right top").

    tools/check_art.py                 every .svg under data/ and dist/ (the desktop icon)
    tools/check_art.py FILE_OR_DIR...  only those
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SVG_NS = "{http://www.w3.org/2000/svg}"

NOT_DRAWN = {"text", "tspan", "textPath", "use", "image", "pattern", "filter", "clipPath", "mask",
             "foreignObject", "symbol"}
IGNORED_ATTRS = {"filter", "clip-path", "mask", "paint-order"}
PAINT_ATTRS = {"fill", "stroke", "stop-color"}
HEX_COLOUR = re.compile(r"#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})")
URL = re.compile(r"url\(#([^)]+)\)")
GRADIENT_COORDS = {
    "linearGradient": ("x1", "y1", "x2", "y2"),
    "radialGradient": ("cx", "cy", "r", "fx", "fy"),
}


def local(tag):
    return tag[len(SVG_NS):] if tag.startswith(SVG_NS) else tag


def style_items(element):
    """The element's paint attributes, with those of its style attribute."""
    items = dict(element.attrib)
    for part in element.get("style", "").split(";"):
        if ":" in part:
            key, value = part.split(":", 1)
            items[key.strip()] = value.strip()
    return items


def check_paint(value):
    """The reason a paint value would not draw as written, or None."""
    if value in ("none", "") or HEX_COLOUR.fullmatch(value) or URL.fullmatch(value):
        return None
    if re.fullmatch(r"#[0-9a-fA-F]{8}", value):
        return "loses its alpha (use fill-opacity or stop-opacity)"
    return "draws grey (write it as #RRGGBB)"


def check_slice(root, problems):
    text = root.get("data-slice")
    if text is None:
        return
    try:
        left, bottom, right, top = (float(v) for v in text.split())
    except ValueError:
        problems.append(f'data-slice "{text}": must be four numbers, left bottom right top')
        return
    try:
        width, height = float(root.get("width")), float(root.get("height"))
    except (TypeError, ValueError):
        problems.append("data-slice needs the root's width and height in pixels")
        return
    if min(left, bottom, right, top) < 0:
        problems.append(f'data-slice "{text}": borders cannot be negative')
    if left + right >= width or top + bottom >= height:
        problems.append(f'data-slice "{text}": borders leave no middle in {width:g} x {height:g}')


def check_file(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return [f"not well-formed: {error}"]
    if local(root.tag) != "svg":
        return ["the root element is not svg"]
    check_slice(root, problems)
    defined = set()
    # Document order matters: a gradient must precede the shapes that use it.
    for element in root.iter():
        name = local(element.tag)
        where = f"<{name}" + (f' id="{element.get("id")}"' if element.get("id") else "") + ">"
        if name in NOT_DRAWN:
            problems.append(f"{where}: is not drawn")
        for key, value in style_items(element).items():
            if key in IGNORED_ATTRS:
                problems.append(f"{where}: {key} is ignored")
            if key in PAINT_ATTRS:
                reason = check_paint(value.strip())
                if reason:
                    problems.append(f'{where}: {key} "{value}" {reason}')
                for ref in URL.findall(value):
                    if ref not in defined:
                        problems.append(f"{where}: {key} uses #{ref} before it is defined")
        if name in GRADIENT_COORDS:
            if element.get("gradientUnits") != "userSpaceOnUse":
                for coord in GRADIENT_COORDS[name]:
                    value = element.get(coord)
                    if value is not None and not value.strip().endswith("%"):
                        problems.append(f'{where}: {coord}="{value}" draws flat (use a percentage)')
        if element.get("id"):
            defined.add(element.get("id"))
    return problems


def main(args):
    targets = [Path(a) for a in args] or [ROOT / "data", ROOT / "dist"]
    files = []
    for target in targets:
        files += sorted(target.rglob("*.svg")) if target.is_dir() else [target]
    failed = 0
    for file in files:
        for problem in check_file(file):
            shown = file.relative_to(ROOT) if file.resolve().is_relative_to(ROOT) else file
            print(f"{shown}: {problem}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
