/*
 * Passes the instantiating function of TInstanciateurInternetAliment to the stored-table macro
 * under the key INTERNETALIMENT.
 */
#include "school/stored/publication/NetTableDor_InternetAliment.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/contacts/TableDor_InternetAliment.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETALIMENT, &TInstanciateurInternetAliment::Instancier)

}  // namespace qv
