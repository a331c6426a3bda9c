/*
 * Ties the stored name RELATIONPROFESSEURPREVISIONNEL to its build-written instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProfesseurPrevisionnel.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFESSEURPREVISIONNEL, &TInstanciateurRelationProfesseurPrevisionnel::Instancier)

}  // namespace qv
