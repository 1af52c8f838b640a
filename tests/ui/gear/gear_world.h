#pragma once
/// The hero and gear windows for their tests: the lobby world of the shipped game, every
/// table loaded, views built from their shipped layouts, and the player's pieces given
/// through the same inventory functions that rewards use.
#include <memory>
#include <string>

#include "config/mgr_ref_data.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "ui/framework/view_builder.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/lobby/lobby_world.h"

namespace game::gear_test {

class GearWorld {
public:
    GearWorld() {
        MgrRefData::Instance().StartLoad2();
        lobby.game.World().Step();
    }

    /// Builds a window's view from its shipped layout (null when it does not build) and binds
    /// the window to it, as the lobby does.
    template <class Window, class View>
    View* Bind(const std::string& layout) {
        auto* view = BuildView<View>(layout, nullptr);
        if (view) Window::Instance().OnInit(&view->GameObject());
        return view;
    }

    /// The hero panel bound to its shipped layout with its sub-panels hosted, and opened; under
    /// `parent` (a canvas, for a test that measures it) or as a top object.
    WndRelicPanelMono* OpenRelicPanel(engine::Transform* parent = nullptr) {
        auto* view = BuildView<WndRelicPanelMono>("UI/Layouts/Lobby/WndRelicPanel", parent);
        if (!view) return nullptr;
        view->HostSubPanels(view->Transform());
        WndRelicPanel::Instance().OnInit(&view->GameObject());
        WndRelicPanel::Instance().OnOpen();
        return view;
    }

    /// A new piece of equipment of row `equipId` at `level`, owned and not worn.
    EquipPtr GiveEquip(int equipId, int level = 1) {
        const std::string id = "test_" + std::to_string(++given_);
        CommonFunction::AddNewEquip(id, std::to_string(equipId), level, false);
        return EquipOf(id);
    }
    /// The owned piece `id` as the save holds it now, or null.
    static EquipPtr EquipOf(const std::string& id) {
        const JsonPtr saved = JsonUtilityPlus::ToObject(GameDataManager::PlayerEquipData.Get());
        const JsonPtr record = saved ? saved->Get(id) : nullptr;
        return record ? EquipPtr(EquipInfo::Create(record)) : nullptr;
    }

    /// A new relic of row `relicId`, owned and not worn.
    RelicPtr GiveRelic(int relicId) {
        const RelicData* row = RefRelicList::Instance().Get(relicId);
        if (!row) return nullptr;
        RelicPtr relic(RelicInfo::Create(*row));
        if (relic) CommonFunction::AddRelicNewOrUpdate(*relic, true);
        return relic;
    }

    lobby_test::LobbyWorld lobby;

private:
    int given_ = 0;
};

}  // namespace game::gear_test
