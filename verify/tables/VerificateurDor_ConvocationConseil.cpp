/*
 * Removes council summonses that cannot stand: those whose council or summoned person is gone,
 * those with a genre out of range, and those that double a president's summons. Both added checks
 * only test and report, leaving the deletion to their common base class.
 */
#include "verify/tables/VerificateurDor_ConvocationConseil.h"

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurConvocationConseil_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroConseil"),
      Supprime(u"NumeroConvoque"),
  };
  return cCorrecteurs;
}

void TVerificateurConvocationConseil::AjouterVerificateurs() {
  TVerificateurConvocationConseil_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreParticipantDeConvocationConseil>());
  AjouterVerificationArticle(std::make_unique<TVerificateurConvocationDePersonnell>());
}

void TVerificateurGenreParticipantDeConvocationConseil::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeConvocationConseil C{};
  XiObj()->LireArticle(ANumero, &C);
  // GCC_AutrePersonnel is the last value accepted; the next one up is reported.
  if (static_cast<Integer>(C.GenreConvoque) > static_cast<Integer>(GCC_AutrePersonnel))
    AErreur = NouvelleErreur(u"GenreConvoque incorrect pour le ConvocationConseil numéro " + IntToStr(ANumero));
}

void TVerificateurConvocationDePersonnell::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // GetNumeroConvocation is called on the concrete table, hence the cast; on another table the
  // check reports nothing.
  const auto* Convocations = dynamic_cast<const TXiConvocationConseil*>(XiObj());
  if (!Convocations) return;
  TypeConvocationConseil C{};
  XiObj()->LireArticle(ANumero, &C);
  // Looks for a president's summons of the same person to the same council, 0 meaning there is
  // none. Only the GCC_AutrePersonnel side is tested, so of the two records just this one is
  // reported.
  if (C.GenreConvoque == GCC_AutrePersonnel &&
      Convocations->GetNumeroConvocation(GCC_President, C.NumeroConvoque, C.NumeroConseil) != 0)
    AErreur = NouvelleErreur(
        u"Un personnel a ete ajoute dans le conseil en tant que president et en tant que autrepersonnel" + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurConvocationConseil, TXiConvocationConseil)

}  // namespace qv
