// The list cell colour routines: selected cells spared except by the two routines without a
// state, and the named colours of a grid outside a skinned list, inside one without skin data
// and inside one with a skin.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/UtilitairesListe.h"

namespace qv {
namespace {

// The brush and pen colours left on the canvas after a routine has run. Both stay invalid colours
// if the observed cell is never painted, and an invalid colour also differs from the starting
// colours.
struct TCouleursVues {
  QColor Brosse, Plume;
};

// Runs a routine on a grid's painter as a cell-drawing procedure would.
TCouleursVues Appliquer(TKrTStringList& L, const std::function<void(TKrTStringList*)>& ARoutine) {
  // The routines work on the canvas as it stands while a cell is being drawn, so the list is
  // really painted and the routine runs from inside its draw handler. The 200 × 100 image has to
  // be large enough for cell (1, 1) to be reached.
  TCouleursVues V;
  L.OnDrawCell = [&](TKrTCustomAbstractList* A, int ACol, int ARow, QRect&, TListKrTDrawState) {
    if (ACol != 1 || ARow != 1) return;
    // Two unlikely colours mark the starting point: whichever is still there afterwards was not
    // touched by the routine.
    A->Canvas()->setBrush(QColor(1, 2, 3));
    A->Canvas()->setPen(QColor(4, 5, 6));
    ARoutine(&L);
    V = {A->Canvas()->brush().color(), A->Canvas()->pen().color()};
  };
  QImage I(200, 100, QImage::Format_RGB32);
  QPainter P(&I);
  L.Peindre(P, I.rect());
  return V;
}

TEST(UtilitairesListe, CellulesChoisiesEpargnees) {
  using U = TUtilitairesListe;
  // Brosse and Plume tell which of the two colours the routine changes on an unselected cell.
  struct TCas {
    const char* Nom;
    std::function<void(TKrTStringList*, TListKrTDrawState)> Routine;
    bool Brosse, Plume;
  };
  // A TColor keeps red in its low byte, so 0x0000FF is read back below as QColor(255, 0, 0).
  const TColor Rouge = 0x0000FF, Vert = 0x00FF00;
  for (const TCas& C : {
           TCas{"font", [&](TKrTStringList* L, TListKrTDrawState S) { U::ChangeCouleurFont(Rouge, L, S); }, false, true},
           TCas{"cellule", [&](TKrTStringList* L, TListKrTDrawState S) { U::ChangeCouleurCellule(Rouge, L, S); }, true, false},
           TCas{"cellule et font",
                [&](TKrTStringList* L, TListKrTDrawState S) { U::ChangeCouleurCelluleEtFont(Rouge, Vert, L, S); }, true, true},
           TCas{"non editable", [&](TKrTStringList* L, TListKrTDrawState S) { U::ChangeCouleurCelluleNonEditable(L, S); },
                true, false},
           TCas{"titre", [&](TKrTStringList* L, TListKrTDrawState S) { U::ChangeCouleurCelluleEtFontTitre(L, S); }, true, true},
       }) {
    for (bool Choisie : {false, true}) {
      TKrTStringList L;
      // The state goes straight to the routine; the one the grid hands to its draw handler is
      // ignored.
      const TListKrTDrawState Etat = Choisie ? TListKrTDrawState(gdSelected) : TListKrTDrawState(0);
      const TCouleursVues V = Appliquer(L, [&](TKrTStringList* A) { C.Routine(A, Etat); });
      // A colour changes only if the routine targets it and the cell is not selected. For "font",
      // unselected, the brush stays (1, 2, 3) and the pen changes; selected, both stay.
      EXPECT_EQ(V.Brosse != QColor(1, 2, 3), C.Brosse && !Choisie) << C.Nom << " " << Choisie;
      EXPECT_EQ(V.Plume != QColor(4, 5, 6), C.Plume && !Choisie) << C.Nom << " " << Choisie;
    }
  }
  // The routines without a state recolour a selected cell too.
  TKrTStringList L;
  TCouleursVues V = Appliquer(L, [&](TKrTStringList* A) { U::ChangeCouleurCelluleEtFontSansEtat(Rouge, Vert, A); });
  EXPECT_EQ(V.Brosse, QColor(255, 0, 0));
  EXPECT_EQ(V.Plume, QColor(0, 255, 0));
  V = Appliquer(L, [&](TKrTStringList* A) { U::ChangeCouleurCelluleEtFontMoyenneTotaleSansEtat(A); });
  EXPECT_EQ(V.Brosse, QColor(Qt::white));
}

TEST(UtilitairesListe, CouleursNommeesSelonLeProprietaire) {
  TKrTStringList Seule;
  // With custom colours on, the white can only come from the absence of a skinned owner.
  Seule.SetCouleursPersonnalisees(true);
  EXPECT_EQ(TUtilitairesListe::CouleursNommees(&Seule).NonEditable, clBlanc);
  EXPECT_EQ(Appliquer(Seule, [](TKrTStringList* A) { TUtilitairesListe::ChangeCouleurCelluleNonEditable(A, 0); }).Brosse,
            QColor(Qt::white));

  TQVSkinListe Skinnee;
  TKrTStringList* L = Skinnee.Liste();
  // Without custom colours the owner does not count.
  L->SetCouleursPersonnalisees(false);
  EXPECT_EQ(TUtilitairesListe::CouleursNommees(L).Titre, clBlanc);
  L->SetCouleursPersonnalisees(true);
  const auto G = TUtilitairesListe::CouleursNommees(L);
  // A skinned owner without skin data gives grey for every name, unlike the white of a list
  // standing alone.
  for (TColor C : {G.NonEditable, G.Titre, G.TexteTitre, G.Moyenne, G.TexteMoyenne, G.MoyenneTotale, G.TexteMoyenneTotale})
    EXPECT_EQ(C, clGray);

  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  Skinnee.QVSkinInformations().SetQVSkinData(&Skin);
  const TJeuxCouleurs& O = JeuCouleursOlive();
  // Five names follow the colour set; the average's black text and the total average's white text
  // are fixed.
  const auto S = TUtilitairesListe::CouleursNommees(L);
  EXPECT_EQ(S.NonEditable, O.CouleurLegere);
  EXPECT_EQ(S.Titre, O.CouleurLight);
  EXPECT_EQ(S.TexteTitre, O.CouleurFoncee);
  EXPECT_EQ(S.Moyenne, O.CouleurLegere);
  EXPECT_EQ(S.TexteMoyenne, clNoir);
  EXPECT_EQ(S.MoyenneTotale, O.CouleurMoyen2);
  EXPECT_EQ(S.TexteMoyenneTotale, clBlanc);
  // Skin is declared after Skinnee and so destroyed first; detaching it keeps the list from
  // holding a pointer to a dead object.
  Skinnee.QVSkinInformations().SetQVSkinData(nullptr);
}

TEST(UtilitairesListe, CouleursDesNiveaux) {
  using U = TUtilitairesListe;
  TKrTStringList Seule;
  Seule.SetCouleursPersonnalisees(true);
  // Outside a skinned list the level's colour is white, even though the set returned is the
  // default one.
  EXPECT_EQ(U::GetCouleurNiveauListe(&Seule, 0, 0), clBlanc);
  EXPECT_EQ(U::GetJeuCouleursListe(&Seule), JeuCouleursSouris());

  TQVSkinListe Skinnee;
  TKrTStringList* L = Skinnee.Liste();
  L->SetCouleursPersonnalisees(true);
  // No skin yet: the default set.
  EXPECT_EQ(U::GetJeuCouleursListe(L), JeuCouleursSouris());
  EXPECT_EQ(U::GetCouleurNiveauListe(L, 2, 3), JeuCouleursSouris().CouleurClaire);
  TQVbsSkinData Skin;
  TJeuxCouleurs J;
  // J is filled by the lookup, so a name not found must stop the test here.
  ASSERT_TRUE(ChercherJeuCouleurs(u"Azur", J));
  Skin.SetSkinJeuxCouleurs(J);
  Skinnee.QVSkinInformations().SetQVSkinData(&Skin);
  EXPECT_EQ(U::GetJeuCouleursListe(L), J);
  struct TCas {
    int Niveau, Courant;
    TColor Attendue;
  };
  // The colour depends on current level minus level: 0 and -1 give Light, 1 Claire, 2 Moyen2, 3
  // Foncee, 4 Sombre, while -2 and 5 fall outside the shades and give white.
  for (const TCas& C : {TCas{3, 3, J.CouleurLight}, TCas{4, 3, J.CouleurLight}, TCas{5, 3, clBlanc},
                        TCas{2, 3, J.CouleurClaire}, TCas{1, 3, J.CouleurMoyen2}, TCas{1, 4, J.CouleurFoncee},
                        TCas{0, 4, J.CouleurSombre}, TCas{0, 5, clBlanc}})
    EXPECT_EQ(U::GetCouleurNiveauListe(L, C.Niveau, C.Courant), C.Attendue) << C.Niveau << " " << C.Courant;
  // -1 reads the list's current level.
  Skinnee.SetNombreNiveaux(5);
  Skinnee.SetNiveauCourant(2);
  // Level 0 under current level 2 is a distance of 2, hence the same shade as the pair (1, 3)
  // above.
  EXPECT_EQ(U::GetCouleurNiveauListe(L, 0, -1), J.CouleurMoyen2);
  Skinnee.QVSkinInformations().SetQVSkinData(nullptr);
}

}  // namespace
}  // namespace qv
