#pragma once
/// Reading the text cells of tables and saved lists: numbers, lists, vectors and id ranges.
///
/// Cells split on one separator character: '|' between list items and vector components,
/// '_' inside one entry, ';' between entries whose items hold '_'. Numbers are invariant
/// (a point as decimal mark); blanks around a number are accepted.
///
/// A piece that is not a number throws `engine::ParseError` (also for an integer outside 32
/// bits); too few pieces for a vector or a range throws `std::out_of_range`. A table that meets
/// either fails its load, which its loader reports.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// One entry of a range list: every id from `Min` to `Max`, both included (none when `Max` is
/// below `Min`), and the entry's weight in a draw.
struct IdRange {
    int Min = 0;
    int Max = 0;
    int Weight = 0;
    /// The number of ids in the range, 0 when `Max` is below `Min`.
    int Count() const { return Max < Min ? 0 : Max - Min + 1; }
};

class ValueParseTool {
public:
    /// The widest range that a cell may name; a wider one is a malformed cell.
    static constexpr int kMaxRangeIds = 1'000'000;

    /// 0 for an empty or blank text, else the text as an integer.
    static int ToInt(std::string_view str);
    /// The text as a decimal number; an empty text is an error.
    static float ToFloat(std::string_view str);
    /// False for an empty or blank text, else true exactly when the text reads as the integer 1.
    static bool ToBool(std::string_view str);
    /// The pieces between separators, empty ones kept.
    static std::vector<std::string> ToStrs(std::string_view str, char separator);
    /// One integer per piece; an empty or blank piece gives 0.
    static std::vector<int> ToInts(std::string_view str, char separator);
    /// One number per piece; an empty piece is an error.
    static std::vector<float> ToFloats(std::string_view str, char separator);
    /// x, y and z from the first three pieces; further pieces are ignored.
    static engine::Vec3 ToVector(std::string_view str, char separator);

    /// Appends every id of each range of the cell that the list does not hold yet, range by
    /// range in rising order. Ranges are split at `split`, empty ones dropped; each is two
    /// integers split at `separator`. "1001_1003;2005_2005" with ';' and '_' adds 1001, 1002,
    /// 1003 and 2005.
    static void AddIntRanges(std::vector<int>& list, std::string_view str, char split, char separator);

    /// The one parser of range lists: entries split at `split` (empty entries dropped when
    /// `skipEmpty`), each entry `min<separator>max[<separator>weight]`. With `weighted` every
    /// entry must hold its weight; without, the weight reads 0 when absent.
    static std::vector<IdRange> ToRanges(std::string_view str, char split, char separator, bool weighted,
                                         bool skipEmpty = true);
};

}  // namespace game
