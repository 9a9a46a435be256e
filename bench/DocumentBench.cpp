// Median times of Open and Save of large documents, each beside its target.
// Runs in a temporary working folder with the main window in memory; the
// scratch files are real files, as in the program.

#include <filesystem>
#include <string>

#include "BenchTiming.h"
#include "DocumentSession.h"
#include "TempWorkDir.h"
#include "document/DocumentCommands.h"

namespace pegelwart {
namespace {

using Program = test::DocumentSession;

// A calculation with `count` drinks, saved as `fileName`.
void WriteDocument(const std::string& fileName, int count) {
    Program program(std::filesystem::current_path());
    program.values = {.Groesse = 180, .Gewicht = 80, .Alter = 30};
    for (int i = 0; i < count; ++i) {
        program.window.AppendDrink(i % 2 ? ConsumedDrink{"Kräuterlikör / 30 % - 20 ml", "20", "4,8"}
                                         : ConsumedDrink{"Bier / 5 % - 0,5 l", "500", "20"});
    }
    program.SaveAs(fileName);
}

}  // namespace
}  // namespace pegelwart

int main() {
    using namespace pegelwart;
    using bench::MedianMilliseconds;
    using bench::Report;
    test::TempWorkDir dir;
    test::TempWorkDir::WriteBytes(kGetrunkenFile, "");
    test::TempWorkDir::WriteBytes(kMengeGesamtFile, "");
    WriteDocument("1000.pgw", 1000);
    WriteDocument("10000.pgw", 10000);

    // Each Open first empties the scratch files the Open before filled.
    Program program(std::filesystem::current_path());
    Report("Open, 1,000 drinks", MedianMilliseconds([&] { program.Open("1000.pgw"); }), 100);
    Report("Save, 1,000 drinks", MedianMilliseconds([&] { program.SaveAs("1000.pgw"); }), 100);
    Report("Open, 10,000 drinks", MedianMilliseconds([&] { program.Open("10000.pgw"); }), 100);
    Report("Save, 10,000 drinks", MedianMilliseconds([&] { program.SaveAs("10000.pgw"); }), 100);
    return 0;
}
