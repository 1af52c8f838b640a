/*
 * Gives an event row's texts in the language saved at the moment of the call, filled with the
 * caller's values. Each text getter hands its Chinese and English columns to Localised, which
 * picks one and formats it; the numbered getters only route a choice number to the matching getter
 * or column. No result is cached, so a language change shows at the next call.
 */
#include "config/event/ref_game_event_list.h"
#include "config/text/system_language.h"
#include "engine/core/log.h"

namespace game {

namespace {

std::string Localised(const std::string& chinese, const std::string& english, GameEventData::TextArgs args) {
    const std::string& text = Language::ReadsEnglish(SystemLanguage.Get()) ? english : chinese;
    if (args.empty()) return text;
    // Table text that does not fit its values must not stop the caller: a format error is logged
    // and the unfilled text returned, placeholders included. Other exceptions pass through.
    try {
        return engine::FormatList(text, args);
    } catch (const engine::FormatError& e) {
        engine::log::Warning("event text \"{}\" cannot take its values: {}", text, e.what());
        return text;
    }
}

// EventItem returns a reference, so its fallback needs an object that outlives the call; a
// temporary would leave the caller with a dangling reference.
const std::string kNone;

}  // namespace

std::string GameEventData::GetTitle(TextArgs args) const { return Localised(Title, TitleEnglish, args); }
std::string GameEventData::GetDesc(TextArgs args) const { return Localised(Desc, DescEnglish, args); }
std::string GameEventData::GetChoice1(TextArgs args) const {
    return Localised(Choice1, Choice1English, args);
}
std::string GameEventData::GetChoice2(TextArgs args) const {
    return Localised(Choice2, Choice2English, args);
}
std::string GameEventData::GetChoice3(TextArgs args) const {
    return Localised(Choice3, Choice3English, args);
}
std::string GameEventData::GetChoice1Desc(TextArgs args) const {
    return Localised(Choice1Desc, Choice1DescEnglish, args);
}
std::string GameEventData::GetChoice2Desc(TextArgs args) const {
    return Localised(Choice2Desc, Choice2DescEnglish, args);
}
std::string GameEventData::GetChoice3Desc(TextArgs args) const {
    return Localised(Choice3Desc, Choice3DescEnglish, args);
}

std::string GameEventData::GetChoice(int n, TextArgs args) const {
    switch (n) {
        case 1:
            return GetChoice1(args);
        case 2:
            return GetChoice2(args);
        case 3:
            return GetChoice3(args);
        default:
            return {};
    }
}

std::string GameEventData::GetChoiceDesc(int n, TextArgs args) const {
    switch (n) {
        case 1:
            return GetChoice1Desc(args);
        case 2:
            return GetChoice2Desc(args);
        case 3:
            return GetChoice3Desc(args);
        default:
            return {};
    }
}

const std::string& GameEventData::EventItem(int n) const {
    switch (n) {
        case 1:
            return EventItem1;
        case 2:
            return EventItem2;
        case 3:
            return EventItem3;
        default:
            return kNone;
    }
}

}  // namespace game
