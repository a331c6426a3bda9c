#include "school/tables/core/TableDor_CompagnieAssurance.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCompagnieAssurance, TXiClientServeur<TypeCompagnieAssurance>)

TXiCompagnieAssurance::TXiCompagnieAssurance() { FIndexNom = CreerIndex(true, {u"Nom"}); }

QV_FABRIQUE_TABLE_VLT(TXiCompagnieAssurance)

}  // namespace qv
