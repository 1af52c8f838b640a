#pragma once
/// The two modes of the networked arena: the free-for-all match (`GameMode_Normal`) and the
/// ranked solo match (`GameMode_SoloRank`), whose room master brings in the boss at two
/// minutes. The mode manager builds only the chapter and endless modes, so no run plays them.
#include "fight/mode/game_mode_base.h"

namespace game {

class GameMode_Normal : public GameModeBasic {
public:
    /// Every 30 s (at 2, 32, 62, ...) the master hands its clock to the room.
    static constexpr int kSyncPeriod = 30;
    static constexpr int kSyncPhase = 2;

    /// The base start, then state `Start`.
    void Init() override;
    void GameStart() override {}
    /// Cleans up the mode bus.
    void Clear() override;
    void GameCountDownEverySec(int now) override;

protected:
    /// The master's clock sync, then the launcher's time display.
    void SyncAndShowTime(int now);
};

class GameMode_SoloRank : public GameMode_Normal {
public:
    /// The second at which the boss comes in.
    static constexpr int kBossSecond = 120;
    static constexpr const char* kBossResource = "Boss";
    static constexpr engine::Vec3 kBossPosition{-3.8f, 1.017f, -2.49f};

    void GameCountDownEverySec(int now) override;
};

}  // namespace game
