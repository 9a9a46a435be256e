#pragma once

#include <QObject>
#include <functional>

namespace pegelwart {

// From now on SIGTERM, SIGHUP and SIGINT run `end` on the event loop, in
// `context`'s thread and only while `context` lives, instead of killing the
// program on the spot, so that whatever main holds (the hand-over socket,
// say) goes its ordinary way. The handler only wakes the event loop, the one
// thing it may safely do. A signal that is ignored (nohup) stays ignored; a
// second one before the first is handled ends the program at once.
void OnTerminationSignals(QObject& context, std::function<void()> end);

}  // namespace pegelwart
