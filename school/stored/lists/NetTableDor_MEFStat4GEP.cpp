#include "school/stored/lists/NetTableDor_MEFStat4GEP.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(MEFSTAT4GEP, &TInstanciateurMEFStat4GEP::Instancier)

}  // namespace qv
