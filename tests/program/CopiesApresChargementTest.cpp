// The served base's after-load check as the program installs it: each load brings the base's
// copies of the users in step with the published users base, and a load without a readable users
// base goes on, its copies left as they were.
#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/people/AccesOriginauxCopies.h"
#include "school/services/people/ServiceCopieUtilisateur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/users/AideBaseUtilisateurs.h"

namespace qv {
namespace {

class CopiesApresChargement : public essai::BaseUtilisateursEssai {
 protected:
  void SetUp() override {
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    Publier();
    InstallerAccesOriginauxCopies();
    InstallerSynchronisationCopiesApresChargement();
  }
  void TearDown() override {
    TNetBaseClientServeurVLT::DefinirControleApresChargement({});
    RetirerAccesOriginauxCopies();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    FEnvironnement.reset();
  }
  void Publier() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        TRef<IInterface>(Creer<essai::TGestionBaseUtilisateursEssai>(FBase.get()).get()));
  }
  // The served base written and opened again; the name of the copy linked to AUtilisateur
  // (empty: none).
  String Rouvrir(TVltNetBaseServeur* AServie, Cardinal AUtilisateur) {
    test::TEnvironnementBasesServeur::EcrireEtDecharger(AServie);
    TRef<IErreur> Erreur;
    AServie->Ouvrir(FNom, {GOF_LectureEcriture}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    const TXiCopieUtilisateur& Copies = *AServie->GetBaseXiVlt()->Table<TXiCopieUtilisateur>();
    const Cardinal C = Copies.NumeroDeNumeroOriginal(AUtilisateur);
    return C ? Copies.Lire(C).Nom : String();
  }

  test::DossierTemporaire FDossier;
  const String FNom = FDossier.Fichier("Ecole.vlt");
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
};

TEST_F(CopiesApresChargement, ChaqueChargementSynchroniseLesCopiesDesUtilisateurs) {
  const Cardinal Durand = CreerUtilisateur(u"DURAND", u"durand");
  TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Creer(FNom, {}, Erreur);
  test::TEnvironnementBasesServeur::Verifier(Erreur);
  EXPECT_EQ(Rouvrir(Servie, Durand), u"DURAND");
  TypeUtilisateur U = Utilisateurs().Lire(Durand);
  U.NomUtilisateur = u"DURANT";
  Utilisateurs().Modifier(Durand, U);
  EXPECT_EQ(Rouvrir(Servie, Durand), u"DURANT");
  // No users base: the load goes on, the copy left with its name (read unlinked, as the stored
  // copies read without a users base).
  const Integer Copies = Servie->GetBaseXiVlt()->Table<TXiCopieUtilisateur>()->NombreArticles();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  U.NomUtilisateur = u"DURANCE";
  Utilisateurs().Modifier(Durand, U);
  EXPECT_EQ(Rouvrir(Servie, Durand), u"");
  const TXiCopieUtilisateur& Relues = *Servie->GetBaseXiVlt()->Table<TXiCopieUtilisateur>();
  EXPECT_EQ(Relues.NombreArticles(), Copies);
  EXPECT_NE(Relues.NumeroDeNom(u"DURANT"), 0u);
  Publier();
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
