#pragma once
/// Plays a scene file or a layout on its own, with nothing of the game: the host that tests
/// the lab and lets a layout be tried before its view exists.
///
/// A layout is built on a screen canvas. Having no view, the host answers every method that a
/// node's "click" names by counting the call in the preference store under
/// `click.<Method>`, so that a script can tell that a tap reached its handler. A NAME is an
/// object's path (`Canvas/WndSample/Panel/btnBuy`), a node's name, or `Root.node`: the node
/// of that name under the top object called Root.
#include <memory>
#include <string>

#include "play_host.h"

namespace lab {

class EnginePlayHost final : public PlayHost {
public:
    enum class Content { Scene, Layout };
    /// `path` is a scene's name (`Scenes/Arena` or `Arena`) or a layout's resource path.
    EnginePlayHost(Content content, std::string path);
    ~EnginePlayHost() override;

    bool Start(const PlayEnvironment& environment) override;
    engine::World& World() override { return *world_; }
    engine::GameObject* Find(std::string_view name) override;
    bool Restart() override;

    /// The preference key that counts a click method's calls.
    static std::string ClickKey(std::string_view method);

private:
    class Binder;
    bool Build();

    Content content_;
    std::string path_;
    PlayEnvironment environment_;
    std::unique_ptr<Binder> binder_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace lab
