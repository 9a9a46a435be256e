// Median times of the commands that rewrite or re-read the scratch files,
// with 10,000 drinks, each beside its target: the start (StartUp) with
// 10,000 leftover lines and with two 64 MiB scratch files against one with
// empty files, and Exit, "hinzufügen", "entfernen" and "berechnen" (5 ms
// each, also with the other core busy: run it beside a build to see that).
// Runs in a temporary working folder with the shipped catalogues and the
// main window in memory.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "BenchTiming.h"
#include "form/FormState.h"
#include "FakeUserDialogs.h"
#include "TempWorkDir.h"
#include "app/StartUp.h"
#include "calc/Berechnen.h"
#include "drinks/ConsumedDrinks.h"

namespace pegelwart {
namespace {

constexpr int kDrinks = 10000;

// The hour fields are filled, so "berechnen" never asks.
class NoHourQuestion : public HourQuestion {
public:
    std::optional<double> AskHour() override { return std::nullopt; }
};

struct Program {
    test::FakeUserDialogs dialogs;
    NoHourQuestion startHour;
    NoHourQuestion endHour;
    Calculation calculation{WorkingFolder(std::filesystem::current_path()), FormatSettings()};
    FormState& window = calculation.form;
    // No database tools: only the program's own work is timed.
    TRegExtension registration{(std::filesystem::current_path() / "xdg-data").string(), ""};

    void Start() { StartUp(calculation, registration, {"/usr/bin/pegelwart"}); }
};

// Scratch files as a run with `count` drinks leaves them: 500 ml of beer, 20 g each.
void WriteScratchFiles(int count) {
    std::string grams;
    std::string millilitres;
    for (int i = 0; i < count; ++i) {
        grams += "20\r\n";
        millilitres += "500\r\n";
    }
    test::TempWorkDir::WriteBytes(kGetrunkenFile, grams);
    test::TempWorkDir::WriteBytes(kMengeGesamtFile, millilitres);
}

// Scratch files at their 64 MiB bound, "1" CR LF on every line, as hard
// links to one file made once: the start replaces them by new files and
// leaves the original as it is.
class FullScratchFiles {
public:
    // Written a block at a time, so that the benchmark's own memory stays small.
    FullScratchFiles() {
        std::string block;
        for (int i = 0; i < 65536; ++i) block += "1\r\n";
        std::ofstream out(kOriginal, std::ios::binary);
        for (std::uintmax_t written = 0; written + block.size() <= TStringList::kDefaultMaxFileBytes;
             written += block.size())
            out << block;
    }
    ~FullScratchFiles() { std::filesystem::remove(kOriginal); }
    FullScratchFiles(const FullScratchFiles&) = delete;
    FullScratchFiles& operator=(const FullScratchFiles&) = delete;

    void Place() const {
        for (const char* name : {kGetrunkenFile, kMengeGesamtFile}) {
            std::filesystem::remove(name);
            std::filesystem::create_hard_link(kOriginal, name);
        }
    }

private:
    static constexpr const char* kOriginal = "voll.txt";
};

// The peak resident memory of this process so far.
double PeakMebibytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A started program with `count` drinks in the list box, both lists and files.
void AddDrinks(Program& program, int count) {
    program.window.SetComboItemIndex(ComboId::ComboBox1, 0);
    program.window.SetComboItemIndex(ComboId::ComboBox2, 8);
    WriteScratchFiles(count);
    LoadScratchFile(program.calculation, kGetrunken);
    LoadScratchFile(program.calculation, kMengeGesamt);
    program.window.SetDrinkPart(DrinkPart::Line,
                                std::vector<std::string>(static_cast<std::size_t>(count), "Bier / 5 % - 0,5 l"));
}

void FillFields(FormState& window) {
    const std::pair<EditId, const char*> fields[] = {
        {EditId::Edit2, "180"}, {EditId::Edit3, "80"}, {EditId::Edit5, "30"}, {EditId::Edit6, "20"},
        {EditId::Edit7, "0"},   {EditId::Edit8, "23"}, {EditId::Edit9, "30"}};
    for (const auto& [edit, text] : fields) window.SetEditText(edit, text);
}

// The start with empty, with 10,000 leftover and with two 64 MiB scratch
// files; first of all, while the peak memory is still that of the empty start.
void ReportStarts() {
    using bench::MedianMilliseconds;
    using bench::Report;
    std::optional<Program> fresh;
    auto start = [&] { fresh->Start(); };
    const double emptyStart = MedianMilliseconds(start, [&] {
        WriteScratchFiles(0);
        fresh.emplace();
    });
    const double peakBefore = PeakMebibytes();
    const FullScratchFiles full;
    const double fullStart = MedianMilliseconds(start, [&] {
        full.Place();
        fresh.emplace();
    });
    const double extraPeak = PeakMebibytes() - peakBefore;
    const double leftoverStart = MedianMilliseconds(start, [&] {
        WriteScratchFiles(kDrinks);
        fresh.emplace();
    });
    std::printf("%-40s %8.2f ms\n", "Start, empty scratch files", emptyStart);
    std::printf("%-40s %8.2f ms\n", "Start, 10,000 leftover lines each", leftoverStart);
    Report("Start, extra for 10,000 leftover lines", leftoverStart - emptyStart, 50);
    std::printf("%-40s %8.2f ms\n", "Start, two 64 MiB scratch files", fullStart);
    Report("Start, extra for two 64 MiB files", fullStart - emptyStart, 500);
    std::printf("%-40s %8.2f MiB  (target 40 MiB)%s\n", "Start, extra peak for two 64 MiB files", extraPeak,
                extraPeak <= 40 ? "" : "   TOO MUCH");
}

// Exit, "hinzufügen", "entfernen" and "berechnen" with 10,000 drinks.
void ReportCommands() {
    using bench::MedianMilliseconds;
    using bench::Report;
    Program program;
    WriteScratchFiles(0);
    program.Start();
    auto withDrinks = [&] { AddDrinks(program, kDrinks); };
    Report("Exit, 10,000 drinks",
           MedianMilliseconds([&] { ExitProgram(program.dialogs, program.calculation); }, withDrinks), 5);
    Report("hinzufügen, 10,000 drinks", MedianMilliseconds([&] { AddDrink(program.calculation); }, withDrinks), 5);
    Report("entfernen, 10,000 drinks",
           MedianMilliseconds([&] { RemoveDrink(program.calculation); },
                              [&] {
                                  withDrinks();
                                  program.window.listBoxSelected = kDrinks / 2;
                              }),
           5);
    FillFields(program.window);
    Report(
        "berechnen, 10,000 drinks",
        MedianMilliseconds([&] { Calculate(program.dialogs, program.startHour, program.endHour, program.calculation); },
                           withDrinks),
        5);
}

}  // namespace
}  // namespace pegelwart

int main() {
    using namespace pegelwart;
    test::TempWorkDir dir;
    for (const char* catalogue : {kGetraenkeFile, kMengeFile})
        std::filesystem::copy_file(std::filesystem::path(PEGELWART_DATA_DIR) / catalogue, catalogue);
    ReportStarts();
    // The 64 MiB written for the starts would still be going to the disk
    // while the commands are timed.
    ::sync();
    ReportCommands();
    return 0;
}
