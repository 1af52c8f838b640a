#pragma once
/// The forbidden-word filter and the random player names, as a scene component.
///
/// The word list ships as the text resource "badwords" (one word a line, "badwords.txt") and is
/// copied once into the persistent data folder, from where it is read; a later update of the
/// shipped list does not replace the copy. The list is ready shortly after the component's
/// first frame (`IsInitDone`); until then every check lets the text through.
///
/// Matching: a word starts at any character whose normalised form (full-width forms made
/// ASCII, the ideographic space a space, lower case) begins a listed word; its further
/// characters must follow as written (not normalised), and characters between them that are
/// no Chinese character (U+4E00 to U+9FA5), ASCII digit or ASCII letter are skipped and
/// count into the match, so "b a-d" holds "bad". Nothing in the game calls the checks yet.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace game {

/// The listed words that share a first character, stored without it.
class WordGroup {
public:
    void Add(std::u16string word) { groupList.push_back(std::move(word)); }
    int Count() const { return static_cast<int>(groupList.size()); }
    /// Throws `std::out_of_range` outside the list.
    const std::u16string& GetWord(int index) const { return groupList.at(static_cast<size_t>(index)); }

private:
    std::vector<std::u16string> groupList;
};

class WordsFilter : public engine::Component {
public:
    /// Where the game keeps the files it copies out of its package. The user's data folder
    /// unless set otherwise (tests set a folder of their own).
    struct PersistentData : engine::Service {
        std::filesystem::path folder;
        static std::filesystem::path Folder();
    };

    static constexpr std::string_view kWordsResource = "badwords";
    static constexpr std::string_view kWordsFile = "badwords.txt";
    /// The three name part files; a name takes one line of each.
    static constexpr std::string_view randomNameTxtPath[] = {"name_lead.txt", "name_core.txt",
                                                             "name_tail.txt"};
    /// Wait before the shipped list is requested, in real seconds.
    static constexpr float kLoadDelaySeconds = 0.1f;
    /// Wait between copying a name part file out and reading it, in real seconds.
    static constexpr float kNamePartDelaySeconds = 1.0f;

    /// The first filter created in the running world, or null.
    static WordsFilter* Instance();

    bool IsInitDone() const { return isInitDone; }
    const std::string& DictionaryPath() const { return dictionaryPath; }
    void SetDictionaryPath(std::string path) { dictionaryPath = std::move(path); }
    const std::vector<std::string>& IllegalWords() const { return illegalWords; }
    const std::string& SourctText() const { return sourctText; }

    /// True when the text holds a listed word of two or more characters.
    bool IsBadwordHere(std::string_view checktext);
    /// The first listed word of two or more characters in the text (its first character as
    /// written there, then the listed rest), or the empty text.
    std::string GetBadwordHere(std::string_view checktext);
    /// The text with every character of every listed word in it (skipped characters between
    /// them included) replaced by `replaceChar`. A one-character word is masked wherever it
    /// stands.
    std::string Filter(std::string_view checktext, char16_t replaceChar = u'*');
    /// One random line of each loaded name part file, in order; a part that is missing or
    /// empty is left out and logged.
    std::string GetRandomName();
    void ResetData();

    /// Copies the name part file out of the package (once) and reads its lines; a routine.
    void LoadTxt(std::string_view filename);
    /// Reads the word list from the persistent copy, when there is one.
    void LoadList();

protected:
    void Awake() override;
    void Start() override;

private:
    /// The slots of the index: one per UTF-16 code unit below U+FFFF.
    static constexpr size_t kLexiconSize = 65535;

    engine::Routine LoadWords();
    engine::Routine LoadNamePart(std::string filename);
    /// Takes `checktext` as the text under test; returns its normalised form.
    std::u16string Begin(std::string_view checktext);
    bool Check(const std::u16string& blackWord);
    WordGroup* GroupOf(char16_t c) const;

    bool isInitDone = false;
    std::filesystem::path txtPath;
    std::string dictionaryPath;
    std::vector<std::unique_ptr<WordGroup>> MEMORYLEXICON;
    std::map<std::string, std::vector<std::string>, std::less<>> randomNameDic;
    std::string sourctText;
    // The text under test in UTF-16, as the matching counts characters.
    std::u16string source16;
    int cursor = 0;
    int wordlenght = 0;
    int nextCursor = 0;
    std::vector<std::string> illegalWords;
};

}  // namespace game
