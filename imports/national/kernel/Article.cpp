/*
 * Ties an article object to the table that holds it: creating, modifying, deleting, and moving
 * through an index. A transient article lives in a table of transients and can be linked to an
 * origin in an indexed table; Chercher sets that link from the article's values, and Suivant moves
 * it on from there. Tables count article numbers from 1 and indices from 0, hence the conversions
 * between the two.
 */
#include "imports/national/kernel/Article.h"

#include "core/base/Format.h"
#include "imports/national/kernel/TableIndexee.h"
#include "imports/national/kernel/Transitoires.h"

namespace qv {

QV_DEFINIR_CLASSE(TArticle, TObjetInterfacable)

namespace {
// AMessage with the table's message as its child.
TRef<IErreur> ErreurAvecMessage(const String& AMessage, const String& AMessageTable) {
  TRef<IErreur> Erreur(Construire<TErreur>(true, AMessage));
  TRef<IErreur> Detail(Construire<TErreur>(true, AMessageTable));
  Erreur->AjouterResultat(Detail.get());
  return Erreur;
}
}  // namespace

Boolean TArticle::EstValide() const {
  // A transient is not looked up in its table; any other kind must still exist there, so deleting
  // the stored article invalidates the object.
  return FEtat == EI_Valide && FTable && (FGenre == gaTransitoire || FTable->ArticleExiste(FIndice));
}

TypeReferenceArticle TArticle::GetReference() const {
  if (!EstValide() || FIndice == KIndiceArticleNul) return ReferenceArticleNulle;
  // A transient answers with the reference its table gives for it, which Suivant uses as the
  // origin, and not with its own place.
  if (FGenre == gaTransitoire) return FTable->GetReferenceArticle(FIndice);
  return {FIndice, FTable};
}

Boolean TArticle::Creer(TTable* ATable, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Without a table the call fails too, and the detail message is then empty.
  if (ATable && ATable->AjouterArticle(this) != KIndiceArticleNul) return true;
  AErreur = ErreurAvecMessage(Format(u"%s.Creer : Impossible de créer l'article", {ClasseObjet().NomClasse()}),
                              ATable ? ATable->GetMessageErreur() : String());
  return false;
}

Boolean TArticle::Modifier(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!EstValide()) {
    AErreur = TRef<IErreur>(Construire<TErreur>(true, u"TArticle.Modifier : Impossible d'assigner l'article"));
    return false;
  }
  // Only a transient has values to write back here; other valid articles succeed with nothing
  // done.
  if (FGenre != gaTransitoire) return true;
  if (FTable->ModifierNumero(FIndice + 1, Valeurs())) return true;
  AErreur = ErreurAvecMessage(Format(u"%s.Creer : Impossible de modifier l'article", {ClasseObjet().NomClasse()}),
                              FTable->GetMessageErreur());
  return false;
}

Boolean TArticle::Supprimer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TCustomTable* Table = FTable;
  // EstValide comes first because it guarantees a table; the message below allows for none.
  if (EstValide() && Table->SupprimerArticle(FIndice)) {
    if (FGenre == gaStocke) Detacher();
    return true;
  }
  AErreur = ErreurAvecMessage(Format(u"%s.Supprimer : Impossible de supprimer l'article", {ClasseObjet().NomClasse()}),
                              Table ? Table->GetMessageErreur() : String());
  return false;
}

Boolean TArticle::PositionnerSurPosition(TTable* ATable, Integer AIndex, Integer APosition) {
  if (!EstValide() || FGenre != gaTransitoire) return false;
  // The result is a number from 1, so 5 links the origin at index 4. With no article at that
  // position, the link and the remembered position stay as they were.
  const Integer Numero = ATable->NumeroParPosition(APosition, AIndex);
  if (Numero == KIndiceArticleNul) return false;
  static_cast<TTableDeTransitoires*>(FTable)->LierOrigine(Numero - 1, ATable, true, FIndice);
  FPositionIndex = APosition;
  return true;
}

TypeResultatRecherche TArticle::Chercher(TTable* ATable, Integer AIndex) {
  if (!ATable || !EstValide() || FGenre != gaTransitoire) return rrPasTrouve;
  TypeResultatRecherche Resultat = rrPasTrouve;
  const Integer Position = ATable->Chercher(Valeurs(), AIndex, Resultat);
  // An inexact match also moves the article, so Suivant can go on from there. The search result is
  // returned whether or not the move succeeded.
  if (Resultat != rrPasTrouve) PositionnerSurPosition(ATable, AIndex, Position);
  return Resultat;
}

TypeResultatRecherche TArticle::Suivant(Integer AIndex) {
  const TypeReferenceArticle Origine = GetReference();
  auto* Table = dynamic_cast<TTable*>(Origine.TableArticle);
  if (!Table || FGenre != gaTransitoire) return rrPasTrouve;
  // Its own position when it is still there, else where its key stands.
  Integer Position = FPositionIndex;
  // With an origin at index 4, the remembered position must still hold number 5. If the index has
  // shifted, or another index is asked for, the check fails and the position is searched again.
  if (Table->NumeroParPosition(Position, AIndex) != Origine.IndiceArticle + 1) {
    Position = Table->ChercherPosition(Origine, AIndex);
    if (Position == KIndiceArticleNul) return rrPasTrouve;
  }
  return PositionnerSurPosition(Table, AIndex, Position + 1) ? rrExact : rrPasTrouve;
}

void TArticle::LibererTransitoire() {
  // Does nothing for a stored or invalid article; the kind check is also what makes the cast
  // valid.
  if (EstValide() && FGenre == gaTransitoire) static_cast<TTableDeTransitoires*>(FTable)->Recycler(this);
}

}  // namespace qv
