// Next year's forecast classes reached over the network by their wire indexes on the served
// base's list: a client carries this year's classes over, done in the served base and heard of by
// the other logged-in client; a "SIMULATION" deletion changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using ClassesPrevReseau = essai::EcoleServieParIndiceTest;

TEST_F(ClassesPrevReseau, UnClientReporteLesClassesLAutreEstPrevenuEtLEssaiNeChangeRien) {
  Cardinal Niveau = 0, MEF = 0, Classe = 0, Lien = 0, Prev = 0;
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  GetServiceNiveau(Liste())->Creer(u"3E", Niveau);
  GetServiceMEF(Liste())->Creer(u"500", u"10", u"3GEN", u"3e generale", true, MEF);
  GetServiceClasse(Liste())->Creer(u"3A", false, Classe);
  GetServiceRelationClasseMEF(Liste())->Creer(Classe, MEF, Lien);
  GetServiceClassePrev(Liste())->Creer(u"PREV", Prev);
  Preparation->Valider();

  const std::vector<TBytes> Requetes = {Requete<IServiceClassePrev>(u"CreerAPartirDesClasses", {})};
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai =
      Requete<IServiceClassePrev>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiClassePrev>(Prev)}), Simulation);

  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  auto* Classes = Xi().Table<TXiClassePrev>();
  const Cardinal Reportee = Classes->ChercherParNom(u"3A");
  ASSERT_NE(Reportee, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationClassePrevMEF>()->MEFsDeClassePrev(Reportee), TCardinalDynArray{MEF});
  // The dry run: answered, the class still there, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Classes->ArticleExiste(Prev));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
