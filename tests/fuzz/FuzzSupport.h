#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "TempWorkDir.h"
#include "platform/FormatSettings.h"
#include "platform/NumberText.h"
#include "platform/PlatformError.h"

namespace pegelwart::fuzz {

// The working directory the process started in.
inline const std::filesystem::path& StartDir() {
    static const std::filesystem::path start = std::filesystem::current_path();
    return start;
}

// A broken property ends the run as a crash, so that libFuzzer keeps the
// input, relative to the folder it was started in.
inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "Property broken: %.*s\n  %.*s\n", static_cast<int>(property.size()), property.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::error_code ignored;
    std::filesystem::current_path(StartDir(), ignored);
    std::abort();
}

// One temporary folder for the whole process, removed at its end; one per
// input would cost more than the input itself.
inline const std::filesystem::path& WorkDir() {
    StartDir();
    // TempWorkDir enters the folder it makes; InWorkDir does that per input.
    static const test::TempWorkDir dir;
    static const bool left = (std::filesystem::current_path(StartDir()), true);
    (void)left;
    return dir.Path();
}

// The working directory is WorkDir() while this lives: the program's file
// names resolve against it, whereas libFuzzer's own relative paths (corpus,
// artifacts) must keep resolving against the start folder between inputs.
class InWorkDir {
public:
    InWorkDir() { std::filesystem::current_path(WorkDir()); }
    ~InWorkDir() { std::filesystem::current_path(StartDir()); }
    InWorkDir(const InWorkDir&) = delete;
    InWorkDir& operator=(const InWorkDir&) = delete;
};

inline std::optional<double> ParseFloat(std::string_view text, const FormatSettings& format) {
    try {
        return StrToFloat(text, format);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
}

}  // namespace pegelwart::fuzz
