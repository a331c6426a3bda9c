#include "school/tables/assessment/TableDor_EleveHistorique.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEleveHistorique, TXiEleveHistorique_Base)

Cardinal TXiEleveHistorique::GetNumeroEleveHistorique(const String& ANom, const String& APrenom,
                                                      TDateTime ADateDeNaissance) const {
  return ChercherParCle(*this, FIndex1, [&](TypeEleveHistorique& L) {
    L.Nom = ANom;
    L.Prenom = APrenom;
    L.DateDeNaissance = ADateDeNaissance;
  });
}

QV_FABRIQUE_TABLE_VLT(TXiEleveHistorique)

}  // namespace qv
