// The stand-in of the web users' statistics' service, under its GUID, holding only Supprimer
// (registered for the server's own code): the deletions of people call it. It deletes the record
// through the table's checks, each call recorded. No statistic is created over the network until
// the service is built.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/followup/I_ServicesSuiviElevesProvisoires.h"

namespace qv {

class TServiceStatsUtilisateurInternetProvisoire : public TServiceSuppressionProvisoire<IServiceStatsUtilisateurInternet> {
  QV_CLASSE(TServiceStatsUtilisateurInternetProvisoire)
 public:
  TServiceStatsUtilisateurInternetProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
};

}  // namespace qv
