/*
 * Takes the links' conversions from the schema's macro and ties their stored name to the
 * instantiator; the included tables are those the links refer to.
 */
#include "school/stored/assessment/NetTableDor_RelationSpecialiteEtablissement.h"

#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/contacts/TableDor_Specialite.h"
#include "school/tables/core/TableDor_Etablissement.h"

namespace qv {

QV_CONVERSIONS_RelationSpecialiteEtablissement

QV_INSTANCIATEUR_NET_DOR(RELATIONSPECIALITEETABLISSEMENT, &TInstanciateurRelationSpecialiteEtablissement::Instancier)

}  // namespace qv
