// Teaching time per resource and subject: the teaching-team queries add a duration for each
// course of a resource and subject; meeting planning reads the totals. Enumeration order of
// both levels is unspecified.
#pragma once

#include <unordered_map>

#include "core/base/Types.h"
#include "core/objets/Duree.h"

namespace qv {

class TListeMatiereDureeParRessource {
 public:
  using TDicMatiereDuree = std::unordered_map<Cardinal, TypeDuree>;
  using TDicRessourceMatiereDuree = std::unordered_map<Cardinal, TDicMatiereDuree>;

  // Stores ADuree, or adds it to the duration already stored for that resource and subject.
  void AjouterUneMatiereAUneRessource(Cardinal ANumeroRessource, Cardinal ANumeroMatiere, TypeDuree ADuree);
  void Vider() { FListeRessources.clear(); }
  TCardinalDynArray NumerosMatieresDeRessource(Cardinal ANumeroRessource) const;
  // Zero when the resource or the subject is absent.
  TypeDuree DureePourLaRessourceEtLaMatiere(Cardinal ANumeroRessource, Cardinal ANumeroMatiere) const;
  TypeDuree DureePourLaRessource(Cardinal ANumeroRessource) const;
  TCardinalDynArray NumerosRessource() const;
  // The subject of the greatest duration (strictly greater, tolerant), the first met on a tie;
  // 0 for an absent resource or one of zero durations only.
  Cardinal MatiereMaxDureeDeRessource(Cardinal ANumeroRessource) const;

 private:
  TDicRessourceMatiereDuree FListeRessources;
};

}  // namespace qv
