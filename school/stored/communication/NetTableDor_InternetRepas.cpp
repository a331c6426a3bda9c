/*
 * Passes the published meals' layout instantiator to the registration macro, under the table's
 * stored name.
 */
#include "school/stored/communication/NetTableDor_InternetRepas.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetRepas.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETREPAS, &TInstanciateurInternetRepas::Instancier)

}  // namespace qv
