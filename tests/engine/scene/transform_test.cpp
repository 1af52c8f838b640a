// Poses with scale, the object tree, finding objects, layers.
#include <cmath>

#include "scene_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

class TransformTest : public test::SceneTest {};

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(TransformTest, WorldPoseComposesParentTimesChildWithScale) {
    auto parent = GameObject::Create("p");
    auto& p = parent->Transform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quat::Euler(0, 90, 0));
    p.SetLocalScale({2, 3, 4});
    auto child = GameObject::Create("c", &p);
    auto& c = child->Transform();
    c.SetLocalPosition({0, 0, 1});

    // Yaw 90 turns +z to +x; the z scale of 4 stretches it.
    EXPECT_EQ(c.Position(), Vec3(14, 0, 0));
    EXPECT_EQ(p.TransformPoint({1, 1, 0}), Vec3(10, 3, -2));
    EXPECT_EQ(p.InverseTransformPoint(p.TransformPoint({0.5f, -1, 2})), Vec3(0.5f, -1, 2));
    EXPECT_EQ(c.LossyScale(), Vec3(2, 3, 4));
    EXPECT_EQ(p.TransformDirection({0, 0, 1}), Vec3(1, 0, 0)) << "directions ignore scale";
    EXPECT_EQ(p.TransformVector({0, 0, 1}), Vec3(4, 0, 0)) << "vectors do not";

    c.SetPosition({10, 6, 0});
    EXPECT_EQ(c.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(c.WorldToLocal().MultiplyPoint({10, 6, 0}), Vec3::Zero());
}

TEST_F(TransformTest, ZeroScaleAxisGivesNoNaNOnTheWayBack) {
    auto parent = GameObject::Create("p");
    parent->Transform().SetLocalScale({1, 0, 1});
    auto child = GameObject::Create("c", &parent->Transform());
    child->Transform().SetPosition({1, 5, 2});
    EXPECT_TRUE(Finite(child->Transform().LocalPosition()));
    EXPECT_TRUE(Finite(parent->Transform().InverseTransformPoint({3, 3, 3})));
    EXPECT_TRUE(Finite(parent->Transform().InverseTransformVector({3, 3, 3})));
    EXPECT_EQ(child->Transform().Position(), Vec3(1, 0, 2)) << "the flat axis collapses";
}

TEST_F(TransformTest, EulerReadBackKeepsPitchAndRollWhenOnlyYawIsSet) {
    auto a = GameObject::Create("a");
    auto& t = a->Transform();
    t.SetLocalEulerAngles({20, 30, 40});
    Vec3 e = t.LocalEulerAngles();
    e.y = 100;
    t.SetLocalEulerAngles(e);
    EXPECT_NEAR(t.LocalEulerAngles().x, 20, 1e-3);
    EXPECT_NEAR(t.LocalEulerAngles().y, 100, 1e-3);
    EXPECT_NEAR(t.LocalEulerAngles().z, 40, 1e-3);
}

TEST_F(TransformTest, LookAtRotateAroundAndTranslate) {
    auto a = GameObject::Create("a");
    auto& t = a->Transform();
    t.LookAt({5, 0, 0});
    EXPECT_EQ(t.Forward(), Vec3(1, 0, 0));
    t.LookAt(t.Position());
    EXPECT_EQ(t.Forward(), Vec3(1, 0, 0)) << "looking at its own position changes nothing";

    t.SetPosition({1, 0, 0});
    t.RotateAround(Vec3::Zero(), Vec3::Up(), 90);
    EXPECT_EQ(t.Position(), Vec3(0, 0, -1));
    EXPECT_EQ(t.Forward(), Vec3(0, 0, -1));

    t.Translate({0, 0, 2});
    EXPECT_EQ(t.Position(), Vec3(0, 0, -3)) << "local translation follows the facing";
    t.Translate({0, 0, 2}, true);
    EXPECT_EQ(t.Position(), Vec3(0, 0, -1));
    t.Rotate({0, 90, 0});
    EXPECT_EQ(t.Forward(), Vec3(-1, 0, 0));
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPose) {
    auto parent = GameObject::Create("p");
    parent->Transform().SetPosition({0, 10, 0});
    parent->Transform().SetLocalScale({2, 2, 2});
    auto a = GameObject::Create("a");
    a->Transform().SetPosition({4, 10, 0});

    a->Transform().SetParent(&parent->Transform());
    EXPECT_EQ(a->Transform().Position(), Vec3(4, 10, 0));
    EXPECT_EQ(a->Transform().LocalPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(a->Transform().LossyScale(), Vec3(1, 1, 1));

    a->Transform().SetParent(nullptr, false);
    EXPECT_EQ(a->Transform().Position(), Vec3(2, 0, 0)) << "local pose kept, so it moves";
    a->Transform().SetParent(&parent->Transform(), false);
    EXPECT_EQ(a->Transform().Position(), Vec3(4, 10, 0));
    a->Transform().SetParent(nullptr);
    EXPECT_EQ(a->Transform().Position(), Vec3(4, 10, 0));
    EXPECT_EQ(a->Transform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b", &a->Transform());
    test::ExpectError expected("lies inside it");
    a->Transform().SetParent(&b->Transform());
    EXPECT_EQ(b->Transform().Parent(), &a->Transform());
    EXPECT_EQ(a->Transform().Parent(), nullptr);
}

TEST_F(TransformTest, SiblingIndexIsClampedAndChildrenFoundByIndexNameAndPath) {
    auto root = GameObject::Create("root");
    auto& r = root->Transform();
    auto a = GameObject::Create("a", &r);
    auto b = GameObject::Create("b", &r);
    auto c = GameObject::Create("c", &r);
    auto deep = GameObject::Create("deep", &b->Transform());

    c->Transform().SetSiblingIndex(-5);
    EXPECT_EQ(&r.Child(0), &c->Transform());
    c->Transform().SetSiblingIndex(99);
    EXPECT_EQ(c->Transform().SiblingIndex(), 2);
    a->Transform().SetAsLastSibling();
    EXPECT_EQ(&r.Child(0), &b->Transform());
    EXPECT_EQ(&r.Child(2), &a->Transform());
    b->Transform().SetAsFirstSibling();
    EXPECT_EQ(b->Transform().SiblingIndex(), 0);

    EXPECT_EQ(r.Find("b"), &b->Transform());
    EXPECT_EQ(r.Find("b/deep"), &deep->Transform());
    EXPECT_EQ(r.Find("deep"), nullptr) << "direct children only";
    EXPECT_EQ(deep->Transform().Path(), "root/b/deep");

    // Roots keep an order of their own.
    auto other = GameObject::Create("other");
    EXPECT_EQ(other->Transform().SiblingIndex(), 1);
    other->Transform().SetAsFirstSibling();
    EXPECT_EQ(other->Transform().SiblingIndex(), 0);
    EXPECT_EQ(r.SiblingIndex(), 1);
}

TEST_F(TransformTest, FindSeesActiveObjectsOnlyByNameOrPath) {
    auto canvas = GameObject::Create("Canvas");
    auto offline = GameObject::Create("Ui_Offline", &canvas->Transform());
    auto hidden = GameObject::Create("Hidden", &canvas->Transform());
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Canvas/Ui_Offline"), offline.Get());
    EXPECT_EQ(GameObject::Find("/Canvas/Ui_Offline"), offline.Get());
    EXPECT_EQ(GameObject::Find("Ui_Offline"), offline.Get());
    EXPECT_EQ(GameObject::Find("/Ui_Offline"), nullptr) << "a leading slash starts at a root";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Nothing"), nullptr);
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("Ui_Offline"), nullptr);
}

TEST_F(TransformTest, LayersAndTags) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b", &a->Transform());
    a->SetLayerRecursively(20);
    EXPECT_EQ(a->Layer(), 20);
    EXPECT_EQ(b->Layer(), 20);
    b->SetLayer(31);
    EXPECT_EQ(b->Layer(), 31);
    {
        test::ExpectError expected("outside 0..31");
        b->SetLayer(32);
        a->SetLayerRecursively(-1);
    }
    EXPECT_EQ(b->Layer(), 31);
    EXPECT_EQ(a->Tag(), "Untagged");
    a->SetTag("Player");
    EXPECT_TRUE(a->CompareTag("Player"));
}

TEST_F(TransformTest, VersionBumpsOnChangesHereOrAboveOnly) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c", &parent->Transform());
    auto& c = child->Transform();
    const uint32_t start = c.Version();
    c.SetLocalPosition(c.LocalPosition());
    EXPECT_EQ(c.Version(), start) << "writing the same value is no change";
    parent->Transform().SetLocalScale({2, 2, 2});
    const uint32_t afterParent = c.Version();
    EXPECT_NE(afterParent, start);
    const uint32_t parentVersion = parent->Transform().Version();
    c.SetLocalRotation(Quat::Euler(0, 10, 0));
    EXPECT_NE(c.Version(), afterParent);
    EXPECT_EQ(parent->Transform().Version(), parentVersion) << "a child's change leaves the parent alone";
}

TEST_F(TransformTest, WatchesHearOfEachChangeHereOrAboveUntilEitherEnds) {
    struct Counter final : engine::TransformWatch {
        int heard = 0;
        void PoseChanged() override { ++heard; }
    };
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c", &parent->Transform());
    auto& c = child->Transform();
    Counter first, second;
    first.Watch(&c);
    second.Watch(&c);
    c.SetLocalPosition(c.LocalPosition());
    EXPECT_EQ(first.heard, 0) << "writing the same value is no change";
    c.SetLocalPosition({1, 0, 0});
    parent->Transform().SetRotation(Quat::Euler(0, 30, 0));
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 2) << "two watches of one transform both hear";

    {
        Counter brief;
        brief.Watch(&c);
    }
    first.Watch(&parent->Transform());
    c.SetLocalScale({2, 2, 2});
    EXPECT_EQ(first.heard, 2) << "moved to the parent, it no longer hears the child";
    EXPECT_EQ(second.heard, 3) << "an ended watch left the others in place";

    engine::Destroy(*child);
    world.Step();
    EXPECT_EQ(second.Watched(), nullptr) << "the transform's end lets its watches go";
    parent->Transform().SetPosition({0, 0, 5});
    EXPECT_EQ(first.heard, 3);
}

TEST_F(TransformTest, ComponentsInChildrenAndParents) {
    struct Marker : engine::Component {};
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid", &root->Transform());
    auto leaf = GameObject::Create("leaf", &mid->Transform());
    auto& m = leaf->AddComponent<Marker>();
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), &m);
    std::vector<Marker*> found;
    root->GetComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(), &leaf->Transform());
    EXPECT_EQ(&leaf->GetOrAddComponent<Marker>(), &m);
}

// Lookups by type keep each concrete type's answer; the kept answers must match a cast's,
// through bases, interfaces that are not components, and a component base that is not first.
TEST_F(TransformTest, ComponentLookupByTypeAnswersAsACastWould) {
    struct Shape : engine::Component {};
    struct Circle : Shape {};
    struct Square : Shape {};
    struct Clickable {
        virtual ~Clickable() = default;
        int clicks = 0;
    };
    struct Button : Clickable, engine::Component {};
    auto object = GameObject::Create("o");
    EXPECT_EQ(object->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(object->GetComponent<Circle>(), nullptr);
    auto& square = object->AddComponent<Square>();
    EXPECT_EQ(object->GetComponent<Circle>(), nullptr) << "a sibling type is no match";
    EXPECT_EQ(object->GetComponent<Shape>(), &square);
    auto& circle = object->AddComponent<Circle>();
    EXPECT_EQ(object->GetComponent<Circle>(), &circle) << "a type first met after misses";
    std::vector<Shape*> shapes;
    object->GetComponents(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{&square, &circle}));

    auto& button = object->AddComponent<Button>();
    EXPECT_EQ(object->GetComponent<Button>(), &button) << "the pointer is adjusted to the derived object";
    EXPECT_EQ(object->GetComponent<Clickable>(), &button);
    EXPECT_EQ(object->GetComponent<const Shape>(), &square);

    auto other = GameObject::Create("other");
    auto& otherCircle = other->AddComponent<Circle>();
    EXPECT_EQ(other->GetComponent<Square>(), nullptr);
    EXPECT_EQ(other->GetComponent<Shape>(), &otherCircle);
    engine::DestroyImmediate(square);
    EXPECT_EQ(object->GetComponent<Shape>(), &circle) << "a destroyed component is passed over";
}

}  // namespace
