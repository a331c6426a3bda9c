/*
 * Registers the instantiator of the published menus' foods under INTERNETALIMENT; no conversion is
 * hand-written here.
 */
#include "school/stored/communication/NetTableDor_InternetAliment.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetAliment.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETALIMENT, &TInstanciateurInternetAliment::Instancier)

}  // namespace qv
