// Durations: a number of days in a double (1.0 is 24 hours, one minute is 1/1440), NaN for an
// undefined duration, plus and minus infinity allowed.
//
// Comparisons are tolerant: two durations are equal when they differ by at most
// max(min(|a|, |b|) x 1E-12, 1E-12). An undefined duration (NaN) compares equal to another
// undefined one and before every defined one. Conversions to whole units round to the nearest,
// halves up, and saturate at plus or minus 2147483647 (core/objets/Mathematique.h); they raise
// EInvalidOp on an undefined duration.
#pragma once

#include "core/objets/AttributsRTTI.h"
#include "core/base/DateHeure.h"
#include "core/base/Types.h"

namespace qv {

struct TypeDuree {
  Double FValeur = 0.0;

  static TypeDuree Creer(Double AJours) { return TypeDuree{AJours}; }
  // ANombre / AUnitesParJour days (1440 minutes, 86400 seconds a day).
  static TypeDuree CreerDepuisUnites(Integer AUnitesParJour, Integer ANombre);
  static TypeDuree CreerDepuisUnites(Integer AUnitesParJour, Double ANombre);

  Double Valeur() const { return FValeur; }
  // The duration in whole units, rounded to the nearest (halves up), saturated.
  Integer EnNombreUnites(Integer AUnitesParJour) const;
  Double EnUnites(Integer AUnitesParJour) const { return FValeur * AUnitesParJour; }
  Boolean EstInfinie() const;
  Boolean EstIndefinie() const;

  // -1, 0 or 1, tolerant.
  Integer Comparer(const TypeDuree& AAutre) const;
  Integer ComparerReel(Double AJours) const;
  void Ajouter(const TypeDuree& AAutre) { FValeur += AAutre.FValeur; }

  friend TypeDuree operator+(TypeDuree A, TypeDuree B) { return TypeDuree{A.FValeur + B.FValeur}; }
  friend TypeDuree operator-(TypeDuree A, TypeDuree B) { return TypeDuree{A.FValeur - B.FValeur}; }
  friend TypeDuree operator-(TypeDuree A) { return TypeDuree{-A.FValeur}; }
  friend TypeDuree operator*(TypeDuree A, Double R) { return TypeDuree{A.FValeur * R}; }
  friend TypeDuree operator*(Double R, TypeDuree A) { return TypeDuree{R * A.FValeur}; }
  friend TypeDuree operator/(TypeDuree A, Double R) { return TypeDuree{A.FValeur / R}; }
  friend Double operator/(TypeDuree A, TypeDuree B) { return A.FValeur / B.FValeur; }
  // The floor of a / b, saturated; 2147483647 when b is exactly 0 (Pascal's a div b).
  friend Integer Div(TypeDuree A, TypeDuree B);

  friend bool operator==(const TypeDuree& A, const TypeDuree& B) { return A.Comparer(B) == 0; }
  friend bool operator>(const TypeDuree& A, const TypeDuree& B) { return A.Comparer(B) > 0; }
  friend bool operator<(const TypeDuree& A, const TypeDuree& B) { return A.Comparer(B) < 0; }
  friend bool operator==(const TypeDuree& A, Double R) { return A.ComparerReel(R) == 0; }
  friend bool operator>(const TypeDuree& A, Double R) { return A.ComparerReel(R) > 0; }
  friend bool operator>=(const TypeDuree& A, Double R) { return A.ComparerReel(R) >= 0; }
  friend bool operator<(const TypeDuree& A, Double R) { return A.ComparerReel(R) < 0; }
  // A date-time moved by the duration.
  friend TDateTime operator+(TDateTime ADate, TypeDuree ADuree) { return ADate + ADuree.FValeur; }
};

// The comparison routine of durations as tables use it: 0 for the same eight bytes, otherwise
// the tolerant comparison.
Integer ComparerDurees(const void* A, const void* B);

class TComparerDuree : public TComparerDecl {
 public:
  static const TComparerDuree& Instance();
  TComparateur_ GetComparateur() const override { return &ComparerDurees; }
};

QV_INFOTYPE_VALEUR(TypeDuree, tkRecord, DefaultComparer(TComparerDuree::Instance()))

// Hundredths of an hour. EnCentiemesDHeure maps a duration so that every whole minute lands on
// a whole number of hundredths of an hour (1 minute on 2, 2 on 3, 3 on 5), linearly in between;
// DepuisCentiemesDHeure is its inverse. Undefined or too long durations are left as they are.
TypeDuree EnCentiemesDHeure(TypeDuree ADuree);
TypeDuree DepuisCentiemesDHeure(TypeDuree ADuree);
Integer EnNombreCentiemes(TypeDuree ADuree);

// True when ADelai is 0 (no limit) or at least the ticks elapsed from ATickDebut to
// ATickCourant, counted in unsigned 32-bit arithmetic (a counter that wraps still gives the
// elapsed time).
Boolean DelaiRespecte(Cardinal ATickCourant, Cardinal ATickDebut, Cardinal ADelai);

}  // namespace qv
