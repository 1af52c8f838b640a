#pragma once
/// What the passive tables read of the layers above them: the running fight's learned
/// passives, the local player's fighter, and the skill registry. The program connects them
/// as they come and go; while one is not connected the tables answer as if there were none
/// (nothing learned, no fighter, no registry to check against).
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

/// The fight's count of learned passives per `PassiveType` number.
using PassiveKindCounts = engine::OrderedMap<int, int>;
/// The fight's learned passives: passive id to how often it was learned.
using LearnedPassives = engine::OrderedMap<std::string, int>;

/// The fight interface's maps of learned passives.
class FightPassiveMaps {
public:
    virtual ~FightPassiveMaps() = default;
    /// Every learned passive adds 1 to its kind.
    virtual const PassiveKindCounts& customDic() const = 0;
    /// A passive removed by a combination leaves this map.
    virtual const LearnedPassives& LearnDic() const = 0;
};

/// The local player's fighter, as the passive texts read it.
class LocalFighterStats {
public:
    virtual ~LocalFighterStats() = default;
    virtual int Attack() const = 0;
    virtual int Defense() const = 0;
    /// The fighter record's maximum health, before buffs.
    virtual int playerMaxHealth() const = 0;
    /// The flat maximum-health bonus of the fighter's buff totals.
    virtual int PlayerHpFixed() const = 0;
};

/// The skill registry, as the content check asks it.
class PassiveRegistryView {
public:
    virtual ~PassiveRegistryView() = default;
    /// Whether a passive configuration is registered under this id.
    virtual bool KnowsPassive(std::string_view id) const = 0;
};

/// The running world's connections of the passive tables.
class PassiveLinks : public engine::Service {
public:
    static PassiveLinks& Current() { return engine::World::Current().Get<PassiveLinks>(); }

    UpwardLink<const FightPassiveMaps> fight;
    UpwardLink<const LocalFighterStats> localFighter;
    UpwardLink<const PassiveRegistryView> registry;

    /// Whether the running fight has learned this passive; false without a fight.
    bool HasLearned(std::string_view passiveId) const;
};

}  // namespace game
