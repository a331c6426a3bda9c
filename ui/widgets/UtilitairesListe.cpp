/*
 * Sets the brush and pen of the painter a grid draws its cells with, and works out which colours
 * to use. The grid's owner is found first, then its skin, then a colour set, from which the named
 * colours or the level colours are picked. The routines named after a kind of cell look up their
 * colours and pass them to the generic ones, which do the selection test and the painter access.
 * Nothing is stored here: the effect lasts as long as the painter's own state.
 */
#include "ui/widgets/UtilitairesListe.h"

#include <QPainter>

#include "ui/controls/QVbsSkinData.h"

namespace qv {

namespace {
bool Choisie(TListKrTDrawState AState) { return AState & gdSelected; }

// Does nothing when the list is null or has no painter at the moment, so callers need not test
// either.
void Brosse(TKrTCustomAbstractList* AListe, TColor ACouleur) {
  if (QPainter* P = AListe ? AListe->Canvas() : nullptr) P->setBrush(VersQColorSysteme(ACouleur));
}
void Plume(TKrTCustomAbstractList* AListe, TColor ACouleur) {
  if (QPainter* P = AListe ? AListe->Canvas() : nullptr) P->setPen(VersQColorSysteme(ACouleur));
}
// Lets the skinned-list variants reuse the grid helpers; a null skinned list becomes a null grid,
// which Brosse ignores.
TKrTCustomAbstractList* GrilleDe(TQVSkinListe* ASkinListe) { return ASkinListe ? ASkinListe->Liste() : nullptr; }
}  // namespace

// Only the direct parent is examined: a grid placed deeper inside a skinned list has no owner
// here, and neither has one without custom colours.
TQVSkinListe* TUtilitairesListe::GetSkinListeProprietaire(const TKrTCustomAbstractList* AListe) {
  return AListe && AListe->CouleursPersonnalisees() ? dynamic_cast<TQVSkinListe*>(AListe->parentWidget()) : nullptr;
}

TJeuxCouleurs TUtilitairesListe::GetJeuCouleursListe(const TKrTCustomAbstractList* AListe) {
  TQVSkinListe* Proprietaire = GetSkinListeProprietaire(AListe);
  TQVbsSkinData* Skin = Proprietaire ? Proprietaire->SkinData() : nullptr;
  return Skin ? Skin->GetSkinJeuxCouleurs() : JeuCouleursSouris();
}

TColor TUtilitairesListe::GetCouleurNiveauListe(const TKrTCustomAbstractList* AListe, int ANiveau, int ACourant) {
  TQVSkinListe* Proprietaire = GetSkinListeProprietaire(AListe);
  if (!Proprietaire) return clBlanc;
  // -1 is reserved to mean the owner's level, so it cannot be passed as a real current level.
  if (ACourant == -1) ACourant = Proprietaire->NiveauCourant();
  const TJeuxCouleurs J = GetJeuCouleursListe(AListe);
  // With a current level of 3, rows of levels 4 and 3 get CouleurLight, level 2 CouleurClaire,
  // level 1 CouleurMoyen2 and level 0 CouleurFoncee. A row two levels deeper than the current one
  // gives -2 and falls to white.
  switch (ACourant - ANiveau) {
    case -1: case 0: return J.CouleurLight;
    case 1: return J.CouleurClaire;
    case 2: return J.CouleurMoyen2;
    case 3: return J.CouleurFoncee;
    case 4: return J.CouleurSombre;
    default: return clBlanc;
  }
}

TUtilitairesListe::TCouleursNommees TUtilitairesListe::CouleursNommees(const TKrTCustomAbstractList* AListe) {
  TQVSkinListe* Proprietaire = GetSkinListeProprietaire(AListe);
  if (!Proprietaire) return {clBlanc, clBlanc, clBlanc, clBlanc, clBlanc, clBlanc, clBlanc};
  TQVbsSkinData* Skin = Proprietaire->SkinData();
  // Unlike GetJeuCouleursListe, which falls back to a default set, an owner without a skin gets
  // grey for all seven colours here.
  if (!Skin) return {clGray, clGray, clGray, clGray, clGray, clGray, clGray};
  const TJeuxCouleurs& J = Skin->GetSkinJeuxCouleurs();
  // The values are matched by position with the fields of TCouleursNommees, so reordering that
  // struct means reordering this list and the two above.
  return {J.CouleurLegere, J.CouleurLight, J.CouleurFoncee, J.CouleurLegere, clNoir, J.CouleurMoyen2, clBlanc};
}

void TUtilitairesListe::ChangeCouleurFont(TColor ACouleur, TKrTCustomAbstractList* AListe, TListKrTDrawState AState) {
  if (!Choisie(AState)) Plume(AListe, ACouleur);
}
void TUtilitairesListe::ChangeCouleurCellule(TColor ACouleur, TKrTCustomAbstractList* AListe, TListKrTDrawState AState) {
  if (!Choisie(AState)) Brosse(AListe, ACouleur);
}
void TUtilitairesListe::ChangeCouleurCelluleSkinListe(TColor ACouleur, TQVSkinListe* ASkinListe, TListKrTDrawState AState) {
  if (!Choisie(AState)) Brosse(GrilleDe(ASkinListe), ACouleur);
}
void TUtilitairesListe::ChangeCouleurCelluleEtFont(TColor ACouleurCellule, TColor ACouleurFont,
                                                   TKrTCustomAbstractList* AListe, TListKrTDrawState AState) {
  if (Choisie(AState)) return;
  Plume(AListe, ACouleurFont);
  Brosse(AListe, ACouleurCellule);
}
// Applies both colours even to a selected cell, which is why it takes no state.
void TUtilitairesListe::ChangeCouleurCelluleEtFontSansEtat(TColor ACouleurCellule, TColor ACouleurFont,
                                                           TKrTCustomAbstractList* AListe) {
  Plume(AListe, ACouleurFont);
  Brosse(AListe, ACouleurCellule);
}
void TUtilitairesListe::ChangeCouleurCelluleNonEditable(TKrTCustomAbstractList* AListe, TListKrTDrawState AState) {
  ChangeCouleurCellule(CouleursNommees(AListe).NonEditable, AListe, AState);
}
void TUtilitairesListe::ChangeCouleurCelluleNonEditableSkinListe(TQVSkinListe* ASkinListe, TListKrTDrawState AState) {
  // The colour is looked up from the inner grid, whose owner is in turn found through its parent,
  // not taken from ASkinListe directly.
  ChangeCouleurCelluleSkinListe(CouleursNommees(GrilleDe(ASkinListe)).NonEditable, ASkinListe, AState);
}
void TUtilitairesListe::ChangeCouleurCelluleEtFontTitre(TKrTCustomAbstractList* AListe, TListKrTDrawState AState) {
  const TCouleursNommees C = CouleursNommees(AListe);
  ChangeCouleurCelluleEtFont(C.Titre, C.TexteTitre, AListe, AState);
}
void TUtilitairesListe::ChangeCouleurCelluleEtFontMoyenne(TKrTCustomAbstractList* AListe, TListKrTDrawState AState) {
  const TCouleursNommees C = CouleursNommees(AListe);
  ChangeCouleurCelluleEtFont(C.Moyenne, C.TexteMoyenne, AListe, AState);
}
void TUtilitairesListe::ChangeCouleurCelluleEtFontMoyenneTotale(TKrTCustomAbstractList* AListe,
                                                                TListKrTDrawState AState) {
  const TCouleursNommees C = CouleursNommees(AListe);
  ChangeCouleurCelluleEtFont(C.MoyenneTotale, C.TexteMoyenneTotale, AListe, AState);
}
void TUtilitairesListe::ChangeCouleurCelluleEtFontMoyenneTotaleSansEtat(TKrTCustomAbstractList* AListe) {
  const TCouleursNommees C = CouleursNommees(AListe);
  ChangeCouleurCelluleEtFontSansEtat(C.MoyenneTotale, C.TexteMoyenneTotale, AListe);
}

}  // namespace qv
