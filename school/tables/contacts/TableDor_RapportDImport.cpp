/*
 * Registers the import-report table, supplies its factory and adds its reference to the external
 * files.
 */
#include "school/tables/contacts/TableDor_RapportDImport.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/TableCP_FichierExterne.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)

TXiRapportDImport::TXiRapportDImport(TTableVlt<TXiFichierExterne>* AFichiersExternes) : FFichiersExternes(AFichiersExternes) {}

// The schema's own references are declared first; the file table is only pointed to, not owned.
void TXiRapportDImport::DeclarerReferences() {
  TXiRapportDImport_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, true);
}

QV_FABRIQUE_TABLE_VLT(TXiRapportDImport)

}  // namespace qv
