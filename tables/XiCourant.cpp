/*
 * Moves a cursor over a table and keeps its record buffer in step with changes made through that
 * table. A move sets FIndexCourant, then calls Positionner, which loads or resets the buffer and
 * sets the table's last result, and Publier, which copies that result to a per-thread variable. On
 * the table side, the inherited operation runs first and the cursor is adjusted afterwards, so it
 * sees the articles as they then stand.
 */
#include "tables/XiCourant.h"

#include "core/config/OptionsLibrairies.h"

namespace qv {

namespace {
// One value per thread for all tables: an access to another table overwrites it, so read it right
// after the access concerned.
thread_local Integer GResultatDernierAcces = cResultatFait;
}  // namespace

Integer GetResultatDernierAcces() noexcept { return GResultatDernierAcces; }

// ---------------------------------------------------------------------------------------------
// TGestionCourant_

void TGestionCourant_::Publier() const noexcept { GResultatDernierAcces = FXi->DernierResultat(); }

void TGestionCourant_::Positionner(Cardinal ANumero) {
  FNumeroArticleCourant = ANumero;
  if (const TArticleXi_* LArticle = FXi->GetArticle(ANumero, gaNil)) {
    const void* LContenu = FXi->ContenuArticle(LArticle);
    // Compared before the copy below, while the buffer still holds the key searched for;
    // afterwards the two would always match. Without an index the result is 1.
    const bool LCleDifferente = FIndexCourant && FIndexCourant->Comparer(FPointeurFenetre, LContenu, 0) != 0;
    FXi->DefinirDernierResultat(LCleDifferente ? cResultatCleSuivante : cResultatCree);
    FXi->Descripteur().FCopier(LContenu, FPointeurFenetre);
  } else {
    FNumeroArticleCourant = 0;
    FXi->DefinirDernierResultat(cResultatFait);
    FXi->Descripteur().FReinitialiser(FPointeurFenetre);
  }
}

bool TGestionCourant_::Acceder(Cardinal ANumeroArticle) {
  FIndexCourant = nullptr;
  Positionner(ANumeroArticle);
  Publier();
  return FNumeroArticleCourant != 0;
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, Integer ARang) {
  FIndexCourant = AIndex;
  // A null index gives number 0, which resets the buffer.
  Positionner(AIndex ? AIndex->NumeroDeRang(ARang) : 0);
  Publier();
  return FNumeroArticleCourant != 0;
}

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex) {
  return AccederParRang(AIndex, static_cast<Integer>(FXi->NombreArticles()));
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
  const Integer LRang = AIndex ? AIndex->RangDeNumero(FNumeroArticleCourant) : 0;
  return AccederParRang(AIndex, LRang + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
  const Integer LRang = AIndex ? AIndex->RangDeNumero(FNumeroArticleCourant) : 0;
  // From rank 3 this goes to rank 2, from rank 1 to rank 0, and from rank 0 (not in the index) to
  // the table's count.
  return AccederParRang(AIndex, LRang > 0 ? LRang - 1 : static_cast<Integer>(FXi->NombreArticles()));
}

Integer TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
  bool LExiste;
  // LExiste is not passed on: callers tell a match (1) from the next key (2) by the published
  // result. The move overwrites the buffer, so the key must be filled in again before another
  // search.
  const Integer LRang = AIndex->RangDeCle(FPointeurFenetre, 0, LExiste);
  AccederParRang(AIndex, LRang);
  return LRang;
}

void TGestionCourant_::Sauver() {
  TypePile& P = FPileSauvegarde;
  if (P.FCount >= static_cast<Integer>(P.FItems.size())) {
    const size_t N = P.FItems.size();
    // Capacity goes 10, 16, 25: for example 10 + 5 + 1 = 16. FCount, not the vector's size, marks
    // the top.
    P.FItems.resize(N == 0 ? 10 : N + N / 2 + 1);
  }
  P.FItems[static_cast<size_t>(P.FCount++)] = FNumeroArticleCourant;
}

bool TGestionCourant_::Restaurer() {
  TypePile& P = FPileSauvegarde;
  if (P.FCount == 0) return false;
  // Only the number was saved: the buffer is reread, unsaved edits are lost and the index is
  // forgotten. The answer is true even if that article has since been deleted, leaving none
  // current.
  Acceder(P.FItems[static_cast<size_t>(--P.FCount)]);
  return true;
}

Cardinal TGestionCourant_::CreerEtAcceder() {
  // The qualified call bypasses the TXiCourant override, so forgetting the index and publishing
  // are done here. A refusal leaves the cursor and buffer as they were, but its result is still
  // published.
  const Cardinal LNumero = FXi->TXi_::Creer(FPointeurFenetre);
  if (LNumero != 0) {
    FIndexCourant = nullptr;
    Positionner(LNumero);
  }
  Publier();
  return LNumero;
}

bool TGestionCourant_::NonModifie() const {
  if (!OptionsLibrairiesCourantes.xi.verifximodifie || FNumeroArticleCourant == 0) return true;
  const TArticleXi_* LArticle = FXi->GetArticle(FNumeroArticleCourant, gaNil);
  return LArticle && ContenuIdentique(FXi->ContenuArticle(LArticle));
}

bool TGestionCourant_::AnnulerModifications() { return Acceder(FNumeroArticleCourant); }

// ---------------------------------------------------------------------------------------------
// TXiCourant

QV_DEFINIR_CLASSE(TXiCourant, TXi_)

TXiCourant::~TXiCourant() = default;

Cardinal TXiCourant::Creer(const void* AEnregistrement) { return ApresCreer(TXi_::Creer(AEnregistrement)); }

Cardinal TXiCourant::CreerEnDeplacant(void* AEnregistrement) { return ApresCreer(TXi_::CreerEnDeplacant(AEnregistrement)); }

Cardinal TXiCourant::ApresCreer(Cardinal ANumero) {
  // Done even when the creation was refused and ANumero is 0.
  if (FGestionCourant) FGestionCourant->OublierIndex();
  GResultatDernierAcces = DernierResultat();
  return ANumero;
}

bool TXiCourant::Modifier(Cardinal ANumero, const void* AEnregistrement) {
  const bool LFait = TXi_::Modifier(ANumero, AEnregistrement);
  TGestionCourant_* G = FGestionCourant.get();
  // When the record is the buffer itself it already holds the new content, so there is no copy and
  // the index is kept.
  if (LFait && G && ANumero == G->NumeroArticleCourant() && AEnregistrement != G->PointeurFenetre()) {
    Descripteur().FCopier(AEnregistrement, G->PointeurFenetre());
    G->OublierIndex();
  }
  GResultatDernierAcces = DernierResultat();
  return LFait;
}

bool TXiCourant::ModifierChampEnChargement(Cardinal ANumero, size_t AOffset, size_t ATaille, const void* AValeur) {
  const TGestionCourant_* G = FGestionCourant.get();
  // The current article is refused before anything is written, since its buffer would keep the old
  // field. A refusal publishes nothing.
  if ((G && ANumero == G->NumeroArticleCourant()) || !ChangerChampEnChargement(ANumero, AOffset, ATaille, AValeur))
    return false;
  GResultatDernierAcces = DernierResultat();
  return true;
}

bool TXiCourant::Supprimer(Cardinal ANumero) {
  const bool LFait = TXi_::Supprimer(ANumero);
  TGestionCourant_* G = FGestionCourant.get();
  if (LFait && G && ANumero == G->NumeroArticleCourant()) {
    // Positionner overwrites the table's last result, so the deletion's own is kept aside and put
    // back.
    const Integer LResultat = DernierResultat();
    G->Positionner(0);
    SetDernierResultat(LResultat);
  }
  GResultatDernierAcces = DernierResultat();
  return LFait;
}

void TXiCourant::Annuler() {
  TXi_::Annuler();
  if (TGestionCourant_* G = FGestionCourant.get()) {
    // Forgotten first, so that restored content differing from the buffer does not give result 2.
    // Unsaved buffer edits are lost, and the per-thread result is left unchanged.
    G->OublierIndex();
    G->Positionner(G->NumeroArticleCourant());
  }
}

void TXiCourant::Vider() {
  TXi_::Vider();
  if (TGestionCourant_* G = FGestionCourant.get()) G->Positionner(0);
}

}  // namespace qv
