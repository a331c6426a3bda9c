/*
 * Supplies the provisional deletion service for the orientation-establishment links: the
 * constructor hands that table's class to its base, and the behaviour comes from there.
 */
#include "school/services/people/ServiceRelationOrientationEtablissementProvisoire.h"

#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationOrientationEtablissementProvisoire, TServiceEnregistreur)

TServiceRelationOrientationEtablissementProvisoire::TServiceRelationOrientationEtablissementProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiRelationOrientationEtablissement::Classe()) {}

}  // namespace qv
