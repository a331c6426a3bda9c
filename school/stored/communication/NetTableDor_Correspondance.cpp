/*
 * Registers the correspondences' instantiator under the stored name CORRESPONDANCE; no field is
 * converted by hand here.
 */
#include "school/stored/communication/NetTableDor_Correspondance.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_Correspondance.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CORRESPONDANCE, &TInstanciateurCorrespondance::Instancier)

}  // namespace qv
