// Start-up of Pegelwart beside a plain Qt form of the same shape
// (ReferenceForm.cpp), both started in the current folder on a private Xvfb,
// alternating round by round. For each start it prints the time from the
// start to the first mapped top-level window and the peak memory (VmHWM) at
// that moment and again after a short settle, in which the window is painted;
// then the medians, the ratio of the median times and the goals beside them.
// On a shared machine absolute times drift with the load; the ratio measured
// in one run drifts far less. Prints figures only: exceeding a goal is no error.
//
// Usage: pegelwart_startbench [--rounds N] [--settle MS] PROGRAM FORM

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MapWatcher.h"
#include "StartedProgram.h"
#include "VirtualDisplay.h"

namespace pegelwart::bench {
namespace {

using std::chrono::milliseconds;

constexpr double kRatioGoal = 1.10;
constexpr double kPeakGoalMiB = 33;
constexpr milliseconds kWindowTimeout(30000);
// Lets the ended program's memory and X resources go before the next start.
constexpr milliseconds kGap(200);

struct Options {
    int rounds = 15;
    milliseconds settle{500};
    std::string program;
    std::string form;
};

struct Run {
    std::optional<double> mapMs;  // empty when no window came
    double peakAtMap = 0;
    double peakAfterSettle = 0;
    std::string failure;
};

struct Series {
    const char* label;
    std::string path;
    std::vector<Run> runs;
};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

Run MeasureStart(MapWatcher& watcher, const std::string& path, milliseconds settle) {
    Run run;
    watcher.Discard();
    const Clock::time_point start = Clock::now();
    StartedProgram program(path);
    std::optional<Clock::time_point> mapped;
    // Short waits, so that a program that ends without a window is noticed.
    while (!mapped) {
        if (Clock::now() - start > kWindowTimeout) {
            run.failure = "no window within " + std::to_string(kWindowTimeout.count() / 1000) + " s";
            return run;
        }
        mapped = watcher.WaitForMap(milliseconds(50));
        if (!mapped && program.Ended()) {
            run.failure = "ended with exit code " + std::to_string(*program.Ended()) + " before any window";
            return run;
        }
    }
    const std::optional<double> atMap = program.PeakMiB();
    std::this_thread::sleep_for(settle);
    const std::optional<double> afterSettle = program.PeakMiB();
    if (!atMap || !afterSettle) {
        run.failure = "ended right after its window showed";
        return run;
    }
    run.mapMs = Milliseconds(*mapped - start);
    run.peakAtMap = *atMap;
    run.peakAfterSettle = *afterSettle;
    return run;
}

void PrintRun(const char* round, const char* label, const Run& run, milliseconds settle) {
    if (run.mapMs)
        std::printf("%-8s %-11s map %7.1f ms   peak %5.1f MiB at map, %5.1f MiB after %lld ms\n", round, label,
                    *run.mapMs, run.peakAtMap, run.peakAfterSettle, static_cast<long long>(settle.count()));
    else
        std::printf("%-8s %-11s FAILED: %s\n", round, label, run.failure.c_str());
    std::fflush(stdout);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
    double mapMs;
    double peakAtMap;
    double peakAfterSettle;
};

// Medians of the starts that showed a window; none when no start did.
std::optional<Medians> MediansOf(const Series& series) {
    std::vector<double> mapMs;
    std::vector<double> peakAtMap;
    std::vector<double> peakAfterSettle;
    for (const Run& run : series.runs) {
        if (!run.mapMs) continue;
        mapMs.push_back(*run.mapMs);
        peakAtMap.push_back(run.peakAtMap);
        peakAfterSettle.push_back(run.peakAfterSettle);
    }
    if (mapMs.empty()) return std::nullopt;
    return Medians{Median(mapMs), Median(peakAtMap), Median(peakAfterSettle)};
}

// The ratio of each round in which both showed a window.
std::vector<double> RoundRatios(const Series& program, const Series& form) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < program.runs.size(); ++round)
        if (program.runs[round].mapMs && form.runs[round].mapMs)
            ratios.push_back(*program.runs[round].mapMs / *form.runs[round].mapMs);
    return ratios;
}

double LoadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    double load = 0;
    loadavg >> load;
    return load;
}

// Judged as printed, so that a figure shown equal to its goal is not called over it.
const char* Beside(double figure, int decimals, double goal) {
    const double scale = std::pow(10, decimals);
    return std::round(figure * scale) / scale <= goal ? "" : "   OVER THE GOAL";
}

void PrintMedians(const char* label, const Medians& medians) {
    std::printf("%-12s %7.1f ms %10.1f MiB %10.1f MiB", label, medians.mapMs, medians.peakAtMap,
                medians.peakAfterSettle);
}

// False when a series has no figures.
bool PrintSummary(const Series& program, const Series& form, milliseconds settle) {
    const std::optional<Medians> ours = MediansOf(program);
    const std::optional<Medians> plain = MediansOf(form);
    if (!ours || !plain) {
        std::printf("no window from %s in any round: no figures\n", (ours ? form : program).label);
        return false;
    }
    std::printf("\n%-12s %10s %14s %14s\n", "medians", "map", "peak at map",
                ("after " + std::to_string(settle.count()) + " ms").c_str());
    PrintMedians(program.label, *ours);
    std::printf("   (goal ≤ %.0f MiB)%s\n", kPeakGoalMiB, Beside(ours->peakAfterSettle, 1, kPeakGoalMiB));
    PrintMedians(form.label, *plain);
    std::printf("\n");
    const double ratio = ours->mapMs / plain->mapMs;
    std::printf("ratio of the medians: %.2f× the plain form   (goal ≤ %.2f×)%s\n", ratio, kRatioGoal,
                Beside(ratio, 2, kRatioGoal));
    const std::vector<double> ratios = RoundRatios(program, form);
    if (!ratios.empty()) std::printf("median of the ratios of %zu rounds: %.2f×\n", ratios.size(), Median(ratios));
    return true;
}

std::optional<Options> ParseOptions(int argc, char* argv[]) {
    Options options;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--rounds" || argument == "--settle") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            if (value < (argument == "--rounds" ? 1 : 0)) return std::nullopt;
            if (argument == "--rounds")
                options.rounds = value;
            else
                options.settle = milliseconds(value);
        } else if (argument.starts_with("-")) {
            return std::nullopt;
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) return std::nullopt;
    options.program = paths[0];
    options.form = paths[1];
    return options;
}

int Benchmark(const Options& options) {
    VirtualDisplay display;
    // Inherited by every start: the private display and Qt's X11 platform.
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    MapWatcher watcher(display.Name());

    std::printf("Xvfb %s, %d rounds after one warm-up, %u cores, load average %.2f at the start\n",
                display.Name().c_str(), options.rounds, std::thread::hardware_concurrency(), LoadAverage());
    Series program{"Pegelwart", options.program, {}};
    Series form{"plain form", options.form, {}};
    // The warm-up fills the file cache and lets the program register its
    // document type once, as it has been on a user's machine.
    for (Series* series : {&program, &form})
        PrintRun("warm-up", series->label, MeasureStart(watcher, series->path, options.settle), options.settle);

    bool allShown = true;
    for (int round = 1; round <= options.rounds; ++round) {
        // Who starts first changes every round, so neither gains from the order.
        Series* const order[2] = {round % 2 ? &program : &form, round % 2 ? &form : &program};
        for (Series* series : order) {
            std::this_thread::sleep_for(kGap);
            series->runs.push_back(MeasureStart(watcher, series->path, options.settle));
            allShown = allShown && series->runs.back().mapMs;
            PrintRun(("round " + std::to_string(round)).c_str(), series->label, series->runs.back(), options.settle);
        }
    }
    const bool summarised = PrintSummary(program, form, options.settle);
    std::printf("load average %.2f at the end\n", LoadAverage());
    return summarised && allShown ? 0 : 1;
}

}  // namespace
}  // namespace pegelwart::bench

int main(int argc, char* argv[]) {
    const std::optional<pegelwart::bench::Options> options = pegelwart::bench::ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--settle MS] PROGRAM FORM\n", argv[0]);
        return 2;
    }
    try {
        return pegelwart::bench::Benchmark(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
