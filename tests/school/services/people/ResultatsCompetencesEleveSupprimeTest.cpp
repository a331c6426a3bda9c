// A student's deletion through the school base's own services reaches the competence results'
// and diploma records' services: his pillar result goes with the element, competence and sub-item
// results under it and his exam record at the stage.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {
namespace {

using ResultatsCompetencesEleveSupprime = test::ServicesEleves;

// Builds one chain of assessment records, gives two students a result on the same pillar and
// stage, and gives the first student results on every level below it. Deleting the first must
// empty his side while the second student's records stay as the control.
TEST_F(ResultatsCompetencesEleveSupprime, LesResultatsEtLeDossierDExamenPartentAvecLEleve) {
  // Records are made parent first, because each child stores its parent's number: the element
  // needs both the stage and the pillar, the competence needs the element, and the sub-item needs
  // the competence.
  const Cardinal Palier = Article<TXiPalier>([](TypePalier& P) { P.Code = P.Libelle = u"P3"; P.Ordre = 3; });
  const Cardinal Pilier = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = P.Libelle = u"MATH"; });
  const Cardinal Element = Article<TXiElementPilierDeCompetence>([&](TypeElementPilierDeCompetence& E) {
    E.NumeroPilierDeCompetence = Pilier;
    E.NumeroPalier = Palier;
    E.Libelle = u"Nombres";
  });
  const Cardinal Competence = Article<TXiCompetence>([&](TypeCompetence& C) {
    C.NumeroElementPilierDeCompetence = Element;
    C.Libelle = C.IdCompetence = u"C1";
  });
  const Cardinal SousItem = Article<TXiSousItem>([&](TypeSousItem& S) {
    S.NumeroCompetence = Competence;
    S.Libelle = S.IdSousItem = u"S1";
  });
  const Cardinal E = Eleve(u"Durand"), Autre = Eleve(u"Morel");
  Cardinal Relation = 0, AutreRelation = 0, N = 0;
  // This call must come first: it fills Relation, which the three lower results below take as the
  // pillar result they hang from.
  GetServiceRelationElevePilierDeCompetence(Liste())->Creer(E, Pilier, Palier, 0, Relation);
  GetServiceRelationElevePilierDeCompetence(Liste())->Creer(Autre, Pilier, Palier, 0, AutreRelation);
  GetServiceRelationEleveElementPilier(Liste())->Creer(E, Element, Relation, 0, 45000, N);
  GetServiceRelationEleveCompetence(Liste())->Creer(E, Competence, Relation, 45000, 0, false, tGI_Administratif, 0, N);
  GetServiceRelationEleveSousItem(Liste())->Creer(E, SousItem, Relation, 0, 45000, tGI_Administratif, 0, N);
  // Nothing here creates exam records directly; they come with the calls above, one per student
  // for the shared stage. Without this check, the lookup for the deleted student could pass for
  // lack of any record.
  ASSERT_EQ(Table<TXiInfosBrevetEleve>().NombreArticles(), 2);

  ServiceDesEleves()->Supprimer(E, true, false);
  EXPECT_FALSE(Table<TXiRelationElevePilierDeCompetence>().ArticleExiste(Relation));
  // A count of zero is enough for the three lower tables, since only the deleted student had rows
  // there. The pillar table still holds the other student's row, so it is checked by number.
  EXPECT_EQ(Table<TXiRelationEleveElementPilier>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 0);
  // The lookup by student and stage gives 0 when there is no record, and the deleted student's
  // number still serves as the key.
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevet(E, Palier), 0u);
  EXPECT_TRUE(Table<TXiRelationElevePilierDeCompetence>().ArticleExiste(AutreRelation));
  EXPECT_NE(Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevet(Autre, Palier), 0u);
}

}  // namespace
}  // namespace qv
