/*
 * Ties the stored name RELATIONCLASSEMATIERE to the instantiator of its layout.
 */
#include "school/stored/teaching/NetTableDor_RelationClasseMatiere.h"

#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSEMATIERE, &TInstanciateurRelationClasseMatiere::Instancier)

}  // namespace qv
