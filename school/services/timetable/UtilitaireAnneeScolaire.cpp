/*
 * Renumbers a set of school weeks for a shifted or shortened year. The constructor fixes the shift
 * and the bounds once, and the const method then applies them to each set it is given, building
 * the result apart before overwriting its argument. SemainesDe supplies the clamped intervals for
 * both the comparisons and the completions.
 */
#include "school/services/timetable/UtilitaireAnneeScolaire.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

TypeDomaine SemainesDe(Integer A, Integer B) {
  TypeDomaine R;
  A = std::max(A, 1);
  B = std::min(B, 52);
  if (A <= B) R.InclureIntervalle(A, B);
  return R;
}

TUtilitaireAnneeScolaire::TUtilitaireAnneeScolaire(Boolean APourDecalage, Integer AAncienNbSemaines,
                                                   Integer ADecalage, Integer ANouvelleDerniereSemaine)
    : FDecaler(APourDecalage),
      FAncienNbSemaines(AAncienNbSemaines),
      FNouvellePremiereSemaine(ADecalage + 1),
      FNouvelleDerniereSemaine(ANouvelleDerniereSemaine),
      FDecalage(ADecalage) {}

Boolean TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine, Boolean ACompleterDomaine,
                                                           Boolean AAnneeCompleteSiAnneeScolaire) const {
  const Integer n = std::min(FNouvelleDerniereSemaine - FDecalage, 52);
  if (!FDecaler || ADomaine == DomaineAnneeComplete) return true;
  // The set type counts weeks from 1, so 0 stands for no first or last week.
  const Integer p = ADomaine.EstVide() ? 0 : ADomaine.PremiereSemaine();
  const Integer d = ADomaine.EstVide() ? 0 : ADomaine.DerniereSemaine();
  if (ADomaine == SemainesDe(1, FAncienNbSemaines)) {
    ADomaine = AAnneeCompleteSiAnneeScolaire ? DomaineAnneeComplete : SemainesDe(1, n);
    return true;
  }
  if (d < FNouvellePremiereSemaine || p > FNouvelleDerniereSemaine) {
    ADomaine = DomaineVide;
    return false;
  }
  TypeDomaine W;
  // With a shift of -2, old week 1 becomes week 3, and weeks 1 and 2 are added.
  if (ACompleterDomaine && FDecalage < 0 && p == 1) W = W + SemainesDe(1, std::min(std::abs(FDecalage), 52));
  if (ACompleterDomaine && FNouvelleDerniereSemaine > FAncienNbSemaines && d == FAncienNbSemaines) {
    // The old last week's new number: with 44 old weeks, a shift of 2 and a new last week of 46,
    // weeks 42 to 44 are added.
    const Integer a = FAncienNbSemaines - FDecalage;
    if (a > 0 && a <= 52) W = W + SemainesDe(a, n);
  }
  for (Integer i = p; i <= d; ++i) {
    if (!ADomaine.Contient(i)) continue;
    const Integer j = i - FDecalage;
    if (j > 0 && j <= n) W.Inclure(j);
  }
  ADomaine = AAnneeCompleteSiAnneeScolaire && W == SemainesDe(1, n) ? DomaineAnneeComplete : W;
  return true;
}

}  // namespace qv
