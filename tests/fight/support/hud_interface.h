#pragma once
/// A fight interface that holds the head-up display and no other panel, for tests of the battle
/// flow without the fight's panels. While it lives, the flow's asks for the display reach the
/// display's window, as they do in a fight; every other panel reads as none.
///
///     test::Arena arena;
///     test::HudInterface hud;
#include <string>

#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/fight/hud/wnd_game_console.h"

namespace test {

class HudInterface : public engine::Tracked, public game::FightInterface {
public:
    HudInterface() { game::FightPanels::Current().ui.Connect(*this); }

    void Init() override {}
    void AddDic(const game::PassiveData&, int) override {}
    void RemoveLearnSkill(const std::string&) override {}

    game::FightConsole* Console() override { return &game::WndGameConsole::Instance(); }
    game::FightChapterResult* ChapterResult() override { return nullptr; }
    game::FightEndlessResult* EndlessResult() override { return nullptr; }
    game::FightReviveOffer* ReviveOffer() override { return nullptr; }
    game::FightLevelUpChoice* LevelUpChoice() override { return nullptr; }
    game::FightLevelUpChoice* BuiltLevelUpChoice() override { return nullptr; }
    game::FightChoiceConfirm* ChoiceConfirm() override { return nullptr; }
    game::FightGuide* Guide() override { return nullptr; }
    game::FightEventWindow* EventWindow() override { return nullptr; }
    game::FightLotteryNine* LotteryNine() override { return nullptr; }
    game::FightTrialStatus* TrialStatus() override { return nullptr; }
    game::FightComboWindow* Combo() override { return nullptr; }
    engine::GameObject* BuildEndlessChoice(engine::Transform*) override { return nullptr; }
};

}  // namespace test
