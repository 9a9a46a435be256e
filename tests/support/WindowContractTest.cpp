#include <gtest/gtest.h>

#include "form/FormState.h"
#include "WindowContract.h"

namespace pegelwart {
namespace {

class FakeProbe : public test::WindowProbe {
public:
    explicit FakeProbe(FormState& window) : window_(window) {}
    void UserSelectsListLine(int index) override { window_.listBoxSelected = index; }
    void UserTypesComboText(ComboId combo, const std::string& text) override { window_.combos[combo].text = text; }
    bool LabelShown(LabelId label) const override { return window_.labelsVisible.at(label); }

private:
    FormState& window_;
};

// The same rows run against the form shown in the real window in tests/ui,
// so every command test that works on the form alone trusts what the window
// shows and takes from the user.
TEST(WindowContract, FormStateKeepsIt) {
    for (const test::ContractRow& row : test::WindowContract()) {
        SCOPED_TRACE(row.name);
        FormState window;
        FakeProbe probe(window);
        test::CheckContractRow(row, window, probe, [](const std::string& difference) { ADD_FAILURE() << difference; });
    }
}

}  // namespace
}  // namespace pegelwart
