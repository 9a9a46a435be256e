#pragma once

#include <array>
#include <string>
#include <vector>

namespace pegelwart {

// One consumed drink: the line ListBox1 shows and the number texts behind
// it, as mengegesamt.txt and getrunken.txt hold them.
struct ConsumedDrink {
    std::string line;
    std::string millilitres;
    std::string grams;

    bool operator==(const ConsumedDrink&) const = default;
};

// The three views of the consumed drinks: the list box's lines, the
// millilitres and the grams.
enum class DrinkPart { Line, Millilitres, Grams };

// The consumed drinks, one entry each, in the order they were added. Each
// part is a view of the entries: it holds the first Count(part) of them.
// Normally all three hold every entry. They differ where a scratch file was
// read back with another number of lines than the list shows (a second copy
// of the program in the same folder, a file edited by hand) or where a
// command stopped half-way; then a part's position i still means the i-th
// value of that part, as each list had it on its own.
class DrinkRecord {
public:
    int Count(DrinkPart part) const { return counts_[Index(part)]; }
    // The number of entries, as many as the longest part holds.
    int Entries() const { return static_cast<int>(entries_.size()); }
    // The value of `part` at `index`, which must be below Count(part).
    const std::string& At(DrinkPart part, int index) const;
    std::vector<std::string> Part(DrinkPart part) const;

    // Appends to each part, at its own end.
    void Append(ConsumedDrink drink);
    // Removes position `index` from each part that holds it; the values
    // behind it move up by one.
    void Erase(int index);
    // Replaces the values of one part; the others keep theirs.
    void SetPart(DrinkPart part, std::vector<std::string> values);
    void Reserve(int entries) { entries_.reserve(static_cast<std::size_t>(entries)); }

    bool operator==(const DrinkRecord&) const = default;

private:
    static std::size_t Index(DrinkPart part) { return static_cast<std::size_t>(part); }
    static std::string ConsumedDrink::*Member(DrinkPart part);
    // The usual case, all parts holding every entry, moves whole entries;
    // moving each part on its own made "entfernen" at 10,000 drinks about
    // 0.3 ms slower, close to its 5 ms bound.
    bool PartsInStep() const { return counts_[0] == counts_[1] && counts_[1] == counts_[2]; }
    void DropEntriesNoPartHolds();

    std::vector<ConsumedDrink> entries_;
    std::array<int, 3> counts_{};
};

}  // namespace pegelwart
