#pragma once
/// The chain link: a line that grows from one fighter to the nearest valid one, strikes it
/// and jumps on from there, until the strikes are used up or nobody is left in reach (chain
/// lightning, chained flashes, the life-drain beam).
///
///     cast.Sub("1").Opening()
///         .Now(cast::FxConnectTarget{.hitCount = 3, .fxHit = "Spark"})
///         .Now(cast::Hit{.hitCount = 999, .damage = 30});
///
/// The trigger only draws the links and announces each arrival as `HitBroadcast` on its
/// sub-skill's bus; the sub-skill's hit trigger deals the damage. When no link can start or
/// go on it sends `SkillFinish` with false. The links stay drawn until half a second (game
/// time) after the trigger ends, then go back to the pool.
///
/// Two things differ from a plain reading of the chain's rules, both to keep hits from being
/// lost: an arrival is announced before the next link looks for its fighter (that search may
/// finish the sub-skill and silence its bus), and a link whose fighter is destroyed before
/// it arrives ends the chain as if nobody had been found (there is no body left to strike).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterBaseCtrl;

namespace SkillTrigger {
class SkillTrigger_FxConnectTarget;
}

namespace cast {
/// Defaults: the shared chained flash.
struct FxConnectTarget {
    using Trigger = SkillTrigger::SkillTrigger_FxConnectTarget;
    void Names(CastContent& content) const {
        content.Effect(fxChain);
        content.Effect(fxHit);
    }
    /// Seconds a link takes to reach its fighter.
    float flyTime = 0.4f;
    /// Strikes for the whole chain; the skill's data gives it.
    int hitCount = 1;
    /// Kept, never shown.
    std::string fxHead = "109001_head";
    /// The pooled line, stretched along its forward axis.
    std::string fxChain = "109001";
    /// The pooled effect hung on each fighter reached; empty for none.
    std::string fxHit{};
    /// The first link starts at the caster, not at the fighter of the sub-skill's target.
    bool startBySelf = false;
    /// Reach of a link's search from its start, on the ground plane.
    float dis = 7.0f;
    /// Where the hit effect hangs.
    BodyBips body = BodyBips::BodyEffectRoot;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_FxConnectTarget : public SkillTriggerBase {
public:
    /// One link of the chain. Its fields are set by the trigger (`SelectTarget`) and by the
    /// link before it.
    class ChainItem : public std::enable_shared_from_this<ChainItem> {
    public:
        ChainItem() = default;
        virtual ~ChainItem() = default;
        ChainItem(const ChainItem&) = delete;
        ChainItem& operator=(const ChainItem&) = delete;

        /// One frame: follow both ends, stretch the line, and strike once after `_flyTime`.
        virtual void Update(SkillTrigger_FxConnectTarget& trigger);
        /// Whether `target` exists and one of the direct children of its effect point is the
        /// pooled effect `fxName` ("Effect_" and the name).
        static bool HasSameHitFx(const CharacterBaseCtrl* target, const std::string& fxName);
        /// Gives back the head effect, and the line and hit effects unless they end by their
        /// own lifetime; each once.
        void Clear();

        /// Never set: no head effect is shown.
        engine::Ref<engine::GameObject> _fxHead;
        engine::Ref<engine::GameObject> _fxChain;
        engine::Ref<engine::GameObject> _fxHit;
        engine::Ref<CharacterBaseCtrl> _chainStart;
        /// Empty when the search found nobody.
        engine::Ref<CharacterBaseCtrl> _target;
        engine::Vec3 _chainStartPos{0.0f, 0.0f, 0.0f};
        engine::Vec3 _chainStartEnd{0.0f, 0.0f, 0.0f};
        /// Seconds since the link began.
        float _curTime = 0.0f;
        bool _hasHit = false;
        /// The arrival has been announced.
        bool _hasFinish = false;

    private:
        friend class SkillTrigger_FxConnectTarget;
        // Ends a link that will never strike: its effects go 1 s later (game time), once.
        void Abandon();
        void Strike(SkillTrigger_FxConnectTarget& trigger);
        void HangHitFx(const SkillTrigger_FxConnectTarget& trigger, CharacterBaseCtrl& target);

        // The search found a fighter: an empty `_target` then means it was destroyed.
        bool _aimed = false;
        bool _abandoned = false;
    };
    using ChainItemPtr = std::shared_ptr<ChainItem>;
    using ChainList = std::vector<ChainItemPtr>;

    SkillTrigger_FxConnectTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::FxConnectTarget& params);

    /// Excludes the fighters of the sub-skill's hit history and makes the first link.
    void Start() override;
    /// Updates every link in order, also those added during the pass.
    void Action() override;
    /// The links go back to the pool 500 ms (game time) later.
    void End() override;
    /// Aims `chainItem` at the nearest valid fighter in reach of its start, or finishes the
    /// sub-skill (not by a hit) when there is none.
    virtual void SelectTarget(ChainItem& chainItem);

    float FlyTime() const { return _flyTime; }
    /// Strikes still to make.
    int HitCount() const { return _hitCount; }
    const ChainList& Links() const { return *_chainList; }
    /// Fighters the searches leave out; a fighter that has gone reads null.
    const std::vector<engine::Ref<CharacterBaseCtrl>>& Excluded() const { return _playerArr; }

private:
    // Sends `SkillFinish` (106) with false.
    void GiveUp();

    std::string _fxHeadStr;
    std::string _fxChainStr;
    float _flyTime = 0.0f;
    std::vector<engine::Ref<CharacterBaseCtrl>> _playerArr;
    int _hitCount = 0;
    bool _startBySelf = false;
    float _dis = 0.0f;
    // Shared with the clean-up timer, which may outlive the trigger.
    std::shared_ptr<ChainList> _chainList = std::make_shared<ChainList>();
    std::string _fxHitStr;
    BodyBips _body = BodyBips::BodyEffectRoot;
};

}  // namespace SkillTrigger
}  // namespace game
