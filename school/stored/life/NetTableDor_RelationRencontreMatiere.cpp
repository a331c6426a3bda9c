#include "school/stored/life/NetTableDor_RelationRencontreMatiere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONRENCONTREMATIERE, &TInstanciateurRelationRencontreMatiere::Instancier)

}  // namespace qv
