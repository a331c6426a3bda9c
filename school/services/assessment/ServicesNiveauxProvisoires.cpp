#include "school/services/assessment/ServicesNiveauxProvisoires.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationOrientationNiveauProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire, TServiceEnregistreur)

TServiceRelationNiveauPeriodeNotationProvisoire::TServiceRelationNiveauPeriodeNotationProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiRelationNiveauPeriodeNotation::Classe()) {}

QV_SERVICE_LOCAL(TServiceRelationNiveauPeriodeNotationProvisoire)
QV_SERVICE_LOCAL(TIServiceRelationOrientationNiveauProvisoire)

}  // namespace qv
