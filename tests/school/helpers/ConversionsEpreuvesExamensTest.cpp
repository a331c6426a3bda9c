// The exams' papers given by the stored layouts' conversions through the base's services: a paper
// the exam already holds with the same values is answered without a write, any other value is
// rewritten, and a reference to no article is refused as the service refuses it.
#include <gtest/gtest.h>

#include "school/helpers/ServicesConversionNetServices.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/core/TableDor_ExamenScolaire.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/tables/HookModificationsParArticle.h"

namespace qv {
namespace test {
namespace {

// Calls the conversions' method that gives a paper to an exam, on a base whose services list holds
// the exam paper service. Ajouter passes each call through with the fixture's base. The tests then
// look at the paper's table, for the number of writes and the stored values, or expect the
// exception for an absent reference.
class ConversionsEpreuvesExamens : public ServicesEleves {
 protected:
  ConversionsEpreuvesExamens() {
    Creer<TServiceRelationExamenScolaireMetaMatiere>(Liste(), FBase.get());
    // The conversions receive only the base, so the services must be attached to it before a test
    // calls them.
    FBase->SetServices(Liste());
    FMeta = Article<TXiMetaMatiere>([](TypeMetaMatiere& M) { M.Libelle = u"MATHS"; });
    FExamen = Article<TXiExamenScolaire>([](TypeExamenScolaire& E) { E.Abreviation = u"DNB"; });
  }
  // Detaches the list while it still exists: this destructor runs before ServicesEleves destroys
  // its own members.
  ~ConversionsEpreuvesExamens() override { FBase->SetServices(nullptr); }

  Cardinal Ajouter(Cardinal AMeta, Cardinal AExamen, Cardinal AOrdre, const String& ACode, Word ACoefficient,
                   bool ANonCalculee, bool AFacultatif) {
    return FConversions->AjouterMetaMatiereALExamenScolaire(FBase.get(), AMeta, AExamen, AOrdre, ACode, ACoefficient,
                                                            ANonCalculee, AFacultatif);
  }

  TRef<TServicesConversionNetServices> FConversions{Creer<TServicesConversionNetServices>()};
  Cardinal FMeta = 0, FExamen = 0;
};

TEST_F(ConversionsEpreuvesExamens, UneEpreuvePareilleNEstPasReecrite) {
  auto& Epreuves = Table<TXiRelationExamenScolaireMetaMatiere>();
  const Cardinal N = Ajouter(FMeta, FExamen, 1, u"F1", 0x0200, false, false);
  ASSERT_NE(N, 0u);
  struct TCas {
    const char* Nom;
    Cardinal Ordre;
    const char16_t* Code;
    Word Coefficient;
    bool NonCalculee, Facultatif;
    int Ecritures;
  };
  // The cases form a chain: each starts from the values the previous one left and changes at most
  // one field. "another code" keeps rank 2 from the case before, so it counts one write for the
  // code alone. Moving or removing a case changes the counts of those after it.
  const TCas Cas[] = {
      {"the same values", 1, u"F1", 0x0200, false, false, 0},
      {"another rank", 2, u"F1", 0x0200, false, false, 1},
      {"another code", 2, u"F2", 0x0200, false, false, 1},
      {"another coefficient", 2, u"F2", 0x0300, false, false, 1},
      {"not counted", 2, u"F2", 0x0300, true, false, 1},
      {"optional", 2, u"F2", 0x0300, true, true, 1},
      {"the same again", 2, u"F2", 0x0300, true, true, 0},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A new hook for each case, so its count starts afresh; it is attached only around the call
    // under test.
    THookModificationsParArticle Ecrits(&Epreuves);
    Epreuves.AjouterHook(&Ecrits);
    // The answer is the existing paper's number, whether it was rewritten or not.
    EXPECT_EQ(Ajouter(FMeta, FExamen, C.Ordre, C.Code, C.Coefficient, C.NonCalculee, C.Facultatif), N);
    Epreuves.RetirerHook(&Ecrits);
    EXPECT_EQ(Ecrits.FNombres[N], C.Ecritures);
    const TypeRelationExamenScolaireMetaMatiere R = Epreuves.Lire(N);
    EXPECT_EQ(R.Ordre, C.Ordre);
    EXPECT_EQ(R.CodeEpreuve, C.Code);
    EXPECT_EQ(R.Coefficient, C.Coefficient);
    EXPECT_EQ(R.NonCalculee, C.NonCalculee);
    EXPECT_EQ(R.Facultatif, C.Facultatif);
  }
  // The creation and the seven calls leave one article: the paper is found again by its exam and
  // meta-subject, never doubled.
  EXPECT_EQ(Epreuves.NombreArticles(), 1u);
}

// A paper that names a meta-subject of no article, with the very values asked: still refused.
TEST_F(ConversionsEpreuvesExamens, UneEpreuvePareilleDUneReferenceAbsenteEstRefusee) {
  auto& Epreuves = Table<TXiRelationExamenScolaireMetaMatiere>();
  TypeRelationExamenScolaireMetaMatiere R;
  Epreuves.InitialiserContenu(R);
  R.NumeroExamenScolaire = FExamen;
  R.NumeroMetaMatiere = 9999;
  R.Ordre = 1;
  R.CodeEpreuve = u"F1";
  // Written without control, since 9999 is the number of no meta-subject and the service would
  // refuse it.
  ASSERT_NE(Epreuves.CreerArticleSansControle(R), 0u);
  // Finding an equal paper must not bypass the check of the references: without it this call would
  // return the number of the article just created.
  EXPECT_THROW(Ajouter(9999, FExamen, 1, u"F1", 0, false, false), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
