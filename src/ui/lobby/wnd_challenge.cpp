/*
 * Runs the endless page. Opening gives each entry its config row by weekday and saved stage; a
 * press is judged from the saved level and counters, and either shows a hint, starts a run at once
 * or starts one after a reward video. The counters live in the save, where the entries, the page's
 * text and the timer all read them. Binding starts the timer, which refills the counters when that
 * is due, whether or not the page has been opened.
 */
#include "ui/lobby/wnd_challenge.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "config/endless/ref_endless_config_list.h"
#include "config/level/global_params.h"
#include "config/level/ref_level_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/core/calendar.h"
#include "engine/scene/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_time.h"
#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/text_components.h"
#include "ui/lobby/wnd_challenge_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

/// Each entry's challenge and where it reads the best stage reached on it, in the entries' order.
struct EntryRow {
    int dayOfWeek;
    const Pref<int>* stage;
};
// The position is the entry's index in ChallengeItems. The save entries are held by pointer, so
// the stage is read at each opening and not once at start-up.
const EntryRow kEntryRows[WndChallengeMono::kEntries] = {
    {1, &Save::Endless_FireId},      {2, &Save::Endless_IceId},   {3, &Save::Endless_WaterId},
    {4, &Save::Endless_LightningId}, {5, &Save::Endless_UnEleId},
};

// A lobby without a launcher counts as idle too.
bool LauncherIdle() {
    const LaunchManager* launcher = LaunchManager::Instance();
    return !launcher || launcher->gameRoomState == GameRoomState::None;
}

// The weekday is taken in local time, which can differ from the UTC day.
int Weekday(int64_t now) { return engine::ToLocal(engine::World::Current().Clock(), now).DayOfWeek(); }

}  // namespace

// --- An entry ---------------------------------------------------------------------------------

WndChallengeItem& WndChallengeItem::AttachTo(engine::GameObject& entry) {
    WndChallengeItem& item = entry.GetOrAddComponent<WndChallengeItem>();
    item.FindParts();
    return item;
}

void WndChallengeItem::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "TxtLvlName", TxtLvlName);
    Find(root, "TxtDayDesc", TxtDayDesc);
    Find(root, "TxtLanguageFight", TxtLanguageFight);
    Find(root, "Btn_Fight", Btn_Fight);
    Find(root, "UnUseMask", UnUseMask);
}

void WndChallengeItem::Init(const EndlessConfigData* row) {
    data = row;
    // Init runs at every opening; without this check each one would add another listener and
    // RefreshText would run several times per event.
    if (!listening_) {
        Messenger::AddListener(MessengerEvent::RefreshLocalText,
                               Callback<>::Bind<&WndChallengeItem::RefreshText>(*this));
        listening_ = true;
    }
    const bool playable = row && challenge_rules::PlayableOn(Weekday(MgrNewMain::Now()), row->DayOfWeek);
    SetObjActive(UnUseMask, !playable);
    // An entry without its row has nothing to start.
    SetObjActive(Btn_Fight, row != nullptr);
    RefreshText();
    SetButtonClick(Btn_Fight.TryGet(), VoidDelegate::Bind<&WndChallengeItem::OnClickEndless>(*this));
}

// Without a row both texts are emptied, so an entry that lost its row does not keep the old name.
void WndChallengeItem::RefreshText() {
    const RefEndlessConfigList& table = RefEndlessConfigList::Instance();
    SetText(TxtLvlName, data ? table.GetName(*data) : std::string());
    SetText(TxtDayDesc, data ? table.GetDayDesc(*data) : std::string());
    SetText(TxtLanguageFight.TryGet(), kFightText);
}

// The listener is bound to this object, so it has to go before the object does. An entry that was
// never initialised has none to remove.
void WndChallengeItem::OnDestroy() {
    if (!listening_) return;
    Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                              Callback<>::Bind<&WndChallengeItem::RefreshText>(*this));
    listening_ = false;
}

void WndChallengeItem::OnClickEndless(engine::GameObject* /*go*/) {
    if (!data) return;
    using challenge_rules::Press;
    const int unlock = WndChallenge::UnlockLevel();
    switch (challenge_rules::Judge(LauncherIdle(), Save::CurrentLevel.Get(), unlock, Save::EndlessCount.Get(),
                                   Save::EndlessDailyFreeCount.Get())) {
        case Press::Busy:
            return;
        // The hint names the chapter and level that unlock the mode, or zeros when the table lacks
        // that level.
        case Press::Locked: {
            const LevelData* level = RefLevelList::Instance().Get(unlock);
            WndNewHint::Instance().Show(RefLanguageList::Instance().GetNewLanguage(
                kLockedText, level ? level->Chapter : 0, level ? level->Level : 0));
            return;
        }
        case Press::NoneLeft:
            WndNewHint::Instance().Show(kNoneLeftText);
            return;
        case Press::Video: {
            Save::CurrentEcId.Set(data->Id);
            AdsManager* ads = AdsManager::Instance();
            if (!ads) return;
            // The page can be gone by the time the video ends. The reference then tests false and
            // the callback does nothing, where a plain `this` would dangle.
            const engine::Ref<WndChallengeItem> self(this);
            ads->ShowRewardVideo(ADType::Ads_Combat_EndlessExtraTimes, Callback<>::From([self] {
                                     if (self) self->OnVideoPaid();
                                 }));
            return;
        }
        case Press::Free: {
            Save::CurrentEcId.Set(data->Id);
            // Works out all three values from one reading of the save before any is written, so no
            // result depends on the order of the writes below.
            const challenge_rules::DailyRuns runs = challenge_rules::AfterStart(
                {Save::EndlessCount.Get(), Save::EndlessDailyFreeCount.Get(), Save::EndlessTime.Get()}, true,
                MgrNewMain::Now());
            Save::EndlessTime.Set(runs.lastStart);
            Save::EndlessCount.Set(runs.left);
            Save::EndlessDailyFreeCount.Set(runs.freeLeft);
            StartRun();
            return;
        }
    }
}

void WndChallengeItem::OnVideoPaid() {
    // A run started while the video played would ignore this start: spend nothing for it.
    if (!data || !LauncherIdle()) return;
    // Set again, because a press on another entry during the video may have changed it.
    Save::CurrentEcId.Set(data->Id);
    // The counters are read now and not at the press, so a refill during the video is taken into
    // account. This start is not a free one, and the free counter is not written back.
    const challenge_rules::DailyRuns runs = challenge_rules::AfterStart(
        {Save::EndlessCount.Get(), Save::EndlessDailyFreeCount.Get(), Save::EndlessTime.Get()}, false,
        MgrNewMain::Now());
    Save::EndlessTime.Set(runs.lastStart);
    Save::EndlessCount.Set(runs.left);
    StartRun();
}

// Starts a run without Judge: neither the unlock level nor the counters are looked at, and none of
// them is spent.
void WndChallengeItem::OnClickFreeEndless() {
    if (!data || !LauncherIdle()) return;
    Save::CurrentEcId.Set(data->Id);
    StartRun();
}

// Each caller sets CurrentEcId first, since the start call itself does not say which challenge is
// meant.
void WndChallengeItem::StartRun() {
    if (LaunchManager* launcher = LaunchManager::Instance())
        launcher->GameStartButton(RoomType::BlateEndless, false);
}

// --- The page ---------------------------------------------------------------------------------

void WndChallengeMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    WndChallenge::Instance().OnOpen();
}

void WndChallengeMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "BgRoot", BgRoot) || Keep(name, object, "ContentRoot", ContentRoot) ||
        Keep(name, object, "TxtEndlessLv", TxtEndlessLv) ||
        Keep(name, object, "TxtEndlessVipDes", TxtEndlessVipDes))
        return;
    // Entries are known by the prefix plus an index counted from 0. The whole rest of the name
    // must be a number below kEntries: "3" passes, while an empty rest, "3a" and "-1" are refused.
    if (!name.starts_with(kEntryPrefix)) return;
    const std::string_view digits = name.substr(kEntryPrefix.size());
    size_t index = kEntries;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index >= kEntries) return;
    ChallengeItems[index] = engine::Ref<WndChallengeItem>(&WndChallengeItem::AttachTo(object));
}

int WndChallenge::UnlockLevel() {
    const MgrNewMain* lobby = MgrNewMain::instance();
    const GlobalParams* params = lobby ? lobby->Params() : nullptr;
    // Without a lobby or its parameters, the default of a fresh GlobalParams applies, so the press
    // and the timer still use the same level.
    return params ? params->UnlockEndLess : GlobalParams{}.UnlockEndLess;
}

void WndChallenge::OnInit(WndChallengeMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndChallenge::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndChallenge::Bind() {
    // One tick at a time: the one of an earlier binding writes to a view that is gone.
    StopTick();
    if (mono) StartTick();
}

// Overwrites `timer`, so a running one must be stopped first, or it would go on with nothing left
// to delete it by.
void WndChallenge::StartTick() {
    timer = Timer::AddTimer(1, kTickFlag, true, false);
    timer->OnCompleted(Callback<>::Bind<&WndChallenge::SecTick>(*this));
}

void WndChallenge::StopTick() {
    // By the timer itself: the main page's tick has the same flag.
    if (timer) Timer::DelTimer(timer);
    timer = nullptr;
}

void WndChallenge::OnOpen() {
    BaseWndSingleton::OnOpen();
    // Comes before the entries are filled and does not need the view for a refill, so counters
    // that are due are renewed even when there is none.
    SetEndlessInfo();
    WndChallengeMono* view = mono.TryGet();
    if (!view) return;
    RefreshCaptions(view->GameObject());
    const RefEndlessConfigList& table = RefEndlessConfigList::Instance();
    for (size_t i = 0; i < WndChallengeMono::kEntries; ++i) {
        WndChallengeItem* item = view->ChallengeItems[i].TryGet();
        if (!item) continue;
        // The third entry, for example, asks for day 3 at the stage saved in Endless_WaterId. A
        // missing row arrives as null, which Init accepts.
        item->Init(table.GetByDayAndLvl(kEntryRows[i].dayOfWeek, kEntryRows[i].stage->Get()));
    }
}

// Each listener added here needs its match in RemoveListener, with the same event and method.
void WndChallenge::AddListener() {
    using E = MessengerEvent;
    Messenger::AddListener(E::RefreshEndlessBattleInfo,
                           Callback<>::Bind<&WndChallenge::SetEndlessInfo>(*this));
    Messenger::AddListener(E::RefreshLocalText, Callback<>::Bind<&WndChallenge::RefreshLocalText>(*this));
}

void WndChallenge::RemoveListener() {
    using E = MessengerEvent;
    Messenger::RemoveListener(E::RefreshEndlessBattleInfo,
                              Callback<>::Bind<&WndChallenge::SetEndlessInfo>(*this));
    Messenger::RemoveListener(E::RefreshLocalText, Callback<>::Bind<&WndChallenge::RefreshLocalText>(*this));
}

// Refills when due and redraws the count after a refill or when forced. EndlessTime is left alone,
// as only the starts of runs here write it, so a refill can be due on many ticks in a row; each
// sets the same full values again.
void WndChallenge::CheckEndLessCounter(bool force) {
    const int64_t now = MgrNewMain::Now();
    const int most = Save::DailyRelicBattleMaxCount();
    const bool refill = challenge_rules::RefillDue(now, Save::EndlessTime.Get());
    if (refill) {
        Save::EndlessCount.Set(most);
        Save::EndlessDailyFreeCount.Set(1);
    }
    if (!refill && !force) return;
    if (WndChallengeMono* view = mono.TryGet())
        SetText(view->TxtEndlessLv.TryGet(), kCountText,
                challenge_rules::CountText(Save::EndlessCount.Get(), most));
}

void WndChallenge::SetEndlessInfo() {
    CheckEndLessCounter(true);
    WndChallengeMono* view = mono.TryGet();
    if (!view) return;
    RefVIPList& vips = RefVIPList::Instance();
    const int level = Save::VIP_Level.Get();
    std::vector<const VIPData*> rows;
    for (const VIPData& row : vips.Rows()) rows.push_back(&row);
    const VIPData* next = challenge_rules::NextRaise(rows, level, Save::DailyRelicBattleMaxCount());
    // When no raise is found the text is emptied, so an offer from an earlier VIP level does not
    // linger.
    if (!next) {
        SetText(view->TxtEndlessVipDes, std::string());
        return;
    }
    SetText(view->TxtEndlessVipDes.TryGet(), kVipText,
            "<color=yellow>VIP" + std::to_string(next->Id) + "</color>",
            "<color=yellow>" + std::to_string(next->DailyRelicBattleTimes) + "</color>");
}

// The entries are not refreshed from here: each listens for the same event itself once it has been
// initialised.
void WndChallenge::RefreshLocalText() {
    SetEndlessInfo();
    if (WndChallengeMono* view = mono.TryGet()) RefreshCaptions(view->GameObject());
}

void WndChallenge::SecTick() {
    if (!mono) {
        // The view is gone with its scene; the next binding starts a new tick.
        StopTick();
        return;
    }
    // Below the unlock level the timer leaves the counters alone; SetEndlessInfo has no such check
    // and refills at any level.
    if (Save::CurrentLevel.Get() >= UnlockLevel()) CheckEndLessCounter(false);
}

}  // namespace game
