#include "calc/DrinkingPeriod.h"

#include <array>

#include "calc/CalcMessages.h"
#include "platform/FloatChecks.h"

namespace pegelwart {

namespace {

// Held in extended precision (64-bit mantissa on x86-64) so that every whole
// minute gives the correctly rounded m/60; a double 1/60 is one bit off for
// 23, 31 and 46 minutes.
const long double kOneSixtieth = 1.0L / 60.0L;

double MinutesToHours(double minutes) { return static_cast<double>(static_cast<long double>(minutes) * kOneSixtieth); }

// Hours added to the elimination period, by stomach choice "leerer Magen" to
// "grosse Mahlzeit".
constexpr std::array<double, 5> kMagenFaktorByChoice{0.5, 1.0, 1.25, 1.5, 2.0};

}  // namespace

void ComputeTrinkdauer(FormState& form, UserDialogs& dialogs, CalcValues& values) {
    // Pasted minutes such as 1e308 and -1e308 are each finite, their
    // difference is not; the click ends here rather than computing with it.
    const double minutes = CheckedResult(values.EndeMin - values.BeginnMin);
    values.MinutenAnteil = minutes >= 0 ? MinutesToHours(minutes) : MinutesToHours(minutes + 60);

    if (values.BeginnMin > values.EndeMin && values.EndeStd != values.BeginnStd)
        values.Trinkdauer = values.EndeStd - values.BeginnStd - 1 + values.MinutenAnteil;
    else
        values.Trinkdauer = values.EndeStd - values.BeginnStd + values.MinutenAnteil;
    if (values.Trinkdauer < 0) values.Trinkdauer += 24;

    if (values.Trinkdauer == 0) {
        dialogs.MessageBox(kNoTimeDifference, kZeitraumCaption);
        form.SetEditText(EditId::Edit8, "");
    }
}

void SetMagenFaktor(const FormState& form, CalcValues& values) {
    const int index = form.ComboItemIndex(ComboId::ComboBox3);
    if (index >= 0 && index < static_cast<int>(kMagenFaktorByChoice.size()))
        values.MagenFaktor = kMagenFaktorByChoice[index];
}

}  // namespace pegelwart
