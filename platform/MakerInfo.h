#pragma once

// Kept for the main window's layout until it includes platform/Identity.h.
#include "platform/Identity.h"
