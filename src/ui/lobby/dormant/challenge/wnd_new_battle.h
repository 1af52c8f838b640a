#pragma once
/// The older battle-mode choice: two modes, each with a name, a button and an empty description;
/// the choice goes into the main page's `_selectBattleMode`, which nothing reads, and closing
/// shows the main page's battle button again. Its question button opens the first-fight guide.
///
/// Dormant: the window manager binds no view to it and nothing opens it.
#include <string_view>

#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndNewBattleMono : public BaseMono {
public:
    WndNewBattleMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> objBtn_1;
    engine::Ref<engine::Label> txtBtn_Name_1_Language, txtBtn_1_Language, txtBtn_Desc_1_Language;
    engine::Ref<engine::GameObject> objBtn_2;
    engine::Ref<engine::Label> txtBtn_Name_2_Language, txtBtn_2_Language, txtBtn_Desc_2_Language;
    engine::Ref<engine::GameObject> objBtn_Back, objBtn_Question;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewBattle : public BaseWndSingleton<WndNewBattle, WndNewBattleMono> {
public:
    static constexpr int kMode1NameText = 101201;
    static constexpr int kModeButtonText = 101202;
    static constexpr int kMode2NameText = 101204;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewBattleMono* view) override;
    void OnOpen() override;
    /// The framework's close, then the main page's battle button shows again.
    void OnClose() override;

    void OnClickMode1(engine::GameObject* go);
    void OnClickMode2(engine::GameObject* go);
    void OnClickBack(engine::GameObject* go);
    void OnClickQuestion(engine::GameObject* go);

private:
    void Choose(int mode);
};

}  // namespace game
