#pragma once
/// The labels' helpers: the font switcher that gives every label of a scene the font of the
/// chosen language, the collector of a panel's labels, a label that shows a language text, a
/// label that shrinks until its text fits, and a record of a label's settings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text_engine.h"
#include "foundation/events/callback.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

/// The rich-text labels below an object, inactive ones included.
class UITextCollecter final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Label>> texts;

    void Fill(const std::vector<engine::Label*>& labels);
    /// `texts` = the rich-text labels below this object now.
    void GetAllText();
    /// Gives each rich-text label below (collected afresh, not kept) the switcher's font.
    void RefreshFont();
};

/// The scene's font switcher, registered as `Instance` when there is no live one. It follows
/// "RefreshLocalText" while it exists.
class MgrUIText final : public engine::Component {
public:
    /// The live switcher, or null.
    static MgrUIText* Instance();

    /// Font families of the labels: the default, and the one of traditional Chinese.
    std::string fontDefault = "Display";
    std::string fontzhTW = "Display.zhTW";
    engine::Ref<UITextCollecter> collecter;

    /// Takes the scene's collector (a null one is ignored) and refreshes the fonts.
    void Init(UITextCollecter* _collecter);
    /// Gives every label below the collector, inactive ones included, `GetFont()`.
    void RefreshFont();
    /// `fontzhTW` when the saved language is exactly "Chinese2", else `fontDefault`.
    const std::string& GetFont() const;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Callback<> refresh_;
};

/// Shows a language text, followed by `exStr`, on the label of its object each time it is
/// enabled. On a picture with a caption (a ribbon, a pill) the label is the picture's text child.
class TextTranslation final : public engine::Component {
public:
    int TransNumber = 1000;
    std::string exStr;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
};

/// Shows the language text afresh in every active `TextTranslation` below `page`. A caption
/// writes its text only when enabled, and a page is often enabled before the language table
/// loads and stays so through a change of language.
void RefreshCaptions(engine::GameObject& page);

/// Shrinks its label's font size, one step at a time, until the text fits the rectangle's
/// height; a label authored above 5 ends at 5 at the smallest.
class TextFieldAdapte final : public engine::Component {
public:
    /// Back to the authored size, then shrink to fit.
    void Refresh();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _txt;
    int _preTxtSize = 0;
    int _height = 0;
};

/// The settings of one label, copied onto another.
class TextDataCache final : public engine::Component {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string Text;
    engine::Color Color;
    int Size = 0;
    float LineSpacing = 1;
    bool BestFit = false;
    int MinSzie = 0;
    int MaxSize = 0;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    engine::TextAnchor Align = engine::TextAnchor::UpperLeft;
    engine::Vec2 sizeDelta;

    void SetData(const engine::Label& label);
    void Fields(engine::FieldVisitor& visitor) override;
    /// Writes the settings onto `label`; it stops being a pointer target.
    void Restore(engine::Label& label) const;
};

/// `text` coloured to stand out in `label`: yellow on outlined lettering, a deep amber in plain
/// lettering (no outline), which stands on cream, where yellow cannot be read. Yellow without a
/// label.
std::string Emphasised(const engine::Label* label, std::string_view text);

}  // namespace game
