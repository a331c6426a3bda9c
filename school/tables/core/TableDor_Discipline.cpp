/*
 * Answers lookups by name and by imported discipline through the table's indexes, and hooks the
 * table into the table factory.
 */
#include "school/tables/core/TableDor_Discipline.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_DisciplineGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDiscipline, TXiDiscipline_Base)

Cardinal TXiDiscipline::ChercherParNom(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeDiscipline::Nom, ANom);
}

// The assignment replaces whatever ANumeros held, so results of successive calls don't accumulate.
void TXiDiscipline::NumerosDisciplinesDeDisciplineGEP(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexDisciplineGEP, &TypeDiscipline::NumeroDisciplineGEP, ANumero);
}

QV_FABRIQUE_TABLE_VLT(TXiDiscipline)

}  // namespace qv
