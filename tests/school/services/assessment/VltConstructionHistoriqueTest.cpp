// The multi-year history of the current base's own year: the student's year average in each
// subject service of his class kept under its meta-subject, the year's older lines replaced, the
// other years kept; and the merge of values into a group (a parent alone while they agree, a new
// parent over children once they differ, a special mark dropped).
#include "tests/school/services/assessment/AideNotationCourante.h"

#include "school/services/assessment/VltConstructionHistorique.h"
#include "school/services/assessment/ServiceHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"

namespace qv {
namespace test {
namespace {

class VltConstructionHistorique : public BaseNotation {
 public:
  void SetUp() override {
    BaseNotation::SetUp();
    Creer<TServiceHistorique>(Liste(), FBase);
    A = Classe(u"6A");
    B = Classe(u"6B");
    P = Professeur(u"Prof");
    P2 = Professeur(u"Autre");
    M = MetaMatiere(u"Sciences");
    Maths = Matiere(u"Maths", M);
    Dessin = Matiere(u"Dessin");
    E = EleveDe(u"Eve", A);
    F = EleveDe(u"Fanny", B);
  }
  TXiHistorique& Historiques() { return Table<TXiHistorique>(); }
  // A line of E in Maths with P in A, of the year and averages given.
  TypeHistorique Valeur(TypeNote AMoyenne, Cardinal AProfesseur = 0, Cardinal AAnnee = 2023) {
    TypeHistorique H;
    Historiques().InitialiserContenu(H);
    H.Annee = AAnnee;
    H.GenreEleveHistorique = EH_Eleve;
    H.NumeroEleve = E;
    H.NumeroMatiere = Maths;
    H.NumeroMetaMatiere = M;
    H.GenreProfesseurHistorique = PH_Professeur;
    H.NumeroProfesseur = AProfesseur ? AProfesseur : P;
    H.GenreClasseHistorique = CH_Classe;
    H.NumeroClasse = A;
    H.NumeroNiveau = FNiveau;
    H.Occurrence = 1;
    H.MoyenneEleve = AMoyenne;
    H.MoyenneClasse = Points(10);
    return H;
  }
  std::vector<TypeHistorique> Lignes() {
    std::vector<TypeHistorique> R;
    for (Cardinal N : Historiques().ListeNumeros()) R.push_back(Historiques().Lire(N));
    return R;
  }
  Cardinal A = 0, B = 0, P = 0, P2 = 0, M = 0, Maths = 0, Dessin = 0, E = 0, F = 0;
};

TEST_F(VltConstructionHistorique, LaMoyenneAnnuelleDeChaqueServiceDeSaClasseEstGardeeSousSaMetaMatiere) {
  const Cardinal S = Service(GS_Matiere, Maths, A, 0, P);
  const Cardinal SD = Service(GS_Matiere, Dessin, A, 0, P);
  Note(Devoir(S, cDebut + 10, FP[pnTrimestre1]), E, 12);
  Note(Devoir(SD, cDebut + 11, FP[pnTrimestre1]), E, 8);
  // Lines already there: one of this year (replaced), one of the year before (kept).
  FusionnerHistorique(Valeur(Points(3)));
  FusionnerHistorique(Valeur(Points(5), 0, 2022));
  ASSERT_EQ(Historiques().NombreArticles(), 2);

  for (int Fois = 0; Fois < 2; ++Fois) {
    ConstruireHistoriqueBaseServie();
    std::vector<TypeHistorique> Annee;
    for (const TypeHistorique& H : Lignes())
      if (H.Annee == 2023) Annee.push_back(H);
    // E's two services, each its group's parent; F has no service in B: no line.
    ASSERT_EQ(Annee.size(), 2u) << Fois;
    for (const TypeHistorique& H : Annee) {
      EXPECT_EQ(H.NumeroEleve, E);
      EXPECT_EQ(H.GenreEleveHistorique, EH_Eleve);
      EXPECT_TRUE(H.EstPere);
      EXPECT_EQ(H.IdentHistoriquePere, H.Ident);
      EXPECT_EQ(H.Occurrence, 1u);
      EXPECT_EQ(H.NumeroProfesseur, P);
      EXPECT_EQ(H.NumeroClasse, A);
      EXPECT_EQ(H.NumeroNiveau, FNiveau);
      if (H.NumeroMatiere == Maths) {
        EXPECT_EQ(H.NumeroMetaMatiere, M);
        EXPECT_EQ(H.MoyenneEleve, Points(12));
        EXPECT_EQ(H.MoyenneClasse, Points(12));
      } else {
        // A subject without meta-subject: no class average.
        EXPECT_EQ(H.NumeroMatiere, Dessin);
        EXPECT_EQ(H.NumeroMetaMatiere, 0u);
        EXPECT_EQ(H.MoyenneEleve, Points(8));
        EXPECT_EQ(H.MoyenneClasse, cNoteNonRenseignee);
      }
    }
    EXPECT_EQ(Historiques().NombreArticles(), 3) << Fois;
  }
}

// The parent alone while the values agree (their weighted average and count), a new parent with
// the differing teacher 0 over the old parent and the new value once one differs, then each value
// averaged into the parent and into the child of its key; a special mark adds nothing.
TEST_F(VltConstructionHistorique, LesValeursDUnGroupeSeFusionnent) {
  for (Integer Points10 : {10, 12, 14}) FusionnerHistorique(Valeur(Points(Points10)));
  ASSERT_EQ(Historiques().NombreArticles(), 1);
  TypeHistorique Seul = Lignes()[0];
  EXPECT_EQ(Seul.Occurrence, 3u);
  EXPECT_EQ(Seul.MoyenneEleve, Points(12));
  EXPECT_EQ(Seul.NumeroProfesseur, P);

  FusionnerHistorique(Valeur(Points(16), P2));
  std::vector<TypeHistorique> L = Lignes();
  ASSERT_EQ(L.size(), 3u);
  const auto Trouver = [&](auto&& ATest) {
    const auto I = std::find_if(L.begin(), L.end(), ATest);
    EXPECT_NE(I, L.end());
    return I == L.end() ? TypeHistorique{} : *I;
  };
  const TypeHistorique Pere = Trouver([](const TypeHistorique& H) { return H.EstPere; });
  EXPECT_EQ(Pere.NumeroProfesseur, 0u);
  EXPECT_EQ(Pere.NumeroMatiere, Maths);
  EXPECT_EQ(Pere.Occurrence, 4u);
  EXPECT_EQ(Pere.MoyenneEleve, Points(13));
  EXPECT_EQ(Pere.IdentHistoriquePere, Pere.Ident);
  const TypeHistorique Ancien = Trouver([&](const TypeHistorique& H) { return !H.EstPere && H.NumeroProfesseur == P; });
  EXPECT_EQ(Ancien.IdentHistoriquePere, Pere.Ident);
  EXPECT_EQ(Ancien.Occurrence, 3u);
  const TypeHistorique Nouveau = Trouver([&](const TypeHistorique& H) { return !H.EstPere && H.NumeroProfesseur == P2; });
  EXPECT_EQ(Nouveau.IdentHistoriquePere, Pere.Ident);
  EXPECT_EQ(Nouveau.MoyenneEleve, Points(16));

  FusionnerHistorique(Valeur(Points(18), P2));
  FusionnerHistorique(Valeur(cNoteAbsent, P2));
  L = Lignes();
  ASSERT_EQ(L.size(), 3u);
  const TypeHistorique Pere2 = Trouver([](const TypeHistorique& H) { return H.EstPere; });
  EXPECT_EQ(Pere2.Occurrence, 5u);
  EXPECT_EQ(Pere2.MoyenneEleve, Points(14));
  const TypeHistorique Nouveau2 = Trouver([&](const TypeHistorique& H) { return !H.EstPere && H.NumeroProfesseur == P2; });
  EXPECT_EQ(Nouveau2.Occurrence, 2u);
  EXPECT_EQ(Nouveau2.MoyenneEleve, Points(17));
}

}  // namespace
}  // namespace test
}  // namespace qv
