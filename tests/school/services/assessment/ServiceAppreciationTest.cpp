// The appraisals' service, the worked member of the school services: its creation's checks and
// trends, a change that keeps the ident, and the partial result of its array deletion under each
// option (what it answers, what it counts and what survives).
#include <gtest/gtest.h>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceAppreciation.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

class ServiceAppreciation : public ::testing::Test {
 protected:
  ServiceAppreciation() {
    Creer<TServiceAppreciation>(Liste(), FBase.get());
    TypeClasse C{};
    C.Ident = 10;
    C.Nom = u"6A";
    FClasse = Table<TXiClasse>().CreerArticleSansControle(C);
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  TRef<IServiceAppreciation> Service() { return GetServiceAppreciation(Liste()); }
  // Of a rank of its own unless given (the table holds one appraisal per rank of a class).
  Cardinal Appreciation(Cardinal ARang = 0, const String& AIntitule = u"Bien") {
    Cardinal N = 0;
    Service()->Creer(0, FClasse, 0, ARang ? ARang : ++FRang, 0, AIntitule, N);
    return N;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FClasse = 0, FRang = 100;
};

// The rank 8 stores a trend in place of its text; the other ranks their text. The class is
// required, the student (like the service and the period) may be none.
TEST_F(ServiceAppreciation, RangDesTendancesEtReferences) {
  const struct {
    Cardinal Rang;
    const char16_t* Texte;
    const char16_t* Intitule;
    TypeEvolution Evolution;
  } Cas[] = {{8, u"+", u"", Hausse}, {8, u"=", u"", sTable}, {8, u"bien", u"", Vide}, {3, u"+", u"+", Vide}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Rang);
    const Cardinal N = Appreciation(C.Rang, C.Texte);
    const TypeAppreciation A = Table<TXiAppreciation>().Lire(N);
    EXPECT_EQ(A.Intitule, C.Intitule);
    EXPECT_EQ(A.Evolution, C.Evolution);
    EXPECT_EQ(A.Rang, C.Rang);
    EXPECT_EQ(A.NumeroEleve, 0u);
    Service()->Supprimer(N);
  }
  Cardinal N = 0;
  EXPECT_THROW(Service()->Creer(0, 0, 0, 1, 0, u"x", N), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Creer(9999, FClasse, 0, 1, 0, u"x", N), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiAppreciation>().NombreArticles(), 0);
}

TEST_F(ServiceAppreciation, ModifierGardeLIdent) {
  const Cardinal N = Appreciation();
  TypeAppreciation A = Table<TXiAppreciation>().Lire(N);
  const Cardinal Ident = A.Ident;
  A.Ident += 77;
  A.Intitule = u"Assez bien";
  Service()->Modifier(N, A);
  EXPECT_EQ(Table<TXiAppreciation>().Lire(N).Ident, Ident);
  EXPECT_EQ(Table<TXiAppreciation>().Lire(N).Intitule, u"Assez bien");
  EXPECT_THROW(Service()->ModifierIntitule(9999, u"x"), EExceptionArticleInexistant);
}

// [a, missing, b] under each option, and an empty array.
TEST_F(ServiceAppreciation, SuppressionDUnTableauSelonLOption) {
  const struct {
    TypeOptionOperationTableau Option;
    bool Leve;           // raised as a result
    bool Resultat;       // a partial result answered
    Integer Succes;      // its count of successes
    bool AEtBRestent;    // a and b still there after the call
  } Cas[] = {
      {OOT_AnnulerSiErreur, true, true, 1, true},
      {OOT_ContinuerSiErreur, false, true, 2, false},
      {OOT_ContinuerSiErreurRetourSucces, false, true, 2, false},
  };
  const Cardinal Absent = 99999;
  for (const auto& C : Cas) {
    SCOPED_TRACE(int(C.Option));
    const Cardinal A = Appreciation(), B = Appreciation();
    TRef<IResultat> R;
    try {
      R = Service()->SupprimerTableau({A, Absent, B}, C.Option);
      EXPECT_FALSE(C.Leve);
    } catch (EResultat& E) {
      EXPECT_TRUE(C.Leve);
      R = E.GetResultat();
    }
    ASSERT_EQ(bool(R), C.Resultat);
    EXPECT_EQ(R->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(R->NbResultats(), 1);
    const TRef<IResultatOperationTableau> P = Supports<IResultatOperationTableau>(R.get());
    ASSERT_TRUE(P);
    TCardinalDynArray Echecs;
    P->GetNumerosEnErreur(Echecs);
    EXPECT_EQ(Echecs, TCardinalDynArray{Absent});
    EXPECT_EQ(P->NbSucces(), C.Succes);
    EXPECT_EQ(Table<TXiAppreciation>().ArticleExiste(A), C.AEtBRestent);
    EXPECT_EQ(Table<TXiAppreciation>().ArticleExiste(B), C.AEtBRestent);
  }
  // No failure: none, or an empty partial result counting every element.
  const Cardinal A = Appreciation(), B = Appreciation();
  EXPECT_FALSE(Service()->SupprimerTableau({A}, OOT_ContinuerSiErreur));
  const TRef<IResultat> R = Service()->SupprimerTableau({B}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(R);
  EXPECT_FALSE(R->EstErreur());
  EXPECT_EQ(R->NbResultats(), 0);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R.get())->NbSucces(), 1);
  // An empty array.
  EXPECT_FALSE(Service()->SupprimerTableau({}, OOT_ContinuerSiErreur));
  const TRef<IResultat> Vide = Service()->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Vide);
  EXPECT_EQ(Supports<IResultatOperationTableau>(Vide.get())->NbSucces(), 0);
  EXPECT_EQ(Vide->NbResultats(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
