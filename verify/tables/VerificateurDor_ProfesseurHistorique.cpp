/*
 * Hands the inherited verifier a one-entry table that clears NumeroCivilite; the table is static,
 * so the returned span stays valid after the call.
 */
#include "verify/tables/VerificateurDor_ProfesseurHistorique.h"

#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurProfesseurHistorique_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCivilite"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurProfesseurHistorique, TXiProfesseurHistorique)

}  // namespace qv
