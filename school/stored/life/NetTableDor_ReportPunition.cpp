#include "school/stored/life/NetTableDor_ReportPunition.h"

#include "school/tables/assessment/TableDor_ReportPunition.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(REPORTPUNITION, &TInstanciateurReportPunition::Instancier)

}  // namespace qv
