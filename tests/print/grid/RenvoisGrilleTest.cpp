// The course footnotes: numbering, the sample of the number column, the compact lines under a
// grid, the normal form over the lines of a block, the footnote blocks with their title and its
// continuation, the question on unreadable footnotes, and the HTML and published forms.
//
// At 254 pixels an inch the fonts of 8 points are 28 pixels high and every glyph 14 wide; the text
// margins are 4 pixels left and right and 5 top and bottom, so a line of 8 points is 38 high.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "tests/support/print/RapportEssai.h"
#include "tests/support/print/grid/GrilleEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

using essai::TCanevasEnregistreur;
using essai::TImprimableGrilleEssai;
using essai::TOperationDessin;
using essai::TPageEnregistree;

TypeInfosCours TexteRenvoi(const String& A, const String& B = {}) {
  TypeInfosCours R{{A, {}, impPosDebutLigne}};
  if (!B.empty()) R.push_back({B, {}, impPosPremierDuGenre});
  return R;
}

TEST(RenvoisGrille, NumerotationParGrille) {
  TRenvoisCoursImp R;
  EXPECT_EQ(R.GetStringMaxNumerosCours(), u"() ");
  TRenvoisCoursGrille& G1 = R.CreerRenvoisGrille(1, u"6e A");
  EXPECT_EQ(G1.AjouterRenvoi(TexteRenvoi(u"Maths")), 1u);
  EXPECT_EQ(G1.AjouterRenvoi(TexteRenvoi(u"Français")), 2u);
  EXPECT_EQ(G1.AjouterRenvoi(TexteRenvoi(u"Maths")), 1u);
  // The same words in another style are another text.
  EXPECT_EQ(G1.AjouterRenvoi({{u"Maths", {fsBold}, impPosDebutLigne}}), 3u);
  EXPECT_EQ(G1.GetNumeroRenvoiMax(), 3u);
  // Left pending, the next grid numbers from 1 again.
  R.ReinitialiserNumerosRenvois();
  TRenvoisCoursGrille& G2 = R.CreerRenvoisGrille(2, u"6e B");
  EXPECT_EQ(G2.AjouterRenvoi(TexteRenvoi(u"Maths")), 1u);
  EXPECT_EQ(R.GetNumeroGrilleATraiter(), 1u);
  // Removing a grid gives its numbers back.
  R.SupprimerRenvoisGrille(2);
  EXPECT_EQ(R.NumeroProchainRenvoi(), 1u);
  EXPECT_EQ(R.GetRenvoisGrille(2), nullptr);
  // A number the first grid holds is not given again to its own footnotes.
  EXPECT_EQ(G1.AjouterRenvoi(TexteRenvoi(u"Latin")), 4u);
  EXPECT_TRUE(G1.GetInfosRenvois(1)->MemesInfosQue(TexteRenvoi(u"Maths")));
  TRenvoisCoursImp Douze;
  TRenvoisCoursGrille& G = Douze.CreerRenvoisGrille(1, u"6e C");
  for (Integer I = 1; I <= 12; ++I) G.AjouterRenvoi(TexteRenvoi(u"Cours " + IntToStr(I)));
  EXPECT_EQ(G.GetNumeroRenvoiMax(), 12u);
  EXPECT_EQ(Douze.GetStringMaxNumerosCours(), u"(88) ");
  // Unknown numbers give nothing.
  EXPECT_EQ(G1.GetInfosRenvois(99), nullptr);
  EXPECT_EQ(G1.GetLigneRenvoi(99), u"");
  String Html;
  G1.GetRenvoiHTML(99, Html);
  EXPECT_EQ(Html, u"");
}

TEST(RenvoisGrille, LignesPublieesEtHTML) {
  TRenvoisCoursImp R;
  TRenvoisCoursGrille& G = R.CreerRenvoisGrille(1, u"6e A");
  G.AjouterRenvoi({{u"Maths", {fsBold}, impPosDebutLigne}, {u"Room 12", {}, impPosPremierDuGenre}});
  G.AjouterRenvoi({{u"A&B", {fsBold, fsItalic}, impPosDebutLigne}, {u"\"x\" <y>", {}, impPosSuivantDuGenre}});
  EXPECT_EQ(G.GetLigneRenvoi(1), u"<b>Maths</b> - Room 12;");
  EXPECT_EQ(G.GetLigneRenvoi(2), u"<b><i>A&amp;B</b></i>, &quot;x&quot; &lt;y&gt;;");
  String Html;
  G.GetRenvoiHTML(2, Html);
  EXPECT_EQ(Html,
            u"\r\n<tr><td width=\"20px\" valign=\"top\">(2)</td>\r\n<td>\r\n"
            u"\r\n<font style=\"font-weight:bold; font-style:italic; \">\r\nA&amp;B\r\n</font>"
            u"\r\n, &quot;x&quot; &lt;y&gt; ; \r\n</td></tr>");
}

class RenvoisImprimes : public ::testing::Test {
 protected:
  void SetUp() override {
    const TTailleImp R{254, 254};
    DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&R));
    Grille = &Rapport.CreerImprimable<TImprimableGrilleEssai>(
        std::vector<essai::TGrilleEssai>{essai::FabriquerSemaineClasse(u"3e A"), essai::FabriquerSemaineClasse(u"3e B")});
    Grille->Options().Police = {8, 3};
    Grille->Options().PoliceCommentaire = {8, 3};
  }
  void TearDown() override { DefinirConvertisseurUnitesCourant(nullptr); }

  TBlocImpression& Bloc(Integer ALargeur, Integer AHauteur) {
    Page = std::make_unique<TPageEnregistree>(TTailleImp{3000, 3000});
    Canvas = std::make_unique<TCanevasEnregistreur>(*Page, TTailleImp{254, 254});
    B.Reset(Canvas.get(), {100, 100, 100 + ALargeur, 100 + AHauteur});
    return B;
  }
  std::vector<TOperationDessin> Textes() const {
    std::vector<TOperationDessin> R;
    for (const TOperationDessin& Op : Page->Operations)
      if (Op.Genre == TOperationDessin::Texte) R.push_back(Op);
    return R;
  }

  TRapport Rapport;
  TImprimableGrilleEssai* Grille = nullptr;
  std::unique_ptr<TPageEnregistree> Page;
  std::unique_ptr<TCanevasEnregistreur> Canvas;
  TBlocImpression B;
};

TEST_F(RenvoisImprimes, CompactsSousLaGrille) {
  // Each footnote "(n) Maths ; " is 12 glyphs, 168 pixels: one a line in 300.
  for (const char16_t* M : {u"Maths", u"Chimi", u"Latin"}) Grille->AjouterRenvoi(TexteRenvoi(M));
  EXPECT_EQ(Grille->TailleReserveSousGrille(0), 0);
  EXPECT_EQ(Grille->TailleReserveSousGrille(2), 2 * 38 + 5);
  struct TCas {
    Integer Lignes;
    bool Resultat;
    std::vector<String> Ecrits;
  };
  for (const TCas& C : {TCas{2, false, {u"Maths", u"Chimi"}}, TCas{3, true, {u"Maths", u"Chimi", u"Latin"}},
                        TCas{0, false, {}}}) {
    TBlocImpression& Bl = Bloc(300, 1000);
    Bl.SetReserve(Grille->TailleReserveSousGrille(C.Lignes));
    EXPECT_EQ(Grille->ImprimerRenvoisSousGrille(Bl, C.Lignes), C.Resultat) << C.Lignes;
    std::vector<String> Ecrits;
    std::vector<Integer> Ys;
    for (const TOperationDessin& Op : Textes())
      if (Op.Chaine == u"Maths" || Op.Chaine == u"Chimi" || Op.Chaine == u"Latin") {
        Ecrits.push_back(Op.Chaine);
        Ys.push_back(Op.Y);
      }
    EXPECT_EQ(Ecrits, C.Ecrits) << C.Lignes;
    // One a line, the first under a gap of the comment margin (5 pixels) at the reserve's top.
    for (size_t I = 1; I < Ys.size(); ++I) EXPECT_EQ(Ys[I] - Ys[I - 1], 38);
    if (!Ys.empty()) {
      EXPECT_EQ(Ys[0], 100 + 1000 - Grille->TailleReserveSousGrille(C.Lignes) + 5 + (38 - 28) / 2);
    }
  }
}

TEST_F(RenvoisImprimes, FormeNormaleSurPlusieursLignes) {
  TRenvoisCoursGrille& G = Grille->Renvois().CreerRenvoisGrille(1, u"3e A");
  G.AjouterRenvoi(TexteRenvoi(u"Mathematiques", u"Salle 12"));
  G.AjouterRenvoi(TexteRenvoi(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  // A number column as wide as "(8) ", then 19 glyphs of text.
  TBlocImpression& Bl = Bloc(330, 400);
  TColonnesImprimableGrille Colonnes;
  Bl.SetColonnes(&Colonnes);
  Colonnes.Configurer(56, 0, 1, 1);
  Bl.SetHauteurCellule(38);
  const TPoliceImpression Police{8, 3};
  // "Mathematiques - " ends at 380; "Salle 12" would end at 492, past 430: it goes on the next line.
  EXPECT_EQ(G.GetNombreLignesRenvoi(1, Bl, 0, Police), 2);
  Integer Ligne = 0;
  EXPECT_TRUE(G.ImprimerNormal(1, Bl, Ligne, Police));
  EXPECT_EQ(Ligne, 1);
  const auto T = Textes();
  auto Chercher = [&](const String& S) {
    for (const TOperationDessin& Op : T)
      if (Op.Chaine == S) return Op;
    ADD_FAILURE() << "not written";
    return TOperationDessin{};
  };
  EXPECT_EQ(Chercher(u"(1) ").X, 100);
  EXPECT_EQ(Chercher(u"Mathematiques").X, 156);
  EXPECT_EQ(Chercher(u" - ").X, 156 + 13 * 14);
  const TOperationDessin Salle = Chercher(u"Salle 12");
  EXPECT_EQ(Salle.X, 156);
  EXPECT_EQ(Salle.Y - Chercher(u"Mathematiques").Y, 38);
  // A first piece longer than the line is cut with ".".
  Ligne = 3;
  EXPECT_TRUE(G.ImprimerNormal(2, Bl, Ligne, Police));
  const TOperationDessin Coupe = Textes()[T.size() + 1];
  EXPECT_EQ(Coupe.Chaine.back(), u'.');
  EXPECT_EQ(Coupe.Y - Salle.Y, 2 * 38);
  EXPECT_LE(156 + Integer(Coupe.Chaine.size()) * 14, 430);
  EXPECT_EQ(Coupe.Chaine.substr(0, 5), u"ABCDE");
  EXPECT_FALSE(G.ImprimerNormal(7, Bl, Ligne, Police));
}

TEST_F(RenvoisImprimes, BlocsDeRenvoisAvecSuite) {
  for (const char16_t* M : {u"Maths", u"Chimie", u"Latin"}) Grille->AjouterRenvoi(TexteRenvoi(M));
  // Four lines of 38: the title, a blank line and two footnotes.
  TBlocImpression& Bl = Bloc(1000, 4 * 38);
  Grille->ImprimerRenvois(Bl, true);
  auto Ecrits = [&] {
    std::vector<String> R;
    for (const TOperationDessin& Op : Textes()) R.push_back(Op.Chaine);
    return R;
  };
  auto Contient = [](const std::vector<String>& L, const String& S) { return std::find(L.begin(), L.end(), S) != L.end(); };
  auto E = Ecrits();
  EXPECT_TRUE(Contient(E, u"3e A"));
  EXPECT_TRUE(Contient(E, u"Maths"));
  EXPECT_TRUE(Contient(E, u"Chimie"));
  EXPECT_FALSE(Contient(E, u"Latin"));
  EXPECT_TRUE(Grille->AvecRenvoisEnAttente());
  // The next block goes on under the title and " (suite)".
  TBlocImpression& Suite = Bloc(1000, 4 * 38);
  Grille->ImprimerRenvois(Suite, true);
  E = Ecrits();
  EXPECT_TRUE(Contient(E, u"3e A (suite)"));
  EXPECT_TRUE(Contient(E, u"(3) "));
  EXPECT_TRUE(Contient(E, u"Latin"));
  EXPECT_FALSE(Grille->AvecRenvoisEnAttente());
}

TEST_F(RenvoisImprimes, RenvoisIllisiblesUneQuestion) {
  Integer Questions = 0;
  Integer Reponse = mrNo;
  const TAfficheurMessage Ancien = AfficheurMessage();
  AfficheurMessage() = [&](bool, const String& AMessage, const String&, Byte AGenre, Byte ABoutons, IControleAffichage*,
                           bool, bool) {
    ++Questions;
    EXPECT_EQ(AMessage, u"Certains renvois seront illisibles !\r\nVoulez-vous interrompre l'opération ?");
    EXPECT_EQ(AGenre, GBM_Confirmation);
    EXPECT_EQ(ABoutons, BM_Oui | BM_Non);
    return Reponse;
  };
  Grille->AjouterRenvoi(TexteRenvoi(u"Maths"));
  Grille->Source().Avancer();
  Grille->AjouterRenvoi(TexteRenvoi(u"Latin"));
  // Two lines cannot hold a title, a blank line and a footnote: asked once, printing goes on; the
  // second grid waits for an empty block, where the answer is remembered.
  Grille->ImprimerRenvois(Bloc(1000, 2 * 38), true);
  EXPECT_EQ(Questions, 1);
  EXPECT_NE(Page->ChercherTexte(u"Maths"), nullptr);
  EXPECT_EQ(Grille->Renvois().GetNumeroGrilleATraiter(), 2u);
  Grille->ImprimerRenvois(Bloc(1000, 2 * 38), true);
  EXPECT_EQ(Questions, 1);
  EXPECT_NE(Page->ChercherTexte(u"Latin"), nullptr);
  EXPECT_FALSE(Grille->AvecRenvoisEnAttente());
  // Yes interrupts.
  Grille->Initialiser();
  Grille->AjouterRenvoi(TexteRenvoi(u"Maths"));
  Reponse = mrYes;
  EXPECT_THROW(Grille->ImprimerRenvois(Bloc(1000, 2 * 38), true), EExceptionImpressionInterruption);
  EXPECT_EQ(Questions, 2);
  // A block too small even for the title drops the grid's footnotes.
  Grille->Initialiser();
  Grille->AjouterRenvoi(TexteRenvoi(u"Maths"));
  Reponse = mrNo;
  Grille->ImprimerRenvois(Bloc(1000, 20), true);
  EXPECT_FALSE(Grille->AvecRenvoisEnAttente());
  AfficheurMessage() = Ancien;
}

TEST_F(RenvoisImprimes, HTMLEtPublicationDePlusieursGrilles) {
  EXPECT_EQ(Grille->GetRenvoisHTML({1, 2}, 1, true), u"");
  EXPECT_EQ(Grille->GetRenvoisHTML({1, 2}, -1, true), u"");
  Grille->AjouterRenvoi(TexteRenvoi(u"Maths"));
  Grille->Source().Avancer();
  Grille->AjouterRenvoi(TexteRenvoi(u"Latin"));
  // Only grid 1 is in the range asked; it is removed once given.
  const String Html = Grille->GetRenvoisHTML({1, 9}, 0, true);
  const String Table = u"<table style=\"font-family:Arial;font-size:8px\">";
  EXPECT_EQ(Html, u"\r\n" + Table + u"\r\n<tr><td>\r\n<font style=\"font-weight:bold; \">\r\n3e A\r\n</font>\r\n</td></tr>" +
                      u"\r\n<tr><td>\r\n" + Table + u"\r\n" +
                      u"\r\n<tr><td width=\"20px\" valign=\"top\">(1)</td>\r\n<td>\r\nMaths ; \r\n</td></tr>" +
                      u"\r\n</table></td></tr>\r\n</table>");
  EXPECT_EQ(Grille->Renvois().GetRenvoisGrille(1), nullptr);
  TypePublicationRenvois P;
  Grille->GetRenvoisPublies({1, 2}, 1, P);
  ASSERT_EQ(P.Count(), 1);
  EXPECT_EQ(P.Entrees[0].Titre, u"3e B");
  EXPECT_EQ(P.Entrees[0].Lignes, (std::vector<String>{u"Latin;"}));
  EXPECT_FALSE(Grille->AvecRenvoisEnAttente());
}

}  // namespace
}  // namespace qv
