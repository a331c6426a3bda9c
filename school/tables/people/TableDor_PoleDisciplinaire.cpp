#include "school/tables/people/TableDor_PoleDisciplinaire.h"

#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

Cardinal TXiPoleDisciplinaire::ChercherParOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) const {
  TypePoleDisciplinaire LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

Cardinal TXiPoleDisciplinaire::ChercherParLibelle(const String& ALibelle) const {
  return NumeroDeChamp(FIndexLibelle, &TypePoleDisciplinaire::Libelle, ALibelle);
}

}  // namespace qv
