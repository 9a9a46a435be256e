/*
 * Tests the hour figures derived from a per-mille value. AbbauStundenFor counts elimination steps,
 * and its expected counts are probed at floating-point edges and from 3.0 upward. ShowResultHours
 * adds those hours to the end hour, writes Edit16 and Edit1 and stores AbbauStd and
 * FahrtuechtigStd in CalcValues. It is run on a fresh window whose clock labels start hidden, once
 * with each decimal separator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CalcBench.h"
#include "calc/ResultHours.h"

namespace pegelwart {
namespace {

using test::WithSeparator;

// 0.15 added up twenty times gives 2.999999999999999.
constexpr double kTwentySteps = 2.999999999999999;

TEST(AbbauStunden, CountsRoundedStepsNotAbovePerMille) {
    struct Row {
        const char* name;
        double promille;
        std::int32_t hours;
    };
    const Row rows[] = {
        {"zero", 0, 1},
        {"belowOneStep", 0.14, 1},
        {"oneStep", 0.15, 2},
        {"twoSteps", 0.3, 3},
        {"threeStepsSumBelow045", 0.45, 4},
        {"half", 0.5, 4},
        {"watsonMan80g", 0.8717638727024325, 6},
        {"justBelowTwentySteps", std::nextafter(kTwentySteps, 0.0), 20},
        {"twentySteps", kTwentySteps, 21},
        {"largestBelowMaximum", std::nextafter(3.0, 0.0), 21},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AbbauStundenFor(row.promille), row.hours);
    }
}

// Such results are discarded by the maximum guard; the count must only stay
// small instead of running P ÷ 0.15 times or overflowing.
TEST(AbbauStunden, BoundedFromTheMaximumOn) {
    // From 3.0 up, infinity included, the count must land at 21 or 22.
    for (double promille : {3.0, 1e7, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(promille);
        const std::int32_t hours = AbbauStundenFor(promille);
        EXPECT_GE(hours, 21);
        EXPECT_LE(hours, 22);
    }
}

// The elimination hour is the end hour plus AbbauStundenFor, taken past midnight: 23 + 6 = 29
// shows 5, and 23 + 1 = 24 stores and shows 0. With nothing left, Edit16 shows "0" although 20 + 1
// = 21 is stored. Edit1 shows "0" unless the per mille is above 0,5.
TEST(ResultHours, EliminationAndFitToDriveHours) {
    struct Row {
        const char* name;
        double promille;
        double endeStd;
        std::string eliminationText;  // Edit16, with a comma
        std::string fitToDriveText;   // Edit1
        double abbauStd;
        std::int32_t fahrtuechtigStd;
    };
    const Row rows[] = {
        {"nothingLeftShowsZero", 0, 20, "0", "0", 21, 0},
        {"end23BelowOneStepWrapsToMidnight", 0.1, 23, "0", "0", 0, 0},
        {"exactlyHalfNotFitToDrive", 0.5, 10, "14", "0", 14, 0},
        {"aboveHalfFitToDrive", 0.51, 10, "14", "11", 14, 11},
        {"end23BothWrap", 0.8717638727024325, 23, "5", "2", 5, 2},
        {"end24", 0.55, 24, "4", "1", 4, 1},
        {"fractionalEndHourTruncated", 0.7, 7.5, "12,5", "9", 12.5, 9},
    };
    // Only Edit16 can carry a separator, as in 7,5 + 5 = 12,5. Edit1 always expects the whole
    // hour, here 9.
    for (char separator : {',', '.'}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " " + separator);
            FormState window;
            // Hidden first, so the checks below prove the call shows both labels.
            window.SetLabelVisible(LabelId::Label18, false);
            window.SetLabelVisible(LabelId::Label23, false);
            CalcValues values;
            values.EndeStd = row.endeStd;

            ShowResultHours(window, row.promille, values, FormatSettings{separator});

            EXPECT_EQ(window.EditText(EditId::Edit16), WithSeparator(row.eliminationText, separator));
            EXPECT_EQ(window.EditText(EditId::Edit1), row.fitToDriveText);
            EXPECT_EQ(values.AbbauStd, row.abbauStd);
            EXPECT_EQ(values.FahrtuechtigStd, row.fahrtuechtigStd);
            EXPECT_TRUE(window.labelsVisible.at(LabelId::Label18));
            EXPECT_TRUE(window.labelsVisible.at(LabelId::Label23));
        }
    }
}

}  // namespace
}  // namespace pegelwart
