#pragma once
/// A lobby main page and a fight purchase panel made of plain objects for the tests of the
/// currency and reward functions, the flight templates they need, and small recorders.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/events/messenger.h"
#include "profile/links/lobby_windows.h"
#include "support/game_world.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_fixture.h"

namespace game::fly_fixture {

/// Minimal flight templates: the currency flights, and the icon flight with its image.
inline void WriteFlights(test::GameWorld& game) {
    for (const char* name : {"Gold_fly", "Diamond_fly", "Energy_fly"})
        game.Write(std::string("Effect/UI/") + name + ".json", std::string(R"({"name": ")") + name + R"("})");
    game.Write("Effect/UI/Item_fly.json", R"({"name": "Item_fly", "children": [
        {"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    game.Write(
        "Sprite/Icon_EXP.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    game.Write(
        "Sprite/Icon_Key_2.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
}

inline engine::Ref<engine::GameObject> Node(const char* name, engine::Vec3 at,
                                            engine::Transform* parent = nullptr) {
    engine::Ref<engine::GameObject> node = engine::GameObject::Create(name, parent);
    node->Transform().SetPosition(at);
    return node;
}

/// The lobby main page: its fly layer at the middle of the screen, balances at the top, the
/// equipment and shop tabs at the bottom.
struct MainPage : engine::Tracked, LobbyFlyPlaces {
    engine::Ref<engine::GameObject> root = Node("WndNewMain", {0, 0, 0});
    engine::Ref<engine::GameObject> fly = Node("objParentFly", {540, 960, 0}, &root->Transform());
    engine::Ref<engine::GameObject> gold = Node("txtGold", {300, 1850, 0}, &root->Transform());
    engine::Ref<engine::GameObject> diamond = Node("txtDiamond", {600, 1850, 0}, &root->Transform());
    engine::Ref<engine::GameObject> energy = Node("txtEnergy", {900, 1850, 0}, &root->Transform());
    engine::Ref<engine::GameObject> equipTab = Node("equip", {200, 100, 0}, &root->Transform());
    engine::Ref<engine::GameObject> shopTab = Node("shop", {880, 100, 0}, &root->Transform());
    bool bound = true;

    bool IsBound() override { return bound; }
    engine::Transform* objParentFly() override { return fly ? &fly->Transform() : nullptr; }
    engine::Transform* txtGold() override { return &gold->Transform(); }
    engine::Transform* txtDiamond() override { return &diamond->Transform(); }
    engine::Transform* txtEnergy() override { return &energy->Transform(); }
    engine::Transform* GetBtnTransform(std::string_view key) override {
        if (key == "equip") return &equipTab->Transform();
        if (key == "shop") return &shopTab->Transform();
        return nullptr;
    }
    /// The flights now under the fly layer.
    std::vector<engine::GameObject*> Flights() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : fly->Transform().Children()) out.push_back(&child->GameObject());
        return out;
    }
};

struct PurchasePanel : engine::Tracked, FightFlyPlaces {
    engine::Ref<engine::GameObject> fly = Node("objParentFly", {100, 100, 0});
    engine::Ref<engine::GameObject> gold = Node("txtGold", {100, 1800, 0});
    engine::Ref<engine::GameObject> diamond = Node("txtDiamond", {400, 1800, 0});
    engine::Transform* objParentFly() override { return &fly->Transform(); }
    engine::Transform* txtGold() override { return &gold->Transform(); }
    engine::Transform* txtDiamond() override { return &diamond->Transform(); }
};

/// Records the lobby windows that are asked to open.
struct Windows : engine::Tracked, LobbyWindows {
    std::vector<std::string> opened;
    void OpenVipUpgrade(int level) override { opened.push_back("vip " + std::to_string(level)); }
    void OpenAddEnergy() override { opened.emplace_back("energy"); }
    void OpenChest(int type, int cost, int count, bool banAgain) override {
        opened.push_back("chest " + std::to_string(type) + " " + std::to_string(cost) + " " +
                         std::to_string(count) + (banAgain ? " once" : " again"));
    }
    void OpenChest_Custom(int type, int count, int level) override {
        opened.push_back("draws " + std::to_string(type) + " x" + std::to_string(count) + " level " +
                         std::to_string(level));
    }
};

/// Counts a lobby event without arguments while it lives.
struct EventCounter {
    explicit EventCounter(std::string_view name) : name(name) { Messenger::AddListener<>(name, listener); }
    ~EventCounter() { Messenger::RemoveListener<>(name, listener); }
    std::string name;
    int count = 0;
    Callback<> listener = Callback<>::From([this] { ++count; });
};

/// Records a lobby event with one integer while it lives.
struct IntEventRecorder {
    explicit IntEventRecorder(std::string_view name) : name(name) {
        Messenger::AddListener<int>(name, listener);
    }
    ~IntEventRecorder() { Messenger::RemoveListener<int>(name, listener); }
    std::string name;
    std::vector<int> args;
    Callback<int> listener = Callback<int>::From([this](int v) { args.push_back(v); });
};

/// The toast, bound to a view so that its text can be read.
struct ShownToast {
    explicit ShownToast() {
        WneNewHintMono& view = view_fixture::MakeView<WneNewHintMono>("Hint", {"txtMessage", "objCloseBg"});
        WndNewHint::Instance().OnInit(&view);
        label = view.txtMessage.Get();
    }
    std::string Text() const { return WndNewHint::Instance().isOpen ? label->Text() : std::string(); }
    engine::Label* label = nullptr;
};

}  // namespace game::fly_fixture
