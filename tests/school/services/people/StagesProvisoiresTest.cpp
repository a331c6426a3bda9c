// The internships' stand-ins over their tables: an internship goes with its date ranges, its
// follow-up, its tutor and teacher links; a teacher link and a session's class alone.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/followup/I_ServicesSuiviElevesProvisoires.h"
#include "school/services/people/I_ServiceRelationStageProfesseur.h"
#include "school/tables/contacts/TableDor_DatesStage.h"
#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"
#include "school/tables/contacts/TableDor_SessionDeStage.h"
#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/contacts/TableDor_SujetDeStage.h"
#include "school/tables/contacts/TableDor_TypeDeStage.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"

namespace qv {
namespace test {
namespace {

// Stage() writes an internship and all it refers to straight into the tables, and the tests then
// delete through the services alone. What disappears besides the record named is therefore the
// work of the service called. FDates and FLien keep the numbers of the two dependent records,
// which could not be found from the internship once it is gone.
class StagesProvisoires : public ServicesEleves {
 protected:
  // An internship of a new student with one date range and one teacher link.
  Cardinal Stage() {
    // The type comes first because the session created below bears its number.
    const Cardinal Type = Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Atelier"});
    TypeStage S{};
    S.NumeroEleve = Eleve(u"Durand");
    S.NumeroSessionDeStage = Table<TXiSessionDeStage>().Creer(TypeSessionDeStage{0, u"Printemps", Type});
    S.NumeroEntreprise = Article<TXiEntreprise>([](TypeEntreprise& E) { E.RaisonSociale = u"Lenoir"; });
    S.NumeroSujetDeStage = Table<TXiSujetDeStage>().Creer(TypeSujetDeStage{0, u"Vente"});
    // The internship has to exist before its date range and its teacher link, as both are written
    // with its number N.
    const Cardinal N = Table<TXiStage>().Creer(S);
    FDates = Table<TXiDatesStage>().Creer(TypeDatesStage{0, N, 46000, 46004});
    TypeProfesseur P{};
    P.Ident = 9;
    P.Nom = u"Curie";
    // The teacher is created inside the link's initialiser, which takes his new number directly.
    FLien = Table<TXiRelationStageProfesseur>().Creer(
        TypeRelationStageProfesseur{0, N, Table<TXiProfesseur>().CreerArticleSansControle(P), 1, u""});
    return N;
  }
  // Both are 0 until Stage() has run, so a test calls it before using them.
  Cardinal FDates = 0, FLien = 0;
};

TEST_F(StagesProvisoires, UnStagePartAvecCeQuiEnDepend) {
  const Cardinal S = Stage();
  // One deletion is asked for, on the internship alone; the range and the link are never named.
  ServiceDeListe<IServiceStage>(Liste())->SupprimerTableau({S}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiStage>().ArticleExiste(S));
  EXPECT_FALSE(Table<TXiDatesStage>().ArticleExiste(FDates));
  EXPECT_FALSE(Table<TXiRelationStageProfesseur>().ArticleExiste(FLien));
}

TEST_F(StagesProvisoires, UnLienDeProfesseurPartSeul) {
  const Cardinal S = Stage();
  // The opposite direction: deleting the link must not reach back to the internship that bears it.
  ServiceDeListe<IServiceRelationStageProfesseur>(Liste())->SupprimerTableau({FLien}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiRelationStageProfesseur>().ArticleExiste(FLien));
  EXPECT_TRUE(Table<TXiStage>().ArticleExiste(S));
}

}  // namespace
}  // namespace test
}  // namespace qv
