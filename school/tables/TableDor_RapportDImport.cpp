/*
 * Defines the import report table, whose records refer to external files through
 * NumeroFichierExterne. The constructor only keeps the file table's pointer, which
 * DeclarerReferences later uses after the inherited declarations.
 */
#include "school/tables/TableDor_RapportDImport.h"

#include "school/tables/FabriqueTablesVlt.h"

#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRapportDImport, TXiClientServeur<TypeRapportDImport>)

TXiRapportDImport::TXiRapportDImport(TTableVlt<TXiFichierExterne>* AFichiersExternes) : FFichiersExternes(AFichiersExternes) {}

void TXiRapportDImport::DeclarerReferences() {
  TXiClientServeur<TypeRapportDImport>::DeclarerReferences();
  DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, true);
}

QV_FABRIQUE_TABLE_VLT(TXiRapportDImport)

}  // namespace qv
