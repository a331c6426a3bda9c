/*
 * Registers the instantiator of the items of the questionnaires' answer lists under
 * INTERNETLISTEREPONSE; no conversion is hand-written here.
 */
#include "school/stored/communication/NetTableDor_InternetListeReponse.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetListeReponse.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETLISTEREPONSE, &TInstanciateurInternetListeReponse::Instancier)

}  // namespace qv
