/*
 * Registers the instantiator of the coefficient sets' layouts.
 */
#include "school/stored/assessment/NetTableDor_RelationEleveJeuCoefficient.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVEJEUCOEFFICIENT, &TInstanciateurRelationEleveJeuCoefficient::Instancier)

}  // namespace qv
