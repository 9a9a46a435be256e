#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "calc/HourQuestion.h"

namespace pegelwart {

// Builds its dialog when it is first needed, so that the start does not pay
// for windows that most runs never show; later uses get the same one.
template <class Dialog>
class DialogOnDemand {
public:
    explicit DialogOnDemand(std::function<std::unique_ptr<Dialog>()> make) : make_(std::move(make)) {}

    // The dialog, built now if it was not yet.
    Dialog& Get() {
        if (!dialog_) dialog_ = make_();
        return *dialog_;
    }

private:
    std::function<std::unique_ptr<Dialog>()> make_;
    std::unique_ptr<Dialog> dialog_;
};

// A dialog that the main window opens and waits for: the About box.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    virtual void Run() = 0;
};

template <class Dialog>
class ModalDialogOnDemand : public ModalDialog, public DialogOnDemand<Dialog> {
public:
    using DialogOnDemand<Dialog>::DialogOnDemand;
    void Run() override { this->Get().exec(); }
};

// An hour dialog, built when the calculation first asks for an hour.
template <class Dialog>
class HourQuestionOnDemand : public HourQuestion, public DialogOnDemand<Dialog> {
public:
    using DialogOnDemand<Dialog>::DialogOnDemand;
    std::optional<double> AskHour() override { return this->Get().AskHour(); }
};

}  // namespace pegelwart
