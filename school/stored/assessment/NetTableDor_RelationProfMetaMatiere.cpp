/*
 * Ties the stored name RELATIONPROFMETAMATIERE to the function that instantiates its layouts.
 */
#include "school/stored/assessment/NetTableDor_RelationProfMetaMatiere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFMETAMATIERE, &TInstanciateurRelationProfMetaMatiere::Instancier)

}  // namespace qv
