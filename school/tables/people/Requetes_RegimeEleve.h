// The queries over the students' regimes: the regimes the students' current schooling uses, and
// whether a student takes a meal on a date.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresGrille;
class TRequetesEleveVlt;
class TXiClasse;
class TXiEleve;
class TXiRegimeEleve;

class TRequetesRegimeEleve : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesRegimeEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiRegimeEleve* ARegimes, TParametresGrille* AGrille,
                       TRequetesEleveVlt* ARequetesEleves)
      : FClasses(AClasses), FEleves(AEleves), FRegimes(ARegimes), FGrille(AGrille), FRequetesEleves(ARequetesEleves) {}

  // The regimes at least one student's current schooling names, ascending, each once; 0 first
  // when AAvecSansRegime and some student has none.
  TCardinalDynArray GetListeRegimesUtilises(bool AAvecSansRegime) const;
  // The student exists, the regime of his current schooling exists and includes the meal, and
  // his weekly regime includes it on the grid day of ADate.
  bool EleveMangeAuRepas(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const;

 private:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiRegimeEleve* FRegimes;
  TParametresGrille* FGrille;
  TRequetesEleveVlt* FRequetesEleves;
};

}  // namespace qv
