// The user-service wrappers over a published users base whose user service records its calls:
// a password change only for a user whose password may change, unless forced; a refusal answers
// false; the named staff groups, never number 0; the relation end dates with nothing to bound;
// the range of weeks left as it was.
#include "school/served/AidesUtilisateursEtRelations.h"

#include <gtest/gtest.h>

#include "ServicesClientServeurEssai.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {
namespace {

// Records the calls; every call raises while FRefuser.
class TServiceUtilisateurEssai : public TObjetInterfacable, public virtual IServiceUtilisateur {
  QV_INTERFACES(TObjetInterfacable, IServiceUtilisateur)
 public:
  TServiceUtilisateurEssai() : TObjetInterfacable(true) {}
  void Creer(const String&, const TypeLoginCrypte&, TypeGenreUtilisateur, Cardinal& ANumero) override {
    Noter(u"Creer");
    // Set after Noter, so a refused creation leaves the caller's number untouched.
    ANumero = 9;
  }
  void ModifierNom(Cardinal, const String&) override { Noter(u"ModifierNom"); }
  void ModifierLogin(Cardinal, const TypeLoginCrypte&) override { Noter(u"ModifierLogin"); }
  void ModifierMotDePasse(Cardinal, const TypeMotDePasseCrypte&) override { Noter(u"ModifierMotDePasse"); }
  // This method and the other empty ones leave no trace in FAppels and never raise, even while
  // FRefuser is set.
  void ModifierAdminPotentiel(Cardinal, Boolean) override {}
  void ModifierMDPModifiable(Cardinal, Boolean) override {}
  void ModifierEmail(Cardinal, const String&) override {}
  void ModifierIdentifiantLDAP(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override { Noter(u"Supprimer"); }
  void CreerDozeZodUtilisateur(Cardinal, const String&, const String&) override {}
  std::vector<String> FAppels;
  bool FRefuser = false;

 private:
  void Noter(const String& A) {
    // Recorded before the raise, so a refused call still counts in FAppels.
    FAppels.push_back(A);
    if (FRefuser) throw Exception(u"refusé");
  }
};

// The wrappers take no base as argument. They reach FService through what SetUp chains together:
// the published extension FGestion stands over FBase, FBase points to FListe, and the list's proxy
// for IServiceUtilisateur has FService as its implementation. If one link is missing, no call is
// recorded.
class AidesUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    const TRef<TProxyServiceLocal> Proxy = Creer<TProxyServiceLocal>();
    Proxy->SetGuidService(IServiceUtilisateur::IID);
    // The cast chooses the IServiceUtilisateur side of the object before it is held as a plain
    // IInterface.
    Proxy->SetImplementation(TRef<IInterface>(static_cast<IServiceUtilisateur*>(FService.get())));
    FListe.DefinirProxy(IServiceUtilisateur::IID, TRef<IProxyServiceInvocable>(Proxy.get()));
    FBase->SetServices(&FListe);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(FGestion.get()));
  }
  // The extension dictionary is global and would otherwise carry FGestion into the next test. The
  // base lets go of the list as well, since FListe is declared later and so destroyed before
  // FBase.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    FBase->SetServices(nullptr);
    FListe.Vider();
  }
  Cardinal Utilisateur(bool AMDPModifiable) {
    TypeUtilisateur U{};
    // The Ident follows the number of users already there, so successive users differ in Ident,
    // name and login.
    U.Ident = 50 + FBase->TableUtilisateurs()->NombreArticles();
    U.NomUtilisateur = u"U" + IntToStr(U.Ident);
    U.LoginUtilisateur.SetValeur(U.NomUtilisateur);
    U.MDPModifiable = AMDPModifiable;
    const Cardinal N = FBase->TableUtilisateurs()->CreerArticleSansControle(U);
    // EXPECT rather than ASSERT, which cannot be used in a function returning a value.
    EXPECT_NE(N, 0u);
    return N;
  }

  std::unique_ptr<TBaseXiUtilisateurs> FBase = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
  // Built from FBase, so it must stay declared after it.
  TRef<essai::TGestionBaseUtilisateursEssai> FGestion = Creer<essai::TGestionBaseUtilisateursEssai>(FBase.get());
  TRef<TServiceUtilisateurEssai> FService = Creer<TServiceUtilisateurEssai>();
  TListeProxiesServicesInvocables FListe;
  TypeMotDePasseCrypte FMotDePasse;
};

TEST_F(AidesUtilisateurs, LeMotDePasseNeChangeQueSIlEstModifiableOuForce) {
  const Cardinal Fige = Utilisateur(false);
  const Cardinal Libre = Utilisateur(true);
  EXPECT_FALSE(ModifierMotDePasseSiPossible(Fige, FMotDePasse, false));
  EXPECT_TRUE(FService->FAppels.empty()) << "no call for a password that may not change";
  // The sum is larger than both numbers, so it matches neither user. Forcing lifts the ban on
  // changing the password, not the need for the user to exist.
  EXPECT_FALSE(ModifierMotDePasseSiPossible(Fige + Libre + 10, FMotDePasse, true)) << "no such user";
  EXPECT_TRUE(FService->FAppels.empty());

  EXPECT_TRUE(ModifierMotDePasseForce(Fige, FMotDePasse));
  EXPECT_TRUE(ModifierMotDePasseSiPossible(Libre, FMotDePasse, false));
  // One entry for the forced change and one for the permitted change; the refused attempts above
  // added none.
  EXPECT_EQ(FService->FAppels, (std::vector<String>{u"ModifierMotDePasse", u"ModifierMotDePasse"}));
}

TEST_F(AidesUtilisateurs, UnRefusDuServiceRepondFaux) {
  Cardinal Numero = 0;
  TypeLoginCrypte Login;
  EXPECT_TRUE(CreerUtilisateurSiPossible(u"Durand", Login, GU_Standard, Numero));
  // The service's own 9 comes back through the wrapper's output argument.
  EXPECT_EQ(Numero, 9u);
  FService->FRefuser = true;
  // From here the service raises, and each wrapper must turn the exception into false instead of
  // letting it through.
  EXPECT_FALSE(ModifierNomSiPossible(Numero, u"Dupont"));
  EXPECT_FALSE(ModifierLoginSiPossible(Numero, Login));
  EXPECT_FALSE(SupprimerUtilisateurSiPossible(Numero));
  // One successful creation and three refused calls.
  EXPECT_EQ(FService->FAppels.size(), 4u);
  // Without a published store nothing is called.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  // With the service willing again, the false below can come only from the withdrawn extension.
  FService->FRefuser = false;
  EXPECT_FALSE(SupprimerUtilisateurSiPossible(Numero));
  // Published again so that TearDown finds the extension it withdraws.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(FGestion.get()));
}

TEST_F(AidesUtilisateurs, LesGroupesNommesJamaisLeGroupeZero) {
  TypeGroupeUtilisateurs G{};
  G.Ident = 40;
  G.Nom = u"Surveillants";
  // The group is recognised by its name, so the number given at creation has to be passed on
  // rather than assumed.
  const Cardinal Surveillants = FBase->TableGroupesUtilisateurs()->CreerArticleSansControle(G);
  EXPECT_TRUE(EstGroupeSurveillants(Surveillants));
  EXPECT_FALSE(EstGroupeInfirmiers(Surveillants));
  // Zero is refused even with the name of a group that exists.
  EXPECT_FALSE(EstGroupeNomme(0, u"Surveillants"));
  // A name that no group bears must not match zero either, as it could if a fruitless search were
  // compared with the number.
  EXPECT_FALSE(EstGroupeNomme(0, u"Aucun groupe de ce nom"));
}

TEST(BornerRelationsEleveAnneeScolaire, SansRelationApresLAnneeLeServiceRecoitUneListeVide) {
  test::TServicesClientServeurPublies Services;
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  BornerRelationsEleveAnneeScolaire(Base.get());
  // The service is still called once, with 0 relations, rather than skipped when there is nothing
  // to bound.
  EXPECT_EQ(Services->FAppels, (std::vector<String>{u"ModifierDateFinTableau 0"}));
}

TEST(CalculerPlageSemaine, LaPlageResteCeQuElleEtait) {
  // Day 46000 is a Tuesday, so this range of seven days runs from Tuesday to Monday; it is not
  // moved to start on a Monday.
  TDateTime Debut = 46000, Fin = 46006;
  CalculerPlageSemaine(Debut, Fin);
  EXPECT_EQ(Debut, 46000);
  EXPECT_EQ(Fin, 46006);
}

}  // namespace
}  // namespace qv
