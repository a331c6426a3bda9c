/*
 * Registers the instantiator that gives a base its stored LIENPARENTE table.
 */
#include "school/stored/people/NetTableDor_LienParente.h"

#include "school/tables/people/TableDor_LienParente.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(LIENPARENTE, &TInstanciateurLienParente::Instancier)

}  // namespace qv
