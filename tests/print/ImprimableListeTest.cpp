// The printable list: column widths, adaptive columns, title cells of grouped columns, the
// traversal of lists by rows and slices, and whole runs over the recording canvas (the test
// target: 254 pixels per inch, A4).
#include <gtest/gtest.h>

#include "core/base/Format.h"
#include "print/ImprimableListe.h"
#include "tests/support/print/RapportEssai.h"

namespace qv {
namespace {

using essai::TCanevasEnregistreur;
using essai::TCibleEssai;
using essai::TPageEnregistree;

const TypeOptionsColonne Aucune{};
const TypeOptionsColonne HorsCadre{impHorsCadreAutorise};
const TypeOptionsColonne Adaptative{impLargeurAdaptative};

TEST(ColonnesListe, LargeurCoupeeAuResteVisible) {
  struct TCas {
    Integer DejaPris;
    TypeOptionsColonne Options;
    Integer Attendue;
  };
  // 300 visible pixels; a column of 200 after DejaPris pixels of columns allowed past the frame.
  for (const TCas& C : {TCas{150, Aucune, 150}, TCas{350, Aucune, 0}, TCas{150, HorsCadre, 200},
                        TCas{350, HorsCadre, 200}, TCas{0, Aucune, 200}}) {
    TColonnesImprimableListe Cols;
    Cols.SetLargeurVisible(300);
    Cols.AjouterColonne(1, C.DejaPris, HorsCadre);
    EXPECT_EQ(Cols.AjouterColonne(2, 200, C.Options).Largeur, C.Attendue) << C.DejaPris;
    EXPECT_EQ(Cols.PositionColonne(2), C.DejaPris + C.Attendue);
  }
}

TEST(ColonnesListe, PositionsIdentifiantsEtBornes) {
  TColonnesImprimableListe Cols;
  Cols.SetLargeurVisible(1000);
  Cols.AjouterColonne(10, 100, Aucune);
  Cols.AjouterColonne(20, 50, Aucune);
  Cols.AjouterColonne(10, 30, Aucune);
  EXPECT_EQ(Cols.PositionColonne(-1), 0);
  EXPECT_EQ(Cols.PositionColonne(0), 0);
  EXPECT_EQ(Cols.PositionColonne(2), 150);
  EXPECT_EQ(Cols.PositionColonne(9), 180);
  EXPECT_EQ(Cols.LargeurColonne(3), 0);
  EXPECT_EQ(Cols.LargeurColonne(-1), 0);
  EXPECT_EQ(Cols.GetNumColonneParIdent(10), 0);
  EXPECT_EQ(Cols.GetNumColonneParIdent(99), -1);
  EXPECT_EQ(Cols.GetColonneParIdent(99), nullptr);
  EXPECT_EQ(Cols.GetListeIdentifiants(), (std::vector<Integer>{10, 20, 10}));
}

TEST(ColonnesListe, LargeursAdaptatives) {
  struct TCas {
    std::vector<std::pair<Integer, bool>> Colonnes;  // width or weight, adaptive
    Integer Visible;
    bool Resultat;
    std::vector<Integer> Attendues;
  };
  const std::vector<TCas> Cas = {
      {{{100, false}, {1, true}, {3, true}}, 500, true, {100, 100, 300}},
      // 400 / 3 = 133.3 each; the last adaptive one takes what the others leave.
      {{{100, false}, {1, true}, {1, true}, {1, true}}, 500, true, {100, 133, 133, 134}},
      {{{100, false}, {200, false}}, 500, false, {100, 200}},
  };
  for (const TCas& C : Cas) {
    TColonnesImprimableListe Cols;
    Cols.SetLargeurVisible(C.Visible);
    for (auto [L, A] : C.Colonnes) Cols.AjouterColonne(0, L, A ? Adaptative : HorsCadre);
    EXPECT_EQ(Cols.AdapterColonnesSurLargeur(), C.Resultat);
    std::vector<Integer> Largeurs;
    for (Integer I = 0; I < Cols.GetNbColonnes(); ++I) Largeurs.push_back(Cols.LargeurColonne(I));
    EXPECT_EQ(Largeurs, C.Attendues);
  }
}

TEST(ColonnesListe, CelluleDeTitreEtGroupes) {
  // A block of 1000 × 400 with lines of 100: columns 1, 2, 3 of 100, 200, 300.
  TBlocImpression Bloc;
  Bloc.Reset(nullptr, {0, 0, 1000, 400});
  Bloc.SetHauteurCellule(100);
  TColonnesImprimableListe Cols;
  Bloc.SetColonnes(&Cols);
  Cols.AjouterColonne(1, 100, Aucune);
  Cols.AjouterColonne(2, 200, Aucune);
  Cols.AjouterColonne(3, 300, Aucune);
  TRectImp R;
  // No group at all: the cell is the column's own in its row.
  EXPECT_EQ(Cols.CalculerTitreColonnes(Bloc, 1, 1, 2, R), 0u);
  EXPECT_EQ(R, (TRectImp{0, 100, 100, 200}));

  Cols.AjouterColonneDansGroupeColonnes(2, 7, 0);
  Cols.AjouterColonneDansGroupeColonnes(3, 7, 0);
  EXPECT_EQ(Cols.CalculerTitreColonnes(Bloc, 2, 0, 2, R), 7u);
  EXPECT_EQ(R, (TRectImp{100, 0, 600, 100}));
  EXPECT_EQ(Cols.CalculerTitreColonnes(Bloc, 3, 0, 2, R), 7u);
  EXPECT_EQ(R, (TRectImp{100, 0, 600, 100}));
  // Column 1 belongs to no group in any row of the title: it spans both rows.
  EXPECT_EQ(Cols.CalculerTitreColonnes(Bloc, 1, 0, 2, R), 0u);
  EXPECT_EQ(R, (TRectImp{0, 0, 100, 200}));
  // Column 2 is grouped in row 0 only: in row 1 it keeps its own cell.
  EXPECT_EQ(Cols.CalculerTitreColonnes(Bloc, 2, 1, 2, R), 0u);
  EXPECT_EQ(R, (TRectImp{100, 100, 300, 200}));
}

Integer PasJusquAEpuisement(TListe& L) {
  Integer N = 0;
  while (!L.EstEpuise() && N < 100) {
    L.Avancer();
    ++N;
  }
  return N;
}

TEST(Liste, EpuisementParLignesEtPied) {
  TListe AvecPied(3);
  AvecPied.AvecPiedDeListe = true;
  EXPECT_FALSE(AvecPied.EstDernierVertical(true));
  EXPECT_EQ(PasJusquAEpuisement(AvecPied), 4);
  TListe SansPied(3);
  EXPECT_EQ(PasJusquAEpuisement(SansPied), 3);
  TListeSimple Simple(3);
  Simple.AvecPiedDeListe = true;  // a simple list counts its lines only
  EXPECT_EQ(PasJusquAEpuisement(Simple), 3);
  TListe Ignoree(3);
  Ignoree.IgnorerListe = true;
  EXPECT_TRUE(Ignoree.EstEpuise());
}

TEST(Liste, TranchesDeColonnes) {
  // Four columns of 100 passing a visible width of 250: a slice takes the columns that start
  // before 250, so 0, 1, 2, then 3.
  auto Liste = [] {
    auto L = std::make_unique<TListe>(2);
    L->Colonnes().SetLargeurVisible(250);
    for (Integer I = 0; I < 4; ++I) L->Colonnes().AjouterColonne(I, 100, HorsCadre);
    return L;
  };
  auto SansDecoupe = Liste();
  EXPECT_TRUE(SansDecoupe->EstEpuiseHorizontal());
  EXPECT_EQ(PasJusquAEpuisement(*SansDecoupe), 2);

  auto Decoupe = Liste();
  Decoupe->PositionnementBloc.Inclure(impActionSautVerticalAvantSautHorizontal);
  EXPECT_EQ(Decoupe->GetIndicesColonnes(), (std::vector<Integer>{0, 1, 2}));
  EXPECT_FALSE(Decoupe->EstEpuiseHorizontal());
  // The rows of the first slice up to past its last, then the rows of the second.
  std::vector<std::pair<Integer, Integer>> Parcours;
  while (!Decoupe->EstEpuise() && Parcours.size() < 20) {
    Parcours.emplace_back(Decoupe->IndiceParcoursHorizontal(), Decoupe->IndiceParcoursVertical());
    Decoupe->Avancer();
  }
  EXPECT_EQ(Parcours, (std::vector<std::pair<Integer, Integer>>{{0, 0}, {0, 1}, {0, 2}, {3, 0}, {3, 1}}));
}

TEST(SourcesListes, AjoutParcoursEtPages) {
  TSourcesListes S;
  EXPECT_TRUE(S.EstEpuise());
  EXPECT_EQ(S.GetListeCourante(), nullptr);
  EXPECT_EQ(S.AjouterListe(std::make_unique<TListeSimple>(0), true), -1);
  EXPECT_EQ(S.AjouterListe(std::make_unique<TListeSimple>(0), false), 0);
  EXPECT_EQ(S.AjouterListe(std::make_unique<TListeSimple>(2), true), 1);
  S.InitialiserParcours();
  S.AjouterNumeroPageDansListeCourante(1);
  S.Avancer();  // the first list is empty, hence exhausted
  EXPECT_EQ(S.IndiceParcoursListe(), 1);
  S.Avancer();  // the second is not
  EXPECT_EQ(S.IndiceParcoursListe(), 1);
  S.AjouterNumeroPageDansListeCourante(2);
  EXPECT_EQ(S.PremiereListePageNumero(1), &S.Items(0));
  EXPECT_EQ(S.PremiereListePageNumero(2), &S.Items(1));
  EXPECT_EQ(S.PremiereListePageNumero(3), nullptr);
}

// A list printable writing "Ligne n;" for each line of its simple lists, one per block line, with
// line heights the test may raise.
class TListeEssai : public TImprimableListe {
 public:
  TListeEssai(TRapport& R, std::vector<Integer> ANombres) : TImprimableListe(R), FNombres(std::move(ANombres)) {}
  void Initialiser() override {
    SourcesListes().Vider();
    for (Integer N : FNombres) SourcesListes().AjouterListe(std::make_unique<TListeSimple>(N), false);
    TImprimableListe::Initialiser();
  }
  void DeclarerColonnes() override {
    TImprimableListe::DeclarerColonnes();
    GetListeCourante()->Colonnes().AjouterColonne(0, 500, Aucune);
  }
  Integer HauteurLigne(TBlocImpression& B) override { return HauteurForcee ? HauteurForcee : TImprimableListe::HauteurLigne(B); }
  bool ImprimerLignes(TBlocImpression& B, bool) override {
    TListe& L = *GetListeCourante();
    const bool Restait = !L.EstEpuiseVertical();
    while (!L.EstEpuiseVertical() && B.NbLignesLibres() > 0) {
      ++Numero;
      TDessinImp::EcrireTexte(B.Canvas(), B.GetCellule(0, 0), Format(u"Ligne %d;", {Numero}), 0, 2, true, u".");
      B.AvancerLigneRef(1, true);
      L.AvancerVertical();
    }
    return Restait;
  }
  Integer HauteurForcee = 0;
  Integer Numero = 0;

 private:
  std::vector<Integer> FNombres;
};

TEST(OptionsListe, DefautsEtArbre) {
  TOptionsImprimableListe O;
  EXPECT_TRUE(O.AvecTitre);
  EXPECT_FALSE(O.AutoriserSautPageAnticipe);
  EXPECT_EQ(O.Titre, u"");
  EXPECT_DOUBLE_EQ(O.RenduTitre.MargeTitre.Vertical(), 0.5);
  O.Titre = u"Liste des classes";
  O.AvecTitre = false;
  O.AutoriserSautPageAnticipe = true;
  TProprietes Arbre;
  O.EcrireProps(Arbre);
  TOptionsImprimableListe Lu;
  Lu.LireProps(Arbre);
  EXPECT_EQ(Lu.Titre, u"Liste des classes");
  EXPECT_FALSE(Lu.AvecTitre);
  EXPECT_TRUE(Lu.AutoriserSautPageAnticipe);
  // A tree without them leaves the defaults.
  TProprietes Vide;
  Vide.Ajouter(u"OptionsAutres", TProprietes::TypeValeurProp::DepuisBoolean(true));
  TOptionsImprimableListe Defauts;
  Defauts.LireProps(Vide);
  EXPECT_TRUE(Defauts.AvecTitre);
  EXPECT_EQ(Defauts.Titre, u"");
}

class ImprimableListe : public ::testing::Test {
 protected:
  void SetUp() override {
    R.SetCibleRapport(&Cible, impCibleImprimante);
    R.Options().Orientation = poPortrait;
  }
  void TearDown() override { R.LibererPages(); }
  Integer CompterPartout(const String& T) {
    Integer N = 0;
    for (Integer P = 1; P <= R.NumeroDernierePage(); ++P) N += Cible.PageEnregistree(P).CompterTexte(T);
    return N;
  }
  TRapport R;
  TCibleEssai Cible{R};
};

TEST_F(ImprimableListe, ListesSurPlusieursPages) {
  TListeEssai& L = R.CreerImprimable<TListeEssai>(std::vector<Integer>{3, 0, 120});
  L.OptionsListe().Titre = u"Liste des lignes";
  R.LancerApercu();
  ASSERT_GE(R.NumeroDernierePage(), 2);
  for (Integer I = 1; I <= 123; ++I) EXPECT_EQ(CompterPartout(Format(u"Ligne %d;", {I})), 1) << I;
  EXPECT_EQ(CompterPartout(u"Liste des lignes"), R.NumeroDernierePage());
  // Every text of a page lies inside the page.
  for (Integer P = 1; P <= R.NumeroDernierePage(); ++P)
    for (const auto& Op : Cible.PageEnregistree(P).Operations)
      if (Op.Genre == essai::TOperationDessin::Texte) {
        EXPECT_LT(Op.Y, 2970);
      }
}

TEST_F(ImprimableListe, SansTitre) {
  TListeEssai& L = R.CreerImprimable<TListeEssai>(std::vector<Integer>{2});
  L.OptionsListe().Titre = u"Titre absent";
  L.OptionsListe().AvecTitre = false;
  R.LancerApercu();
  EXPECT_EQ(R.NumeroDernierePage(), 1);
  EXPECT_EQ(CompterPartout(u"Titre absent"), 0);
  EXPECT_EQ(CompterPartout(u"Ligne 2;"), 1);
}

TEST_F(ImprimableListe, ListeEpuiseeBlocIgnore) {
  TListeEssai L(R, {});
  L.Initialiser();
  TypePositionnementBloc P;
  TTailleImp T;
  L.DimensionnerBloc(true, false, P, T);
  EXPECT_EQ(P, TypePositionnementBloc{impIgnorerBloc});
}

TEST_F(ImprimableListe, BlocTropPetit) {
  TPageEnregistree Page({2100, 2970});
  TCanevasEnregistreur Canevas(Page, {254, 254});
  TListeEssai L(R, {3});
  L.Initialiser();
  L.HauteurForcee = 500;
  TBlocImpression Bloc;
  Bloc.Reset(&Canevas, {0, 0, 1000, 400});
  // On a page that already holds something the block is given up, nothing written.
  EXPECT_TRUE(L.Imprimer(Bloc, false));
  EXPECT_EQ(Page.Textes().size(), 0u);
  EXPECT_EQ(L.GetListeCourante()->IndiceParcoursVertical(), 0);
  // On a blank page the run cannot go on.
  try {
    L.Imprimer(Bloc, true);
    FAIL() << "block too small";
  } catch (const EExceptionImpressionImpossibleEspace& E) {
    EXPECT_EQ(E.Message(), u"Reduisez la police ou les marges");
  }
}

TEST_F(ImprimableListe, TexteSurPlusieursLignes) {
  // Glyphs of 10 pixels and lines of 20 in a block of two lines; a cut text ends with "." within
  // the width (nine glyphs and the dot in 100).
  TPageEnregistree Page({2100, 2970});
  TCanevasEnregistreur Canevas(Page, {254, 254});
  Canevas.Police().Hauteur = -20;
  TListeEssai L(R, {1});
  TBlocImpression Bloc;
  Bloc.Reset(&Canevas, {0, 0, 1000, 40});
  Bloc.SetHauteurCellule(20);
  struct TCas {
    const char16_t* Texte;
    Integer Largeur;
    Integer NbLignes;   // of the split
    bool Ecrit;         // all its lines in the block
    std::vector<String> Textes;
  };
  for (const TCas& C : {TCas{u"aaaa bbbb cccc", 1000, 1, true, {u"aaaa bbbb cccc"}},
                        TCas{u"aaaa bbbb cccc", 100, 2, true, {u"aaaa bbbb", u"cccc"}},
                        TCas{u"aaaa bbbb cccc", 60, 3, false, {u"aaaa", u"bbbb"}},
                        TCas{u"abcdefghijkl", 100, 1, true, {u"abcdefghi."}}}) {
    Page.Operations.clear();
    EXPECT_EQ(L.NombreLignesTexteMultiligne(Bloc, C.Texte, 0, C.Largeur, u" "), C.NbLignes) << C.Largeur;
    Integer N = -1;
    EXPECT_EQ(L.EcrireTexteMultiLigne(Bloc, C.Texte, 0, 2, 0, C.Largeur, N, u" "), C.Ecrit) << C.Largeur;
    EXPECT_EQ(N, Integer(C.Textes.size()));
    EXPECT_EQ(Page.Textes(), C.Textes) << C.Largeur;
  }
}

TEST_F(ImprimableListe, CelluleDeTitre) {
  TPageEnregistree Page({2100, 2970});
  TCanevasEnregistreur Canevas(Page, {254, 254});
  Canevas.Police().Hauteur = -20;
  TListeEssai L(R, {1});
  // Two words on two lines of 20 in a cell of 100 × 200, centred both ways.
  EXPECT_TRUE(L.EcrireCelluleTitre(Canevas, {0, 0, 100, 200}, u"Nom Prenoms", clBlanc, true));
  EXPECT_EQ(Page.Textes(), (std::vector<String>{u"Nom", u"Prenoms"}));
  const auto* Nom = Page.ChercherTexte(u"Nom");
  ASSERT_NE(Nom, nullptr);
  EXPECT_NEAR(Nom->Y, 80, 3);   // (200 − 40) / 2, give or take the text margins
  EXPECT_NEAR(Nom->X, 35, 3);   // (100 − 30) / 2
  // Too many lines for a cell of 30: what fits is drawn, the answer is false.
  Page.Operations.clear();
  EXPECT_FALSE(L.EcrireCelluleTitre(Canevas, {0, 0, 100, 30}, u"Nom Prenoms", clBlanc, false));
  EXPECT_LE(Page.Textes().size(), 1u);
}

TEST_F(ImprimableListe, PoliceEtMargesPropagees) {
  TListeEssai L(R, {1});
  L.Options().Police.Nom = u"Verdana";
  L.PropagerPolice();
  const TOptionsImprimableListe& O = L.OptionsListe();
  EXPECT_EQ(O.RenduTitre.Police.Nom, u"Verdana");
  EXPECT_EQ(O.RenduTitre.Police.TailleSouhaitee, 11);
  EXPECT_EQ(O.PoliceCommentaire.Nom, u"Verdana");
  EXPECT_EQ(R.Options().PolicePied.Nom, u"Verdana");
  EXPECT_EQ(R.Options().PoliceEntete.Nom, u"Verdana");
  // 8 points are 0.282 cm; a fifth of it.
  EXPECT_NEAR(O.MargesTexte.Haut(), 0.056, 0.002);
  EXPECT_NEAR(O.MargesTexte.Gauche(), 0.056, 0.002);
  EXPECT_DOUBLE_EQ(O.MargesTexte.Haut(), O.MargesTexte.Bas());
}

}  // namespace
}  // namespace qv
