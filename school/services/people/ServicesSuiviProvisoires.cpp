#include "school/services/people/ServicesSuiviProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_PERSONNES_ENREGISTRES_)

void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_PERSONNES_ENREGISTRES_)
}

void CreerServicesPersonnesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  // Each recording stand-in whose interface nothing registered before it.
  CreerServicesSuiviProvisoires(AListe, ABase);
}

}  // namespace qv
