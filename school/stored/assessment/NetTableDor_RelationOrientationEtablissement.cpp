#include "school/stored/assessment/NetTableDor_RelationOrientationEtablissement.h"

#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

QV_CONVERSIONS_RelationOrientationEtablissement
QV_COPIES_SANS_SUPPRESSION(TNetRelationOrientationEtablissement, TypeNetRelationOrientationEtablissement,
                           TypeRelationOrientationEtablissement)

QV_INSTANCIATEUR_NET_DOR(RELATIONORIENTATIONETABLISSEMENT, &TInstanciateurRelationOrientationEtablissement::Instancier)

}  // namespace qv
