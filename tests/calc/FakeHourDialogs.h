#pragma once

#include <string>
#include <vector>

#include "calc/HourDialogs.h"
#include "platform/MainWindowAccess.h"

namespace pegelwart::test {

// Records "dialog Form2" and "dialog Form3" into the event list of the other
// dialogs, so a test sees one order of everything the user was shown. A
// non-empty hour is typed into Edit6 or Edit8, as the real dialog does.
class FakeHourDialogs : public HourDialogs {
public:
    FakeHourDialogs(MainWindowAccess& window, std::vector<std::string>& events) : window_(window), events_(events) {}

    std::string form2Hour;
    std::string form3Hour;

    void ShowForm2() override { Show("Form2", EditId::Edit6, form2Hour); }
    void ShowForm3() override { Show("Form3", EditId::Edit8, form3Hour); }

private:
    void Show(const std::string& name, EditId edit, const std::string& hour) {
        events_.push_back("dialog " + name);
        if (!hour.empty()) window_.SetEditText(edit, hour);
    }

    MainWindowAccess& window_;
    std::vector<std::string>& events_;
};

}  // namespace pegelwart::test
