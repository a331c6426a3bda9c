// The stand-in of the establishments' orientation links' service, under its GUID, holding only
// Supprimer (registered for the server's own code): an establishment's deletion and the load's
// clean-up call it. It deletes the link from its table through the table's checks.
#pragma once

#include "school/services/assessment/I_ServicesEvaluationProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

class TServiceRelationOrientationEtablissementProvisoire
    : public TServiceSuppressionProvisoire<IServiceRelationOrientationEtablissement> {
  QV_CLASSE(TServiceRelationOrientationEtablissementProvisoire)
 public:
  TServiceRelationOrientationEtablissementProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
};

}  // namespace qv
