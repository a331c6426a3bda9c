#include "school/stored/life/NetTableDor_RelationSessionRencontreProfSalle.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONSESSIONRENCONTREPROFSALLE, &TInstanciateurRelationSessionRencontreProfSalle::Instancier)

}  // namespace qv
