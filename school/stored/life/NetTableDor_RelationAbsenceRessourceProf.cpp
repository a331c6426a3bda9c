#include "school/stored/life/NetTableDor_RelationAbsenceRessourceProf.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONABSENCERESSOURCEPROF, &TInstanciateurRelationAbsenceRessourceProf::Instancier)

}  // namespace qv
