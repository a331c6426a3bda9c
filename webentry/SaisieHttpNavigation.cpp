/*
 * Counts page visits, adding one to the row of the tab, space and day for each element of the
 * request, or making that row.
 */
#include "webentry/SaisieHttpNavigation.h"

#include "core/base/DateHeure.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceStatsPageInternet.interface.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpNavigation::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  auto& Pages = *FBaseXi->Table<TXiStatsPageInternet>();
  // Read once, so that all the elements of a request fall on the same day even around midnight.
  const TDateTime Jour = Date();
  for (const TNoeudXml& N : ElementsVerifies(P.NoeudParametres, u"NavigationUtilisateur")) {
    TypeStatsPageInternet Cle{};
    FXmlDonnee->FUtilitaire->GetGenreEnum(Cle.Onglet, N, u"Onglet");
    Cle.Espace = P.GenreEspace;
    Cle.Date = Jour;
    // The search also fills Cle with the row found, which is where NombreDAcces comes from: a row
    // at 7 goes to 8. A tab listed twice is counted twice.
    if (const Cardinal Ligne = Pages.ChercherEtLireDeCle(Pages.FIndexOngletEspaceDate, Cle)) {
      AppelGarde(&GetServiceStatsPageInternet,
                 [&](IServiceStatsPageInternet& S) { S.ModifierNombreDAcces(Ligne, Cle.NombreDAcces + 1); });
    } else {
      AppelGarde(&GetServiceStatsPageInternet, [&](IServiceStatsPageInternet& S) {
        Cardinal Cree = 0;
        S.Creer(Cle.Onglet, P.GenreEspace, Jour, 1, 0, 0, Cree);
      });
    }
  }
}

}  // namespace qv
