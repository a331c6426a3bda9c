/*
 * Passes the instantiating function of TInstanciateurInternetRelationRepasAliment to the
 * stored-table macro under the key INTERNETRELATIONREPASALIMENT.
 */
#include "school/stored/publication/NetTableDor_InternetRelationRepasAliment.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONREPASALIMENT, &TInstanciateurInternetRelationRepasAliment::Instancier)

}  // namespace qv
