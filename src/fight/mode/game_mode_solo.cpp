/*
 * Plays one chapter as a chain of level scenes, loaded one at a time beside the fight scene.
 * `GameStart` builds the hero and chooses the level, `EnterLevel` swaps the scenes and starts the
 * mission, and `MissionEnd` either loops back to `StartEnterLevel` or leads to `ChapterResult`
 * when the chapter has no further level. `_loadLevelId` and `_loadlevel` advance with each level,
 * while `_curLevelDt` stays at the row the run began with, so later steps use it for its chapter.
 * Gold, experience and items collect in the chapter result panel, which is skipped wherever it is
 * absent.
 */
#include "fight/mode/game_mode_solo.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/table_keys.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/rounding.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/fight_tools.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/fight_curtain.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/launch/level_choice.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_progress.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

/// The tutorial's last step: entering the level after the tutorial level finishes it.
constexpr int kTutorialDone = 5;
/// The child of the boss chest that each entry into a further level hides.
constexpr const char* kBossChestChild = "chest_1";

FightChapterResult* Result() {
    FightInterface* ui = FightPanels::Ui();
    return ui ? ui->ChapterResult() : nullptr;
}

void LogMissingLevel(int id) { engine::log::Error("{}", engine::Format("关卡数据不存在,id:{0}", id)); }

/// Hides the boss chest's child `kBossChestChild` while the chest exists.
void HideBossChest() {
    engine::GameObject* chest = SubMission_Boss::Chest().TryGet();
    if (!chest) return;
    if (engine::Transform* child = chest->Transform().Find(kBossChestChild))
        child->GameObject().SetActive(false);
}

/// A schedule row of `chapter` (or of any chapter), drawn at random; null when none serves it.
LevelRandomizerData* ChapterEventSchedule(int chapter) {
    try {
        // The lookup throws when no row fits. Null stands for that from here on, and
        // `TriggerGameEvent` reads it as no events.
        return &RefLevelRandomizerList::Instance().GetByChapter(chapter);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

/// The '|'-separated whole numbers of `text`; other entries are skipped.
std::vector<int> Ints(std::string_view text) {
    std::vector<int> out;
    for (std::string_view part : engine::Split(text, '|')) {
        int value = 0;
        // Duplicates stay in the list, which matters because `ResumeFromSnapshot` takes its size
        // as the number of items dropped: "101|x|101" gives two entries.
        if (!part.empty() && engine::TryParse(part, value)) out.push_back(value);
    }
    return out;
}

/// The summed counts of material entries "id_count|id_count".
int MaterialCount(std::string_view mats) {
    int total = 0;
    for (std::string_view entry : engine::Split(mats, '|')) {
        const std::vector<std::string_view> parts = engine::Split(entry, '_');
        int count = 0;
        // The second part is the count: "3_5|7_2" adds up to 7. An entry without an underscore has
        // a single part and adds nothing.
        if (parts.size() >= 2 && engine::TryParse(parts[1], count)) total += count;
    }
    return total;
}

}  // namespace

void GameModeSolo::GameStart() {
    // `FastEnd` leaves the short delay behind, so each start puts the normal one back.
    endDelay = kEndDelayMs;
    // The hero has to exist before `ChooseLevel`, which may restore a saved run onto it.
    BeginRun();

    if (!ChooseLevel()) {
        // Going on would read the missing row: the run is left, and its snapshot with it.
        MgrNewMain::ClearSavedRun(true);
        ExitGame();
        return;
    }
    // Drawn once, before the first level is entered, so that one schedule serves the whole
    // chapter.
    _curLevelEvent = ChapterEventSchedule(_curLevelDt.Chapter);
    StartEnterLevel(_loadLevelId);
    if (EventReportManager* report = EventReportManager::Ins()) {
        report->ReportForReYun(ReportType_Ver2::gt_start_play,
                               {{"ectype_name", std::to_string(_curLevelDt.Chapter) + "章" +
                                                    std::to_string(_curLevelDt.Level) + "关卡"}});
    }
}

bool GameModeSolo::TriggerGameEvent(const LevelData& level, int& eventId) {
    if (!_curLevelEvent) return false;
    // Written even when the answer is false, so `eventId` is meaningful only after true. Without a
    // schedule it is left untouched.
    eventId = _curLevelEvent->GetEventId(level.Chapter, level.Level);
    return eventId > 0;
}

bool GameModeSolo::TakeLevel(int id) {
    const LevelData* level = RefLevelList::Instance().Get(id);
    if (!level) {
        LogMissingLevel(id);
        return false;
    }
    // The row is copied, and the level number is left alone: `EnterLevel` sets `_loadlevel` from
    // the row it loads.
    _curLevelDt = *level;
    _loadLevelId = level->Id;
    // A level whose chapter has no row keeps the drop caps set earlier.
    if (const ChapterData* chapter = RefChapterList::Instance().Get(level->Chapter)) {
        chapterData = *chapter;
        chapterDropEquipMax = chapter->ChapterDropEquipMax;
        chapterDropMatMax = chapter->ChapterDropMatMax;
    }
    return true;
}

// Decides in a fixed order: an unfinished tutorial, then a saved run, then the level picked in the
// lobby. False means that no row was found, and the caller must then leave the run.
bool GameModeSolo::ChooseLevel() {
    // The caps of the chapter reached, until a chosen level names its own.
    if (const LevelData* reached = RefLevelList::Instance().Get(PrefKey_CurrentLevel.Get())) {
        if (const ChapterData* chapter = RefChapterList::Instance().Get(reached->Chapter)) {
            chapterData = *chapter;
            chapterDropEquipMax = chapter->ChapterDropEquipMax;
            chapterDropMatMax = chapter->ChapterDropMatMax;
        }
    }
    if (HandGuideLevel.Get() < kTutorialDone) {
        // A tutorial broken off midway starts over from its first step in level 0, even if a saved
        // run exists.
        HandGuideLevel.Set(0);
        return TakeLevel(0);
    }
    const std::optional<GameProgressData>& snapshot = MgrNewMain::GameProgressData();
    if (snapshot) {
        // Must come before the restore, which subtracts the items already found from the caps this
        // call sets.
        if (!TakeLevel(snapshot->LevelId)) return false;
        ResumeFromSnapshot(*snapshot);
        return true;
    }
    const int selected = LevelChoice::Current().CurrentLevel;
    // Only the developers' recording level has an id below 0: no chapter holds it, and no
    // window of the game chooses it.
    if (selected < 0 && RefLevelList::Instance().Get(selected)) return TakeLevel(selected);
    if (selected <= 0) {
        const LevelData* reached = RefLevelList::Instance().Get(PrefKey_CurrentLevel.Get());
        // With no usable choice, the run starts at level 1 of the chapter reached: a saved
        // progress at chapter 3, level 4 leads to chapter 3, level 1.
        const LevelData* first = reached ? RefLevelList::Instance().Get(reached->Chapter, 1) : nullptr;
        if (!first) {
            LogMissingLevel(PrefKey_CurrentLevel.Get());
            return false;
        }
        return TakeLevel(first->Id);
    }
    return TakeLevel(selected);
}

void GameModeSolo::ResumeFromSnapshot(const GameProgressData& snapshot) {
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        hero->ResumeOfflineData(snapshot, RoomType::BlateSolo);
    // Replaces the single revive granted by `Init`, so that leaving and resuming a run does not
    // renew a spent one.
    ReviveCount = snapshot.ReviveCount;
    if (FightConsole* hud = FightPanels::Console()) {
        hud->SetAbsSlider(snapshot.FightExpPercent, snapshot.LevelId);
        hud->SetLevel(snapshot.PlayerLevel);
        hud->Setgold(snapshot.Gold);
    }
    const std::vector<int> equips = Ints(snapshot.SoloRewardStrs);
    if (FightChapterResult* result = Result()) {
        // The result panel starts empty in the new fight, so the saved totals are added to it as
        // if they had just been earned.
        result->AddGold(snapshot.Gold);
        result->AddExpAndReward(snapshot.GameExp, equips);
        if (!snapshot.Mats.empty()) result->AddMats(snapshot.Mats);
    }
    // What the saved part of the run dropped counts towards the chapter's caps: a cap of 5 with
    // two saved items leaves 3. The materials below are treated alike, by their summed counts.
    chapterDropEquipMax -= static_cast<int>(equips.size());
    engine::log::Debug("记录中的装备个数有：{}", equips.size());
    const int mats = MaterialCount(snapshot.Mats);
    chapterDropMatMax -= mats;
    engine::log::Debug("记录中的材料个数有：{}", mats);
}

void GameModeSolo::StartEnterLevel(int id) {
    // The manager hosts the routine and also owns this mode, whose members the routine uses across
    // its waits.
    if (GameModeManager* manager = GameModeManager::Instance()) manager->StartRoutine(EnterLevel(id));
}

engine::Routine GameModeSolo::EnterLevel(int id) {
    const LevelData* found = RefLevelList::Instance().Get(id);
    if (!found) {
        LogMissingLevel(id);
        co_return;
    }
    // Copied, so the routine holds its own row through the waits below.
    const LevelData level = *found;
    _loadlevel = level.Level;
    if (FightChapterResult* result = Result()) result->SetCurrentData(_loadLevelId);
    FightCurtain::PlaceCamera();

    // Level 1 opens without a fade, except when the tutorial has just ended: level 1 at step 5
    // fades, level 1 at step 6 does not, and level 2 always does. Worked out here because the step
    // is raised further down.
    const bool fade = !(level.Level <= 1 && HandGuideLevel.Get() != kTutorialDone);
    if (fade) co_await FightCurtain::FadeIn(0.3f);

    engine::SceneManager& scenes = engine::World::Current().Scenes();
    // Empty on the first entry of a run; after that `MissionEnd` has put the finished level's
    // scene here.
    if (!oldSceneName.empty()) {
        const std::string unloading = oldSceneName;
        // The old scene must be gone before the new one loads, because `StartMission` finds the
        // mission manager by object name.
        co_await engine::WaitFor(scenes.UnloadSceneAsync(unloading));
        oldSceneName.clear();
        HideBossChest();
    }
    // Additive, so that the fight scene with its manager, hero and interface stays loaded.
    co_await engine::WaitFor(scenes.LoadSceneAsync(level.ResName, engine::LoadSceneMode::Additive));

    if (HandGuideLevel.Get() == kTutorialDone) {
        // Moves past the final step so that the tutorial's end is reported once and `ChooseLevel`
        // no longer starts the tutorial.
        HandGuideLevel.Set(kTutorialDone + 1);
        GuideOver();
    }
    // Possible only now that the scene has loaded and its mission manager can be found.
    StartMission(_loadLevelId, _loadlevel, level.ResName);

    if (level.Level == 1) {
        FightCurtain::Hide();
    } else {
        co_await FightCurtain::FadeOut(0.5f);
    }
    // Gives back the input that `MissionEnd` took away before the change of level.
    FightCurtain::SetCanvasInput(true);
    if (FightConsole* hud = FightPanels::Console()) hud->SetLevelText(_loadLevelId);
}

void GameModeSolo::MissionEnd() {
    _modeState = ModeState::MissionEnd;
    if (const LevelData* level = RefLevelList::Instance().Get(_loadLevelId)) {
        // Only noted here; the scene stays up until the next `EnterLevel` has faded the screen and
        // unloads it.
        oldSceneName = level->ResName;
        if (FightChapterResult* result = Result()) result->AddExpAndReward(level->Exp, {});
    }
    ShowHeroOrbits(false);
    // The experience above belongs to the finished level, so it is booked before both counters
    // step on. The id moves by one while the next row is looked up by chapter and number, so the
    // ids within a chapter must be consecutive for the two to agree.
    ++_loadLevelId;
    ++_loadlevel;
    FightInterface* ui = FightPanels::Ui();
    if (FightTrialStatus* trial = ui ? ui->TrialStatus() : nullptr) trial->UpdateOnLevelCompelted();

    // No row for the next number means that the chapter is complete; a mode timer then opens the
    // result after `endDelay`.
    const LevelData* next = RefLevelList::Instance().Get(_curLevelDt.Chapter, _loadlevel);
    if (!next) {
        TimerSystem::Inst().AddModeTimer(endDelay, Callback<>::From([this] { ChapterResult(); }), true);
        return;
    }
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
        // Healing between levels comes from the hero's summed bonuses and is a share of maximum
        // health. It is skipped after the last level, which has returned above.
        const float recover = hero->TotalAddition().Add().MissionCompeleteRecoverHpPer;
        if (recover > 0) {
            const int heal =
                engine::RoundToInt(FightTools::GetDamage(DamageType::SelfMaxHpPercent, hero, hero, recover));
            if (GamePool* pool = GamePool::instance()) {
                if (auto fx = pool->GetGO("Rune_baoqi", true, PoolType::Effect)) {
                    engine::Transform* parent = hero->TranFx();
                    fx->Transform().SetParent(parent);
                    const engine::Vec3 pos = hero->Transform().Position();
                    // Follows the hero in x and z but takes its height from the effect parent,
                    // where there is one.
                    fx->Transform().SetPosition({pos.x, parent ? parent->Position().y : pos.y, pos.z});
                }
            }
            hero->Base_AddBlood(heal, false);
        }
        const engine::Vec3 up = hero->Transform().Position() + engine::Vec3{0, 1, 0};
        const PassiveItemParam param(std::vector<std::string>{hero->OwnerID()}, hero->OwnerID(), up);
        // Sent after the heal, so passives that react to a finished level see the health already
        // restored.
        FightBus<FightMsg::CheckPassive>::Send(hero->Notify(), ConditionType::MissionComplete, param);
    }
    // Input stays off during the change of scene, until `EnterLevel` turns it on again.
    FightCurtain::SetCanvasInput(false);
    StartEnterLevel(next->Id);
}

void GameModeSolo::FastEnd() {
    // Shortens just the wait before the chapter result; with a further level to enter, the delay
    // is not read.
    endDelay = kFastEndDelayMs;
    MissionEnd();
}

void GameModeSolo::ChapterResult() {
    if (FightChapterResult* result = Result()) result->OnOpen();
    RefLevelList& levels = RefLevelList::Instance();
    // Finishing a chapter opens level 1 of the next one. The larger id is kept, so replaying an
    // early chapter never sets the progress back, and without a next chapter it stays as it is.
    if (PrefKey_CurrentLevel.Get() < levels.LastLevel()) {
        if (const LevelData* next = levels.Get(_curLevelDt.Chapter + 1, 1))
            PrefKey_CurrentLevel.Set(std::max(PrefKey_CurrentLevel.Get(), next->Id));
    } else {
        GameDataManager::GameClear.Set(true);
    }
    if (EventReportManager* report = EventReportManager::Ins()) {
        report->Report(ReportType::Data_LevelCompleted, int64_t{_curLevelDt.Chapter});
        // `MissionEnd` has already stepped the number on, hence the minus one: after level 10 the
        // counter reads 11 and the report says 10.
        report->ReportForReYun(ReportType_Ver2::gt_end_play,
                               {{"ectype_name", std::to_string(_curLevelDt.Chapter) + "章" +
                                                    std::to_string(_loadlevel - 1) + "关卡"},
                                {"result", std::string("success")},
                                {"duration", int64_t{PlaySeconds()}}});
        // The counter is taken as starting at 0, so a value of 0 reports as day 1 and 6 as day 7;
        // from 7 on nothing is sent.
        const int day = LoginDays.Get() + 1;
        if (day <= 7)
            report->ReportTapDB("LevelCompleted_Day" + std::to_string(day),
                                {{"param", int64_t{_curLevelDt.Chapter}}});
    }
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot("Effect_Combat_Victory", 1.0f);
}

void GameModeSolo::MonsterDie(engine::Vec3 pos, int gold) {
    if (_modeState == ModeState::End) return;
    // Without a hero both bonuses stay 0 and the kill pays its plain amount.
    float goldPer = 0;
    int stacks = 0;
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
        goldPer = hero->TotalAddition().Add().GoldPer;
        stacks = hero->buffManager().GetBuffSuperposition(SkillEffectType::AddGold);
    }
    addGold(pos, KillGold(gold, goldPer, stacks));
}

int GameModeSolo::KillGold(int gold, float goldPer, int goldBuffStacks) {
    // The factor is formed in single precision, as the stat sums hold it.
    const float factor = 1.0f + goldPer + static_cast<float>(goldBuffStacks);
    return engine::RoundToInt(static_cast<float>(gold) * factor);
}

void GameModeSolo::addGold(engine::Vec3 pos, int gold) {
    // The same amount goes to the run's total and to the current step; without a step the total
    // still grows.
    if (FightChapterResult* result = Result()) result->AddGold(gold);
    MissionManager* mission = Mission();
    if (SubMission* step = mission ? mission->CurSubMission() : nullptr) step->MonsterDie(pos, gold);
}

void GameModeSolo::GuideOver() {
    if (EventReportManager* report = EventReportManager::Ins())
        report->Report(ReportType::Init_TutorialFinish, std::string_view("Game"));
}

void GameModeSolo::ExitGame() { GameModePlay::ExitGame(); }

std::string GameModeSolo::PlayName() const {
    // `_loadlevel` is the level being played when the hero dies, so no correction is needed here,
    // unlike in `ChapterResult`.
    return std::to_string(_curLevelDt.Chapter) + "章" + std::to_string(_loadlevel) + "关卡";
}

void GameModeSolo::OpenEndScreen() {
    // Opens the same panel as a finished chapter, but without the progress and the success report
    // of `ChapterResult`.
    if (FightChapterResult* result = Result()) result->OnOpen();
}

}  // namespace game
