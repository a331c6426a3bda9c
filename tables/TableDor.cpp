#include "tables/TableDor.h"

#include "core/base/Chaines.h"

namespace qv {

String NomReduit(StringView ANom) { return ConvertirViaEncodage(ANom, TEncoding::ASCII()); }

bool ChainesDifferentesSansCasseNiAccents(StringView ATexte1, StringView ATexte2) {
  return ComparerChainesSansCasse(Trim(ATexte1), Trim(ATexte2)) != 0;
}

}  // namespace qv
