// The server component on 127.0.0.1 (port 0) with a users base in memory (the supervisor, the
// guest and three users in three groups of one profile) and test peers on plain sockets that
// speak the frames: identification, authentication, login, then ciphered network orders.
#include "server/ServeurQv.h"

#include <gtest/gtest.h>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/OctetsLE.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/RequeteReseau.h"
#include "net/ChiffreurClientServeur.h"
#include "server/CommandesBaseServeur.h"
#include "store/ExceptionsNet.h"
#include "net/Trame.h"
#include "tests/support/net/AideClientTcp.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {
// The identity that the server sets, and the one the last request saw.
TypeIdentiteConnectee GIdentiteServeurEssai;
TypeIdentiteConnectee GIdentiteVueParRequete;
int GRequetesTraitees = 0;
}  // namespace

// A request that adds one to its number and notes the identity it ran under.
#define QV_PROPRIETES_TRequeteEssaiServeur(P) P(1, Cardinal, Nombre)
class TRequeteEssaiServeur : public TRequeteReseau {
  QV_SERIALIZABLE(TRequeteEssaiServeur, TRequeteReseau)
 public:
  bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*&) override { return APosition <= 1; }

 protected:
  void Traiter(TRef<IResultat>& AResultat) override {
    ++GRequetesTraitees;
    GIdentiteVueParRequete = GIdentiteServeurEssai;
    if (GetNombre() == 667) throw EExceptionArretServeurNecessaire(u"arrêt demandé");
    SetNombre(GetNombre() + 1);
    AResultat.Vider();
  }
};
QV_DEFINIR_CLASSE(TRequeteEssaiServeur, TRequeteReseau)

namespace {

constexpr Integer CGenreInterlocuteurEssai = 1;

// A users-base store that gives the test's base.
class TStoreUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  TStoreUtilisateursEssai() : TObjetInterfacable(true) {}
  TBaseXiUtilisateurs* GetBaseXi() override { return FBase; }
  TBaseXiUtilisateurs* FBase = nullptr;
};

// A published base that counts the brackets of network processing, and what ran inside.
class TBaseEssaiServeur : public TObjetInterfacable, public virtual IBaseDeDonnees {
  QV_INTERFACES(TObjetInterfacable, IBaseDeDonnees)
 public:
  TBaseEssaiServeur() : TObjetInterfacable(true) {}
  bool ModificationsIgnorees() override { return false; }
  bool TransactionEnCours() override { return FOuvert; }
  bool CommencerTraitementReseau() override {
    FJournal += u"[";
    FOuvert = true;
    return true;
  }
  void TerminerTraitementReseau() override {
    FJournal += u"]";
    FOuvert = false;
  }
  String FJournal;
  bool FOuvert = false;
};

TypeLoginCrypte Login(StringView ATexte) {
  TypeLoginCrypte L;
  L.SetValeur(ATexte);
  return L;
}
TypeMotDePasseCrypte MotDePasse(StringView ATexte) {
  TypeMotDePasseCrypte M;
  M.SetValeur(ATexte);
  return M;
}

// What a peer knows: the two logins of its identification key and the passwords of its
// authentication key.
struct TypeCredentiels {
  TypeLoginCrypte L = Login(u"");
  TypeMotDePasseCrypte M = MotDePasse(u"");
  TypeLoginCrypte LE = Login(u"");
  TypeMotDePasseCrypte ME = MotDePasse(u"");
};
TypeCredentiels Personne(StringView ALogin, StringView AMotDePasse) {
  TypeCredentiels C;
  C.L = Login(ALogin);
  C.M = MotDePasse(AMotDePasse);
  return C;
}
TypeCredentiels Processus(StringView ALogin, StringView AMotDePasse) {
  TypeCredentiels C;
  C.L = Login(u"INV");
  C.LE = Login(ALogin);
  C.ME = MotDePasse(AMotDePasse);
  return C;
}

// The data of a CM_ENVOYER_OrdreReseau carrying the order (its header naming AClasse, or the
// order's own class).
TBytes RequeteOrdre(TOrdreReseau& AOrdre, bool ASynchrone, const String& AClasse = u"") {
  AOrdre.SetSynchrone(ASynchrone);
  const TBytes Octets = TTransportOrdresReseau::EcrireRequete(&AOrdre);
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.NomClasse = AClasse.empty() ? AOrdre.GetMetaInfoClasse()->GetNom() : AClasse;
  Entete.GenreInterlocuteur = CGenreInterlocuteurEssai;
  return DonneesOrdreReseau(Entete, Octets.data(), Octets.size());
}
TBytes RequeteEssai(Cardinal ANombre, bool ASynchrone = true, const String& AClasse = u"") {
  const TObjetPossede Objet(Construire<TRequeteEssaiServeur>(TRef<IInterlocuteur>()));
  auto* Ordre = dynamic_cast<TRequeteEssaiServeur*>(Objet.get());
  Ordre->SetNombre(ANombre);
  return RequeteOrdre(*Ordre, ASynchrone, AClasse);
}

// A test peer with what it keeps of its login: its identifier and its mask.
class TPosteEssai : public essai::TPosteTcp {
 public:
  using TPosteTcp::TPosteTcp;
  Integer FIdent = 0;
  TypeMasqueCryptage FMasque{};
};

class ServeurQv : public essai::BaseUtilisateursEssai {
 protected:
  void SetUp() override {
    InitialiserCore();
    DeclarerOrdresModificationBaseUtilisateurs();
    TRequeteEssaiServeur::DeclarerMetaInfoClasse();
    GRequetesTraitees = 0;
    GIdentiteServeurEssai = {};
    GIdentiteVueParRequete = {};
    RemplirBase();
    FStore = Creer<TStoreUtilisateursEssai>();
    FStore->FBase = FBase.get();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(FStore.get()));
    FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
    FGestionnaire->EnregistrerInterlocuteur(
        {CGenreInterlocuteurEssai}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(CGenreInterlocuteurEssai, nullptr)));
    Application().AttenteMaximaleMs = 5;

    FServeur = std::make_unique<TQvServeurDonnees>();
    FServeur->SetAvecUdp(false);
    FServeur->Tcp()->FAdresseLocale = u"127.0.0.1";
    FServeur->Tcp()->FDelaiApresDeconnexionMs = 0;
    FServeur->SetPortTcpServeur(u"0");
    // No peer of these tests is to be black-listed by its failures.
    FServeur->BlackListage().FLimiteBlackListage = {1000000, 1000000};
    FServeur->LireIdentiteConnectee = [] { return GIdentiteServeurEssai; };
    FServeur->DefinirIdentiteConnectee = [](const TypeIdentiteConnectee& A) { GIdentiteServeurEssai = A; };
    FGestionnaire->EnregistrerInterlocuteur(
        {CTypeClientBaseUtilisateurs},
        TRef<IInterlocuteur>(Creer<TInterlocuteurDiffusionTCP>(CTypeClientBaseUtilisateurs, nullptr,
                                                               TRef<ICommuniquantReseau>(FServeur.get()))));
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, TRef<IInterface>(static_cast<IServeur*>(FServeur.get())));
    ASSERT_TRUE(FServeur->Activer());
    FPort = FServeur->Tcp()->PortServeur();
    ASSERT_NE(FPort, 0);
  }
  void TearDown() override {
    FGestionnaire->ViderInterlocuteurs();
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    FServeur.reset();
    Application().ProcessMessages();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }

  // A user whose name is his login followed by " nom".
  Cardinal CreerUtilisateur(StringView ALogin, StringView AMotDePasse, TypeGenreUtilisateur AGenre) {
    const Cardinal Numero = BaseUtilisateursEssai::CreerUtilisateur(String(ALogin) + u" nom", ALogin);
    TypeUtilisateur U;
    Utilisateurs().Lire(Numero, U);
    U.MotDePasse.SetValeur(AMotDePasse);
    U.GenreUtilisateur = AGenre;
    Utilisateurs().Modifier(Numero, U);
    return Numero;
  }
  Cardinal Ident(Cardinal ANumeroUtilisateur) const {
    TypeUtilisateur U;
    Utilisateurs().Lire(ANumeroUtilisateur, U);
    return U.Ident;
  }
  void RemplirBase() {
    TXiUtilisateur& U = Utilisateurs();
    U.SetNumeroSuperviseur(CreerUtilisateur(u"SPR", u"MAITRE", GU_SuperUtilisateur));
    FInvite = CreerUtilisateur(u"INV", u"", GU_Invite);
    U.SetNumeroInvite(FInvite);
    FDupont = CreerUtilisateur(u"DUPONT", u"SECRET", GU_Standard);
    FDurand = CreerUtilisateur(u"DURAND", u"CLE", GU_Standard);
    FMartin = CreerUtilisateur(u"MARTIN", u"MDP", GU_Standard);
    FNumeroProfil = CreerProfil(u"Profil", u"49300");
    TypeProfilServeur Profil;
    Profils().Lire(FNumeroProfil, Profil);
    FIdentProfil = Profil.Ident;
    Affecter(FNumeroProfil, FDupont, CreerGroupe(u"Modification", GA_Modif));
    const Cardinal Restreint = CreerGroupe(u"Restreint", GA_ModifRestreinte);
    Affecter(FNumeroProfil, FDurand, Restreint);
    Affecter(FNumeroProfil, FInvite, Restreint);
    Affecter(FNumeroProfil, FMartin, CreerGroupe(u"Consultation", GA_Consult));
  }

  static bool Attendre(const std::function<bool()>& ACondition) { return essai::Attendre(ACondition); }
  static TypeOrdreDecode Recevoir(TPosteEssai& APoste, Cardinal ACode) { return essai::Recevoir(APoste, ACode); }
  // No order of that code came before the answer to a host request sent now (the server
  // answers a connection's orders in turn).
  static bool RienRecu(TPosteEssai& APoste, Cardinal ACode) {
    APoste.Envoyer(CM_DEMANDER_HOST, {});
    Recevoir(APoste, CM_ENVOYER_HOST);
    return !APoste.Prendre(ACode).has_value();
  }
  // A peer connected, its identifier received and its kind announced.
  std::unique_ptr<TPosteEssai> Connecter(TypeGenreProcess AGenre = GP_Client) {
    auto Poste = std::make_unique<TPosteEssai>(FPort);
    const TypeOrdreDecode Ident = Recevoir(*Poste, CM_ENVOYER_IDENT_CONNEXION);
    if (Ident.Donnees.size() == 8) Poste->FIdent = LireIntegerLE(Ident.Donnees.data() + 4);
    TypeEnvoiHostClient H;
    H.Genre = AGenre;
    H.Host = u"poste-essai";
    TBytes Octets(TypeEnvoiHostClient::TailleOctets);
    H.EcrireOctets(Octets.data());
    Poste->Envoyer(CM_ENVOYER_HOST, Octets);
    Recevoir(*Poste, CM_ENVOYER_HOST);
    return Poste;
  }
  TypeClientIP Enregistrement(const TPosteEssai& APoste) const {
    TypeClientIP Client;
    FServeur->Tcp()->ChercherClient(APoste.FIdent, Client);
    return Client;
  }

  // 0x40101 with the block of the credentials' identification key: the answer.
  static TypeOrdreDecode DemanderIdentification(TPosteEssai& APoste, const TypeCredentiels& AC,
                                                TypeModeDeLogin AMode = ML_ModeAdministratif) {
    APoste.Envoyer(CM_DEMANDER_IDENTIFICATION, DonneesIdentification(APoste, AC, AMode));
    return Recevoir(APoste, CM_REPONSE_IDENTIFICATION);
  }
  // The data of 0x40101: the mode, then the peer's mask ciphered with the identification key.
  static TBytes DonneesIdentification(TPosteEssai& APoste, const TypeCredentiels& AC, TypeModeDeLogin AMode) {
    for (size_t I = 0; I < APoste.FMasque.size(); ++I) APoste.FMasque[I] = static_cast<Byte>(7 * I + 3);
    TBytes Donnees{static_cast<Byte>(AMode)};
    const TBytes Bloc = TChiffreurClientServeur(AC.L, AC.LE).Chiffrer(APoste.FMasque.data(), APoste.FMasque.size());
    Donnees.insert(Donnees.end(), Bloc.begin(), Bloc.end());
    return Donnees;
  }
  // Its result (0 identified, 4 refused).
  static Byte Identifier(TPosteEssai& APoste, const TypeCredentiels& AC, TypeModeDeLogin AMode = ML_ModeAdministratif) {
    const TypeOrdreDecode R = DemanderIdentification(APoste, AC, AMode);
    return R.Donnees.size() == 154 ? R.Donnees[80] : 0xFF;
  }
  // 0x40103 answering the challenge with the authentication key: the answer's result; on
  // success the peer ciphers with the session key it gave.
  static Byte Authentifier(TPosteEssai& APoste, const TypeCredentiels& AC, const TypeOrdreDecode& AIdentification) {
    TChiffreurClientServeur Chiffreur(AC.L, AC.M, AC.LE, AC.ME);
    TypeChallenge Challenge{};
    EXPECT_TRUE(Chiffreur.TryDechiffrer(AIdentification.Donnees.data() + 82, 72, Challenge.data(), Challenge.size()));
    Byte Clair[48];
    MasquerDonnees(Challenge.data(), APoste.FMasque, Clair);
    Byte Propres[16];
    for (Byte I = 0; I < 16; ++I) Propres[I] = static_cast<Byte>(0xA0 + I);
    std::memcpy(Clair + 32, Propres, 16);
    APoste.Envoyer(CM_DEMANDER_AUTHENTIFICATION, Chiffreur.Chiffrer(Clair, sizeof Clair));
    const TypeOrdreDecode R = Recevoir(APoste, CM_REPONSE_AUTHENTIFICATION);
    if (R.Donnees.size() != 342) return 0xFF;
    if (R.Donnees[0] == 0) {
      // The server proves that it read our 16 bytes, and gives the key under our credentials.
      EXPECT_TRUE(VerifierDonneesMasquees(Propres, APoste.FMasque, R.Donnees.data() + 12));
      Byte Cle[TypeChaineCourte60::TailleOctets];
      EXPECT_TRUE(Chiffreur.TryDechiffrer(R.Donnees.data() + 172, 168, Cle, sizeof Cle));
      TypeChaineCourte60 Texte;
      Texte.LireOctets(Cle);
      APoste.Chiffrer(Texte.EnChaine());
    }
    return R.Donnees[0];
  }
  // 0x40003 answer: (status, result).
  static std::pair<Byte, Byte> Loguer(TPosteEssai& APoste, Cardinal AProfil, TypeStatutConnection AStatut) {
    TBytes Donnees(8, 0);
    EcrireCardinalLE(Donnees.data(), AProfil);
    Donnees[4] = static_cast<Byte>(AStatut);
    APoste.Envoyer(CM_DEMANDER_LOGIN, Donnees);
    const TypeOrdreDecode R = Recevoir(APoste, CM_REPONSE_LOGIN);
    if (R.Donnees.size() != 2) return {0xFF, 0xFF};
    return {R.Donnees[0], R.Donnees[1]};
  }
  // A peer identified, authenticated and, with a status, logged in.
  std::unique_ptr<TPosteEssai> PosteAuthentifie(const TypeCredentiels& AC, TypeGenreProcess AGenre = GP_Client,
                                                TypeModeDeLogin AMode = ML_ModeAdministratif) {
    auto Poste = Connecter(AGenre);
    const TypeOrdreDecode R = DemanderIdentification(*Poste, AC, AMode);
    EXPECT_EQ(R.Donnees.size(), 154u);
    if (R.Donnees.size() != 154 || R.Donnees[80] != 0) {
      ADD_FAILURE() << "identification refused";
      return Poste;
    }
    EXPECT_EQ(Authentifier(*Poste, AC, R), 0);
    return Poste;
  }
  std::unique_ptr<TPosteEssai> PosteLogue(const TypeCredentiels& AC, Cardinal AProfil = 0) {
    auto Poste = PosteAuthentifie(AC);
    EXPECT_EQ(Loguer(*Poste, AProfil, DemandeModif), std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
    return Poste;
  }
  // The number carried back by a request's answer, and the answer's class.
  static Cardinal Reponse(const TypeOrdreDecode& AReponse, String& AClasse) {
    if (AReponse.Donnees.size() < TypeEnteteReponseOrdreReseau::TailleOctets) return 0;
    TypeEnteteReponseOrdreReseau Entete;
    Entete.LireOctets(AReponse.Donnees.data());
    // Class names travel upper-cased.
    AClasse = Entete.NomClasse.EnChaine();
    if (AClasse != u"TREQUETEESSAISERVEUR") return 0;
    const TBytes Octets(AReponse.Donnees.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, AReponse.Donnees.end());
    const TObjetPossede Objet(Construire<TRequeteEssaiServeur>(TRef<IInterlocuteur>()));
    auto* O = dynamic_cast<TRequeteEssaiServeur*>(Objet.get());
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(O, Octets, Resultat);
    return O->GetNombre();
  }
  // The header of a network order that the server sent (empty when the data are too short).
  static TypeEnteteRequeteOrdreReseau EnteteRequete(const TypeOrdreDecode& AOrdre) {
    TypeEnteteRequeteOrdreReseau Entete;
    EXPECT_GE(AOrdre.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
    if (AOrdre.Donnees.size() >= TypeEnteteRequeteOrdreReseau::TailleOctets) Entete.LireOctets(AOrdre.Donnees.data());
    return Entete;
  }
  static bool Contient(const TBytes& AOctets, const std::string& ATexte) {
    return std::search(AOctets.begin(), AOctets.end(), ATexte.begin(), ATexte.end()) != AOctets.end();
  }
  Cardinal PointsAdresseLocale() const {
    auto& Table = const_cast<TXiBlackListageCSIP&>(FServeur->BlackListage().TableBlackListageCSIP());
    TypeBlackListageCSIP Entree;
    const Cardinal Numero = Table.Chercher(LireAdresseIP(u"127.0.0.1"), u"");
    return Numero && Table.LireSiExiste(Numero, Entree) ? Entree.PointBlackList : 0;
  }

  TRef<TStoreUtilisateursEssai> FStore;
  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  std::unique_ptr<TQvServeurDonnees> FServeur;
  Word FPort = 0;
  Cardinal FInvite = 0, FDupont = 0, FDurand = 0, FMartin = 0;
  Cardinal FNumeroProfil = 0, FIdentProfil = 0;
};

// ---------------------------------------------------------------------------------------------

TEST_F(ServeurQv, UnPosteSIdentifieSAuthentifieSeLogueEtParleChiffre) {
  auto Poste = Connecter();
  const TypeCredentiels Dupont = Personne(u"DUPONT", u"SECRET");
  for (size_t I = 0; I < Poste->FMasque.size(); ++I) Poste->FMasque[I] = static_cast<Byte>(I * 5);
  TBytes Donnees{ML_ModeAdministratif};
  const TBytes Bloc = TChiffreurClientServeur(Dupont.L, Dupont.LE).Chiffrer(Poste->FMasque.data(), 16);
  Donnees.insert(Donnees.end(), Bloc.begin(), Bloc.end());
  Poste->Envoyer(CM_DEMANDER_IDENTIFICATION, Donnees);
  const TypeOrdreDecode Identification = Recevoir(*Poste, CM_REPONSE_IDENTIFICATION);
  ASSERT_EQ(Identification.Donnees.size(), 154u);
  EXPECT_EQ(Identification.Donnees[80], 0);
  EXPECT_EQ(LireCardinalLE(Identification.Donnees.data() + 4), Ident(FDupont));
  EXPECT_EQ(Enregistrement(*Poste).StrIdentiteClient, u"DUPONT nom (DUPONT)");
  EXPECT_EQ(Enregistrement(*Poste).Statut, NonAutorise);

  ASSERT_EQ(Authentifier(*Poste, Dupont, Identification), 0);
  const TypeClientIP Client = Enregistrement(*Poste);
  EXPECT_TRUE(Client.InfosFluxDonnees.EstChiffre(CFluxEmission));
  EXPECT_TRUE(Client.InfosFluxDonnees.EstChiffre(CFluxReception));
  EXPECT_EQ(Client.InfosFluxDonnees.Cle(CFluxReception), Poste->FCle);
  // The connection's points are given back after the authentication.
  EXPECT_FALSE(Client.PointsBlackListageConnexionARecuperer);

  // From here the frames are ciphered both ways: the login answer is read with the key.
  EXPECT_EQ(Loguer(*Poste, 0, DemandeModif), std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
  EXPECT_EQ(Enregistrement(*Poste).Statut, AutoriseModif);
  EXPECT_EQ(Poste->FDecodeur.NombreTramesRejetees(), 0u);

  // A request runs under the identity of the connection's user, restored afterwards, inside
  // the published base's network processing.
  const TRef<TBaseEssaiServeur> Base = Creer<TBaseEssaiServeur>();
  FServeur->SetBaseDeDonnees(TRef<IBaseDeDonnees>(Base.get()));
  FServeur->SurDebutRequete = [&] { Base->FJournal += u"<"; };
  FServeur->SurFinRequete = [&] { Base->FJournal += u">"; };
  GIdentiteServeurEssai = {NonAutorise, 0, 0, 4242};
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(41));
  String Classe;
  EXPECT_EQ(Reponse(Recevoir(*Poste, CM_REPONDRE_OrdreReseau), Classe), 42u);
  EXPECT_EQ(GIdentiteVueParRequete, (TypeIdentiteConnectee{AutoriseModif, 0, 0, Ident(FDupont)}));
  EXPECT_EQ(GIdentiteServeurEssai, (TypeIdentiteConnectee{NonAutorise, 0, 0, 4242}));
  EXPECT_EQ(Base->FJournal, u"<[]>");
  // A second request: its start and end are the same clear frames, ciphered again under the
  // digest the transport kept from the first (a wrong one would get them dropped).
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(41));
  EXPECT_EQ(Reponse(Recevoir(*Poste, CM_REPONDRE_OrdreReseau), Classe), 42u);
  EXPECT_EQ(Base->FJournal, u"<[]><[]>");
  FServeur->SetBaseDeDonnees({});
  // The start and end of each request were told to the logged-in connections.
  for (int I = 0; I < 2; ++I) {
    Recevoir(*Poste, CM_DEBUT_REQUETE);
    Recevoir(*Poste, CM_FIN_REQUETE);
  }
  EXPECT_EQ(Poste->FDecodeur.NombreTramesRejetees(), 0u);

  // The cancellation brings the connection back to clear and not logged in. Written in one go
  // with the next identification: that one, clear, is read under the context given back.
  TBytes Deux = ConstruireTrameChiffree(ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_ANNULER_LOGIN, nullptr, 0)),
                                        Poste->FCle);
  Poste->Chiffrer(u"");
  const TBytes DonneesSuivante = DonneesIdentification(*Poste, Dupont, ML_ModeAdministratif);
  const TBytes Suivante = ConstruireTrameClaire(
      ConstruireOrdre({0, GE_Unique}, CM_DEMANDER_IDENTIFICATION, DonneesSuivante.data(), DonneesSuivante.size()));
  Deux.insert(Deux.end(), Suivante.begin(), Suivante.end());
  Poste->EnvoyerBrut(Deux);
  const TypeOrdreDecode Nouvelle = Recevoir(*Poste, CM_REPONSE_IDENTIFICATION);
  ASSERT_EQ(Nouvelle.Donnees.size(), 154u);
  EXPECT_EQ(Nouvelle.Donnees[80], 0);
  EXPECT_EQ(Enregistrement(*Poste).Statut, NonAutorise);
  EXPECT_FALSE(Enregistrement(*Poste).InfosFluxDonnees.EstChiffre(CFluxReception));
}

// Once authenticated (logged in or not yet), a connection keeps its identity until it cancels
// its login: an identification as the supervisor, which needs only his login, is refused and
// changes nothing, and so is another authentication; the login and the next order are still
// DUPONT's.
TEST_F(ServeurQv, UnPosteAuthentifieNeSIdentifiePasDeNouveauSansAnnulerSonLogin) {
  const TypeCredentiels Dupont = Personne(u"DUPONT", u"SECRET");
  for (const bool Logue : {true, false}) {
    SCOPED_TRACE(Logue ? "logué" : "authentifié");
    auto Poste = PosteAuthentifie(Dupont);
    if (Logue) {
      ASSERT_EQ(Loguer(*Poste, 0, DemandeModif), std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
    }
    const TypeClientIP Avant = Enregistrement(*Poste);

    const TypeOrdreDecode Refus = DemanderIdentification(*Poste, Personne(u"SPR", u""));
    ASSERT_EQ(Refus.Donnees.size(), 154u);
    EXPECT_EQ(Refus.Donnees[80], 4);
    EXPECT_EQ(LireCardinalLE(Refus.Donnees.data() + 4), 0u) << "a refusal names no one";
    // Another authentication, even as himself, is refused as well.
    const TypeOrdreDecode Identification = DemanderIdentification(*Poste, Dupont);
    EXPECT_EQ(Identification.Donnees[80], 4);
    Poste->Envoyer(CM_DEMANDER_AUTHENTIFICATION, TBytes(80, 0x11));
    const TypeOrdreDecode Authentification = Recevoir(*Poste, CM_REPONSE_AUTHENTIFICATION);
    ASSERT_EQ(Authentification.Donnees.size(), 342u);
    EXPECT_EQ(Authentification.Donnees[0], 3);

    const TypeClientIP Apres = Enregistrement(*Poste);
    EXPECT_EQ(Apres.IdentUtilisateur, Ident(FDupont));
    EXPECT_EQ(Apres.Login.GetValeur(), Avant.Login.GetValeur());
    EXPECT_EQ(Apres.MotDePasse.GetValeur(), Avant.MotDePasse.GetValeur());
    EXPECT_EQ(Apres.StrIdentiteClient, Avant.StrIdentiteClient);
    EXPECT_EQ(Apres.Challenge, Avant.Challenge);
    EXPECT_EQ(Apres.Masque, Avant.Masque);
    EXPECT_EQ(Apres.Statut, Avant.Statut);
    EXPECT_EQ(Apres.NbEchecsConnexionConsecutifs, Avant.NbEchecsConnexionConsecutifs);
    EXPECT_EQ(Apres.InfosFluxDonnees.Cle(CFluxReception), Poste->FCle);

    if (!Logue) {
      ASSERT_EQ(Loguer(*Poste, 0, DemandeModif), std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
    }
    EXPECT_EQ(Enregistrement(*Poste).IdentUtilisateur, Ident(FDupont));
    Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(1));
    String Classe;
    EXPECT_EQ(Reponse(Recevoir(*Poste, CM_REPONDRE_OrdreReseau), Classe), 2u);
    EXPECT_EQ(GIdentiteVueParRequete, (TypeIdentiteConnectee{AutoriseModif, 0, 0, Ident(FDupont)}));
  }
}

TEST_F(ServeurQv, LesLoginsSelonLeProfilLeGroupeEtLeStatutDemande) {
  struct TCas {
    const char* Nom;
    TypeCredentiels Credentiels;
    TypeGenreProcess Genre;
    bool AvecProfil;
    TypeStatutConnection Demande;
    TypeStatutConnection Statut;
    TypeResultatReponseLogin Resultat;
  };
  const TCas Cas[] = {
      {"profil 0, groupe de consultation", Personne(u"MARTIN", u"MDP"), GP_Client, false, DemandeModif, AutoriseModif,
       LoginOk},
      {"statut accordé demandé directement", Personne(u"DUPONT", u"SECRET"), GP_Client, false, AutoriseConsult,
       NonAutorise, UtilisateurDejaLogue},
      {"processus INV en modification", Processus(u"DUPONT", u"SECRET"), GP_Serveur, false, DemandeModif, NonAutorise,
       MotDePasseIncorrect},
      {"groupe de modification", Personne(u"DUPONT", u"SECRET"), GP_Client, true, DemandeModif, AutoriseModif, LoginOk},
      {"groupe restreint, pas invité", Personne(u"DURAND", u"CLE"), GP_Client, true, DemandeModif, NonAutorise,
       ConnexionRefusee},
      {"groupe de consultation en modification", Personne(u"MARTIN", u"MDP"), GP_Client, true, DemandeModif,
       NonAutorise, MotDePasseIncorrect},
      {"groupe de consultation, demande automatique", Personne(u"MARTIN", u"MDP"), GP_Client, true, DemandeAutomatique,
       AutoriseConsult, LoginOk},
      {"service web du groupe de consultation", Personne(u"MARTIN", u"MDP"), GP_ServiceWeb, true, DemandeModif,
       AutoriseModif, MotDePasseIncorrect},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    auto Poste = PosteAuthentifie(C.Credentiels, C.Genre);
    const Cardinal PointsAvant = PointsAdresseLocale();
    EXPECT_EQ(Loguer(*Poste, C.AvecProfil ? FIdentProfil : 0, C.Demande),
              std::make_pair(Byte(C.Statut), Byte(C.Resultat)));
    const TypeClientIP Client = Enregistrement(*Poste);
    EXPECT_EQ(Client.Statut, C.Statut);
    // A client program logged in follows the published base (its notifications reach it); a
    // refused one, or another kind of peer, does not.
    EXPECT_EQ(Client.GenreBaseDemandee, EstStatutLogue(C.Statut) && C.Genre == GP_Client ? GBD_BasePubliee : GBD_Nul);
    // A refused login keeps no login on the connection.
    if (!EstStatutLogue(C.Statut)) {
      EXPECT_TRUE(Client.Login.GetValeur().empty());
    }
    // The process that logs in as the guest is charged a failed identification.
    if (C.Genre == GP_Serveur) {
      EXPECT_EQ(PointsAdresseLocale(), PointsAvant + 100);
    }
  }
}

TEST_F(ServeurQv, UnLoginSansAuthentificationOuDUnUtilisateurDisparuEstRefuse) {
  // Identified only: the connection never proved the password.
  auto Identifie = Connecter();
  ASSERT_EQ(Identifier(*Identifie, Personne(u"DUPONT", u"SECRET")), 0);
  EXPECT_EQ(Loguer(*Identifie, 0, DemandeModif), std::make_pair(Byte(NonAutorise), Byte(ConnexionRefusee)));
  // Authenticated, then the user is deleted before the login: unknown, even with profile 0.
  auto Poste = PosteAuthentifie(Personne(u"MARTIN", u"MDP"));
  Affectations().Supprimer(Affectations().AffectationsDeUtilisateur(FMartin)[0]);
  Utilisateurs().Supprimer(FMartin);
  EXPECT_EQ(Loguer(*Poste, 0, DemandeModif), std::make_pair(Byte(NonAutorise), Byte(LoginInconnu)));
  // An authentication with a wrong password is answered 3.
  auto Faux = Connecter();
  const TypeCredentiels Dupont = Personne(u"DUPONT", u"SECRET");
  ASSERT_EQ(Identifier(*Faux, Dupont), 0);
  TChiffreurClientServeur Mauvais(Dupont.L, MotDePasse(u"AUTRE"), Dupont.LE, Dupont.ME);
  Byte Clair[48] = {};
  Faux->Envoyer(CM_DEMANDER_AUTHENTIFICATION, Mauvais.Chiffrer(Clair, sizeof Clair));
  const TypeOrdreDecode A = Recevoir(*Faux, CM_REPONSE_AUTHENTIFICATION);
  ASSERT_EQ(A.Donnees.size(), 342u);
  EXPECT_EQ(A.Donnees[0], 3);
  EXPECT_EQ(Enregistrement(*Faux).NbEchecsConnexionConsecutifs, 1u);
  EXPECT_FALSE(Enregistrement(*Faux).InfosFluxDonnees.EstChiffre(CFluxReception));
}

TEST_F(ServeurQv, UnPersonnelAgitCommeLInviteEtUnProcessusCommeLUtilisateurIdentifie) {
  const TypeCredentiels Personnel{Login(u"INV"), MotDePasse(u""), Login(u"PERSO1"), MotDePasse(u"PW1")};
  Cardinal Correspondances = 1;
  FServeur->SurIdentifierClientEtendu = [&](const Byte* ABloc, Cardinal ATaille, TypeModeDeLogin AMode,
                                            TypeIdentificationClient& AId) -> Cardinal {
    EXPECT_EQ(AMode, ML_VieScolaire);
    EXPECT_EQ(AId.IdentUtilisateur, Ident(FInvite));
    if (!TChiffreurClientServeur(AId.Login, Personnel.LE).TryDechiffrer(ABloc, ATaille, AId.Masque.data(), 16)) return 0;
    AId.GenreUtilisateur = 2;
    AId.LoginEtendu = Personnel.LE;
    AId.MotDePasseEtendu = Personnel.ME;
    AId.IdentEtendu = 77;
    return Correspondances;
  };
  FServeur->SurVerifierAccesRestreint = [](Cardinal AIdentEtendu, const TypeLoginCrypte& ALogin,
                                           TypeResultatReponseLogin& AResultat) {
    AResultat = LoginOk;
    return AIdentEtendu == 77 && ALogin.GetValeur() == u"PERSO1";
  };
  auto Poste = PosteAuthentifie(Personnel, GP_Client, ML_VieScolaire);
  EXPECT_EQ(Loguer(*Poste, FIdentProfil, DemandeModifRestreinte),
            std::make_pair(Byte(AutoriseModifRestreinte), Byte(LoginOk)));
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(1));
  String Classe;
  EXPECT_EQ(Reponse(Recevoir(*Poste, CM_REPONDRE_OrdreReseau), Classe), 2u);
  // The guest, never the supervisor.
  EXPECT_EQ(GIdentiteVueParRequete, (TypeIdentiteConnectee{AutoriseModifRestreinte, 2, 77, Ident(FInvite)}));

  // A process acts as the user it identified as, not as the supervisor.
  auto Serveur = PosteAuthentifie(Processus(u"DUPONT", u"SECRET"), GP_Serveur);
  EXPECT_EQ(Loguer(*Serveur, 0, DemandeModifRestreinte), std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
  Serveur->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(5));
  EXPECT_EQ(Reponse(Recevoir(*Serveur, CM_REPONDRE_OrdreReseau), Classe), 6u);
  EXPECT_EQ(GIdentiteVueParRequete, (TypeIdentiteConnectee{AutoriseModif, 0, 0, Ident(FDupont)}));

  // Two persons matching one block: refused as with none.
  Correspondances = 2;
  auto Double = Connecter();
  EXPECT_EQ(Identifier(*Double, Personnel, ML_VieScolaire), 4);
}

// An order is handled over its connection's record where the transport keeps it: no copy of the
// record on its way, and it runs under the identity the connection holds since its login.
TEST_F(ServeurQv, UnOrdreSeTraiteSurLEnregistrementDeSaConnexionSansLeCopier) {
  auto Serveur = PosteAuthentifie(Processus(u"DUPONT", u"SECRET"), GP_Serveur);
  ASSERT_EQ(Loguer(*Serveur, 0, DemandeModifRestreinte), std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
  const uint64_t CopiesAvant = TCompteurCopiesClient::Copies;
  Serveur->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(5));
  String Classe;
  EXPECT_EQ(Reponse(Recevoir(*Serveur, CM_REPONDRE_OrdreReseau), Classe), 6u);
  EXPECT_EQ(TCompteurCopiesClient::Copies - CopiesAvant, 0u);
  EXPECT_EQ(GIdentiteVueParRequete, (TypeIdentiteConnectee{AutoriseModif, 0, 0, Ident(FDupont)}));
}

TEST_F(ServeurQv, LaDixiemeIdentificationEchoueeFermeLIdentificationEtUnBlocMalFormeEstUneErreur) {
  auto Poste = Connecter();
  // A block whose sizes disagree: an exchange error, counted, without answer; the connection
  // goes on.
  TBytes Corrompu(60, 0x5A);
  Corrompu[0] = ML_ModeAdministratif;
  Poste->Envoyer(CM_DEMANDER_IDENTIFICATION, Corrompu);
  ASSERT_TRUE(Attendre([&] { return Enregistrement(*Poste).NbEchecsConnexionConsecutifs == 1; }));
  EXPECT_GE(PointsAdresseLocale(), 500u);
  // A mode that the protocol does not know fails even with a known login.
  EXPECT_EQ(Identifier(*Poste, Personne(u"DUPONT", u"SECRET"), static_cast<TypeModeDeLogin>(200)), 4);
  for (int I = 3; I <= 10; ++I) EXPECT_EQ(Identifier(*Poste, Personne(u"PERSONNE", u"")), 4) << I;
  EXPECT_EQ(Enregistrement(*Poste).NbEchecsConnexionConsecutifs, 10u);
  // From now on even the right credentials are refused, and the count stays.
  EXPECT_EQ(Identifier(*Poste, Personne(u"DUPONT", u"SECRET")), 4);
  EXPECT_EQ(Enregistrement(*Poste).NbEchecsConnexionConsecutifs, 10u);
  EXPECT_EQ(Enregistrement(*Poste).IdentUtilisateur, 0u);
  // Another connection is not concerned.
  auto Autre = Connecter();
  EXPECT_EQ(Identifier(*Autre, Personne(u"DUPONT", u"SECRET")), 0);
}

// A user without a password, as the built-in users are until theirs is set, is never found by
// the identification; once his password is set he is.
TEST_F(ServeurQv, UnUtilisateurSansMotDePasseNEstJamaisIdentifie) {
  const Cardinal Spr = Utilisateurs().NumeroSuperviseur();
  TypeUtilisateur U;
  Utilisateurs().Lire(Spr, U);
  U.MotDePasse.SetValeur(u"");
  Utilisateurs().Modifier(Spr, U);
  CreerUtilisateur(u"VIDE", u"", GU_Standard);
  auto Poste = Connecter();
  for (const char16_t* Login : {u"SPR", u"VIDE"})
    EXPECT_EQ(Identifier(*Poste, Personne(Login, u"")), 4) << StringVersUtf8(Login);
  U.MotDePasse.SetValeur(u"MAITRE");
  Utilisateurs().Modifier(Spr, U);
  EXPECT_EQ(Identifier(*Poste, Personne(u"SPR", u"MAITRE")), 0);
}

TEST_F(ServeurQv, LesRequetesRefuseesIgnoreesOuNonRetransmises) {
  // Before the login: refused with the forced answer, not processed.
  auto Anonyme = Connecter();
  Anonyme->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(1));
  String Classe;
  Reponse(Recevoir(*Anonyme, CM_REPONDRE_OrdreReseau), Classe);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");

  auto Poste = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  // A logged-in connection whose frames are clear is refused as well.
  TypeClientIP Client;
  const Cardinal Numero = FServeur->Tcp()->ChercherClient(Poste->FIdent, Client);
  const TypeInfosFluxDonnees Chiffre = Client.InfosFluxDonnees;
  Client.InfosFluxDonnees.InitialiserClair();
  FServeur->Tcp()->ModifierClient(Numero, Client, false);
  const String Cle = Poste->FCle;
  Poste->Chiffrer(u"");
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(2));
  Reponse(Recevoir(*Poste, CM_REPONDRE_OrdreReseau), Classe);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");
  Client.InfosFluxDonnees = Chiffre;
  FServeur->Tcp()->ModifierClient(Numero, Client, false);
  Poste->Chiffrer(Cle);
  EXPECT_EQ(GRequetesTraitees, 0);

  // A request addressed to every connection is ignored; the next one is answered.
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(10), 0, GE_TousConnectes);
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(20));
  EXPECT_EQ(Reponse(Recevoir(*Poste, CM_REPONDRE_OrdreReseau), Classe), 21u);
  EXPECT_EQ(GRequetesTraitees, 1);

  // An order of a class that nobody here knows is answered with the exception that says so.
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(30, true, u"TClasseInconnueEssai"));
  const TypeOrdreDecode R = Recevoir(*Poste, CM_REPONDRE_OrdreReseau);
  Reponse(R, Classe);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");
  EXPECT_TRUE(Contient(R.Donnees, "Impossible de retransmettre"));
}

TEST_F(ServeurQv, LeModeExclusifEtSesAutorisations) {
  auto A = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  auto B = PosteLogue(Personne(u"SPR", u"MAITRE"));
  // Both work on the published base: the locks concern them.
  FServeur->SignalerChargementBase(A->FIdent, GBD_BasePubliee, u"");
  FServeur->SignalerChargementBase(B->FIdent, GBD_BasePubliee, u"");
  EXPECT_EQ(Enregistrement(*A).GenreBaseDemandee, GBD_BasePubliee);
  // An action that the protocol does not know is refused.
  A->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, {200});
  EXPECT_EQ(Recevoir(*A, CM_REPONSE_MODE_EXCLUSIF).Donnees, TBytes{0});
  A->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, {1});
  EXPECT_EQ(Recevoir(*A, CM_REPONSE_MODE_EXCLUSIF).Donnees, TBytes{1});
  EXPECT_TRUE(FServeur->ModeExclusif());
  EXPECT_EQ(FServeur->Tcp()->IdentDemandeurModeExclusif, A->FIdent);
  EXPECT_EQ(FServeur->Tcp()->ActionModeExclusif, AE_ChangementConnexion);
  B->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, {1});
  EXPECT_EQ(Recevoir(*B, CM_REPONSE_MODE_EXCLUSIF).Donnees, TBytes{0});
  // Requests wait for the end of the exclusive mode, unless the data module says otherwise.
  String Classe;
  B->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(1));
  Reponse(Recevoir(*B, CM_REPONDRE_OrdreReseau), Classe);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");
  FServeur->SurTraitementOrdreReseauAutorise = [&](Integer AIdent, const String&, Integer, Integer) {
    return AIdent == A->FIdent;
  };
  A->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(5));
  EXPECT_EQ(Reponse(Recevoir(*A, CM_REPONDRE_OrdreReseau), Classe), 6u);
  // Leaving without validation locks the holder: nobody gets the mode until it is unlocked.
  A->Envoyer(CM_QUITTER_MODE_EXCLUSIF, {0, 0});
  EXPECT_EQ(Recevoir(*A, CM_REPONSE_QUITTER_MODE_EXCLUSIF).Donnees, TBytes{1});
  EXPECT_FALSE(FServeur->ModeExclusif());
  EXPECT_TRUE(FServeur->ModeExclusifVerrouille());
  B->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, {1});
  EXPECT_EQ(Recevoir(*B, CM_REPONSE_MODE_EXCLUSIF).Donnees, TBytes{0});
  FServeur->DeverrouillerModeExclusif(0);
  EXPECT_FALSE(FServeur->ModeExclusifVerrouille());
  B->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, {1});
  EXPECT_EQ(Recevoir(*B, CM_REPONSE_MODE_EXCLUSIF).Donnees, TBytes{1});
  // A connection that is not logged in is not answered: its next order is.
  auto Anonyme = Connecter();
  Anonyme->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, {1});
  EXPECT_TRUE(RienRecu(*Anonyme, CM_REPONSE_MODE_EXCLUSIF));
}

TEST_F(ServeurQv, LesMessagesSansDestinataireSontRelayesAuxAutres) {
  auto A = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  auto B = PosteLogue(Personne(u"SPR", u"MAITRE"));
  auto Envoyer = [&](Integer ADestinataire, const String& ATexte) {
    TypeMessageStr M;
    M.Destinataire = ADestinataire;
    M.UtilisateurEmet = Login(u"DUPONT");
    M.UtilisateurDest = Login(u"PERSONNE");
    M.Msg = ATexte;
    TBytes Octets(TypeMessageStr::TailleOctets);
    M.EcrireOctets(Octets.data());
    A->Envoyer(CM_ENVOYER_MESSAGE, Octets);
  };
  Envoyer(B->FIdent, u"adressé");
  Envoyer(0, u"à tous");
  const TypeOrdreDecode R = Recevoir(*B, CM_ENVOYER_MESSAGE);
  ASSERT_EQ(R.Donnees.size(), TypeMessageStr::TailleOctets);
  TypeMessageStr Recu;
  Recu.LireOctets(R.Donnees.data());
  // The addressed one came first and was not forwarded.
  EXPECT_EQ(Recu.Msg.EnChaine(), u"à tous");
  EXPECT_FALSE(B->Prendre(CM_ENVOYER_MESSAGE).has_value());
  // The sender is not sent its own message.
  EXPECT_FALSE(A->Prendre(CM_ENVOYER_MESSAGE).has_value());
}

TEST_F(ServeurQv, UnChangementDeLaBaseUtilisateursVaAuxSeulsClientsLogues) {
  auto Logue = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  auto Anonyme = Connecter();
  int Evenements = 0;
  FServeur->SurChangementUtilisateurs = [&](Integer, Cardinal) { ++Evenements; };
  TypeUtilisateur Martin;
  Utilisateurs().Lire(FMartin, Martin);
  Martin.Email = u"martin@exemple.fr";
  Utilisateurs().Modifier(FMartin, Martin);
  NotifierChangementUtilisateurs().Notifier(GM_Modification, Martin.Ident, &Utilisateurs());
  EXPECT_EQ(Evenements, 1);
  const TypeOrdreDecode R = Recevoir(*Logue, CM_ENVOYER_OrdreReseau);
  const TypeEnteteRequeteOrdreReseau Entete = EnteteRequete(R);
  EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TORDREMODIFICATIONUTILISATEUR");
  EXPECT_EQ(Entete.GenreInterlocuteur, CTypeClientBaseUtilisateurs);
  EXPECT_TRUE(Contient(R.Donnees, "martin@exemple.fr"));
  EXPECT_TRUE(RienRecu(*Anonyme, CM_ENVOYER_OrdreReseau));
}

// A broadcast marked for administrators (the secrets among the modification commands) reaches
// the logged-in administrators' connections only; what goes on the wire is an ordinary
// broadcast to the logged-in, without the mark. Other broadcasts still reach everyone.
TEST_F(ServeurQv, UneDiffusionReserveeNeVaQuAuxAdministrateursLogues) {
  auto Administrateur = PosteLogue(Personne(u"SPR", u"MAITRE"));
  auto Utilisateur = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  auto Anonyme = Connecter();
  const TRef<IInterlocuteur> Diffusion = FGestionnaire->GetInterlocuteur(CTypeClientBaseUtilisateurs);
  auto Diffuser = [&](Integer AAutorisations) {
    auto* Ordre = Construire<TRequeteEssaiServeur>(Diffusion);
    const TObjetPossede Objet(Ordre);
    TRef<IResultat> Resultat;
    Ordre->Executer(&TComportementAsynchrone::Instance(), AAutorisations, Resultat);
  };
  auto Suivant = [](TPosteEssai& APoste) { return EnteteRequete(Recevoir(APoste, CM_ENVOYER_OrdreReseau)); };
  Diffuser(0x40 | CAutorisationAdministrateursSeulement);
  Diffuser(0x20);
  const TypeEnteteRequeteOrdreReseau Reservee = Suivant(*Administrateur);
  EXPECT_EQ(Reservee.AutorisationsSpeciales, 0x40u);
  EXPECT_EQ(Reservee.Destinataire, (TypeInfosEchange{0, GE_TousLogues}));
  EXPECT_EQ(Suivant(*Administrateur).AutorisationsSpeciales, 0x20u);
  for (TPosteEssai* Poste : {Utilisateur.get(), Anonyme.get()}) {
    EXPECT_EQ(Suivant(*Poste).AutorisationsSpeciales, 0x20u);
    EXPECT_TRUE(RienRecu(*Poste, CM_ENVOYER_OrdreReseau));
  }
  // A transport that cannot tell administrators sends such a broadcast to nobody.
  FServeur->Tcp()->EstClientAdministrateur = nullptr;
  Diffuser(CAutorisationAdministrateursSeulement);
  EXPECT_TRUE(RienRecu(*Administrateur, CM_ENVOYER_OrdreReseau));
}

TEST_F(ServeurQv, LesCommandesDesBasesNeViennentQueDUnAdministrateurEtPourSaConnexion) {
  auto Utilisateur = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  auto Superviseur = PosteLogue(Personne(u"SPR", u"MAITRE"));
  // Both start without a base (a client program logged in follows the published base).
  FServeur->SignalerChargementBase(Utilisateur->FIdent, GBD_Nul, u"");
  FServeur->SignalerChargementBase(Superviseur->FIdent, GBD_Nul, u"");
  String Classe;
  auto Envoyer = [](TPosteEssai& APoste, TOrdreReseau* AOrdre, bool ASynchrone) {
    const TObjetPossede Objet(AOrdre);
    APoste.Envoyer(CM_ENVOYER_OrdreReseau, RequeteOrdre(*AOrdre, ASynchrone));
  };
  // The users base (every login and password) goes to an administrator only.
  Envoyer(*Utilisateur, Construire<TCommandeRecupererBaseUtilisateurs>(TRef<IInterlocuteur>(), 1), true);
  const TypeOrdreDecode Refus = Recevoir(*Utilisateur, CM_REPONDRE_OrdreReseau);
  Reponse(Refus, Classe);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");
  EXPECT_TRUE(Contient(Refus.Donnees, "administrateur"));
  Envoyer(*Superviseur, Construire<TCommandeRecupererBaseUtilisateurs>(TRef<IInterlocuteur>(), 1), true);
  Reponse(Recevoir(*Superviseur, CM_REPONDRE_OrdreReseau), Classe);
  EXPECT_EQ(Classe, u"TCOMMANDERECUPERERBASEUTILISATEURS");

  // The base of a connection: the administrator's own, whatever connection the command names;
  // nothing for another user.
  Envoyer(*Utilisateur,
          Construire<TCommandeModificationChargementBase>(TRef<IInterlocuteur>(), Cardinal(Utilisateur->FIdent),
                                                          String(u"Lycee"), GBD_BasePubliee),
          false);
  Envoyer(*Superviseur,
          Construire<TCommandeModificationChargementBase>(TRef<IInterlocuteur>(), Cardinal(Utilisateur->FIdent),
                                                          String(u"Lycee"), GBD_BasePubliee),
          false);
  ASSERT_TRUE(Attendre([&] { return Enregistrement(*Superviseur).GenreBaseDemandee == GBD_BasePubliee; }));
  EXPECT_EQ(Enregistrement(*Superviseur).StrBaseDemandee, u"Lycee");
  EXPECT_EQ(Enregistrement(*Utilisateur).GenreBaseDemandee, GBD_Nul);
  // Anyone logged in says that it left its base.
  FServeur->SignalerChargementBase(Utilisateur->FIdent, GBD_BasePubliee, u"Lycee");
  Envoyer(*Utilisateur, Construire<TCommandeSignalerDechargementBase>(TRef<IInterlocuteur>()), false);
  EXPECT_TRUE(Attendre([&] { return Enregistrement(*Utilisateur).GenreBaseDemandee == GBD_Nul; }));
}

TEST_F(ServeurQv, LeRelaisApprendLaBaseDUneConnexionQuIlPorteEtLesDeconnexions) {
  auto Relais = Connecter(GP_Relais);
  TBytes Reference(4);
  EcrireCardinalLE(Reference.data(), 0x51);
  Relais->Envoyer(CM_DEMANDER_IDENT_CONNEXION, Reference);
  const TypeOrdreDecode Donne = Recevoir(*Relais, CM_ENVOYER_IDENT_CONNEXION);
  ASSERT_EQ(Donne.Donnees.size(), 8u);
  EXPECT_EQ(LireCardinalLE(Donne.Donnees.data()), 0x51u);
  const auto Portee = static_cast<Integer>(LireCardinalLE(Donne.Donnees.data() + 4));
  FServeur->SignalerChargementBase(Portee, GBD_BasePubliee, u"Lycee");
  TypeClientIP Client;
  ASSERT_TRUE(FServeur->ChercherClient(Portee, Client));
  EXPECT_EQ(Client.GenreBaseDemandee, GBD_BasePubliee);
  const TypeEnteteRequeteOrdreReseau Entete = EnteteRequete(Recevoir(*Relais, CM_ENVOYER_OrdreReseau));
  EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TCOMMANDEMODIFICATIONCHARGEMENTBASE");
  EXPECT_EQ(Entete.GenreInterlocuteur, CTypeClientRelais);
  // A kind of base that the relay does not follow is not sent.
  FServeur->SignalerChargementBase(Portee, GBD_BaseArchive, u"Archive");
  FServeur->SignalerChargementBase(Portee, GBD_Nul, u"");
  const TypeOrdreDecode Suivant = Recevoir(*Relais, CM_ENVOYER_OrdreReseau);
  ASSERT_GE(Suivant.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  // The command names the carried connection and the kind, and no text.
  const TObjetPossede Attendue(Construire<TCommandeModificationChargementBase>(
      TRef<IInterlocuteur>(), static_cast<Cardinal>(Portee), String(), GBD_Nul));
  const TBytes Octets(Suivant.Donnees.begin() + TypeEnteteRequeteOrdreReseau::TailleOctets, Suivant.Donnees.end());
  EXPECT_EQ(Octets, TTransportOrdresReseau::EcrireRequete(dynamic_cast<TOrdreReseau*>(Attendue.get())));

  // The carried connection says goodbye: its record goes, the relay stays connected.
  TBytes Deconnexion(TypeDeconnexionApplicatif::TailleOctets);
  TypeDeconnexionApplicatif{}.EcrireOctets(Deconnexion.data());
  Relais->Envoyer(CM_DECONNEXION, Deconnexion, Portee);
  EXPECT_TRUE(Attendre([&] { return !FServeur->ChercherClient(Portee, Client); }));
  EXPECT_TRUE(RienRecu(*Relais, CM_DECONNEXION));
  EXPECT_FALSE(Relais->Ferme());
  // A direct peer that says goodbye is closed.
  auto Direct = Connecter();
  Direct->Envoyer(CM_DECONNEXION, Deconnexion);
  EXPECT_TRUE(Attendre([&] { return Direct->Ferme(); }));
}

TEST_F(ServeurQv, UneRequeteQuiDemandeLArretArreteLeServeurEtRendLIdentite) {
  auto Poste = PosteLogue(Personne(u"DUPONT", u"SECRET"));
  GIdentiteServeurEssai = {NonAutorise, 0, 0, 9};
  Poste->Envoyer(CM_ENVOYER_OrdreReseau, RequeteEssai(667));
  ASSERT_TRUE(Attendre([&] { return !FServeur->EstActif(); }));
  EXPECT_EQ(GRequetesTraitees, 1);
  EXPECT_EQ(GIdentiteServeurEssai, (TypeIdentiteConnectee{NonAutorise, 0, 0, 9}));
}

TEST_F(ServeurQv, LesPortsConfiguresSontLesPremiersDonnes) {
  // The TCP port was first given as "0" by the fixture; the UDP port never.
  FServeur->SetPortTcpServeur(u"49300");
  FServeur->SetPortUdpServeur(u"");
  FServeur->SetPortUdpServeur(u"55000");
  FServeur->SetPortUdpServeur(u"55001");
  EXPECT_EQ(FServeur->GetPortTcpServeur(), u"49300");
  FServeur->AppliquerPortsConfigures();
  EXPECT_EQ(FServeur->GetPortTcpServeur(), u"0");
  EXPECT_EQ(FServeur->GetPortUdpServeur(), u"55000");
}

}  // namespace
}  // namespace qv
