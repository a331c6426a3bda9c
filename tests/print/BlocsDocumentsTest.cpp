// The blocks, the copies of a page on one sheet, the page-number reservations and the documents.
#include <gtest/gtest.h>

#include <algorithm>

#include "print/ImpressionBloc.h"
#include "print/ImpressionDocument.h"
#include "tests/support/print/CanevasEnregistreur.h"

namespace qv {
namespace {

TEST(RepartiteurBloc, GrillesDesCopiesParFeuille) {
  const TRepartiteurBloc R;
  struct {
    Integer Copies;
    TTailleImp Portrait;
  } Cas[] = {{0, {1, 1}},  {1, {1, 1}},  {2, {1, 2}},  {3, {1, 3}},  {4, {2, 2}},  {5, {2, 3}},  {7, {2, 4}},
             {9, {3, 3}},  {10, {2, 5}}, {11, {3, 4}}, {13, {3, 5}}, {16, {4, 4}}, {17, {3, 6}}, {19, {4, 5}},
             {21, {5, 5}}, {26, {6, 6}}, {37, {7, 7}}, {50, {8, 8}}, {64, {8, 8}}, {65, {1, 1}}, {-3, {1, 1}}};
  for (const auto& C : Cas) {
    EXPECT_EQ(R.RepartirBlocs(C.Copies, poPortrait), C.Portrait) << C.Copies;
    EXPECT_EQ(R.RepartirBlocs(C.Copies, poLandscape), (TTailleImp{C.Portrait.cy, C.Portrait.cx})) << C.Copies;
  }
  // The exact counts fill their grid: columns × rows equals the count.
  for (Integer N : R.NbExactsPourRepartirBlocs()) {
    const TTailleImp G = R.RepartirBlocs(N, poPortrait);
    EXPECT_EQ(G.cx * G.cy, N);
  }
  Integer Exacts = 0;
  for (Integer N = 1; N <= 64; ++N) {
    const TTailleImp G = R.RepartirBlocs(N, poPortrait);
    if (G.cx * G.cy == N) ++Exacts;
  }
  EXPECT_EQ(Exacts, Integer(R.NbExactsPourRepartirBlocs().size()));
}

// Columns of 100, 150 and 50 pixels.
class TColonnesEssai : public TColonnesImprimable {
 public:
  Integer GetNbColonnes() const override { return 3; }
  Integer PositionColonne(Integer ANum) const override {
    static constexpr Integer Positions[] = {0, 100, 250, 300};
    return Positions[std::clamp(ANum, 0, 3)];
  }
  Integer LargeurColonne(Integer ANum) const override { return PositionColonne(ANum + 1) - PositionColonne(ANum); }
};

TEST(BlocImpression, LignesColonnesEtReserve) {
  essai::TPageEnregistree Page({1000, 1000});
  essai::TCanevasEnregistreur Canevas(Page, {254, 254});
  TBlocImpression B;
  B.Reset(&Canevas, {50, 20, 450, 120});
  EXPECT_EQ(B.HauteurCellule(), 100);
  EXPECT_EQ(B.GetLignes(0, 1), (TRectImp{50, 20, 450, 120}));

  // Line height 10, two lines on, reserve 20: the free height is 100 − 20 − 20.
  B.SetHauteurCellule(10);
  B.AvancerLigneRef(2, true);
  B.SetReserve(20);
  B.SetHauteurCellule(-1);
  EXPECT_EQ(B.HauteurCellule(), 60);
  EXPECT_EQ(B.NumLigneRef(), 2);
  EXPECT_EQ(B.PremierPixelYLibre(), 40);
  B.SetNbLignesLibres(4);
  EXPECT_EQ(B.HauteurCellule(), 15);
  EXPECT_EQ(B.NbLignesLibres(), 4);
  B.AvancerLigneRef(0.5);  // 7.5 rounds to 8, the line number stays
  EXPECT_EQ(B.PosLigneRef(), 28);
  EXPECT_EQ(B.NumLigneRef(), 2);
  B.AvancerALaReserve();
  EXPECT_EQ(B.PosLigneRef(), 80);
  EXPECT_EQ(B.HauteurCellule(), 20);
  EXPECT_EQ(B.NumLigneRef(), 0);

  // Cells by line and column, relative to the reference line.
  TColonnesEssai Colonnes;
  B.Reset(&Canevas, {50, 20, 450, 120});
  B.SetColonnes(&Colonnes);
  EXPECT_EQ(Colonnes.LargeurVisible(), 400);
  B.SetHauteurCellule(10);
  B.AvancerLigneRef(3, true);
  EXPECT_EQ(B.GetCellule(3, 1), (TRectImp{150, 50, 300, 60}));
  EXPECT_EQ(B.GetCellulesParRange(4, 0, 5, 1), (TRectImp{50, 60, 300, 80}));
  EXPECT_EQ(B.GetCellulesParNombre(3, 2, 1, -1), (TRectImp{300, 50, 450, 60}));
}

TEST(BlocImpression, CadresDansLeBloc) {
  essai::TPageEnregistree Page({1000, 1000});
  essai::TCanevasEnregistreur Canevas(Page, {254, 254});
  TBlocImpression B;
  B.Reset(&Canevas, {0, 0, 100, 100});
  EXPECT_TRUE(B.ContientRect({0, 0, 100, 100}));
  EXPECT_FALSE(B.ContientRect({0, 0, 101, 100}));
  // No side: nothing drawn, never refused, even outside the block.
  EXPECT_NO_THROW(B.EncadrerRect({500, 500, 900, 900}, 0));
  EXPECT_TRUE(Page.Operations.empty());
  try {
    B.EncadrerRect({50, 50, 150, 90}, TraitCellule(impTraitCadre));
    FAIL();
  } catch (const EExceptionImpressionAnnoncee& E) {
    EXPECT_NE(E.Message().find(u"n'est pas suffisamment grande pour imprimer"), String::npos);
  }
  B.EncadrerRect({10, 10, 90, 90}, TraitCellule(impTraitCadre));
  EXPECT_FALSE(Page.Operations.empty());
}

TEST(ReservationRectsNumeroPage, PagesEtLargeur) {
  const TTailleImp R{254, 254};
  DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&R));
  TReservationRectsNumeroPage Res;
  EXPECT_EQ(Res.DernierRect(), TRectImp{});
  Res.SetDernierRect({1, 2, 3, 4});  // no pair: ignored
  EXPECT_EQ(Res.Count(), 0);
  EXPECT_TRUE(Res.AjouterPage(3));
  EXPECT_FALSE(Res.AjouterPage(3));
  Res.SetDernierRect({10, 10, 50, 30});
  EXPECT_TRUE(Res.AjouterPage(1));
  EXPECT_EQ(Res.RectPage(3), (TRectImp{10, 10, 50, 30}));
  EXPECT_EQ(Res.RectPage(1), TRectImp{});
  Integer I = 0;
  EXPECT_FALSE(Res.ChercherPage(2, I));
  EXPECT_EQ(I, -1);

  // "Page 99/99" at 8 points (28 pixels, a glyph 14 wide); the canvas font comes back.
  essai::TPageEnregistree Page({1000, 1000});
  essai::TCanevasEnregistreur Canevas(Page, R);
  Canevas.Police().Hauteur = -40;
  EXPECT_EQ(Res.LargeurTexteEnPixels(Canevas), 10 * 14);
  Res.SetLibellePage(false);
  Res.SetAvecPageTotale(false);
  EXPECT_EQ(Res.LargeurTexteEnPixels(Canevas), 2 * 14);
  EXPECT_EQ(Canevas.Police().Hauteur, -40);
  DefinirConvertisseurUnitesCourant(nullptr);
}

TEST(ListeDocuments, PagesParNomEtPlage) {
  TListeDocuments L;
  EXPECT_EQ(L.NumeroPremierePage(), 0);
  EXPECT_TRUE(L.AjouterPage(u"A", 1, poPortrait));
  EXPECT_TRUE(L.AjouterPage(u" a ", 2, poLandscape));  // trimmed, and distinct from "A"
  EXPECT_TRUE(L.AjouterPage(u"A", 4, poPortrait));
  EXPECT_TRUE(L.AjouterPage(u"", 3, poPortrait));
  // A number already filed under another name files nothing.
  EXPECT_FALSE(L.AjouterPage(u"B", 2, poPortrait));
  EXPECT_TRUE(L.AjouterPage(u"B", 5, poPortrait));
  ASSERT_EQ(L.Count(), 4);
  EXPECT_EQ(L.Items(0).Nom, u"A");
  EXPECT_EQ(L.Items(0).Pages().Count(), 2);
  EXPECT_EQ(L.Items(1).Nom, u"a");
  EXPECT_EQ(L.Items(1).Pages()[0].Orientation, poLandscape);
  EXPECT_EQ(L.Items(2).Nom, u"DocumentSansNom");
  EXPECT_EQ(L.Items(3).Nom, u"B");
  EXPECT_EQ(L.Items(3).Pages().Count(), 1);
  EXPECT_EQ(L.Document(4), nullptr);
  EXPECT_EQ(L.DocumentUnique().Pages().Count(), 5);
  EXPECT_EQ(L.NombrePagesTotal(), 5);
  EXPECT_EQ(L.NombrePagesDocumentCourant(), 1);
  EXPECT_EQ(L.NumeroPremierePage(), 1);
  EXPECT_EQ(L.NumeroDernierePage(), 5);

  // The range stays within 1 and the page count, its other end following.
  struct {
    Integer Premiere, AttenduPremiere, AttenduDerniere;
  } Plages[] = {{0, 1, 5}, {3, 3, 5}, {-1, 1, 5}, {9, 5, 5}, {2, 2, 5}};
  for (const auto& P : Plages) {
    L.SetPremierePage(P.Premiere);
    EXPECT_EQ(L.NumeroPremierePage(), P.AttenduPremiere) << P.Premiere;
    EXPECT_EQ(L.NumeroDernierePage(), P.AttenduDerniere) << P.Premiere;
  }
  L.SetPremierePage(4);
  L.SetDernierePage(0);  // 1, the first lowered to it
  EXPECT_EQ(L.NumeroDernierePage(), 1);
  EXPECT_EQ(L.NumeroPremierePage(), 1);
  L.SetDernierePage(12);
  EXPECT_EQ(L.NumeroDernierePage(), 5);

  TDocument D(u"");
  D.AjouterPage(2, poPortrait);
  EXPECT_FALSE(D.AjouterPage(2, poLandscape));
  EXPECT_FALSE(D.Add(nullptr));
  EXPECT_TRUE(D.Add(&L.Items(0)));
  EXPECT_EQ(D.Nom, u"A");
  EXPECT_EQ(D.Pages().Count(), 3);
  EXPECT_EQ(TDocument(u"6e A/B: groupe?").NomEnAscii(), u"6e_AB_groupe");

  L.Clear();
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.DocumentUnique().Pages().Count(), 0);
  EXPECT_EQ(L.NumeroPremierePage(), 0);
  EXPECT_EQ(L.NumeroDernierePage(), 0);
}

TEST(ListeDocuments, PlageSurCinqPages) {
  TListeDocuments L;
  for (Integer P = 1; P <= 5; ++P) L.AjouterPage(u"X", P, poPortrait);
  L.SetPremierePage(3);
  L.SetDernierePage(0);
  EXPECT_EQ(L.NumeroDernierePage(), 1);
  EXPECT_EQ(L.NumeroPremierePage(), 1);
  L.SetPremierePage(9);
  EXPECT_EQ(L.NumeroPremierePage(), 5);
  EXPECT_EQ(L.NumeroDernierePage(), 5);
}

}  // namespace
}  // namespace qv
