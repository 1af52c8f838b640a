/*
 * Turns rows of the effect table into display text and checks the table's content. GetDesc picks
 * the text of the saved language and fills it with the arguments from GetValue, which reads Value
 * according to Type. CheckRows walks the table once: it tests each row's Value against the form
 * its kind needs, then formats both descriptions with as many arguments as the row should supply.
 * The helpers report through the TableCheck they are given and keep no state of their own.
 */
#include "config/gear/ref_equip_effect_list.h"

#include <set>

#include <fmt/format.h>

#include "config/passive/ref_passive_list.h"
#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

std::vector<std::string> EquipEffectData::GetValue() const {
    if (Type == EquipEffectType::PassiveData) {
        RefPassiveList& passives = RefPassiveList::Instance();
        // An id that has no passive falls through to the split below, so the description then
        // shows the raw id.
        if (const PassiveData* passive = passives.Get(Value)) return {passives.GetName(*passive)};
    }
    return ValueParseTool::ToStrs(Value, '|');
}

std::string EquipEffectData::GetDesc() const {
    const std::string& format =
        Language::ReadsChinese(SystemLanguage.Get()) ? Description : Description_English;
    const std::vector<std::string> values = GetValue();
    std::vector<engine::FormatArg> args(values.begin(), values.end());
    return engine::FormatList(format, args);
}

namespace {

/// How many numbers the `Value` of each kind holds; -1 for a passive id.
int NumbersOf(EquipEffectType type) {
    switch (type) {
        case EquipEffectType::PassiveData:
            return -1;
        case EquipEffectType::HpPercent:
        case EquipEffectType::AttackPercent:
        case EquipEffectType::SpeedPercent:
        case EquipEffectType::GoldPercent:
        case EquipEffectType::DefensePercent:
            return 1;
        case EquipEffectType::ProbDamageMultipler:
        case EquipEffectType::ProbDamageVampire:
        case EquipEffectType::KillAndLiftHpPercent:
        case EquipEffectType::KillAndLiftAttackPercent:
            return 3;
        case EquipEffectType::Dot:
        case EquipEffectType::ProbStun:
            return 2;
        case EquipEffectType::Chain:
        case EquipEffectType::Division:
            return 0;
    }
    // Reached only by a number outside the enumeration, which CheckValue reports as an unknown
    // kind.
    return -2;
}

// Tests the form alone, six ASCII digits; it does not ask whether such a passive exists.
bool IsPassiveId(std::string_view id) {
    if (id.size() != 6) return false;
    for (char c : id) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void CheckValue(TableCheck& check, size_t i, const std::string& key, const EquipEffectData& row) {
    const int numbers = NumbersOf(row.Type);
    if (numbers == -2) {
        check.Fault(i, key, "Type", fmt::format("{} is no effect kind (1-14)", static_cast<int>(row.Type)));
        return;
    }
    if (numbers == -1) {
        if (!IsPassiveId(row.Value))
            check.Fault(i, key, "Value", fmt::format("\"{}\" is no passive id", row.Value));
        return;
    }
    if (numbers == 0) {
        if (!row.Value.empty()) check.Fault(i, key, "Value", "must be empty: this kind has no numbers");
        return;
    }
    const std::vector<std::string_view> fields = engine::Split(row.Value, '|');
    // A wrong count ends the check here, so the value "5" of a Dot row gives one fault about its
    // form and none about its fields.
    if (static_cast<int>(fields.size()) != numbers) {
        check.Fault(i, key, "Value",
                    fmt::format("\"{}\" must hold {} numbers joined by '|'", row.Value, numbers));
        return;
    }
    // These two kinds take whole percents: "12.5" is a fault for HpPercent but reads as a number
    // for SpeedPercent.
    const bool whole = row.Type == EquipEffectType::HpPercent || row.Type == EquipEffectType::AttackPercent;
    for (std::string_view field : fields) {
        int asInt = 0;
        float asFloat = 0;
        const bool reads = whole ? engine::TryParse(field, asInt) : engine::TryParse(field, asFloat);
        if (!reads) {
            check.Fault(i, key, "Value",
                        fmt::format("\"{}\" is not {}", field, whole ? "a whole percent" : "a number"));
        }
    }
}

void CheckDescription(TableCheck& check, size_t i, const std::string& key, std::string_view field,
                      std::string_view text, size_t arguments) {
    if (text.empty()) {
        check.Fault(i, key, field, "is empty, so the effect shows no description");
        return;
    }
    // The arguments are all 1, since the formatted text is thrown away and the call is made for
    // its errors. With two arguments {0} and {1} can be filled, while {2} raises FormatError.
    const std::vector<engine::FormatArg> args(arguments, engine::FormatArg(1));
    check.Cell(i, key, field, [&] { engine::FormatList(text, args); });
}

}  // namespace

void RefEquipEffectList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const EquipEffectData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        CheckValue(check, i, key, row);
        // A passive effect supplies one argument, the passive's name; a value such as "0.5|30|2"
        // supplies three.
        const size_t arguments =
            row.Type == EquipEffectType::PassiveData ? 1 : engine::Split(row.Value, '|').size();
        CheckDescription(check, i, key, "Description", row.Description, arguments);
        CheckDescription(check, i, key, "Description_English", row.Description_English, arguments);
    }
}

}  // namespace game
