/*
 * Reads the control of a date and checks the meal value before it indexes the per-meal arrays.
 */
#include "school/tables/life/TableDor_ControleDemiPension.h"

namespace qv {

bool TXiControleDemiPension::EstRepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const {
  TypeControleDemiPension C;
  return EstGenreRepas(AGenreRepas) && LireArticle(GetNumeroControle(ADate), C) && C.Verrouille[AGenreRepas];
}

bool TXiControleDemiPension::EstRepasSaisi(TypeGenreRepasEleve AGenreRepas, Cardinal& ANumero, TDateTime ADate) const {
  // Set before the meal is checked, so the caller gets the date's control even when the answer is
  // false.
  ANumero = GetNumeroControle(ADate);
  TypeControleDemiPension C;
  return EstGenreRepas(AGenreRepas) && LireArticle(ANumero, C) &&
         (C.NombreRepasAPreparer[AGenreRepas] != 0 || C.NombreInscrits[AGenreRepas] != 0);
}

}  // namespace qv
