/*
 * Expands the macros that define the option offers' conversions and registers their instantiator.
 */
#include "school/stored/people/NetTableDor_RelationOptionEtablissement.h"

#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

// The conversions' bodies come from the included headers, so a change to them is made there, not
// here.
QV_CONVERSIONS_RelationOptionEtablissement
QV_COPIES_SANS_SUPPRESSION(TNetRelationOptionEtablissement, TypeNetRelationOptionEtablissement,
                           TypeRelationOptionEtablissement)

QV_INSTANCIATEUR_NET_DOR(RELATIONOPTIONETABLISSEMENT, &TInstanciateurRelationOptionEtablissement::Instancier)

}  // namespace qv
