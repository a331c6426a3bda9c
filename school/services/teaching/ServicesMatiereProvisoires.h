// The recording stand-ins of the national subjects' services: the subject links' service, which a
// subject's deletion calls, records its calls and changes nothing; the national subjects' service,
// for the server's own code, records each call and sets a code or a label through the table's
// checks, its other operations not built.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationMatiereMatiereGEP)

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceMatiereGEP)

class TServiceMatiereGEPProvisoire : public TIServiceMatiereGEPNonConstruit {
  QV_CLASSE(TServiceMatiereGEPProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceMatiereGEP)
 public:
  TServiceMatiereGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierCode(Cardinal ANumeroMatiereGEP, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroMatiereGEP, const String& ALibelle) override;
};

}  // namespace qv
