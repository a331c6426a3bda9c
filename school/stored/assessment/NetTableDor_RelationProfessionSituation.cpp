/*
 * Ties the stored name RELATIONPROFESSIONSITUATION to its instantiator; no conversion is written
 * by hand here.
 */
#include "school/stored/assessment/NetTableDor_RelationProfessionSituation.h"

#include "school/tables/contacts/TableDor_RelationProfessionSituation.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFESSIONSITUATION, &TInstanciateurRelationProfessionSituation::Instancier)

}  // namespace qv
