/*
 * Finds a history class by name, exactly or approximately, trying the name index before a full
 * walk.
 */
#include "school/tables/teaching/TableDor_ClasseHistorique.h"

#include "school/tables/lists/TableDor_Niveau.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TXiClasseHistorique::GetNumeroDeNomExact(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeClasseHistorique::Nom, ANom);
}

Cardinal TXiClasseHistorique::GetNumeroDeNom(StringView ANom, bool AApproche) const {
  if (!AApproche) return GetNumeroDeNomExact(String(ANom));
  // A hit here spares the walk below, which compares every name in turn until one matches and so
  // costs most when none does.
  if (const Cardinal N = ChercherTexteSansCasseNiAccents(FIndexNom, &TypeClasseHistorique::Nom, ANom)) return N;
  TypeParcoursXi LParcours;
  InitialiserParcoursIndex(FIndexNom, LParcours);
  while (Suivant(LParcours))
    if (!ChainesDifferentesSansCasseNiAccents(ArticleParcours(LParcours)->FContenu.Nom, ANom)) return LParcours.FNumero;
  return 0;
}

}  // namespace qv
