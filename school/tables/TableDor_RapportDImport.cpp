#include "school/tables/TableDor_RapportDImport.h"

#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRapportDImport, TXiClientServeur<TypeRapportDImport>)

TXiRapportDImport::TXiRapportDImport(TXiFichierExterne* AFichiersExternes) : FFichiersExternes(AFichiersExternes) {}

void TXiRapportDImport::DeclarerReferences() {
  TXiClientServeur<TypeRapportDImport>::DeclarerReferences();
  DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, true);
}

}  // namespace qv
