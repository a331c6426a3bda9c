#include "school/stored/life/NetTableDor_RelationEntrepriseMetier.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONENTREPRISEMETIER, &TInstanciateurRelationEntrepriseMetier::Instancier)

}  // namespace qv
