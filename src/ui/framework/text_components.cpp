/*
 * Keeps labels in step with the chosen language and their boxes. On "RefreshLocalText", and once
 * when it receives its collector, the font switcher collects the rich-text labels afresh and sets
 * the font of the saved language on them. Captions work separately: they write their text on being
 * enabled, so a refresh switches them off and on. The remaining helpers work on single labels: one
 * lowers the font size until the text fits, one records and restores settings, and one wraps text
 * in a colour tag.
 */
#include "ui/framework/text_components.h"

#include <cmath>
#include <vector>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/singleton.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"

namespace game {

namespace {

constexpr std::string_view kTraditionalChinese = "Chinese2";
// The shrinking goes on only while the size is still this or more.
constexpr int kSmallestShrinkingSize = 6;

// Only rich-text labels follow the language's font. A plain one keeps its own: the name of a
// language, say, reads in that language's script whichever is chosen.
void CollectLabels(const engine::GameObject& root, std::vector<engine::Label*>& out) {
    root.GetComponentsInChildren(out, /*includeInactive=*/true);
    // The filter runs over the whole of `out`, including anything a caller had put there
    // beforehand; the callers here pass an empty list.
    std::erase_if(out, [](const engine::Label* label) { return !label->Style().richText; });
}

}  // namespace

void UITextCollecter::Fill(const std::vector<engine::Label*>& labels) {
    texts.clear();
    for (engine::Label* label : labels) texts.emplace_back(label);
}

void UITextCollecter::GetAllText() {
    std::vector<engine::Label*> labels;
    CollectLabels(GameObject(), labels);
    Fill(labels);
}

// Serves a single panel, for example one created after the switcher's last refresh. `texts` is not
// touched, and without a live switcher the labels keep their fonts.
void UITextCollecter::RefreshFont() {
    MgrUIText* switcher = MgrUIText::Instance();
    if (!switcher) return;
    std::vector<engine::Label*> labels;
    CollectLabels(GameObject(), labels);
    for (engine::Label* label : labels) label->SetFont(switcher->GetFont());
}

MgrUIText* MgrUIText::Instance() { return ComponentInstance<MgrUIText>::Get(); }

void MgrUIText::Awake() { ComponentInstance<MgrUIText>::RegisterFirst(*this); }

void MgrUIText::Start() {
    // Kept in a field so that `OnDestroy` can remove the very callback that was added.
    refresh_ = Callback<>::Bind<&MgrUIText::RefreshFont>(*this);
    Messenger::AddListener(MessengerEvent::RefreshLocalText, refresh_);
}

void MgrUIText::OnDestroy() {
    // Empty when the object is destroyed before `Start` has run, in which case there is no
    // listener to remove.
    if (refresh_) Messenger::RemoveListener(MessengerEvent::RefreshLocalText, refresh_);
}

void MgrUIText::Init(UITextCollecter* _collecter) {
    if (!_collecter) return;
    collecter = engine::Ref<UITextCollecter>(_collecter);
    // Applies the font at once: a refresh that arrived before the collector was set has done
    // nothing.
    RefreshFont();
}

void MgrUIText::RefreshFont() {
    if (!collecter) return;
    // Collected again on each refresh, so labels added since the last one get the font too. This
    // replaces whatever `Fill` had put into `texts`.
    collecter->GetAllText();
    const std::string& font = GetFont();
    for (const auto& label : collecter->texts) {
        if (label) label->SetFont(font);
    }
}

const std::string& MgrUIText::GetFont() const {
    // The language is read on each call and not cached, so it must be saved before
    // "RefreshLocalText" is sent, or the labels get the font of the previous one.
    return SystemLanguage.Get() == kTraditionalChinese ? fontzhTW : fontDefault;
}

void MgrUIText::Fields(engine::FieldVisitor& visitor) {
    visitor("fontDefault", fontDefault)("fontzhTW", fontzhTW)("collecter", collecter);
}

void TextTranslation::Fields(engine::FieldVisitor& visitor) {
    visitor("TransNumber", TransNumber)("exStr", exStr);
}

void TextTranslation::OnEnable() {
    auto* label = GetComponent<engine::Label>();
    // A layout puts the text over a picture on a child of its own.
    if (!label) label = GameObject().GetComponentInChildren<engine::Label>(true);
    if (label) {
        // Replaces the label's whole text, so anything other code wrote there is lost at the next
        // enabling. Changes to `TransNumber` or `exStr` likewise show only from then on.
        label->SetText(RefLanguageList::Instance().GetNewLanguage(TransNumber) + exStr);
    }
}

void RefreshCaptions(engine::GameObject& page) {
    std::vector<TextTranslation*> captions;
    page.GetComponentsInChildren(captions);
    for (TextTranslation* caption : captions) {
        // Switching off first makes the next line a real change of state, which is what runs
        // `OnEnable` and writes the text. Inactive captions can be left out, as they write theirs
        // when they are enabled.
        caption->SetEnabled(false);
        caption->SetEnabled(true);
    }
}

void TextFieldAdapte::Awake() {
    auto* label = GetComponent<engine::Label>();
    if (!label) return;
    _txt = engine::Ref<engine::Label>(label);
    // Size and height are kept as whole numbers, rounded down: 24.5 becomes 24. `Refresh` starts
    // from this size each time.
    _preTxtSize = static_cast<int>(label->Style().size);
    engine::TextStyle style = label->Style();
    // The label's own shrinking is turned off so that the size set by `Refresh` is the one
    // measured and drawn.
    style.shrinkToFit = false;
    label->SetStyle(style);
    if (auto* rect = GetComponent<engine::RectTransform>())
        _height = static_cast<int>(std::floor(rect->Rect().height));
}

void TextFieldAdapte::Refresh() {
    if (!_txt) return;
    // Starting from the authored size lets a shorter text grow back after a long one had shrunk
    // it.
    int size = _preTxtSize;
    _txt->SetFontSize(static_cast<float>(size));
    while (_txt->PreferredSize().y > static_cast<float>(_height)) {
        --size;
        _txt->SetFontSize(static_cast<float>(size));
        // Tested after the smaller size is set, so the last size is one below the limit: a text
        // that does not fit at 8 goes through 7 and 6 and stops at 5, even if it is still too
        // tall.
        if (size < kSmallestShrinkingSize) break;
    }
}

void TextDataCache::Fields(engine::FieldVisitor& visitor) {
    visitor("Text", Text)("Color", Color)("Size", Size)("LineSpacing", LineSpacing)("BestFit", BestFit);
    visitor("MinSzie", MinSzie)("MaxSize", MaxSize)("horizontalOverflow", horizontalOverflow);
    visitor("verticalOverflow", verticalOverflow)("Align", Align)("sizeDelta", sizeDelta);
}

void TextDataCache::SetData(const engine::Label& label) {
    const engine::TextStyle& style = label.Style();
    Text = label.Text();
    Color = label.Color();
    // Fractions are dropped, here and for the smallest and largest size: 18.5 is recorded as 18.
    Size = static_cast<int>(style.size);
    LineSpacing = style.lineSpacing;
    BestFit = style.shrinkToFit;
    MinSzie = static_cast<int>(style.minSize);
    MaxSize = static_cast<int>(style.size);
    horizontalOverflow = style.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    Align = style.alignment;
    if (auto* rect = label.GetComponent<engine::RectTransform>()) sizeDelta = rect->SizeDelta();
}

void TextDataCache::Restore(engine::Label& label) const {
    label.SetRaycastTarget(false);
    label.SetText(Text);
    label.SetColor(Color);
    // Starts from the target's own style, so settings that are not recorded, such as rich text and
    // outline, stay as they are on that label.
    engine::TextStyle style = label.Style();
    style.size = static_cast<float>(Size);
    style.lineSpacing = LineSpacing;
    style.shrinkToFit = BestFit;
    // With best fit the size is the upper end of the range, so `MaxSize` overrides `Size`: with
    // `Size` 20, `MinSzie` 10 and `MaxSize` 40 the label gets size 40 and smallest size 10.
    if (BestFit) {
        style.minSize = static_cast<float>(MinSzie);
        style.size = static_cast<float>(MaxSize);
    }
    // The label has no truncating mode of its own: a box that clips is the rectangle.
    style.wrap =
        verticalOverflow == VerticalWrapMode::Overflow && horizontalOverflow == HorizontalWrapMode::Wrap;
    style.alignment = Align;
    label.SetStyle(style);
    if (auto* rect = label.GetComponent<engine::RectTransform>()) rect->SetSizeDelta(sizeDelta);
}

std::string Emphasised(const engine::Label* label, std::string_view text) {
    // A null label makes this false and so gives yellow. For the text "5", an outline of 0 gives
    // "<color=#B4500A>5</color>" and an outline of 2 gives "<color=yellow>5</color>".
    const bool plain = label && label->Style().outlineWidth <= 0;
    return std::string(plain ? "<color=#B4500A>" : "<color=yellow>") + std::string(text) + "</color>";
}

}  // namespace game
