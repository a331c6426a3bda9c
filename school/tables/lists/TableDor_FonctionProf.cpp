/*
 * Creates, with the table, its set of built-in functions and the index on their origin.
 */
#include "school/tables/lists/TableDor_FonctionProf.h"

#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

TXiFonctionProf::TXiFonctionProf() : NumerosFonctionsPredefinies(new TEnsembleNumerosArticles(this)) {
  FIndexOrigine = CreerIndexOrigineCreation(*this);
}

}  // namespace qv
