/*
 * Expands the conversion macro of the option links, adds the current layout's copies, which leave
 * a deletion's record unconverted, then ties the stored name to Instancier.
 */
#include "school/stored/people/NetTableDor_RelationSpecialiteOption.h"

#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"

namespace qv {

QV_CONVERSIONS_RelationSpecialiteOption
QV_COPIES_SANS_SUPPRESSION(TNetRelationSpecialiteOption, TypeNetRelationSpecialiteOption, TypeRelationSpecialiteOption)

QV_INSTANCIATEUR_NET_DOR(RELATIONSPECIALITEOPTION, &TInstanciateurRelationSpecialiteOption::Instancier)

}  // namespace qv
