#include "school/store/InitialisationSchoolStore.h"

#include "school/store/NetTableDor_Eleve.h"

namespace qv {

void InitialiserSchoolStore() { RecenserInstanciateurNet(&TInstanciateurEleve::Instancier); }

}  // namespace qv
