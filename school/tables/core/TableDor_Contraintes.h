// What the timetable constraint tables of classes and of teachers share: one record per class
// or teacher, durations counted in places of the grid, and the defaults of a new record read
// from the grid.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "tables/Xi.h"

namespace qv {

template <class T>
class TXiContraintes : public TXiClientServeur<T> {
 public:
  explicit TXiContraintes(TParametresGrille* AGrille) : FGrille(AGrille) {}

  // Zeroed; 8 mornings and 8 afternoons worked at most; the shortened days shortened by one
  // sequence of the grid; half-board on the grid's half-board days.
  void InitialiserContenu(T& AEnregistrement) override {
    TXiClientServeur<T>::InitialiserContenu(AEnregistrement);
    AEnregistrement.MaxMatinsTravailles = 8;
    AEnregistrement.MaxApresMidisTravailles = 8;
    if (!FGrille) return;
    AEnregistrement.NombreHeuresEcourteesAuPlusTot = FGrille->GetPlacesParSequence();
    AEnregistrement.NombreHeuresEcourteesAuPlusTard = FGrille->GetPlacesParSequence();
    AEnregistrement.JoursConcernesDemiPension =
        TMethodesJoursSemaine::CardinalEnEnsemble(FGrille->JoursConcernesDemiPensionEnEnsemble());
  }

 protected:
  TParametresGrille* FGrille;
};

}  // namespace qv
