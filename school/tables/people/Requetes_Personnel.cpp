#include "school/tables/people/Requetes_Personnel.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

Cardinal TRequetesPersonnel::SeulPersonnelDeNom(const String& ANom) const {
  if (!FPersonnels) return 0;
  const TCardinalDynArray Homonymes =
      FPersonnels->ListeNumerosDeChamp(FPersonnels->FIndexNomPrenom, &TypePersonnel::Nom, ANom);
  return Homonymes.size() == 1 ? Homonymes.front() : 0;
}

template <>
TRequetesPersonnel* TBaseXiDor::CreerRequetesReellesVlt<TRequetesPersonnel>() {
  return EnregistrerRequetes(std::make_unique<TRequetesPersonnel>(nullptr, nullptr, nullptr, nullptr, Table<TXiPersonnel>()));
}

}  // namespace qv
