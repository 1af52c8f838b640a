#pragma once
/// The lobby root view: the lobby's audio listener and one reference to the view of every lobby
/// window, in the order of the binding table (`kLobbyWnds`), by the table's field names
/// (`wndNewMainMono`, `wndBagMono`, ...).
#include <array>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/framework/mgr_new_ui.h"

namespace engine {
class AudioListener;
}

namespace game {

class WndNewMono final : public engine::Component {
public:
    /// Where the lobby scene holds its root view.
    static constexpr std::string_view kScenePath = "Canvas/Ui_Offline";
    /// The root view under `kScenePath` in the loaded scenes, or null.
    static WndNewMono* Find();

    /// The view held under a field name of the table, or null (an empty or unknown field).
    BaseMono* View(std::string_view viewField) const;
    /// Puts a view under a field name of the table; false for a name the table lacks.
    bool SetView(std::string_view viewField, BaseMono* view);

    /// The cached audio listener; when none is cached yet, the first one found in the loaded
    /// scenes is cached and returned (null when there is none).
    engine::AudioListener* UIListener();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    /// Taps during the first half second after the lobby shows reach nothing: the parent
    /// canvas takes no hits until then.
    void OnEnable() override;

private:
    engine::Ref<engine::AudioListener> _uiListener;
    std::array<engine::Ref<BaseMono>, kLobbyWnds.size()> views_;
};

}  // namespace game
