/*
 * Holds the non-generic parts used by the header's run template: titling the wait window, showing
 * and hiding it around a transfer, and tying staging articles to school records through a number.
 */
#include "imports/national/BaseDbXMLProduit.h"

#include "core/base/ResourceString.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SImportEtMiseAJour, u"Import et mise à jour des données")
QV_RESOURCESTRING(SPreparationImport, u"Préparation de l'import")
QV_RESOURCESTRING(SImportDansVelTrac, u"Import dans VelTrac ...")
}  // namespace

void TitrerFichePatienceProduit(IFichePatienceDbXML& AFiche) {
  AFiche.SetTitre(Texte(SImportEtMiseAJour));
  AFiche.SetTitre(Texte(SPreparationImport));
}

void TransfererAvecJauge(IFichePatienceDbXML& AFiche, Integer AMaximum, const std::function<void()>& ATransfert) {
  AFiche.Afficher();
  AFiche.SetPosition(0);
  AFiche.SetTitre(Texte(SImportDansVelTrac));
  AFiche.SetMaximum(AMaximum);
  try {
    ATransfert();
  } catch (...) {
    AFiche.Masquer();
    throw;
  }
  AFiche.Masquer();
}

void LierArticle(TArticleDbXML& AArticle, Cardinal ANumero) {
  AArticle.SetNumeroArticleTableXi(ANumero);
  TRef<IErreur> Ignoree;
  AArticle.Modifier(Ignoree);
}

Cardinal NumeroLie(const TRef<TArticle>& AReference) {
  // The cast gives null both for an empty reference and for an article of another family, so
  // either one yields 0.
  auto* A = dynamic_cast<TArticleDbXML*>(AReference.get());
  return A ? A->NumeroArticleTableXi() : 0;
}

}  // namespace qv
