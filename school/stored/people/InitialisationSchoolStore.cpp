#include "school/stored/people/InitialisationSchoolStore.h"

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/stored/people/VltColon.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableCP_FichierExterne.h"

namespace qv {

void InitialiserSchoolStore() {
  RetablirInstanciateursNetDor();
  RecenserInstanciateursAnciensDor();
  InitialiserParametresBaseDor();
  // The external files follow the base file when it is renamed or moved.
  RecenserHookCheminBase([](TBaseXiDor* ABaseXi, const String& AChemin) {
    if (auto* Fichiers = ABaseXi ? ABaseXi->ChercherTable<TXiFichierExterne>() : nullptr) Fichiers->SetCheminBase(AChemin);
  });
  TResultatFichierExterne::DeclarerClasse();
  // The catalogue of list columns is built once for the process.
  if (!CatalogueColonnes()) ConstruireCatalogueColonnes();
}

}  // namespace qv
