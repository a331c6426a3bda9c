#include "school/stored/life/NetTableDor_ReportPunition.h"

#include "school/tables/life/TableDor_ReportPunition.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(REPORTPUNITION, &TInstanciateurReportPunition::Instancier)

}  // namespace qv
