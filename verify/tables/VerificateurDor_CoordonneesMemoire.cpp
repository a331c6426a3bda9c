/*
 * Uses clearing correctors only, so a remembered address survives the loss of its town, department
 * or country and loses just the field concerned.
 */
#include "verify/tables/VerificateurDor_CoordonneesMemoire.h"

#include "school/tables/lists/TableDor_CoordonneesMemoire.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCoordonneesMemoire_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroVille"),
      Efface(u"NumeroDepartement"),
      Efface(u"NumeroPays"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurCoordonneesMemoire, TXiCoordonneesMemoire)

}  // namespace qv
