/*
 * Ties the stored name SOUSITEM to the function that instantiates its layout.
 */
#include "school/stored/assessment/NetTableDor_SousItem.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SOUSITEM, &TInstanciateurSousItem::Instancier)

}  // namespace qv
