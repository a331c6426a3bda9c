#include "school/stored/life/NetTableDor_Metier.h"

#include "school/tables/life/TableDor_Metier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(METIER, &TInstanciateurMetier::Instancier)

}  // namespace qv
