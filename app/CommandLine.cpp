#include "app/CommandLine.h"

#include <filesystem>

namespace pegelwart {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || argument.empty() || argument.front() != '-') {
            names.push_back(argument);
        }
    }
    CommandLine commandLine;
    if (names.size() == 1 && !names.front().empty())
        commandLine.document = std::filesystem::absolute(names.front()).lexically_normal().string();
    return commandLine;
}

}  // namespace pegelwart
