/*
 * Passes the instantiating function of
 * TInstanciateurInternetRelationActualiteDocJointEtablissement to the stored-table macro, under
 * the key INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT.
 */
#include "school/stored/publication/NetTableDor_InternetRelationActualiteDocJointEtablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/contacts/TableDor_InternetRelationActualiteDocJointEtablissement.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT,
                         &TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier)

}  // namespace qv
