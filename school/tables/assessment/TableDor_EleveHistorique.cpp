/*
 * Finds a former student through an index search whose key, filled in by the lambda, holds the
 * surname, first name and birth date together.
 */
#include "school/tables/assessment/TableDor_EleveHistorique.h"

#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

Cardinal TXiEleveHistorique::GetNumeroEleveHistorique(const String& ANom, const String& APrenom,
                                                      TDateTime ADateDeNaissance) const {
  return ChercherParCle(*this, FIndex1, [&](TypeEleveHistorique& L) {
    L.Nom = ANom;
    L.Prenom = APrenom;
    L.DateDeNaissance = ADateDeNaissance;
  });
}

}  // namespace qv
