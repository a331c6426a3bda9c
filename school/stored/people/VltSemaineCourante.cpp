/*
 * Places the clock's date in a base's school year as a one-week set, keeps that set process-wide,
 * and fetches pictures through the published image cache extension. The reset stores the week
 * first, then passes the conditions on to the column catalogue's refresh. The stored week does not
 * follow the clock: it stays as the last preparation left it.
 */
#include "school/stored/people/VltSemaineCourante.h"

#include <algorithm>
#include <cmath>

#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/ListeNetBases.h"

namespace qv {

TypeDomaine DomaineSemaineCourante;

TypeDomaine DomaineSemaineDuJour(const TBaseXiDor* ABase) {
  const TParametresAnnee* Annee = ABase ? ABase->Parametres<TParametresAnnee>() : nullptr;
  TypeDomaine R;
  if (!Annee) return R;
  const TDateTime S = std::floor(Annee->GetPremiereDateSemaine()), E = std::floor(Annee->GetDerniereDate());
  const TDateTime T = std::floor(Date());
  // Dates count in days: T = S + 6 gives 0 + 1, week 1, and T = S + 7 gives week 2. Both ends are
  // floored so that a time of day cannot shift the count.
  const auto Semaine = [&](TDateTime X) { return Integer((X - S) / 7) + 1; };
  // From S to E the week is at least 1, so the cap alone is enough; after E both bounds matter, as
  // E = S - 14 would give -1.
  if (T < S)
    R.Inclure(1);
  else if (T <= E)
    R.Inclure(std::min(Semaine(T), 52));
  else
    R.Inclure(std::clamp(Semaine(E), 1, 52));
  return R;
}

TypeDomaine DomaineSemaineDuJour(Integer ANumeroBase) { return DomaineSemaineDuJour(GetBaseXiDor(ANumeroBase)); }

void PreparerSemaineCourante(const TBaseXiDor* ABase) { DomaineSemaineCourante = DomaineSemaineDuJour(ABase); }

void ReinitialiserEtatAffichage(const TypeConditionsDroitsColonnes& AConditions) {
  PreparerSemaineCourante(GetBaseXiDor(GetNumeroBaseCourante()));
  RafraichirCatalogueColonnes(AConditions);
}

TRef<IGestionCacheImages> GetGestionCacheImages() {
  return Supports<IGestionCacheImages>(TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID));
}

TRef<TGraphique> GetImageDuCache(const String& ANom, const TClasse* AClasseGraphique, bool ACopie) {
  const TRef<IGestionCacheImages> Cache = GetGestionCacheImages();
  return Cache ? Cache->GetImage(AClasseGraphique, ANom, ACopie) : nullptr;
}

}  // namespace qv
