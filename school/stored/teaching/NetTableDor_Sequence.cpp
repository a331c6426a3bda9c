/*
 * Registers the instantiator of the SEQUENCE table under its stored name.
 */
#include "school/stored/teaching/NetTableDor_Sequence.h"

#include "school/tables/teaching/TableDor_Sequence.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SEQUENCE, &TInstanciateurSequence::Instancier)

}  // namespace qv
