#include "school/stored/life/NetTableDor_DomaineProfessionnel.h"

#include "school/tables/contacts/TableDor_DomaineProfessionnel.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DOMAINEPROFESSIONNEL, &TInstanciateurDomaineProfessionnel::Instancier)

}  // namespace qv
