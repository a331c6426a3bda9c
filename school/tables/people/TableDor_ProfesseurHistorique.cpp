/*
 * Finds a former teacher's number from his two names, either by an exact key on the name index or
 * by a scan that tolerates case, accents and outer blanks.
 */
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

#include "core/base/Chaines.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TXiProfesseurHistorique::GetNumeroDeNomPrenom(const String& ANom, const String& APrenom,
                                                       bool ANormalise) const {
  if (!ANormalise)
    return ChercherParCle(*this, FIndexNomPrenom, [&](TypeProfesseurHistorique& L) {
      L.Nom = ANom;
      L.Prenom = APrenom;
    });
  // The rows are walked until the first match, so where two of them differ only by case or accents
  // the walk order decides. " DUPONT " finds "Dupont".
  const StringView Nom = Trim(ANom), Prenom = Trim(APrenom);
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours)) {
    const TypeProfesseurHistorique& P = ArticleParcours(LParcours)->FContenu;
    if (!ChainesDifferentesSansCasseNiAccents(Trim(P.Nom), Nom) &&
        !ChainesDifferentesSansCasseNiAccents(Trim(P.Prenom), Prenom))
      return LParcours.FNumero;
  }
  return 0;
}

}  // namespace qv
