// The competence results' stand-in answering "Opération non construite" for what it does not
// build and changing the author of the results it is given on their table (the interface's slots:
// InterfacesServicesEvaluationTest.cpp).
#include <gtest/gtest.h>

#include <functional>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/services/assessment/ServicesCompetencesProvisoires.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The competence results' stand-in over a base holding one result given by a teacher.
class StandInResultatsCompetences : public ::testing::Test {
 protected:
  // Builds the chain a result depends on, each article created before those that name it: the
  // element needs its pillar and level, the competence its element, the result its pupil,
  // competence and pillar relation. The identifiers 1 to 8 are fixed by hand, while the links use
  // the article numbers that the creations return.
  StandInResultatsCompetences() {
    Creer<TServiceRelationEleveCompetenceProvisoire>(Liste(), FBase.get());
    const Cardinal Eleve = CreerEleveSansControle(*FBase, 1);
    FProfesseur = Article<TXiProfesseur>(2, [](TypeProfesseur& P) { P.Nom = u"DUPONT"; });
    const Cardinal Palier = Article<TXiPalier>(3, [](TypePalier& P) { P.Code = u"P3"; });
    const Cardinal Pilier = Article<TXiPilierDeCompetence>(4, [](TypePilierDeCompetence& P) { P.Code = u"MATH"; });
    const Cardinal Element = Article<TXiElementPilierDeCompetence>(5, [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = Pilier;
      E.NumeroPalier = Palier;
    });
    const Cardinal Competence =
        Article<TXiCompetence>(6, [&](TypeCompetence& C) { C.NumeroElementPilierDeCompetence = Element; });
    const Cardinal RelationPilier = Article<TXiRelationElevePilierDeCompetence>(
        7, [&](TypeRelationElevePilierDeCompetence& R) {
          // Same pupil, pillar and level as those reached through the competence's element, so
          // that the result and its pillar relation agree.
          R.NumeroEleve = Eleve;
          R.NumeroPilierDeCompetence = Pilier;
          R.NumeroPalier = Palier;
        });
    FResultat = Article<TXiRelationEleveCompetence>(8, [&](TypeRelationEleveCompetence& R) {
      R.NumeroEleve = Eleve;
      R.NumeroCompetence = Competence;
      R.NumeroRelationElevePilier = RelationPilier;
      // The author is a pair: the genre tells which table the number below belongs to, so the two
      // are set together.
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = FProfesseur;
    });
  }

  template <class T>
  T& Table() { return *TableDeBase<T>(FBase.get()); }
  // Returns the article's number, not the identifier it was given. ARemplir runs after the
  // defaults and the identifier are set, so what it writes has the last word, and a field it
  // leaves alone keeps its initial value.
  template <class T, class F>
  Cardinal Article(Cardinal AIdent, F&& ARemplir) {
    typename T::TEnregistrement R;
    Table<T>().InitialiserContenu(R);
    R.Ident = AIdent;
    ARemplir(R);
    return Table<T>().CreerArticleSansControle(R);
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }

  // Must be declared before FEnvironnement, which takes its pointer at construction; members are
  // destroyed in reverse order, so the base also outlives the environment.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FProfesseur = 0;
  Cardinal FResultat = 0;
};

TEST_F(StandInResultatsCompetences, CeQuiNEstPasConstruitLeDitEtLAuteurChangeSurLaTable) {
  const TRef<IServiceRelationEleveCompetence> Service = GetServiceRelationEleveCompetence(Liste());
  // Each entry pairs the operation's name, as the message must spell it, with a call of it. The
  // calls run only in the loop below, where each one is expected to throw.
  const struct {
    const char16_t* Operation;
    std::function<void()> Appel;
  } NonConstruites[] = {
      {u"CreerSurModele", [&] { Cardinal N = 0; Service->CreerSurModele(TypeRelationEleveCompetence{}, N); }},
      {u"ModifierNiveauDAcquisition", [&] { Service->ModifierNiveauDAcquisition(FResultat, 0); }},
      {u"ModifierIndividu", [&] { Service->ModifierIndividu(FResultat, tGI_Administratif, 0); }},
      {u"CreerListe", [&] { Service->CreerListe({}); }},
      {u"Supprimer", [&] { Service->Supprimer(FResultat); }},
  };
  for (const auto& C : NonConstruites) {
    try {
      C.Appel();
      // Reached only when the call did not throw; the loop goes on, so one run reports every
      // operation that fails to refuse.
      ADD_FAILURE() << StringVersUtf8(C.Operation);
    } catch (const Exception& E) {
      // For Supprimer the whole message is "Opération non construite :
      // IServiceRelationEleveCompetence.Supprimer".
      EXPECT_EQ(E.Message(), String(u"Opération non construite : IServiceRelationEleveCompetence.") + C.Operation);
    }
  }
  // The list above ends with Supprimer on this very result: its refusal must have left the article
  // in place.
  EXPECT_TRUE(Table<TXiRelationEleveCompetence>().ArticleExiste(FResultat));

  // The teacher's results given to nobody: a result that is none goes into the partial result.
  const TRef<IResultat> R =
      Service->ModifierIndividuTableau({FResultat, 9999}, tGI_Administratif, 0, OOT_ContinuerSiErreur);
  // With OOT_ContinuerSiErreur the failure of 9999 does not undo the change made to the result
  // that exists.
  const TypeRelationEleveCompetence Lu = Table<TXiRelationEleveCompetence>().Lire(FResultat);
  EXPECT_EQ(Lu.GenreIndividu, tGI_Administratif);
  // Number 0 is accepted as nobody, unlike 9999 below, which is looked for among the teachers.
  EXPECT_EQ(Lu.NumeroIndividu, 0u);
  TCardinalDynArray EnErreur;
  // The numbers in error are read through a second interface of the same answer.
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{9999});
  // An individual that its genre's table does not hold is refused, the result unchanged.
  EXPECT_ANY_THROW(Service->ModifierIndividuTableau({FResultat}, tGI_Professeur, 9999, OOT_AnnulerSiErreur));
  // Still the genre written by the first call, not the teacher's genre just refused.
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(FResultat).GenreIndividu, tGI_Administratif);
  // The same call with a teacher who exists goes through, which shows that the refusal came from
  // the number 9999 and not from the genre or the option.
  Service->ModifierIndividuTableau({FResultat}, tGI_Professeur, FProfesseur, OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(FResultat).NumeroIndividu, FProfesseur);
}

}  // namespace
}  // namespace test
}  // namespace qv
