/*
 * Registers the instantiator of the stored table RELATIONCLASSEPREVMEF under that name.
 */
#include "school/stored/timetable/NetTableDor_RelationClassePrevMEF.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSEPREVMEF, &TInstanciateurRelationClassePrevMEF::Instancier)

}  // namespace qv
