#pragma once

#include <cstdint>

namespace pegelwart {

// The calculation's module values: 0 at start, kept for the whole run.
struct CalcValues {
    double Groesse = 0;    // cm
    double Gewicht = 0;    // kg
    double Alter = 0;      // years
    double BeginnStd = 0;  // clock hour
    double BeginnMin = 0;
    double EndeStd = 0;
    double EndeMin = 0;
    double MinutenAnteil = 0;      // hours
    double Trinkdauer = 0;         // hours
    double MagenFaktor = 0;        // hours added to the elimination period
    double KoerperwasserMann = 0;  // litres
    double KoerperwasserFrau = 0;
    double PromilleWatson = 0;  // last result of that method in this run
    double PromilleWidmark = 0;
    double AbbauStd = 0;
    std::int32_t FahrtuechtigStd = 0;
};

}  // namespace pegelwart
