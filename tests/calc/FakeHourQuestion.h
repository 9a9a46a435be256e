#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/HourQuestion.h"

namespace pegelwart::test {

// Records "dialog <name>" into the event list of the other dialogs, so a test
// sees one order of everything the user was shown, and answers with `hour`:
// nothing stands for a dialog closed without OK.
class FakeHourQuestion : public HourQuestion {
public:
    FakeHourQuestion(std::string name, std::vector<std::string>& events) : name_(std::move(name)), events_(events) {}

    std::optional<double> hour;

    std::optional<double> AskHour() override {
        events_.push_back("dialog " + name_);
        return hour;
    }

private:
    std::string name_;
    std::vector<std::string>& events_;
};

}  // namespace pegelwart::test
