/*
 * Ties the stored name RELATIONPROFSINCOMPATIBLES to the Instancier of its instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProfsIncompatibles.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFSINCOMPATIBLES, &TInstanciateurRelationProfsIncompatibles::Instancier)

}  // namespace qv
