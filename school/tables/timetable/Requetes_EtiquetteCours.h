// The query object of the course labels: it keeps the labels, the substitution queries and the
// courses for the services that label courses.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TXiCours;
class TXiEtiquetteCours;
class TRequetesSubstituts;

class TRequetesEtiquetteCours : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesEtiquetteCours(TXiEtiquetteCours* AEtiquettes, TRequetesSubstituts* ASubstituts, TXiCours* ACours)
      : FEtiquettes(AEtiquettes), FSubstituts(ASubstituts), FCours(ACours) {}

  TXiEtiquetteCours* Etiquettes() const noexcept { return FEtiquettes; }
  TRequetesSubstituts* Substituts() const noexcept { return FSubstituts; }
  TXiCours* Cours() const noexcept { return FCours; }

 private:
  TXiEtiquetteCours* FEtiquettes;
  TRequetesSubstituts* FSubstituts;
  TXiCours* FCours;
};

}  // namespace qv
