/*
 * Passes the instantiating function of TInstanciateurInternetEnumere to the stored-table macro
 * under the key INTERNETENUMERE.
 */
#include "school/stored/publication/NetTableDor_InternetEnumere.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/contacts/TableDor_InternetEnumere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETENUMERE, &TInstanciateurInternetEnumere::Instancier)

}  // namespace qv
