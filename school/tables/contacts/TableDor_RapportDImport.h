// The import reports kept with the school base: each names the stored file of its report in the
// external-files table (0 when the file is gone), when and by whom it was made, and the products
// whose users may read it. The record and TXiRapportDImport_Base come from
// TableDor_RapportDImport.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/contacts/TableDor_RapportDImport.schema.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiRapportDImport : public TXiRapportDImport_Base {
  QV_CLASSE(TXiRapportDImport)
 public:
  explicit TXiRapportDImport(TTableVlt<TXiFichierExterne>* AFichiersExternes);

  // NumeroFichierExterne towards the external files, 0 allowed.
  void DeclarerReferences() override;

 private:
  TTableVlt<TXiFichierExterne>* FFichiersExternes;
};

}  // namespace qv
