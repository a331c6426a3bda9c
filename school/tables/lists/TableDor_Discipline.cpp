/*
 * Finds a discipline by its exact name and lists those attached to an imported discipline, both
 * through the index of the field compared.
 */
#include "school/tables/lists/TableDor_Discipline.h"

#include "school/tables/lists/TableDor_DisciplineGEP.h"

namespace qv {

Cardinal TXiDiscipline::ChercherParNom(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeDiscipline::Nom, ANom);
}

void TXiDiscipline::NumerosDisciplinesDeDisciplineGEP(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexDisciplineGEP, &TypeDiscipline::NumeroDisciplineGEP, ANumero);
}

}  // namespace qv
