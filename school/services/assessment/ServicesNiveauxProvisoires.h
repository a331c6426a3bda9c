// The stand-ins of I_ServicesNiveauxProvisoires.h: each operation records its call
// (TServiceEnregistreur::Appels), then, on a table that is built, makes its change through the
// table's checked operations.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)

class TServiceRelationNiveauPeriodeNotationProvisoire
    : public TServiceSuppressionProvisoire<IServiceRelationNiveauPeriodeNotation> {
  QV_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire)
 public:
  TServiceRelationNiveauPeriodeNotationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
};

}  // namespace qv
