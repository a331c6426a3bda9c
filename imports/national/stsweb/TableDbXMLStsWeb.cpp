/*
 * Runs one staging table's transfer: Transferer walks the articles between the AvantTransfert and
 * ApresTransfert hooks, and Traiter decides after each article whether the walk goes on. The
 * processor hands its outcome back through FErreur and FAvertissementNonAffiche, which Transferer
 * turns into the table's single status.
 */
#include "imports/national/stsweb/TableDbXMLStsWeb.h"

#include "core/base/Format.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableDbXMLStsWeb, TTableDbXML)

Boolean TTransfertArticle::Traiter(TArticleDbXML& AArticle) {
  // The operator's interruption cancels the run between two articles.
  if (FBase && FBase->GetFichePatience()->EstInterrompu()) {
    FErreur = TErreurStatut::Creer(String(), SE_Annulation);
    return true;
  }
  AArticle.FBaseDbXML = FBase;
  FErreur = nullptr;
  AArticle.Transferer(FErreur);
  if (!FErreur) return false;
  if (FErreur->AvecErreur() || FErreur->EstAnnulation()) return true;
  if (FErreur->AvecAvertissement()) {
    if (FBase) FBase->TracerErreur(FErreur.get());
    if (!FErreur->AAfficher()) FAvertissementNonAffiche = true;
    // Emptying FErreur lets the walk end without a status, so the flag alone remembers a hidden
    // warning; one among many shown ones is enough to set it.
    FErreur = nullptr;
  }
  return false;
}

void TTransfertArticle::Parcourir() {
  FTable->Parcourir(0, [&](Integer, const TypeReferenceArticle& AArticle) {
    auto* Article = dynamic_cast<TArticleDbXML*>(FTable->GetArticleObjet(AArticle.IndiceArticle));
    return Article ? Traiter(*Article) : false;
  });
}

void TTableDbXMLStsWeb::Transferer(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TRef<IErreurStatut> Statut;
  TRef<IErreurStatut> Apres;
  try {
    AvantTransfert(ABase, Statut);
    TTransfertArticle Transfert(this, ABase);
    Transfert.Parcourir();
    Statut = Transfert.FErreur;
    if (!Statut && Transfert.FAvertissementNonAffiche)
      Statut = TErreurStatut::Creer(Texte(SWarningsTransfertKRT, {ClasseObjet().NomClasse()}),
                                    SE_Avertissement | SE_Afficher);
  } catch (...) {
    // The hook still runs so that a subclass can release what AvantTransfert built; its status is
    // dropped, since the exception goes on to the caller.
    ApresTransfert(ABase, Apres);
    throw;
  }
  ApresTransfert(ABase, Apres);
  AErreur = Apres && Apres->EstAnnulation() ? Apres : Statut;
}

}  // namespace qv
