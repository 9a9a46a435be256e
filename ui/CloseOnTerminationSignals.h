#pragma once

class QWidget;

namespace pegelwart {

// From now on SIGTERM, SIGHUP and SIGINT end the program as closing `window`
// by its frame does: open modal dialogs are closed as by Escape, the window
// gets its close event, and the event loop ends (see OnTerminationSignals).
void EndOnTerminationSignals(QWidget& window);

}  // namespace pegelwart
