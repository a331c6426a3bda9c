/*
 * Ties the stored name RELATIONPROFAHE to its build-written instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProfAHE.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFAHE, &TInstanciateurRelationProfAHE::Instancier)

}  // namespace qv
