/*
 * Registers the instantiator of the links between news items and the establishment's documents,
 * whose single layout needs no conversion written by hand here.
 */
#include "school/stored/communication/NetTableDor_InternetRelationActualiteDocJointEtablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT,
                         &TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier)

}  // namespace qv
