#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/UserDialogs.h"

namespace pegelwart::test {

// Records every dialog in order, as "message <caption>: <text>",
// "question: <text>" and "error: <text>", and answers questions from a
// script (Nein once the script is used up).
class FakeUserDialogs : public UserDialogs {
public:
    std::vector<std::string> events;
    std::deque<bool> answers;
    // Runs when a message box is shown, e.g. to check the window at that moment.
    std::function<void(const std::string& text, const std::string& caption)> onMessage;

    void MessageBox(const std::string& text, const std::string& caption) override {
        events.push_back("message " + caption + ": " + text);
        if (onMessage) onMessage(text, caption);
    }
    bool Confirm(const std::string& text) override {
        events.push_back("question: " + text);
        if (answers.empty()) return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowError(const std::string& message) override { events.push_back("error: " + message); }
};

}  // namespace pegelwart::test
