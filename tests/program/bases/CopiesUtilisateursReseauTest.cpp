// The copies of the users base's groups and users and the rights precisions on the served base:
// each interface reached by its wire index as a client program calls it, a change to a stored
// table reaching the other logged-in client; and, with the program's data-module hook, a user
// renamed in the users base renames his copy in the served base.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "program/ApplicationServeur.h"
#include "school/services/people/ServiceCopieGroupeUtilisateur.interface.h"
#include "school/services/people/ServiceCopieUtilisateur.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "server/ModuleServeurDonnees.h"
#include "services/NotificationsUtilisateurs.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "users/Genres_BaseUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class CopiesUtilisateursReseau : public essai::EcoleServieTest {
 protected:
  // A record number and a name, as ModifierNom's input travels.
  static TBytes IdentEtNom(Cardinal AIdent, const std::string& ANom) {
    TBytes E = essai::Idents({AIdent});
    const TBytes Nom = essai::ChaineFormatter(ANom);
    E.insert(E.end(), Nom.begin(), Nom.end());
    return E;
  }
};

TEST_F(CopiesUtilisateursReseau, ChaqueInterfaceParSonIndiceEtLesAutresClientsAvertis) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TypeCopieGroupeUtilisateur G{};
  G.Ident = 5100;
  G.Nom = u"Direction";
  Xi().Table<TXiCopieGroupeUtilisateur>()->CreerArticleSansControle(G);
  TypeCopieUtilisateur U{};
  U.Ident = 5200;
  U.Nom = u"DUPONT";
  const Cardinal NumeroCopie = Xi().Table<TXiCopieUtilisateur>()->CreerArticleSansControle(U);
  TypeSite S{};
  S.Ident = 5001;
  S.Nom = u"Site";
  TypeSalle R{};
  R.Ident = 5002;
  R.Nom = u"B12";
  R.NumeroSite = Xi().Table<TXiSite>()->CreerArticleSansControle(S);
  TypePrecisionDroit P{};
  P.Ident = 5300;
  P.Pour = {GPDP_Utilisateur, NumeroCopie};
  P.Sur = {GPDS_Salle, Xi().Table<TXiSalle>()->CreerArticleSansControle(R)};
  Xi().Table<TXiPrecisionDroit>()->CreerArticleSansControle(P);

  // ModifierNom is the first operation of both copy services (wire index 3); the precisions'
  // Supprimer is their fourth (6).
  const TBytes Groupe = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceCopieGroupeUtilisateur::IID, 3,
                                                                 IdentEtNom(5100, "Vie scolaire"));
  const TBytes Copie =
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceCopieUtilisateur::IID, 3, IdentEtNom(5200, "DURAND"));
  const TBytes Precision = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServicePrecisionDroit::IID, 6, essai::Idents({5300}));
  std::vector<TBytes> Reponses;
  std::vector<TypeOrdreDecode> Notifications;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    for (const TBytes* Requete : {&Groupe, &Copie, &Precision}) {
      Reponses.push_back(C.Appeler(*Requete));
      if (!essai::ReponseException(Reponses.back())) Notifications.push_back(C.Notification());
    }
  });
  ASSERT_EQ(Reponses.size(), 3u);
  for (const TBytes& Reponse : Reponses) {
    ASSERT_FALSE(Reponse.empty());
    EXPECT_FALSE(essai::ReponseException(Reponse));
  }
  ASSERT_EQ(Notifications.size(), 3u);
  for (const TypeOrdreDecode& N : Notifications) EXPECT_FALSE(N.Donnees.empty());
  EXPECT_EQ(Xi().Table<TXiCopieGroupeUtilisateur>()->Lire(Xi().Table<TXiCopieGroupeUtilisateur>()->NumeroDeIdent(5100)).Nom,
            u"Vie scolaire");
  EXPECT_EQ(Xi().Table<TXiCopieUtilisateur>()->Lire(NumeroCopie).Nom, u"DURAND");
  EXPECT_EQ(Xi().Table<TXiPrecisionDroit>()->NumeroDeIdent(5300), 0u);
}

TEST_F(CopiesUtilisateursReseau, RenommerUnUtilisateurRenommeSaCopie) {
  InstallerSynchronisationCopiesServeur(*FEnv->FModule);
  TXiUtilisateur& Utilisateurs = *GetTableUtilisateurs();
  TXiCopieUtilisateur& Copies = *Xi().Table<TXiCopieUtilisateur>();
  const Cardinal Martin = FEnv->FProf;
  const auto Notifier = [&] {
    NotifierChangementUtilisateurs().Notifier(GM_Modification, Utilisateurs.IdentDeNumero(Martin), &Utilisateurs);
  };
  // The first change gives every user of the users base his copy.
  Notifier();
  const Cardinal Copie = Copies.NumeroDeNumeroOriginal(Martin);
  ASSERT_NE(Copie, 0u);
  EXPECT_EQ(Copies.Lire(Copie).Nom, u"Martin");
  TypeUtilisateur U = Utilisateurs.Lire(Martin);
  U.NomUtilisateur = u"Martin-Durand";
  Utilisateurs.Modifier(Martin, U);
  Notifier();
  EXPECT_EQ(Copies.NumeroDeNumeroOriginal(Martin), Copie);
  EXPECT_EQ(Copies.Lire(Copie).Nom, u"Martin-Durand");
  // A synchronisation that fails is journalled and ignored: the change goes on.
  FEnv->FModule->SetSynchronisationBaseUtilisateurs([](TNetBase&) { throw Exception(u"refus"); });
  EXPECT_NO_THROW(Notifier());
  // Without the hook, a change leaves the copies as they are.
  FEnv->FModule->SetSynchronisationBaseUtilisateurs({});
  U.NomUtilisateur = u"Martin";
  Utilisateurs.Modifier(Martin, U);
  Notifier();
  EXPECT_EQ(Copies.Lire(Copie).Nom, u"Martin-Durand");
}

}  // namespace
}  // namespace qv
