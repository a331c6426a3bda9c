#include "school/stored/life/NetTableDor_DomaineProfessionnel.h"

#include "school/tables/life/TableDor_DomaineProfessionnel.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DOMAINEPROFESSIONNEL, &TInstanciateurDomaineProfessionnel::Instancier)

}  // namespace qv
