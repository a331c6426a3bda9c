/*
 * Registers the instantiator of the links between events and the establishment's documents, whose
 * single layout needs no conversion written by hand here.
 */
#include "school/stored/communication/NetTableDor_InternetRelationEvenementDocJointEtablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT,
                         &TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier)

}  // namespace qv
