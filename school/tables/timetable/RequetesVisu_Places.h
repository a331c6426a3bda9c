// The display query of the grid's places: it keeps the places query, the days' display query and
// the grid and label parameters for those that read them.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TParametresGrille;
class TParametresLibelle;
class TRequetesPlaces;
class TRequetesVisuJour;

class TRequetesVisuPlaces : public TRequetesVisu {
 public:
  // None of the objects is owned.
  TRequetesVisuPlaces(TRequetesPlaces* APlaces, TRequetesVisuJour* AVisuJour, TParametresLibelle* ALibelles,
                      TParametresGrille* AGrille)
      : FPlaces(APlaces), FVisuJour(AVisuJour), FLibelles(ALibelles), FGrille(AGrille) {}

  TRequetesPlaces* Places() const noexcept { return FPlaces; }
  TRequetesVisuJour* VisuJour() const noexcept { return FVisuJour; }
  TParametresLibelle* Libelles() const noexcept { return FLibelles; }
  TParametresGrille* Grille() const noexcept { return FGrille; }

 private:
  TRequetesPlaces* FPlaces;
  TRequetesVisuJour* FVisuJour;
  TParametresLibelle* FLibelles;
  TParametresGrille* FGrille;
};

}  // namespace qv
