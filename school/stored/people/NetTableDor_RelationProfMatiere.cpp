/*
 * Ties the stored name RELATIONPROFMATIERE to its build-written instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProfMatiere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFMATIERE, &TInstanciateurRelationProfMatiere::Instancier)

}  // namespace qv
