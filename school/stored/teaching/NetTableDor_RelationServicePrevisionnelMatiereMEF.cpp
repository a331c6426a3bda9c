/*
 * Registers the instantiator of the RELATIONSERVICEPREVISIONNELMATIEREMEF table under its stored
 * name.
 */
#include "school/stored/teaching/NetTableDor_RelationServicePrevisionnelMatiereMEF.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONSERVICEPREVISIONNELMATIEREMEF, &TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier)

}  // namespace qv
