// A module that shows whether it ran: loading it runs its constructor, which
// says so in the environment of the process that loaded it.
#include <cstdlib>

namespace {

[[gnu::constructor]] void SayItRan() { ::setenv("PEGELWART_PLANTED_MODULE_RAN", "1", 1); }

}  // namespace

extern "C" [[gnu::visibility("default")]] int PegelwartPlantedAnswer() { return 42; }
