/*
 * Passes the instantiator of the meal foods' stored layouts to the registration macro, under the
 * table's stored name.
 */
#include "school/stored/communication/NetTableDor_InternetRelationRepasAliment.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONREPASALIMENT, &TInstanciateurInternetRelationRepasAliment::Instancier)

}  // namespace qv
