/*
 * Supplies the shared table verifier with two deleting reference rules and a check of the places;
 * the check reports, and its base class carries the deletion.
 */
#include "verify/tables/VerificateurDor_AbsenceRessource.h"

#include "school/tables/life/TableDor_AbsenceRessource.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurAbsenceRessource_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroMotif"), Supprime(u"NumeroRessource")};
  return cCorrecteurs;
}

void TVerificateurAbsenceRessource::AjouterVerificateurs() {
  TVerificateurAbsenceRessource_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDatesDAbsenceRessource>());
}

void TVerificateurDatesDAbsenceRessource::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  // Cleared first, as a null error means that the article passed.
  AErreur = nullptr;
  TypeAbsenceRessource A{};
  XiObj()->LireArticle(ANumero, &A);
  // The comparison is strict: an absence from place 12 to 12 passes, one from 12 to 11 is
  // reported.
  if (A.PlaceFin < A.PlaceDebut) GenerationErreurStandard(u"Place début > place fin pour absence", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurAbsenceRessource, TXiAbsenceRessource)

}  // namespace qv
