// A served school base for the tests and the benchmark of the whole road of a request: base 0
// made by the server's instantiator (a TVltNetBaseServeur, its commands on, its notifier sending
// to the logged-in client programs, the server's service list), created on a file and opened
// exclusively before the server starts (the input bytes of IServiceEleve.Creer come with the
// client steps' header).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/InformationApplication.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "program/BaseServie.h"
#include "program/InstanciateurBaseServeur.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/store/AideStore.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "school/services/core/DroitsOperationsServices.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "core/base/OctetsLE.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "tables/I_TransactionBase.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"

namespace qv::essai {

// The server's instantiator of bases (base 0 the served TVltNetBaseServeur with the server's
// service list, published at every emptying of its tables), and what a student requires that the
// stored base does not make itself (the contact parameters and the exit regime of ident 1) made
// after each emptying, before any read, so that a student's command read again finds them. The
// base makes and keeps its main establishment.
class TInstanciateurEcoleServieEssai : public TInstanciateurBaseServeur {
 public:
  void SurVidage(TNetBase* ANetBase) override {
    TInstanciateurBaseServeur::SurVidage(ANetBase);
    test::PreparerEleves(*static_cast<TBaseXiVlt*>(ANetBase->GetBaseXi()), false);
  }
};

// The school base created on AFichier (its built-in articles made through the services the
// stored layouts call, published meanwhile), written, then opened again by the server's own
// opening of its served base (OuvrirBaseServie: ABase is base 0; published again by the
// instantiator). Raises on an error.
inline void CreerEcoleServie(TNetBase& ABase, const String& AFichier) {
  const auto Verifier = [](const TRef<IErreur>& AErreur) {
    if (AErreur) throw std::runtime_error(StringVersUtf8(test::MessagesErreur(AErreur.get())));
  };
  PublierServicesConversionNet();
  struct TRetrait {
    ~TRetrait() { RetirerServicesConversionNet(); }
  } Retrait;
  TRef<IErreur> Erreur;
  ABase.Creer(AFichier, {}, Erreur);
  Verifier(Erreur);
  ABase.Ecrire(nullptr, nullptr, Erreur);
  Verifier(Erreur);
  ABase.Fermer(false, 0, nullptr, 0);
  if (GetListeBases().GetNetBase(0, nullptr) != &ABase) throw std::runtime_error("the served base is base 0");
  OuvrirBaseServie(AFichier);
}

// Two client programs logged in on the server, A having declared itself a school client program
// (kind 2) to the served base's list (its answer, the proxies offered, in Proxies): A calls the
// school's services, B hears of the changes A makes to stored tables.
struct TDeuxClients {
  TBytes Appeler(const TBytes& ARequete) { return A.Requete(u"TOrdreInvocationService", ARequete, CGenreInterlocuteurProgrammes); }
  TypeOrdreDecode Notification() { return B.Attendre(CM_ENVOYER_OrdreReseau); }

  TClientEssaiServeur A, B;
  TBytes Proxies;
};

// A test over the served school base "Ecole.vlt" of a temporary folder, created and opened as the
// server opens it, with the server (answering UDP when FAvecUdp is set before SetUp) and its users
// base; the clock on 2026-12-14 noon.
class EcoleServieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserSchoolStore();
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
    FNom = FDossier.Fichier("Ecole.vlt");
    FEnv = std::make_unique<TEnvironnementServeurEssai>(FDossier.Fichier("Vlt2011.profils"),
                                                        TRef<TCustomInstanciateurBase>(FInstanciateur.get()), FAvecUdp,
                                                        [this](TNetBase& ABase) { CreerEcoleServie(ABase, FNom); });
    // The served base checks what each connection may change, as the server does; MARTIN, who
    // logs in by default, administers the current profile.
    PublierControleDroitsAppels();
    TBaseXiUtilisateurs& Utilisateurs = *FEnv->FGestionBase->GetBaseXi();
    TypeAffectationUtilisateur A;
    Utilisateurs.TableAffectationsUtilisateurs()->InitialiserContenu(A);
    A.NumeroProfilServeur = Utilisateurs.TableProfilsServeur()->GetNumeroProfilCourant();
    A.NumeroUtilisateur = FEnv->FProf;
    A.NumeroGroupeUtilisateurs = Utilisateurs.TableGroupesUtilisateurs()->NumeroGroupeAdministration();
    Utilisateurs.TableAffectationsUtilisateurs()->Creer(A);
  }
  void TearDown() override {
    RetirerControleDroitsAppels();
    FEnv.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    DefinirHorloge(FHorloge);
  }
  TBaseXiVlt& Xi() { return *static_cast<TBaseXiVlt*>(FEnv->FBase->GetBaseXi()); }
  // A transaction level of the served base for the test's own changes, which the test validates
  // before its clients call: a base in service is changed inside a level, as a call's changes are.
  TRef<ITransactionBase> NiveauPreparation() { return Xi().DebuterTransaction(cModeTransactionNormal); }
  // Makes the test's own changes of the served base in one such level, validated; AEtapes's
  // result, if any.
  template <class F>
  auto Preparer(F&& AEtapes) {
    TRef<ITransactionBase> T = NiveauPreparation();
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
      AEtapes();
      T->Valider();
    } else {
      auto Resultat = AEtapes();
      T->Valider();
      return Resultat;
    }
  }
  // A teacher rights profile that lets its teachers print the reports as principal teachers (so log
  // in with their own logins, test::PreparerProfesseurs first), or not.
  Cardinal ProfilProfesseur(const String& ALibelle, bool AImpressionBulletin) {
    return Preparer([&] {
      const Cardinal Numero = test::CreerProfilProfesseur(Xi(), ALibelle);
      TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
      TypeAutorisationProfesseur P = Profils.Lire(Numero);
      P.AutDastrel.AutProfPrincipal.ImpressionBulletin = AImpressionBulletin;
      Profils.Modifier(Numero, P);
      return Numero;
    });
  }
  // A teacher whose own login is ALogin with that password, of that profile; his ident.
  Cardinal ProfesseurAvecLogin(const String& ANom, const String& ALogin, StringView AMotDePasse, Cardinal AProfil) {
    return Preparer([&] { return test::CreerProfesseurAvecLogin(Xi(), ANom, ALogin, AMotDePasse, AProfil); });
  }
  // A staff rights profile of that label with the table's defaults; its number. Its rights are
  // set through ModifierProfilPersonnel.
  Cardinal ProfilPersonnel(const String& ALibelle) {
    return Preparer([&] { return test::CreerProfilPersonnel(Xi(), ALibelle); });
  }
  // AModifier changes the staff profile of that number, written back.
  void ModifierProfilPersonnel(Cardinal AProfil, const std::function<void(TypeAutorisationPersonnel&)>& AModifier) {
    Preparer([&] {
      TXiAutorisationPersonnel& Profils = *Xi().Table<TXiAutorisationPersonnel>();
      TypeAutorisationPersonnel P = Profils.Lire(AProfil);
      AModifier(P);
      Profils.Modifier(AProfil, P);
    });
  }
  // A staff member whose own login is ALogin with that password, of that profile (who then logs
  // in with LoguerPersonnel); his ident.
  Cardinal PersonnelAvecLogin(const String& ANom, const String& ALogin, StringView AMotDePasse, Cardinal AProfil) {
    return Preparer([&] { return test::CreerPersonnelAvecLogin(Xi(), ANom, ALogin, AMotDePasse, AProfil); });
  }
  // AEtapes run in the client thread with two client programs logged in (TDeuxClients).
  void AvecDeuxClients(const std::function<void(TDeuxClients&)>& AEtapes) {
    const TBytes Proxies = TEnvironnementServeurEssai::RequeteProxies(FEnv->FBase->GetListeProxies()->IdentifiantReseau(), 2);
    FEnv->AvecClient([&] {
      TDeuxClients C;
      for (TClientEssaiServeur* Client : {&C.A, &C.B}) {
        Client->Connecter(FEnv->FPort);
        TEnvironnementServeurEssai::Loguer(*Client);
      }
      C.Proxies = C.Appeler(Proxies);
      AEtapes(C);
    });
  }

  DossierTemporaire FDossier;
  THorloge FHorloge;
  TRef<TInstanciateurEcoleServieEssai> FInstanciateur = Creer<TInstanciateurEcoleServieEssai>();
  std::unique_ptr<TEnvironnementServeurEssai> FEnv;
  String FNom;
  bool FAvecUdp = false;
};

// Logs a client program in as a teacher with his own login record (client thread): the
// identification in the teachers' mode, the authentication with his password and the guest's
// login, which the server grants once it has checked the teacher. Raises unless granted.
inline void LoguerProfesseur(TClientEssaiServeur& AClient, StringView ALogin, StringView AMotDePasse) {
  if (AClient.IdentifierEtendu(ML_ModeEnseignant, ALogin, AMotDePasse) != 0 || AClient.Authentifier() != 0 ||
      AClient.Login(0, DemandeInvite) != std::make_pair(Byte(AutoriseModif), Byte(LoginOk)))
    throw std::runtime_error("teacher login");
}

// Logs a client program in as a staff member with his own login record (client thread): the
// identification in the school-life mode under the guest's login and his, the authentication
// with his password, and the restricted modification asked on the server profile AIdentProfil (0:
// none), which the server grants once it has checked the staff member. Raises unless granted.
inline void LoguerPersonnel(TClientEssaiServeur& AClient, StringView ALogin, StringView AMotDePasse,
                            Cardinal AIdentProfil = 0) {
  if (AClient.IdentifierEtendu(ML_VieScolaire, ALogin, AMotDePasse) != 0) throw std::runtime_error("identification");
  if (AClient.Authentifier() != 0) throw std::runtime_error("authentication");
  if (AClient.Login(AIdentProfil, DemandeModifRestreinte) != std::make_pair(Byte(AutoriseModifRestreinte), Byte(LoginOk)))
    throw std::runtime_error("login");
}

// A case of a login with a teacher's or a staff member's own login record, from a fresh address
// record (the failures before would black-list loopback): the identification in AMode, the
// authentication, and once authenticated the login asked. Identification and Authentification
// are 0xFF where the step is not reached.
struct TypeCasConnexionEtendue {
  const char* Nom;
  TypeModeDeLogin Mode;
  const char16_t* Login;
  const char16_t* MotDePasse;
  Byte Identification, Authentification;
  // The login asked once authenticated, and its answer.
  TypeStatutConnection Demande;
  std::pair<Byte, Byte> Reponse;
};

// Runs each case on a client of the served base, each from a fresh address record.
inline void VerifierConnexionsEtendues(TEnvironnementServeurEssai& AEnv, const std::vector<TypeCasConnexionEtendue>& ACas) {
  for (const TypeCasConnexionEtendue& C : ACas) {
    AEnv.FModule->Serveur()->EffacerBlacklist();
    SCOPED_TRACE(C.Nom);
    Byte Identification = 0xFF, Authentification = 0xFF;
    std::pair<Byte, Byte> Reponse{0xFF, 0xFF};
    std::string Erreur;
    AEnv.AvecClient([&] {
      try {
        TClientEssaiServeur Client;
        Client.Connecter(AEnv.FPort);
        Identification = Client.IdentifierEtendu(C.Mode, C.Login, C.MotDePasse);
        if (Identification != 0) return;
        Authentification = Client.Authentifier();
        if (Authentification == 0) Reponse = Client.Login(0, C.Demande);
      } catch (const std::exception& E) {
        Erreur = E.what();
      }
    });
    EXPECT_EQ(Erreur, "");
    EXPECT_EQ(Identification, C.Identification);
    EXPECT_EQ(Authentification, C.Authentification);
    if (C.Authentification == 0) {
      EXPECT_EQ(Reponse, C.Reponse);
    }
  }
}

// The served school with calls of its list's services by their wire indexes.
class EcoleServieParIndiceTest : public EcoleServieTest {
 protected:
  TListeProxiesServicesInvocables* Liste() { return FEnv->FBase->GetListeProxies(); }
  template <class T>
  Cardinal Ident(Cardinal ANumero) {
    return Xi().Table<T>()->IdentDeNumero(ANumero);
  }
  // The call of operation AOperation of I on the served base's list, with its annexes.
  template <class I>
  TBytes Requete(const char16_t* AOperation, const TBytes& AEntree, const TBytes& AAnnexes = {}) {
    return TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), I::IID, IndiceOperation<I>(AOperation),
                                                    AEntree, AAnnexes);
  }
  // A dry run's answer and the base file read just before and just after it.
  struct TEssai {
    TBytes Reponse, FichierAvant, FichierApres;
  };
  // With two clients logged in, one calls ARequetes in order, each answered without an exception,
  // the other hearing of the first; then the dry run AEssai (called under
  // ASSERT_NO_FATAL_FAILURE).
  void AppelerPuisEssayer(const std::vector<TBytes>& ARequetes, const TBytes& AEssai, TEssai& AResultat) {
    std::vector<TBytes> Reponses;
    TypeOrdreDecode Notification;
    AvecDeuxClients([&](TDeuxClients& C) {
      Reponses.push_back(C.Appeler(ARequetes[0]));
      Notification = C.Notification();
      for (size_t N = 1; N < ARequetes.size(); ++N) Reponses.push_back(C.Appeler(ARequetes[N]));
      AResultat.FichierAvant = test::LireOctetsFichier(FNom);
      AResultat.Reponse = C.Appeler(AEssai);
      AResultat.FichierApres = test::LireOctetsFichier(FNom);
    });
    ASSERT_EQ(Reponses.size(), ARequetes.size());
    for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(ReponseException(Reponses[N])) << "call " << N;
    EXPECT_FALSE(Notification.Donnees.empty());
  }
};

// The input bytes of a call: each number an ident or a count (4 bytes), then each text as the
// formatter writes it.
inline TBytes EntreeNombresEtTextes(std::initializer_list<Cardinal> ANombres, std::initializer_list<std::string> ATextes = {}) {
  TBytes R;
  for (const Cardinal N : ANombres) {
    Byte Octets[4];
    EcrireCardinalLE(Octets, N);
    R.insert(R.end(), Octets, Octets + 4);
  }
  for (const std::string& Texte : ATextes) {
    const TBytes T = ChaineFormatter(Texte);
    R.insert(R.end(), T.begin(), T.end());
  }
  return R;
}

}  // namespace qv::essai
