// The queries over meal absences: until when a meal absence of a date may still be entered or
// changed (the clock's present against the date's places and the control's lock), and a
// student's planned absences that may still change.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TXiAbsenceRepas;
class TXiControleDemiPension;

class TRequetesAbsenceRepas : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesAbsenceRepas(TXiAbsenceRepas* AAbsences, TXiControleDemiPension* AControles, TParametresGrille* AGrille,
                        TParametresAnnee* AAnnee, TRequetesPlaces* APlaces)
      : FAbsences(AAbsences), FControles(AControles), FGrille(AGrille), FAnnee(AAnnee), FPlaces(APlaces) {}

  // Never after the year's last date; before its first date unless the meal is locked; else,
  // unless locked, lunch until the place at which the date's afternoon starts and dinner until
  // the date's end, the present read from the clock (Now); any other meal, never.
  bool EstAbsenceRepasModifiable(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const;
  // The student's planned absences of that meal from ADate on, none when the meal is locked on
  // ADate (the lock of ADate alone).
  TCardinalDynArray GetListeAbsencesRepasPrevuesModifiables(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas,
                                                            TDateTime ADate) const;

 private:
  TXiAbsenceRepas* FAbsences;
  TXiControleDemiPension* FControles;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TRequetesPlaces* FPlaces;
};

}  // namespace qv
