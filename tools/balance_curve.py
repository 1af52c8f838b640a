#!/usr/bin/env python3
"""Writes the monsters' strength into the level table: for each level row past chapter 1's,
`LevelDifficultyIncrease` (health) and `LevelDifficultyIncreaseDmg` (attack) become the
chapter's factor times 1 + 5 % per level after the chapter's first. The factors are the ones
below, chapter 1 to 10.

A level with a boss step (a mission row of kind 4) takes its health times `BOSS_LEVEL_HEALTH`
and its attack times `BOSS_LEVEL_ATTACK`, so that a boss fight stays well inside three minutes
and a chapter is lost over its ordinary levels rather than at one boss. The other levels of a
chapter in `ORDINARY_LEVEL_ATTACK` take their attack times its factor: chapter 10's, whose waves
come further apart (their steps' `SpawnTime` in the mission table), hit harder. The levels that
hold the hero longest (mostly bosses) take their attack (`EASED`) and health (`EASED_HEALTH`)
times a factor of their own on top. The rows keep their order and their one-line form.

    tools/balance_curve.py [data/RefData/Level.json [data/RefData/MissionConfig.json]]
"""
import json
import re
import sys

HEALTH = [1.0, 4.6, 8.3, 9.9, 11.5, 15.12, 15.5, 15.9, 17.3, 19.0]
ATTACK = [1.0, 7.47, 25.1, 15.25, 13.66, 45.33, 17.76, 18.28, 14.58, 18.38]
PER_LEVEL = 0.05
BOSS_LEVEL_HEALTH = 0.55
BOSS_LEVEL_ATTACK = 0.964
# chapter: attack factor of its levels without a boss.
ORDINARY_LEVEL_ATTACK = {10: 1.12}
# (chapter, level): attack factor.
EASED = {(2, 8): 0.6, (3, 5): 0.8, (3, 8): 0.8, (4, 5): 0.6, (4, 8): 0.35, (4, 10): 0.6, (5, 5): 0.6,
         (5, 9): 0.3, (5, 10): 0.45, (6, 5): 0.5, (6, 7): 0.3, (6, 9): 0.35, (6, 10): 0.65, (7, 4): 0.6,
         (7, 5): 0.7, (7, 8): 0.3, (7, 10): 0.45, (8, 5): 0.8, (8, 7): 0.45, (8, 10): 0.6, (9, 5): 0.6,
         (9, 7): 0.35, (9, 9): 0.4, (10, 5): 0.75, (10, 6): 0.8, (10, 7): 0.4, (10, 9): 0.3,
         (10, 10): 0.75}
# (chapter, level): health factor, for the bosses that the hero wears down too slowly.
EASED_HEALTH = {(2, 8): 0.7, (4, 5): 0.8, (4, 8): 0.7, (4, 10): 0.8, (5, 9): 0.6, (5, 10): 0.8, (6, 5): 0.5,
                (6, 9): 0.6, (7, 5): 0.7, (7, 8): 0.8, (7, 10): 0.8, (8, 7): 0.8, (8, 10): 0.8, (9, 7): 0.85,
                (9, 9): 0.65, (10, 9): 0.55}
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
    health = (HEALTH[row["Chapter"] - 1] * step * (BOSS_LEVEL_HEALTH if where in bosses else 1.0) *
              EASED_HEALTH.get(where, 1.0))
    ordinary = ORDINARY_LEVEL_ATTACK.get(row["Chapter"], 1.0)
    attack = (ATTACK[row["Chapter"] - 1] * step * (BOSS_LEVEL_ATTACK if where in bosses else ordinary) *
              EASED.get(where, 1.0))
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
