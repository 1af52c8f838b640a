// Cloning a live subtree through the component registry and the field lists.
#include "engine/core/event.h"
#include "engine/scene/component_registry.h"
#include "scene_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec3;
using test::Journal;

enum class Quality { Common, Epic };

// A plain struct with its own field list, so a component can hold it as one field and the visitor
// goes on into its parts.
struct Price {
    int Gold = 0;
    std::vector<int> Extras;
    void Fields(engine::FieldVisitor& v) { v("Gold", Gold)("Extras", Extras); }
};

// Has one field for each case the cloner must handle: plain values, an enum, a nested struct,
// single references and a list of them. What Fields leaves out keeps its default in a copy.
class Cell : public engine::Component {
public:
    std::string Title;
    float Scale = 1;
    Quality Grade = Quality::Common;
    Price Cost;
    Ref<engine::Transform> Icon;     // inside the subtree: re-pointed
    Ref<engine::GameObject> Window;  // outside: kept
    std::vector<Ref<Cell>> Peers;    // a list of references
    int runtimeOnly = 0;             // not in the field list: not copied
    engine::Event<> clicked{"Cell.clicked"};
    // Holds the gold that Awake saw; -1 means that Awake has not run. This is how a test can tell
    // whether the fields were filled before or after waking.
    int wokenWithGold = -1;

    // The cloner copies what is named here, so a new field that should survive cloning has to be
    // added to this chain.
    void Fields(engine::FieldVisitor& v) override {
        v("Title", Title)("Scale", Scale)("Grade", Grade)("Cost", Cost)("Icon", Icon)("Window", Window)(
            "Peers", Peers);
    }

protected:
    // For a component added by hand this runs inside AddComponent, before the test sets any field,
    // so the original records 0. A clone must record the copied value.
    void Awake() override {
        wokenWithGold = Cost.Gold;
        Journal::Get().Add(GameObject().Name() + ".awake");
    }
};

class CloneTest : public test::SceneTest {
protected:
    // Runs again for each test, which works because registering the same type under the same name
    // twice is accepted.
    CloneTest() { engine::RegisterComponent<Cell>("Cell"); }
};

TEST_F(CloneTest, CopiesTreeFieldsAndRepointsInnerReferences) {
    // The window stays outside the cloned subtree, while the icon and the badge are inside it.
    // That gives references of both kinds.
    auto window = GameObject::Create("Window");
    auto tab = GameObject::Create("Tab", &window->Transform());
    tab->SetLayer(5);
    tab->SetTag("Tab");
    tab->Transform().SetLocalPosition({1, 2, 3});
    tab->Transform().SetLocalScale({2, 2, 2});
    auto icon = GameObject::Create("Icon", &tab->Transform());
    auto hidden = GameObject::Create("Badge", &tab->Transform());
    // Made inactive before its component is added, so the badge's Awake has not run when the tree
    // is cloned.
    hidden->SetActive(false);
    auto& cell = tab->AddComponent<Cell>();
    auto& badge = hidden->AddComponent<Cell>();
    cell.Title = "Daily";
    cell.Scale = 0.5f;
    cell.Grade = Quality::Epic;
    cell.Cost = {120, {1, 2}};
    cell.Icon = &icon->Transform();
    cell.Window = window.Get();
    // One reference goes down to a child and one back to the cell itself. Neither can be
    // re-pointed until the objects they lead to have their copies.
    cell.Peers = {&badge, &cell};
    cell.runtimeOnly = 7;
    cell.clicked.Add(engine::Delegate<void()>::From([] { Journal::Get().Add("clicked"); }));
    badge.SetEnabled(false);
    // Adding the cell has already written "Tab.awake"; without this the check below could not tell
    // the original's waking from the copy's.
    Journal::Get().Clear();

    Ref<GameObject> copy = engine::Instantiate(*tab, &window->Transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Journal::Get().Take(), "Tab.awake") << "the inactive badge does not wake";
    Cell* c = copy->GetComponent<Cell>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, &cell);
    EXPECT_EQ(c->wokenWithGold, 120) << "awake sees the copied fields";
    EXPECT_EQ(c->Title, "Daily");
    EXPECT_EQ(c->Scale, 0.5f);
    EXPECT_EQ(c->Grade, Quality::Epic);
    EXPECT_EQ(c->Cost.Extras, (std::vector<int>{1, 2}));
    EXPECT_EQ(c->runtimeOnly, 0);

    Transform* copiedIcon = copy->Transform().Find("Icon");
    ASSERT_NE(copiedIcon, nullptr);
    // Compared with the icon found under the copy: a reference still leading to the original's
    // icon would fail.
    EXPECT_EQ(c->Icon.TryGet(), copiedIcon);
    EXPECT_EQ(c->Window.TryGet(), window.Get()) << "a reference out of the subtree is kept";
    ASSERT_EQ(c->Peers.size(), 2u);
    GameObject& copiedBadge = copy->Transform().Find("Badge")->GameObject();
    EXPECT_EQ(c->Peers[0].TryGet(), copiedBadge.GetComponent<Cell>());
    EXPECT_EQ(c->Peers[1].TryGet(), c);

    // The object's own active flag and the component's enabled flag are separate, and both must
    // come across.
    EXPECT_FALSE(copiedBadge.ActiveSelf());
    EXPECT_FALSE(copiedBadge.GetComponent<Cell>()->Enabled());
    EXPECT_EQ(copy->Name(), "Tab");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->Tag(), "Tab");
    EXPECT_EQ(copy->Transform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->Transform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(copy->Transform().Parent(), &window->Transform());
    // The original is the window's first child, index 0, so the copy is added behind it.
    EXPECT_EQ(copy->Transform().SiblingIndex(), 1);

    // The original's listener would write "clicked"; an empty journal means that the copy's event
    // has none.
    c->clicked.Invoke();
    EXPECT_EQ(Journal::Get().Take(), "") << "listeners are not copied";
}

TEST_F(CloneTest, InstantiateAtAPoseJoinsTheActiveSceneAndWakesPlaced) {
    // Writes the x it wakes at, so the journal shows whether the pose was set before Awake: "7" if
    // it was, "0" if it came after.
    class Placed : public engine::Component {
    protected:
        void Awake() override {
            Journal::Get().Add(std::to_string(static_cast<int>(Transform().Position().x)));
        }
    };
    engine::RegisterComponent<Placed>("Placed");
    auto original = GameObject::Create("Effect_Fire");
    original->AddComponent<Placed>();
    Journal::Get().Clear();
    Ref<GameObject> copy = engine::Instantiate(*original, {7, 0, 0}, engine::Quat::Euler(0, 90, 0));
    EXPECT_EQ(Journal::Get().Take(), "7");
    EXPECT_EQ(copy->GetScene(), world.Scenes().ActiveScene());
    // A turn of 90 degrees about y takes the forward axis (0, 0, 1) to (1, 0, 0).
    EXPECT_EQ(copy->Transform().Forward(), Vec3(1, 0, 0));
}

TEST_F(CloneTest, UnregisteredComponentIsLeftOutWithAnError) {
    struct Unknown : engine::Component {};
    auto original = GameObject::Create("o");
    original->AddComponent<Unknown>();
    // Set up before the call, since it has to be in place when the error is logged. The clone
    // itself still succeeds, without the one component.
    test::ExpectError expected("unregistered type");
    Ref<GameObject> copy = engine::Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<Unknown>(), nullptr);
}

TEST_F(CloneTest, RegistryCreatesByNameAndKeepsTheFirstOfTwoTypes) {
    struct Other : engine::Component {};
    // The registry hands out the base type, so the cast is what proves that a Cell was made. An
    // unknown name gives null.
    EXPECT_NE(std::dynamic_pointer_cast<Cell>(engine::CreateComponent("Cell")), nullptr);
    EXPECT_EQ(engine::CreateComponent("Nothing"), nullptr);
    engine::RegisterComponent<Cell>("Cell");  // the same again is fine
    {
        test::ExpectError expected("taken by another type");
        engine::RegisterComponent<Other>("Cell");
    }
    // Asked again after the refused registration, to show that the name still makes the first
    // type.
    EXPECT_NE(std::dynamic_pointer_cast<Cell>(engine::CreateComponent("Cell")), nullptr);
    auto made = engine::CreateComponent("Cell");
    EXPECT_EQ(engine::ComponentTypeName(*made), "Cell");
}

TEST_F(CloneTest, ComponentsAreFoundByTheirRegisteredName) {
    engine::World world;
    Ref<GameObject> object = GameObject::Create("Door");
    Cell& cell = object->AddComponent<Cell>();
    EXPECT_EQ(object->GetComponent("Cell"), &cell);
    EXPECT_EQ(object->GetComponent("Nothing"), nullptr);
    engine::Destroy(cell);
    EXPECT_EQ(object->GetComponent("Cell"), nullptr) << "a destroyed component is gone at once";
}

}  // namespace
