#include "users/BaseXiUtilisateurs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"

namespace qv {
namespace {

// The five tables, registered in dependency order, each its own class's table.
TEST(BaseXiUtilisateurs, TablesDansLOrdre) {
  std::unique_ptr<TBaseXiUtilisateurs> LBase = TBaseXi::Creer<TBaseXiUtilisateurs>(1, false);
  EXPECT_EQ(LBase->Mode(), 1);
  EXPECT_FALSE(LBase->CoteServeur());
  ASSERT_EQ(LBase->NombreTables(), 5);
  EXPECT_EQ(LBase->GetTableParIndice(0), LBase->TableDozeZod());
  EXPECT_EQ(LBase->GetTableParIndice(1), LBase->TableUtilisateurs());
  EXPECT_EQ(LBase->GetTableParIndice(2), LBase->TableGroupesUtilisateurs());
  EXPECT_EQ(LBase->GetTableParIndice(3), LBase->TableProfilsServeur());
  EXPECT_EQ(LBase->GetTableParIndice(4), LBase->TableAffectationsUtilisateurs());
  EXPECT_EQ(LBase->ChercherTable<TXiUtilisateur>(), LBase->TableUtilisateurs());
  EXPECT_TRUE(TBaseXi::Creer<TBaseXiUtilisateurs>(0, true)->CoteServeur());
}


// The content of a table: each article's record by its number.
template <class TTable>
std::map<Cardinal, typename TTable::TEnregistrement> ContenuTable(const TTable& ATable) {
  std::map<Cardinal, typename TTable::TEnregistrement> R;
  for (Cardinal N : ATable.ListeNumeros()) R.emplace(N, ATable.Lire(N));
  return R;
}

// An article created as it is, with its ident (as a stored table loads it).
template <class TTable>
Cardinal CreerTel(TTable& ATable, const typename TTable::TEnregistrement& AEnregistrement) {
  const Cardinal R = ATable.CreerEnMemoire(&AEnregistrement);
  if (AEnregistrement.Ident > ATable.CompteurIdent()) ATable.SetCompteurIdent(AEnregistrement.Ident);
  return R;
}

class FusionBasesUtilisateurs : public essai::BaseUtilisateursEssai {
 protected:
  // This base: two accounts, two users (the first linked to the first account), a group, a
  // profile and both users assigned; idents are 1 and 2 in creation order.
  void SetUp() override {
    FCompte = CreerDozeZod(u"a@exemple.fr");
    FCompteSupprime = CreerDozeZod(u"b@exemple.fr");
    FGardé = CreerUtilisateur(u"Gardé", u"GARDE", FCompte);
    FSupprime = CreerUtilisateur(u"Supprimé", u"SUPPR");
    FGroupe = CreerGroupe(u"Groupe", GA_Modif);
    FProfil = CreerProfil(u"Principal", u"49300");
    FAffectationGardee = Affecter(FProfil, FGardé, FGroupe);
    Affecter(FProfil, FSupprime, FGroupe);
  }
  void Fusionner(const TBaseXiUtilisateurs& ASource) const {
    FBase->DesynchroniserTout();
    FBase->FusionnerDepuis(ASource);
    FBase->SupprimerNonSynchronises();
  }
  Cardinal FCompte = 0, FCompteSupprime = 0, FGardé = 0, FSupprime = 0, FGroupe = 0, FProfil = 0;
  Cardinal FAffectationGardee = 0;
};

// Merged into itself, every article finds its own ident and stays as it was.
TEST_F(FusionBasesUtilisateurs, DansElleMemeRienNeChange) {
  const auto LComptes = ContenuTable(DozeZod());
  const auto LUtilisateurs = ContenuTable(Utilisateurs());
  const auto LGroupes = ContenuTable(Groupes());
  const auto LProfils = ContenuTable(Profils());
  const auto LAffectations = ContenuTable(Affectations());
  FBase->FusionnerDepuis(*FBase);
  EXPECT_EQ(ContenuTable(DozeZod()), LComptes);
  EXPECT_EQ(ContenuTable(Utilisateurs()), LUtilisateurs);
  EXPECT_EQ(ContenuTable(Groupes()), LGroupes);
  EXPECT_EQ(ContenuTable(Profils()), LProfils);
  EXPECT_EQ(ContenuTable(Affectations()), LAffectations);
}

// The source holds its articles at other numbers than this base: its references are taken
// through idents. The articles on both sides keep their numbers here and take the source's
// content, the source's new articles arrive with their idents, the others go, referenced or not.
TEST_F(FusionBasesUtilisateurs, RemplaceLeContenuEnGardantLesNumeros) {
  std::unique_ptr<TBaseXiUtilisateurs> LSource = TBaseXi::Creer<TBaseXiUtilisateurs>(1, false);
  TypeDozeZod LCompte;
  LCompte.Synchronise = true;
  LCompte.Ident = 5;
  LCompte.Email = u"nouveau@exemple.fr";
  CreerTel(*LSource->TableDozeZod(), LCompte);
  LCompte.Ident = 1;
  LCompte.Email = u"change@exemple.fr";
  const Cardinal LCompteSource = CreerTel(*LSource->TableDozeZod(), LCompte);
  TypeUtilisateur LUtilisateur = Utilisateurs().Lire(FGardé);
  LUtilisateur.NomUtilisateur = u"Nouveau";
  LUtilisateur.Ident = 7;
  LUtilisateur.LoginUtilisateur.SetValeur(u"NOUVEAU");
  LUtilisateur.NumeroDozeZod = 0;
  const Cardinal LNouveauSource = CreerTel(*LSource->TableUtilisateurs(), LUtilisateur);
  LUtilisateur = Utilisateurs().Lire(FGardé);
  LUtilisateur.NomUtilisateur = u"Renommé";
  LUtilisateur.NumeroDozeZod = LCompteSource;
  const Cardinal LGardeSource = CreerTel(*LSource->TableUtilisateurs(), LUtilisateur);
  const Cardinal LGroupeSource = CreerTel(*LSource->TableGroupesUtilisateurs(), Groupes().Lire(FGroupe));
  const Cardinal LProfilSource = CreerTel(*LSource->TableProfilsServeur(), Profils().Lire(FProfil));
  TypeAffectationUtilisateur LAffectation{9, LProfilSource, LGroupeSource, LNouveauSource, true};
  CreerTel(*LSource->TableAffectationsUtilisateurs(), LAffectation);
  LAffectation = {1, LProfilSource, LGroupeSource, LGardeSource, true};
  CreerTel(*LSource->TableAffectationsUtilisateurs(), LAffectation);
  ASSERT_NE(LGardeSource, FGardé);

  Fusionner(*LSource);

  EXPECT_EQ(DozeZod().EmailDe(FCompte), u"change@exemple.fr");
  EXPECT_EQ(DozeZod().NombreArticles(), 2u);
  EXPECT_EQ(DozeZod().IdentDeNumero(DozeZod().NumeroDeIdent(5)), 5u);
  EXPECT_EQ(Utilisateurs().ChercherParNom(u"Renommé"), FGardé);
  EXPECT_EQ(Utilisateurs().Lire(FGardé).NumeroDozeZod, FCompte);
  EXPECT_TRUE(Utilisateurs().Lire(FGardé).Synchronise);
  EXPECT_EQ(Utilisateurs().ChercherParNom(u"Supprimé"), 0u);
  const Cardinal LNouveau = Utilisateurs().ChercherParLoginEnClair(u"nouveau");
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(Utilisateurs().IdentDeNumero(LNouveau), 7u);
  EXPECT_EQ(Affectations().NombreArticles(), 2u);
  EXPECT_EQ(Affectations().NumeroGroupeDeUtilisateur(FGardé, FProfil), FGroupe);
  EXPECT_EQ(Affectations().NumeroGroupeDeUtilisateur(LNouveau, FProfil), FGroupe);
  EXPECT_EQ(Affectations().IdentDeNumero(FAffectationGardee), 1u);
  // Creations after the merge take idents beyond those the merge brought.
  EXPECT_EQ(Utilisateurs().IdentDeNumero(CreerUtilisateur(u"Après", u"APRES")), 8u);
}

// A user of the source holds the name and login of a user that the source no longer has (a
// user deleted and made again, another ident): it takes his place instead of being lost. The
// merge does not make room by deleting an article the source gave: without DesynchroniserTout
// every article here counts as given, and the refusal raises.
TEST_F(FusionBasesUtilisateurs, UneCleLibereeParUnArticleAbsentDeLaSource) {
  std::unique_ptr<TBaseXiUtilisateurs> LSource = TBaseXi::Creer<TBaseXiUtilisateurs>(1, false);
  TypeUtilisateur LUtilisateur = Utilisateurs().Lire(FSupprime);
  LUtilisateur.Ident = 3;
  CreerTel(*LSource->TableUtilisateurs(), LUtilisateur);
  EXPECT_THROW(FBase->FusionnerDepuis(*LSource), EExceptionCreationImpossible);

  Fusionner(*LSource);
  EXPECT_EQ(Utilisateurs().NombreArticles(), 1u);
  const Cardinal LRefait = Utilisateurs().ChercherParLoginEnClair(u"suppr");
  ASSERT_NE(LRefait, 0u);
  EXPECT_EQ(Utilisateurs().IdentDeNumero(LRefait), 3u);
  EXPECT_EQ(Utilisateurs().Lire(LRefait).NomUtilisateur, u"Supprimé");
  EXPECT_EQ(Affectations().NombreArticles(), 0u);
}

// The store as the accessors find it in the extension dictionary.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  explicit TGestionBaseUtilisateursEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseXi() override {
    if (FEchec) throw Exception(u"pas de base");
    return FBase;
  }
  TBaseXiUtilisateurs* FBase;
  bool FEchec = false;
};

TEST(GestionBaseUtilisateurs, AccesseursDesTables) {
  const auto LAucuneTable = [] {
    return !GetTableProfilsServeur() && !GetTableGroupesUtilisateurs() && !GetTableUtilisateurs() &&
           !GetTableAffectationsUtilisateurs() && !GetTableDozeZod();
  };
  ASSERT_FALSE(GetGestionBaseUtilisateurs());
  EXPECT_TRUE(LAucuneTable());

  std::unique_ptr<TBaseXiUtilisateurs> LBase = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
  TRef<TGestionBaseUtilisateursEssai> LGestion = Creer<TGestionBaseUtilisateursEssai>(nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(LGestion.get()));
  EXPECT_TRUE(LAucuneTable());
  LGestion->FBase = LBase.get();
  EXPECT_EQ(GetGestionBaseUtilisateurs()->GetBaseXi(), LBase.get());
  EXPECT_EQ(GetTableProfilsServeur(), LBase->TableProfilsServeur());
  EXPECT_EQ(GetTableGroupesUtilisateurs(), LBase->TableGroupesUtilisateurs());
  EXPECT_EQ(GetTableUtilisateurs(), LBase->TableUtilisateurs());
  EXPECT_EQ(GetTableAffectationsUtilisateurs(), LBase->TableAffectationsUtilisateurs());
  EXPECT_EQ(GetTableDozeZod(), LBase->TableDozeZod());
  // A store that fails to give its base is journaled and gives no table.
  LGestion->FEchec = true;
  EXPECT_TRUE(LAucuneTable());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

}  // namespace
}  // namespace qv
