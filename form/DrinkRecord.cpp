/*
 * Keeps the consumed drinks as one vector of whole entries plus a count per part. Each part's
 * values are its string member in the first Count(part) entries, reached through the member
 * pointer Member returns. While all three counts agree, Append and Erase move whole entries.
 * Otherwise they handle each part's member on its own, and Erase and SetPart then cut the vector
 * to the largest count.
 */
#include "form/DrinkRecord.h"

#include <algorithm>

namespace pegelwart {

std::string ConsumedDrink::*DrinkRecord::Member(DrinkPart part) {
    switch (part) {
        case DrinkPart::Line: return &ConsumedDrink::line;
        case DrinkPart::Millilitres: return &ConsumedDrink::millilitres;
        case DrinkPart::Grams: return &ConsumedDrink::grams;
    }
    // Reached only for a value outside the three enumerators; it falls back to the line member.
    return &ConsumedDrink::line;
}

const std::string& DrinkRecord::At(DrinkPart part, int index) const {
    // at() throws std::out_of_range for an index beyond the entries; a negative index turns into a
    // huge size_t and throws as well.
    return entries_.at(static_cast<std::size_t>(index)).*Member(part);
}

std::vector<std::string> DrinkRecord::Part(DrinkPart part) const {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(Count(part)));
    for (int i = 0; i < Count(part); ++i) values.push_back(At(part, i));
    return values;
}

void DrinkRecord::Append(ConsumedDrink drink) {
    if (PartsInStep()) {
        entries_.push_back(std::move(drink));
        for (int& count : counts_) ++count;
        return;
    }
    for (const DrinkPart part : {DrinkPart::Line, DrinkPart::Millilitres, DrinkPart::Grams}) {
        int& count = counts_[Index(part)];
        // Out of step, only a part already as long as the vector needs a new entry. With counts
        // {2,3,3}, the line goes into entries_[2], which already exists, while millilitres and
        // grams go into a new entries_[3].
        if (count == Entries()) entries_.emplace_back();
        entries_[static_cast<std::size_t>(count)].*Member(part) = std::move(drink.*Member(part));
        ++count;
    }
}

void DrinkRecord::Erase(int index) {
    if (PartsInStep()) {
        if (index < 0 || index >= Entries()) return;
        entries_.erase(entries_.begin() + index);
        for (int& count : counts_) --count;
        return;
    }
    for (const DrinkPart part : {DrinkPart::Line, DrinkPart::Millilitres, DrinkPart::Grams}) {
        int& count = counts_[Index(part)];
        // A part too short for the position keeps its values. With counts {3,5,5} and index 4,
        // only millilitres and grams shift, and their old last slot is cleared.
        if (index < 0 || index >= count) continue;
        std::string ConsumedDrink::*member = Member(part);
        for (int i = index; i + 1 < count; ++i)
            entries_[static_cast<std::size_t>(i)].*member =
                std::move(entries_[static_cast<std::size_t>(i + 1)].*member);
        --count;
        (entries_[static_cast<std::size_t>(count)].*member).clear();
    }
    // Without this, an entry that no part holds any more would stay behind and raise Entries.
    DropEntriesNoPartHolds();
}

void DrinkRecord::SetPart(DrinkPart part, std::vector<std::string> values) {
    std::string ConsumedDrink::*member = Member(part);
    const int count = static_cast<int>(values.size());
    // The vector only grows here; DropEntriesNoPartHolds shrinks it when this part was the
    // longest.
    if (count > Entries()) entries_.resize(values.size());
    for (int i = 0; i < Entries(); ++i)
        entries_[static_cast<std::size_t>(i)].*member =
            i < count ? std::move(values[static_cast<std::size_t>(i)]) : std::string();
    counts_[Index(part)] = count;
    DropEntriesNoPartHolds();
}

void DrinkRecord::DropEntriesNoPartHolds() {
    entries_.resize(static_cast<std::size_t>(*std::max_element(counts_.begin(), counts_.end())));
}

}  // namespace pegelwart
