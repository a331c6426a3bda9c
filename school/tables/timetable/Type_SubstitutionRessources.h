// A planned replacement of resources in courses, week by week: for a course-resource link, the
// number of the resource that replaces the link's resource in each week (0: not replaced). Built
// by a caller for one operation, over a filter of weeks fixed at creation, then handed to the
// course service.
#pragma once

#include <map>
#include <memory>

#include "core/base/EnsembleCardinal.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/VecteurSemaineCardinal.h"

namespace qv {

class TBaseXiDor;

class TSubstitutionRessources {
 public:
  TSubstitutionRessources(TBaseXiDor* ABase, const TypeDomaine& ADomaineFiltre)
      : FBase(ABase), FDomaineFiltre(ADomaineFiltre) {}

  // The vector of that link, made (all 0) on first use.
  TVecteurSemaineCardinal& Vecteur(Cardinal ANumeroRelation);
  // Nil when the link has none.
  const TVecteurSemaineCardinal* Chercher(Cardinal ANumeroRelation) const;
  const std::map<Cardinal, std::unique_ptr<TVecteurSemaineCardinal>>& Vecteurs() const { return FVecteurs; }
  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }

  // Adds to ATab every link whose vector holds AValeur in a week of ADomaine.
  void AjouterNumerosSubstituesPar(Cardinal AValeur, const TypeDomaine& ADomaine, TypeEnsembleCardinal& ATab) const;

  // The weeks in which the resource really takes part in the course: over the course's links of
  // that genre, within the filter and the course's potential weeks, the weeks of a link of the
  // resource where no one replaces it, and the weeks where the resource replaces a link's.
  TypeDomaine DomainePresence(TypeGenreRessource AGenre, Cardinal ANumeroRessource, Cardinal ANumeroCours) const;

 private:
  TBaseXiDor* FBase;
  TypeDomaine FDomaineFiltre;
  std::map<Cardinal, std::unique_ptr<TVecteurSemaineCardinal>> FVecteurs;
};

}  // namespace qv
