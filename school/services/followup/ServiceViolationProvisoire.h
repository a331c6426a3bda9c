// The stand-in of the violations' service, under its GUID, holding only Supprimer (registered for
// the server's own code): the deletions of the resources call it. It deletes the violation with
// its links to the courses through the tables' checks. No violation is created over the network
// until the violations' stored layout exists.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/I_ServicesRessourcesProvisoires.h"

namespace qv {

class TServiceViolationProvisoire : public TServiceSuppressionProvisoire<IServiceViolation> {
  QV_CLASSE(TServiceViolationProvisoire)
 public:
  TServiceViolationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The violation must exist; its links go first, in the same transaction.
  void Supprimer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
