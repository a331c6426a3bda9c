/*
 * Turns each table's declared rows into reference correctors and defines two ways to correct an
 * article. Both act only while NombreCorrections is 1 and ask for a new test; if the fault comes
 * back, the next call reports failure and stops.
 */
#include "verify/tables/VerificateurTableDor.h"

#include "store/ExceptionsNet.h"

namespace qv {

void TVerificateurTableDor::Initialiser() {
  TVerificateurTable::Initialiser();
  // Virtual call: a table's override runs here, after the inherited initialisation has emptied the
  // verifier.
  AjouterVerificateurs();
}

void TVerificateurTableDor::AjouterVerificateurs() {
  TBaseXiDor* Base = BaseXiDor();
  for (const TCorrecteurReferenceDeclare& C : CorrecteursReferences()) {
    TRef<ICorrecteurArticle> Correcteur;
    switch (C.Genre) {
      case TGenreCorrecteurReference::Suppression:
        Correcteur = TRef<ICorrecteurArticle>(qv::Creer<TCorrecteurSuppression>(true, C.Champ).get());
        break;
      case TGenreCorrecteurReference::Effacement:
        Correcteur = TRef<ICorrecteurArticle>(qv::Creer<TCorrecteurModification>(true, C.Champ, 0u).get());
        break;
      case TGenreCorrecteurReference::ArticleParDefaut:
        // The default article is read once, now; without a school base or a reader it is 0, as for
        // Effacement.
        Correcteur = TRef<ICorrecteurArticle>(
            qv::Creer<TCorrecteurModification>(true, C.Champ, Base && C.ParDefaut ? C.ParDefaut(*Base) : 0u).get());
        break;
      case TGenreCorrecteurReference::Propre:
        if (C.Propre) Correcteur = C.Propre(C.Champ);
        break;
    }
    DeclarerCorrecteurReference(Correcteur);
  }
}

void TVerificationArticleDorReparation::Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  if (AOptions.NombreCorrections == 1) {
    // Kept in the object because a second attempt builds its failure report from this text.
    FTexte = Reparer(ANumeroArticle);
    AErreur = FTexte.empty() ? TRef<IErreur>() : NouvelleErreur(FTexte);
    AOptions.Retester = true;
  } else {
    AErreur = NouvelleErreur(FTexte + u" impossible");
    AOptions.SetArret(true);
  }
}

void TVerificationArticleDorCreation::Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The count is tested first, so CreerManquant is never run again on a later attempt.
  if (AOptions.NombreCorrections == 1 && CreerManquant(ANumeroArticle)) {
    AOptions.Retester = true;
    return;
  }
  GenerationErreurStandard(TexteEchec(), ANumeroArticle, AErreur);
  AOptions.SetArret(true);
}

}  // namespace qv
