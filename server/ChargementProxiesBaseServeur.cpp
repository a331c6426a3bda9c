#include "server/ChargementProxiesBaseServeur.h"

#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "server/ServiceBasePubliee.h"
#include "server/Service_BasesAnneesPrecedentes.h"
#include "server/ServiceGestionDozeZod.h"
#include "server/ServiceInfosServeur.h"
#include "server/Service_MessagesALire.h"

namespace qv {

TListeProxiesServicesApplicatifServeur::TListeProxiesServicesApplicatifServeur() {
  Creer<TServiceGestionProxies>(this)->Recenser<IServiceGestionProxies>(cMasqueServiceServeurSeul);
}

TInterlocuteurDiffusionTCPServeur::TInterlocuteurDiffusionTCPServeur(
    Integer ATypeClient, TRef<ICommuniquantReseau> ACommuniquant,
    std::unique_ptr<TListeProxiesServicesInvocables> AListeProxies)
    : TInterlocuteurDiffusionTCP(ATypeClient, AListeProxies.get(), std::move(ACommuniquant)) {
  FListeProxiesPropre = std::move(AListeProxies);
}

TRef<IInterlocuteur> CreerInterlocuteurDiffusionTCP(Integer AGenre, TRef<ICommuniquantReseau> AServeur,
                                                    std::unique_ptr<TListeProxiesServicesInvocables> AListeProxies) {
  return TRef<IInterlocuteur>(
      Creer<TInterlocuteurDiffusionTCPServeur>(AGenre, std::move(AServeur), std::move(AListeProxies)).get());
}

void EnregistrerInterlocuteursServeur(TRef<ICommuniquantReseau> AServeur) {
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  if (!Gestionnaire) return;
  const auto Enregistrer = [&](Integer AGenre, bool AAvecListe) {
    std::unique_ptr<TListeProxiesServicesInvocables> Liste;
    if (AAvecListe) Liste = std::make_unique<TListeProxiesServicesApplicatifServeur>();
    // The client programs learn there the network identifier of the published base's list, and
    // find the services that depend on no base.
    if (AGenre == CGenreInterlocuteurProgrammes) {
      Creer<TServiceBasePublieeDonnees>(Liste.get())->Recenser<IServiceBasePubliee>();
      Creer<TServiceInfosServeur>(Liste.get())->Recenser<IServiceInfosServeur>();
      Creer<TServiceGestionDozeZodVT>(Liste.get())->Recenser<IServiceGestionDozeZod>();
      Creer<TServiceMessagesALire>(Liste.get())->Recenser<IServiceMessagesALire>();
      Creer<TServiceBasesAnneesPrecedentes>(Liste.get())->Recenser<IServiceBasesAnneesPrecedentes>();
    }
    // The users-base clients learn there the network identifier of the users base's list.
    if (AGenre == CGenreInterlocuteurBaseUtilisateurs)
      Creer<TServiceBasePublieeBaseUtilisateurs>(Liste.get())->Recenser<IServiceBasePubliee>();
    Gestionnaire->EnregistrerInterlocuteur({AGenre}, CreerInterlocuteurDiffusionTCP(AGenre, AServeur, std::move(Liste)));
  };
  Enregistrer(CGenreInterlocuteurProgrammes, true);
  Enregistrer(CGenreInterlocuteurServeurs, false);
  Enregistrer(CGenreInterlocuteurBaseUtilisateurs, true);
  Enregistrer(CGenreInterlocuteurServeursHttp, false);
}

}  // namespace qv
