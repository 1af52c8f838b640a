#!/usr/bin/env python3
"""The level-cost table, RefData/EquipLevel: one row per item level.

Equipment and relics both read it. Leaving level L costs floor(base gold x (1 + CostGD / 100))
gold and floor(base materials x (1 + CostMat / 100)) materials, where the bases belong to the
item. Each level makes the next step a fixed share dearer, materials half as fast as gold.

    equip_level.py --out build/release/data/RefData/EquipLevel.json
"""
import table_rows

# Item levels that have a row; an item never rises past the last.
FIRST_LEVEL = 1
LAST_LEVEL = 90
# Surcharge in percent that each level adds to the gold of the step up from it.
GOLD_SURCHARGE_PER_LEVEL = 10
# Likewise for the upgrade materials.
MATERIAL_SURCHARGE_PER_LEVEL = 5


def rows():
    table = []
    for level in range(FIRST_LEVEL, LAST_LEVEL + 1):
        climbed = level - FIRST_LEVEL
        table.append({
            "Id": level,  # the item level the row is for
            # Stats by level are read but nothing uses them: all zero.
            "Attack": 0, "Speed": 0, "Hp": 0, "Defense": 0, "Gold": 0,
            "CostGD": GOLD_SURCHARGE_PER_LEVEL * climbed,  # % on the gold of leaving this level
            "CostMat": MATERIAL_SURCHARGE_PER_LEVEL * climbed,  # % on the materials of leaving it
        })
    return table


if __name__ == "__main__":
    table_rows.main(rows, __doc__.splitlines()[0])
