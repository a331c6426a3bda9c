#include "school/stored/life/NetTableDor_RelationRencontreResponsable.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONRENCONTRERESPONSABLE, &TInstanciateurRelationRencontreResponsable::Instancier)

}  // namespace qv
