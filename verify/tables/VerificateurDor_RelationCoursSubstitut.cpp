/*
 * Checks the substitutions of courses in two stages: the declared references first, then two tests
 * that read the link and look its courses up in TXiCours. The tests report through AErreur and
 * change nothing themselves; a null AErreur on return means the link passed or could not be
 * judged.
 */
#include "verify/tables/VerificateurDor_RelationCoursSubstitut.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationCoursSubstitut_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroCoursNormal"),
                                                                 Supprime(u"NumeroCoursSubstitut")};
  return cCorrecteurs;
}

void TVerificateurRelationCoursSubstitut::AjouterVerificateurs() {
  // The base's correctors go in first, so the two tests below are registered after the checks on
  // lost references.
  TVerificateurRelationCoursSubstitut_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut>());
  AjouterVerificationArticle(std::make_unique<TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut>());
}

void TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  TypeRelationCoursSubstitut R{};
  // The normal course has to be placed on the weeks of R.Domaine. Without the course table, or
  // with an unreadable link, nothing is reported.
  if (Cours && XiObj()->LireArticle(ANumero, &R) && !Cours->EstPlaceSurDomaine(R.NumeroCoursNormal, R.Domaine))
    GenerationErreurStandard(u"NumeroCoursNormal incorrect", ANumero, AErreur);
}

void TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  TypeRelationCoursSubstitut R{};
  TypeCours C{};
  // An unreadable substitute is passed over here: its lost reference belongs to the corrector of
  // NumeroCoursSubstitut.
  if (!Cours || !XiObj()->LireArticle(ANumero, &R) || !Cours->LireArticle(R.NumeroCoursSubstitut, C)) return;
  // Three statuses are accepted; a substitute with any other status makes the link faulty.
  if (C.StatutCours != EnseignementRemplacement && C.StatutCours != EnseignementAnnule &&
      C.StatutCours != EnseignementPermanence)
    GenerationErreurStandard(u"NumeroCoursSubstitut incorrect", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationCoursSubstitut, TXiRelationCoursSubstitut)

}  // namespace qv
