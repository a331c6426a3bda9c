// A pillar an older base's conversion removes once it is read (the two B2I pillars), as the
// services layer removes it: journalled after a copy of the file as read, and kept, unjournalled,
// when that copy cannot be made.
#include <filesystem>

#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {
namespace test {
namespace {

class SuppressionPilierApresChargement : public BaseCourante {
 protected:
  Cardinal Pilier(Cardinal AIdent, const char16_t* ACode) {
    TypePilierDeCompetence P{};
    P.Ident = AIdent;
    P.Code = ACode;
    P.Ordre = static_cast<Integer>(AIdent);
    return FBase->Table<TXiPilierDeCompetence>()->CreerArticleSansControle(P);
  }
};

TEST_F(SuppressionPilierApresChargement, ChaqueSuppressionEstJournaliseeApresLaCopieDuFichierLu) {
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  auto& Piliers = *FBase->Table<TXiPilierDeCompetence>();
  const Cardinal College = Pilier(8, u"B2I Collège"), Lycee = Pilier(9, u"B2I Lycée");
  auto Services = Creer<TServicesConversionNetServices>();
  EXPECT_TRUE(Services->SupprimerPilierDeCompetenceApresChargement(FBase, College, u"pilier B2I"));
  EXPECT_FALSE(Piliers.ArticleExiste(College));
  EXPECT_TRUE(Piliers.ArticleExiste(Lycee));
  bool Copie = false;
  for (const auto& F : std::filesystem::directory_iterator(Dossier.Chemin()))
    Copie = Copie || F.path().filename().string().rfind("Base.lu-", 0) == 0;
  EXPECT_TRUE(Copie) << "the file as read copied before the deletion";
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"PILIERDECOMPETENCE 8"), String::npos) << StringVersUtf8(Journaux->FEntrees[0]);

  // A file that cannot be copied: nothing deleted, only the anomaly journalled.
  FNetBase->SetNomFichier(Dossier.Fichier("Absente.vlt"), false);
  EXPECT_FALSE(Services->SupprimerPilierDeCompetenceApresChargement(FBase, Lycee, u"pilier B2I"));
  EXPECT_TRUE(Piliers.ArticleExiste(Lycee));
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_EQ(Journaux->FEntrees[1].find(u"Suppression après chargement"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
