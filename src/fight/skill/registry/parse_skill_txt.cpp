/*
 * Keeps skill configurations by id and answers look-ups on them. `SetContent` stores two
 * functions, and `Init` runs the passive one and then the active one. A look-up that finds nothing
 * gives null or an empty string and adds no entry. The text form taken by `Parse` and
 * `AddConfigStr` lives in maps of its own, which the configuration look-ups do not read.
 */
#include "fight/skill/registry/parse_skill_txt.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/main/skill_main.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game::SkillTrigger {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep, and `substr` from `npos` would throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void PassiveSkillConfig::Init(const std::function<void()>& construct) {
    if (construct) construct();
}

void ParseSkillTxt::SetContent(std::function<void()> passives, std::function<void()> actives) {
    _passives = std::move(passives);
    _actives = std::move(actives);
}

void ParseSkillTxt::Init() {
    if (_isInit) return;
    PassiveSkillConfig.Init(_passives);
    LoadConfig();
    // Raised last, so `IsInit` is still false while the content functions run. Content set after
    // this point is not run by `Init`.
    _isInit = true;
}

void ParseSkillTxt::LoadConfig() {
    if (_actives) _actives();
}

void ParseSkillTxt::AddConfig(const std::string& key, std::shared_ptr<SkillConfigBase_Abs> value) {
    // Null is turned away first, because the duplicate message below reads the type of the object
    // itself.
    if (!value) return;
    if (SkillConfigDic.contains(key)) {
        engine::log::Error("技能重复，id:{0} Type: {1}", key, wnd_detail::TypeName(typeid(*value)));
        return;
    }
    SkillConfigDic.emplace(key, std::move(value));
}

SkillConfigBase_Abs* ParseSkillTxt::GetConfig(const std::string& key) const {
    const auto it = SkillConfigDic.find(key);
    return it == SkillConfigDic.end() ? nullptr : it->second.get();
}

std::shared_ptr<SkillMain> ParseSkillTxt::GetSkillMain(const std::string& ownerId,
                                                       const std::string& skillId) const {
    SkillConfigBase_Abs* config = GetConfig(skillId);
    return config ? config->GetSkillMain(ownerId) : nullptr;
}

std::shared_ptr<SkillMain> ParseSkillTxt::GetWponSkillMain(const std::string& ownerId,
                                                           const std::string& skillId,
                                                           const std::string& key) const {
    // Only the equipment's orbit passives come here; any other kind builds nothing.
    auto* config = dynamic_cast<SkillConfigWpon*>(GetConfig(skillId));
    // An unknown id ends as null too, since `dynamic_cast` passes a null pointer through.
    return config ? config->GetSkillMain(ownerId, key) : nullptr;
}

std::shared_ptr<RuneSkillData> ParseSkillTxt::GetRuneSkillData(const std::string& skillId) const {
    return RuneSkillTable::Instance().Find(skillId);
}

std::shared_ptr<RuneSkillData> ParseSkillTxt::AddRuneSkillData(const std::string& skillId) const {
    if (skillId.empty()) return nullptr;
    return GetRuneSkillData(skillId);
}

// Splits at ';' into names and bracketed parameters. "A(1);B;" gives the names A and B with the
// parameters "1" and "".
void ParseSkillTxt::Parse(const std::string& skillId, const std::string& str) {
    std::vector<std::string_view> pieces;
    std::string_view rest = str;
    for (;;) {
        const auto at = rest.find(';');
        pieces.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    SkillTxt txt;
    txt.SkillId = skillId;
    // The piece after the last ';' is dropped.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty()) continue;
        const auto open = piece.find('(');
        // The first '(' pairs with the last ')', so inner brackets stay in the parameter:
        // "F(a(b))" gives "a(b)".
        const auto close = piece.rfind(')');
        txt.TriggerName.push_back(Trimmed(piece.substr(0, open)));
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            // An empty parameter is still added, so that name i and parameter i belong together.
            txt.TriggerParam.emplace_back();
        } else {
            txt.TriggerParam.push_back(Trimmed(piece.substr(open + 1, close - open - 1)));
        }
    }
    // Parsing an id again replaces its entry, whereas `AddConfigStr` keeps the first text, as
    // `emplace` does not overwrite.
    SkillDic[skillId] = std::move(txt);
}

void ParseSkillTxt::AddConfigStr(const std::string& skillId, const std::string& configStr) {
    ConfigDic.emplace(skillId, configStr);
}

std::string ParseSkillTxt::GetConfigStr(const std::string& skillId) const {
    const auto it = ConfigDic.find(skillId);
    return it == ConfigDic.end() ? std::string() : it->second;
}

}  // namespace game::SkillTrigger
