/*
 * Converts example codes to origins and back through one array, an origin being its code's index
 * plus one: " s2 " matches index 7 and gives origin 8, which gives back "S2".
 */
#include "school/tables/life/TableDor_SequenceAbsence.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"

namespace qv {

namespace {

// The example codes, in the order of their origins (from OCSA_Expl_M1).
const char16_t* const cCodesExemples[] = {u"M1", u"M2", u"M3", u"M4", u"M5", u"S0", u"S1", u"S2", u"S3", u"S4"};
// Stops the build when the number of codes and the last origin differ; it does not check their
// order.
static_assert(std::size(cCodesExemples) == OCSA_Expl_S4);

}  // namespace

TypeOrigineCreationSequenceAbsence TXiSequenceAbsence::OrigineCreationDeCode(StringView ACode) {
  const StringView Code = Trim(ACode);
  for (size_t I = 0; I < std::size(cCodesExemples); ++I)
    if (TextesEgaux(Code, cCodesExemples[I], STX_SansCasse)) return static_cast<TypeOrigineCreationSequenceAbsence>(I + 1);
  return OCSA_Utilisateur;
}

String TXiSequenceAbsence::CodeDOrigine(TypeOrigineCreationSequenceAbsence AOrigine) {
  // Origins above 10 would read past the array's end.
  if (AOrigine == OCSA_Utilisateur || AOrigine > OCSA_Expl_S4) return String();
  return cCodesExemples[AOrigine - 1];
}

}  // namespace qv
