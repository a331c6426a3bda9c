/*
 * Defines the country table, indexed by name, code and nationality; only the code may repeat.
 */
#include "school/tables/TableDor_Pays.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPays, TXiClientServeur<TypePays>)

TXiPays::TXiPays() {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexCode = CreerIndex(false, {u"Code"});
  FIndexNationalite = CreerIndex(true, {u"Nationalite"});
}

}  // namespace qv
