#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form/DrinkRecord.h"

namespace pegelwart {
namespace {

using Lines = std::vector<std::string>;

// Each part on its own, as the three lists it replaces would hold them.
struct Parts {
    Lines lines;
    Lines millilitres;
    Lines grams;
    bool operator==(const Parts&) const = default;
};

Parts PartsOf(const DrinkRecord& drinks) {
    return {drinks.Part(DrinkPart::Line), drinks.Part(DrinkPart::Millilitres), drinks.Part(DrinkPart::Grams)};
}

DrinkRecord TwoDrinks() {
    DrinkRecord drinks;
    drinks.Append({"Bier", "500", "20"});
    drinks.Append({"Wein", "200", "16"});
    return drinks;
}

// A scratch file read back with more or fewer lines than the list box shows
// must leave every part as its own list would be, and later adds and removes
// must change each part at its own positions.
TEST(DrinkRecord, PartsThatDisagreeKeepTheirOwnPositions) {
    struct Row {
        const char* name;
        std::function<void(DrinkRecord&)> change;
        Parts after;
        int entries;
    };
    const Row rows[] = {
        {"inStep", [](DrinkRecord&) {}, {{"Bier", "Wein"}, {"500", "200"}, {"20", "16"}}, 2},
        {"removeFirst", [](DrinkRecord& d) { d.Erase(0); }, {{"Wein"}, {"200"}, {"16"}}, 1},
        {"removeBeyondTheEnd", [](DrinkRecord& d) { d.Erase(2); }, {{"Bier", "Wein"}, {"500", "200"}, {"20", "16"}}, 2},
        {"gramsReadBackLonger",
         [](DrinkRecord& d) {
             d.SetPart(DrinkPart::Grams, {"1", "2", "3"});
         },
         {{"Bier", "Wein"}, {"500", "200"}, {"1", "2", "3"}},
         3},
        {"addAfterLongerGrams",
         [](DrinkRecord& d) {
             d.SetPart(DrinkPart::Grams, {"1", "2", "3"});
             d.Append({"Korn", "20", "5"});
         },
         {{"Bier", "Wein", "Korn"}, {"500", "200", "20"}, {"1", "2", "3", "5"}},
         4},
        {"removeWithShorterGrams",
         [](DrinkRecord& d) {
             d.SetPart(DrinkPart::Grams, {"1"});
             d.Erase(1);
         },
         {{"Bier"}, {"500"}, {"1"}},
         1},
        {"removeFirstWithShorterMillilitres",
         [](DrinkRecord& d) {
             d.SetPart(DrinkPart::Millilitres, {"7"});
             d.Erase(0);
         },
         {{"Wein"}, {}, {"16"}},
         1},
        {"gramsEmptiedLinesKept",
         [](DrinkRecord& d) { d.SetPart(DrinkPart::Grams, {}); },
         {{"Bier", "Wein"}, {"500", "200"}, {}},
         2},
        {"everyPartEmptied",
         [](DrinkRecord& d) {
             for (const DrinkPart part : {DrinkPart::Grams, DrinkPart::Line, DrinkPart::Millilitres})
                 d.SetPart(part, {});
         },
         {},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DrinkRecord drinks = TwoDrinks();
        row.change(drinks);
        EXPECT_EQ(PartsOf(drinks), row.after);
        EXPECT_EQ(drinks.Entries(), row.entries);
    }
}

}  // namespace
}  // namespace pegelwart
