#pragma once

#include <QWidget>

namespace pegelwart {

// From now on SIGTERM, SIGHUP and SIGINT end the program as closing `window`
// by its frame does: open modal dialogs are closed as by Escape, the window
// gets its close event, and the event loop ends, so that whatever main holds
// (the hand-over socket, say) goes its ordinary way. The handler only wakes
// the event loop, the one thing it may safely do. A signal that is ignored
// (nohup) stays ignored; a second one before the first is handled ends the
// program at once.
void EndOnTerminationSignals(QWidget& window);

}  // namespace pegelwart
