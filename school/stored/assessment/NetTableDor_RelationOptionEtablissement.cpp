#include "school/stored/assessment/NetTableDor_RelationOptionEtablissement.h"

#include "school/tables/contacts/TableDor_RelationOptionEtablissement.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteOption.h"
#include "school/tables/core/TableDor_Etablissement.h"

namespace qv {

QV_CONVERSIONS_RelationOptionEtablissement
QV_COPIES_SANS_SUPPRESSION(TNetRelationOptionEtablissement, TypeNetRelationOptionEtablissement,
                           TypeRelationOptionEtablissement)

QV_INSTANCIATEUR_NET_DOR(RELATIONOPTIONETABLISSEMENT, &TInstanciateurRelationOptionEtablissement::Instancier)

}  // namespace qv
