/*
 * Four independent checks share one recursive walk over a built layout, which they only read, and
 * each returns its faults as ready messages. The fit and glyph checks gather a label's strings
 * through TextsOf and put each one to the text engine, while the size check needs the label's
 * style alone. Faults on labels come in walk order, a parent before its children, and an empty
 * list means that the check found nothing.
 */
#include "layout_checks.h"

#include <fmt/format.h>

#include <functional>
#include <set>

#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_engine.h"

namespace lab {
namespace {

// The node's path from the layout's root, for messages.
std::string NodePath(const engine::GameObject& node, const engine::GameObject& root) {
    std::string path;
    // Climbs from the node and puts each parent's name in front, stopping before the root. A label
    // Text inside Panel under the root gives "Panel/Text".
    for (const engine::Transform* at = &node.Transform(); at && at != &root.Transform(); at = at->Parent())
        path = path.empty() ? at->GameObject().Name()
                            : std::string(at->GameObject().Name()).append("/").append(path);
    // Only the root itself leaves the path empty, so its own name stands in.
    return path.empty() ? root.Name() : path;
}

void Walk(const engine::GameObject& object, const std::function<void(const engine::GameObject&)>& visit) {
    visit(object);
    for (const engine::Transform* child : object.Transform().Children()) Walk(child->GameObject(), visit);
}

// The root counts as a node too. The walk cannot stop early, so a match has to keep `found` true
// over the nodes that follow.
bool HasNode(const engine::GameObject& root, std::string_view name) {
    bool found = false;
    Walk(root, [&](const engine::GameObject& object) { found = found || object.Name() == name; });
    return found;
}

// Every text a label shows: its own, then each language's for its node.
struct ShownText {
    // Empty for the label's own text, which is how Which tells it from a language's.
    std::string_view language;
    std::string_view text;
};

// The language entries are views into the caller's maps, so the result must not outlive them.
// Lookup is by node name and not by path: two labels of the same name in one layout get the same
// language text.
std::vector<ShownText> TextsOf(const engine::Label& label, std::span<const LanguageTexts> languages) {
    std::vector<ShownText> texts;
    if (!label.Text().empty()) texts.push_back({"", label.Text()});
    for (const LanguageTexts& language : languages) {
        const auto it = language.byNode.find(label.GameObject().Name());
        if (it != language.byNode.end()) texts.push_back({language.language, it->second});
    }
    return texts;
}

std::string Which(const ShownText& shown) {
    return shown.language.empty() ? std::string("the text") : fmt::format("the {} text", shown.language);
}

}  // namespace

std::vector<std::string> MissingViewFields(const engine::GameObject& layoutRoot, std::string_view file,
                                           std::span<const std::string> fields) {
    std::vector<std::string> faults;
    for (const std::string& field : fields)
        if (!HasNode(layoutRoot, field))
            faults.push_back(
                fmt::format("{}: field {}: no node of that name for the view to bind", file, field));
    return faults;
}

std::vector<std::string> UnfitLabels(const engine::GameObject& layoutRoot, std::string_view file,
                                     std::span<const LanguageTexts> languages, engine::TextEngine& text) {
    std::vector<std::string> faults;
    Walk(layoutRoot, [&](const engine::GameObject& node) {
        const auto* label = node.GetComponent<engine::Label>();
        const auto* rect = node.GetComponent<engine::RectTransform>();
        // Without a rectangle there is no box to measure against.
        if (!label || !rect || label->AutoSize()) return;
        const engine::Vec2 box = rect->Size();
        const engine::TextStyle& style = label->Style();
        for (const ShownText& shown : TextsOf(*label, languages)) {
            // The engine measures the text with its markup, which is stripped only for the
            // message.
            if (text.CanFit(shown.text, style, box)) continue;
            faults.push_back(fmt::format("{}: node {}: {} \"{}\" does not fit {:g} x {:g} at {:g} px", file,
                                         NodePath(node, layoutRoot), Which(shown),
                                         engine::TextEngine::StripMarkup(shown.text), box.x, box.y,
                                         engine::SmallestSize(style)));
        }
    });
    return faults;
}

std::vector<std::string> UndersizedLabels(const engine::GameObject& layoutRoot, std::string_view file) {
    std::vector<std::string> faults;
    Walk(layoutRoot, [&](const engine::GameObject& node) {
        const auto* label = node.GetComponent<engine::Label>();
        if (!label) return;
        const float smallest = engine::SmallestSize(label->Style());
        // A label at exactly the smallest size passes.
        if (smallest >= engine::kSmallestLabelSize) return;
        faults.push_back(
            fmt::format("{}: node {}: drawn at {:g} px, under the smallest label size of {:g} px", file,
                        NodePath(node, layoutRoot), smallest, engine::kSmallestLabelSize));
    });
    return faults;
}

std::vector<std::string> MissingGlyphs(const engine::GameObject& layoutRoot, std::string_view file,
                                       std::span<const LanguageTexts> languages, engine::TextEngine& text) {
    std::vector<std::string> faults;
    Walk(layoutRoot, [&](const engine::GameObject& node) {
        const auto* label = node.GetComponent<engine::Label>();
        if (!label) return;
        for (const ShownText& shown : TextsOf(*label, languages)) {
            // Starts afresh for each text: a character missing twice in one text is reported once,
            // but one missing in two languages is reported for both.
            std::set<char32_t> reported;
            // Markup goes first, so that the characters of tags that are never drawn are not
            // looked up.
            const std::string drawn = engine::TextEngine::StripMarkup(shown.text);
            // NextCodePoint moves `at` past the character it reads, so the loop has no step of its
            // own.
            for (size_t at = 0; at < drawn.size();) {
                const char32_t c = engine::NextCodePoint(drawn, at);
                // The insertion runs only for a character without a glyph, so the set holds just
                // the missing ones.
                if (text.HasGlyph(c, label->Style().font) || !reported.insert(c).second) continue;
                faults.push_back(fmt::format("{}: node {}: {} has U+{:04X}, which no {} font draws", file,
                                             NodePath(node, layoutRoot), Which(shown), uint32_t(c),
                                             label->Style().font));
            }
        }
    });
    return faults;
}

}  // namespace lab
