#include "school/stored/life/NetTableDor_Metier.h"

#include "school/tables/contacts/TableDor_Metier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(METIER, &TInstanciateurMetier::Instancier)

}  // namespace qv
