// The printable timetable grid in whole report runs on the test target (254 pixels an inch, A4
// portrait, the recording canvas), and its columns, corner labels and fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/support/print/RapportEssai.h"
#include "tests/support/print/grid/GrilleEssai.h"

namespace qv {
namespace {

using essai::CoursEssai;
using essai::TCanevasEnregistreur;
using essai::TCibleEssai;
using essai::TexteEssai;
using essai::TGrilleEssai;
using essai::TImprimableGrilleEssai;
using essai::TOperationDessin;
using essai::TPageEnregistree;

// Records which grid each preparation of a block was for.
class TGrilleComptee : public TImprimableGrilleEssai {
 public:
  using TImprimableGrilleEssai::TImprimableGrilleEssai;
  void PreparerBlocGrille(TBlocImpression& ABloc) override {
    TImprimableGrilleEssai::PreparerBlocGrille(ABloc);
    ++Preparations[Source().NumeroCourant()];
  }
  std::map<Integer, Integer> Preparations;
};

class ImprimableGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    R.SetCibleRapport(&Cible, impCibleImprimante);
    TOptionsRapport& O = R.Options();
    O.Orientation = poPortrait;
    O.AvecDate = O.AvecPage = O.AvecEtablissement = O.AvecPied = O.AvecCopyright = false;
  }
  void TearDown() override { R.LibererPages(); }

  TGrilleComptee& Grille(std::vector<TGrilleEssai> AGrilles) {
    TGrilleComptee& G = R.CreerImprimable<TGrilleComptee>(std::move(AGrilles));
    G.OptionsGrille().Police = {8, 8};
    G.OptionsGrille().FRenduGrille.FHeureFin = 9;
    return G;
  }
  std::vector<const TOperationDessin*> Operations(TOperationDessin::TGenre AGenre) const {
    std::vector<const TOperationDessin*> Ops;
    for (Integer P = 1; P <= R.NumeroDernierePage(); ++P)
      for (const TOperationDessin& Op : Cible.PageEnregistree(P).Operations)
        if (Op.Genre == AGenre) Ops.push_back(&Op);
    return Ops;
  }
  // The rectangle painted in that colour (a course's background).
  TRectImp Fond(TColor ACouleur) const {
    for (const TOperationDessin* Op : Operations(TOperationDessin::Remplissage))
      if (Op->Brosse.Couleur == ACouleur) return Op->Rect;
    ADD_FAILURE() << "no background of colour " << ACouleur;
    return {};
  }
  Integer CompterTexte(const String& ATexte) const {
    Integer N = 0;
    for (const TOperationDessin* Op : Operations(TOperationDessin::Texte)) N += Op->Chaine == ATexte;
    return N;
  }

  TRapport R;
  TCibleEssai Cible{R};
};

essai::TCoursGrilleEssai Colore(essai::TCoursGrilleEssai C, TColor ACouleur) {
  C.Fond = ACouleur;
  return C;
}

TEST_F(ImprimableGrille, CouloirsEnMoitiesEtTiers) {
  TGrilleEssai G;
  G.Cours = {
      Colore(CoursEssai(1, 0, 0, 1, TexteEssai(u"A")), 0x000011),
      // Two simultaneous courses: halves.
      Colore(CoursEssai(2, 1, 0, 2, TexteEssai(u"B")), 0x000012),
      Colore(CoursEssai(3, 1, 0, 2, TexteEssai(u"C")), 0x000013),
      // A third overlapping both: thirds.
      Colore(CoursEssai(4, 2, 0, 2, TexteEssai(u"D")), 0x000014),
      Colore(CoursEssai(5, 2, 1, 2, TexteEssai(u"E")), 0x000015),
      Colore(CoursEssai(6, 2, 1, 1, TexteEssai(u"F")), 0x000016),
      // A fortnight's second and first week alone.
      Colore(CoursEssai(7, 3, 4, 1, TexteEssai(u"Q2"), 2), 0x000017),
      Colore(CoursEssai(8, 4, 4, 1, TexteEssai(u"Q1"), 1), 0x000018),
  };
  Grille({G});
  R.LancerApercu();
  ASSERT_EQ(R.NumeroDernierePage(), 1);
  const TRectImp A = Fond(0x000011);
  const Integer W = A.Largeur();
  auto Gauche = [&](Integer T) { return A.Left + T * W; };
  const Integer Moitie = Integer(std::nearbyint(W * 0.5));
  const TRectImp B = Fond(0x000012), C = Fond(0x000013);
  EXPECT_EQ(B.Left, Gauche(1));
  EXPECT_EQ(B.Largeur(), Moitie);
  EXPECT_EQ(C.Left, Gauche(1) + Moitie);
  EXPECT_EQ(C.Right, Gauche(2));
  EXPECT_EQ(B.Hauteur(), 2 * A.Hauteur());
  const Integer Tiers = Integer(std::nearbyint(W / 3.0));
  EXPECT_EQ(Fond(0x000014).Largeur(), Tiers);
  EXPECT_EQ(Fond(0x000015).Left, Gauche(2) + Tiers);
  EXPECT_EQ(Fond(0x000016).Left, Gauche(2) + Integer(std::nearbyint(W * 2.0 / 3)));
  EXPECT_EQ(Fond(0x000016).Right, Gauche(3));
  const TRectImp Q2 = Fond(0x000017), Q1 = Fond(0x000018);
  EXPECT_EQ(Q2.Left, Gauche(3) + Moitie);
  EXPECT_EQ(Q2.Right, Gauche(4));
  EXPECT_EQ(Q1.Left, Gauche(4));
  EXPECT_EQ(Q1.Largeur(), Moitie);
  EXPECT_EQ(Q1.Top, A.Top + 4 * A.Hauteur());
}

// Courses whose 70 glyphs cannot fit their cells at 8 points: each becomes a footnote, one a line
// under the grid (77 glyphs of 14 pixels, two of them past the block's 1900 pixels).
TGrilleEssai GrilleARenvois(const String& ATitre, Integer ANbRenvois) {
  TGrilleEssai G;
  G.Titre = ATitre;
  for (Integer I = 0; I < ANbRenvois; ++I)
    G.Cours.push_back(CoursEssai(Cardinal(I + 1), I % 5, Cardinal(I / 5), 1,
                                 TexteEssai(String(69, u'a' + char16_t(I)) + u"!")));
  return G;
}

TEST_F(ImprimableGrille, RenvoisSousLaGrilleRedessinee) {
  struct TCas {
    const char* Nom;
    Integer NbRenvois;
    String Pied;
    Integer Preparations;  // once measured, then once per drawing
    bool EnAttente;
  };
  const std::vector<TCas> Cas = {
      // 4 lines needed, 3 at most: drawn with 0, 1, 2 and 3 lines, then with none; left pending.
      {"quatre lignes", 4, {}, 1 + 5, true},
      // A footer leaves 2 lines: drawn with 0, 1 and 2 lines, then with none.
      {"pied", 4, u"Pied de grille", 1 + 4, true},
      // 2 lines are enough at the third drawing.
      {"deux lignes", 2, u"Pied de grille", 1 + 3, false},
  };
  for (const TCas& C : Cas) {
    TRapport Rapport;
    TCibleEssai Cible2(Rapport);
    Rapport.SetCibleRapport(&Cible2, impCibleImprimante);
    Rapport.Options().Orientation = poPortrait;
    Rapport.Options().AvecDate = Rapport.Options().AvecPage = Rapport.Options().AvecPied = false;
    TGrilleComptee& G = Rapport.CreerImprimable<TGrilleComptee>(
        std::vector<TGrilleEssai>{GrilleARenvois(u"5e A", C.NbRenvois), GrilleARenvois(u"5e B", 1)});
    G.OptionsGrille().Police = {8, 8};
    G.OptionsGrille().FRenduGrille.FHeureFin = 9;
    G.OptionsGrille().GestionRenvois = impRenvoisSousBloc;
    G.OptionsGrille().FPiedGrilles = C.Pied;
    Rapport.LancerApercu();
    EXPECT_EQ(G.Preparations[1], C.Preparations) << C.Nom;
    const TPageEnregistree& P1 = Cible2.PageEnregistree(1);
    // Only the last drawing reaches the page; the second grid numbers from 1 again.
    EXPECT_EQ(P1.CompterTexte(u"(4)"), C.NbRenvois >= 4 ? 1 : 0) << C.Nom;
    EXPECT_GE(Cible2.PageEnregistree(2).CompterTexte(u"(1)"), 1) << C.Nom;
    // Pending footnotes go to footnote blocks under their grid's title; written under the grid,
    // they have none.
    Integer Titres = 0;
    for (Integer N = 1; N <= Rapport.NumeroDernierePage(); ++N) Titres += Cible2.PageEnregistree(N).CompterTexte(u"5e A");
    EXPECT_EQ(Titres > 0, C.EnAttente) << C.Nom;
    // Each grid's first footnote text once (both grids have one): under its grid, or in a footnote
    // block.
    Integer Textes = 0;
    for (Integer N = 1; N <= Rapport.NumeroDernierePage(); ++N)
      Textes += Cible2.PageEnregistree(N).CompterTexte(String(69, u'a') + u"!");
    EXPECT_EQ(Textes, 2) << C.Nom;
    EXPECT_EQ(P1.CompterTexte(String(69, u'a') + u"!"), C.EnAttente ? 0 : 1) << C.Nom;
    if (!C.Pied.empty()) {
      EXPECT_GE(P1.CompterTexte(C.Pied), 1) << C.Nom;
    }
    Rapport.LibererPages();
  }
}

TEST_F(ImprimableGrille, ColonnesFantomes) {
  // 7 columns laid out, 5 shown: each a seventh, the right legend after the fifth.
  TColonnesImprimableGrille Col;
  Col.SetLargeurVisible(1500);
  Col.Configurer(100, 100, 7, 5);
  EXPECT_EQ(Col.NbColonnes(), 5);
  EXPECT_EQ(Col.LargeurColonne(1), (1500 - 200) / 7);
  EXPECT_EQ(Col.PositionColonne(5), 100 + 4 * 185);
  EXPECT_EQ(Col.PositionColonne(7), 100 + 5 * 185);
  EXPECT_EQ(Col.PositionColonne(6), Col.PositionColonne(7));
  EXPECT_EQ(Col.LargeurColonne(7), 100);
  EXPECT_EQ(Col.PositionColonne(8), 100 + 5 * 185 + 100);
  EXPECT_EQ(Col.PositionColonne(0), 0);
  // Without phantoms the five share the width.
  Col.Configurer(100, 100, 5, 5);
  EXPECT_EQ(Col.LargeurColonne(3), 260);
  // In a run, the useful columns keep the seventh.
  TGrilleEssai G;
  G.Cours = {Colore(CoursEssai(1, 0, 0, 1, TexteEssai(u"A")), 0x000021)};
  TGrilleComptee& P = Grille({G});
  P.OptionsGrille().FNbMinTranchesFantomes = 7;
  R.LancerApercu();
  const TRectImp A = Fond(0x000021);
  const Integer Libre = P.Colonnes().FLargeurTotale - P.Colonnes().FLargeurColonneGauche - P.Colonnes().FLargeurColonneDroite;
  EXPECT_EQ(A.Largeur(), Libre / 7);
}

TEST_F(ImprimableGrille, AucunCoursSansLigne) {
  for (bool EnLignes : {true, false}) {
    TRapport Rapport;
    TCibleEssai Cible2(Rapport);
    Rapport.SetCibleRapport(&Cible2, impCibleImprimante);
    Rapport.Options().AvecDate = Rapport.Options().AvecPage = Rapport.Options().AvecPied = false;
    TGrilleComptee& G = Rapport.CreerImprimable<TGrilleComptee>(std::vector<TGrilleEssai>{TGrilleEssai{}});
    TRenduGrille& RG = G.OptionsGrille().FRenduGrille;
    RG.FSeulementHorairesUtiles = RG.FIgnorerLegendesHorairesSiGrilleVide = true;
    RG.FHorairesEnLignes = EnLignes;
    Rapport.LancerApercu();
    const TPageEnregistree& P = Cible2.PageEnregistree(1);
    Integer N = 0;
    for (const TOperationDessin& Op : P.Operations)
      if (Op.Genre == TOperationDessin::Texte && Op.Chaine == u"Aucun cours") {
        ++N;
        EXPECT_EQ(Op.Police.Orientation, EnLignes ? 900 : 0);
        EXPECT_EQ(Op.Police.Couleur, 0xC0C0C0u);
      }
    EXPECT_EQ(N, 5) << EnLignes;
    Rapport.LibererPages();
  }
  // Skipped when empty grids are ignored: nothing to print.
  TGrilleComptee& G = Grille({TGrilleEssai{}});
  G.OptionsGrille().FIgnorerGrillesVides = true;
  EXPECT_THROW(R.LancerApercu(), EExceptionImpressionAucuneDonnee);
}

TEST_F(ImprimableGrille, InsertALaTailleMinimale) {
  const TTailleImp Res{254, 254};
  DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&Res));
  TGrilleComptee& G = Grille({});
  G.OptionsGrille().FPoliceHoraires = {7, 5};
  TPageEnregistree Page({500, 500});
  TCanevasEnregistreur Canvas(Page, Res);
  struct TCas {
    TRectImp Rect;
    Integer NbHoraires;
    Integer Hauteur;  // the label's font
    TTailleImp Taille;
  };
  // 7 points are 25 pixels, 5 points 18; the label's margin 0.3 mm is 3 pixels each side.
  for (const TCas& C : {TCas{{0, 0, 400, 400}, 1, 25, {5 * 12 + 6, 25 + 6}},
                        // Too small even at 5 points: the label still comes, at 5 points.
                        TCas{{0, 0, 20, 10}, 1, 18, {5 * 9 + 6, 18 + 6}}}) {
    Page.Operations.clear();
    TypeTaillesInsertsImp Inserts{};
    G.EcrireInsert(Canvas, C.Rect, u"11h00", impHautGauche, impRectangle, clBlanc, clNoir, {}, C.NbHoraires, Inserts);
    EXPECT_EQ(Inserts[impHautGauche], C.Taille);
    const TOperationDessin* T = Page.ChercherTexte(u"11h00");
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->Police.Hauteur, -C.Hauteur);
  }
  DefinirConvertisseurUnitesCourant(nullptr);
}

TEST_F(ImprimableGrille, PolicesPropagees) {
  struct TCas {
    TypePica Taille, Min, TailleHoraires, MinHoraires;
  };
  for (const TCas& C : {TCas{10, 6, 9, 4}, TCas{9, 4, 8, 4}, TCas{8, 3, 8, 3}}) {
    TGrilleComptee& G = Grille({});
    G.OptionsGrille().Police = {C.Taille, C.Min, u"Verdana"};
    G.PropagerPoliceImprimable();
    EXPECT_EQ(G.OptionsGrille().FPoliceHoraires.TailleSouhaitee, C.TailleHoraires) << C.Taille;
    EXPECT_EQ(G.OptionsGrille().FPoliceHoraires.TailleMin, C.MinHoraires) << C.Taille;
    EXPECT_EQ(G.OptionsGrille().FPoliceTranches.Nom, u"Verdana");
    EXPECT_EQ(G.OptionsGrille().PoliceCommentaire.Nom, u"Verdana");
    EXPECT_EQ(R.Options().PolicePied.Nom, u"Verdana");
  }
}

TEST_F(ImprimableGrille, SemaineDeClasseDansLesDeuxSens) {
  for (bool EnLignes : {true, false}) {
    TRapport Rapport;
    TCibleEssai Cible2(Rapport);
    Rapport.SetCibleRapport(&Cible2, impCibleImprimante);
    Rapport.Options().AvecDate = Rapport.Options().AvecPage = Rapport.Options().AvecPied = false;
    TGrilleComptee& G = Rapport.CreerImprimable<TGrilleComptee>(
        std::vector<TGrilleEssai>{essai::FabriquerSemaineClasse(u"4e A"), essai::FabriquerSemaineClasse(u"4e B")});
    TOptionsImprimableGrille& O = G.OptionsGrille();
    O.Police = {9, 6};
    O.FRenduGrille.FHeureFin = 7;
    O.FRenduGrille.FHorairesEnLignes = EnLignes;
    O.GestionRenvois = impRenvoisApresPage;
    O.FNbGrillesMaxParPage = 2;
    Rapport.LancerApercu();
    ASSERT_GE(Rapport.NumeroDernierePage(), 1) << EnLignes;
    const TPageEnregistree& P = Cible2.PageEnregistree(1);
    EXPECT_EQ(P.CompterTexte(u"Maths"), 2) << EnLignes;
    EXPECT_EQ(P.CompterTexte(u"Lundi"), 2) << EnLignes;
    EXPECT_GE(P.CompterTexte(u"Férié"), 2) << EnLignes;
    // The long text of each grid goes to its footnote 1, printed after the page with its title.
    EXPECT_EQ(P.CompterTexte(u"(1)"), 2) << EnLignes;
    EXPECT_EQ(Cible2.PageEnregistree(Rapport.NumeroDernierePage()).CompterTexte(u"Mme Martin-Delacroix"), 2) << EnLignes;
    EXPECT_FALSE(G.AvecRenvoisEnAttente());
    Rapport.LibererPages();
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class TGrilleAvecEntete : public essai::TImprimableGrilleEssai {
 public:
  using TImprimableGrilleEssai::TImprimableGrilleEssai;
  std::vector<String> LignesEntetePage() override { return {u"Emplois du temps", u"Semaine A"}; }
};

TEST_F(ImprimableGrille, LignesEnTeteDePage) {
  TGrilleEssai G;
  G.Cours = {Colore(CoursEssai(1, 0, 0, 1, TexteEssai(u"A")), 0x000031)};
  auto& P = R.CreerImprimable<TGrilleAvecEntete>(std::vector<TGrilleEssai>{G});
  P.OptionsGrille().FRenduGrille.FHeureFin = 9;
  R.LancerApercu();
  const TPageEnregistree& Page = Cible.PageEnregistree(1);
  const TOperationDessin* L1 = Page.ChercherTexte(u"Emplois du temps");
  const TOperationDessin* L2 = Page.ChercherTexte(u"Semaine A");
  ASSERT_NE(L1, nullptr);
  ASSERT_NE(L2, nullptr);
  // Lines of the main font's line height (8 points: 28 + 5 + 5), the grid below them.
  EXPECT_EQ(L2->Y - L1->Y, 38);
  EXPECT_GT(Fond(0x000031).Top, L2->Y + 28);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(ImprimableGrille, RenvoisParBlocApresLaPage) {
  // Three class weeks, two a page, their footnotes in blocks that repeat the grids' blocks.
  auto& P = R.CreerImprimable<TGrilleComptee>(std::vector<TGrilleEssai>{
      essai::FabriquerSemaineClasse(u"2e A"), essai::FabriquerSemaineClasse(u"2e B"), essai::FabriquerSemaineClasse(u"2e C")});
  TOptionsImprimableGrille& O = P.OptionsGrille();
  O.Police = {9, 6};
  O.FRenduGrille.FHeureFin = 7;
  O.GestionRenvois = impRenvoisApresPage;
  O.EstRenvoisParBloc = true;
  O.FNbGrillesMaxParPage = 2;
  R.LancerApercu();
  Integer Titres = 0, Textes = 0;
  for (Integer N = 1; N <= R.NumeroDernierePage(); ++N) {
    const TPageEnregistree& Page = Cible.PageEnregistree(N);
    for (const char16_t* T : {u"2e A", u"2e B", u"2e C"}) Titres += Page.CompterTexte(T);
    Textes += Page.CompterTexte(u"Mme Martin-Delacroix");
  }
  EXPECT_EQ(Titres, 3);
  EXPECT_EQ(Textes, 3);
  EXPECT_FALSE(P.AvecRenvoisEnAttente());
  EXPECT_LE(R.NumeroDernierePage(), 4);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Where the legends and a course's text fall around the course's cell, in both orientations.
TEST_F(ImprimableGrille, TextesDansLeursCellules) {
  for (bool EnLignes : {true, false}) {
    TRapport Rapport;
    TCibleEssai Cible2(Rapport);
    Rapport.SetCibleRapport(&Cible2, impCibleImprimante);
    Rapport.Options().AvecDate = Rapport.Options().AvecPage = Rapport.Options().AvecPied = false;
    TGrilleEssai G = essai::FabriquerSemaineClasse(u"1re A");
    G.Cours[0].Fond = 0x0000AA;  // Maths, Monday 8h00-10h00
    auto& P = Rapport.CreerImprimable<TGrilleComptee>(std::vector<TGrilleEssai>{G});
    P.OptionsGrille().FRenduGrille.FHeureFin = 7;
    P.OptionsGrille().FRenduGrille.FHorairesEnLignes = EnLignes;
    Rapport.LancerApercu();
    const TPageEnregistree& Page = Cible2.PageEnregistree(1);
    TRectImp Cours{};
    for (const TOperationDessin& Op : Page.Operations)
      if (Op.Genre == TOperationDessin::Remplissage && Op.Brosse.Couleur == 0x0000AA) Cours = Op.Rect;
    ASSERT_GT(Cours.Largeur(), 0) << EnLignes;
    auto Boite = [&](const char16_t* ATexte) {
      const TOperationDessin* Op = Page.ChercherTexte(ATexte);
      EXPECT_NE(Op, nullptr) << EnLignes;
      if (!Op) return TRectImp{};
      const Integer H = std::abs(Op->Police.Hauteur);
      return TRectImp{Op->X, Op->Y, Op->X + Integer(Op->Chaine.size()) * (H / 2), Op->Y + H};
    };
    const TRectImp Maths = Boite(u"Maths");
    EXPECT_GE(Maths.Left, Cours.Left) << EnLignes;
    EXPECT_LE(Maths.Right, Cours.Right) << EnLignes;
    EXPECT_GE(Maths.Top, Cours.Top) << EnLignes;
    EXPECT_LE(Maths.Bottom, Cours.Bottom) << EnLignes;
    const TRectImp Lundi = Boite(u"Lundi"), Huit = Boite(u"8h00");
    const Integer MilieuLundiX = (Lundi.Left + Lundi.Right) / 2, MilieuLundiY = (Lundi.Top + Lundi.Bottom) / 2;
    if (EnLignes) {
      // The day above its column, the hour left of its row.
      EXPECT_LE(Lundi.Bottom, Cours.Top);
      EXPECT_GT(MilieuLundiX, Cours.Left);
      EXPECT_LT(MilieuLundiX, Cours.Right);
      EXPECT_LE(Huit.Right, Cours.Left);
      EXPECT_GE(Huit.Top, Cours.Top - 1);
      EXPECT_LT(Huit.Top, Cours.Bottom);
    } else {
      // The day left of its line, the hour above its column.
      EXPECT_LE(Lundi.Right, Cours.Left);
      EXPECT_GT(MilieuLundiY, Cours.Top);
      EXPECT_LT(MilieuLundiY, Cours.Bottom);
      EXPECT_LE(Huit.Bottom, Cours.Top);
      EXPECT_GE(Huit.Left, Cours.Left - 1);
      EXPECT_LT(Huit.Left, Cours.Right);
    }
    Rapport.LibererPages();
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Draws a shape of each kind at the top of its block, at every preparation of the block.
class TGrilleAFormes : public essai::TImprimableGrilleEssai {
 public:
  using TImprimableGrilleEssai::TImprimableGrilleEssai;
  void PreparerBlocGrille(TBlocImpression& ABloc) override {
    TImprimableGrilleEssai::PreparerBlocGrille(ABloc);
    ICanevasImpression& C = ABloc.Canvas();
    const Integer X = ABloc.Rect().Left, Y = ABloc.Rect().Top;
    C.Pinceau().Couleur = 0x000041;
    C.Pinceau().Epaisseur = 3;
    C.Polygone({{X, Y}, {X + 40, Y}, {X + 20, Y + 30}});
    C.Brosse().Couleur = 0x004200;
    C.Ellipse({X + 50, Y, X + 80, Y + 30});
    C.EtirerImage({X + 90, Y, X + 120, Y + 30}, TBitmap32(2, 2, 0x123456));
    C.Police().Couleur = 0x430000;
    C.SortieTexteDecoupee({X + 130, Y, X + 200, Y + 30}, X + 130, Y, u"Formes");
    C.Pinceau() = {};
    C.Brosse() = {};
    C.Police().Couleur = clNoir;
  }
};

TEST_F(ImprimableGrille, SeulLeDernierDessinSurLaPage) {
  // Footnotes needing four lines: the grid is drawn five times, the block prepared six.
  auto& G = R.CreerImprimable<TGrilleAFormes>(std::vector<TGrilleEssai>{GrilleARenvois(u"5e A", 4)});
  G.OptionsGrille().Police = {8, 8};
  G.OptionsGrille().FRenduGrille.FHeureFin = 9;
  G.OptionsGrille().GestionRenvois = impRenvoisSousBloc;
  R.LancerApercu();
  EXPECT_EQ(G.NbPreparations, 6);
  const TPageEnregistree& P = Cible.PageEnregistree(1);
  // Each shape once, with the pen, brush and font it was drawn with.
  Integer Polygones = 0, Ellipses = 0, Images = 0;
  for (const TOperationDessin& Op : P.Operations) {
    if (Op.Genre == TOperationDessin::Trait && Op.Pinceau.Couleur == 0x000041) {
      ++Polygones;
      EXPECT_EQ(Op.Pinceau.Epaisseur, 3);
      EXPECT_EQ(Op.Points.size(), 3u);
    }
    if (Op.Genre == TOperationDessin::Ellipse) {
      ++Ellipses;
      EXPECT_EQ(Op.Brosse.Couleur, 0x004200u);
      EXPECT_EQ(Op.Pinceau.Couleur, 0x000041u);
    }
    Images += Op.Genre == TOperationDessin::Image;
  }
  EXPECT_EQ(Polygones, 1);
  EXPECT_EQ(Ellipses, 1);
  EXPECT_EQ(Images, 1);
  ASSERT_EQ(P.CompterTexte(u"Formes"), 1);
  EXPECT_EQ(P.ChercherTexte(u"Formes")->Police.Couleur, 0x430000u);
  // The grid's own texts once too: the cell's number of the fourth footnote, its first hour.
  EXPECT_EQ(P.CompterTexte(u"(4)"), 1);
  Integer Huit = 0;
  for (const TOperationDessin& Op : P.Operations) Huit += Op.Genre == TOperationDessin::Texte && Op.Chaine == u"8h00";
  EXPECT_EQ(Huit, 1);
}

}  // namespace
}  // namespace qv
