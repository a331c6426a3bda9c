#include "school/stored/timetable/NetTableDor_InfosDemandeRemplacement.h"

#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DEMANDEREMPLACEMENT, &TInstanciateurInfosDemandeRemplacement::Instancier)

}  // namespace qv
