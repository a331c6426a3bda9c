/*
 * Registers the instantiator of the stored kinships, with no conversion written by hand.
 */
#include "school/stored/assessment/NetTableDor_LienParente.h"

#include "school/tables/contacts/TableDor_LienParente.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(LIENPARENTE, &TInstanciateurLienParente::Instancier)

}  // namespace qv
