#pragma once
/// What the reward popup asks of others: the rewarded video (the ads service) and the timed
/// tasks' count of extra rewards left today (the timed-task window). The program connects
/// them; unconnected, no video is shown and no extra rewards are counted.
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"
#include "foundation/events/callback.h"

namespace game {

class RewardVideo {
public:
    virtual ~RewardVideo() = default;
    /// Shows a rewarded video for a placement; `success` runs, on the main thread, once it was
    /// watched, `failure` when it could not be shown or was cut short.
    virtual void ShowRewardVideo(int placement, Callback<> success, Callback<> failure) = 0;
};

class TimedTaskCounts {
public:
    virtual ~TimedTaskCounts() = default;
    virtual int ExtraRewardCount() = 0;
};

class RewardLinks : public engine::Service {
public:
    static RewardLinks& Current() { return engine::World::Current().Get<RewardLinks>(); }

    UpwardLink<RewardVideo> video;
    UpwardLink<TimedTaskCounts> timedTasks;
};

}  // namespace game
