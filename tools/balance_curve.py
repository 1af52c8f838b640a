#!/usr/bin/env python3
"""Writes the monsters' strength into the level table: for each level row past chapter 1's,
`LevelDifficultyIncrease` (health) and `LevelDifficultyIncreaseDmg` (attack) become the
chapter's factor times 1 + 5 % per level after the chapter's first. The factors are the ones
below, chapter 1 to 10; the rows keep their order and their one-line form.

    tools/balance_curve.py [data/RefData/Level.json]
"""
import json
import re
import sys

HEALTH = [1.0, 2.2, 3.0, 3.5, 4.1, 5.0, 4.7, 5.4, 5.0, 5.8]
ATTACK = [1.0, 8.0, 13.0, 8.0, 12.0, 21.0, 16.0, 17.0, 11.0, 20.0]
PER_LEVEL = 0.05
# Chapter 1's rows (and the tutorial's) keep the values they were tuned with.
FIRST_TUNED_ROW = 11


def rewrite(line):
    text = line.strip().rstrip(",")
    if not text.startswith("{"):
        return line
    row = json.loads(text)
    if row["Id"] < FIRST_TUNED_ROW:
        return line
    step = 1.0 + PER_LEVEL * (row["Level"] - 1)
    health = round(HEALTH[row["Chapter"] - 1] * step, 2)
    attack = round(ATTACK[row["Chapter"] - 1] * step, 2)
    line = re.sub(r'"LevelDifficultyIncrease": [0-9.]+', f'"LevelDifficultyIncrease": {health}', line)
    return re.sub(r'"LevelDifficultyIncreaseDmg": [0-9.]+', f'"LevelDifficultyIncreaseDmg": {attack}', line)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/RefData/Level.json"
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    with open(path, "w", encoding="utf-8") as table:
        table.write("\n".join(rewrite(line) for line in lines))


if __name__ == "__main__":
    main()
