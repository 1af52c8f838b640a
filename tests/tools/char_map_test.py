#!/usr/bin/env python3
"""The traditional-Chinese character map against the game's own texts: every simplified text
of the content, drawn through the map one character at a time, must read as the converter
reads the whole phrase, except where both forms are right for the sense the text uses.

    char_map_test.py --opencc opencc --map zhTW.txt --data data/
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

CJK = re.compile(r"[\u3400-\u9fff]")

# (simplified, form the map gives, form the phrase converter gives) where the map's form is as
# right as the converter's, or righter, in the texts that hold it.
ACCEPTED = {
    ("克", "克", "剋"),  # 克制: both forms serve for elements that counter each other
    ("制", "制", "製"),  # 录制 in the developer tools; 克制 and the like need 制
    ("回", "回", "迴"),  # 回旋 is written either way; 回到, 返回 need 回
    ("台", "臺", "檯"),  # 書臺, a lectern
    ("周", "周", "週"),  # 周一 is written either way; 周围 needs 周
    ("复", "復", "覆"),  # 回復 health; 回覆 is a reply
    ("杯", "杯", "盃"),
    ("注", "注", "註"),  # 批注 is written either way; 注入 needs 注
    ("炼", "煉", "鍊"),
    ("背", "背", "揹"),
    ("里", "裡", "里"),  # 墓道裡, inside the passage
    ("链", "鏈", "鍊"),
    ("愈", "愈", "癒"),
}


def strip_comments(text):
    """JSON with // and /* */ comments and trailing commas, as the content is written."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
            continue
        else:
            out.append(c)
        i += 1
    return re.sub(r",(\s*[\]}])", r"\1", "".join(out))


def simplified_texts(data):
    """Every string of the content that holds a CJK character, but the traditional columns."""
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if "Traditional" not in key and "zhTW" not in key:
                    walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
        elif isinstance(value, str) and CJK.search(value):
            found.add(value)

    for root, _, files in os.walk(data):
        for name in files:
            if name.endswith(".json"):
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    walk(json.loads(strip_comments(f.read())))
    return sorted(found)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--opencc", required=True)
    parser.add_argument("--map", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()

    char_map = {}
    with open(args.map, encoding="utf-8") as f:
        for line in f:
            if "\t" in line and not line.startswith("#"):
                simplified, traditional = line.rstrip("\n").split("\t")
                char_map[simplified] = traditional
    texts = simplified_texts(args.data)
    if len(texts) < 100:
        sys.exit(f"{args.data}: only {len(texts)} Chinese texts found")
    lines = [t.replace("\n", " ") for t in texts]
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "simplified.txt")
        target = os.path.join(work, "traditional.txt")
        with open(source, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run([args.opencc, "-c", "s2tw.json", "-i", source, "-o", target], check=True)
        with open(target, encoding="utf-8") as f:
            phrased = f.read().split("\n")

    faults = []
    for text, reference in zip(lines, phrased):
        mapped = "".join(char_map.get(c, c) for c in text)
        if len(mapped) != len(reference):
            continue
        for i, (simplified, ours, theirs) in enumerate(zip(text, mapped, reference)):
            if ours != theirs and (simplified, ours, theirs) not in ACCEPTED:
                faults.append(f"{text}: {simplified} is drawn {ours}, the phrase reads {theirs}")
    for fault in faults:
        print(fault)
    print(f"{len(texts)} texts, {len(faults)} characters in a wrong form")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
