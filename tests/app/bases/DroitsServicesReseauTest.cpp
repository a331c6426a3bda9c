// The rights of the served bases' services, end to end: each operation called over the network
// by a client logged in as each kind of identity, refused or done as its rights say. A table,
// one row per operation; a service added to the served lists adds its rows here.
//
// The identities that log in: the supervisor, an administrator of the current profile and a
// standard user. The guest, the teachers and the staff log in through the extended
// identification, which the server does not offer yet: their columns come with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "app/ServicesServeurProvisoires.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/services/I_ServiceEleve.h"
#include "school/store/InitialisationSchoolStore.h"
#include "tests/app/bases/AideEcoleServieReseau.h"
#include "tests/core/base/DossierTemporaire.h"
#include "tests/net/serveur/EnvironnementServeurEssai.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

using essai::CIndicePremiereMethode;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

// The kinds of identity that log in, in the columns' order.
enum TypeIdentiteEssai { ieSuperviseur, ieAdministrateur, ieStandard, ieNombre };

// What a call answers: done, refused to a non-administrator, or refused to every client (a
// service kept for the server's own code).
enum class TypeIssue { Fait, ReserveAdministrateurs, Interdit };

TBytes Cardinal4(Cardinal AValeur) {
  TBytes O(4, 0);
  EcrireCardinalLE(O.data(), AValeur);
  return O;
}
TBytes Concatener(std::initializer_list<TBytes> AParties) {
  TBytes O;
  for (const TBytes& P : AParties) O.insert(O.end(), P.begin(), P.end());
  return O;
}
TBytes Chaine(const std::string& ATexte) { return essai::ChaineFormatter(ATexte); }
TBytes Booleen(bool AValeur) { return {static_cast<Byte>(AValeur ? 1 : 0)}; }

// The answer's bytes hold that text (ASCII), in UTF-8 or in UTF-16.
bool Contient(const TBytes& AOctets, const std::string& ATexte) {
  std::string Large;
  for (char C : ATexte) Large += {C, '\0'};
  return std::search(AOctets.begin(), AOctets.end(), ATexte.begin(), ATexte.end()) != AOctets.end() ||
         std::search(AOctets.begin(), AOctets.end(), Large.begin(), Large.end()) != AOctets.end();
}

class DroitsServicesReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserSchoolStore();
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
    const String Nom = FDossier.Fichier("Ecole.vlt");
    FEnv = std::make_unique<TEnvironnementServeurEssai>(
        FDossier.Fichier("Vlt2011.profils"), TRef<TCustomInstanciateurBase>(FInstanciateur.get()), false,
        [Nom](TNetBase& ABase) { essai::CreerEcoleServie(ABase, Nom); });
    // MARTIN administers the current profile; DUPONT is a standard user.
    TBaseXiUtilisateurs& Base = *FEnv->FGestionBase->GetBaseXi();
    TypeAffectationUtilisateur A;
    Affectations().InitialiserContenu(A);
    A.NumeroProfilServeur = Profils().GetNumeroProfilCourant();
    A.NumeroUtilisateur = FEnv->FProf;
    A.NumeroGroupeUtilisateurs = Base.TableGroupesUtilisateurs()->NumeroGroupeAdministration();
    Affectations().Creer(A);
    TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), u"Dupont", u"DUPONT", u"Secret2", GU_Standard);
  }
  void TearDown() override {
    FEnv.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    DefinirHorloge(FHorloge);
  }
  TXiProfilServeur& Profils() const { return *FEnv->FGestionBase->GetBaseXi()->TableProfilsServeur(); }
  TXiAffectationUtilisateur& Affectations() const {
    return *FEnv->FGestionBase->GetBaseXi()->TableAffectationsUtilisateurs();
  }
  // A user made for one call (main thread): his ident.
  Cardinal Cible(StringView ALogin) const {
    return FEnv->Ident(TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), ALogin, ALogin, u"", GU_Standard));
  }

  test::DossierTemporaire FDossier;
  THorloge FHorloge;
  TRef<essai::TInstanciateurEcoleServieEssai> FInstanciateur = Creer<essai::TInstanciateurEcoleServieEssai>();
  std::unique_ptr<TEnvironnementServeurEssai> FEnv;
};

TEST_F(DroitsServicesReseau, ChaqueOperationSelonLIdentiteConnectee) {
  constexpr auto F = TypeIssue::Fait;
  constexpr auto R = TypeIssue::ReserveAdministrateurs;
  constexpr auto I = TypeIssue::Interdit;
  const Cardinal Profil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  const Cardinal Groupe = FEnv->FGestionBase->GetBaseXi()->TableGroupesUtilisateurs()->IdentDeNumero(
      FEnv->FGestionBase->GetBaseXi()->TableGroupesUtilisateurs()->NumeroGroupeAdministration());
  const std::array<const char*, ieNombre> Suffixes = {"S", "A", "U"};
  // The input of a row's call for that identity (main thread; may make what the call works on).
  using TEntree = std::function<TBytes(TypeIdentiteEssai)>;
  struct TypeLigne {
    bool BaseUtilisateurs;  // the users base's list (kind 8), else the school base's (kind 1)
    TGUID Service;
    Integer Indice;  // from the first own method
    const char* Operation;
    TEntree Entree;
    std::array<TypeIssue, ieNombre> Issues;  // supervisor, administrator, standard user
  };
  const std::vector<TypeLigne> Lignes = {
      // IServiceUtilisateur
      {true, IServiceUtilisateur::IID, 1, "ModifierNom",
       [&](TypeIdentiteEssai E) {
         return Concatener({Cardinal4(Cible(String(u"C1") + Utf8VersString(Suffixes[E]))), Chaine(std::string("Autre") + Suffixes[E])});
       },
       {F, F, R}},
      {true, IServiceUtilisateur::IID, 4, "ModifierAdminPotentiel",
       [&](TypeIdentiteEssai E) { return Concatener({Cardinal4(Cible(String(u"C4") + Utf8VersString(Suffixes[E]))), Booleen(true)}); },
       {F, F, R}},
      {true, IServiceUtilisateur::IID, 5, "ModifierMDPModifiable",
       [&](TypeIdentiteEssai E) { return Concatener({Cardinal4(Cible(String(u"C5") + Utf8VersString(Suffixes[E]))), Booleen(true)}); },
       {F, F, R}},
      {true, IServiceUtilisateur::IID, 6, "ModifierEmail",
       [&](TypeIdentiteEssai E) {
         return Concatener({Cardinal4(Cible(String(u"C6") + Utf8VersString(Suffixes[E]))), Chaine("a@b.fr")});
       },
       {F, F, R}},
      {true, IServiceUtilisateur::IID, 7, "ModifierIdentifiantLDAP",
       [&](TypeIdentiteEssai E) {
         return Concatener({Cardinal4(Cible(String(u"C7") + Utf8VersString(Suffixes[E]))), Chaine("cn=x")});
       },
       {F, F, R}},
      {true, IServiceUtilisateur::IID, 8, "Supprimer",
       [&](TypeIdentiteEssai E) { return Cardinal4(Cible(String(u"C8") + Utf8VersString(Suffixes[E]))); }, {F, F, R}},
      // IServiceGroupeUtilisateurs
      {true, IServiceGroupeUtilisateurs::IID, 4, "ModifierOptionsDeconnexionAutomatique",
       [&](TypeIdentiteEssai) { return Concatener({Cardinal4(Groupe), Booleen(true), Cardinal4(10)}); }, {F, F, R}},
      // IServiceProfilServeur
      {true, IServiceProfilServeur::IID, 1, "ModifierNom",
       [&](TypeIdentiteEssai E) { return Concatener({Cardinal4(Profil), Chaine(std::string("Profil ") + Suffixes[E])}); },
       {F, F, R}},
      {true, IServiceProfilServeur::IID, 2, "ModifierPortTcp",
       [&](TypeIdentiteEssai) { return Concatener({Cardinal4(Profil), Chaine("49300")}); }, {F, F, R}},
      {true, IServiceProfilServeur::IID, 4, "ModifierBaseAssociee",
       [&](TypeIdentiteEssai E) {
         return Concatener({Cardinal4(Profil), Cardinal4(static_cast<Cardinal>(CIdentConnexionAucune)),
                            Chaine(std::string("Base") + Suffixes[E]), Booleen(true)});
       },
       {F, F, R}},
      // IServiceEleve: no right of its own.
      {false, IServiceEleve::IID, 0, "Creer",
       [&](TypeIdentiteEssai E) {
         return essai::EntreeCreerEleve(std::string("Eleve") + Suffixes[E], "Marie", EncodeDate(2015, 3, 12));
       },
       {F, F, F}},
      // The stand-in of the external files is the server's own.
      {false, IServiceFichierExterne::IID, 0, "SupprimerFichiersObsoletes", [](TypeIdentiteEssai) { return TBytes{}; },
       {I, I, I}},
  };

  const TGUID ListeUTI = FEnv->FGestionBase->GetNetBase()->GetListeProxies()->IdentifiantReseau();
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  const std::array<std::pair<StringView, StringView>, ieNombre> Comptes = {
      std::pair<StringView, StringView>{u"SPR", u"Spr!"}, {u"MARTIN", u"Secret1"}, {u"DUPONT", u"Secret2"}};
  for (int E = 0; E < ieNombre; ++E) {
    const auto Identite = static_cast<TypeIdentiteEssai>(E);
    std::vector<TBytes> Requetes;
    for (const TypeLigne& L : Lignes)
      Requetes.push_back(TEnvironnementServeurEssai::RequeteAppel(L.BaseUtilisateurs ? ListeUTI : ListeBase, L.Service,
                                                                  CIndicePremiereMethode + L.Indice, L.Entree(Identite)));
    std::vector<TBytes> Reponses;
    FEnv->AvecClient([&] {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      TEnvironnementServeurEssai::Loguer(Client, Comptes[static_cast<size_t>(E)].first,
                                         Comptes[static_cast<size_t>(E)].second);
      for (size_t N = 0; N < Lignes.size(); ++N)
        Reponses.push_back(Client.Requete(u"TOrdreInvocationService", Requetes[N],
                                          Lignes[N].BaseUtilisateurs ? CGenreInterlocuteurBaseUtilisateurs
                                                                     : CGenreInterlocuteurProgrammes));
    });
    ASSERT_EQ(Reponses.size(), Lignes.size());
    for (size_t N = 0; N < Lignes.size(); ++N) {
      SCOPED_TRACE(std::string(Lignes[N].Operation) + " par " + Suffixes[static_cast<size_t>(E)]);
      const TBytes& Reponse = Reponses[N];
      switch (Lignes[N].Issues[static_cast<size_t>(E)]) {
        case TypeIssue::Fait:
          EXPECT_FALSE(essai::ReponseException(Reponse));
          break;
        case TypeIssue::ReserveAdministrateurs:
          EXPECT_TRUE(essai::ReponseException(Reponse));
          EXPECT_TRUE(Contient(Reponse, "aux administrateurs"));
          break;
        case TypeIssue::Interdit:
          EXPECT_TRUE(essai::ReponseException(Reponse));
          EXPECT_FALSE(Contient(Reponse, "aux administrateurs"));
          break;
      }
    }
  }
}

}  // namespace
}  // namespace qv
