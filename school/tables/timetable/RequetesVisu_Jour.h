// The display query of the grid's days: it keeps the grid parameters for those that read them.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TParametresGrille;

class TRequetesVisuJour : public TRequetesVisu {
 public:
  // The parameters are not owned.
  explicit TRequetesVisuJour(TParametresGrille* AGrille) : FGrille(AGrille) {}

  TParametresGrille* Grille() const noexcept { return FGrille; }

 private:
  TParametresGrille* FGrille;
};

}  // namespace qv
