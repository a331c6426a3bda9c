/*
 * Sets up the functions table: the set of built-in numbers is bound to this very table, and the
 * origin gets its index.
 */
#include "school/tables/core/TableDor_FonctionProf.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiFonctionProf, TXiFonctionProf_Base)

TXiFonctionProf::TXiFonctionProf() : NumerosFonctionsPredefinies(new TEnsembleNumerosArticles(this)) {
  FIndexOrigine = CreerIndexOrigineCreation(*this);
}

QV_FABRIQUE_TABLE_VLT(TXiFonctionProf)

}  // namespace qv
