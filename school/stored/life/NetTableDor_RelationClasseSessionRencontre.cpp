#include "school/stored/life/NetTableDor_RelationClasseSessionRencontre.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSESESSIONRENCONTRE, &TInstanciateurRelationClasseSessionRencontre::Instancier)

}  // namespace qv
