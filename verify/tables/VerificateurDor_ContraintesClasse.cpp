/*
 * Checks that a constraint record has exactly one referencing article, with a reusable check that
 * takes its two messages from the derived class. Tester counts and stores, Corriger acts on the
 * stored count, so they must run in that order on the same record.
 */
#include "verify/tables/VerificateurDor_ContraintesClasse.h"

#include "school/tables/people/TableDor_ContraintesClasse.h"

namespace qv {

void TVerificateurContraintesClasse::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUnSeulReferencementDeContraintesClasse>());
}

void TVerificationUnSeulReferencement::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // One is the only count that leaves AErreur null; 0 and 2 each raise their own message.
  FNbreReferencants = XiObj()->NombreReferencements(ANumero);
  if (FNbreReferencants > 1) GenerationErreurStandard(FTropReference, ANumero, AErreur);
  else if (FNbreReferencants == 0) GenerationErreurStandard(FNonReference, ANumero, AErreur);
}

void TVerificationUnSeulReferencement::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FNbreReferencants == 0) {
    // Unguarded: the table's refusal ends the run.
    XiObj()->Supprimer(ANumero);
    AOptions.SetArret(true);
    return;
  }
  // With several references nothing is changed, so another test would give the same count and is
  // not requested.
  AOptions.SetArret(false);
  AOptions.Retester = false;
}

TVerificateurUnSeulReferencementDeContraintesClasse::TVerificateurUnSeulReferencementDeContraintesClasse()
    : TVerificationUnSeulReferencement(u"Article est trop référencé !!! Il faut penser à mettre dans le "
                                       u"ModifierContraintesClasse des tables référencantes pour empêcher le "
                                       u"multiréférencement",
                                       u"Article n'est pas référencé !!!") {}

QV_VERIFICATEUR_TABLE(TVerificateurContraintesClasse, TXiContraintesClasse)

}  // namespace qv
