#include "ui/lobby/dormant/talent/talent_rules.h"

namespace game::talent_rules {

int Cap(int playerLevel) { return (playerLevel / 5 + 1) * 5; }

int64_t Cost(int totalLevel, int factor) { return static_cast<int64_t>(factor) * (totalLevel + 1); }

int Draw(int totalLevel, int cellCount, const RandomRange& random) {
    if (totalLevel == 0) return 1;
    return random(0, cellCount) + 1;
}

int OtherCell(int current, int cellCount, const RandomRange& random) {
    if (cellCount < 2) return current;
    // One of the other cells, each as likely: a pick among count − 1 that skips the current.
    const int pick = random(0, cellCount - 1);
    return pick >= current ? pick + 1 : pick;
}

const std::vector<Step>& Schedule() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> list{{StepKind::Start, 0.3f}};
        // The fast phase: four slow hops, then eleven quick ones.
        for (int hop = 1; hop <= 15; ++hop) list.push_back({StepKind::Hop, hop <= 4 ? 0.3f : 0.1f});
        // Slowing down before the landing.
        for (int hop = 1; hop <= 4; ++hop)
            list.push_back({StepKind::Hop, 0.1f + 0.05f * static_cast<float>(hop)});
        list.push_back({StepKind::Hop, 0.2f});
        list.push_back({StepKind::Land, 0.15f});
        for (int blink = 0; blink < 6; ++blink) list.push_back({StepKind::Blink, 0.15f});
        return list;
    }();
    return steps;
}

float ScheduleSeconds() {
    float total = 0;
    for (const Step& step : Schedule()) total += step.wait;
    return total;
}

}  // namespace game::talent_rules
