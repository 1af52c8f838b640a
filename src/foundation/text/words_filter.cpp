/*
 * Loads a word list into an index by first character, scans texts against it, and joins random
 * name parts read from files. The list goes from package to persistent copy to index, and a scan
 * before that finds nothing. A scan stores the text in members, looks up each position's
 * normalised character in the index, then compares the rest of each candidate word with the stored
 * text. Those members are shared by all scans of one filter, so scans must not overlap. Name parts
 * take a separate path and are loaded only on request.
 */
#include "foundation/text/words_filter.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/user_folder.h"
#include "foundation/core/debug_game.h"

namespace game {

namespace {

// Held by the running world, so each world has its own registered filter; `Awake` fills the slot
// and `Instance` reads it.
struct FilterInstance : engine::Service {
    engine::Ref<WordsFilter> first;
};

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char32_t c = engine::NextCodePoint(text, at);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Code points from U+10000 up take two units: U+1F600 leaves 0xF600, whose upper bits
            // give 0xD83D and whose lower ten bits give 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // Joins a high surrogate with the low one after it and steps over both; an unpaired
            // surrogate is passed on as it stands.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        engine::AppendUtf8(out, c);
    }
    return out;
}

char16_t ToLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    // Latin-1 capitals (not the multiplication sign), Greek and Cyrillic capitals.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
    // These sixteen capitals lie 0x50 below their small forms, not 0x20: U+0401 becomes U+0451.
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    return c;
}

/// Full-width forms as ASCII, the ideographic space as a space, then lower case. Keeps the
/// length.
std::u16string ToDBC(std::u16string text) {
    for (char16_t& c : text) {
        if (c == 0x3000) {
            c = u' ';
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            // Full-width forms sit at a fixed distance from ASCII: U+FF21 becomes U+0041, 'A',
            // which the next step lowers to 'a'.
            c = static_cast<char16_t>(c - 0xFEE0);
        }
        c = ToLower(c);
    }
    return text;
}

bool IsChinese(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
// Anything but these three groups counts as a separator, including Cyrillic letters and full-width
// forms, since `Check` applies this to text that is not normalised.
bool IsSeparator(char16_t c) {
    const bool digit = c >= u'0' && c <= u'9';
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return !IsChinese(c) && !digit && !letter;
}

/// The lines of a text file, without their line ends; empty when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    // Binary mode hands over the line ends as stored, so the loop below treats "\n", "\r" and
    // "\r\n" alike on every platform.
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = whole.str();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Takes "\r\n" as one line end. Blank lines are kept, while a line end closing the file
        // adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

/// Writes the shipped text to the persistent copy unless one is there. True when it wrote.
bool CopyOut(const std::filesystem::path& path, const std::string& text) {
    if (std::filesystem::exists(path)) return false;
    // Opening a file for writing does not create its folder, so the folder has to exist first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return true;
}

// Drops the last extension: "name_lead.txt" becomes "name_lead". A name without a dot stays whole,
// as `substr` then gets `npos`.
std::string ResourceName(std::string_view filename) {
    return std::string(filename.substr(0, filename.rfind('.')));
}

}  // namespace

std::filesystem::path WordsFilter::PersistentData::Folder() {
    auto& data = engine::World::Current().Get<PersistentData>();
    // The default is filled in on first use, so a folder set before that is kept.
    if (data.folder.empty()) data.folder = engine::UserDataFolder();
    return data.folder;
}

WordsFilter* WordsFilter::Instance() { return engine::World::Current().Get<FilterInstance>().first.TryGet(); }

void WordsFilter::Awake() {
    // Fixed once here: changing the folder later does not move this filter's word file, whereas
    // `LoadNamePart` asks for the folder on each load.
    txtPath = PersistentData::Folder() / kWordsFile;
    auto& instance = engine::World::Current().Get<FilterInstance>().first;
    if (!instance) instance = this;
}

void WordsFilter::Start() { StartRoutine(LoadWords()); }

engine::Routine WordsFilter::LoadWords() {
    co_await engine::WaitRealSeconds{kLoadDelaySeconds};
    auto request = engine::Resources::Current().LoadAsync<engine::TextAsset>(kWordsResource);
    co_await engine::WaitFor{engine::Ref<engine::AsyncOperation>(request.get())};
    if (!request->Asset()) {
        isInitDone = false;
        DebugGame::LogError(fmt::format("txt加载失败:{}/nno such resource", kWordsResource));
        co_return;
    }
    DebugGame::Log(fmt::format("txt加载成功:{}", kWordsResource));
    // The copy must come before `LoadList`, which reads only the file at `txtPath` and never the
    // resource itself.
    if (CopyOut(txtPath, request->Asset()->Text()))
        DebugGame::Log(fmt::format("txt写入成功:{}", txtPath.string()));
    LoadList();
}

void WordsFilter::LoadList() {
    if (!std::filesystem::exists(txtPath)) return;
    isInitDone = true;
    // Emptying before resizing drops the old groups, so loading again replaces the list instead of
    // adding to it. When the file is absent the early return leaves the earlier index in place.
    MEMORYLEXICON.clear();
    MEMORYLEXICON.resize(kLexiconSize);
    for (const std::string& line : ReadLines(txtPath)) {
        const std::u16string word = ToDBC(ToUtf16(line));
        if (word.empty()) continue;
        // U+FFFF lies outside the index; such a line lists nothing.
        if (word[0] >= kLexiconSize) continue;
        // Slots stay null until a word needs them, which is how a scan passes over characters that
        // begin no word.
        std::unique_ptr<WordGroup>& group = MEMORYLEXICON[word[0]];
        if (!group) group = std::make_unique<WordGroup>();
        // The slot already stands for the first character: "Bad" is normalised and stored as "ad"
        // under 'b'. A one-character word leaves an empty tail, which `GetBadwordHere` passes over
        // and `Filter` masks.
        group->Add(word.substr(1));
    }
}

// The name is copied into a string because the routine goes on after this call returns, when the
// caller's view may no longer be valid.
void WordsFilter::LoadTxt(std::string_view filename) { StartRoutine(LoadNamePart(std::string(filename))); }

engine::Routine WordsFilter::LoadNamePart(std::string filename) {
    auto request = engine::Resources::Current().LoadAsync<engine::TextAsset>(ResourceName(filename));
    co_await engine::WaitFor{engine::Ref<engine::AsyncOperation>(request.get())};
    if (!request->Asset()) {
        DebugGame::LogError(fmt::format("txt加载失败:{}/nno such resource", filename));
        co_return;
    }
    const std::filesystem::path path = PersistentData::Folder() / filename;
    CopyOut(path, request->Asset()->Text());
    co_await engine::WaitRealSeconds{kNamePartDelaySeconds};
    // Loading a part again replaces its lines. The key is the name exactly as passed in, so it
    // must equal an entry of `randomNameTxtPath` for `GetRandomName` to find it.
    if (std::filesystem::exists(path)) randomNameDic[filename] = ReadLines(path);
}

WordGroup* WordsFilter::GroupOf(char16_t c) const {
    // Covers U+FFFF, which has no slot, and the time before the first load, when the index is
    // empty.
    if (c >= MEMORYLEXICON.size()) return nullptr;
    return MEMORYLEXICON[c].get();
}

// Tests a word's tail against `source16` just after `cursor`, so `Begin` must have run and
// `cursor` must be set. Only a full match updates `wordlenght`; after a failure it still holds the
// value of an earlier match.
bool WordsFilter::Check(const std::u16string& blackWord) {
    const int length = static_cast<int>(source16.size());
    nextCursor = cursor + 1;
    int span = 0;
    for (char16_t w : blackWord) {
        if (nextCursor >= length) return false;
        // Stopping at the last index keeps the read below inside the text. For the tail "ad" in "b
        // a-d" with `cursor` 0, the space and the hyphen are skipped and counted, giving a span of
        // 4.
        while (IsSeparator(source16[static_cast<size_t>(nextCursor)]) && nextCursor < length - 1) {
            ++span;
            ++nextCursor;
        }
        // A separator in last position ends the text.
        const char16_t c = source16[static_cast<size_t>(nextCursor)];
        if (IsSeparator(c) || c != w) return false;
        ++span;
        ++nextCursor;
    }
    wordlenght = span;
    return true;
}

// Keeps the text as written for `Check` and for the results, and returns the normalised form for
// index lookups. Both have the same length, so one position serves both.
std::u16string WordsFilter::Begin(std::string_view checktext) {
    sourctText = checktext;
    source16 = ToUtf16(checktext);
    return ToDBC(source16);
}

bool WordsFilter::IsBadwordHere(std::string_view checktext) { return !GetBadwordHere(checktext).empty(); }

std::string WordsFilter::GetBadwordHere(std::string_view checktext) {
    if (!isInitDone || checktext.empty()) return {};
    const std::u16string normalised = Begin(checktext);
    for (int i = 0; i < static_cast<int>(source16.size()); ++i) {
        cursor = i;
        const WordGroup* group = GroupOf(normalised[static_cast<size_t>(i)]);
        if (!group) continue;
        for (int w = 0; w < group->Count(); ++w) {
            const std::u16string& tail = group->GetWord(w);
            // `Check` accepts an empty tail at once, so without this test every one-character word
            // would be reported.
            if (tail.empty() || !Check(tail)) continue;
            // Skipped characters are left out of the result: "B a-d" with "bad" listed returns
            // "Bad".
            return ToUtf8(source16.substr(static_cast<size_t>(i), 1) + tail);
        }
    }
    return {};
}

std::string WordsFilter::Filter(std::string_view checktext, char16_t replaceChar) {
    if (!isInitDone) return std::string(checktext);
    if (checktext.empty()) return {};
    const std::u16string normalised = Begin(checktext);
    // Masks go into a copy, so matching still reads the unmasked text and characters outside a
    // match keep their case and width.
    std::u16string masked = source16;
    for (int i = 0; i < static_cast<int>(source16.size()); ++i) {
        cursor = i;
        const WordGroup* group = GroupOf(normalised[static_cast<size_t>(i)]);
        if (!group) continue;
        for (int w = 0; w < group->Count(); ++w) {
            const std::u16string& tail = group->GetWord(w);
            int span = 0;
            if (!tail.empty()) {
                if (!Check(tail)) continue;
                span = wordlenght;
            }
            // The end is inclusive because `span` leaves out the first character: "b a-d" has span
            // 4 and gets five masks. Masks count UTF-16 units, so a skipped surrogate pair becomes
            // two.
            for (int at = i; at <= i + span; ++at) masked[static_cast<size_t>(at)] = replaceChar;
            // The next word of the group is tried where this one ended.
            i += span;
            cursor = i;
        }
    }
    return ToUtf8(masked);
}

std::string WordsFilter::GetRandomName() {
    std::string name;
    for (std::string_view part : randomNameTxtPath) {
        auto lines = randomNameDic.find(part);
        if (lines == randomNameDic.end()) {
            engine::log::Error("{}随机名字库尚未初始化", part);
        } else if (lines->second.empty()) {
            engine::log::Error("{}随机名字库无内容", part);
        } else {
            // The branch above has ruled out an empty list, so the range holds at least one index.
            const int at = engine::World::Current().Random().Range(0, static_cast<int>(lines->second.size()));
            name += lines->second[static_cast<size_t>(at)];
        }
    }
    return name;
}

// Resets only the scan positions; the word index, its ready flag, the stored text and the name
// parts stay.
void WordsFilter::ResetData() {
    cursor = 0;
    wordlenght = 0;
    nextCursor = 0;
}

}  // namespace game
