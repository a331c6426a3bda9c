/*
 * Tells whether the control record of a date locks a meal or holds counts for it. Both queries
 * find the record by date and check the meal genre before indexing its arrays.
 */
#include "school/tables/assessment/TableDor_ControleDemiPension.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiControleDemiPension, TXiControleDemiPension_Base)

bool TXiControleDemiPension::EstRepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const {
  TypeControleDemiPension C;
  return EstGenreRepas(AGenreRepas) && LireArticle(GetNumeroControle(ADate), C) && C.Verrouille[AGenreRepas];
}

bool TXiControleDemiPension::EstRepasSaisi(TypeGenreRepasEleve AGenreRepas, Cardinal& ANumero, TDateTime ADate) const {
  // Set before any test, so the caller receives the control's number even when the answer is
  // false.
  ANumero = GetNumeroControle(ADate);
  TypeControleDemiPension C;
  return EstGenreRepas(AGenreRepas) && LireArticle(ANumero, C) &&
         (C.NombreRepasAPreparer[AGenreRepas] != 0 || C.NombreInscrits[AGenreRepas] != 0);
}

QV_FABRIQUE_TABLE_VLT(TXiControleDemiPension)

}  // namespace qv
