/*
 * Tells whether an absence motive is built in and which status it gives a genre, reading the
 * article through a pointer.
 */
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/timetable/Type_RessourcesParGenre.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)

bool TXiMotifAbsenceRessource::EstMotifPreExistant(Cardinal ANumero) const {
  const TArticle<TypeMotifAbsenceRessource>* L = nullptr;
  // The pointer is followed only once ChercherArticle has succeeded, so the order of the two tests
  // matters.
  return ChercherArticle(ANumero, L) && EstArticlePredefini(L->FContenu);
}

TypeStatutMotif TXiMotifAbsenceRessource::GetStatutMotif(Cardinal ANumero, TypeGenreRessource AGenre) const {
  const TArticle<TypeMotifAbsenceRessource>* L = nullptr;
  // The genre serves as a subscript of StatutMotif, so one that is no resource genre gets SMAucun,
  // like a missing motive.
  if (!EstGenreRessource(AGenre) || !ChercherArticle(ANumero, L)) return SMAucun;
  return L->FContenu.StatutMotif[AGenre];
}

QV_FABRIQUE_TABLE_VLT(TXiMotifAbsenceRessource)

}  // namespace qv
