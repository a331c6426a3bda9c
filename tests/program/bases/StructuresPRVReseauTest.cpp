// Next year's forecast structures reached over the network by their wire indexes on the served
// base's list: a client detaches a structure's only relation, the structure going in the served
// base and the other logged-in client hearing of it; a "SIMULATION" deletion changes neither the
// base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using StructuresPRVReseau = essai::EcoleServieParIndiceTest;

TEST_F(StructuresPRVReseau, UnClientDetacheUneStructureLAutreEstPrevenuEtLEssaiNeChangeRien) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  Cardinal MEF = 0, Relation = 0, Structure = 0, Autre = 0, Lien = 0;
  GetServiceMEF(Liste())->Creer(u"500", u"10", u"CAP1", u"CAP 1re annee", true, MEF);
  const Cardinal Francais = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
  const Cardinal Latin = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) { M.Libelle = M.Code = u"LATIN"; });
  const Cardinal Ponderation =
      CreerArticleVide(Xi().Table<TXiPonderation>(), [](TypePonderation& P) { P.Numerateur = P.Denominateur = 3; });
  GetServiceRelationMatiereMEF(Liste())->Creer(0, Francais, MEF, false, 0, Relation);
  const TRef<IServiceStructurePRV> Structures = GetServiceStructurePRV(Liste());
  Structures->Creer(0, Francais, Francais, 0, Ponderation, TypeDuree{}, gdpClasse, Sans, Structure);
  Structures->Creer(0, Latin, Latin, 0, Ponderation, TypeDuree{}, gdpClasse, Sans, Autre);
  GetServiceRelationStructureMatiereMEF(Liste())->Creer(Structure, Relation, Lien);
  Preparation->Valider();

  const std::vector<TBytes> Requetes = {Requete<IServiceRelationStructureMatiereMEF>(
      u"DetacherStructure", EntreeNombresEtTextes({Ident<TXiRelationStructureMatiereMEF>(Lien)}))};
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai =
      Requete<IServiceStructurePRV>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiStructurePRV>(Autre)}), Simulation);

  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  EXPECT_FALSE(Xi().Table<TXiStructurePRV>()->ArticleExiste(Structure));
  EXPECT_FALSE(Xi().Table<TXiRelationStructureMatiereMEF>()->ArticleExiste(Lien));
  // The dry run: answered, the structure still there, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Xi().Table<TXiStructurePRV>()->ArticleExiste(Autre));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
