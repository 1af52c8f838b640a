// The judgements of `lab crash` and the damage of `lab damage`. The runs themselves are the
// ctest entries lab_crash and lab_damage.
#include "lab/crash.h"

#include <gtest/gtest.h>

#include <string>

#include "lab/damage.h"

namespace lab {
namespace {

// Gold, diamonds, then one of the goods (items); the rest stay empty.
Wealth Holding(const std::string& gold, const std::string& diamonds, const std::string& items) {
    // The vector runs parallel to WealthKeys(), so a value's index decides which key it stands
    // for.
    Wealth wealth(WealthKeys().size());
    wealth[0] = gold;
    wealth[1] = diamonds;
    // The currency keys come first, so their count is the index of the first key after them.
    wealth[CurrencyKeyCount()] = items;
    return wealth;
}

// A commit is at fault when a currency falls while the goods stay the same, or when a balance is
// negative. Gold from 1000 to 999 with equal items is a fault, a rise to 1500 is not, and -1 is
// one even though the items changed.
TEST(CrashJudgement, ASpendMustChangeWhatMoneyBuys) {
    const Wealth before = Holding("1000", "50", "{\"1\":2}");
    const struct {
        const char* what;
        Wealth after;
        bool fault;
    } cases[] = {
        {"gold paid for items", Holding("900", "50", "{\"1\":3}"), false},
        {"diamonds paid, nothing given", Holding("1000", "40", "{\"1\":2}"), true},
        {"gold paid, nothing given", Holding("999", "50", "{\"1\":2}"), true},
        {"a claim: gold given alone", Holding("1500", "50", "{\"1\":2}"), false},
        {"goods given alone", Holding("1000", "50", "{\"1\":9}"), false},
        {"a negative balance, though goods changed", Holding("-1", "50", "{\"1\":3}"), true},
        {"a key first written", Holding("1000", "50", "{\"1\":2,\"2\":1}"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(!CommitFault(before, c.after).empty(), c.fault) << c.what;
    // The message must name the key with its old and new value, here those of index 1.
    EXPECT_NE(CommitFault(before, Holding("1000", "40", "{\"1\":2}")).find("GameData_PlayerCT 50 -> 40"),
              std::string::npos);
}

// With an empty journal the save must equal `base`. Otherwise it may equal the journal's last
// entry or the state just before that, which is `base` when there is one entry. After {first,
// second} both of those pass, but `base` is two commits behind and is refused.
TEST(CrashJudgement, TheSaveHoldsTheLastCommitBegunOrTheOneBefore) {
    const Wealth base = Holding("1", "", ""), first = Holding("2", "", ""), second = Holding("3", "", "");
    const struct {
        const char* what;
        Wealth saved;
        std::vector<Wealth> journal;
        bool committed;
    } cases[] = {
        {"killed before any commit", base, {}, true},
        {"something written with no commit begun", first, {}, false},
        {"killed during the first commit", base, {first}, true},
        {"killed after the first commit", first, {first}, true},
        {"killed during the second commit", first, {first, second}, true},
        {"killed after the second commit", second, {first, second}, true},
        {"a commit lost behind a later one", base, {first, second}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCommittedState(c.saved, base, c.journal), c.committed) << c.what;
}

TEST(SaveDamage, EveryHarmChangesTheBytes) {
    std::string page(4096, '\0');
    // Mostly zeros with a value at each seventh byte, so that a harm meets both kinds.
    for (size_t i = 0; i < page.size(); i += 7) page[i] = char(i);
    for (int seed = 0; seed < 50; ++seed) {
        for (ByteHarm harm : {ByteHarm::FlipBits, ByteHarm::Cut, ByteHarm::Zero, ByteHarm::Overwrite}) {
            // A new generator for each harm makes a result depend on the seed and the harm alone,
            // so the pair named in a failure can be run by itself.
            engine::Random random{uint64_t(seed)};
            std::string harmed = page;
            HarmBytes(harmed, harm, random);
            EXPECT_NE(harmed, page) << "harm " << int(harm) << ", seed " << seed;
            // A cut may shorten the page; the other harms must work in place.
            if (harm != ByteHarm::Cut) {
                EXPECT_EQ(harmed.size(), page.size());
            }
        }
    }
    // A zeroed range over zeros still changes something.
    std::string zeros(64, '\0');
    engine::Random random(1);
    HarmBytes(zeros, ByteHarm::Zero, random);
    EXPECT_NE(zeros, std::string(64, '\0'));
}

TEST(SaveDamage, NumbersAreMadeHugeOrNegativeButNotNames) {
    // Holds a digit inside a name, a fraction, a list and a number that is already negative.
    const std::string record = R"({"Lv_2": 12, "list": [3.5, 4], "id": -7})";
    // Each number is replaced whole, fraction included, by one too large for a signed 64-bit
    // integer; a minus sign stays.
    EXPECT_EQ(HarmNumbers(record, false),
              R"({"Lv_2": 99999999999999999999, "list": [99999999999999999999, 99999999999999999999], "id": )"
              R"(-99999999999999999999})");
    // Negating adds a sign where there is none: 12 becomes -12, while -7 stays -7 and does not
    // turn positive.
    EXPECT_EQ(HarmNumbers(record, true), R"({"Lv_2": -12, "list": [-3.5, -4], "id": -7})");
    EXPECT_EQ(HarmNumbers("no digits", true), "no digits");
}

}  // namespace
}  // namespace lab
