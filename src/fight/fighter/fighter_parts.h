#pragma once
/// The parts of a fighter that live in the folders above it (its skills, its AI, the hero's
/// equipment and the hero's controls), as the fighter and the skills use them. Each part's
/// class implements its interface; the fighter holds the part by its own class for the folders
/// that need that class, and hands out the interface to everyone else.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "fight/fighter/i_component.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "foundation/core/upward_link.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class SkillEntityBase;
class SubSkillBase;

/// A fighter's skill caster.
class FighterSkills : public IComponent {
public:
    virtual void AddPassive(const std::string& subPassiveId) = 0;
    virtual void RemovePassive(const std::string& subPassiveId) = 0;
    /// Whether some passive of the fighter reacts to this event kind.
    virtual bool HasPassiveType(ConditionType type) const = 0;
    /// The owner died: shuts down every running sub-skill limited to its caster's life.
    virtual void Dead() = 0;
    /// The sub-skills of the fighter that are running, in start order.
    virtual std::vector<std::shared_ptr<SubSkillBase>>& RunningList() = 0;
    /// Whether one of the running sub-skills is not a passive one.
    virtual bool RunsActiveSubSkill() const = 0;
    /// Whether the current attack has already taken the fighter of this id.
    virtual bool HasTakenTarget(const std::string& fighterId) const = 0;
    /// Turns the effects of each of the fighter's orbit rings on or off; only the hero's
    /// caster has rings.
    virtual void SetRingsFxActive(bool /*active*/) {}
};

/// A fighter's AI.
class FighterAI : public IComponent {
public:
    virtual void SetPause(bool pause) = 0;
    /// A skill that the hero learned joins the automatic fight; only the hero's AI has one.
    virtual void AddSkill(const SkillEntityBase& /*entity*/) {}
};

/// The hero's equipment, as the damage rules and the weapon skills ask it.
class FighterEquipment : public IComponent {
public:
    /// Whether the worn gear grants `skillId`.
    virtual bool IsEquipSkill(const std::string& skillId) const = 0;
    /// Whether `skillId` is the orbit skill of a weapon slot.
    virtual bool IsWponSkill(const std::string& skillId) const = 0;
    /// 0 for a skill of an outer ("Weapon") slot, 1 for an inner one, -1 for none.
    virtual int GetWponSkill(const std::string& skillId) const = 0;
    virtual bool CheckEffectTriggerBySkillId(int type, const std::string& skillId) const = 0;
    virtual void SpecialEffectOnDamage(int type, float& damageRate, SkillEffectList& effects) = 0;
    virtual void SpecialEffectOnDeath() = 0;
    /// The extra blades and the blade effect of a weapon slot ("Weapon_1", "SubWeapon_1",
    /// "Weapon_2", "SubWeapon_2"); 0 and empty for any other key.
    virtual int AddedBlades(const std::string& slot) const = 0;
    virtual std::string BladeFx(const std::string& slot) const = 0;
};

/// The hero's movement stick.
class HeroStick {
public:
    virtual ~HeroStick() = default;
    /// The thumb under the finger; null when the stick has none.
    virtual const engine::RectTransform* Thumb() const = 0;
    /// Shows the stick again.
    virtual void Show() = 0;
};

/// The hero's buttons in a fight.
class HeroControls {
public:
    virtual ~HeroControls() = default;
    virtual void SetActive(bool value) = 0;
};

/// The running fight's controls, connected by the controls when they are built; none in a
/// world without them.
class HeroControlsLink : public engine::Service {
public:
    static HeroControls* Current() {
        if (!engine::World::Exists()) return nullptr;
        HeroControlsLink* link = engine::World::Current().Find<HeroControlsLink>();
        return link ? link->controls.Get() : nullptr;
    }

    UpwardLink<HeroControls> controls;
};

/// A part as its fighter holds it: by a handle of the part's own class (a `std::shared_ptr`
/// that owns it, or an `engine::Ref` that tracks it), and by its interface, taken when the
/// part is set, where the part's class is known.
template <class Handle, class Face>
class FighterPart {
public:
    /// `part` is a handle of, or a pointer to, a class that derives from both the handle's
    /// class and `Face`; or null.
    template <class Part>
    FighterPart& operator=(Part part) {
        _face = Raw(part);
        _handle = std::move(part);
        return *this;
    }
    void reset() { *this = nullptr; }

    auto* get() const { return Raw(_handle); }
    auto* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator const Handle&() const { return _handle; }  // NOLINT: reads as the handle
    /// The part through its interface; null without one, or once a tracked part has ended.
    Face* Interface() const { return get() ? _face : nullptr; }
    /// The interface of an owned part, sharing the part's ownership: it keeps the part alive
    /// through a call that may drop the fighter's own handle.
    std::shared_ptr<Face> SharedInterface() const { return std::shared_ptr<Face>(_handle, Interface()); }

private:
    template <class T>
    static T* Raw(const std::shared_ptr<T>& part) {
        return part.get();
    }
    template <class T>
    static T* Raw(const engine::Ref<T>& part) {
        return part.TryGet();
    }
    template <class T>
    static T* Raw(T* part) {
        return part;
    }
    static std::nullptr_t Raw(std::nullptr_t) { return nullptr; }

    Handle _handle;
    Face* _face = nullptr;
};

}  // namespace game
