#include "school/tables/people/Requetes_Professeur.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

Cardinal TRequetesProfesseur::SeulProfesseurDeNom(const String& ANom) const {
  if (!FProfesseurs) return 0;
  const TCardinalDynArray Homonymes =
      FProfesseurs->ListeNumerosDeChamp(FProfesseurs->FIndexNom, &TypeProfesseur::Nom, ANom);
  return Homonymes.size() == 1 ? Homonymes.front() : 0;
}

template <>
TRequetesProfesseur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesProfesseur>() {
  return EnregistrerRequetes(std::make_unique<TRequetesProfesseur>(Table<TXiProfesseur>()));
}

}  // namespace qv
