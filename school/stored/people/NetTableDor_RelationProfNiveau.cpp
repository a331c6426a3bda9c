/*
 * Ties the stored name RELATIONPROFNIVEAU to its build-written instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProfNiveau.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFNIVEAU, &TInstanciateurRelationProfNiveau::Instancier)

}  // namespace qv
