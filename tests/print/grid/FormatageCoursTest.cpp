// The course text formatter over the recording canvas (every glyph half its height wide), at 254
// pixels an inch with no text margin: the main font's 10 points are 35 pixels, 3 points 11 and
// 8 points 28.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "print/grid/ImpressionFormatageCours.h"
#include "tests/support/print/RapportEssai.h"
#include "tests/support/print/grid/GrilleEssai.h"

namespace qv {
namespace {

using essai::TCanevasEnregistreur;
using essai::TImprimableGrilleEssai;
using essai::TOperationDessin;
using essai::TPageEnregistree;

class FormatageCours : public ::testing::Test {
 protected:
  void SetUp() override {
    const TTailleImp R{254, 254};
    DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&R));
    Grille = &Rapport.CreerImprimable<TImprimableGrilleEssai>(
        std::vector<essai::TGrilleEssai>{essai::FabriquerSemaineClasse(u"3e A")});
    Regler(*Grille, 3);
  }
  void TearDown() override { DefinirConvertisseurUnitesCourant(nullptr); }

  static void Regler(TImprimable& AImprimable, TypePica ATailleMin) {
    AImprimable.Options().Police = {10, ATailleMin};
    AImprimable.Options().MargesTexte = TMarges(0, 0, 0, 0);
  }

  // The texts written, in order.
  std::vector<TOperationDessin> Ecrire(TImprimable& AImprimable, const TRectImp& ARect, const TypeInfosCours& AInfos,
                                       const TypeTaillesInsertsImp& AInserts = {}) {
    Page = std::make_unique<TPageEnregistree>(TTailleImp{1000, 1000});
    TCanevasEnregistreur Canvas(*Page, {254, 254});
    TFormatteurContenu F(Canvas, ARect, AInserts, AImprimable);
    F.AppliquerContenu(AInfos);
    std::vector<TOperationDessin> R;
    for (const TOperationDessin& Op : Page->Operations)
      if (Op.Genre == TOperationDessin::Texte) R.push_back(Op);
    return R;
  }

  TRapport Rapport;
  TImprimableGrilleEssai* Grille = nullptr;
  std::unique_ptr<TPageEnregistree> Page;
};

TypeInfoCours Piece(const String& ATexte, TypePositionInfoCours APosition = impPosDebutLigne) {
  return {ATexte, {}, APosition};
}

TEST_F(FormatageCours, TailleSouhaiteeCentreeEntreLesInserts) {
  struct TCas {
    const char* Nom;
    TypeTaillesInsertsImp Inserts;
    TPointImp Position;
  };
  // "Maths" at 35 pixels is 85 wide: centred in 400 at 157; vertically between the limits.
  TypeTaillesInsertsImp HautGauche{};
  HautGauche[impHautGauche] = {60, 40};
  TypeTaillesInsertsImp BasDroite{};
  BasDroite[impBasDroite] = {60, 50};
  for (const TCas& C : {TCas{"sans insert", {}, {157, 82}}, TCas{"insert en haut", HautGauche, {157, 102}},
                        TCas{"insert en bas", BasDroite, {157, 57}}}) {
    const auto T = Ecrire(*Grille, {0, 0, 400, 200}, {Piece(u"Maths")}, C.Inserts);
    ASSERT_EQ(T.size(), 1u) << C.Nom;
    EXPECT_EQ(T[0].Police.Hauteur, -35) << C.Nom;
    EXPECT_EQ(T[0].X, C.Position.X) << C.Nom;
    EXPECT_EQ(T[0].Y, C.Position.Y) << C.Nom;
  }
}

TEST_F(FormatageCours, SuivantDuGenreResteSurSaLigne) {
  // Room for both lines at the wished size: the further piece still follows its line after a space.
  const auto T = Ecrire(*Grille, {0, 0, 400, 400}, {Piece(u"Maths"), Piece(u"Info", impPosSuivantDuGenre)});
  ASSERT_EQ(T.size(), 2u);
  EXPECT_EQ(T[1].Y, T[0].Y);
  EXPECT_EQ(T[1].X - T[0].X, 5 * 17 + 17);
  EXPECT_EQ(T[0].Police.Hauteur, -35);
}

TEST_F(FormatageCours, CouperOuJoindreDonneUnePlusGrandeTaille) {
  struct TCas {
    const char* Nom;
    TRectImp Rect;
    TypeInfosCours Infos;
    Integer Taille;
    std::vector<Integer> Lignes;  // each piece's line, from 0
  };
  const std::vector<TCas> Cas = {
      // On one line 16 glyphs in 150 pixels would take 19 pixels; cut in two, each fits at 35.
      {"ligne longue coupee", {0, 0, 150, 300}, {Piece(u"Anglais"), Piece(u"Allemand", impPosSuivantDuGenre)}, 35, {0, 1}},
      // Three lines in 60 pixels would take 20 each; joined on one line they take 35.
      {"lignes courtes jointes",
       {0, 0, 400, 60},
       {Piece(u"A1"), Piece(u"B2", impPosPremierDuGenre), Piece(u"C3", impPosPremierDuGenre)},
       35,
       {0, 0, 0}},
      // A piece that starts a line is never joined: two lines of 30.
      {"debut de ligne garde", {0, 0, 400, 60}, {Piece(u"A1"), Piece(u"B2", impPosPremierDuGenre), Piece(u"C3")}, 30,
       {0, 0, 1}},
  };
  for (const TCas& C : Cas) {
    const auto T = Ecrire(*Grille, C.Rect, C.Infos);
    ASSERT_EQ(T.size(), C.Infos.size()) << C.Nom;
    std::vector<Integer> Lignes;
    std::vector<Integer> Ys;
    for (const TOperationDessin& Op : T) {
      EXPECT_EQ(Op.Police.Hauteur, -C.Taille) << C.Nom;
      if (Ys.empty() || Ys.back() != Op.Y) Ys.push_back(Op.Y);
      Lignes.push_back(Integer(Ys.size()) - 1);
      EXPECT_GE(Op.X, C.Rect.Left) << C.Nom;
      EXPECT_LE(Op.X + Integer(Op.Chaine.size()) * (C.Taille / 2), C.Rect.Right) << C.Nom;
    }
    EXPECT_EQ(Lignes, C.Lignes) << C.Nom;
  }
}

TEST_F(FormatageCours, PremiereLigneEvitantUnInsertHoraire) {
  struct TCas {
    const char* Nom;
    TypePica TailleMin;
    TRectImp Rect;
    Integer Taille;
    TPointImp Position;
  };
  // A start-time insert of 80 × 40 at the top left; 16 glyphs are 272 wide at 35, the cell 280.
  TypeTaillesInsertsImp Insert{};
  Insert[impHautGauche] = {80, 40};
  const std::vector<TCas> Cas = {
      // Beside the insert there are 200 pixels: shrunk to 25 (192 wide), centred in them.
      {"reduite", 3, {0, 0, 280, 60}, 25, {84, 35}},
      // 25 is below 8 points (28): the line goes below the insert, at 30 to end within 70.
      {"sous l'insert", 8, {0, 0, 280, 70}, 30, {20, 40}},
  };
  for (const TCas& C : Cas) {
    Regler(*Grille, C.TailleMin);
    const auto T = Ecrire(*Grille, C.Rect, {Piece(u"ABCDEFGHIJKLMNOP")}, Insert);
    ASSERT_EQ(T.size(), 1u) << C.Nom;
    EXPECT_EQ(T[0].Police.Hauteur, -C.Taille) << C.Nom;
    EXPECT_EQ(T[0].X, C.Position.X) << C.Nom;
    EXPECT_EQ(T[0].Y, C.Position.Y) << C.Nom;
  }
}

TEST_F(FormatageCours, RenvoiDansUneGrillePointsDansUneListe) {
  const TypeInfosCours Long = {Piece(u"Histoire-Géographie"), Piece(u"Mme Martin", impPosPremierDuGenre)};
  // Not even 8 points fit 20 pixels of height.
  Regler(*Grille, 8);
  Grille->Options().GestionRenvois = impRenvoisSousBloc;
  auto T = Ecrire(*Grille, {0, 0, 40, 20}, Long);
  ASSERT_EQ(T.size(), 1u);
  EXPECT_EQ(T[0].Chaine, u"(1)");
  // Laid out from the wished size down to 1 point: 20 pixels high, 30 wide.
  EXPECT_EQ(T[0].Police.Hauteur, -20);
  const TRenvoisCoursGrille* Renvois = Grille->Renvois().GetRenvoisGrille(1);
  ASSERT_NE(Renvois, nullptr);
  EXPECT_EQ(Renvois->TitreGrille(), u"3e A");
  ASSERT_NE(Renvois->GetInfosRenvois(1), nullptr);
  EXPECT_TRUE(Renvois->GetInfosRenvois(1)->MemesInfosQue(Long));
  // The same text again: the same number.
  EXPECT_EQ(Ecrire(*Grille, {0, 0, 40, 20}, Long)[0].Chaine, u"(1)");

  // Without footnotes, and in a printable that is no grid: "...".
  Grille->Options().GestionRenvois = impRenvoisAucun;
  EXPECT_EQ(Ecrire(*Grille, {0, 0, 40, 20}, Long)[0].Chaine, u"...");
  auto& Liste = Rapport.CreerImprimable<essai::TImprimableEssai>(std::vector<String>{});
  Regler(Liste, 8);
  Liste.Options().GestionRenvois = impRenvoisSousBloc;
  T = Ecrire(Liste, {0, 0, 40, 20}, Long);
  ASSERT_EQ(T.size(), 1u);
  EXPECT_EQ(T[0].Chaine, u"...");
  // A cell too small even for that stays empty.
  EXPECT_TRUE(Ecrire(Liste, {0, 0, 3, 3}, Long).empty());
}

}  // namespace
}  // namespace qv
