#include "school/stored/life/NetTableDor_RelationStageProfesseur.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONSTAGEPROFESSEUR, &TInstanciateurRelationStageProfesseur::Instancier)

}  // namespace qv
