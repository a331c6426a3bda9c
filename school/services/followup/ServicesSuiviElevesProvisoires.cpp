#include "school/services/followup/ServicesSuiviElevesProvisoires.h"
#include "school/services/followup/ServicesEntreprisesProvisoires.h"

#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/contacts/TableDor_RelationEntrepriseMetier.h"
#include "tables/BaseXi.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_)
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_DEFINI_(IServiceRelationEntrepriseMetier, TXiRelationEntrepriseMetier)

void CreerServicesSuiviElevesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  CreerServicesEntreprisesProvisoires(AListe, ABase);
  QV_CREER_ENREGISTREURS_(QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_)
}

}  // namespace qv
