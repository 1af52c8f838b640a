#pragma once
/// Small watches that a developer puts into the scenes (only `--dev` does): the frame-rate
/// label, a whole-second frame counter, a log panel kept across scenes, the frame-rate and ping
/// view, the guide segments of a level's effect and an empty marker of the scene tool.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
}

namespace game::dev {

/// "FPS:" and the frame rate over the last half second, weighted by the time scale.
class ShowFPS final : public engine::Component {
public:
    static inline engine::Ref<ShowFPS> instance;

    bool isShow = false;
    float updateInterval = 0.5f;

    int frames = 0;
    float accum = 0;
    float timeLeft = 0;
    std::string fps;

    /// The label that the GUI pass draws.
    std::string Text() const { return "FPS:" + fps; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();
};

/// Whole frames per second, measured on the wall clock once a second.
class DebugScreen final : public engine::Component {
public:
    static inline int mLastFps = 0;

    int mFrameCount = 0;
    /// Wall-clock milliseconds at the start of the measurement; -1 before the first frame.
    int64_t mLastFrameTime = -1;

    void UpdateTick();
    /// Draws "fps: " and the count, coloured by how smooth it is; nothing calls it.
    static void DrawFps();
    static engine::Color FpsColor(int fps);
    static int64_t TickToMilliSec(int64_t tick) { return tick / 10000; }

protected:
    void Update() override { UpdateTick(); }
};

/// The log's last lines on a panel kept across scene loads.
class LogUI final : public BaseMono {
public:
    static constexpr std::string_view kLayout = "UI/Layouts/Dev/LogUI";
    static constexpr size_t kLines = 14;

    engine::Ref<engine::GameObject> btnClose, btnClear, goLogParent;
    engine::Ref<engine::Label> txtLog;

    /// Lines shown, oldest first.
    const std::deque<std::string>& Lines() const { return lines_; }
    void Clear();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Filled by the log's sink from any thread; drained on the game's.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    void Show();

    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::deque<std::string> lines_;
    std::vector<engine::Ref<engine::GameObject>> shown_;
    int sink_ = -1;
    bool dirty_ = false;
};

/// The frame-rate and ping view; its texts and colours are set in the scene, and no code fills it.
class WndFpsMono final : public BaseMono {
public:
    static constexpr std::string_view kLayout = "UI/Layouts/Dev/WndFps";

    engine::Ref<engine::Label> Txt_FpsValue, Txt_PingValue, Txt_FpsUnit, Txt_PingUnit;
    engine::Color Col_FpsBelow30, Col_FpsBetween3045, Col_FpsBetween4560, Col_PingBelow100,
        Col_PingBetween100200, Col_PingUp200;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// Two guide segments beside an effect. There is no editor scene view here to draw them in.
class DrawGiz final : public engine::Component {
public:
    struct Segment {
        engine::Vec3 start, end;
    };
    Segment left, right;

    void Init(engine::GameObject& fx);
};

/// A marker of the scene tool, without behaviour.
class BuildSceneTool final : public engine::Component {};

}  // namespace game::dev
