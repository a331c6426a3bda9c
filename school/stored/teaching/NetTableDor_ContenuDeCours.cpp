/*
 * Ties the stored name CONTENUDECOURS to the instantiator that declares its table.
 */
#include "school/stored/teaching/NetTableDor_ContenuDeCours.h"

#include "school/tables/teaching/TableDor_ContenuDeCours.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CONTENUDECOURS, &TInstanciateurContenuDeCours::Instancier)

}  // namespace qv
