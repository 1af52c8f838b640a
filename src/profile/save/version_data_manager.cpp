#include "profile/save/version_data_manager.h"

#include <exception>
#include <vector>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"

namespace game {

namespace {

constexpr int kRemovedRelicType = 5;

// The relic id's type is its last digit; a member that is not a number reads as 0 and stays.
int RelicIdOf(const JsonPtr& entry) {
    try {
        return JsonUtilityPlus::GetInt(entry, "RelicID", 0);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void VersionDataManager::Awake() {
    if (RepairDone.Get() != 0) return;
    DataFixed_Ver_1_0_8();
    RepairDone.Set(1);
}

void VersionDataManager::DataFixed_Ver_1_0_8() {
    CommonFunction::RemoveEquipedRelic(kRemovedRelicType);

    const TextPref& bagRow = GameDataManager::PlayerRelicBagData;
    JsonPtr bag = ReadSavedJson(bagRow.key, bagRow.fallback);
    // An empty text is an empty bag, and goes back as the inventory writes an empty bag.
    if (!bag) bag = JsonValue::Object();
    if (bag && bag->IsObject()) {
        std::vector<std::string> removed;
        for (const std::string& key : bag->GetKeys()) {
            const JsonPtr entry = bag->Get(key);
            if (!JsonUtilityPlus::IsNull(entry) && RelicIdOf(entry) % 10 == kRemovedRelicType)
                removed.push_back(key);
        }
        for (const std::string& key : removed) bag->Remove(key);
    }
    bagRow.Set(JsonUtilityPlus::ToString(bag));

    if (!GameDataManager::GameProgressData.Get().empty()) ClearProgressData();
}

void VersionDataManager::ClearProgressData() { MgrNewMain::ClearSavedRun(true); }

bool VersionDataManager::NewVersionMiniShopRefresh() {
    if (MiniShopRefreshDone.Get() != 0) return false;
    MiniShopRefreshDone.Set(1);
    return true;
}

void VersionDataManager::RunOnceAfterWipe() { RepairDone.Set(1); }

}  // namespace game
