#include "school/stored/people/InitialisationSchoolStore.h"

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetTablesAnciennesDor.h"

namespace qv {

void InitialiserSchoolStore() {
  RetablirInstanciateursNetDor();
  RecenserInstanciateursAnciensDor();
  InitialiserParametresBaseDor();
}

}  // namespace qv
