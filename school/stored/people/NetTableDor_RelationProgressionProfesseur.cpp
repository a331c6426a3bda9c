/*
 * Ties the stored name RELATIONPROGRESSIONPROFESSEUR to the Instancier of its instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProgressionProfesseur.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROGRESSIONPROFESSEUR, &TInstanciateurRelationProgressionProfesseur::Instancier)

}  // namespace qv
