/*
 * Ties the stored name MOTIFDESORTIE to the function that instantiates its layouts.
 */
#include "school/stored/lists/NetTableDor_MotifDeSortie.h"

#include "school/tables/lists/TableDor_MotifDeSortie.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(MOTIFDESORTIE, &TInstanciateurMotifDeSortie::Instancier)

}  // namespace qv
