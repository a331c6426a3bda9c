// The workspace's answer to the identifiers export. The answer is read by the bounded XML layer
// (no DTD, no entity, no network, at most CTailleMaxReponseENT bytes); under its document
// element, the containers of the exchange's namespace (teachers, students, guardians, tutors,
// inspectors, staff, in that order) that are its direct children list one element per person,
// whose IdVeltrac is the person's workspace login and IdCas the CAS identifier the workspace
// gave; both are trimmed and upper-cased, the login found among that kind's workspace logins,
// the identifier stored ciphered through the kind's ModifierLoginCAS, each in a nested level of
// its own. Nothing is raised to the caller: an unreadable answer stores nothing, an item without
// one of its attributes or of an unknown login is skipped, a refused store is undone and the
// next item handled; one journal line gives the counts (or the reading's error).
#pragma once

#include "school/services/communication/I_ServiceGestionExportDonneesVersENT.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TServiceGestionExportDonneesVersENT : public TServiceDorvan, public virtual IServiceGestionExportDonneesVersENT {
  QV_CLASSE(TServiceGestionExportDonneesVersENT)
  QV_INTERFACES(TServiceDorvan, IServiceGestionExportDonneesVersENT)
 public:
  // Registers IServiceGestionExportDonneesVersENT for the school base's clients (mask 10).
  TServiceGestionExportDonneesVersENT(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                      TBaseXiDor* ABaseXiDor);

  void GererReponseRequetesENT(const TBytes& AReponse) override;
};

}  // namespace qv
