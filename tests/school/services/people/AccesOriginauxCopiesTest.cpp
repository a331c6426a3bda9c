// The stored copies of the users base's groups and users, read through the access this layer
// installs: a copy whose original exists in the published users base under its name reads
// linked, one whose user was renamed reads unlinked, and without a users base all read unlinked.
#include "school/services/people/AccesOriginauxCopies.h"

#include <gtest/gtest.h>

#include "tests/support/school/stored/people/AideBaseAutorisations.h"
#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"

namespace qv {
namespace {

class AccesOriginauxCopies : public essai::BaseUtilisateursEssai {
 protected:
  void SetUp() override {
    FGroupe = CreerGroupe(u"Direction", GA_Admin);
    FUtilisateur = CreerUtilisateur(u"DURAND", u"durand");
    ASSERT_NE(Utilisateurs().IdentDeNumero(FUtilisateur), 0u);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        TRef<IInterface>(Creer<essai::TGestionBaseUtilisateursEssai>(FBase.get()).get()));
    InstallerAccesOriginauxCopies();
  }
  void TearDown() override {
    RetirerAccesOriginauxCopies();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }

  // The originals of the group copy and of the user copy as a reopened base reads them.
  std::pair<Cardinal, Cardinal> OriginauxRelus() {
    test::TPaireAutorisations Relue;
    TRef<IErreur> Erreur;
    Relue.FNet->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
    EXPECT_TRUE(Relue.FNet->EstChargee());
    const auto LGroupes = test::Articles(*Relue.FXi->FCopiesGroupe);
    const auto LCopies = test::Articles(*Relue.FXi->FCopies);
    EXPECT_EQ(LGroupes.size(), 1u);
    EXPECT_EQ(LCopies.size(), 1u);
    if (LGroupes.size() != 1 || LCopies.size() != 1) return {};
    EXPECT_EQ(LCopies[0].NumeroCopieGroupe, Relue.FXi->FCopiesGroupe->NumeroDeNom(u"Direction"));
    return {LGroupes[0].NumeroOriginal, LCopies[0].NumeroOriginal};
  }

  Cardinal FGroupe = 0, FUtilisateur = 0;
  test::DossierTemporaire FDossier;
  const String FNom = FDossier.Fichier("copies.vlt");
};

TEST_F(AccesOriginauxCopies, UneCopieDontLOriginalExisteSeLitLiee) {
  // The copies written while the users base is published keep their originals' idents.
  {
    test::TPaireAutorisations Base;
    TRef<IErreur> Erreur;
    Base.FNet->Creer(FNom, {}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));
    TypeCopieGroupeUtilisateur G{};
    G.Nom = u"Direction";
    G.NumeroOriginal = FGroupe;
    TypeCopieUtilisateur U{};
    U.Nom = u"DURAND";
    U.NumeroOriginal = FUtilisateur;
    U.NumeroCopieGroupe = Base.FXi->FCopiesGroupe->Creer(G);
    Base.FXi->FCopies->Creer(U);
    Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));
  }
  EXPECT_EQ(OriginauxRelus(), std::make_pair(FGroupe, FUtilisateur));

  // The user renamed in the users base: his copy loses its link, the group's keeps it.
  TypeUtilisateur U = Utilisateurs().Lire(FUtilisateur);
  U.NomUtilisateur = u"DURANT";
  Utilisateurs().Modifier(FUtilisateur, U);
  EXPECT_EQ(OriginauxRelus(), std::make_pair(FGroupe, Cardinal(0)));

  // No users base published: nothing is linked.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_EQ(OriginauxRelus(), std::make_pair(Cardinal(0), Cardinal(0)));
}

}  // namespace
}  // namespace qv
