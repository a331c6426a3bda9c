/*
 * Registers the instantiator of the travel times' stored layout under the name TRAJETSITE.
 */
#include "school/stored/teaching/NetTableDor_TrajetSite.h"

#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/teaching/TableDor_TrajetSite.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(TRAJETSITE, &TInstanciateurTrajetSite::Instancier)

}  // namespace qv
