#pragma once
/// The free-chest button of the lobby main page: the glory chest while its free open is back,
/// else the free silver chest while free opens are left today, with the silver chest's spacing
/// counting down; its red point lights when the chest can be opened, and a press opens it
/// through the shop page. With neither chest to open the button hides until one comes back.
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace game {

class WndItemAdsChestMono : public engine::Component {
public:
    static constexpr int kLabelText = 1005;
    static constexpr int kWaitToast = 2003;

    /// The button; a child of the component's object, which stays up to bring it back.
    engine::Ref<engine::GameObject> goRoot;
    engine::Ref<engine::GameObject> goChestEpic;
    engine::Ref<engine::GameObject> goChestFree;
    engine::Ref<engine::GameObject> goRedPoint;
    engine::Ref<engine::Label> txtChest;
    engine::Ref<engine::Label> txtCountDown;
    /// Seconds of the silver chest's spacing left; 0 = ready.
    int coolSec = 0;

    void FindParts();
    void RefreshLocalText();
    void ButtonOnClick();
    void RefreshChestState();

    /// The label of the button under `root`, when there is one: the main page calls it when it
    /// opens.
    static void RefreshLocalTextIn(engine::GameObject& root);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
    void OnRootClick(engine::GameObject* go);
    engine::Routine Tick();
};

}  // namespace game
