/*
 * Returns fixed lists of `set-pref` commands, each a single string that gives a key, a type (`int`
 * or `text`) and a value. The strong save does not repeat the guide lines, so a caller that wants
 * both has to join the two lists.
 */
#include "save_setup.h"

#include <fmt/format.h>

namespace lab {
namespace {

constexpr int kStrongTalents = 6;
constexpr int kStrongTalentLevel = 90;

}  // namespace

std::vector<std::string> PastGuidesLines() {
    return {
        "set-pref gameDataHandGuideLevel int 11",
        "set-pref PrefKey_FirstEndlessGuideKey int 1",
        "set-pref PrefKey_TalentFrist int 1",
        "set-pref PrefKey_AddRelicOnceKey int 1",
        "set-pref GameData_SystemLanguage text English",
    };
}

std::vector<std::string> StrongSaveLines() {
    // The two equipment entries belong together: the worn slots name the keys `s1` and `s2` that
    // the equipment data defines.
    std::vector<std::string> lines = {
        "set-pref GameData_PlayerEXP int 2000000",
        "set-pref GameData_PlayerCT int 20000",
        "set-pref GameData_PlayerGD text 5000000",
        R"(set-pref PrefKey_PlayerRoles text {"1001":{"Level":90,"ImproveLevel":5}})",
        R"(set-pref PlayerItems text {"3001":2000,"3002":2000,"3003":2000,"3004":2000,"3005":2000})",
        // Two orange chain axes at level 80, the kind that clears the fastest.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
        R"(set-pref GameDataPlayerEquipData text )"
        R"({"s1":{"Id":"s1","EquipId":"10073","EquipLvl":80,"EquipExp":0,"EquipImproveLvl":1},)"
        R"("s2":{"Id":"s2","EquipId":"10073","EquipLvl":80,"EquipExp":0,"EquipImproveLvl":1}})",
        R"(set-pref GameDataPlayerEquips text {"Weapon_1":"s1","SubWeapon_1":"s2"})",
    };
    std::string talents = R"(set-pref TalentData text {"Data":[)";
    // The comma goes before each entry except the first, which keeps the JSON array valid:
    // `{"Id":1,...},{"Id":2,...}`. Doubled braces are fmt's way to print single ones.
    for (int id = 1; id <= kStrongTalents; ++id)
        talents += fmt::format(R"({}{{"Id":{},"Level":{},"Quality":1,"ADTime":0}})", id == 1 ? "" : ",", id,
                               kStrongTalentLevel);
    lines.push_back(talents + R"(],"Level":0})");
    return lines;
}

}  // namespace lab
