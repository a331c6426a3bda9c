#include "school/stored/life/NetTableDor_RelationEntrepriseMetier.h"

#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_Metier.h"
#include "school/tables/contacts/TableDor_RelationEntrepriseMetier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONENTREPRISEMETIER, &TInstanciateurRelationEntrepriseMetier::Instancier)

}  // namespace qv
