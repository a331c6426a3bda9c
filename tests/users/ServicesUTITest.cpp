// The users-base services over a real users base and file: the built-in articles of a first and
// a second load, the rules of the services, and the import of another users base.
#include "users/ServicesUTI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/Initialisation.h"
#include "services/GestionDonneesAnnexesBaseXi.h"
#include "services/NotificationsUtilisateurs.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceGestionProxies.h"
#include "store/InitialisationStore.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/users/RandomMot.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace {

// Runs the users-base services against a real store over a file in a temporary folder, and checks
// each call in three places: the tables, the bytes of the file and the change notifications. The
// fixture opens and loads the store, registers it with the connected user in the process-wide
// dictionary, takes the supervisor's identity and then starts recording notifications. Tests reach
// the services through the base's proxy list and change the connected identity to try the access
// rules. Some write straight to the tables to prepare a state, which skips the services' checks.
// Many cases build on the ones before them, so their order matters.
std::string ContenuFichierUTI(const String& ANom) {
  std::ifstream F(StringVersUtf8(ANom), std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

// The services take a login in its encrypted form, while the tests look users up by the clear text
// with ParLogin.
TypeLoginCrypte Login(StringView ATexte) {
  TypeLoginCrypte L;
  L.SetValeur(ATexte);
  return L;
}

// The message of what AAction raised; empty when it raised nothing.
std::string MessageLeve(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    // The message is turned into UTF-8 so that it can be compared with the accented literals of
    // the tests.
    return StringVersUtf8(E.Message());
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

class ServicesUTI : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
    DeclarerOrdresModificationBaseUtilisateurs();
    FNom = FDossier.Fichier("Vlt2011.profils");
    // Opening comes first because the next steps hand this store to the dictionary and to the
    // connected user.
    FMagasin = Ouvrir(FNom);
    // One object answers for both interfaces, so both identifiers are registered together on the
    // same reference.
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(FMagasin.get())));
    FConnecte = Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(FMagasin.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID, TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));
    // The services refuse writes to anyone but an administrator, so the tests start as supervisor
    // and take another identity when they need a refusal.
    FConnecte->SetSuperviseur();
    // Registered after the load, so the built-in articles created by Ouvrir are not recorded. The
    // deletion of the user of ident 5 is recorded as "U2:5", and the fixture's address is the key
    // used to unregister.
    NotifierChangementUtilisateurs().Enregistrer(this, [this](Integer AGenre, Cardinal AIdent, void*) {
      FNotifies.push_back("U" + std::to_string(AGenre) + ":" + std::to_string(AIdent));
    });
    NotifierChangementAffectationsUtilisateurs().Enregistrer(this, [this](Integer AGenre, Cardinal AIdent, void*) {
      FNotifies.push_back("A" + std::to_string(AGenre) + ":" + std::to_string(AIdent));
    });
  }
  void TearDown() override {
    // The handlers capture this fixture, so they must be gone before it is destroyed.
    NotifierChangementUtilisateurs().Desenregistrer(this);
    NotifierChangementAffectationsUtilisateurs().Desenregistrer(this);
    for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    // The reference is null if SetUp stopped before the store was opened.
    if (FMagasin) FMagasin->LibererBases();
  }

  // The server's store over ANom, loaded (its file created when missing).
  static TRef<TGestionBaseUtilisateurs> Ouvrir(const String& ANom) {
    TRef<TGestionBaseUtilisateurs> M = Creer<TGestionBaseUtilisateurs>(
        TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()), ANom);
    M->CreerBases();
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // recorded and the store is returned all the same.
    if (!M->Charger(true)) ADD_FAILURE() << "load";
    return M;
  }

  // Goes through FMagasin at each call, so after a test reopens the file these accessors give the
  // new base. A table reference kept from before the reopening would not.
  TBaseXiUtilisateurs& Base() const { return *FMagasin->GetBaseXi(); }
  TXiUtilisateur& Utilisateurs() const { return *Base().TableUtilisateurs(); }
  TXiGroupeUtilisateurs& Groupes() const { return *Base().TableGroupesUtilisateurs(); }
  TXiProfilServeur& Profils() const { return *Base().TableProfilsServeur(); }
  TXiAffectationUtilisateur& Affectations() const { return *Base().TableAffectationsUtilisateurs(); }
  // The services are taken from this list, so the tests call them through its proxies and not on
  // the implementing objects.
  TListeProxiesServicesInvocables* Liste() const { return FMagasin->GetNetBase()->GetListeProxies(); }
  TRef<IServiceUtilisateur> SU() const { return GetServiceUtilisateur(Liste()); }
  TRef<IServiceGroupeUtilisateurs> SG() const { return GetServiceGroupeUtilisateurs(Liste()); }
  TRef<IServiceAffectationUtilisateur> SA() const { return GetServiceAffectationUtilisateur(Liste()); }
  TRef<IServiceProfilServeur> SP() const { return GetServiceProfilServeur(Liste()); }
  // Gives 0 when no user has that login, which the tests use to see that a user is gone.
  Cardinal ParLogin(StringView ALogin) const { return Utilisateurs().ChercherParLoginEnClair(ALogin); }
  // The group of the user of that login in the current profile (0: none).
  Cardinal GroupeDe(StringView ALogin) const {
    TypeAffectationUtilisateur A;
    // The search returns the assignment's number and fills A. When it returns 0, A is not looked
    // at.
    return Affectations().ChercherAffectation(Profils().GetNumeroProfilCourant(), ParLogin(ALogin), A) != 0
               ? A.NumeroGroupeUtilisateurs
               : 0;
  }

  // Declared before the store, so the folder is destroyed after it.
  test::DossierTemporaire FDossier;
  String FNom;
  TRef<TGestionBaseUtilisateurs> FMagasin;
  TRef<TGestionUtilisateurConnecte> FConnecte;
  std::vector<std::string> FNotifies;
};

// The users base's list offers its five services to every client whose type holds 16 (alone,
// with 8, or every bit), and none of them to a client of type 8 or 2 alone.
TEST_F(ServicesUTI, LaListeEstOfferteAuxClientsDuGenre16) {
  const std::vector<TGUID> Services = {IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID,
                                       IServiceAffectationUtilisateur::IID, IServiceProfilServeur::IID,
                                       IServiceImportBaseUtilisateurs::IID};
  // Counts only the five services listed above, so any other service offered to that client type
  // does not disturb the result.
  const auto Offerts = [&](Cardinal AType) {
    TypeTableauProxies Proxies;
    TRef<IGestionDonneesAnnexes> Gestion;
    Supports<IServiceGestionProxies>(Liste()->GetService(IServiceGestionProxies::IID))
        ->RecupererProxies(AType, Proxies, Gestion);
    Integer N = 0;
    for (const auto& P : Proxies)
      if (std::find(Services.begin(), Services.end(), P->GetGuidService()) != Services.end()) ++N;
    return N;
  };
  // 24 is 16 with 8 added. The second loop tries 8 without 16, which shows that bit 16 is what
  // opens the list.
  for (const Cardinal Type : {16u, 24u, 0xFFFFFFFFu}) EXPECT_EQ(Offerts(Type), 5) << Type;
  for (const Cardinal Type : {8u, 2u}) EXPECT_EQ(Offerts(Type), 0) << Type;
}

// The parameters that carry an article number, sent as the article's ident: each service's,
// operation by operation, with the table of the number (the DozeZod accounts' service is the
// users base's too). The user given to CreerDozeZodUtilisateur is not one of them.
TEST_F(ServicesUTI, LesNumerosDArticlesDeclares) {
  // A serialiser knows its table by address, so the map turns that address into a name that can be
  // read in a failure.
  const std::map<TXiClientServeur_*, std::string> Tables = {
      {&Utilisateurs(), "utilisateurs"}, {&Groupes(), "groupes"}, {&Profils(), "profils"},
      {&Affectations(), "affectations"}, {Base().TableDozeZod(), "dozezod"}};
  std::set<std::string> Declares;
  for (const TGUID& Service : {IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID, IServiceAffectationUtilisateur::IID,
                               IServiceProfilServeur::IID, IServiceImportBaseUtilisateurs::IID, IServiceDozeZod::IID}) {
    // The pointer is borrowed from the list's proxy. The test needs the automatic proxy class
    // because it is the one that describes its methods and their parameters.
    auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(Liste()->GetProxy(Service).get());
    ASSERT_NE(Proxy, nullptr) << StringVersUtf8(Service.VersChaine());
    // Positions below cPremiereMethodeService are left out, so only the methods from that position
    // on are examined.
    for (Integer Position = cPremiereMethodeService; Position < Proxy->NombreMethodes(); ++Position) {
      TDescriptionMethode& M = *Proxy->Methode(Position);
      TInfosParametresParNomComplet Dictionnaire;
      // Puts the method's parameters into one dictionary under their full names, so the loop below
      // need not know how they are arranged.
      M.FParametres->EnregistrerParametres(Dictionnaire);
      for (TInfoParametreServiceInvocable* P : Dictionnaire.Parametres())
        if (auto* Numero = dynamic_cast<TSerialisateurNumeroArticle*>(P->Serialisateur())) {
          const auto T = Tables.find(Numero->Table());
          // One entry reads "IServiceUtilisateur.Creer.aNumeroCree utilisateurs". A number bound
          // to a table outside the map is marked "?", which matches no expected entry.
          Declares.insert(StringVersUtf8(Proxy->NomService() + u"." + M.FNom + u"." + P->FNomComplet) + " " +
                          (T == Tables.end() ? "?" : T->second));
        }
    }
  }
  std::set<std::string> Attendus;
  // Expands one line of the list into one entry for each operation, all with the same parameter
  // and table.
  const auto Ajouter = [&](const std::string& AService, std::initializer_list<const char*> AOperations,
                           const std::string& AParametre, const std::string& ATable) {
    for (const char* O : AOperations) Attendus.insert(AService + "." + O + "." + AParametre + " " + ATable);
  };
  Ajouter("IServiceUtilisateur", {"Creer"}, "aNumeroCree", "utilisateurs");
  Ajouter("IServiceUtilisateur",
          {"ModifierNom", "ModifierLogin", "ModifierMotDePasse", "ModifierAdminPotentiel", "ModifierMDPModifiable",
           "ModifierEmail", "ModifierIdentifiantLDAP", "Supprimer"},
          "aNumeroUtilisateur", "utilisateurs");
  Ajouter("IServiceGroupeUtilisateurs", {"Creer"}, "aNumeroCree", "groupes");
  Ajouter("IServiceGroupeUtilisateurs", {"ModifierNom", "ModifierDroits", "ModifierAutorisations", "ModifierOptionsDeconnexionAutomatique"},
          "aNumeroGroupe", "groupes");
  Ajouter("IServiceGroupeUtilisateurs", {"Supprimer"}, "aNumeroGroupeUtilisateurs", "groupes");
  Ajouter("IServiceAffectationUtilisateur", {"Creer"}, "aNumeroProfilServeur", "profils");
  Ajouter("IServiceAffectationUtilisateur", {"Creer"}, "aNumeroUtilisateur", "utilisateurs");
  Ajouter("IServiceAffectationUtilisateur", {"Creer", "ModifierGroupe"}, "aNumeroGroupe", "groupes");
  Ajouter("IServiceAffectationUtilisateur", {"Creer"}, "aNumeroCree", "affectations");
  Ajouter("IServiceAffectationUtilisateur", {"ModifierGroupe", "Supprimer"}, "aNumeroAffectation", "affectations");
  // The names are compared with their case, so ANumeroCree here and aNumeroCree elsewhere are
  // different entries.
  Ajouter("IServiceProfilServeur", {"Creer"}, "ANumeroCree", "profils");
  Ajouter("IServiceProfilServeur",
          {"ModifierNom", "ModifierPortTcp", "SupprimerAssociationPosteHote", "ModifierBaseAssociee", "ModifierPlanningCharge",
           "ModifierPlanningEnService", "Supprimer"},
          "aNumeroProfilServeur", "profils");
  Ajouter("IServiceDozeZod", {"Creer"}, "ANumeroCree", "dozezod");
  Ajouter("IServiceDozeZod", {"ModifierSurSuccesCreation", "ModifierSurEchecCreation", "ModifierEmail", "ModifierMotDePasse"},
          "ANumeroDozeZod", "dozezod");
  // The sets must be equal: a new article number added to a service fails here until it is listed,
  // and so does one that loses its serialiser.
  EXPECT_EQ(Declares, Attendus);
}

// A first load of an empty base creates the built-in profile, users, groups and assignments;
// a second load creates nothing, finds them again, and gives back a staff group that was
// deleted (groups are found or created at every load) but not a staff user (users only fill an
// empty table).
TEST_F(ServicesUTI, PremierEtSecondChargement) {
  // Fatal, because the lines below read the current profile and need it to exist.
  ASSERT_EQ(Profils().NombreArticles(), 1u);
  TypeProfilServeur Profil;
  Profils().Lire(Profils().GetNumeroProfilCourant(), Profil);
  EXPECT_EQ(Profil.Nom, u"MonoProfil");
  EXPECT_EQ(Profil.PortTcpEcoute, u"49500");

  struct TypeAttendu {
    const char16_t* Login;
    const char16_t* Nom;
    const char16_t* Groupe;
  };
  // In creation order, which gives the idents 1 to 7. Regles counts on it when it expects ident 5
  // for CO.
  const std::vector<TypeAttendu> Attendus = {
      {u"SPR", u"Superviseur", u"Administration"},
      {u"INV", u"Invité", u"Administration"},
      {u"CE", u"CPE", u"CPE"},
      {u"SU", u"Surveillants", u"Surveillants"},
      {u"CO", u"Conseiller d'orientation", u"Conseillers d'orientation"},
      {u"IF", u"Infirmier(e)", u"Infirmier(e)"},
      {u"CC", u"Conseil de classe", u"Conseil de classe"},
  };
  EXPECT_EQ(Utilisateurs().NombreArticles(), 7u);
  // One assignment for each user, all in the single profile.
  EXPECT_EQ(Affectations().NombreArticles(), 7u);
  for (const TypeAttendu& A : Attendus) {
    SCOPED_TRACE(StringVersUtf8(A.Login));
    TypeUtilisateur U;
    Utilisateurs().Lire(ParLogin(A.Login), U);
    EXPECT_EQ(U.NomUtilisateur, A.Nom);
    EXPECT_TRUE(U.MotDePasse.GetValeur().empty());
    // Follows the whole chain from login to user, from user to assignment and from assignment to
    // group, and compares the end with the group found by name.
    EXPECT_EQ(GroupeDe(A.Login), Groupes().ChercherParNom(A.Groupe));
  }
  EXPECT_EQ(Utilisateurs().NumeroSuperviseur(), ParLogin(u"SPR"));
  EXPECT_EQ(Utilisateurs().NumeroInvite(), ParLogin(u"INV"));
  EXPECT_TRUE(Utilisateurs().EstArticleProtege(ParLogin(u"SPR")));
  EXPECT_FALSE(Utilisateurs().EstArticleProtege(ParLogin(u"CE")));

  // Seven groups although the users above share six: one staff group starts without any user.
  EXPECT_EQ(Groupes().NombreArticles(), 7u);
  TypeGroupeUtilisateurs G;
  Groupes().Lire(Groupes().NumeroGroupeAdministration(), G);
  EXPECT_EQ(G.Nom, u"Administration");
  EXPECT_EQ(G.Autorisations, GA_Admin);
  EXPECT_EQ(G.Droits, DroitsParDefaut());
  for (const TypeGroupeUtilisateursInitialVLT& Initial : GroupesUtilisateursInitiauxVLT()) {
    const Cardinal N = Groupes().ChercherParNom(Initial.Nom);
    ASSERT_NE(N, 0u) << StringVersUtf8(Initial.Nom);
    Groupes().Lire(N, G);
    EXPECT_EQ(G.Autorisations, GA_Modif);
    EXPECT_EQ(G.Droits, Initial.Droits.EnOctets());
    EXPECT_TRUE(Groupes().EstArticleProtege(N));
  }

  // Reloaded: nothing new; the numbers are found again.
  const Cardinal Spr = ParLogin(u"SPR");
  // Goes through the service, so the user's assignment is deleted with him.
  SU()->Supprimer(ParLogin(u"SU"));
  // Cleared before the save, so that the right number after the reload shows that the load finds
  // the administration group again.
  Groupes().SetNumeroGroupeAdministration(0);
  // A staff group deleted behind the services' back (its assignment first).
  Affectations().Supprimer(Affectations().AffectationsDeGroupe(Groupes().ChercherParNom(u"CPE"))[0]);
  Groupes().Supprimer(Groupes().ChercherParNom(u"CPE"));
  // The last changes were made on the tables and not through the services, so they must be saved
  // explicitly before the base is released.
  FMagasin->Enregistrer();
  FMagasin->LibererBases();
  FMagasin = Ouvrir(FNom);
  EXPECT_EQ(Profils().NombreArticles(), 1u);
  // The user SU is not created again: 7 - 1 = 6, while the groups go from 7 to 6 and back to 7 at
  // the load.
  EXPECT_EQ(Utilisateurs().NombreArticles(), 6u);
  EXPECT_EQ(ParLogin(u"SU"), 0u);
  EXPECT_EQ(Groupes().NombreArticles(), 7u);
  EXPECT_NE(Groupes().ChercherParNom(u"CPE"), 0u);
  // 7 less the assignments of SU and CE. The CPE group comes back, but CE stays without a group.
  EXPECT_EQ(Affectations().NombreArticles(), 5u);
  EXPECT_EQ(Utilisateurs().NumeroSuperviseur(), Spr);
  EXPECT_EQ(Groupes().NumeroGroupeAdministration(), Groupes().ChercherParNom(u"Administration"));
  EXPECT_NE(Profils().GetNumeroProfilCourant(), 0u);
}

// The single profile renamed stays the server's profile at the next load, with its
// assignments: no second profile is tried, none is lost.
TEST_F(ServicesUTI, LeProfilRenommeResteLeProfilCourant) {
  const Cardinal Profil = Profils().GetNumeroProfilCourant();
  // No explicit save follows: the service has already written the file, and the reopening below
  // depends on that.
  SP()->ModifierNom(Profil, u"Lycée");
  FMagasin->LibererBases();
  FMagasin = Ouvrir(FNom);
  EXPECT_EQ(Profils().NombreArticles(), 1u);
  // The name no longer matches the built-in "MonoProfil", so the same number here shows that the
  // load does not rely on that name.
  EXPECT_EQ(Profils().GetNumeroProfilCourant(), Profil);
  TypeProfilServeur P;
  Profils().Lire(Profil, P);
  EXPECT_EQ(P.Nom, u"Lycée");
  // The supervisor's assignment is still tied to this profile. With another current profile the
  // result would be 0.
  EXPECT_EQ(GroupeDe(u"SPR"), Groupes().NumeroGroupeAdministration());
}

// The rules of the services: each refusal with its message leaves the base and its file as
// they were; each accepted case changes what it says.
TEST_F(ServicesUTI, Regles) {
  const std::string ArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";
  const Cardinal Admin = Groupes().NumeroGroupeAdministration();
  const Cardinal Profil = Profils().GetNumeroProfilCourant();
  // Shared by the cases: an accepted creation leaves its number here for the check that runs right
  // after it.
  Cardinal Cree = 0;
  struct TypeCas {
    const char* Nom;
    std::function<void()> Action;
    std::string Message;  // empty: accepted
    std::function<void()> Verifier;
  };
  // Run from top to bottom on one base, and later cases need earlier ones: "martin" must exist
  // before he loses his administrator flag, CE must join Administration before acting as an
  // administrator, and an identity set in one case lasts into the next.
  const std::vector<TypeCas> Cas = {
      {"second invité", [&] { SU()->Creer(u"Autre", Login(u"AUTRE"), GU_Invite, Cree); },
       "Un utilisateur de ce genre \"unique\" existe déjà !!", nullptr},
      {"nom vide", [&] { SU()->Creer(u"", Login(u"X"), GU_Standard, Cree); }, "Un utilisateur doit avoir un nom !!",
       nullptr},
      {"login vide", [&] { SU()->Creer(u"X", Login(u"  "), GU_Standard, Cree); },
       "Un utilisateur ne peut pas avoir un login vide !!", nullptr},
      {"renommé sans nom", [&] { SU()->ModifierNom(ParLogin(u"CE"), u""); }, "Un utilisateur doit avoir un nom !!",
       nullptr},
      {"second standard", [&] { SU()->Creer(u"Martin", Login(u"martin"), GU_Standard, Cree); }, "",
       [&] {
         TypeUtilisateur U;
         Utilisateurs().Lire(Cree, U);
         // An ordinary user starts with a password he may not change, unlike the supervisor read
         // just below.
         EXPECT_FALSE(U.MDPModifiable);
         Utilisateurs().Lire(ParLogin(u"SPR"), U);
         EXPECT_TRUE(U.MDPModifiable);  // created with the login "SPR"
       }},
      {"Administration renommé", [&] { SG()->ModifierNom(Admin, u"Direction"); }, ArticleParDefaut, nullptr},
      {"droits d'Administration", [&] { SG()->ModifierDroits(Admin, TBytes(32, 0x0F)); }, "",
       [&] {
         TypeGroupeUtilisateurs G;
         Groupes().Lire(Admin, G);
         // The administration group refuses a new name but accepts new rights.
         EXPECT_EQ(G.Droits, TBytes(32, 0x0F));
       }},
      {"second groupe Admin", [&] { SG()->Creer(GA_Admin, u"Chefs", {}, Cree); },
       "un groupe utilisateurs de type \"Admin\" existe déjà !!", nullptr},
      {"superviseur supprimé", [&] { SU()->Supprimer(ParLogin(u"SPR")); }, ArticleParDefaut, nullptr},
      {"invité supprimé", [&] { SU()->Supprimer(ParLogin(u"INV")); }, ArticleParDefaut, nullptr},
      {"plus administrateur potentiel", [&] { SU()->ModifierAdminPotentiel(ParLogin(u"martin"), false); }, "",
       nullptr},
      {"non administrateur dans Administration", [&] { SA()->Creer(Profil, ParLogin(u"martin"), Admin, Cree); },
       "utilisateur non administrateur !!!", nullptr},
      {"ModifierGroupe vers Administration",
       [&] {
         TypeAffectationUtilisateur A;
         // CE is accepted where "martin", no longer a potential administrator, was refused. The
         // service wants the assignment's number, so it is looked up first.
         SA()->ModifierGroupe(Affectations().ChercherAffectation(Profil, ParLogin(u"CE"), A), Admin);
       },
       "", [&] { EXPECT_EQ(GroupeDe(u"CE"), Admin); }},
      {"second profil", [&] { SP()->Creer(u"Autre", u"49501", Cree); },
       "Impossible de créer plusieurs profils serveur impossible en mono profil !", nullptr},
      {"mot de passe d'un autre",
       [&] {
         // The identity takes the user's ident and not his number. CE belongs to Administration by
         // now and is still refused another user's password.
         FConnecte->SetIdentite(AutoriseModif, 0, 0, Utilisateurs().IdentDeNumero(ParLogin(u"CE")));
         TypeMotDePasseCrypte M;
         M.SetValeur(u"pirate");
         SU()->ModifierMotDePasse(ParLogin(u"INV"), M);
       },
       "Autorisation de modification du mot de passe refusée", nullptr},
      {"non administrateur",
       [&] {
         // SU is in no administration group. The check that follows this refusal gives the
         // identity back to CE for the next case.
         FConnecte->SetIdentite(AutoriseModif, 0, 0, Utilisateurs().IdentDeNumero(ParLogin(u"SU")));
         SU()->Creer(u"Pirate", Login(u"PIRATE"), GU_Standard, Cree);
       },
       "Modification de la base des utilisateurs réservée aux administrateurs",
       [&] { FConnecte->SetIdentite(AutoriseModif, 0, 0, Utilisateurs().IdentDeNumero(ParLogin(u"CE"))); }},
      {"son mot de passe non modifiable",
       [&] {
         TypeMotDePasseCrypte M;
         M.SetValeur(u"nouveau");
         // CE is an administrator changing his own password, and is refused because it is not
         // marked modifiable.
         SU()->ModifierMotDePasse(ParLogin(u"CE"), M);
       },
       "Autorisation de modification du mot de passe refusée", nullptr},
      {"mot de passe par le superviseur",
       [&] {
         // The remaining cases run as supervisor.
         FConnecte->SetSuperviseur();
         TypeMotDePasseCrypte M;
         M.SetValeur(u"Spr!");
         SU()->ModifierMotDePasse(ParLogin(u"SPR"), M);
       },
       "", [&] { EXPECT_TRUE(Utilisateurs().SuperviseurAMotDePasse()); }},
      {"déchargé sans connexion",
       [&] {
         SP()->ModifierPlanningCharge(Profil, CIdentConnexionAucune, true, u"poste");
         TypeProfilServeur P;
         Profils().Lire(Profil, P);
         // Put in service straight through the table, since the service's own operation needs a
         // known connection and there is none here.
         P.EnService = true;
         Profils().Modifier(Profil, P);
         // Unloading must also take the profile out of service. The empty host passed here does
         // not replace "poste".
         SP()->ModifierPlanningCharge(Profil, CIdentConnexionAucune, false, u"");
       },
       "",
       [&] {
         TypeProfilServeur P;
         Profils().Lire(Profil, P);
         EXPECT_FALSE(P.Charge);
         EXPECT_FALSE(P.EnService);
         EXPECT_EQ(P.PosteHote, u"poste");
       }},
      {"suppression d'un utilisateur",
       [&] {
         FNotifies.clear();
         SU()->Supprimer(ParLogin(u"CO"));
       },
       "",
       [&] {
         EXPECT_EQ(ParLogin(u"CO"), 0u);
         // 7 - 1 = 6: the user "martin" created above was never given an assignment, so he does
         // not count.
         EXPECT_EQ(Affectations().NombreArticles(), 6u);
         // The assignment goes first, then the user.
         ASSERT_EQ(FNotifies.size(), 2u);
         // The ident of the assignment is left out of the comparison, while the user's is checked
         // in full.
         EXPECT_EQ(FNotifies[0].substr(0, 3), "A2:");
         EXPECT_EQ(FNotifies[1], "U2:5");
       }},
  };
  for (const TypeCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Taken again for each case, since the accepted cases before it have changed the file and the
    // counts.
    const std::string Avant = ContenuFichierUTI(FNom);
    const Cardinal NbUtilisateurs = Utilisateurs().NombreArticles(), NbGroupes = Groupes().NombreArticles(),
                   NbAffectations = Affectations().NombreArticles(), NbProfils = Profils().NombreArticles();
    FNotifies.clear();
    const std::string Message = MessageLeve(C.Action);
    // For a refusal the start of the message must match, so extra text after it is allowed. For an
    // accepted case the whole message must be empty, hence npos.
    EXPECT_EQ(Message.substr(0, C.Message.empty() ? std::string::npos : C.Message.size()), C.Message);
    if (!C.Message.empty()) {
      // Compared inside EXPECT_TRUE so that a failure does not print the binary content of the
      // file.
      EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);
      EXPECT_EQ(Utilisateurs().NombreArticles(), NbUtilisateurs);
      EXPECT_EQ(Groupes().NombreArticles(), NbGroupes);
      EXPECT_EQ(Affectations().NombreArticles(), NbAffectations);
      EXPECT_EQ(Profils().NombreArticles(), NbProfils);
      // A refused call must not tell the clients anything either.
      EXPECT_TRUE(FNotifies.empty());
    } else {
      // The change must be in the file as soon as the call returns, with no save asked for by the
      // test.
      EXPECT_FALSE(ContenuFichierUTI(FNom) == Avant);
    }
    if (C.Verifier) C.Verifier();
  }
}


// The server-profile service's writing operations are the administrators' as the other
// services' are: a standard user is refused each one and nothing changes; an administrator of
// the current profile gets past the check (where the operation still refuses, for its own rule,
// that rule's message).
// The guest's password left modifiable: the guest changes it, a teacher or a staff member logged
// in through the guest does not, and his refusal changes nothing.
TEST_F(ServicesUTI, UnePersonneLogueeParLInviteNEstPasLInvite) {
  const Cardinal Invite = ParLogin(u"INV");
  TypeUtilisateur U;
  Utilisateurs().LireArticleExistant(Invite, U);
  // Set on the table, so that a refusal below can come only from who is logged in and not from the
  // password being locked.
  U.MDPModifiable = true;
  Utilisateurs().Modifier(Invite, U);
  // The guest himself comes last because he does change the password, and the two refusals before
  // him expect it to be still empty.
  for (const Byte Genre : {CGenreIdentiteProfesseur, CGenreIdentitePersonnel, CGenreIdentiteUtilisateurBase}) {
    SCOPED_TRACE(int(Genre));
    // The guest's ident is the same in the three turns. What separates a person logged in through
    // the guest from the guest is the kind and the third argument.
    FConnecte->SetIdentite(AutoriseModif, Genre, Genre == CGenreIdentiteUtilisateurBase ? 0 : 42, U.Ident);
    const std::string Avant = ContenuFichierUTI(FNom);
    TypeMotDePasseCrypte M;
    M.SetValeur(u"Nouveau");
    const std::string Message = MessageLeve([&] { SU()->ModifierMotDePasse(Invite, M); });
    TypeUtilisateur Apres;
    Utilisateurs().LireArticleExistant(Invite, Apres);
    if (Genre == CGenreIdentiteUtilisateurBase) {
      EXPECT_EQ(Message, "");
      // Compared after decryption, on the clear text of both passwords.
      EXPECT_EQ(Apres.MotDePasse.GetValeur(), M.GetValeur());
    } else {
      EXPECT_EQ(Message, "Autorisation de modification du mot de passe refusée");
      EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);
      EXPECT_TRUE(Apres.MotDePasse.GetValeur().empty());
    }
  }
}

TEST_F(ServicesUTI, LesProfilsServeurReservesAuxAdministrateurs) {
  const std::string Reserve = "Modification de la base des utilisateurs réservée aux administrateurs";
  const Cardinal Profil = Profils().GetNumeroProfilCourant();
  TypeAffectationUtilisateur A;
  // Done while the fixture is still supervisor: CE becomes the administrator of the second pass
  // and SU stays the ordinary user of the first.
  SA()->ModifierGroupe(Affectations().ChercherAffectation(Profil, ParLogin(u"CE"), A),
                       Groupes().NumeroGroupeAdministration());
  // Reads the profile again at each call, so the checks see the table after the operation and not
  // an earlier copy.
  const auto Lire = [&] {
    TypeProfilServeur P;
    Profils().Lire(Profil, P);
    return P;
  };
  Cardinal Cree = 0;
  struct TypeCas {
    const char* Nom;
    std::function<void()> Action;
    // The message expected from the administrator's call. An ordinary user gets the same refusal
    // in every case, so that one is not listed.
    std::string ParAdministrateur;  // empty: done
    std::function<bool(const TypeProfilServeur&)> Fait;
  };
  // The order counts for the administrator: the host is set before it is removed, the profile is
  // loaded before it is unloaded, and the deletion comes last because the other operations need
  // the profile.
  const std::vector<TypeCas> Cas = {
      {"Creer", [&] { SP()->Creer(u"Autre", u"49501", Cree); },
       "Impossible de créer plusieurs profils serveur impossible en mono profil !", nullptr},
      {"ModifierNom", [&] { SP()->ModifierNom(Profil, u"Renommé"); }, "",
       [](const TypeProfilServeur& P) { return P.Nom == u"Renommé"; }},
      {"ModifierPortTcp", [&] { SP()->ModifierPortTcp(Profil, u"49999"); }, "",
       [](const TypeProfilServeur& P) { return P.PortTcpEcoute == u"49999"; }},
      {"ModifierPlanningCharge", [&] { SP()->ModifierPlanningCharge(Profil, CIdentConnexionAucune, true, u"poste"); },
       "", [](const TypeProfilServeur& P) { return P.Charge && P.PosteHote == u"poste"; }},
      {"ModifierBaseAssociee", [&] { SP()->ModifierBaseAssociee(Profil, CIdentConnexionAucune, u"Autre.vlt", true); },
       "", [](const TypeProfilServeur& P) { return P.BaseAssociee == u"Autre.vlt"; }},
      // Without a server, no connection has an address.
      {"ModifierPlanningEnService", [&] { SP()->ModifierPlanningEnService(Profil, 1, true); }, "Emetteur inconnu !?!?!?",
       nullptr},
      {"ModifierPlanningCharge (déchargé)",
       [&] { SP()->ModifierPlanningCharge(Profil, CIdentConnexionAucune, false, u""); }, "",
       [](const TypeProfilServeur& P) { return !P.Charge; }},
      {"SupprimerAssociationPosteHote", [&] { SP()->SupprimerAssociationPosteHote(Profil); }, "",
       [](const TypeProfilServeur& P) { return P.PosteHote.empty(); }},
      {"Supprimer", [&] { SP()->Supprimer(Profil); }, "", nullptr},
  };
  // The ordinary user goes first: all his calls are refused and leave the profile whole for the
  // administrator, whose last call deletes it.
  for (const bool Administrateur : {false, true}) {
    FConnecte->SetIdentite(AutoriseModif, 0, 0, Utilisateurs().IdentDeNumero(ParLogin(Administrateur ? u"CE" : u"SU")));
    for (const TypeCas& C : Cas) {
      SCOPED_TRACE(std::string(C.Nom) + (Administrateur ? " par un administrateur" : " par un utilisateur"));
      const std::string Avant = ContenuFichierUTI(FNom);
      const TypeProfilServeur ProfilAvant = Lire();
      const Cardinal NbProfils = Profils().NombreArticles(), NbAffectations = Affectations().NombreArticles();
      const std::string Message = MessageLeve(C.Action);
      const std::string Attendu = Administrateur ? C.ParAdministrateur : Reserve;
      // The check on the rights comes before the operation's own rules: for Creer an ordinary user
      // gets the reserved message, and an administrator gets the single-profile one.
      EXPECT_EQ(Message.substr(0, Attendu.empty() ? std::string::npos : Attendu.size()), Attendu);
      if (!Attendu.empty()) {
        EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);
        EXPECT_EQ(Profils().NombreArticles(), NbProfils);
        // The whole record is compared, so a refusal that changed one field in memory would show
        // even with the file untouched.
        EXPECT_TRUE(Lire() == ProfilAvant);
      } else if (C.Fait) {
        EXPECT_TRUE(C.Fait(Lire()));
      }
      if (Administrateur && std::string(C.Nom) == "Supprimer") {
        EXPECT_EQ(Profils().NombreArticles(), 0u);
        // The profile's assignments go with it, including the one that made CE an administrator.
        EXPECT_LT(Affectations().NombreArticles(), NbAffectations);
      }
    }
  }
}

// The import of another users base: with both flags false nothing changes and the four counts
// are 0; with both true the source's new group and user come with their assignment, a present
// user is updated but the supervisor never is, nor the administration group, and a created or
// updated article holds no DozeZod account of the source.
TEST_F(ServicesUTI, RecupererDonnees) {
  const String NomSource = FDossier.Fichier("source.profils");
  // The source gets its own built-in articles at the load, so most of its users and groups match
  // those of the receiving base.
  TRef<TGestionBaseUtilisateurs> Source = Ouvrir(NomSource);
  {
    // The services are taken from the source's own list, because the fixture's helpers would act
    // on the receiving base.
    TListeProxiesServicesInvocables* L = Source->GetNetBase()->GetListeProxies();
    TBaseXiUtilisateurs& B = *Source->GetBaseXi();
    Cardinal Groupe = 0, Utilisateur = 0, Affectation = 0;
    GetServiceGroupeUtilisateurs(L)->Creer(GA_Consult, u"Profs", TBytes(32, 1), Groupe);
    GetServiceUtilisateur(L)->Creer(u"Nouveau", Login(u"NOUVEAU"), GU_Standard, Utilisateur);
    GetServiceAffectationUtilisateur(L)->Creer(B.TableProfilsServeur()->GetNumeroProfilCourant(), Utilisateur, Groupe,
                                               Affectation);
    GetServiceUtilisateur(L)->CreerDozeZodUtilisateur(Utilisateur, u"n@exemple.fr", u"secret");
    // This new name and the emptied administration rights below are bait: neither may reach the
    // receiving base.
    GetServiceUtilisateur(L)->ModifierNom(B.TableUtilisateurs()->NumeroSuperviseur(), u"Chef");
    // A change on a user present in both bases, which the import does have to bring over.
    GetServiceUtilisateur(L)->ModifierEmail(B.TableUtilisateurs()->ChercherParLoginEnClair(u"CE"), u"cpe@exemple.fr");
    GetServiceGroupeUtilisateurs(L)->ModifierDroits(B.TableGroupesUtilisateurs()->NumeroGroupeAdministration(),
                                                    TBytes(32, 0));
    TypeUtilisateur Lu;
    B.TableUtilisateurs()->Lire(Utilisateur, Lu);
    // Without an account in the source, the 0 expected after the import would prove nothing.
    ASSERT_NE(Lu.NumeroDozeZod, 0u);
  }
  TFluxSerialisable Flux;
  Source->EcrireDansFlux(&Flux, false);
  // The import works from the stream alone: the source is released before it starts.
  Source->LibererBases();
  const TRef<IServiceImportBaseUtilisateurs> Import = Base().GetService<IServiceImportBaseUtilisateurs>();
  ASSERT_TRUE(Import);

  const std::string Avant = ContenuFichierUTI(FNom);
  // Started at -1 so that the zeros below are known to have been written by the call.
  Integer GC = -1, GM = -1, UC = -1, UM = -1;
  // The answer is false for this call and also for the next, which does import, so the counts are
  // what tells whether something changed.
  EXPECT_FALSE(Import->RecupererDonnees(&Flux, false, false, GC, GM, UC, UM));
  EXPECT_EQ(std::vector<Integer>({GC, GM, UC, UM}), std::vector<Integer>({0, 0, 0, 0}));
  EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);

  // The stream is passed a second time without being rewound here.
  EXPECT_FALSE(Import->RecupererDonnees(&Flux, true, true, GC, GM, UC, UM));
  EXPECT_EQ(GC, 1);
  EXPECT_EQ(UC, 1);
  // The seven built-in groups less Administration. The new group "Profs" is counted in GC.
  EXPECT_EQ(GM, 6);  // the staff groups; not the administration group
  EXPECT_EQ(UM, 6);  // every user but the supervisor
  TypeUtilisateur U;
  Utilisateurs().Lire(ParLogin(u"NOUVEAU"), U);
  EXPECT_EQ(U.NomUtilisateur, u"Nouveau");
  EXPECT_EQ(U.NumeroDozeZod, 0u);
  // The assignment has been translated: both sides of the comparison are numbers of the receiving
  // base.
  EXPECT_EQ(GroupeDe(u"NOUVEAU"), Groupes().ChercherParNom(u"Profs"));
  Utilisateurs().Lire(ParLogin(u"CE"), U);
  EXPECT_EQ(U.Email, u"cpe@exemple.fr");
  Utilisateurs().Lire(Utilisateurs().NumeroSuperviseur(), U);
  EXPECT_EQ(U.NomUtilisateur, u"Superviseur");
  TypeGroupeUtilisateurs G;
  Groupes().Lire(Groupes().NumeroGroupeAdministration(), G);
  // The emptied rights of the source's administration group were not taken.
  EXPECT_EQ(G.Droits, DroitsParDefaut());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A group's functional rights changed through the group service: saved and notified as any
// change; nothing to change, an administration group or a missing group answer false.
TEST_F(ServicesUTI, ModifierDroitsFonctionnelsDUnGroupe) {
  // CE's group is a staff group, as the operation turns down the administration group.
  const Cardinal Groupe = GroupeDe(u"CE");
  ASSERT_NE(Groupe, 0u);
  ASSERT_NE(Groupes().Lire(Groupe).Autorisations, GA_Admin);
  TypeEnsembleDroitsFonctionnels Ensemble = TypeEnsembleDroitsFonctionnels::DeOctets(Groupes().Lire(Groupe).Droits);
  // The right is flipped from whatever it is, so the first call has a real change to make whatever
  // the built-in rights are.
  const bool Avait = Ensemble.Contient(10);
  if (Avait)
    Ensemble.Exclure(10);
  else
    Ensemble.Inclure(10);
  const TypeDroitsFonctionnels Droits = EnsembleEnDroitsFonctionnels(Ensemble);
  const std::string Avant = ContenuFichierUTI(FNom);
  EXPECT_TRUE(ModifierDroitsFonctionnelsGroupe(Groupe, Droits));
  EXPECT_EQ(TypeEnsembleDroitsFonctionnels::DeOctets(Groupes().Lire(Groupe).Droits).Contient(10), !Avait);
  EXPECT_NE(ContenuFichierUTI(FNom), Avant);  // saved at once
  // The same rights again: nothing to change.
  EXPECT_FALSE(ModifierDroitsFonctionnelsGroupe(Groupe, Droits));
  EXPECT_FALSE(ModifierDroitsFonctionnelsGroupe(Groupes().NumeroGroupeAdministration(), Droits));
  // A number that no group has is answered with false and not with an exception.
  EXPECT_FALSE(ModifierDroitsFonctionnelsGroupe(999999, Droits));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A call through the users base's list runs in its own level of the base (the list's annex
// handler): while the level is open nothing reaches the file or the clients; a dry run or a
// failed call then leaves the file as it was and tells nobody, its changes undone; a call that
// succeeds is saved whole and told in the order of its changes once its level commits, the
// nested level of a deletion included.
TEST_F(ServicesUTI, LesChangementsDUnAppelSuiventSonNiveau) {
  const TRef<IGestionDonneesAnnexes> Gestion = Liste()->GetGestionDonneesAnnexes();
  ASSERT_TRUE(Gestion);
  struct TypeCas {
    const char* Nom;
    TBytes Annexes;
    bool Succes;
  };
  const Cardinal CO = ParLogin(u"CO");
  // Read before the deletion, because the notifications carry idents and a deleted user's can no
  // longer be looked up.
  const Cardinal IdentCO = Utilisateurs().IdentDeNumero(CO), IdentIF = Utilisateurs().IdentDeNumero(ParLogin(u"IF"));
  // The three cases that undo their changes come first and each must give the base back as it was.
  // The successful one comes last, since it leaves CO renamed and IF deleted.
  for (const TypeCas& C : {TypeCas{"simulation", AnnexesSimulation(), true}, TypeCas{"échec", {}, false},
                           TypeCas{"simulation en échec", AnnexesSimulation(), false}, TypeCas{"réussite", {}, true}}) {
    SCOPED_TRACE(C.Nom);
    const std::string Avant = ContenuFichierUTI(FNom);
    FNotifies.clear();
    // Opens the level. The annexes decide whether it is a dry run, and the context returned must
    // be given back to Terminer.
    const TRef<IInterface> Contexte = Gestion->Commencer(C.Annexes);
    SU()->ModifierNom(CO, u"Renommé");
    // A deletion opens a level of its own inside this one, and its commit must not write the file
    // while the outer level is open.
    SU()->Supprimer(ParLogin(u"IF"));
    // Checked before Terminer: both calls have returned, yet their changes are still held by the
    // level.
    EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);
    EXPECT_TRUE(FNotifies.empty());
    Gestion->Terminer(Contexte.get(), C.Succes);
    // A dry run is recognised by its annexes, which are not empty. It undoes its changes even when
    // the call succeeded.
    if (C.Succes && C.Annexes.empty()) {
      EXPECT_EQ(Utilisateurs().Lire(CO).NomUtilisateur, u"Renommé");
      EXPECT_EQ(ParLogin(u"IF"), 0u);
      const std::string Apres = ContenuFichierUTI(FNom);
      EXPECT_FALSE(Apres == Avant);
      // The file holds the base as a save writes it.
      FMagasin->Enregistrer();
      // Saving again gives the same bytes, so the commit had left no change out of the file.
      EXPECT_TRUE(ContenuFichierUTI(FNom) == Apres);
      // Two calls give three notifications: the renaming of CO, the deletion of IF's assignment
      // and then the deletion of IF, in the order they were made.
      ASSERT_EQ(FNotifies.size(), 3u);
      EXPECT_EQ(FNotifies[0], "U1:" + std::to_string(IdentCO));
      EXPECT_EQ(FNotifies[1].substr(0, 3), "A2:");
      EXPECT_EQ(FNotifies[2], "U2:" + std::to_string(IdentIF));
    } else {
      EXPECT_EQ(Utilisateurs().Lire(CO).NomUtilisateur, u"Conseiller d'orientation");
      // The user is back after the undo, so the next case can delete him again.
      EXPECT_NE(ParLogin(u"IF"), 0u);
      EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);
      EXPECT_TRUE(FNotifies.empty());
    }
  }
}

// The random words of the test data: one letter for a length of 1; at most the length asked,
// a longer word cut one below it; ending after a vowel group unless cut.
TEST(RandomMot, LongueursEtFin) {
  test::TRandomMot R;
  const std::u16string_view Voyelles = u"aeiou", Consonnes = u"bcdfghjklmnpqrstvwxyz";
  // Repeated because the words are random: one draw would seldom meet every kind of ending.
  for (int i = 0; i < 200; ++i) {
    const String Lettre = R.GetMot(1, 0);
    ASSERT_EQ(Lettre.size(), 1u);
    EXPECT_TRUE(Lettre[0] >= u'a' && Lettre[0] <= u'z');
    const String Mot = R.GetMot(10, 0);
    ASSERT_FALSE(Mot.empty());
    EXPECT_LE(Mot.size(), 10u) << StringVersUtf8(Mot);
    // The two tests differ only when the letter is in exactly one of the lists, so a character
    // outside both is refused as well.
    for (char16_t C : Mot) EXPECT_NE(Voyelles.find(C) == std::u16string_view::npos, Consonnes.find(C) == std::u16string_view::npos);
    // "en", "in", "an", "on" end with n: a vowel group all the same.
    const bool FinVoyelle = Voyelles.find(Mot.back()) != std::u16string_view::npos ||
                            (Mot.back() == u'n' && Mot.size() >= 2 && std::u16string_view(u"eiao").find(Mot[Mot.size() - 2]) != std::u16string_view::npos);
    if (!FinVoyelle) {
      // With a length of 10, a longer word is cut to 9, so an ending in another consonant is
      // accepted at that length alone.
      EXPECT_EQ(Mot.size(), 9u) << StringVersUtf8(Mot);  // only a cut word ends otherwise
    }
  }
  // Two separate generators with the same seed must agree, which shows that a word depends on the
  // seed and on nothing shared between them.
  test::TRandomMot A(7), B(7);
  EXPECT_EQ(A.GetMot(10, 0), B.GetMot(10, 0));  // seeded: the same words every run
}

// The built-in tests' cases on groups, users and assignments that the rules above leave out:
// each change read back from its table; each duplicate refused with nothing changed.
TEST_F(ServicesUTI, CasDesTestsIntegres) {
  test::TRandomMot R;
  const Cardinal Profil = Profils().GetNumeroProfilCourant();
  // Unlike the cases of Regles, any message is accepted here: what counts is that the call is
  // refused and that the file and the counts are unchanged.
  const auto Refuse = [&](const char* ANom, const std::function<void()>& AAction) {
    SCOPED_TRACE(ANom);
    const std::string Avant = ContenuFichierUTI(FNom);
    const Cardinal NbU = Utilisateurs().NombreArticles(), NbG = Groupes().NombreArticles(),
                   NbA = Affectations().NombreArticles();
    EXPECT_FALSE(MessageLeve(AAction).empty());
    EXPECT_TRUE(ContenuFichierUTI(FNom) == Avant);
    EXPECT_EQ(Utilisateurs().NombreArticles(), NbU);
    EXPECT_EQ(Groupes().NombreArticles(), NbG);
    EXPECT_EQ(Affectations().NombreArticles(), NbA);
  };
  TypeGroupeUtilisateurs G;
  TypeUtilisateur U;
  TypeAffectationUtilisateur A;

  // Groups.
  Cardinal Groupe = 0, Autre = 0;
  SG()->Creer(GA_Modif, u"GrTest", TBytes(10, 0), Groupe);
  ASSERT_NE(Groupe, 0u);
  // A second group under a random name, needed below as the name already taken and as the target
  // of a move.
  SG()->Creer(GA_Modif, R.GetMot(10, 0), TBytes(10, 0), Autre);
  ASSERT_NE(Autre, 0u);
  Refuse("groupe de même nom", [&] {
    // A local number, so the refused creation cannot touch the number of the group under test.
    Cardinal N = 0;
    SG()->Creer(GA_Consult, u"GrTest", TBytes(10, 0), N);
  });
  SG()->ModifierAutorisations(Groupe, GA_Consult);
  Groupes().Lire(Groupe, G);
  EXPECT_EQ(G.Autorisations, GA_Consult);
  // Goes back to the first value, so the change is tried in both directions.
  SG()->ModifierAutorisations(Groupe, GA_Modif);
  Groupes().Lire(Groupe, G);
  EXPECT_EQ(G.Autorisations, GA_Modif);
  // The group was created with 10 bytes of rights and now gets 32, so the length is replaced along
  // with the content.
  for (Byte Valeur : {Byte(1), Byte(0)}) {
    SG()->ModifierDroits(Groupe, TBytes(32, Valeur));
    Groupes().Lire(Groupe, G);
    EXPECT_EQ(G.Droits, TBytes(32, Valeur));
  }
  for (const char16_t* Nom : {u"GrTest00", u"GrTest01"}) {
    SG()->ModifierNom(Groupe, Nom);
    Groupes().Lire(Groupe, G);
    EXPECT_EQ(G.Nom, Nom);
  }
  Groupes().Lire(Autre, G);
  // The name was drawn at random and not kept, so it is read back from the table.
  const String NomAutre = G.Nom;
  Refuse("groupe renommé comme un autre", [&] { SG()->ModifierNom(Groupe, NomAutre); });
  SG()->ModifierOptionsDeconnexionAutomatique(Groupe, false, 12);
  Groupes().Lire(Groupe, G);
  EXPECT_FALSE(G.DeconnexionAuto);
  EXPECT_EQ(G.DelaiDeconnexion, 12u);
  // Both options take a new value, so neither can pass by keeping what the call before had set.
  SG()->ModifierOptionsDeconnexionAutomatique(Groupe, true, 20);
  Groupes().Lire(Groupe, G);
  EXPECT_TRUE(G.DeconnexionAuto);
  EXPECT_EQ(G.DelaiDeconnexion, 20u);

  // Users.
  Cardinal Utilisateur = 0;
  SU()->Creer(u"UtTest", Login(u"12345678"), GU_Standard, Utilisateur);
  ASSERT_NE(Utilisateur, 0u);
  Refuse("même nom, autre login", [&] {
    Cardinal N = 0;
    // The login is new, so the name is the one thing that can cause the refusal. The next case
    // turns this round.
    SU()->Creer(u"UtTest", Login(R.GetMot(5, 0)), GU_Standard, N);
  });
  Refuse("autre nom, même login", [&] {
    Cardinal N = 0;
    SU()->Creer(R.GetMot(10, 0), Login(u"12345678"), GU_Standard, N);
  });
  Refuse("second superviseur", [&] {
    Cardinal N = 0;
    SU()->Creer(u"UTSPR2", Login(R.GetMot(5, 0)), GU_SuperUtilisateur, N);
  });
  SU()->ModifierLogin(Utilisateur, Login(u"a-1_b.2"));
  // The same number is found under the new login: the user was modified and not created again.
  EXPECT_EQ(ParLogin(u"a-1_b.2"), Utilisateur);
  TypeMotDePasseCrypte M;
  M.SetValeur(u"p@ss w0rd!");
  SU()->ModifierMotDePasse(Utilisateur, M);
  Utilisateurs().Lire(Utilisateur, U);
  EXPECT_EQ(U.MotDePasse.GetValeur(), u"p@ss w0rd!");
  // Each flag is set both ways, so one of the two calls is a real change whatever the starting
  // value.
  for (bool V : {false, true}) {
    SU()->ModifierAdminPotentiel(Utilisateur, V);
    SU()->ModifierMDPModifiable(Utilisateur, V);
    Utilisateurs().Lire(Utilisateur, U);
    EXPECT_EQ(U.AdminPotentiel, V);
    EXPECT_EQ(U.MDPModifiable, V);
  }
  // Three changes in a row before a single read, so one that overwrote another's field would show
  // below.
  SU()->ModifierEmail(Utilisateur, u"ut.test@exemple.fr");
  SU()->ModifierIdentifiantLDAP(Utilisateur, u"ID_LDAP");
  SU()->ModifierNom(Utilisateur, u"toto");
  Utilisateurs().Lire(Utilisateur, U);
  EXPECT_EQ(U.Email, u"ut.test@exemple.fr");
  EXPECT_EQ(U.IdentifiantLDAP, u"ID_LDAP");
  EXPECT_EQ(U.NomUtilisateur, u"toto");
  TypeUtilisateur CE;
  Utilisateurs().Lire(ParLogin(u"CE"), CE);
  Refuse("utilisateur renommé comme un autre", [&] { SU()->ModifierNom(Utilisateur, CE.NomUtilisateur); });

  // Assignments: created, moved to another group, deleted; then a group and a user taking
  // their assignments with them.
  Cardinal Affectation = 0;
  SA()->Creer(Profil, Utilisateur, Groupe, Affectation);
  ASSERT_NE(Affectation, 0u);
  SA()->ModifierGroupe(Affectation, Autre);
  Affectations().Lire(Affectation, A);
  EXPECT_EQ(A.NumeroGroupeUtilisateurs, Autre);
  SA()->Supprimer(Affectation);
  // Gives false for a missing article where a plain read would need it to exist.
  EXPECT_FALSE(Affectations().LireSiExiste(Affectation, A));
  SA()->Creer(Profil, Utilisateur, Groupe, Affectation);
  // Counted with the new assignment included, and kept as the reference for both deletions below.
  const Cardinal NbAffectations = Affectations().NombreArticles();
  SG()->Supprimer(Groupe);
  EXPECT_FALSE(Groupes().LireSiExiste(Groupe, G));
  // Deleting the group removed its one assignment and left the user in place.
  EXPECT_EQ(Affectations().NombreArticles(), NbAffectations - 1);
  // The user can be assigned again because his earlier assignment went with the group. The count
  // is back to NbAffectations.
  SA()->Creer(Profil, Utilisateur, Autre, Affectation);
  SU()->Supprimer(Utilisateur);
  EXPECT_FALSE(Utilisateurs().LireSiExiste(Utilisateur, U));
  // Hence the same expected value as after the group's deletion: this time the user took the
  // assignment with him, and the group Autre remains.
  EXPECT_EQ(Affectations().NombreArticles(), NbAffectations - 1);
}

}  // namespace
}  // namespace qv
