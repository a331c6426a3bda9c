// The student statuses' service, a list of long and short labels and national codes: a status
// made as given or from its long label, each text changed unchecked, and deleted in one level
// once the students carrying it (current, then previous schooling) and the national-import
// student copies carrying it have none.
#pragma once

#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/services/people/ServicesListesReference.h"

namespace qv {

class TXiStatutEleve;

class TServiceStatutEleve : public TServiceListeSconet<IServiceStatutEleve, TXiStatutEleve, TypeStatutEleve> {
  QV_CLASSE(TServiceStatutEleve)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceStatutEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The short label and code empty; an empty long label is accepted.
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
  // The status must exist (0 refused) before anything changes.
  void Supprimer(Cardinal ANumeroStatutEleve) override;
};

}  // namespace qv
