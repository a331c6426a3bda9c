// The colour routines of the list cells' drawing procedures: each sets the brush or text colour
// of the painter the grid paints with (a selected cell keeps the selection colours, except under
// the two routines without a state), and the named colours of a skinned list (non-editable
// cells, titles, averages) from the skin of the skinned list that owns the grid.
//
// A grid is inside a skinned list when it has custom colours and its parent is a skinned list;
// the named colours are then those of its skin's colour set, grey without skin data, and white
// for any other grid.
#pragma once

#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVSkinListe.h"

namespace qv {

class TUtilitairesListe {
 public:
  TUtilitairesListe() = delete;

  static void ChangeCouleurFont(TColor ACouleur, TKrTCustomAbstractList* AListe, TListKrTDrawState AState);
  static void ChangeCouleurCellule(TColor ACouleur, TKrTCustomAbstractList* AListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleSkinListe(TColor ACouleur, TQVSkinListe* ASkinListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleEtFont(TColor ACouleurCellule, TColor ACouleurFont, TKrTCustomAbstractList* AListe,
                                         TListKrTDrawState AState);
  static void ChangeCouleurCelluleEtFontSansEtat(TColor ACouleurCellule, TColor ACouleurFont,
                                                 TKrTCustomAbstractList* AListe);
  static void ChangeCouleurCelluleNonEditable(TKrTCustomAbstractList* AListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleNonEditableSkinListe(TQVSkinListe* ASkinListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleEtFontTitre(TKrTCustomAbstractList* AListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleEtFontMoyenne(TKrTCustomAbstractList* AListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleEtFontMoyenneTotale(TKrTCustomAbstractList* AListe, TListKrTDrawState AState);
  static void ChangeCouleurCelluleEtFontMoyenneTotaleSansEtat(TKrTCustomAbstractList* AListe);

  // The named colours a grid gets.
  struct TCouleursNommees {
    TColor NonEditable, Titre, TexteTitre, Moyenne, TexteMoyenne, MoyenneTotale, TexteMoyenneTotale;
  };
  static TCouleursNommees CouleursNommees(const TKrTCustomAbstractList* AListe);

  // The skinned list that owns the grid, when the grid has custom colours; null otherwise.
  static TQVSkinListe* GetSkinListeProprietaire(const TKrTCustomAbstractList* AListe);
  // The colour of a level's rows, by how far it lies below the current level (ACourant -1: the
  // owner's current level): white without an owner or beyond four levels. An owner without skin
  // data yet takes the default set "Souris".
  static TColor GetCouleurNiveauListe(const TKrTCustomAbstractList* AListe, int ANiveau, int ACourant = -1);
  // The owner's whole colour set; "Souris" without an owner or a skin.
  static TJeuxCouleurs GetJeuCouleursListe(const TKrTCustomAbstractList* AListe);
};

}  // namespace qv
