#pragma once
/// Views of the networked arena's fight windows (mini-map heads, chat lines, ranks); the kill
/// feed is `wnd_combo.h`. No run plays an arena match, so no window opens them.
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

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
