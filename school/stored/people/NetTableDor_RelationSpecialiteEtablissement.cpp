/*
 * Expands the conversion macro of the speciality offers, with the track and establishment tables
 * included, then ties the stored name to Instancier.
 */
#include "school/stored/people/NetTableDor_RelationSpecialiteEtablissement.h"

#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

QV_CONVERSIONS_RelationSpecialiteEtablissement

QV_INSTANCIATEUR_NET_DOR(RELATIONSPECIALITEETABLISSEMENT, &TInstanciateurRelationSpecialiteEtablissement::Instancier)

}  // namespace qv
