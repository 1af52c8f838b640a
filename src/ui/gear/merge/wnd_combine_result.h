#pragma once
/// The merge result popup: the three pieces used, the piece made, the old and new main
/// value, and the new piece's special effects. A tap anywhere closes it.
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndItemRewardMono;
class WndItemEquipEffectMono;

class WndCombineResultMono : public BaseMono {
public:
    WndCombineResultMono() {
        // Drawn over the merge window, which stays open below it.
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<WndItemRewardMono> itemUsed1;
    engine::Ref<WndItemRewardMono> itemUsed2;
    engine::Ref<WndItemRewardMono> itemUsed3;
    engine::Ref<WndItemRewardMono> itemResult;
    engine::Ref<WndItemRewardMono> itemOld;
    engine::Ref<WndItemRewardMono> itemNew;
    engine::Ref<engine::Label> txtResult;
    /// Holds the effect lines.
    engine::Ref<engine::GameObject> goAttr;
    engine::Ref<engine::Label> txtAttr;
    engine::Ref<engine::Label> txtValueOld;
    engine::Ref<engine::Label> txtValueNew;
    engine::Ref<engine::Label> txtDetail;
    /// The full-screen close area.
    engine::Ref<engine::GameObject> goMask;
    engine::Ref<engine::Label> txtClose;
    engine::Ref<engine::Label> txtRelicPartDes;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndCombineResult : public BaseWndSingleton<WndCombineResult, WndCombineResultMono> {
public:
    static constexpr int kResultText = 2366;
    static constexpr int kAttrText = 2367;
    static constexpr int kCloseText = 2044;
    static constexpr int kDetailText = 2065;

    /// The effect lines under `goAttr`, hidden ones included, in tree order.
    std::vector<engine::Ref<WndItemEquipEffectMono>> equipEffects;

    using BaseWndSingleton::OnInit;
    void OnInit(WndCombineResultMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    /// Shows what went in and what came out, then opens.
    void Show(EquipInfo& used, EquipInfo& made);
    void Show(const RelicInfo& used, const RelicInfo& made);

private:
    void Bind();
    void OnClickMask(engine::GameObject* go);
    void SetTexts(const std::string& valueOld, const std::string& valueNew, const std::string& partDes);
};

}  // namespace game
