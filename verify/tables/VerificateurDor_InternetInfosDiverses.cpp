/*
 * Mixes three outcomes of a lost reference: the line goes with its category, stays with an emptied
 * NumeroEnumere, or has its individual and his kind cleared together by a corrector built on its
 * record type.
 */
#include "verify/tables/VerificateurDor_InternetInfosDiverses.h"

#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "verify/tables/CorrecteurValeurIndividu.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetInfosDiverses_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCategorie"),
      Efface(u"NumeroEnumere"),
      Propre(u"NumeroIndividu", &CreerCorrecteur<TCorrecteurValeurIndividu<TypeInternetInfosDiverses>>),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetInfosDiverses, TXiInternetInfosDiverses)

}  // namespace qv
