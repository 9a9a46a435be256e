#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "document/DocumentDialog.h"

namespace pegelwart::test {

// A file dialog answering from a script: a name confirms that file, nullopt
// cancels (so does a used-up script). Like the real one it keeps the name
// last confirmed.
class FakeDocumentDialog : public DocumentDialog {
public:
    std::deque<std::optional<std::string>> answers;
    int shown = 0;

    bool Execute() override {
        ++shown;
        if (answers.empty()) return false;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        if (answer) fileName_ = *answer;
        return answer.has_value();
    }
    std::string FileName() const override { return fileName_; }

    // Confirms `name` at the next Execute.
    FakeDocumentDialog& Confirm(std::string name) {
        answers.push_back(std::move(name));
        return *this;
    }
    FakeDocumentDialog& Cancel() {
        answers.push_back(std::nullopt);
        return *this;
    }

private:
    std::string fileName_;
};

}  // namespace pegelwart::test
