// The lateness queries: they hold the lateness table, the places queries and the grid and year
// parameters, and offer nothing of their own in the server.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TXiRetard;

class TRequetesRetard : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesRetard(TXiRetard* ARetards, TRequetesPlaces* APlaces, TParametresGrille* AGrille, TParametresAnnee* AAnnee)
      : FRetards(ARetards), FPlaces(APlaces), FGrille(AGrille), FAnnee(AAnnee) {}

 protected:
  TXiRetard* FRetards;
  TRequetesPlaces* FPlaces;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
};

}  // namespace qv
