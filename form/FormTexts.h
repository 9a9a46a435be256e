#pragma once

namespace pegelwart {

// Texts of the form that more than one window or message shows.

// The headings of the drinking times, which the messages about them repeat.
inline constexpr const char* kDrinkingStart = "Trinkanfang";
inline constexpr const char* kDrinkingEnd = "Trinkende";

// The maker's notice, in the main window on two lines (split after
// kMakersNoticeBreak bytes), in the Verlauf and on the report on one.
inline constexpr const char* kMakersNotice = "Quendrik übernimmt keine Garantie für die berechneten Werte !";
inline constexpr int kMakersNoticeBreak = 26;

}  // namespace pegelwart
