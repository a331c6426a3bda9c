/*
 * Chooses by the kind of identity connected: it either returns quietly or falls through to the
 * single refusal at the end, so callers have no result to test.
 */
#include "school/services/core/IdentiteAppelant.h"

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ControleDroitsAppels.h"

namespace qv {

void VerifierAgitPourProfesseur(TBaseXi* ABase, Cardinal ANumeroProfesseur) {
  IConnexionAppelante* Connexion = GetConnexionAppelante();
  if (!Connexion) return;
  const TypeIdentiteConnexion Identite = Connexion->GetIdentiteConnectee();
  switch (Identite.Genre) {
    case TGenreIdentiteConnexion::UtilisateurBase:
      return;
    case TGenreIdentiteConnexion::Professeur: {
      TypeProfesseur P{};
      // Number 0, an unreadable article or a different Ident all leave by the break below and end
      // in the same refusal.
      if (ANumeroProfesseur != 0 && TableDeBase<TXiProfesseur>(ABase)->LireArticle(ANumeroProfesseur, P) &&
          P.Ident == Identite.IdentEtendu)
        return;
      break;
    }
    case TGenreIdentiteConnexion::Personnel:
    case TGenreIdentiteConnexion::Aucune:
      break;
  }
  LeverDroitsInsuffisants();
}

}  // namespace qv
