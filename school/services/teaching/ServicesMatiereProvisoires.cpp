/*
 * Records calls to the national subjects' service and passes two of them on: a code or label
 * change goes to ModifierChampEnregistre with the call's name, the table, the record number, the
 * field and its new value.
 */
#include "school/services/teaching/ServicesMatiereProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationMatiereMatiereGEPProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceMatiereGEPProvisoire, TServiceEnregistreur)

TServiceMatiereGEPProvisoire::TServiceMatiereGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceMatiereGEPNonConstruit(AListeProxies, ABase) {
  // The server-only mask goes with the interface's registration, so the service is offered under
  // that limit.
  Recenser<IServiceMatiereGEP>(cMasqueServiceServeurSeul);
}

void TServiceMatiereGEPProvisoire::ModifierCode(Cardinal ANumeroMatiereGEP, const String& ACode) {
  // The literal repeats the method's name by hand: renaming the method means changing it here too.
  ModifierChampEnregistre(u"ModifierCode", TableDeBase<TXiMatiereGEP>(BaseXi()), ANumeroMatiereGEP, &TypeMatiereGEP::Code, ACode);
}

void TServiceMatiereGEPProvisoire::ModifierLibelle(Cardinal ANumeroMatiereGEP, const String& ALibelle) {
  ModifierChampEnregistre(u"ModifierLibelle", TableDeBase<TXiMatiereGEP>(BaseXi()), ANumeroMatiereGEP, &TypeMatiereGEP::Libelle,
                          ALibelle);
}

QV_SERVICE_LOCAL(TIServiceRelationMatiereMatiereGEPProvisoire)
QV_SERVICE_LOCAL(TServiceMatiereGEPProvisoire)

}  // namespace qv
