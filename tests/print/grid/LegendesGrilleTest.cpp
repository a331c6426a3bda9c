// The legends of a grid with places in rows: the tranche legends' long or short texts, the sequence
// labels of the time legend, the times on the grid and the days' names (254 pixels an inch, the
// recording canvas: a glyph is half its height wide).
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/print/RapportEssai.h"
#include "tests/support/print/grid/GrilleEssai.h"

namespace qv {
namespace {

using essai::CoursEssai;
using essai::TCibleEssai;
using essai::TexteEssai;
using essai::TGrilleEssai;
using essai::TImprimableGrilleEssai;
using essai::TCanevasEnregistreur;
using essai::TOperationDessin;
using essai::TPageEnregistree;

class LegendesGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    R.SetCibleRapport(&Cible, impCibleImprimante);
    TOptionsRapport& O = R.Options();
    O.Orientation = poPortrait;
    O.AvecDate = O.AvecPage = O.AvecEtablissement = O.AvecPied = O.AvecCopyright = false;
  }
  void TearDown() override { R.LibererPages(); }

  TImprimableGrilleEssai& Grille(TGrilleEssai AGrille, Integer APlacesParJour = 0) {
    auto& G = R.CreerImprimable<TImprimableGrilleEssai>(std::vector<TGrilleEssai>{std::move(AGrille)});
    G.Source().PlacesParJour = APlacesParJour;
    G.OptionsGrille().FRenduGrille.FPlacesParJour = APlacesParJour;
    return G;
  }
  std::vector<TOperationDessin> Textes() {
    R.LancerApercu();
    std::vector<TOperationDessin> T;
    for (const TOperationDessin& Op : Cible.PageEnregistree(1).Operations)
      if (Op.Genre == TOperationDessin::Texte) T.push_back(Op);
    return T;
  }
  static Integer Compter(const std::vector<TOperationDessin>& T, const String& S) {
    return Integer(std::count_if(T.begin(), T.end(), [&](const TOperationDessin& Op) { return Op.Chaine == S; }));
  }

  TRapport R;
  TCibleEssai Cible{R};
};

TEST_F(LegendesGrille, TextesCourtsQuandUnLongNeTientPas) {
  TGrilleEssai G;
  G.Cours = {CoursEssai(1, 0, 0, 1, TexteEssai(u"A"))};
  const std::vector<String> Courts = {u"Lun", u"Mar", u"Mer", u"Jeu", u"Ven"};
  // Every long name fits: all are shown at the tranche font's wished size (7 points, 25 pixels).
  {
    TRapport R2;
    TCibleEssai C2(R2);
    R2.SetCibleRapport(&C2, impCibleImprimante);
    R2.Options().AvecDate = R2.Options().AvecPage = R2.Options().AvecPied = false;
    R2.CreerImprimable<TImprimableGrilleEssai>(std::vector<TGrilleEssai>{G});
    R2.LancerApercu();
    const auto& P = C2.PageEnregistree(1);
    EXPECT_EQ(P.CompterTexte(u"Mercredi"), 1);
    ASSERT_NE(P.ChercherTexte(u"Lundi"), nullptr);
    EXPECT_EQ(P.ChercherTexte(u"Lundi")->Police.Hauteur, -25);
    R2.LibererPages();
  }
  // Wednesday's long name fits only below the least size (5 points): every tranche shows its short
  // name, at the larger of the short names' size and that least size.
  G.NomsLongs[2] = u"Mercredi " + String(200, u'x');
  Grille(G);
  const auto T = Textes();
  for (const String& C : Courts) {
    EXPECT_EQ(Compter(T, C), 1) << "short name";
    for (const TOperationDessin& Op : T)
      if (Op.Chaine == C) {
        EXPECT_EQ(Op.Police.Hauteur, -25);
      }
  }
  EXPECT_EQ(Compter(T, u"Lundi"), 0);
}

TEST_F(LegendesGrille, LibellesDeSequences) {
  // Sequences of 2 places, the half-board ending at place 5, full hours after it, a day of 9.
  TGrilleEssai G;
  G.Tranches = {0};
  G.Cours = {CoursEssai(1, 0, 0, 1, TexteEssai(u"A"))};
  TImprimableGrilleEssai& P = Grille(G, 9);
  TOptionsImprimableGrille& O = P.OptionsGrille();
  O.FHorairesAffiches = impHorairesParSequence;
  TRenduGrille& RG = O.FRenduGrille;
  RG.FJoursUtiles = {0};
  RG.FHeureFin = 8;
  RG.FPlacesParSequence = 2;
  RG.FPlaceDemiPensionFin = 5;
  RG.FAvecHeuresPleinesApresPauseDJ = true;
  essai::TCoursDansGrilleEssai Cours(G, 9);
  Cours.InitialiserCours(O, false);
  Cours.PositionnerCoursDansGrille(O);
  const std::vector<TypeSequenceHoraire> S = P.SequencesHoraires(Cours.CoordsUtiles());
  std::vector<Integer> Debuts, Etendues;
  std::vector<bool> Entieres;
  for (const TypeSequenceHoraire& Q : S) {
    Debuts.push_back(Q.PlaceDansJour);
    Etendues.push_back(Q.NbRangees);
    Entieres.push_back(Q.Entiere);
  }
  EXPECT_EQ(Debuts, (std::vector<Integer>{0, 2, 4, 5, 7}));
  EXPECT_EQ(Etendues, (std::vector<Integer>{2, 2, 1, 2, 2}));
  EXPECT_EQ(Entieres, (std::vector<bool>{true, true, false, true, true}));
  // Drawn: the label at place 4 has no text, the one at place 5 shows sequence 2.
  const auto T = Textes();
  for (const char16_t* Texte : {u"S0", u"S1", u"S2", u"S3"}) EXPECT_EQ(Compter(T, Texte), 1) << "sequence";
}

TEST_F(LegendesGrille, HorairesSurLaGrille) {
  TGrilleEssai G;
  G.Cours = {CoursEssai(1, 0, 1, 2, TexteEssai(u"A"))};
  TImprimableGrilleEssai& P = Grille(G);
  P.OptionsGrille().FRenduGrille.FHeureFin = 3;
  P.OptionsGrille().FPositionsHoraire = {impPosNormal, impPosInverse};
  const auto T = Textes();
  // Every place has its start and end labels, on both sides.
  for (const char16_t* H : {u"8h00", u"9h00", u"10h00", u"11h00", u"12h00"}) EXPECT_GE(Compter(T, H), 2) << "hours";
}

TEST_F(LegendesGrille, NomsDesJours) {
  TGrilleEssai G;
  G.Tranches = {0};
  G.Cours = {CoursEssai(1, 0, 1, 1, TexteEssai(u"A"))};
  // Tuesday's long name does not fit its two days' rows at the least size.
  G.NomsLongs[1] = u"Mardi " + String(300, u'x');
  TImprimableGrilleEssai& P = Grille(G, 4);
  P.OptionsGrille().FRenduGrille.FJoursUtiles = {0, 1};
  P.OptionsGrille().FRenduGrille.FHeureFin = 3;
  // No tranche legend, whose text would be the day's name too.
  P.OptionsGrille().FPositionsTranche = {};
  const auto T = Textes();
  EXPECT_EQ(Compter(T, u"Lundi"), 1);
  EXPECT_EQ(Compter(T, u"Mar"), 1);
  for (const TOperationDessin& Op : T)
    if (Op.Chaine == u"Lundi" || Op.Chaine == u"Mar") {
      EXPECT_EQ(Op.Police.Orientation, 900);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(LegendesGrilleTournee, NiveauxEtCroissanceBornee) {
  const TTailleImp Res{254, 254};
  DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&Res));
  // Courses starting one place after another in other tranches: every segment of the first places
  // has only its start label, wider than its 7-pixel column.
  TGrilleEssai G;
  for (Cardinal T = 0; T < 5; ++T) G.Cours.push_back(CoursEssai(T + 1, Integer(T), T, 5, TexteEssai(u"A")));
  TRapport R;
  auto& P = R.CreerImprimable<TImprimableGrilleEssai>(std::vector<TGrilleEssai>{G});
  TOptionsImprimableGrille& O = P.OptionsGrille();
  O.FRenduGrille.FSeulementHorairesUtiles = true;
  O.FRenduGrille.FHeureFin = 39;
  O.FRenduGrille.FPlacesParJour = 40;
  O.FRenduGrille.FJoursUtiles = {0};
  O.FNbMaxNiveauHoraireEnColonne = 3;
  essai::TCoursDansGrilleEssai Cours(G, 40);
  Cours.InitialiserCours(O, false);
  Cours.PositionnerCoursDansGrille(O);
  TypeSegmentsHoraires Segments;
  Cours.CoordsUtiles().AjouterSegmentsHoraires(Segments);
  // Four segments of a start label only, one of both labels, four of an end label only.
  ASSERT_EQ(Segments.size(), 9u);
  struct TCas {
    Integer HauteurBloc, Hauteur;
  };
  // The labels at the least size (5 points, 18 pixels): 3 levels need 3 × 18 + 2 × 3 = 60 pixels
  // inside the 5-pixel margins; from a line of 42 the tenths give 46, 50, 55, 60, 66 and 72.
  for (const TCas& C : {TCas{600, 72}, TCas{210, 66}}) {
    TPageEnregistree Page({1000, 1000});
    TCanevasEnregistreur Canvas(Page, Res);
    TBlocImpression B;
    B.Reset(&Canvas, {0, 0, 9 * 7, C.HauteurBloc});
    B.SetColonnes(&P.Colonnes());
    P.Colonnes().Configurer(0, 0, 9, 9);
    B.SetHauteurCellule(42);
    Integer Niveaux = 0;
    EXPECT_EQ(P.HauteurLigneHorairesEnColonnes(B, Cours.CoordsUtiles(), Segments, Niveaux), C.Hauteur) << C.HauteurBloc;
    EXPECT_EQ(Niveaux, 3);
  }
  DefinirConvertisseurUnitesCourant(nullptr);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class TOptionsSemaine : public TOptionsImprimableGrille {
 public:
  bool HorairesSurUneSemaine() const override { return true; }
};

TEST_F(LegendesGrille, DatesJourParJourAUneTaille) {
  TGrilleEssai G;
  G.Tranches = {0};
  G.Cours = {CoursEssai(1, 0, 5, 1, TexteEssai(u"A"))};
  // Tuesday's date fits only below the tranche font's least size (5 points, 18 pixels).
  G.Dates = {{0, u"Lun 4"}, {1, u"Mar 5 " + String(300, u'x')}, {2, u"Mer 6"}};
  TImprimableGrilleEssai& P = Grille(G, 4);
  P.SetOptions(std::make_unique<TOptionsSemaine>());
  TOptionsImprimableGrille& O = P.OptionsGrille();
  O.FDatesJourParJour = true;
  O.FRenduGrille.FJoursUtiles = {0, 1, 2};
  O.FRenduGrille.FHeureFin = 3;
  const auto T = Textes();
  Integer Dates = 0;
  for (const TOperationDessin& Op : T)
    if (Op.Chaine.substr(0, 3) == u"Lun" || Op.Chaine.substr(0, 3) == u"Mar" || Op.Chaine.substr(0, 3) == u"Mer") {
      ++Dates;
      EXPECT_EQ(Op.Police.Hauteur, -18);
      EXPECT_LE(Op.Chaine.size(), 300u);
    }
  EXPECT_EQ(Dates, 3);
  // Each day's cells start with a white band of the 5 points' line (18 + 5 + 5 pixels).
  std::vector<TRectImp> Bandes;
  for (const TOperationDessin& Op : Cible.PageEnregistree(1).Operations)
    if (Op.Genre == TOperationDessin::Remplissage && Op.Brosse.Couleur == clBlanc && Op.Rect.Hauteur() == 28)
      Bandes.push_back(Op.Rect);
  ASSERT_EQ(Bandes.size(), 3u);
  // The course at place 5 (Tuesday's second row) starts below Tuesday's band, in the half of
  // what the band leaves.
  const TRectImp Mardi = Bandes[1];
  const Integer Jour = Bandes[2].Top - Mardi.Top;
  Integer Cours = 0;
  for (const TOperationDessin& Op : Cible.PageEnregistree(1).Operations)
    if (Op.Genre == TOperationDessin::Remplissage && Op.Brosse.Couleur == clBlanc && Op.Rect.Top > Mardi.Top &&
        Op.Rect.Top < Bandes[2].Top && Op.Rect.Hauteur() != 28) {
      EXPECT_EQ(Op.Rect.Top, Mardi.Bottom + Integer(std::nearbyint((Jour - 28) / 4.0)));
      ++Cours;
    }
  EXPECT_EQ(Cours, 1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(LegendesGrille, LibellesEquilibresEntreSegments) {
  // Days of 200 places (rows of about 14 pixels): a course over places 0 to 197, another over 198
  // and 199. The last segment would hold both its labels in half of its two rows, too little for
  // the least size; its start label goes to the end of the first segment, which has none.
  TGrilleEssai G;
  G.Tranches = {0};
  G.Cours = {CoursEssai(1, 0, 0, 198, TexteEssai(u"A")), CoursEssai(2, 0, 198, 2, TexteEssai(u"B"))};
  TImprimableGrilleEssai& P = Grille(G, 200);
  P.OptionsGrille().FRenduGrille.FJoursUtiles = {0};
  P.OptionsGrille().FRenduGrille.FHeureFin = 199;
  const auto T = Textes();
  const TOperationDessin *Debut = nullptr, *Fin = nullptr;
  for (const TOperationDessin& Op : T) {
    if (Op.Chaine == u"206h00") Debut = &Op;
    if (Op.Chaine == u"208h00") Fin = &Op;
  }
  ASSERT_NE(Debut, nullptr);
  ASSERT_NE(Fin, nullptr);
  EXPECT_EQ(Compter(T, u" - "), 0);
  // The moved label ends above the last segment's own.
  EXPECT_LE(Debut->Y + std::abs(Debut->Police.Hauteur), Fin->Y);
  EXPECT_EQ(Debut->Police.Hauteur, Fin->Police.Hauteur);
}

}  // namespace
}  // namespace qv
