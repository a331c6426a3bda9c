// The import reports kept with the school base: each names the stored file of its report in the
// external-files table (0 when the file is gone), when and by whom it was made, and the products
// whose users may read it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/Version.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeRapportDImport(C)      \
  C(Cardinal, Ident)                         \
  C(String, Libelle)                         \
  C(TDateTime, Date)                         \
  C(Cardinal, Createur)                      \
  C(Cardinal, NumeroFichierExterne)          \
  C(TypeProduitsMessage, ProduitsUtilisateurs)
QV_ENREGISTREMENT(TypeRapportDImport)

class TXiRapportDImport : public TXiClientServeur<TypeRapportDImport> {
  QV_CLASSE(TXiRapportDImport)
 public:
  explicit TXiRapportDImport(TTableVlt<TXiFichierExterne>* AFichiersExternes);

  // NumeroFichierExterne towards the external files, 0 allowed.
  void DeclarerReferences() override;

 private:
  TTableVlt<TXiFichierExterne>* FFichiersExternes;
};

}  // namespace qv
