/*
 * Declares one reference, NumeroFichierExterne, whose loss empties the field: the category itself
 * stays, as no entry here deletes it.
 */
#include "verify/tables/VerificateurDor_InternetCategorie.h"

#include "school/tables/communication/TableDor_InternetCategorie.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInternetCategorie_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroFichierExterne"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInternetCategorie, TXiInternetCategorie)

}  // namespace qv
