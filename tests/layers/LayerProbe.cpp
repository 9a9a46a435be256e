// Compiled once per probe with PROBE_HEADER naming one header: whether it
// compiles shows whether the probe's library may include that header.
#include PROBE_HEADER
