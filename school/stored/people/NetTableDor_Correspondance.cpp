#include "school/stored/people/NetTableDor_Correspondance.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/timetable/TableDor_Correspondance.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CORRESPONDANCE, &TInstanciateurCorrespondance::Instancier)

}  // namespace qv
