/*
 * Registers the instantiator of ELEVE before those of the older tables, as loads follow
 * registration order, then the parameter blocks.
 */
#include "school/store/InitialisationSchoolStore.h"

#include "school/store/NetParametresBaseDor.h"
#include "school/store/NetTableDor_Eleve.h"
#include "school/store/NetTablesAnciennesDor.h"

namespace qv {

void InitialiserSchoolStore() {
  RecenserInstanciateurNet(u"ELEVE", &TInstanciateurEleve::Instancier);
  RecenserInstanciateursAnciensDor();
  InitialiserParametresBaseDor();
}

}  // namespace qv
