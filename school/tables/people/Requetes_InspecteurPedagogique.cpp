#include "school/tables/people/Requetes_InspecteurPedagogique.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"

namespace qv {

Cardinal TRequetesInspecteurPedagogique::SeulInspecteurDeNom(const String& ANom) const {
  if (!FInspecteurs) return 0;
  const TCardinalDynArray Homonymes =
      FInspecteurs->ListeNumerosDeChamp(FInspecteurs->FIndexNomPrenom, &TypeInspecteurPedagogique::Nom, ANom);
  return Homonymes.size() == 1 ? Homonymes.front() : 0;
}

template <>
TRequetesInspecteurPedagogique* TBaseXiDor::CreerRequetesReellesVlt<TRequetesInspecteurPedagogique>() {
  return EnregistrerRequetes(std::make_unique<TRequetesInspecteurPedagogique>(Table<TXiInspecteurPedagogique>()));
}

}  // namespace qv
