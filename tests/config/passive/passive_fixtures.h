#pragma once
/// Small passive tables and recorders of the fight and the local fighter for the passive tests.
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "engine/core/ref.h"
#include "support/game_world.h"

namespace test {

/// The fight's maps of learned passives, as the tests set them.
struct FakeFight : engine::Tracked, game::FightPassiveMaps {
    game::PassiveKindCounts kinds;
    game::LearnedPassives learned;
    const game::PassiveKindCounts& customDic() const override { return kinds; }
    const game::LearnedPassives& LearnDic() const override { return learned; }
};

struct FakeFighter : engine::Tracked, game::LocalFighterStats {
    int attack = 0;
    int defense = 0;
    int maxHealth = 0;
    int hpFixed = 0;
    int Attack() const override { return attack; }
    int Defense() const override { return defense; }
    int playerMaxHealth() const override { return maxHealth; }
    int PlayerHpFixed() const override { return hpFixed; }
};

/// One passive row as JSON: an offerable chapter-1 passive of the given quality and kind, with
/// `extra` members appended (which must not repeat these).
inline std::string Passive(const std::string& id, int quality, int type = 3, const std::string& extra = "") {
    std::string row = "{\"Id\": \"" + id + "\", \"Name\": \"P" + id + "\", \"English\": \"E" + id +
                      "\", \"Quality\": " + std::to_string(quality) + ", \"Type\": " + std::to_string(type) +
                      ", \"Active\": 1, \"UnlockChapter\": 1, \"MaxCount\": 99";
    if (!extra.empty()) row += ", " + extra;
    return row + "}";
}

inline std::string Table(const std::vector<std::string>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
    return text + "]";
}

/// Loads a one-chapter level table (the player on level 1) and the given passive rows.
inline game::RefPassiveList& LoadPassives(GameWorld& game, const std::vector<std::string>& rows) {
    game.Write("RefData/Level.json",
               R"([{"Id": 1, "Chapter": 1, "Level": 1}, {"Id": 2, "Chapter": 2, "Level": 1}])");
    game::RefLevelList::Instance().Init();
    game.Write("RefData/Passive.json", Table(rows));
    game::RefPassiveList::Instance().Init();
    return game::RefPassiveList::Instance();
}

inline std::vector<std::string> Ids(const std::vector<game::PassiveData*>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const game::PassiveData* row : rows) ids.push_back(row->Id);
    return ids;
}

}  // namespace test
