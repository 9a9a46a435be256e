#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pegelwart {

// A dialog that the main window opens and waits for.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    virtual void Run() = 0;
};

// Builds its dialog when it is first opened, so that the start does not pay
// for a window that most runs never show; later openings show the same one.
template <class Dialog>
class DialogOnDemand : public ModalDialog {
public:
    explicit DialogOnDemand(std::function<std::unique_ptr<Dialog>()> make) : make_(std::move(make)) {}

    void Run() override { Get().exec(); }

    // The dialog, built now if it was not yet.
    Dialog& Get() {
        if (!dialog_) dialog_ = make_();
        return *dialog_;
    }

private:
    std::function<std::unique_ptr<Dialog>()> make_;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace pegelwart
