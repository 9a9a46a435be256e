#pragma once

namespace pegelwart {

// Shown both for a drinking duration of 0 and for a click without any time.
inline constexpr const char* kKeineZeitdifferenz = "Es ist keine Zeitdifferenz zu erkennen.";
inline constexpr const char* kZeitraumCaption = "Zeitraum";

}  // namespace pegelwart
