#include "services/DefinitionProtocole.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/systeme/FichierRegistre.h"
#include "net/ExceptionsReseau.h"
#include "net/VCLRegis.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

TypeClientIP Client(Integer AIdent, Integer AParent, int ASocket, Cardinal AAdresse) {
  TypeClientIP R;
  R.IdentConnexion = AIdent;
  R.IdentConnexionParent = AParent;
  R.SocketClient = ASocket;
  R.Adresse = AdresseSocketIPv4(AAdresse, 5000);
  return R;
}

TEST(DefinitionProtocole, TablesDesPairs) {
  TXiClientConnecte Connectes;
  // A relay (ident 10) carrying two clients, and a direct client (ident 20), on two sockets.
  const Cardinal Relais = Connectes.Creer(Client(10, 10, 7, 0x0A000001));
  const Cardinal Porte1 = Connectes.Creer(Client(11, 10, 7, 0x0A000001));
  const Cardinal Porte2 = Connectes.Creer(Client(12, 10, 7, 0x0A000001));
  const Cardinal Direct = Connectes.Creer(Client(20, 20, 9, 0x0A000002));
  EXPECT_EQ(Connectes.Creer(Client(20, 20, 3, 0x0A000003)), 0u);  // the ident is unique

  TypeClientIP Lu;
  EXPECT_EQ(Connectes.ChercherParIdentConnexion(12, Lu), Porte2);
  EXPECT_EQ(Lu.IdentConnexionParent, 10);
  EXPECT_EQ(Connectes.ChercherParIdentConnexion(99, Lu), 0u);
  // The record where the table keeps it, for the same idents.
  ASSERT_NE(Connectes.ClientDeIdentConnexion(12), nullptr);
  EXPECT_EQ(Connectes.ClientDeIdentConnexion(12)->IdentConnexionParent, 10);
  EXPECT_EQ(Connectes.ClientDeIdentConnexion(20)->SocketClient, 9);
  EXPECT_EQ(Connectes.ClientDeIdentConnexion(99), nullptr);
  EXPECT_EQ(Connectes.ChercherParSocket(9, Lu), Direct);
  EXPECT_EQ(Connectes.ChercherParSocket(7, Lu), Relais);  // the first of the socket
  EXPECT_EQ(Connectes.ChercherParAdresse(AdresseSocketIPv4(0x0A000002, 5000), Lu), Direct);
  EXPECT_EQ(Connectes.ChercherParAdresse(AdresseSocketIPv4(0x0A000002, 5001), Lu), 0u);
  EXPECT_EQ(Connectes.NumerosConnexionsFilles(10), (TCardinalDynArray{Porte1, Porte2}));
  EXPECT_TRUE(Connectes.NumerosConnexionsFilles(20).empty());

  TXiClientPresent Presents;
  const Cardinal P = Presents.Creer(Client(1, 1, -1, 0x0A000001));
  EXPECT_EQ(Presents.Creer(Client(2, 2, -1, 0x0A000001)), 0u);  // the address is unique
  EXPECT_EQ(Presents.NumeroDeAdresse(AdresseSocketIPv4(0x0A000001, 5000)), P);
  EXPECT_EQ(Presents.NumeroDeIdentConnexion(1), P);
  EXPECT_EQ(Presents.NumeroDeIdentConnexion(2), 0u);
}

TEST(DefinitionProtocole, ContexteDeChiffrementEtTextes) {
  TypeInfosFluxDonnees Flux;
  Flux.InitialiserClair();
  EXPECT_EQ(Flux.Format[0], 1);
  EXPECT_EQ(Flux.Format[128], 1);
  EXPECT_FALSE(Flux.EstChiffre(CFluxReception));
  Flux.DefinirChiffre(u"Cle60");
  EXPECT_TRUE(Flux.EstChiffre(CFluxEmission));
  EXPECT_EQ(Flux.Cle(CFluxReception), u"Cle60");
  EXPECT_EQ(Flux.Format[128], 2);
  EXPECT_EQ(Flux.Format[129], 5);  // the key text's length word
  EXPECT_EQ(Flux.Format[131], u'C');

  EXPECT_EQ(LibelleStatutConnexion(AutoriseModifRestreinte), u"Connecté en modification");
  EXPECT_EQ(LibelleStatutConnexion(AutoriseConsult), u"Connecté en consultation");
  EXPECT_EQ(LibelleStatutConnexion(DemandeAdmin), u"Connexion en cours");
  EXPECT_EQ(TPublisherServeur::EvenementServeur(ES_OnChargementBase), u"ES_OnChargementBase");
  EXPECT_EQ(MDA_AdresseIpBlacklistee, 8);
  EXPECT_EQ(ConnexionRefusee, 8);
  EXPECT_EQ(ES_OnChangementModeExclusif, 5);

  EXPECT_EQ(EErreurReseau(10054, u"192.0.2.4:3000").Message(),
            u"Une erreur réseau est survenue (\"(10054)\" sur le socket \"192.0.2.4:3000\").");
  EXPECT_EQ(EConversionPortImpossible(u"quorvale").Message(),
            u"Impossible d'activer l'application sur le port 'quorvale'. Vérifier votre configuration réseau ou "
            u"essayer avec le n° de port correspondant.");
  Word Port = 0;
  EXPECT_FALSE(PortDeService(u"service-inexistant-qv", "tcp", Port));
}

// Both transports read their port settings here: a whole decimal number up to 65535, else a
// service name, which an unknown name or a malformed number is not.
TEST(DefinitionProtocole, PortDeTexte) {
  struct {
    const char16_t* Texte;
    bool Lu;
    Word Port;
  } const Cas[] = {{u"0", true, 0},          {u"8080", true, 8080},   {u"65535", true, 65535},
                   {u"65536", false, 0},     {u"", false, 0},         {u" 80", false, 0},
                   {u"80a", false, 0},       {u"-1", false, 0},       {u"service-inexistant-qv", false, 0}};
  for (const auto& C : Cas)
    for (const char* Protocole : {"tcp", "udp"}) {
      Word Port = 7;
      EXPECT_EQ(PortDeTexte(C.Texte, Protocole, Port), C.Lu) << StringVersUtf8(C.Texte) << ' ' << Protocole;
      EXPECT_EQ(Port, C.Lu ? C.Port : Word(7)) << StringVersUtf8(C.Texte);
    }
}

TEST(DefinitionProtocole, ApplicationQuiTientUnPort) {
  // A process file system of our own: one TCP row on port 0x1F90 (8080), held by process 321.
  DossierTemporaire Dossier;
  namespace fs = std::filesystem;
  const fs::path Racine = Dossier.Chemin();
  fs::create_directories(Racine / "net");
  std::ofstream(Racine / "net" / "tcp")
      << "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      << "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 0 1 0\n"
      << "   1: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 4242 1 0\n";
  std::ofstream(Racine / "net" / "udp") << "  sl  local_address\n";
  fs::create_directories(Racine / "321" / "fd");
  fs::create_symlink("socket:[4242]", Racine / "321" / "fd" / "5");
  fs::create_symlink("/opt/ecole/bin/serveur-web", Racine / "321" / "exe");
  fs::create_directories(Racine / "self");  // not a process number: skipped

  EXPECT_EQ(ApplicationUtilisantPort(TCP, 8080, Racine.string()), std::optional<String>(u"serveur-web"));
  EXPECT_EQ(ApplicationUtilisantPort(TCP, 22, Racine.string()), std::nullopt);  // inode 0
  EXPECT_EQ(ApplicationUtilisantPort(TCP, 8081, Racine.string()), std::nullopt);
  EXPECT_EQ(ApplicationUtilisantPort(UDP, 8080, Racine.string()), std::nullopt);

  // On this machine: a port bound by this very process is found; the message names it.
  const int Socket = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(Socket, 0);
  sockaddr_in Adresse = AdresseSocketIPv4(INADDR_LOOPBACK, 0);
  ASSERT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&Adresse), sizeof Adresse), 0);
  ASSERT_EQ(listen(Socket, 1), 0);
  socklen_t Longueur = sizeof Adresse;
  getsockname(Socket, reinterpret_cast<sockaddr*>(&Adresse), &Longueur);
  const Word PortPris = ntohs(Adresse.sin_port);
  const std::optional<String> Nous = ApplicationUtilisantPortTcp(PortPris);
  ASSERT_TRUE(Nous.has_value());
  const String Attendu = u"Impossible d'activer l'application sur le port TCP " +
                         Utf8VersString(std::to_string(PortPris)) + u" car l'application " + *Nous +
                         u" utilise ce port.";
  EXPECT_EQ(EActivationImpossible(TCP, PortPris).Message(), Attendu);
  close(Socket);
  // Once closed, the port is held by no process: the general message.
  EXPECT_EQ(EActivationImpossible(TCP, PortPris).Message(),
            u"Impossible d'activer l'application sur le port TCP " + Utf8VersString(std::to_string(PortPris)) +
                u". Vérifier qu'il n'est pas déjà utilisé par une autre application.");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(DefinitionProtocole, NiveauxDeTracesDuRegistre) {
  DossierTemporaire Dossier;
  const String Chemin = Utf8VersString(Dossier.Chemin().string());
  TFichierRegistre Fichier(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_LOCAL_MACHINE, Chemin));
  TRegistreVCL Registre(Chemin);
  Registre.Racine = CCleTracesReseau;
  EXPECT_EQ(Registre.LireEntier(u"DebugME", 3), 3u);
  EXPECT_TRUE(Registre.Erreur());
  EXPECT_EQ(Registre.TexteErreur(),
            u"Échec à l'ouverture de la clé de registre \"Software\\Quorvale\\Traces\". Erreur #2");

  Fichier.EcrireValeur(CCleTracesReseau, u"DebugME", TValeurRegistre::Entier(7));
  Fichier.EcrireValeur(CCleTracesReseau, u"Texte", TValeurRegistre::Chaine(u"7"));
  EXPECT_EQ(Registre.LireEntier(u"DebugME", 3, RA_Registre64), 7u);
  EXPECT_FALSE(Registre.Erreur());
  for (const char16_t* Nom : {u"Reseau", u"Texte"}) {
    EXPECT_EQ(Registre.LireEntier(Nom, 5), 5u);
    EXPECT_EQ(Registre.TexteErreur(), u"Key \"" + String(Nom) + u"\" not found in path \"Software\\Quorvale\\Traces\"");
  }
}

}  // namespace
}  // namespace qv
