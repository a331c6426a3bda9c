/*
 * Ties the stored name RELATIONREMPLACANTMATIERE to the Instancier of its instantiator.
 */
#include "school/stored/people/NetTableDor_RelationRemplacantMatiere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONREMPLACANTMATIERE, &TInstanciateurRelationRemplacantMatiere::Instancier)

}  // namespace qv
