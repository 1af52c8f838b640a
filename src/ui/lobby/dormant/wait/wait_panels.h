#pragma once
/// The older waiting panels and the waiting-room row. The window manager binds none of the
/// panels: the lobby common layer opens and closes the third, and both stop at the framework's
/// "not bound" warning; the row is added only by the room-wait window, which no flow opens.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

/// The view of the second and third panels; it names nothing.
class WndNewWaitMono2 : public BaseMono {};

class WndNewWait2 : public BaseWndSingleton<WndNewWait2, WndNewWaitMono2> {};
class WndNewWait3 : public BaseWndSingleton<WndNewWait3, WndNewWaitMono2> {};

class WndNewWaitMono4 : public BaseMono {
public:
    engine::Ref<engine::Label> txtWait_Language;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// A waiting panel with a "loading" line.
class WndNewWait4 : public BaseWndSingleton<WndNewWait4, WndNewWaitMono4> {
public:
    static constexpr int kWaitText = 1079;

    void OnOpen() override;
};

/// One player's arrival in the waiting room: the name rises into place while its line fades,
/// and then the row is gone. Its parts are children named like its fields.
class WaitItem : public engine::Component {
public:
    static constexpr int kWaitText = 100903;
    static constexpr float kStartY = -677;
    static constexpr float kEndY = -444;
    static constexpr float kSeconds = 0.3f;

    engine::Ref<engine::Label> WaitTxt;
    engine::Ref<engine::Label> NickName;

    /// The row on `row`, added when missing, with its parts found by name.
    static WaitItem& AttachTo(engine::GameObject& row);
    void FindParts();

    /// Shows the name and starts the rise and the fade; the row destroys its object at the end.
    void Init(std::string_view nickName);
};

}  // namespace game
