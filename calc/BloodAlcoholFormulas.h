#pragma once

namespace pegelwart {

// Every formula is evaluated from left to right in double precision, each
// operation rounded: a man of 30 years, 180 cm and 80 kg then has 45.8202
// litres of body water and, after 80 g, a Spitzenwert of 1.3967638727024325
// per mille; 3.5 hours later 0.871763872702432 are left.

// Elimination rates in per mille an hour: the mean one for the per mille and
// the elimination hour, the slow one for the maximum, the fast one for the
// minimum.
inline constexpr double kMeanEliminationRate = 0.15;
inline constexpr double kSlowEliminationRate = 0.11;
inline constexpr double kFastEliminationRate = 0.19;

// The highest per mille the program accepts; results from 3 on are discarded.
inline constexpr double kPromilleMaximum = 3.0;

// Watson total body water in litres.
double WatsonKoerperwasserMann(double alter, double groesse, double gewicht);
double WatsonKoerperwasserFrau(double groesse, double gewicht);

// 0.8 ÷ body water × grams. Throws PlatformError("Gleitkommadivision durch
// Null") for a body water of 0 and PlatformError("Gleitkommaüberlauf") for an
// overflowing result.
double WatsonSpitzenwert(double bodyWater, double alkoholInGramm);

// Grams ÷ (Widmark factor × weight), the factor 0.73 for a man and 0.66 for a
// woman. Throws PlatformError for a weight of 0 and an overflowing result.
double WidmarkSpitzenwert(double alkoholInGramm, double widmarkFactor, double gewicht);

// The per mille left after `hours` hours of elimination at `eliminationRate` per
// mille an hour; 0 instead of a value that is not above 0.
double PromilleAfterElimination(double spitzenwert, double hours, double eliminationRate);

}  // namespace pegelwart
