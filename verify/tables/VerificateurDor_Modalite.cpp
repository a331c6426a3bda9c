/*
 * An election modality stays usable without its national-import counterpart, so a lost
 * NumeroModaliteGEP is emptied and the record is kept.
 */
#include "verify/tables/VerificateurDor_Modalite.h"

#include "school/tables/lists/TableDor_Modalite.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurModalite_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroModaliteGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurModalite, TXiModalite)

}  // namespace qv
