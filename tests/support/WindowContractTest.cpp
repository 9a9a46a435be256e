#include <gtest/gtest.h>

#include "FakeMainWindow.h"
#include "WindowContract.h"

namespace pegelwart {
namespace {

using test::FakeMainWindow;

class FakeProbe : public test::WindowProbe {
public:
    explicit FakeProbe(FakeMainWindow& window) : window_(window) {}
    void UserSelectsListLine(int index) override { window_.listBoxSelected = index; }
    void UserTypesComboText(ComboId combo, const std::string& text) override { window_.combos[combo].text = text; }
    bool LabelShown(LabelId label) const override { return window_.labelsVisible.at(label); }

private:
    FakeMainWindow& window_;
};

// The same rows run against the real window in tests/ui, so every command
// test that trusts the fake trusts the real window's behaviour.
TEST(WindowContract, FakeMainWindowKeepsIt) {
    for (const test::ContractRow& row : test::WindowContract()) {
        SCOPED_TRACE(row.name);
        FakeMainWindow window;
        FakeProbe probe(window);
        test::CheckContractRow(row, window, probe, [](const std::string& difference) { ADD_FAILURE() << difference; });
    }
}

}  // namespace
}  // namespace pegelwart
