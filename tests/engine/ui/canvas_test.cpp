/*
 * Checks what a canvas puts into its draw list and how often it rebuilds that list. The tests lay
 * out widgets in a test::UiWorld, step it so that changes take effect, and then read the vertices
 * and commands from DrawUi and the rebuild total from BuildCount. They cover drawing order, fading
 * and clipping, nested canvases, effects among the widgets, and how pictures and text share one
 * command.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/gfx/drawables.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_effect.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// The colours of the list's quads, in drawing order (one per four vertices).
std::vector<uint32_t> QuadColors(const DrawList& list) {
    std::vector<uint32_t> out;
    // Relies on everything in the list being a quad of four vertices in one colour, so the first
    // vertex stands for the whole quad.
    for (size_t i = 0; i < list.vertices.size(); i += 4) out.push_back(list.vertices[i].color);
    return out;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

TEST(Canvas, DrawsInHierarchyOrderAndRebuildsOnlyOnChange) {
    test::UiWorld ui;
    auto& back = ui.Panel("Back", {0, 0}, {400, 400});
    back.GameObject().GetComponent<UiImage>()->SetColor(kRed);
    ui.Panel("Inner", {0, 0}, {100, 100}, &back.Transform())
        .GameObject()
        .GetComponent<UiImage>()
        ->SetColor(kGreen);
    auto& front = ui.Panel("Front", {0, 0}, {50, 50});
    front.GameObject().GetComponent<UiImage>()->SetColor(kBlue);
    ui.Step();
    // Kept as a reference on purpose: later steps rebuild the same list, and the last check of
    // this test reads the new contents through it.
    const DrawList& list = ui.canvas->DrawUi();
    // A child is drawn straight after its parent and before the parent's next sibling, so Inner
    // comes between Back and Front.
    EXPECT_EQ(QuadColors(list), (std::vector<uint32_t>{PackPremultiplied(kRed), PackPremultiplied(kGreen),
                                                       PackPremultiplied(kBlue)}));
    EXPECT_EQ(list.commands.size(), 1u) << "untextured quads share one command";
    EXPECT_EQ(list.vertices[0].position, (Vec2{340, 760}));

    const int built = ui.canvas->BuildCount();
    ui.Step(5);
    EXPECT_EQ(ui.canvas->BuildCount(), built) << "nothing changed";

    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"colour", [&] { front.GameObject().GetComponent<UiImage>()->SetColor(kRed); }},
        {"position",
         [&] {
             front.SetAnchoredPosition({10, 0});
         }},
        {"scale of a parent",
         [&] {
             back.Transform().SetLocalScale({0.94f, 0.94f, 1});
         }},
        {"sibling order", [&] { back.Transform().SetAsLastSibling(); }},
        {"hidden", [&] { front.GameObject().SetActive(false); }},
    };
    // The changes build on each other, so the count is read afresh each time. Exactly one rebuild
    // is expected for each: none would leave an old picture, more would be wasted work.
    for (const auto& c : changes) {
        const int before = ui.canvas->BuildCount();
        c.change();
        ui.Step();
        EXPECT_EQ(ui.canvas->BuildCount(), before + 1) << c.name;
    }
    EXPECT_EQ(QuadColors(list).size(), 2u) << "the hidden one draws nothing";
}

TEST(Canvas, GroupsFadeAndMasksClipTheirSubtree) {
    test::UiWorld ui;
    auto& window = ui.Box("Window", {0, 0}, {400, 400});
    window.GameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    window.GameObject().AddComponent<RectMask>();
    ui.Panel("Row", {0, 0}, {800, 100}, &window.Transform());
    ui.Step();
    const DrawList& list = ui.canvas->DrawUi();
    ASSERT_EQ(list.commands.size(), 1u);
    // The row is 800 wide but its clip is the window's 400 square, so the mask cuts it off on both
    // sides. The window itself is a plain box without a quad, which makes vertex 0 the row's.
    EXPECT_EQ(list.commands[0].clip, (Rect{340, 760, 400, 400}));
    EXPECT_EQ(list.vertices[0].color, PackPremultiplied(Color{1, 1, 1, 0.5f}));

    // A group that ignores its parents starts again at full opacity.
    auto& popup = ui.Panel("Popup", {0, 0}, {100, 100}, &window.Transform());
    popup.GameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    ui.Step();
    // The popup was added last and is drawn last, so the final vertex is its own. With the
    // window's 0.5 still applied it would not be opaque white.
    EXPECT_EQ(list.vertices.back().color, PackPremultiplied(Color::White()));
}

TEST(Canvas, ANestedCanvasThatOverridesSortingDrawsOnItsOwn) {
    test::UiWorld ui;
    auto& popup = ui.Box("Popup", {0, 0}, {300, 300});
    auto& nested = popup.GameObject().AddComponent<Canvas>();
    ui.Panel("Inside", {0, 0}, {100, 100}, &popup.Transform());
    ui.Step();
    auto& registry = ui.world.Get<DrawRegistry>();
    // Without its own sorting the nested canvas is not registered, and the panel inside it counts
    // among the parent's four vertices.
    EXPECT_EQ(registry.Canvases().size(), 1u) << "drawn with its parent";
    EXPECT_EQ(ui.canvas->DrawUi().vertices.size(), 4u);

    nested.SetOverrideSorting(true);
    nested.SetSortOrder(10);
    ui.Step();
    // The quad must move from one list to the other: drawn by both it would appear twice, by
    // neither it would vanish.
    EXPECT_EQ(registry.Canvases().size(), 2u);
    EXPECT_EQ(ui.canvas->DrawUi().vertices.size(), 0u);
    EXPECT_EQ(nested.DrawUi().vertices.size(), 4u);
    std::vector<Canvas*> order;
    ui.world.Get<UiSystem>().DrawOrder(order);
    EXPECT_EQ(order, (std::vector<Canvas*>{ui.canvas, &nested}));

    popup.GameObject().SetActive(false);
    ui.Step();
    EXPECT_EQ(registry.Canvases().size(), 1u) << "a hidden canvas leaves the renderer";
}

TEST(Canvas, AnEffectDrawsAmongTheWidgetsAndRedrawsWhileAnimating) {
    // Adds one quad of its own colour over its rectangle.
    class Sparkle final : public UiEffectSource {
    public:
        bool animating = true;
        void AppendUi(DrawList& list, const Mat4& toCanvas, float, const Rect& clip) const override {
            // The state is set before the quad is added, so that the quad does not fall under
            // whatever the widget before it had set.
            list.SetState(nullptr, UiShading::Image, false, clip);
            const Vec3 p = toCanvas.MultiplyPoint({0, 0, 0});
            list.AddRect({p.x, p.y, 10, 10}, {0, 0, 1, 1}, 0xFF00FF00);
        }
        bool Animating() const override { return animating; }
    };
    test::UiWorld ui;
    ui.Panel("Back", {0, 0}, {100, 100});
    auto& spot = ui.Box("Spot", {0, 0}, {10, 10});
    ui.Panel("Front", {0, 0}, {50, 50});
    Sparkle sparkle;
    spot.GameObject().AddComponent<UiEffect>().SetSource(&sparkle);
    ui.Step();
    const auto colors = QuadColors(ui.canvas->DrawUi());
    // Three quads are Back, the effect and Front. The box that carries the effect draws nothing
    // itself.
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors[1], 0xFF00FF00u) << "between its siblings";
    const int built = ui.canvas->BuildCount();
    ui.Step(3);
    EXPECT_EQ(ui.canvas->BuildCount(), built + 3);
    sparkle.animating = false;
    // One step for the canvas to notice that the animation has stopped. The count is taken after
    // it, so a last rebuild here does not matter.
    ui.Step();
    const int still = ui.canvas->BuildCount();
    ui.Step(3);
    EXPECT_EQ(ui.canvas->BuildCount(), still);
    // The sparkle is declared after the UI world and so is destroyed first; the effect is made to
    // let go of it before that.
    spot.GameObject().GetComponent<UiEffect>()->SetSource(nullptr);
}

TEST(Canvas, SpritesOfOnePageAndTheirTextDrawInOneCommand) {
    test::UiWorld ui;
    const char* sprites[] = {"Sprite/UI/Panel",     "Sprite/UI/Button_Main", "Sprite/UI/Icon_Lock",
                             "Sprite/UI/Star_Full", "Sprite/UI/Frame_Blue",  "Sprite/UI/Bar_Fill_Red"};
    std::vector<UiImage*> images;
    for (const char* path : sprites) {
        auto& rect = ui.Panel(path, {0, 0}, {200, 100});
        UiImage& image = *rect.GameObject().GetComponent<UiImage>();
        image.SetSpritePath(path);
        image.SetType(ImageType::Sliced);
        images.push_back(&image);
        // A caption on every picture, as buttons and cells have.
        ui.Box("Caption", {0, 0}, {200, 60}, &rect.Transform())
            .GameObject()
            .AddComponent<Label>()
            .SetText("Go");
    }
    ui.Step();
    const DrawList& list = ui.canvas->DrawUi();
    // Pictures and captions alternate in drawing order, so if text needed a command of its own,
    // six pairs would break into many. The index count below confirms that this one command covers
    // the whole list.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, &images[0]->Sprite()->SourceTexture());
    EXPECT_TRUE(list.commands[0].text);
    EXPECT_EQ(list.commands[0].indexCount, list.indices.size());

    // A greyed-out picture and its caption draw apart, and the rest joins again after them.
    images[2]->SetGrey(true);
    images[2]->GameObject().Transform().Children()[0]->GameObject().GetComponent<Label>()->SetGrey(true);
    ui.Step();
    // Pictures 0 and 1 come before the grey pair and 3 to 5 after it, which gives three commands.
    // The caption has to be greyed along with its picture, or the two could not share the middle
    // one.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_TRUE(list.commands[1].grey);
    EXPECT_TRUE(list.commands[1].images && list.commands[1].text);
}
