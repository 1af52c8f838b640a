/*
 * Turns a reward row, or a bare kind and parameter, into changes of the player's holdings. The row
 * path splits the parameter at underscores, scales the amounts by the multiple and hands them to
 * the currency, item, equipment or chest functions; the bare path reads the parameter directly and
 * grants without flights. Both share the relic helper. Chest windows and the running fight are
 * reached through links that may be empty, in which case that grant is skipped.
 */
#include "ui/framework/common/common_reward.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/gear/ref_relic_list.h"
#include "engine/core/log.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/items/relic_info.h"
#include "profile/links/lobby_windows.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_currency.h"

namespace game {

namespace GDM = GameDataManager;

namespace {

constexpr std::string_view kKey2Icon = "Icon_Key_2";
constexpr std::string_view kShopTab = "shop";
constexpr std::string_view kBadRelic = "圣遗物赠送id出错：";
// A key of the first kind opens this many draws of the common chest.
constexpr int kDrawsPerKey = 3;
constexpr int kKeyChestType = 1;
constexpr int kKeyKind2 = 2;

// Rounds down, so 7 at a multiple of 1.5 is 10.5 and grants 10.
int Scaled(int amount, float multiple) {
    return static_cast<int>(std::floor(static_cast<float>(amount) * multiple));
}

// One per whole number k with 0 <= k < multiple.
int WholeObjects(float multiple) {
    // At 1.5 the loop accepts k = 0 and 1 and returns 2; at exactly 2 it also returns 2, because k
    // = 2 is no longer below the multiple. Zero or a negative multiple gives 0.
    int count = 0;
    for (int k = 0; static_cast<float>(k) < multiple; ++k) ++count;
    return count;
}

// A parameter with fewer pieces than a kind expects reads the rest as 0 instead of running past
// the vector.
int Piece(const std::vector<int>& p, size_t i) { return i < p.size() ? p[i] : 0; }

LobbyWindows* Windows() { return ProfileLinks::Current().windows.Get(); }

// The row is looked up once, but a new relic is created per copy. `shownId` serves the log line
// alone, so a caller can pass the parameter text as it was written.
void AddRelic(int relicId, std::string_view shownId, int count) {
    RelicData* row = RefRelicList::Instance().Get(relicId);
    if (!row) {
        engine::log::Error("{}{}", kBadRelic, shownId);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (std::unique_ptr<RelicInfo> relic = RelicInfo::Create(*row))
            CommonFunction::AddRelicNewOrUpdate(*relic, false);
    }
}

}  // namespace

void RewardGranting::AddNewReward(int rewardId, int multiple) {
    // The qualification is needed: inside the class the plain name would find this method instead
    // of the free function. An id without a row arrives there as null and is dropped.
    CommonFunction::AddNewReward(RefRewardList::Instance().Get(rewardId), static_cast<float>(multiple));
}

namespace CommonFunction {

void AddNewReward(RewardData* data, float multiple) {
    if (!data) return;
    const std::vector<int> p = ValueParseTool::ToInts(data->RewardParam, '_');
    const int p0 = Piece(p, 0);
    const int p1 = Piece(p, 1);
    switch (data->RewardType) {
        case RewardType::Energy:
            ProcessingPlayerEnergy(Scaled(p0, multiple), true);
            break;
        case RewardType::Gold:
            ProcessingPlayerGold(Scaled(p0, multiple), true);
            break;
        case RewardType::Diamond:
            ProcessingPlayerCT(Scaled(p0, multiple), true);
            break;
        case RewardType::Key_1: {
            // Rounds up, unlike the other scaled amounts: 3 draws at 1.5 are 4.5 and become 5. The
            // row's own parameter plays no part.
            const int draws = static_cast<int>(std::ceil(static_cast<float>(kDrawsPerKey) * multiple));
            if (LobbyWindows* windows = Windows())
                windows->OpenChest_Custom(kKeyChestType, draws, multiple == 1.0f ? 1 : 2);
            break;
        }
        case RewardType::Key_2:
            // The new count is stored before the broadcast, so listeners that read it see the keys
            // already added.
            GDM::ChestKey_2.Set(GDM::ChestKey_2.Get() + Scaled(p0, multiple));
            Messenger::Broadcast<int>(MessengerEvent::RefreshKeyState, kKeyKind2);
            PlayFx_ItemFlyToBottom(kKey2Icon, kShopTab, {});
            break;
        case RewardType::Equip: {
            const int count = WholeObjects(multiple);
            // Takes the whole parameter text, not its split pieces, and a fresh unique id per
            // piece so that the copies stay separate entries. The refresh is broadcast once, after
            // the last one.
            for (int i = 0; i < count; ++i) AddNewOrUpdateEquip(NewUniqueID(), data->RewardParam, 1, 0, 1);
            Messenger::Broadcast(MessengerEvent::RefreshEquipData);
            break;
        }
        case RewardType::Skill:
            break;
        case RewardType::Chest:
            // The chest comes from the second piece of the parameter, and the multiple is ignored:
            // one chest opens whatever its value.
            if (LobbyWindows* windows = Windows()) windows->OpenChest(p1, 0, 1, true);
            break;
        case RewardType::Item:
            // The parameter is id and amount: "12_5" at a multiple of 1.5 grants floor(7.5) = 7 of
            // item 12.
            ProcessingPlayerItem(std::to_string(p0), Scaled(p1, multiple), true, {}, true);
            break;
        case RewardType::HeroFragment:
            // The first piece names the hero, but the amount comes from the row's FragmentCount.
            ProcessingPlayerHeroFragment(std::to_string(p0), Scaled(data->FragmentCount(), multiple), true,
                                         {}, true);
            break;
        case RewardType::Relic:
            AddRelic(p0, std::to_string(p0), WholeObjects(multiple));
            break;
        case RewardType::HeroExp:
            ProcessingPlayerEXP(Scaled(p0, multiple), true, {}, true);
            break;
    }
}

void GetParamByRewardType(RewardType type, const std::string& param, int add, int multiple) {
    switch (type) {
        case RewardType::Gold:
            // Widened to 64 bits before multiplying. With `add` 50, `multiple` 2 and parameter
            // "100" the player gains 250; `add` itself is not multiplied.
            PlayerAddGold(add + int64_t{multiple} * ValueParseTool::ToInt(param));
            break;
        case RewardType::Diamond:
            GDM::PlayerCurrencyCT.Set(GDM::PlayerCurrencyCT.Get() + multiple * ValueParseTool::ToInt(param));
            break;
        case RewardType::Equip:
            // One piece regardless of `multiple`, and without the RefreshEquipData broadcast that
            // AddNewReward sends.
            AddNewOrUpdateEquip(NewUniqueID(), param, 1, 0, 1);
            break;
        case RewardType::Skill:
            if (FightRewardTarget* fight = RewardGranting::Current().fight.Get()) fight->LearnPassive(param);
            break;
        case RewardType::Relic:
            AddRelic(ValueParseTool::ToInt(param), param, 1);
            break;
        default:
            break;
    }
}

}  // namespace CommonFunction
}  // namespace game
