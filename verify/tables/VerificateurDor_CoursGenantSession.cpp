/*
 * Gives the verifier of this table its reference correctors and one check of its own. Rows whose
 * session or course reference fails are deleted by the correctors; the check then reads the course
 * behind the row and refuses a class council or a father course.
 */
#include "verify/tables/VerificateurDor_CoursGenantSession.h"

#include "core/base/Format.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCoursGenantSession_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroSession"), Supprime(u"NumeroCours")};
  return cCorrecteurs;
}

void TVerificateurCoursGenantSession::AjouterVerificateurs() {
  TVerificateurCoursGenantSession_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurParenteCoursDeCoursGenantSession>());
}

void TVerificateurParenteCoursDeCoursGenantSession::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  TypeCoursGenantSession G{};
  TypeCours C{};
  // A row or course that cannot be read leaves AErreur null: a course number that leads nowhere is
  // the business of the correctors, not of this check.
  if (!Cours || !XiObj()->LireArticle(ANumero, &G) || !Cours->LireArticle(G.NumeroCours, C)) return;
  if (C.StatutCours == ConseilDeClasse || C.Parente == CoursPere)
    GenerationErreurStandard(Format(u"Statut Cours incorrect pour le CoursGenantSession %d (cours=%d)", {ANumero, G.NumeroCours}),
                             ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurCoursGenantSession, TXiCoursGenantSession)

}  // namespace qv
