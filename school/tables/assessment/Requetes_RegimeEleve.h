// The queries over the students' regimes: the regimes the students' current schooling uses.
#pragma once

#include "core/base/Types.h"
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

 private:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiRegimeEleve* FRegimes;
  TParametresGrille* FGrille;
  TRequetesEleveVlt* FRequetesEleves;
};

}  // namespace qv
