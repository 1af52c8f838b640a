#!/usr/bin/env python3
"""Writes a one-character map from simplified to traditional Chinese over the CJK characters
that the given fonts draw: one line "<simplified>\t<traditional>" for each character that the
converter changes into another character that the fonts also draw, or that PICKS below sends
to another form.

    make_char_map.py --opencc opencc --fc-query fc-query --config s2tw.json --out zhTW.txt FONT...
"""
import argparse
import os
import subprocess
import sys
import tempfile

# The unified ideographs, extension A and the compatibility block: what the fonts of the game
# cover of Chinese.
CJK_RANGES = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF)]

# Simplified characters with several traditional forms, where the converter's one-character
# pick is not the sense that the game's texts use: 遠征 (not 徵, to summon), 簽到 (not 籤, a lot
# drawn), 防禦, 餵給, 鬆手, 搖桿, 捨棄, 捲起, 日誌. A text whose character needs two forms is
# worded so that one form serves.
PICKS = {"征": "征", "签": "簽", "御": "禦", "喂": "餵", "松": "鬆",
         "杆": "桿", "舍": "捨", "卷": "捲", "志": "誌"}


def covered(fc_query, font):
    """Code points of a font (every face of a collection), from fontconfig's charset."""
    out = subprocess.run([fc_query, "--format=%{charset}\n", font], check=True, capture_output=True, text=True)
    points = set()
    for line in out.stdout.splitlines():
        for item in line.split():
            low, _, high = item.partition("-")
            points.update(range(int(low, 16), int(high or low, 16) + 1))
    return points


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--opencc", required=True)
    parser.add_argument("--fc-query", required=True)
    parser.add_argument("--config", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()

    drawn = set()
    for font in args.fonts:
        drawn |= covered(args.fc_query, font)
    chars = [chr(p) for p in sorted(drawn) if any(lo <= p <= hi for lo, hi in CJK_RANGES)]
    if not chars:
        sys.exit(f"{args.out}: the fonts draw no CJK characters: {' '.join(args.fonts)}")

    # One character a line, so that the converter takes each alone, without phrase context.
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "simplified.txt")
        target = os.path.join(work, "traditional.txt")
        with open(source, "w", encoding="utf-8") as f:
            f.write("\n".join(chars) + "\n")
        subprocess.run([args.opencc, "-c", args.config, "-i", source, "-o", target], check=True)
        with open(target, encoding="utf-8") as f:
            converted = f.read().split("\n")
    if len(converted) < len(chars):
        sys.exit(f"{args.out}: the converter gave {len(converted)} lines for {len(chars)} characters")

    lines = []
    for simplified, traditional in zip(chars, converted):
        traditional = PICKS.get(simplified, traditional)
        if len(traditional) == 1 and traditional != simplified and ord(traditional) in drawn:
            lines.append(f"{simplified}\t{traditional}")
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(f"# Simplified to traditional, one character each ({args.config}); made at build time.\n")
        f.write("\n".join(lines) + "\n")
    print(f"{args.out}: {len(lines)} of {len(chars)} characters mapped")


if __name__ == "__main__":
    main()
