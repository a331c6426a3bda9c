/*
 * Keeps a disciplinary pole whose coordinator is gone: its one declared reference,
 * NumeroCoordinateur, is cleared and the record stays in TXiPoleDisciplinaire.
 */
#include "verify/tables/VerificateurDor_PoleDisciplinaire.h"

#include "school/tables/people/TableDor_PoleDisciplinaire.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPoleDisciplinaire_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCoordinateur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPoleDisciplinaire, TXiPoleDisciplinaire)

}  // namespace qv
