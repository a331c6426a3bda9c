// The school base's article checks that correct by deleting or by changing the article, run by
// the correction of one table (CorrigerUnitaire) on the small base of the verification tests.
#include "school/stored/people/VerificationsDor.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/store/BaseVerificationEssai.h"
#include "core/ordres/Initialisation.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {
namespace test {
namespace {

const String CEleves = u"TXiClientServeur<TypeEleveV>";

// Faults students whose name is shorter than 3; mends a copy by appending AAjout to the name.
class TVerificationNom : public TVerificationArticleDorCorrectionModification {
 public:
  explicit TVerificationNom(String AAjout) : FAjout(std::move(AAjout)) {}
  void Tester(Cardinal N, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    TypeEleveV E{};
    XiObj()->LireArticle(N, &E);
    ++*Tests;
    if (E.Nom.size() < 3) GenerationErreurStandard(u"Nom trop court", N, AErreur);
  }
  void CorrigerArticle(void* AArticle) override { static_cast<TypeEleveV*>(AArticle)->Nom += FAjout; }
  // Kept by the test: the verifier that owns the check frees it.
  std::shared_ptr<Integer> Tests = std::make_shared<Integer>(0);

 private:
  String FAjout;
};

// Faults students without a class, and deletes them.
class TVerificationSansClasse : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal N, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    TypeEleveV E{};
    XiObj()->LireArticle(N, &E);
    if (E.NumeroClasse == 0) GenerationErreurStandard(u"Sans classe", N, AErreur);
  }
};

class VerificationsDor : public testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
  // Corrects the students with the checks given; the report.
  TRef<IErreur> Corriger(std::vector<std::unique_ptr<TVerificationUnitaire>> AVerifications) {
    TRef<IErreur> E;
    TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(Base.get(), Base->FEleves, E, std::move(AVerifications));
    return E;
  }
  std::unique_ptr<TBaseVerificationEssai> Base = TBaseXi::Creer<TBaseVerificationEssai>(0);
};

// A change that mends the article is kept and the article tested again; a change that does not
// mend it is followed, at the second correction, by the article's deletion.
TEST_F(VerificationsDor, ModificationPuisSuppressionSiToujoursFautif) {
  struct TCas {
    const char16_t* Ajout;
    bool Garde;
    const char16_t* Rapport;
  };
  const TCas Cas[] = {
      {u"xy", true,
       u"RÉSUMÉ CORRECTIONS\n  Nom trop court (Table TXiClientServeur<TypeEleveV> ArticleNumero 1)\r\n"
       u"Modification article effectuée\n"},
      {u"x", false,
       u"RÉSUMÉ CORRECTIONS\n  Nom trop court (Table TXiClientServeur<TypeEleveV> ArticleNumero 1)\r\n"
       u"Modification article effectuée\r\n"
       u"Nom trop court (Table TXiClientServeur<TypeEleveV> ArticleNumero 1)\r\n"
       u"Suppression article effectuée\n"},
  };
  for (const TCas& C : Cas) {
    Base = TBaseXi::Creer<TBaseVerificationEssai>(0);
    Base->Eleve(u"A", 0);
    std::vector<std::unique_ptr<TVerificationUnitaire>> V;
    V.push_back(std::make_unique<TVerificationNom>(C.Ajout));
    EXPECT_EQ(TexteErreur(Corriger(std::move(V))), C.Rapport);
    EXPECT_EQ(Base->FEleves->ArticleExiste(1), C.Garde);
    if (C.Garde) {
      EXPECT_EQ(Base->LireEleve(1).Nom, u"Axy");
    }
  }
}

// A deletion sets the stop flag: the article's next checks do not run on it.
TEST_F(VerificationsDor, SuppressionArreteLesAutresVerificationsDeLArticle) {
  Base->Classe(u"6A");
  Base->Eleve(u"A", 0);
  Base->Eleve(u"Bernard", 1);
  std::vector<std::unique_ptr<TVerificationUnitaire>> V;
  V.push_back(std::make_unique<TVerificationSansClasse>());
  auto Nom = std::make_unique<TVerificationNom>(u"xy");
  const std::shared_ptr<Integer> Tests = Nom->Tests;
  V.push_back(std::move(Nom));
  EXPECT_EQ(TexteErreur(Corriger(std::move(V))),
            u"RÉSUMÉ CORRECTIONS\n  Sans classe (Table " + CEleves +
                u" ArticleNumero 1)\r\nSuppression article effectuée\n");
  EXPECT_FALSE(Base->FEleves->ArticleExiste(1));
  EXPECT_EQ(*Tests, 1);  // the second student only
}

}  // namespace
}  // namespace test
}  // namespace qv
