// The averages of the school base: a table of marks (Type_Note.h) turned into one average on the
// notation scale B (the notation parameters' BaremeServiceNotation, read at each use), with the
// coefficients, marks on other scales, marks brought back to B, optional marks that count only
// when they raise the average, bonus marks that count only for what lies above the middle of
// their scale, marks that count only above the middle, the factors on the highest and lowest
// mark's coefficient, the six rounding kinds and the cap at B; the deviations of a test around
// its mean, the hyper-marks and a student's bonus points.
//
// A quotient may carry 100 hundredths (2.99 / 3 gives 0 and 100 hundredths, no valid mark):
// every average, deviation, hyper-mark and bonus result carries them into the next whole before
// it is rounded and capped (0.99, 1.00, 1.00 average to 1.00, 0x0100). The impossible averages
// are -2 (an empty table, special marks that disagree, a division by a zero sum); nothing raises.
#pragma once

#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/Type_Note.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresNotation;

class TRequetesCalculMoyenne : public TRequetesXi {
 public:
  // The parameters are not owned.
  explicit TRequetesCalculMoyenne(TParametresNotation* AParametres) : FParametres(AParametres) {}

  TypeNote GetBareme() const;
  TypeNote GetDemiBareme() const { return GetDemiBaremeDe(GetBareme()); }
  static TypeNote GetDemiBaremeDe(TypeNote ABareme);

  // One mark appended (the arrays grow by 5); a special mark's coefficient is kept as 0 and it
  // counts in none of the three counters of valid marks.
  void AjouterNote(TypeNote ANote, Word ACoefficient, bool AFacultatifNote, bool AFacultatifBonus, bool ASiSuperieureA10,
                   TypeNote ABareme, bool ARamenerSur20, TypeTableauDeNotes& ATableau) const;
  // The average on B; the caller's table is not changed.
  TypeNote CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool APondere, Word ACoefficientNoteHaute,
                           Word ACoefficientNoteBasse, TypeArrondi AArrondi) const {
    return CalculerMoyenneSurBareme(ATableau, APondere, ACoefficientNoteHaute, ACoefficientNoteBasse, AArrondi,
                                    GetBareme());
  }
  TypeNote CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool APondere, Word ACoefficientNoteHaute,
                                    Word ACoefficientNoteBasse, TypeArrondi AArrondi, TypeNote ABareme) const;
  // The marks of ASource chosen by their kind appended to ACible (all of them copied into an
  // empty ACible with AToutes); AFiltreSup10 drops a mark flagged above-the-middle that is not.
  void SelectionnerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible, bool AToutes, bool ANormales,
                         bool AFacultatives, bool ABonus, bool AFiltreSup10) const;
  TypeNoteLongue GetSommeNotesPonderees(const TypeTableauDeNotes& ATableau, bool APondere) const;
  TypeNoteLongue GetSommeBaremesPonderes(const TypeTableauDeNotes& ATableau, bool APondere) const;
  // The rounding kind, then the cap at B; a special mark is left.
  void Arrondir(TypeNote& ANote, TypeArrondi AArrondi) const;
  // The mean deviations above and below AMoyenne (0 when there is none), rounded, not capped.
  void CalculerEcarts(const TypeTableauDeNotes& ATableau, TypeNote& AEcartSup, TypeNote& AEcartInf, TypeNote AMoyenne,
                      TypeArrondi AArrondi) const;
  // A student's signed points (bit 15 set: taken off, never below 0), capped at B.
  TypeNote AjouterBonus(TypeNote ANote, TypeNote ABonus) const;
  // A mark moved from a mean and deviations to target ones.
  TypeNote CalculerHyperNote(TypeNote ANote, TypeNote AMoyenne, TypeNote AEcartSup, TypeNote AEcartInf,
                             TypeNote AMoyenneCible, TypeNote AEcartSupCible, TypeNote AEcartInfCible) const;
  void CalculerHyperMoyenne(TypeNote AMoyenne, TypeNote AEcartSup, TypeNote AEcartInf, TypeNote AMoyenneReference,
                            TypeNote AEcartSupReference, TypeNote AEcartInfReference, TypeNote AMoyenneCible,
                            TypeNote AEcartSupCible, TypeNote AEcartInfCible, TypeNote& AHyperMoyenne,
                            TypeNote& AHyperEcartSup, TypeNote& AHyperEcartInf) const;

  // A long result as a mark: 100 hundredths carried into the whole, -2 kept, a value beyond the
  // marks' range held at 127.99.
  static TypeNote NoteDeResultat(TypeNoteLongue AValeur);

 private:
  TParametresNotation* FParametres;
};

}  // namespace qv
