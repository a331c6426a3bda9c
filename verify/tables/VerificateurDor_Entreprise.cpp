/*
 * Declares six references, from the contact details to the head office, and empties each one when
 * lost, so that no lost reference deletes the company; static storage keeps the returned span
 * valid.
 */
#include "verify/tables/VerificateurDor_Entreprise.h"

#include "school/tables/people/TableDor_Entreprise.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurEntreprise_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCoordonnees"),
      Efface(u"NumeroDomaineProfessionnel"),
      Efface(u"NumeroCiviliteResponsable"),
      Efface(u"NumeroFonctionResponsable"),
      Efface(u"NumeroCompagnieAssurance"),
      Efface(u"NumeroSiegeSocial"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurEntreprise, TXiEntreprise)

}  // namespace qv
