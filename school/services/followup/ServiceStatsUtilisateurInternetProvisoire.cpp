#include "school/services/followup/ServiceStatsUtilisateurInternetProvisoire.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/contacts/TableDor_StatsUtilisateurInternet.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceStatsUtilisateurInternetProvisoire, TServiceEnregistreur)

TServiceStatsUtilisateurInternetProvisoire::TServiceStatsUtilisateurInternetProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiStatsUtilisateurInternet::Classe()) {}

QV_SERVICE_LOCAL(TServiceStatsUtilisateurInternetProvisoire)

}  // namespace qv
