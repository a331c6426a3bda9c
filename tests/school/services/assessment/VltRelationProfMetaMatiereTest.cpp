// The teachers' statistics links: summed again when a subject changes meta-subject (a test of two
// of the teacher's services counted for each, a link left without service deleted), a teacher's
// statistics recomputed from his tests, and the teacher-or-identity question.
#include "tests/school/services/assessment/AideNotationCourante.h"

#include "school/services/assessment/VltMoyenne.h"
#include "school/services/assessment/VltRelationProfMetaMatiere.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/ServiceMatiere.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"

namespace qv {
namespace test {
namespace {

// Teacher P gives Maths (meta-subject M1) in A and A2, one level; test D (12, deviations 2 and 1,
// coefficient 2) is linked to both services, test V (no average) to the first; P's link with M1
// holds stale sums, Q's is another teacher's.
class VltRelationProfMetaMatiere : public BaseNotation {
 protected:
  void SetUp() override {
    BaseNotation::SetUp();
    A = Classe(u"6A");
    A2 = Classe(u"6B");
    P = Professeur(u"Prof");
    Q = Professeur(u"Autre");
    M1 = MetaMatiere(u"Sciences");
    M2 = MetaMatiere(u"Lettres");
    Maths = Matiere(u"Maths", M1);
    S = Service(GS_Matiere, Maths, A, 0, P);
    S2 = Service(GS_Matiere, Maths, A2, 0, P);
    D = Devoir(S, cDebut + 10, FP[pnTrimestre1], 512);
    Lier(D, S2, FP[pnTrimestre1]);
    TypeDevoir X = Table<TXiDevoir>().Lire(D);
    X.Moyenne = Points(12);
    X.EcartSup = Points(2);
    X.EcartInf = Points(1);
    Table<TXiDevoir>().Modifier(D, X);
    V = Devoir(S, cDebut + 20, FP[pnTrimestre1]);
    Ancienne = Relation(P, M1, Points(99));
    Autre = Relation(Q, M1, Points(5));
  }
  Cardinal Relation(Cardinal AProfesseur, Cardinal AMeta, Cardinal ASomme) {
    TypeRelationProfMetaMatiere R{};
    R.NumeroProfesseur = AProfesseur;
    R.NumeroMetaMatiere = AMeta;
    R.NumeroNiveau = FNiveau;
    R.Moyennes = R.EcartsSup = R.EcartsInf = R.Coefficients = ASomme;
    return Article<TXiRelationProfMetaMatiere>(R);
  }
  void ChangerDeMetaMatiere() {
    TypeMatiere X = Table<TXiMatiere>().Lire(Maths);
    X.NumeroMetaMatiere = M2;
    Table<TXiMatiere>().Modifier(Maths, X);
  }
  // The sums of (P, AMeta), or none.
  void Sommes(Cardinal AMeta, Cardinal AMoyennes, Cardinal AEcartsSup, Cardinal AEcartsInf, Cardinal ACoefficients) {
    const Cardinal N = TRelationProfMetaMatiere::GetNumeroRelation(AMeta, FNiveau, P);
    ASSERT_NE(N, 0u);
    const TypeRelationProfMetaMatiere R = Table<TXiRelationProfMetaMatiere>().Lire(N);
    EXPECT_EQ(R.Moyennes, AMoyennes);
    EXPECT_EQ(R.EcartsSup, AEcartsSup);
    EXPECT_EQ(R.EcartsInf, AEcartsInf);
    EXPECT_EQ(R.Coefficients, ACoefficients);
  }

  Cardinal A = 0, A2 = 0, P = 0, Q = 0, M1 = 0, M2 = 0, Maths = 0, S = 0, S2 = 0, D = 0, V = 0, Ancienne = 0,
           Autre = 0;
};

// The former link loses its last service and goes; the new one is made and holds D once for
// each of P's two services, V adding nothing; Q's link is left.
TEST_F(VltRelationProfMetaMatiere, RecalculApresChangementDeMetaMatiere) {
  ChangerDeMetaMatiere();
  RecalculerRelationsProfMetaMatiere(Maths, M1, M2);
  EXPECT_FALSE(Table<TXiRelationProfMetaMatiere>().ArticleExiste(Ancienne));
  EXPECT_EQ(TRelationProfMetaMatiere::GetNumeroRelation(M1, FNiveau, P), 0u);
  Sommes(M2, Points(24), Points(4), Points(2), 1024);
  EXPECT_EQ(Table<TXiRelationProfMetaMatiere>().Lire(Autre).Moyennes, Points(5));
}

// The subject service's change calls the recomputation once it is installed.
TEST_F(VltRelationProfMetaMatiere, LeServiceDesMatieresRecalcule) {
  InstallerRecalculRelationsProfMetaMatiere();
  GetServiceMatiere(Liste())->ModifierMetaMatiere(Maths, M2);
  DefinirRecalculRelationsProfMetaMatiere(nullptr);
  EXPECT_EQ(TRelationProfMetaMatiere::GetNumeroRelation(M1, FNiveau, P), 0u);
  Sommes(M2, Points(24), Points(4), Points(2), 1024);
}

// Weighted by the test's coefficient, once for each of P's services; a recomputation starts
// afresh, so running it again gives the same sums.
TEST_F(VltRelationProfMetaMatiere, StatistiquesDuProfesseur) {
  RecalculerStatistiquesDuProfesseur(P);
  Sommes(M1, Points(48), Points(8), Points(4), 1024);
  RecalculerStatistiquesDuProfesseur(P);
  Sommes(M1, Points(48), Points(8), Points(4), 1024);
  CumulerStatistiquesDuDevoir(V);
  Sommes(M1, Points(48), Points(8), Points(4), 1024);
  EXPECT_EQ(TRelationProfMetaMatiere::GetNumeroRelation(M2, FNiveau, Q), 0u);
  EXPECT_EQ(NumeroRelationProfMetaMatiereDuDevoir(9999), 0u);
}

// For a service, whether he teaches it; for none, the identity logged in, which the server has
// not.
TEST_F(VltRelationProfMetaMatiere, ProfesseurDuServiceOuIdentite) {
  EXPECT_TRUE(EstProfesseurDuServiceOuIdentite(S, P));
  EXPECT_FALSE(EstProfesseurDuServiceOuIdentite(S, Q));
  EXPECT_FALSE(EstProfesseurDuServiceOuIdentite(0, P));
}

}  // namespace
}  // namespace test
}  // namespace qv
