#pragma once
/// What the tests of the flying orbit kinds share: the hero in the arena under a camera, a
/// record for the weapon's skill (its speed is what recalls restore), blades of any kind taken
/// from the pool or built in place with the named parts that some kinds move, and the ring's
/// messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/stats/buffer_addition.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"

namespace test {

struct OrbitFixture : testing::Test {
    static constexpr const char* kSkill = "200034";
    static constexpr float kSkillSpeed = 240.0f;
    // A monster without skills or AI, standing where it is put.
    static constexpr int kStill = 67;
    static constexpr float kFrame = 1.0f / 60.0f;

    Arena arena;
    game::PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    engine::Ref<engine::GameObject> camera = arena.LookFromAbove();
    std::shared_ptr<game::RuneSkillData> data = Record();
    game::BufferAdditionPtr stats = std::make_shared<game::BufferAddition>();

    static std::shared_ptr<game::RuneSkillData> Record() {
        using namespace game;
        auto fx = std::make_shared<RuneFxData>();
        fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
        auto record =
            std::make_shared<RuneSkillData>(kSkill, nullptr, FunctionType::Damage, DamageType::Fixed, 10.0f,
                                            0.0f, std::make_shared<PointerDt>(), fx, Element::None);
        record->Speed = kSkillSpeed;
        SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic[kSkill] = record;
        return record;
    }

    void SetUp() override {
        hero.TotalAddition().AddProperty(stats);
        arena.Step(0.2f);
    }
    void SetKnifeSpeed(float knifeSpeed) {
        stats->KnifeSpeed_1 = knifeSpeed;
        hero.TotalAddition().Caculate();
    }

    /// One weapon of kind `Orbit` on a sub-skill of `Kind`: its effect from the pool by name, or
    /// `fx` when given (a weapon built in place, handed over once the blade has started).
    template <class Kind = game::SubSkillAround, class Orbit>
    game::SubSkillPtr Weapon(const Orbit& orbit, int index = 0, const char* fxName = "Sword",
                             engine::GameObject* fx = nullptr) {
        game::CastBuilder cast(hero, *data);
        game::SubSkillBuilder blade = cast.Sub<Kind>("_1", index);
        blade.Opening();
        if (!fx) blade.Now(game::cast::PlayFx{.fxName = fxName});
        blade.OnFx(orbit);
        game::SubSkillPtr s = blade.Done();
        s->StartLogic(hero.OwnerID());
        if (fx) s->CreateFx(*fx);
        arena.Step(kFrame);
        return s;
    }
    /// A monster that stands where it is put, in the registry once this returns.
    game::PlayerCtrl& Monster(engine::Vec3 at) {
        engine::Ref<game::PlayerCtrl> m = arena.SpawnMonster(kStill, at);
        EXPECT_TRUE(m);
        arena.Step(kFrame);
        return *m;
    }
    template <class T>
    static T& OrbitOf(const game::SubSkillBase& s) {
        return dynamic_cast<T&>(*s.Triggers().back());
    }
    static void Fly(game::SubSkillBase& s, bool fly) {
        dynamic_cast<game::SubSkillAround&>(s).ActiveFly(fly);
    }
    static void Reset(game::SubSkillBase& s) { dynamic_cast<game::SubSkillAround&>(s).Reset(); }

    /// The three ways a flight is cut short: the ring's recall (129 false), its reset (130), or
    /// the end of the sub-skill.
    enum class Cut { Recall, Reset, End };
    struct CutCase {
        const char* name;
        Cut cut;
    };
    static constexpr CutCase kCuts[] = {
        {"recalled", Cut::Recall}, {"reset", Cut::Reset}, {"ended", Cut::End}};
    static void CutShort(game::SubSkillBase& s, Cut cut) {
        switch (cut) {
            case Cut::Recall:
                Fly(s, false);
                break;
            case Cut::Reset:
                Reset(s);
                break;
            case Cut::End:
                s.FastStop();
                break;
        }
    }
    static void Touch(game::SubSkillBase& s, game::CharacterBaseCtrl& target) {
        game::FightBus<game::FightMsg::HitBroadcast>::Send(
            s.Notify(), *target.CtrlController, target.Transform().Position(), game::OnTriggerType::Enter);
    }

    engine::Vec3 Root() const { return hero.TranFx()->Position(); }
    static engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }
    static float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return Flat(a - b).Magnitude(); }

    /// A weapon effect built in place: a box collider at the weapon's root, the model as first
    /// child, and the skill collider `C` whose `Root` is a part of its own.
    template <class C>
    static engine::Ref<engine::GameObject> BuiltWeapon(const char* name, C*& collider,
                                                       engine::Vec3 boxCentre = {}) {
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create(name);
        engine::GameObject::Create("Model", &fx->Transform());
        engine::GameObject& part = *engine::GameObject::Create("Root", &fx->Transform());
        auto& box = fx->AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetCenter(boxCentre);
        collider = &fx->AddComponent<C>();
        collider->Root = &part;
        return fx;
    }
    static engine::GameObject& Part(engine::GameObject& parent, const char* name) {
        return *engine::GameObject::Create(name, &parent.Transform());
    }
};

}  // namespace test
