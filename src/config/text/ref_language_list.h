#pragma once
/// The localisation table: every fixed text by numeric id, in simplified Chinese (also shown
/// for traditional Chinese and any unknown language) and English.
#include <span>
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace game {

struct LanguageData {
    int ItemId = 0;
    std::string Name;
    std::string English;
    std::string Traditional;

    void Fields(engine::FieldVisitor& v) {
        v("ItemId", ItemId)("Name", Name)("English", English)("Traditional", Traditional);
    }
};

class RefLanguageList : public BaseRefDataSingleton<RefLanguageList, LanguageData> {
public:
    /// The no-break space, U+00A0.
    static constexpr std::string_view no_breaking_space = "\u00A0";

    std::string_view AssetPath() const override { return "Language"; }

    /// The text of `_Id` in the saved language, formatted with `_arg` when there are any; the
    /// empty text for an id without a row. A text whose placeholders want more arguments than
    /// given throws `engine::FormatError`.
    std::string GetNewLanguage(int _Id, std::span<const engine::FormatArg> _arg = {}) const;
    template <class... A>
    std::string GetNewLanguage(int _Id, A&&... args) const {
        const std::array<engine::FormatArg, sizeof...(A)> list{engine::FormatArg(std::forward<A>(args))...};
        return GetNewLanguage(_Id, std::span<const engine::FormatArg>(list));
    }

    const LanguageData* Get(int ItemId) const;
    /// Every space of `str` as a no-break space.
    static std::string ClearSpace(std::string_view str);

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
