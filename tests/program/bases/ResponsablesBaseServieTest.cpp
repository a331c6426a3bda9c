// The guardians of a served school base on disk, changed through the proxies of its service list:
// a deleted login record or address that a guardian holds gives him a new login record or
// detaches him; the guardians' load step of a base read below 11.0.0.5 deletes those without
// students, journals each deletion and copies the file as read beside it first.
#include <algorithm>
#include <filesystem>

#include "core/base/Chaines.h"

#include "core/objets/Version.h"
#include "school/services/people/VltResponsable.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "store/ListeNetBases.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace {

class ResponsablesBaseServie : public essai::EcoleServieTest {
 protected:
  TListeProxiesServicesInvocables* Liste() { return FEnv->FBase->GetListeProxies(); }
  TXiResponsable& Responsables() { return *Xi().Table<TXiResponsable>(); }
  Cardinal Responsable(const String& ANom) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, u"Jean", u"1 rue Haute", 0, N);
    return N;
  }
};

TEST_F(ResponsablesBaseServie, LoginEtAdresseSupprimesParLesProxies) {
  ASSERT_EQ(GetNumeroBaseCourante(), 0);
  const Cardinal R = Responsable(u"Martin");
  ASSERT_NE(R, 0u);
  const TypeResponsable Avant = Responsables().Lire(R);
  ASSERT_NE(Avant.NumeroAuthentifiant, 0u);
  ASSERT_NE(Avant.NumeroCoordonnees, 0u);

  Supports<IServiceAuthentifiant>(Liste()->GetService(IServiceAuthentifiant::IID))->Supprimer(Avant.NumeroAuthentifiant);
  const Cardinal Nouveau = Responsables().Lire(R).NumeroAuthentifiant;
  EXPECT_NE(Nouveau, 0u);
  EXPECT_NE(Nouveau, Avant.NumeroAuthentifiant);
  EXPECT_TRUE(Xi().Table<TXiAuthentifiant>()->ArticleExiste(Nouveau));
  EXPECT_FALSE(Xi().Table<TXiAuthentifiant>()->ArticleExiste(Avant.NumeroAuthentifiant));

  Supports<IServiceCoordonnees>(Liste()->GetService(IServiceCoordonnees::IID))->Supprimer(Avant.NumeroCoordonnees);
  EXPECT_EQ(Responsables().Lire(R).NumeroCoordonnees, 0u);
}

TEST_F(ResponsablesBaseServie, EtapeDeChargementSelonLaVersionLue) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  test::TJournauxEssaiPublies Journaux;
  const Cardinal Lie = Responsable(u"Lie"), Seul = Responsable(u"Seul");
  const Cardinal IdentSeul = Responsables().Lire(Seul).Ident;
  const Cardinal Eleve = test::CreerEleve(Xi(), u"Eleve", test::CreerAuthentifiant(Xi(), u"eleve", GAut_Dorvan, GConnex_Eleves));
  Cardinal Lien = 0;
  GetServiceRelationEleveResponsable(Liste())->Creer(Eleve, Lie, 1, Lien);
  ASSERT_NE(Lien, 0u);
  const std::filesystem::path Dossier = std::filesystem::path(StringVersUtf8(FNom)).parent_path();
  Preparation->Valider();

  TGestionResponsable::TraitementApresChargementBase(CreerVersion({11, 0, 0, 5}), FEnv->FBase);
  EXPECT_TRUE(Responsables().ArticleExiste(Seul));
  EXPECT_FALSE(std::filesystem::exists(Dossier / "Ecole.lu-11.0.0.5.vlt"));

  TGestionResponsable::TraitementApresChargementBase(CreerVersion({11, 0, 0, 4}), FEnv->FBase);
  EXPECT_TRUE(Responsables().ArticleExiste(Lie));
  EXPECT_FALSE(Responsables().ArticleExiste(Seul));
  ASSERT_TRUE(std::filesystem::exists(Dossier / "Ecole.lu-11.0.0.4.vlt"));
  // Copied before the deletion, whose commands the served file has taken since.
  EXPECT_GT(std::filesystem::file_size(Dossier / "Ecole.lu-11.0.0.4.vlt"), 0u);
  EXPECT_LT(std::filesystem::file_size(Dossier / "Ecole.lu-11.0.0.4.vlt"), std::filesystem::file_size(Dossier / "Ecole.vlt"));
  const String Ligne = u"RESPONSABLE " + IntToStr(static_cast<Integer>(IdentSeul));
  EXPECT_EQ(std::count_if(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                          [&](const String& E) { return E.find(Ligne) != String::npos; }),
            1);
}

}  // namespace
}  // namespace qv
