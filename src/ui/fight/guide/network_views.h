#pragma once
/// Views of the networked mode's fight windows (kill streaks, mini-map heads, chat lines,
/// ranks). This game has no networked mode yet, so no window opens them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

/// One kill-streak line: who killed whom, and one mark per streak length.
class WndComboItemMono : public BaseMono {
public:
    WndComboItemMono() { isALLWnd = false; }

    engine::Ref<engine::Label> KillerName, KilledName;
    /// The streak marks; the line shows one of them.
    std::vector<engine::Ref<engine::GameObject>> Marks;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// The kill-streak sub-panel: shows a line for three seconds.
class SubWndCombo : public BaseSubWndItem<WndComboItemMono> {
public:
    static constexpr double kShowSeconds = 3;

    using BaseSubWndItem::BaseSubWndItem;

    /// Sets the names, shows only mark `time` − 2 and hides the line after `kShowSeconds`.
    void SetData(const std::string& KillerName, const std::string& KilledName, int time);

private:
    int _hideTimer = 0;
};

/// A head on the mini-map.
class MiniMap_Head : public engine::Component {
public:
    engine::Ref<engine::UiImage> Head;
    bool IsFirst = true;
};

/// A chat line in the fight.
class ChatInGameItemMono : public BaseMono {
public:
    ChatInGameItemMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> Tween, FadeGroup;
    engine::Ref<engine::UiImage> HeadImage;
    engine::Ref<engine::Label> NameText, ChatText;
    float ShowTime = 0;
};

/// A row of the fight's rank list.
class WndPlayerRankMono : public BaseMono {
public:
    WndPlayerRankMono() { isALLWnd = false; }

    engine::Ref<engine::UiImage> FirstImage, DeadIcon, NameBg;
    engine::Ref<engine::Label> RankText, NameText, ExpText;
};

}  // namespace game
