#pragma once

namespace pegelwart {

// Texts of the form that more than one window or message shows.

// The headings of the drinking times, which the messages about them repeat.
inline constexpr const char* kDrinkingStart = "Trinkanfang";
inline constexpr const char* kDrinkingEnd = "Trinkende";

// The label of the fields and the report's row, which the message about the
// field repeats as its title.
inline constexpr const char* kAgeLabel = "Alter";
inline constexpr const char* kWeightLabel = "Gewicht";
inline constexpr const char* kMethodHeading = "Algorithmus";
inline constexpr const char* kStomachHeading = "Mageninhalt";
inline constexpr const char* kDrinksHeading = "Getränke";

// The method and sex as the radio buttons and the report name them.
inline constexpr const char* kWidmark = "Widmark";
inline constexpr const char* kMale = "männlich";
inline constexpr const char* kFemale = "weiblich";

// The items of ComboBox3, the stomach content, from empty to full.
inline constexpr const char* kStomachChoices[] = {"leerer Magen", "kleine Mahlzeit", "mittlere Mahlzeit",
                                                  "normale Mahlzeit", "grosse Mahlzeit"};

// Beside every clock hour field.
inline constexpr const char* kClockLabel = "Uhr";

// The maker's notice, in the main window on two lines (split after
// kMakersNoticeBreak bytes), in the Verlauf and on the report on one.
inline constexpr const char* kMakersNotice = "Quendrik übernimmt keine Garantie für die berechneten Werte !";
inline constexpr int kMakersNoticeBreak = 26;

}  // namespace pegelwart
