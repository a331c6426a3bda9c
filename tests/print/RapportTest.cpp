// The report engine over the recording canvas: pages, page breaks with and without sources,
// copies for cutting, the header band, page numbers by document, block placement and the
// failures of a generation.
//
// The test target is A4 at 254 pixels per inch (1 cm = 100 pixels, 8 points = 28 pixels). In
// portrait with the default options the content area is reckoned so: the margins are 100 pixels,
// the header band the header font's 28 pixels, the footer zone max(28, 0.3 cm + the copyright
// line: 30 + 28) = 58; the content starts at (100, 100 + 28) and is 2100 − 200 = 1900 wide and
// 2970 − 200 − 28 − 58 = 2684 high, so a full page takes 26 lines of 100 pixels.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "tests/support/print/RapportEssai.h"

namespace qv {
namespace {

using essai::TCibleEssai;
using essai::TImprimableEssai;
using essai::TPageEnregistree;

std::vector<String> Lignes(Integer N, const String& APrefixe = u"L") {
  std::vector<String> R;
  for (Integer I = 1; I <= N; ++I) R.push_back(APrefixe + Format(u"%d", {I}));
  return R;
}

class Rapport : public ::testing::Test {
 protected:
  void SetUp() override {
    FHorloge = DefinirHorloge([] { return EncodeDateTime(2027, 1, 2, 7, 5, 0, 0); });
    R.SetCibleRapport(&Cible, impCibleImprimante);
    R.Options().Orientation = poPortrait;
  }
  void TearDown() override {
    R.LibererPages();
    DefinirHorloge(FHorloge);
  }
  TImprimableEssai& Imprimable(std::vector<String> ALignes) { return R.CreerImprimable<TImprimableEssai>(std::move(ALignes)); }
  const TPageEnregistree& Page(Integer N) const { return Cible.PageEnregistree(N); }
  // The numbers of the pages filed in each document, by document.
  std::vector<std::vector<Integer>> Documents() {
    std::vector<std::vector<Integer>> D;
    for (Integer I = 0; I < Cible.ListeDocuments().Count(); ++I) {
      D.emplace_back();
      for (const TPage& P : Cible.ListeDocuments().Items(I).Pages().Items()) D.back().push_back(P.NumeroPage);
    }
    return D;
  }

  TRapport R;
  TCibleEssai Cible{R};
  THorloge FHorloge;
};

TEST_F(Rapport, SansDonneeAucunePage) {
  for (const std::vector<String>& Contenu : {std::vector<String>{}, std::vector<String>{u"", u""}}) {
    TRapport Vide;
    TCibleEssai C(Vide);
    Vide.SetCibleRapport(&C, impCibleImprimante);
    Vide.CreerImprimable<TImprimableEssai>(Contenu);
    try {
      Vide.LancerApercu();
      FAIL() << "no data";
    } catch (const EExceptionImpressionAucuneDonnee& E) {
      EXPECT_EQ(E.Message(), u"Aucune donnée à imprimer !");
    }
    EXPECT_EQ(Vide.NumeroDernierePage(), 0);
    EXPECT_EQ(C.ListeDocuments().Count(), 0);
    EXPECT_EQ(C.NbRestaurations, 1);
    EXPECT_EQ(ConvertisseurUnitesCourant(), nullptr);
    EXPECT_FALSE(Vide.GenerationEnCours());
  }
}

TEST_F(Rapport, DernierePageVierge) {
  // 26 lines fill the first page; the empty 27th asks a page on which nothing is printed.
  std::vector<String> A = Lignes(26);
  A.push_back(u"");
  Imprimable(A);
  TImprimableEssai& B = Imprimable({u"B1", u"B2"});
  R.LancerApercu();
  ASSERT_EQ(R.NumeroDernierePage(), 2);
  EXPECT_NE(Page(1).ChercherTexte(u"L26"), nullptr);
  EXPECT_EQ(Page(1).ChercherTexte(u"B1"), nullptr);
  // The next printable starts on a fresh page, at the content's origin.
  EXPECT_NE(Page(2).ChercherTexte(u"B2"), nullptr);
  EXPECT_EQ(B.Blocs.front(), (TRectImp{100, 128, 2000, 328}));
  EXPECT_EQ(Documents(), (std::vector<std::vector<Integer>>{{1, 2}}));
}

TEST_F(Rapport, SautsDePageAvecEtSansSources) {
  struct TCas {
    const char* Nom;
    Integer NbSources;  // 0: none
    bool SecondeSourceForcee;
    bool SecondEnPaysage;
    Integer Pages;
    Integer HautSecond;  // the top of the second printable's first block
  } Cas[] = {
      {"sans source, chaque imprimable sur une page", 0, true, false, 2, 128},
      {"une source: le second imprimable continue", 1, true, false, 1, 528},
      {"deux sources forcées", 2, true, false, 2, 528},
      {"la seconde source ne force pas", 2, false, false, 1, 528},
      {"orientation différente: nouvelle page", 1, true, true, 2, 128},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRapport Rap;
    TCibleEssai Cib(Rap);
    Rap.SetCibleRapport(&Cib, impCibleImprimante);
    Rap.Options().Orientation = poPortrait;
    TImprimableEssai& A = Rap.CreerImprimable<TImprimableEssai>(Lignes(3, u"A"));
    TImprimableEssai& B = Rap.CreerImprimable<TImprimableEssai>(Lignes(3, u"B"));
    if (C.SecondEnPaysage) B.Orientation = poLandscape;
    for (Integer S = 0; S < C.NbSources; ++S) {
      auto Source = std::make_unique<TSourceImprimable>();
      if (S == 1) Source->FSautPageForcer = C.SecondeSourceForcee;
      Rap.AjouterSourceImprimable(std::move(Source));
    }
    Rap.LancerApercu();
    EXPECT_EQ(Rap.NumeroDernierePage(), C.Pages);
    EXPECT_EQ(A.NbInitialisations, std::max(C.NbSources, 1));
    EXPECT_EQ(A.NbTerminaisons, A.NbInitialisations);
    if (C.NbSources > 0) {
      EXPECT_EQ(A.Sources.front(), Rap.SourcesImprimable().front().get());
    }
    // Every page is filed once; the report's orientation comes back after the run.
    EXPECT_EQ(Cib.ListeDocuments().DocumentUnique().Pages().Count(), C.Pages);
    EXPECT_EQ(Rap.Options().Orientation, poPortrait);
    // On its own page the second printable starts at the content's origin; continuing, under
    // the first one's three lines and a gutter.
    EXPECT_EQ(B.Blocs.front().Top, C.HautSecond);
    if (C.SecondEnPaysage) {
      EXPECT_EQ(Cib.ListeDocuments().DocumentUnique().Pages()[1].Orientation, poLandscape);
      // Laid out again for the landscape sheet: 2970 − 200 wide.
      EXPECT_EQ(B.Blocs.front().Right - B.Blocs.front().Left, 2770);
    }
    Rap.LibererPages();
  }
}

TEST_F(Rapport, TroisCopiesParFeuilleEnPortrait) {
  R.Options().NbRepetitionsPourMassicotage = 3;
  TImprimableEssai& A = Imprimable({u"Copie"});
  R.LancerApercu();
  ASSERT_EQ(R.NumeroDernierePage(), 1);
  // One column of three cells 990 high; each copy's top margin is 100 / 3 = 33, then the header.
  EXPECT_EQ(A.Blocs.front(), (TRectImp{100, 33 + 28, 2000, 33 + 28 + 100}));
  std::vector<Integer> Y;
  for (const essai::TOperationDessin& Op : Page(1).Operations)
    if (Op.Genre == essai::TOperationDessin::Texte && Op.Chaine == u"Copie") Y.push_back(Op.Y);
  EXPECT_EQ(Y, (std::vector<Integer>{61, 61 + 990, 61 + 1980}));
  EXPECT_EQ(Page(1).CompterTexte(u"02/01/2027 07:05"), 3);
}

TEST_F(Rapport, BandeauDEnTeteEtPied) {
  struct {
    bool AvecEnTete;
    Integer Haut;
  } Cas[] = {{true, 128}, {false, 100}};
  for (const auto& C : Cas) {
    TRapport Rap;
    TCibleEssai Cib(Rap);
    Rap.SetCibleRapport(&Cib, impCibleImprimante);
    Rap.Options().Orientation = poPortrait;
    Rap.Options().AvecDate = Rap.Options().AvecPage = C.AvecEnTete;
    Rap.Options().EnteteGauche = u"Lycée Test";
    Rap.Options().AvecEtablissement = C.AvecEnTete;
    Rap.Options().Pied = {u"Pied de page"};
    TImprimableEssai& A = Rap.CreerImprimable<TImprimableEssai>(Lignes(2));
    Rap.LancerApercu();
    // A page with no header has no band: the content starts at the top margin.
    EXPECT_EQ(A.Blocs.front().Top, C.Haut);
    const TPageEnregistree& P = Cib.PageEnregistree(1);
    EXPECT_EQ(P.ChercherTexte(u"02/01/2027 07:05 - Page 1") != nullptr, C.AvecEnTete);
    EXPECT_EQ(P.ChercherTexte(u"Lycée Test") != nullptr, C.AvecEnTete);
    // The footer line sits in the footer zone, under the content (which ends at 128 + 2684 = 2812
    // with the band; the footer zone then holds the line: 30 + 28 + 28).
    const essai::TOperationDessin* Pied = P.ChercherTexte(u"Pied de page");
    ASSERT_NE(Pied, nullptr);
    EXPECT_GT(Pied->Y, C.Haut + 2600);
    EXPECT_LT(Pied->Y, 2970 - 100);
    Rap.LibererPages();
  }
}

TEST_F(Rapport, NumerosDePageParDocument) {
  struct TCas {
    const char* Nom;
    Integer NbLignes;
    bool Unique;
    bool ParClasse;  // pages 1 and 2 "6A", page 3 "6B"
    std::vector<String> Attendus;  // the number written on each page, empty for none
  } Cas[] = {
      {"trois pages", 60, false, false, {u"Page 1/3", u"Page 2/3", u"Page 3/3"}},
      {"une page", 3, false, false, {u""}},
      {"une page numérotée", 3, true, false, {u"Page 1/1"}},
      {"deux documents", 60, false, true, {u"Page 1/2", u"Page 2/2", u""}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRapport Rap;
    TCibleEssai Cib(Rap);
    Rap.SetCibleRapport(&Cib, impCibleImprimante);
    Rap.Options().Orientation = poPortrait;
    Rap.Options().AvecPage = false;
    Rap.ReservationRectsNumeroPage().SetAvecPageDeDocumentUnique(C.Unique);
    TImprimableEssai& A = Rap.CreerImprimable<TImprimableEssai>(Lignes(C.NbLignes));
    A.ReserverNumeroPage = true;
    if (C.ParClasse) A.NomDocument = [](Cardinal N) { return String(N <= 2 ? u"6A" : u"6B"); };
    Rap.LancerApercu();
    ASSERT_EQ(Rap.NumeroDernierePage(), Integer(C.Attendus.size()));
    for (Integer N = 1; N <= Rap.NumeroDernierePage(); ++N) {
      const TPageEnregistree& P = Cib.PageEnregistree(N);
      const String& Attendu = C.Attendus[size_t(N - 1)];
      EXPECT_EQ(P.CompterTexte(u"Page "), Attendu.empty() ? 0 : 1) << N;
      if (Attendu.empty()) continue;
      const essai::TOperationDessin* T = P.ChercherTexte(Attendu);
      ASSERT_NE(T, nullptr) << N;
      // Right-aligned in the rectangle reserved at the first block's top right: 8 glyphs of 14.
      EXPECT_EQ(T->X + 8 * 14, 2000) << N;
    }
  }
}

TEST_F(Rapport, TracesDeMiseAuPoint) {
  R.Options().DebugTrace = true;
  Imprimable(Lignes(2)).ReserverNumeroPage = true;
  R.ReservationRectsNumeroPage().SetAvecPageDeDocumentUnique(true);
  R.LancerApercu();
  const TPageEnregistree& P = Page(1);
  EXPECT_NE(P.ChercherTexte(u"debug entete"), nullptr);
  EXPECT_NE(P.ChercherTexte(u"debug no page"), nullptr);
  // The header's frame: a dash-dot rectangle over the band, (100, 100) to (2000, 128).
  bool Cadre = false;
  for (const essai::TOperationDessin& Op : P.Operations)
    if (Op.Genre == essai::TOperationDessin::Trait && Op.Pinceau.Style == psDashDot && Op.Points.size() == 5 &&
        Op.Points[0] == TPointImp{100, 100} && Op.Points[2] == TPointImp{2000, 128})
      Cadre = true;
  EXPECT_TRUE(Cadre);
}

TEST_F(Rapport, PlacementDesBlocs) {
  // One page laid out, nothing printed.
  R.ConfigurerCible();
  DefinirConvertisseurUnitesCourant(Cible.CreerConvertisseur());
  R.Generer(true);
  ASSERT_EQ(R.NumeroDernierePage(), 1);
  const TGouttieres Gouttieres(1, 1);
  // Wider or higher than the content area: none, and the positions stay.
  EXPECT_EQ(R.GetBloc(&Gouttieres, {1901, 100}, false), nullptr);
  EXPECT_EQ(R.GetBloc(&Gouttieres, {100, 2685}, true), nullptr);
  TBlocImpression* B = R.GetBloc(&Gouttieres, {500, 100}, false);
  ASSERT_NE(B, nullptr);
  EXPECT_EQ(B->Rect(), (TRectImp{100, 128, 600, 228}));
  // A second block while one is held is refused.
  try {
    R.GetBloc(nullptr, {10, 10}, false);
    FAIL();
  } catch (const EExceptionImpression& E) {
    EXPECT_EQ(E.Message(), u"Bloc verrouillé demandé pour impression");
  }
  // A blank block gives its place back: the next one takes the same rectangle.
  R.ReleaseBloc(B, true);
  EXPECT_EQ(B, nullptr);
  B = R.GetBloc(&Gouttieres, {500, 100}, false);
  EXPECT_EQ(B->Rect(), (TRectImp{100, 128, 600, 228}));
  R.ReleaseBloc(B, false);
  // Used: the next one follows on the row after the gutter, then a new row under both.
  B = R.GetBloc(&Gouttieres, {500, 150}, false);
  EXPECT_EQ(B->Rect(), (TRectImp{700, 128, 1200, 278}));
  R.ReleaseBloc(B, false);
  B = R.GetBloc(&Gouttieres, {500, 100}, true);
  EXPECT_EQ(B->Rect(), (TRectImp{100, 378, 600, 478}));
  R.ReleaseBloc(B, false);
  EXPECT_EQ(R.TailleLibrePage(), (TTailleImp{1900, 128 + 2684 - 478}));
  EXPECT_EQ(TRapport::DecoupageRegulier(3, 2, &Gouttieres, {1900, 2684}), (TTailleImp{(1900 - 200) / 3, (2684 - 100) / 2}));
}

TEST_F(Rapport, EchecsPendantLaGeneration) {
  struct TCas {
    const char* Nom;
    std::function<void(TRapport&, TImprimableEssai&, TBlocImpression&)> AuBloc;
    String Message;  // empty: the generation succeeds
  } Cas[] = {
      {"un second bloc demandé", [](TRapport& Rap, TImprimableEssai&, TBlocImpression&) { Rap.GetBloc(nullptr, {1, 1}, false); },
       u"Bloc verrouillé demandé pour impression"},
      {"interruption", [](TRapport& Rap, TImprimableEssai&, TBlocImpression&) { Rap.Progresser(1); },
       u"Interruption impression utilisateur"},
      {"erreur déjà signalée au premier bloc",
       [](TRapport&, TImprimableEssai& I, TBlocImpression&) {
         if (I.Blocs.size() == 1) throw EExceptionImpressionErreur(u"déjà dit");
       },
       u""},
      {"fin de la première source",
       [](TRapport&, TImprimableEssai& I, TBlocImpression&) {
         if (I.Sources.size() == 1) throw EAbortImpressionSource(u"");
       },
       u""},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRapport Rap;
    TCibleEssai Cib(Rap);
    Rap.SetCibleRapport(&Cib, impCibleImprimante);
    Rap.Options().Orientation = poPortrait;
    auto Progression = Creer<essai::TProgressionEssai>();
    Progression->Interrompu = true;
    Rap.SetProgression(TRef<IProgressionImpression>(Progression.get()));
    Rap.AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
    Rap.AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
    TImprimableEssai& A = Rap.CreerImprimable<TImprimableEssai>(Lignes(3));
    A.TailleBloc = TTailleImp{1900, 100};  // one line a block
    A.AChaqueBloc = [&Rap, F = C.AuBloc](TImprimableEssai& I, TBlocImpression& B) { F(Rap, I, B); };
    if (C.Message.empty()) {
      Rap.LancerApercu();
      EXPECT_GE(Rap.NumeroDernierePage(), 1);
      EXPECT_NE(Cib.PageEnregistree(Rap.NumeroDernierePage()).ChercherTexte(u"L3"), nullptr);
    } else {
      try {
        Rap.LancerApercu();
        FAIL();
      } catch (const EExceptionImpression& E) {
        EXPECT_EQ(E.Message(), C.Message);
      }
      // The pages and the converter freed, the printable ended, the orientation back.
      EXPECT_EQ(Rap.NumeroDernierePage(), 0);
      EXPECT_EQ(ConvertisseurUnitesCourant(), nullptr);
      EXPECT_EQ(A.NbTerminaisons, A.NbInitialisations);
      EXPECT_EQ(Rap.Options().Orientation, poPortrait);
      EXPECT_EQ(Cib.NbRestaurations, 1);
    }
    Rap.LibererPages();
  }
}

TEST_F(Rapport, OptionsDuRapportEtDesImprimables) {
  TImprimableEssai& A = Imprimable({u"x"});
  TImprimableEssai& B = Imprimable({u"y"});
  R.Options().NbRepetitionsPourMassicotage = 2;
  R.Options().Pied = {u"bas"};
  A.Options().GestionRenvois = impRenvoisSousBloc;
  B.Options().Police.Nom = u"Verdana";
  TProprietes Arbre;
  ASSERT_TRUE(R.EcrireOptions(Arbre));
  EXPECT_TRUE(Arbre.ProprieteExiste(u"OptionsRapport.Page.Pied"));
  EXPECT_TRUE(Arbre.ProprieteExiste(u"Imprimable2.OptionsImprimable.Police.Nom"));

  TRapport Autre;
  TImprimableEssai& A2 = Autre.CreerImprimable<TImprimableEssai>(std::vector<String>{});
  TImprimableEssai& B2 = Autre.CreerImprimable<TImprimableEssai>(std::vector<String>{});
  EXPECT_TRUE(Autre.LireOptions(Arbre));
  EXPECT_EQ(Autre.Options().Pied, std::vector<String>{u"bas"});
  EXPECT_EQ(A2.Options().GestionRenvois, impRenvoisSousBloc);
  EXPECT_EQ(B2.Options().Police.Nom, u"Verdana");
  // A printable without its sub-tree is refused.
  Autre.CreerImprimable<TImprimableEssai>(std::vector<String>{});
  EXPECT_THROW(Autre.LireOptions(Arbre), EExceptionProprieteInexistante);
  // A tree that already holds the report's sub-tree cannot be written again.
  EXPECT_FALSE(R.EcrireOptions(Arbre));
}

TEST_F(Rapport, ActionsDePlacement) {
  struct TCas {
    const char* Nom;
    TypePositionnementBloc Actions;
    Integer Pages;
    std::vector<TRectImp> Blocs;
  } Cas[] = {
      // Blocks of 500 × 100 follow each other on a row, a gutter of 100 between them.
      {"à la suite", {}, 1, {{100, 128, 600, 228}, {700, 128, 1200, 228}, {1300, 128, 1800, 228}}},
      {"nouvelle ligne à gauche", {impActionForcerAGauche}, 1,
       {{100, 128, 600, 228}, {100, 328, 600, 428}, {100, 528, 600, 628}}},
      // A page break unless the page is blank: one block a page.
      {"saut de page", {impActionSautPageForcer}, 3,
       {{100, 128, 600, 228}, {100, 128, 600, 228}, {100, 128, 600, 228}}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRapport Rap;
    TCibleEssai Cib(Rap);
    Rap.SetCibleRapport(&Cib, impCibleImprimante);
    Rap.Options().Orientation = poPortrait;
    TImprimableEssai& A = Rap.CreerImprimable<TImprimableEssai>(Lignes(3));
    A.TailleBloc = TTailleImp{500, 100};
    A.Actions = C.Actions;
    Rap.LancerApercu();
    EXPECT_EQ(Rap.NumeroDernierePage(), C.Pages);
    EXPECT_EQ(A.Blocs, C.Blocs);
    Rap.LibererPages();
  }
}

TEST_F(Rapport, MargesNonImprimablesEtPlaceInsuffisante) {
  // The canvas's origin is the corner of the printable area: a margin of 1 cm lands 0.5 cm in.
  Cible.Options().MargesNonImprimable = TMarges(0.5, 0.5, 0.5, 0.5);
  TImprimableEssai& A = Imprimable(Lignes(2));
  R.LancerApercu();
  EXPECT_EQ(A.Blocs.front(), (TRectImp{50, 50 + 28, 50 + 1900, 50 + 28 + 200}));
  R.LibererPages();

  // Margins that leave no room are refused before any block, no page kept.
  R.Options().MargesPage = TMarges(1, 15, 1, 15);
  EXPECT_THROW(R.LancerApercu(), EExceptionImpressionImpossibleEspace);
  EXPECT_EQ(R.NumeroDernierePage(), 0);
}

TEST_F(Rapport, OutilsDesImprimables) {
  // Text margins of 0.04 cm (4 pixels) left and right, 0.05 cm (5) top and bottom.
  const TTailleImp Resolution{254, 254};
  DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&Resolution));
  TImprimableEssai& I = Imprimable({});
  TPageEnregistree Page({1000, 1000});
  essai::TCanevasEnregistreur Canevas(Page, Resolution);
  TBlocImpression B;
  B.Reset(&Canevas, {0, 0, 500, 500});
  I.AffecterPoliceParDefaut(B);
  EXPECT_EQ(Canevas.Police().Hauteur, -28);
  I.AjusterHauteurCellule(B, 1.5);  // floor(1.5 × (5 + 28 + 5) + 0.5)
  EXPECT_EQ(B.HauteurCellule(), 57);
  I.AjusterHauteurCellule(B, 0.5);  // at least once the line
  EXPECT_EQ(B.HauteurCellule(), 38);

  EXPECT_EQ(I.RectReduitDesMarges({0, 0, 100, 50}, true, true), (TRectImp{4, 5, 96, 45}));
  EXPECT_EQ(I.RectReduitDesMarges({0, 0, 100, 50}, false, true), (TRectImp{0, 5, 100, 45}));
  EXPECT_EQ(I.RectReduitDesMarges({0, 0, 6, 8}, true, true), (TRectImp{4, 5, 4, 5}));
  TRectImp R{0, 0, 100, 50};
  TImprimable::ReduireRect(R, 0.5);  // 25 each side across, 12.5 rounded to 12 down
  EXPECT_EQ(R, (TRectImp{25, 12, 75, 38}));
  // Nothing is written in a rectangle the margins leave empty.
  I.EcrireTexteAvecMarges(B, {0, 0, 6, 8}, u"x", 0, 0, false);
  I.EcrireTexteAjusteAvecMarges(B, {0, 0, 6, 8}, u"x", 0, 0, 0, false);
  EXPECT_TRUE(Page.Textes().empty());
  I.EcrireTexteAvecMarges(B, {0, 0, 100, 50}, u"x", 0, 0, false);
  EXPECT_EQ(Page.Textes(), std::vector<String>{u"x"});
  DefinirConvertisseurUnitesCourant(nullptr);
}

TEST_F(Rapport, RenvoisDus) {
  struct {
    bool EnAttente, Delegues;
    TypeGestionRenvoisImp Mode;
    bool Epuise, Dus, Reste;
  } Cas[] = {
      {false, false, impRenvoisSousBloc, false, false, true},
      {true, true, impRenvoisSousBloc, false, false, true},
      {true, false, impRenvoisSousBloc, false, true, true},
      {true, false, impRenvoisApresPage, false, true, true},
      {true, false, impRenvoisCumulesALaFin, false, false, true},
      {true, false, impRenvoisCumulesALaFin, true, true, true},
      {true, false, impRenvoisAucun, true, false, true},
      {true, true, impRenvoisCumulesALaFin, true, false, false},
      {false, false, impRenvoisCumulesALaFin, true, false, false},
  };
  for (const auto& C : Cas) {
    TImprimableEssai& I = Imprimable(C.Epuise ? std::vector<String>{} : Lignes(1));
    I.RenvoisEnAttente = C.EnAttente;
    I.Options().RenvoisSontDelegues = C.Delegues;
    I.Options().GestionRenvois = C.Mode;
    EXPECT_EQ(I.DoitImprimerRenvois(), C.Dus) << int(C.Mode) << C.EnAttente << C.Delegues << C.Epuise;
    EXPECT_EQ(I.ResteAImprimer(), C.Reste) << int(C.Mode) << C.EnAttente << C.Delegues << C.Epuise;
  }
}

}  // namespace
}  // namespace qv
