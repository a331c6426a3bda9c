// Moves a week set of the school year when the year is shifted or shortened: week numbers move
// down by FDecalage, the weeks outside the new year are dropped, and a set that started with the
// old year or ran to its end may be completed to the new year's start or end.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"

namespace qv {

class TUtilitaireAnneeScolaire {
 public:
  // FNouvellePremiereSemaine is ADecalage + 1.
  TUtilitaireAnneeScolaire(Boolean APourDecalage, Integer AAncienNbSemaines, Integer ADecalage,
                           Integer ANouvelleDerniereSemaine);

  // ADomaine moved to the new year (weeks 1 to n, n = min(FNouvelleDerniereSemaine - FDecalage,
  // 52)); False, ADomaine empty, when no week of it survives. The full set and a set when no
  // shift is asked for stay as they are; the whole old year becomes 1 to n, or the full set when
  // AAnneeCompleteSiAnneeScolaire, as does a result of 1 to n then.
  Boolean DecalerDomaineSiPossible(TypeDomaine& ADomaine, Boolean ACompleterDomaine,
                                   Boolean AAnneeCompleteSiAnneeScolaire) const;

 private:
  Boolean FDecaler;
  Integer FAncienNbSemaines;
  Integer FNouvellePremiereSemaine;
  Integer FNouvelleDerniereSemaine;
  Integer FDecalage;
};

// Weeks A to B (nothing when B < A), kept within 1..52.
TypeDomaine SemainesDe(Integer A, Integer B);

}  // namespace qv
