/*
 * Looks departements up by code, either as given or after putting the code in its stored form.
 */
#include "school/tables/lists/TableDor_Departement.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"

namespace qv {

String NormaliserCodeDepartement(StringView ATexte) {
  if (ATexte.empty()) return String();
  String R = MajusculesFr(Trim(ATexte));
  Int64 LValeur = 0;
  // Only numbers are padded: "1" becomes "01", then "001", while "2A" is no number and stays.
  if (EssayerEntierDecimal(R, LValeur))
    while (R.size() <= 2) R.insert(0, 1, u'0');
  return R;
}

Cardinal TXiDepartement::ChercherParCodeExact(const String& ACode) const {
  TypeDepartement LCle{};
  LCle.Code = ACode;
  return NumeroDeCle(FIndexCode, LCle);
}

Cardinal TXiDepartement::ChercherParCode(StringView ACode) const {
  return ChercherParCodeExact(NormaliserCodeDepartement(ACode));
}

}  // namespace qv
