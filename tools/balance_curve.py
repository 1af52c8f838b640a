#!/usr/bin/env python3
"""Writes the monsters' strength into the level table: for each level row past chapter 1's,
`LevelDifficultyIncrease` (health) and `LevelDifficultyIncreaseDmg` (attack) become the
chapter's factor times 1 + 5 % per level after the chapter's first. The factors are the ones
below, chapter 1 to 10.

A level with a boss step (a mission row of kind 4) takes its health times `BOSS_LEVEL_HEALTH`,
so that a boss fight stays well inside three minutes while the ordinary levels last longer.
The bosses that a fresh hero finds hardest for their level take their attack times the factor
in `EASED`, so that a chapter is lost over its levels rather than at one wall. The rows keep
their order and their one-line form.

    tools/balance_curve.py [data/RefData/Level.json [data/RefData/MissionConfig.json]]
"""
import json
import re
import sys

HEALTH = [1.0, 3.08, 4.45, 5.49, 6.77, 8.68, 8.55, 10.28, 9.94, 12.02]
ATTACK = [1.0, 8.8, 15.16, 9.86, 15.58, 28.64, 22.88, 25.43, 17.18, 32.56]
PER_LEVEL = 0.05
BOSS_LEVEL_HEALTH = 0.79
# (chapter, level): attack factor.
EASED = {(2, 8): 0.92, (4, 8): 0.72, (5, 9): 0.67, (6, 7): 0.75, (6, 9): 0.6, (6, 10): 0.77,
         (7, 8): 0.75, (7, 10): 0.72, (9, 7): 0.81, (10, 7): 0.6, (10, 9): 0.93, (10, 10): 0.88}
# Chapter 1's rows (and the tutorial's) keep the values they were tuned with.
FIRST_TUNED_ROW = 11
BOSS_STEP = 4


def rows(lines):
    for line in lines:
        text = line.strip().rstrip(",")
        if text.startswith("{"):
            yield json.loads(text)


def boss_levels(missions):
    """(chapter, level) of every level with a boss step; a mission's id is chapter, level, step."""
    return {(row["Id"] // 1000, row["Id"] % 1000 // 10) for row in rows(missions)
            if row["MissonType"] == BOSS_STEP}


def rewrite(line, bosses):
    text = line.strip().rstrip(",")
    if not text.startswith("{"):
        return line
    row = json.loads(text)
    if row["Id"] < FIRST_TUNED_ROW:
        return line
    where = (row["Chapter"], row["Level"])
    step = 1.0 + PER_LEVEL * (row["Level"] - 1)
    health = HEALTH[row["Chapter"] - 1] * step * (BOSS_LEVEL_HEALTH if where in bosses else 1.0)
    attack = ATTACK[row["Chapter"] - 1] * step * EASED.get(where, 1.0)
    line = re.sub(r'"LevelDifficultyIncrease": [0-9.]+', f'"LevelDifficultyIncrease": {round(health, 2)}', line)
    return re.sub(r'"LevelDifficultyIncreaseDmg": [0-9.]+', f'"LevelDifficultyIncreaseDmg": {round(attack, 2)}',
                  line)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/RefData/Level.json"
    missions = sys.argv[2] if len(sys.argv) > 2 else path.replace("Level.json", "MissionConfig.json")
    with open(missions, encoding="utf-8") as table:
        bosses = boss_levels(table.read().split("\n"))
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    with open(path, "w", encoding="utf-8") as table:
        table.write("\n".join(rewrite(line, bosses) for line in lines))


if __name__ == "__main__":
    main()
