/*
 * Finds a past class by name through the name index, either exactly or ignoring case and accents.
 */
#include "school/tables/assessment/TableDor_ClasseHistorique.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiClasseHistorique, TXiClasseHistorique_Base)

Cardinal TXiClasseHistorique::GetNumeroDeNomExact(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeClasseHistorique::Nom, ANom);
}

Cardinal TXiClasseHistorique::GetNumeroDeNom(StringView ANom, bool AApproche) const {
  // A failed exact search is final: it does not fall back on the tolerant one.
  if (!AApproche) return GetNumeroDeNomExact(String(ANom));
  return ChercherTexteSansCasseNiAccents(FIndexNom, &TypeClasseHistorique::Nom, ANom);
}

QV_FABRIQUE_TABLE_VLT(TXiClasseHistorique)

}  // namespace qv
