#include "tables/TableDor.h"

#include "core/base/Chaines.h"

namespace qv {

String NomReduit(StringView ANom) { return ConvertirViaEncodage(ANom, TEncoding::ASCII()); }

namespace {

// Whether two ASCII texts are the same but for the case of their letters: the French collation
// at primary strength then finds them equal (case weighs at the third level only, and no ASCII
// sequence contracts). False for any other pair, which the collation compares.
bool AsciiMemesSaufCasse(StringView A, StringView B) noexcept {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    const char16_t X = A[I], Y = B[I];
    if ((X | Y) >= 0x80) return false;
    if (X == Y) continue;
    const char16_t Minuscule = static_cast<char16_t>(X | 0x20);
    if (Minuscule != (Y | 0x20) || Minuscule < u'a' || Minuscule > u'z') return false;
  }
  return true;
}

}  // namespace

bool ChainesDifferentesSansCasseNiAccents(StringView ATexte1, StringView ATexte2) {
  const StringView A = Trim(ATexte1), B = Trim(ATexte2);
  // Most addresses and names compared are ASCII, often the same text in other capitals.
  if (AsciiMemesSaufCasse(A, B)) return false;
  return ComparerChainesSansCasse(A, B) != 0;
}

}  // namespace qv
