#include "school/services/assessment/ServiceRelationOrientationEtablissementProvisoire.h"

#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationOrientationEtablissementProvisoire, TServiceEnregistreur)

TServiceRelationOrientationEtablissementProvisoire::TServiceRelationOrientationEtablissementProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiRelationOrientationEtablissement::Classe()) {}

QV_SERVICE_LOCAL(TServiceRelationOrientationEtablissementProvisoire)

}  // namespace qv
