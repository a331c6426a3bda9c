/*
 * Passes the instantiating function of TInstanciateurInternetListeReponse to the stored-table
 * macro under the key INTERNETLISTEREPONSE.
 */
#include "school/stored/publication/NetTableDor_InternetListeReponse.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/contacts/TableDor_InternetListeReponse.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETLISTEREPONSE, &TInstanciateurInternetListeReponse::Instancier)

}  // namespace qv
