// The default dates of the steps of a class's orientation entry, by the class's rhythm of marks:
// the official periods' end dates, the year's bounds, and the first worked day after a council
// entry date when the class has one for the period. It never writes.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TRequetesPlaces;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;

class TRequetesClasse : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesClasse(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiPeriodeNotation* APeriodes,
                  TXiRelationPeriodeNotationClasse* APeriodesClasses, TRequetesPlaces* APlaces)
      : FAnnee(AAnnee), FClasses(AClasses), FPeriodes(APeriodes), FPeriodesClasses(APeriodesClasses),
        FPlaces(APlaces) {}

  // The year's first date for a missing class or one of no rhythm among the trimesters, the
  // semesters and the whole year.
  TDateTime GetDateSaisieOrientationParDefaut(Cardinal AClasse, TypeDateSaisieOrientation AEtape) const;
  // A date outside the year becomes the day after its last date; one inside moves to the first
  // worked day (holidays left out), never past the day after the year's last date.
  void AjusterAuJourTravaille(TDateTime& ADate) const;

 private:
  // The first worked day after the class's council entry date for the built-in period, 0 without
  // one.
  TDateTime DateApresConseil(Cardinal AClasse, Integer AGenrePeriode) const;

  TParametresAnnee* FAnnee;
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;
  TXiRelationPeriodeNotationClasse* FPeriodesClasses;
  TRequetesPlaces* FPlaces;
};

}  // namespace qv
