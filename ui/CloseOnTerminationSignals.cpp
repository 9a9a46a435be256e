#include "ui/CloseOnTerminationSignals.h"

#include <QApplication>
#include <QWidget>

#include "platform/gui/TerminationSignals.h"

namespace pegelwart {
namespace {

// Innermost first, as a user pressing Escape would; one that refuses to
// close ends the round.
void CloseModalDialogs() {
    for (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr;) {
        modal->close();
        QWidget* const next = QApplication::activeModalWidget();
        if (next == modal) return;
        modal = next;
    }
}

}  // namespace

void EndOnTerminationSignals(QWidget& window) {
    OnTerminationSignals(window, [&window] {
        CloseModalDialogs();
        window.close();
    });
}

}  // namespace pegelwart
