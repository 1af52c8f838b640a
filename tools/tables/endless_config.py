#!/usr/bin/env python3
"""The endless challenges, RefData/EndlessConfig: one row per challenge and stage.

Each of the five challenges (one a weekday) runs through the same twenty stages; the challenges
differ only in their names. A stage's monsters come from a range of wave groups until its
health budget is spent, and three end rewards are drawn from weighted ranges of reward ids.
The global settings scale health and attack further with the run's difficulty level, so the
rows rise gently.

    endless_config.py --out build/release/data/RefData/EndlessConfig.json
"""
import table_rows

# DayOfWeek (also the weekday, Monday 1, on which the lobby opens it), then the names and
# descriptions in Chinese and English. 1 fire, 2 ice, 3 water, 4 thunder, 5 no element.
CHALLENGES = [
    (1, "烈焰试炼", "Trial of Embers", "敌人身披烈焰，越战越凶。",
     "Foes wreathed in fire grow fiercer with every wave."),
    (2, "寒霜试炼", "Trial of Frost", "刺骨寒风中，敌人步步紧逼。",
     "Through a biting wind the foes press ever closer."),
    (3, "潮汐试炼", "Trial of Tides", "潮水退去，敌群如浪涌来。",
     "As the tide ebbs, foes surge in like waves."),
    (4, "雷霆试炼", "Trial of Storms", "雷声滚滚，敌人在闪电中现身。",
     "Thunder rolls and foes step out of the lightning."),
    (5, "钢铁试炼", "Trial of Steel", "没有元素相助，只凭刀锋取胜。",
     "No element to help you: only the blades decide."),
]
STAGES = 20

# TotalHp: the monster health that the stage spawns before it stops.
FIRST_STAGE_HEALTH_BUDGET = 300
HEALTH_BUDGET_PER_STAGE = 10
# BaseHp: health added to every monster of the stage.
MONSTER_HEALTH_PER_STAGE = 5
# LevelAttack: the attack of the stage's monsters, one more every few stages.
FIRST_ATTACK = 8
STAGES_PER_ATTACK = 4

# End rewards: ranges of reward ids "min_max" (max excluded), the gold rewards from small to
# large: 50-300, 500-1000 and 1500-5000 gold.
REWARD_RANGES = [(5001, 5005), (5005, 5008), (5008, 5011)]

# The stages fall into four quarters. Each quarter draws its waves from its own monster groups
# (MonsterPool "a_b", both included) and weighs the reward ranges above in its own way: later
# quarters pay large gold more often. The groups bring in the campaign's ordinary monsters
# chapter by chapter: 101-104 the meadow's, 105-110 those that chapters 2 to 8 introduce, 111
# and 112 mixes of them. A monster that a later chapter introduces joins the pools as a slot of
# one of these groups, or in a new group 113-199 with the quarter's range widened to take it.
QUARTERS = [
    # (last stage of the quarter, first group, last group, weight of each reward range)
    (5, 101, 103, (70, 25, 5)),
    (10, 104, 106, (60, 30, 10)),
    (15, 107, 109, (50, 35, 15)),
    (20, 110, 112, (40, 40, 20)),
]


def quarter_of(stage):
    return next(quarter for quarter in QUARTERS if stage <= quarter[0])


def rows():
    table = []
    for day, name, name_us, desc, desc_us in CHALLENGES:
        for stage in range(1, STAGES + 1):
            _, first_group, last_group, weights = quarter_of(stage)
            rewards = ";".join(f"{low}_{high}_{weight}" for (low, high), weight in zip(REWARD_RANGES, weights))
            table.append({
                "Id": (day - 1) * STAGES + stage,  # ids run on stage by stage, challenge after challenge
                "Level": stage,
                "DayOfWeek": day,
                "DayName": name, "DayName_US": name_us,
                "DayDesc": desc, "DayDesc_US": desc_us,
                "TotalHp": FIRST_STAGE_HEALTH_BUDGET + HEALTH_BUDGET_PER_STAGE * (stage - 1),
                "BaseHp": MONSTER_HEALTH_PER_STAGE * (stage - 1),
                "MonsterPool": f"{first_group}_{last_group}",
                "DropReward": rewards,
                "LevelAttack": FIRST_ATTACK + stage // STAGES_PER_ATTACK,
            })
    return table


if __name__ == "__main__":
    table_rows.main(rows, __doc__.splitlines()[0])
