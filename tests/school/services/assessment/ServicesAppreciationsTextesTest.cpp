// The year appraisals' and the ready-made appraisal texts' services: which references may be none,
// a change that keeps the ident, and a forced deletion that is an ordinary one.
#include <gtest/gtest.h>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServicesAppreciationsTextes.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ResultatsServices.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

class ServicesAppreciationsTextes : public ::testing::Test {
 protected:
  // The four records exist before any test body runs, so the tests can use their numbers as valid
  // references and keep 0 and 9999 for the none and the unknown.
  ServicesAppreciationsTextes() {
    Creer<TServiceAppreciationAnnuelle>(Liste(), FBase.get());
    Creer<TServiceAppreciationGenerique>(Liste(), FBase.get());
    FEleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"MARTIN"; });
    FNiveau = Article<TXiNiveau>([](TypeNiveau&) {});
    FFamille = Article<TXiFamilleGenerique>([](TypeFamilleGenerique&) {});
    FProfesseur = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"DURAND"; });
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceAppreciationAnnuelle> Annuelles() { return GetServiceAppreciationAnnuelle(Liste()); }
  TRef<IServiceAppreciationGenerique> Generiques() { return GetServiceAppreciationGenerique(Liste()); }
  // Gives a text with both references filled. The cases where the teacher is none or unknown call
  // the service directly.
  Cardinal Generique(const String& ALibelle) {
    Cardinal N = 0;
    Generiques()->Creer(FFamille, ALibelle, FProfesseur, N);
    return N;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0, FEleve = 0, FNiveau = 0, FFamille = 0, FProfesseur = 0;
};

// The student and the level are required; the meta-subject and the service may be none. A new
// appraisal is not a priority one; a whole change keeps the stored ident.
TEST_F(ServicesAppreciationsTextes, AppreciationAnnuelleReferencesEtModification) {
  // The rows use numbers known only once the fixture is built, so the table is local to the test.
  // Zero and 9999 raise the same exception: for a required reference, none is treated like a
  // missing record.
  const struct {
    Cardinal Eleve, Niveau;
    bool Accepte;
  } Cas[] = {{FEleve, FNiveau, true}, {0, FNiveau, false}, {FEleve, 0, false}, {9999, FNiveau, false}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Eleve << " " << C.Niveau);
    Cardinal N = 0;
    if (!C.Accepte) {
      EXPECT_THROW(Annuelles()->Creer(C.Eleve, 0, C.Niveau, 0, u"Bon trimestre", N), EExceptionArticleInexistant);
      continue;
    }
    Annuelles()->Creer(C.Eleve, 0, C.Niveau, 0, u"Bon trimestre", N);
    TypeAppreciationAnnuelle A = Table<TXiAppreciationAnnuelle>().Lire(N);
    EXPECT_EQ(A.NumeroEleve, FEleve);
    EXPECT_EQ(A.NumeroNiveau, FNiveau);
    EXPECT_EQ(A.NumeroMetaMatiere, 0u);
    EXPECT_EQ(A.NumeroService, 0u);
    EXPECT_FALSE(A.Prioritaire);
    EXPECT_EQ(A.Libelle, u"Bon trimestre");
    const Cardinal Ident = A.Ident;
    // Moved by 50 so that an ident taken from the record sent would show up as a difference when
    // it is read back.
    A.Ident += 50;
    A.Prioritaire = true;
    Annuelles()->Modifier(N, A);
    // Called after the whole change on purpose: the priority flag set just before must still be
    // true afterwards, which shows that changing the text alone leaves the other fields as they
    // were.
    Annuelles()->ModifierLibelle(N, u"Très bien");
    A = Table<TXiAppreciationAnnuelle>().Lire(N);
    EXPECT_EQ(A.Ident, Ident);
    EXPECT_TRUE(A.Prioritaire);
    EXPECT_EQ(A.Libelle, u"Très bien");
    // Deleted within the pass, so that the zero count after the loop also proves that the three
    // refused creations left no record behind.
    Annuelles()->Supprimer(N);
  }
  EXPECT_EQ(Table<TXiAppreciationAnnuelle>().NombreArticles(), 0);
  EXPECT_THROW(Annuelles()->Supprimer(0), EExceptionArticleInexistant);
}

// The family is required, the teacher may be none; forcing the deletion or not deletes alike, and
// the array form deletes each element as the single deletion does.
TEST_F(ServicesAppreciationsTextes, AppreciationGeneriqueCreationEtSuppression) {
  Cardinal N = 0;
  EXPECT_THROW(Generiques()->Creer(0, u"x", 0, N), EExceptionArticleInexistant);
  // An unknown teacher is refused although none is accepted just below: the reference is optional,
  // but it must exist when given.
  EXPECT_THROW(Generiques()->Creer(FFamille, u"x", 9999, N), EExceptionArticleInexistant);
  Generiques()->Creer(FFamille, u"Peut mieux faire", 0, N);
  EXPECT_EQ(Table<TXiAppreciationGenerique>().Lire(N).NumeroProfesseur, 0u);
  Generiques()->ModifierLibelle(N, u"Ensemble correct");
  EXPECT_EQ(Table<TXiAppreciationGenerique>().Lire(N).Libelle, u"Ensemble correct");

  for (const Boolean Forcer : {true, false}) {
    SCOPED_TRACE(Forcer);
    const Cardinal G = Generique(u"Bon travail");
    EXPECT_EQ(Table<TXiAppreciationGenerique>().Lire(G).NumeroFamilleGenerique, FFamille);
    EXPECT_EQ(Table<TXiAppreciationGenerique>().Lire(G).NumeroProfesseur, FProfesseur);
    Generiques()->Supprimer(G, Forcer);
    EXPECT_FALSE(Table<TXiAppreciationGenerique>().ArticleExiste(G));
    // The number has just been deleted, so the second call meets a missing record. Forcing does
    // not turn that into a silent success, as both values raise the same exception.
    EXPECT_THROW(Generiques()->Supprimer(G, Forcer), EExceptionArticleInexistant);
  }

  const Cardinal B = Generique(u"Bien");
  // N is the text without a teacher created at the top, B a new one with a teacher. The unknown
  // number stands between them, so the deletion of B proves that the run goes on after a failure:
  // three elements give two successes and one failure.
  const TRef<IResultat> R = Generiques()->SupprimerTableau({N, 9999, B}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Table<TXiAppreciationGenerique>().ArticleExiste(N));
  EXPECT_FALSE(Table<TXiAppreciationGenerique>().ArticleExiste(B));
  // The partial details are reached through a second interface of the same result. The assertion
  // stops the test if it is absent, before the pointer is used.
  const TRef<IResultatOperationTableau> P = Supports<IResultatOperationTableau>(R.get());
  ASSERT_TRUE(P);
  TCardinalDynArray Echecs;
  P->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{9999});
  EXPECT_EQ(P->NbSucces(), 2);
}

}  // namespace
}  // namespace test
}  // namespace qv
