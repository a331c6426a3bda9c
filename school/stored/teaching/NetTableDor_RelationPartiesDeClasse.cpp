/*
 * Passes the instantiator of the RELATIONPARTIESDECLASSE table to the registration macro, with no
 * conversion of its own.
 */
#include "school/stored/teaching/NetTableDor_RelationPartiesDeClasse.h"

#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPARTIESDECLASSE, &TInstanciateurRelationPartiesDeClasse::Instancier)

}  // namespace qv
