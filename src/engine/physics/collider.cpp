#include "engine/physics/collider.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Handler = void (Component::*)(Collider&);

}  // namespace

Collider::~Collider() { Release(); }

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (PhysicsBody* body = Body()) body->SetTrigger(trigger);
}

Bounds Collider::GetBounds() const {
    // Synced first: the transform may have moved since the last contact step or query.
    if (PhysicsBody* body = Body()) {
        body->Sync();
        return body->WorldBounds();
    }
    return ShapeBounds(PlaceShape(MakeShape(), CurrentPose()));
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    if (PhysicsBody* body = Body()) {
        body->Sync();
        return body->ClosestPoint(point);
    }
    return ShapeClosestPoint(PlaceShape(MakeShape(), CurrentPose()), point);
}

void Collider::Fields(FieldVisitor& visitor) { visitor("isTrigger", isTrigger_); }

Pose Collider::CurrentPose() const {
    const engine::Transform& t = Transform();
    return {t.Position(), t.Rotation(), t.LossyScale()};
}

void Collider::ShapeChanged() {
    if (PhysicsBody* body = Body()) body->SetShape(MakeShape());
}

void Collider::SyncPose(PhysicsBody& body) { body.SetPose(CurrentPose()); }

void Collider::OnEnable() {
    if (!Body()) {
        PhysicsWorld& world = PhysicsWorld::Of(World::Current());
        world_ = Ref<PhysicsWorld>(&world);
        BodyLinks links;
        links.owner = this;
        links.collider = this;
        links.transform = &Transform();
        links.gameObject = &GameObject();
        body_ = &world.CreateBody(MakeShape(), links);
    } else {
        // Fields may have been written directly (a clone, a loaded template) while switched off.
        body_->SetShape(MakeShape());
        body_->SetEnabled(true);
    }
    body_->SetTrigger(isTrigger_);
    body_->SetLayer(GameObject().Layer());
    body_->SetPose(CurrentPose());
}

void Collider::OnDisable() {
    if (PhysicsBody* body = Body()) body->SetEnabled(false);
}

void Collider::OnDestroy() { Release(); }

void Collider::Release() {
    if (PhysicsBody* body = Body()) world_->DestroyBody(*body);
    body_ = nullptr;
    world_ = nullptr;
}

bool Collider::WantsContacts() const {
    for (const auto& component : GameObject().Components()) {
        if (component->HandlesContacts() && component->IsAlive()) return true;
    }
    return false;
}

void Collider::DeliverContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) {
    Collider* otherCollider = other.Collider();
    if (!otherCollider) return;
    static constexpr Handler kHandlers[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                            &Component::OnTriggerExit};
    const Handler handler = kHandlers[static_cast<int>(kind)];
    const uint32_t selfSerial = self.Serial(), otherSerial = other.Serial();
    // Index, not iterator: a handler may add components to this object.
    const auto& components = GameObject().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        // A type that keeps the three handlers as they are does nothing with the contact.
        if (!components[i]->HandlesContacts()) continue;
        // Keep the component while it runs: a handler may remove it.
        const std::shared_ptr<Component> component = components[i];
        if (!component->IsAlive() || !component->Enabled()) continue;
        try {
            (component.get()->*handler)(*otherCollider);
        } catch (const std::exception& e) {
            log::Error("{}: trigger handler failed: {}", Transform().Path(), e.what());
        } catch (...) {
            log::Error("{}: trigger handler failed", Transform().Path());
        }
        // A handler that ended or switched off either side ends this delivery.
        if (!IsLive() || !otherCollider->IsLive() || !self.Enabled() || !other.Enabled() ||
            self.Serial() != selfSerial || other.Serial() != otherSerial) {
            return;
        }
    }
}

}  // namespace engine
