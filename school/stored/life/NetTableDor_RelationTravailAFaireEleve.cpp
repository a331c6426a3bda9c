#include "school/stored/life/NetTableDor_RelationTravailAFaireEleve.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONTRAVAILAFAIREELEVE, &TInstanciateurRelationTravailAFaireEleve::Instancier)

}  // namespace qv
