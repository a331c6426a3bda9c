/*
 * Declares the event's individual as its one reference, with a corrector built on the record's
 * type, since the kind has to be cleared along with the number.
 */
#include "verify/tables/VerificateurDor_InternetEvenement.h"

#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "verify/tables/CorrecteurValeurIndividu.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetEvenement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Propre(u"NumeroIndividu", &CreerCorrecteur<TCorrecteurValeurIndividu<TypeInternetEvenement>>),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetEvenement, TXiInternetEvenement)

}  // namespace qv
