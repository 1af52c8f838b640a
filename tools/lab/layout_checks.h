#pragma once
/// Checks of a built layout that no loader can make alone: the fields a view binds, whether
/// each label's text fits in every language, whether each label is drawn large enough to read,
/// and whether some font draws every character.
///
/// Each returns one fault a line, "FILE: node PATH: ...", PATH running from the layout's root.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class TextEngine;
}  // namespace engine

namespace lab {

/// A language's texts for a layout's labels, by node name.
struct LanguageTexts {
    std::string language;
    std::map<std::string, std::string, std::less<>> byNode;
};

/// The fields that a view binds by name and that no node of the layout carries.
std::vector<std::string> MissingViewFields(const engine::GameObject& layoutRoot, std::string_view file,
                                           std::span<const std::string> fields);

/// Labels whose text cannot fit their rectangle at the smallest size their style allows: their
/// own text, then the text of each language that has one for them. Labels that size themselves
/// to their text always fit.
std::vector<std::string> UnfitLabels(const engine::GameObject& layoutRoot, std::string_view file,
                                     std::span<const LanguageTexts> languages, engine::TextEngine& text);

/// Labels that their style lets draw under `engine::kSmallestLabelSize`: at its size, or at its
/// smallest when it shrinks to fit. A label's size is the same in every language, and a text
/// only shrinks it down to that smallest size, so no language can draw it smaller.
std::vector<std::string> UndersizedLabels(const engine::GameObject& layoutRoot, std::string_view file);

/// Characters of those same texts that no font of the label's family draws.
std::vector<std::string> MissingGlyphs(const engine::GameObject& layoutRoot, std::string_view file,
                                       std::span<const LanguageTexts> languages, engine::TextEngine& text);

}  // namespace lab
