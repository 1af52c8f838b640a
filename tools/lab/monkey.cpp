#include "monkey.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_events.h"
#include "game_play_host.h"
#include "play.h"
#include "play_runner.h"
#include "ui_probe.h"

namespace lab {
namespace {

// The pointer that the monkey presses with.
constexpr int kMonkeyPointer = 0;
// The keys it holds: the game's stick keys, and a few that the game does not use.
constexpr const char* kKeys[] = {"w",    "a",     "s",     "d",      "up",    "down",
                                 "left", "right", "space", "escape", "return"};
// Steps of pause between two actions, and of a drag's or key's length.
constexpr int kMinPause = 4, kMaxPause = 40;
constexpr int kMinHold = 6, kMaxHold = 90;

bool TakesPresses(const engine::GameObject& object) {
    return object.GetComponent<engine::PointerClickHandler>() ||
           object.GetComponent<engine::PointerDownHandler>();
}

void VisitActive(engine::Transform& node, const std::function<void(engine::GameObject&)>& visit) {
    if (!node.GameObject().ActiveSelf()) return;
    visit(node.GameObject());
    for (engine::Transform* child : node.Children()) VisitActive(*child, visit);
}

// Every object that takes presses where a press at its centre reaches it.
std::vector<std::pair<std::string, engine::Vec2>> PressableButtons(engine::World& world) {
    std::vector<std::pair<std::string, engine::Vec2>> found;
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.SceneAt(i).Roots()) {
            VisitActive(root->Transform(), [&](engine::GameObject& object) {
                if (!TakesPresses(object)) return;
                const std::optional<engine::Vec2> centre = ScreenCentre(object);
                const engine::GameObject* hit = centre ? HitAt(world, *centre) : nullptr;
                if (hit && (hit == &object || hit->Transform().IsChildOf(object.Transform())))
                    found.emplace_back(object.Transform().Path(), *centre);
            });
        }
    }
    return found;
}

}  // namespace

engine::Vec2 Monkey::RandomPoint() {
    return {random_.Range(0.0f, float(engine::kScreenWidth)),
            random_.Range(0.0f, float(engine::kScreenHeight))};
}

void Monkey::Act(engine::World& world) {
    engine::Input& input = world.Get<engine::Input>();
    if (tapping_) {
        input.PushPointerUp(kMonkeyPointer, tapAt_);
        tapping_ = false;
        return;
    }
    if (dragFrom_) {
        ++dragStep_;
        const engine::Vec2 at = *dragFrom_ + (dragTo_ - *dragFrom_) * (float(dragStep_) / float(dragSteps_));
        if (dragStep_ < dragSteps_) {
            input.PushPointerMove(kMonkeyPointer, at);
        } else {
            input.PushPointerUp(kMonkeyPointer, at);
            dragFrom_.reset();
        }
        return;
    }
    if (!key_.empty()) {
        if (--keySteps_ <= 0) {
            input.PushKeyUp(key_);
            key_.clear();
        }
        return;
    }
    if (pause_-- > 0) return;
    Start(world);
    pause_ = random_.Range(kMinPause, kMaxPause + 1);
}

void Monkey::Start(engine::World& world) {
    engine::Input& input = world.Get<engine::Input>();
    const float choice = random_.Value();
    // Mostly taps, where the game waits for them; drags and keys move the hero and the lists.
    if (choice < 0.6f) {
        const auto buttons = PressableButtons(world);
        if (!buttons.empty()) {
            const auto& [name, centre] = buttons[size_t(random_.Range(0, int(buttons.size())))];
            input.PushPointerDown(kMonkeyPointer, centre);
            tapping_ = true;
            tapAt_ = centre;
            ++taps_;
            last_ = fmt::format("tap {}", name);
            return;
        }
    }
    if (choice < 0.8f) {
        dragFrom_ = RandomPoint();
        dragTo_ = RandomPoint();
        dragStep_ = 0;
        dragSteps_ = random_.Range(kMinHold, kMaxHold + 1);
        input.PushPointerDown(kMonkeyPointer, *dragFrom_);
        ++drags_;
        last_ = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", dragFrom_->x, dragFrom_->y,
                            dragTo_.x, dragTo_.y);
        return;
    }
    key_ = kKeys[random_.Range(0, int(std::size(kKeys)))];
    keySteps_ = random_.Range(kMinHold, kMaxHold + 1);
    input.PushKeyDown(key_);
    ++keys_;
    last_ = fmt::format("key {}", key_);
}

int RunMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err) {
    PlaySession session;
    std::string error;
    if (!OpenPlaySession(options.savePath, options.seed, options.startUtcMicros, options.dataDir, session,
                         error, err)) {
        err << "lab monkey: " << error << "\n";
        return 1;
    }
    GamePlayHost host;
    PlayRunner runner(host, session.environment, "monkey", out, nullptr);
    Monkey monkey(options.seed);
    const bool played = runner.RunInput(
        options.seconds, [&monkey](engine::World& world) { monkey.Act(world); }, error);
    out << fmt::format("{} taps, {} drags, {} keys\n", monkey.Taps(), monkey.Drags(), monkey.Keys());
    if (!played) {
        err << "lab monkey: " << error << " (after " << monkey.Last() << ")\n";
        return 1;
    }
    return 0;
}

}  // namespace lab
