/*
 * Registers the instantiator of the questionnaires' answer lists under INTERNETENUMERE; no
 * conversion is hand-written here.
 */
#include "school/stored/communication/NetTableDor_InternetEnumere.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETENUMERE, &TInstanciateurInternetEnumere::Instancier)

}  // namespace qv
