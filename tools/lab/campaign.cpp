#include "campaign.h"

#include <fmt/format.h>

#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "game_play_host.h"
#include "play.h"
#include "play_runner.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/ui_fight_base.h"

namespace lab {

int RunCampaign(const CampaignOptions& options, std::ostream& out, std::ostream& err) {
    PlaySession session;
    std::string error;
    if (!OpenPlaySession(options.savePath, options.seed, options.startUtcMicros, options.dataDir, session,
                         error, err)) {
        err << "lab campaign: " << error << "\n";
        return 1;
    }
    GamePlayHost host;
    PlayRunner runner(host, session.environment, "campaign", out, nullptr);

    // What the player would tell of the run: the levels entered, the falls, the results.
    int levels = 0, deaths = 0, results = 0;
    int level = -1;
    bool fallen = false, resultShown = false;
    auto watch = [&](engine::World&, double seconds) {
        game::GameModeManager* modes = game::GameModeManager::Instance();
        game::MissionManager* mission = modes ? modes->CurMission.TryGet() : nullptr;
        if (mission && mission->LevelId() != level) {
            level = mission->LevelId();
            ++levels;
            out << fmt::format("{:7.2f} s: level {}\n", seconds, level);
        }
        game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
        const bool down = hero && hero->HasDead;
        if (down && !fallen) {
            ++deaths;
            out << fmt::format("{:7.2f} s: the hero falls\n", seconds);
        }
        fallen = down;
        game::UIFightBase* ui = modes ? modes->uiFightBase.TryGet() : nullptr;
        game::ResultPanel* result = ui ? ui->ResultPanel.TryGet() : nullptr;
        const bool shown = result && result->GameObject().ActiveInHierarchy();
        if (shown && !resultShown) {
            ++results;
            out << fmt::format("{:7.2f} s: the result ({})\n", seconds,
                               hero && !hero->HasDead ? "chapter cleared" : "the hero fell");
        }
        resultShown = shown;
    };
    const bool played = runner.RunBot(options.minutes * 60, watch, error);
    out << fmt::format("{} level{}, {} death{}, {} result{}, gold {}\n", levels, levels == 1 ? "" : "s",
                       deaths, deaths == 1 ? "" : "s", results, results == 1 ? "" : "s",
                       game::GameDataManager::PlayerCurrencyGD.Get());
    if (!played) {
        err << "lab campaign: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace lab
