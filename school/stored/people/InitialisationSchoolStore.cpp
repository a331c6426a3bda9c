#include "school/stored/people/InitialisationSchoolStore.h"

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/stored/people/VltColon.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {

void InitialiserSchoolStore() {
  RetablirInstanciateursNetDor();
  RecenserInstanciateursAnciensDor();
  InitialiserParametresBaseDor();
  TResultatFichierExterne::DeclarerClasse();
  // The catalogue of list columns is built once for the process.
  if (!CatalogueColonnes()) ConstruireCatalogueColonnes();
}

}  // namespace qv
