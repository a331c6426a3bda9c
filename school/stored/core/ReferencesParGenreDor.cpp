/*
 * Finds a table by name in the school base, then passes it with the value to the ident/number
 * conversion for the direction asked.
 */
#include "school/stored/core/ReferencesParGenreDor.h"

#include "school/tables/core/BaseXiVlt.h"

namespace qv {

Cardinal ConvertirReferenceNommee(const TNetXiDor& ATable, std::string_view ANomTable, Cardinal AValeur,
                                  bool AObligatoire, bool ALire, TRef<IErreur>& AErreur) {
  // Null when there is no base or it is not a TBaseXiDor; the conversion below still runs, with a
  // null table, and alone decides the result.
  const auto* Base = dynamic_cast<const TBaseXiDor*>(ATable.GetBaseXi());
  const TXiClientServeur_* T = Base ? Base->TableNommee(ANomTable) : nullptr;
  return ALire ? IdentVersNumero(T, AValeur, AObligatoire, 0, false, AErreur, &ATable)
               : NumeroVersIdent(T, AValeur, AObligatoire, 0, false, AErreur, &ATable);
}

}  // namespace qv
