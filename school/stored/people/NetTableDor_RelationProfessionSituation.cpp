/*
 * Ties the stored name RELATIONPROFESSIONSITUATION to its instantiator's Instancier; no conversion
 * is written by hand.
 */
#include "school/stored/people/NetTableDor_RelationProfessionSituation.h"

#include "school/tables/people/TableDor_RelationProfessionSituation.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFESSIONSITUATION, &TInstanciateurRelationProfessionSituation::Instancier)

}  // namespace qv
