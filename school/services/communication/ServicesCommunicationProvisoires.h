// The recording stand-ins of I_ServicesCommunicationProvisoires.h: each operation records its name and its number,
// duration and date arguments (an array by its elements; texts, sets and records left out) and
// changes nothing.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/communication/I_ServicesCommunicationProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(QV_SERVICE_ENREGISTREUR_)

// The sent letters' stand-in over their table (its row of the local service lists names it): a
// deleted person's number cleared from the letters naming him as recipient or target (the
// names kept; number 0 changes nothing), and the deletions, through the table's checks, each
// call recorded.
class TServiceLettreEnvoyeeProvisoire : public TIServiceLettreEnvoyeeProvisoire {
  QV_CLASSE(TServiceLettreEnvoyeeProvisoire)
 public:
  using TIServiceLettreEnvoyeeProvisoire::TIServiceLettreEnvoyeeProvisoire;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           Cardinal ANumeroCibleOuDestinataire) override;
  // Each letter must exist.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

// The communications' stand-in over their table (its row names it): each communication deleted
// with the dossier elements that name it, in a transaction level of its own; its staff member
// changed through the table's checks; each call recorded.
class TServiceCommunicationProvisoire : public TIServiceCommunicationProvisoire {
  QV_CLASSE(TServiceCommunicationProvisoire)
 public:
  using TIServiceCommunicationProvisoire::TIServiceCommunicationProvisoire;
  void ModifierPersonnel(Cardinal ANumeroArticle, Cardinal ANumeroPersonnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesCommunicationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
