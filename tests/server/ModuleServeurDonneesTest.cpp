// The server data module without sockets: its answers to the activation and deactivation
// requests, the host record and the served base it hands to the server (the authorisations in
// exclusive mode need connections: the end-to-end tests).
#include "server/ModuleServeurDonnees.h"

#include <gtest/gtest.h>

#include "core/ordres/Initialisation.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

class ModuleServeurDonnees : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
  // Calls AAction with the argument of each publication of AEvenement.
  template <class F>
  void Abonner(TypeEvenementServeur AEvenement, F AAction) {
    FModule->Serveur()->GetPublisherServeur()->Abonner(
        {TPublisherServeur::EvenementServeur(AEvenement)},
        TypeCallbackNotification(CleIdentite, static_cast<int>(AEvenement),
                                 [AAction](TPublisher*, const TStringDynArray&, void* AArg) { AAction(AArg); }));
  }

  std::unique_ptr<TModuleVLTServeurDonnees> FModule = CreerPossede<TModuleVLTServeurDonnees>();
};

TEST_F(ModuleServeurDonnees, ReglagesInitiaux) {
  TQvServeurDonnees& S = *FModule->Serveur();
  EXPECT_EQ(S.GetPortUdpServeur(), u"55000");
  EXPECT_EQ(S.GetPortTcpServeur(), u"49300");
  EXPECT_EQ(S.GenreApplication(), GP_Serveur);
  EXPECT_EQ(S.NomApplication(), u"VELTRAC");
  EXPECT_FALSE(S.EstActif());
}

TEST_F(ModuleServeurDonnees, ActivationRefuseeSansBaseEtDesactivationRetenue) {
  ASSERT_EQ(GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr), nullptr);
  int Refus = 0;
  Abonner(ES_OnRefusActivation, [&](void*) { ++Refus; });
  // The server's own activation asks it: TCP does not start.
  TQvServeurDonnees& S = *FModule->Serveur();
  S.SetAvecUdp(false);
  S.SetPortTcpLocal(u"0");
  S.Tcp()->FAdresseLocale = u"127.0.0.1";
  EXPECT_FALSE(S.Activer());
  EXPECT_FALSE(S.EstActif());
  EXPECT_EQ(Refus, 1);
  EXPECT_FALSE(FModule->ServeurActivationQuery());
  EXPECT_EQ(Refus, 2);

  EXPECT_TRUE(FModule->ServeurDesactivationQuery());
  Abonner(ES_QueryDesactivation, [](void* AArg) { *static_cast<bool*>(AArg) = false; });
  EXPECT_FALSE(FModule->ServeurDesactivationQuery());
}

TEST_F(ModuleServeurDonnees, EnregistrementHote) {
  for (const auto& [Chemin, Nom] : {std::pair(u"/srv/bases/Lycee.dat", u"Lycee.vlt"), std::pair(u"Lycee.vlt", u"Lycee.vlt"),
                                    std::pair(u"/srv/bases/Base", u"Base.vlt")})
    EXPECT_EQ(NomFichierHostServeur(Chemin), Nom) << StringVersUtf8(Chemin);

  FModule->SetCheminBase(u"/srv/bases/College.dat");
  FModule->SetIdentifiantBase(u"{ID}");
  TypeEnvoiHostServeur Hote;
  FModule->ServeurRemplirHost(1, Hote);
  EXPECT_EQ(Hote.NomFichier.EnChaine(), u"College.vlt");
  EXPECT_EQ(Hote.IdentifiantBase.EnChaine(), u"{ID}");
  EXPECT_EQ(Hote.VersionBase.NomApplication.EnChaine(), u"");
  EXPECT_EQ((std::array{Hote.VersionBase.NoVersion, Hote.VersionBase.NoSousVersion, Hote.VersionBase.NoRelease,
                        Hote.VersionBase.NoSousRelease}),
            (std::array<Cardinal, 4>{21, 0, 0, 15}));
}

// The served base, number 0 of the list of bases, is the server's published base from its
// making (or from the module's, when it existed before) to its freeing: each request the server
// processes begins and ends its network processing. Another number is not.
TEST_F(ModuleServeurDonnees, LaBaseServieEstCelleDuServeur) {
  const auto Tenue = [this] { return FModule->Serveur()->GetBaseDeDonnees().get(); };
  const auto Interface = [](TNetBase* ABase) {
    return Supports<IBaseDeDonnees>(static_cast<IInterface*>(static_cast<IInfosNetBase*>(ABase))).get();
  };
  GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<essai::TInstanciateurRouteEssai>().get()));
  EXPECT_EQ(Tenue(), nullptr);
  GetListeBases().GetNetBase(1);
  EXPECT_EQ(Tenue(), nullptr);
  TNetBase* Servie = GetListeBases().GetNetBase(0);
  EXPECT_EQ(Tenue(), Interface(Servie));
  LibererNetBase(1);
  EXPECT_EQ(Tenue(), Interface(Servie));
  LibererNetBase(0);
  EXPECT_EQ(Tenue(), nullptr);

  Servie = GetListeBases().GetNetBase(0);
  FModule.reset();
  FModule = CreerPossede<TModuleVLTServeurDonnees>();
  EXPECT_EQ(Tenue(), Interface(Servie));
  LibererNetBase(0);
  EXPECT_EQ(Tenue(), nullptr);
  GetListeBases().SetInstanciateurBase(nullptr);
}

}  // namespace
}  // namespace qv
