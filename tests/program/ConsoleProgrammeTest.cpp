// The built program's administration console, on the base its command created: each operation the
// console's pages call answers through the program's own managers (state, bases and their
// folders, backups, publication, users, journal, security), and each refusal is a SOAP fault
// carrying the manager's message.
#include "tests/program/AideProgramme.h"

#include "tests/http/AideHttp.h"

namespace qv {
namespace {

class ConsoleProgramme : public Programme {
 protected:
  // One SOAP 1.1 call with the supervisor's Basic credentials AIdentifiants (base64 of
  // "SPR:password"): the whole HTTP answer.
  std::string Appel(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {}) {
    const std::string Espace = "urn:VtSvcAdminServeur-Port" + APort;
    const std::string Corps = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                              "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><m:" +
                              AOperation + " xmlns:m=\"" + Espace + "\">" + AParametres + "</m:" + AOperation +
                              "></soap:Body></soap:Envelope>";
    const std::string Requete = "POST /" + APort + " HTTP/1.0\r\nHost: 127.0.0.1\r\nSOAPAction: \"" + Espace + "#" + AOperation +
                                "\"\r\nContent-Type: text/xml\r\nAuthorization: Basic " + FIdentifiants +
                                "\r\nContent-Length: " + std::to_string(Corps.size()) + "\r\n\r\n" + Corps;
    const int S = essai::ConnecterBouclage(FConsole);
    [[maybe_unused]] const ssize_t Envoye = ::send(S, Requete.data(), Requete.size(), MSG_NOSIGNAL);
    std::string R;
    char Tampon[4096];
    for (ssize_t N; (N = ::recv(S, Tampon, sizeof Tampon, 0)) > 0;) R.append(Tampon, static_cast<size_t>(N));
    ::close(S);
    return R;
  }
  // An answer that is no fault: its body.
  std::string Reponse(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {}) {
    const std::string R = Appel(APort, AOperation, AParametres);
    EXPECT_EQ(R.find("Fault>"), std::string::npos) << APort << "." << AOperation << "\n" << R;
    EXPECT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.0 200 OK") << APort << "." << AOperation << "\n" << R;
    return R.substr(std::min(R.size(), R.find("\r\n\r\n") + 4));
  }
  // A fault's text (faultstring), empty when the answer is none.
  std::string Faute(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {}) {
    const std::string R = Appel(APort, AOperation, AParametres);
    const size_t D = R.find("<faultstring>"), F = R.find("</faultstring>");
    EXPECT_NE(D, std::string::npos) << APort << "." << AOperation << "\n" << R;
    return D == std::string::npos || F == std::string::npos ? std::string() : R.substr(D + 13, F - D - 13);
  }
  static ::testing::AssertionResult Contient(const std::string& A, const std::string& B) {
    if (A.find(B) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << B << "\" is not in:\n" << A;
  }

  // The served base "ecole.vlt" made by the administration command in the folder of the current
  // bases, the program installed with its console on a free port and started as a service: the
  // client port (FService: the program; FDonnees: its data folder).
  Word DemarrerConsole() {
    FDonnees = Racine() / "donnees" / "Quorvale";
    for (const auto& [Code, Categorie] : CDossiers) fs::create_directories(FDonnees / Code);
    const fs::path Base = FDonnees / "BASECOURANTE" / "ecole.vlt";
    EXPECT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
        << Lire(Racine() / "creation.txt");
    FConsole = PortLibre();
    const Word Tcp = Installer({"-portsoap", std::to_string(FConsole)});
    FService = Lancer({"-svc"}, "service.txt");
    if (FService <= 0) return Tcp;
    EXPECT_EQ(Notification(), "READY=1");
    EXPECT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
    EXPECT_TRUE(Jusqua([&] { return TcpAccepte(FConsole); }));
    return Tcp;
  }
  // Each folder given to the server under its code and category.
  void DeclarerDossiers() {
    for (const auto& [Code, Categorie] : CDossiers)
      Reponse("GestionFichierBase", "GererRepertoire",
              std::string("<ACode>") + Code + "</ACode><ACategorie>" + Categorie + "</ACategorie><ACheminAbsolu>" +
                  (FDonnees / Code).string() + "</ACheminAbsolu>");
  }

  static constexpr std::pair<const char*, const char*> CDossiers[] = {
      {"BASECOURANTE", "CATBASECOURANTE"},           {"ARCHIVAGE", "CATARCHIVAGE"},
      {"SAUVEGARDE", "CATSAUVEGARDE"},               {"TELECHARGEMENT", "CATTELECHARGEMENT"},
      {"ANCIENNESBASESDETRAVAIL", "CATANCIENNESBASESDETRAVAIL"}, {"PREPARATIONANNEESUIVANTE", "CATPREPARATION"},
  };
  fs::path FDonnees;
  pid_t FService = 0;

  Word FConsole = 0;
  std::string FIdentifiants = "U1BSOm1vdGRlcGFz";  // SPR:motdepas
};

TEST_F(ConsoleProgramme, ChaqueOperationDesPagesRepondAvecLesGestionnairesDuProgramme) {
  const Word Tcp = DemarrerConsole();
  const fs::path& Donnees = FDonnees;
  const fs::path Base = Donnees / "BASECOURANTE" / "ecole.vlt";
  const pid_t Service = FService;
  ASSERT_GT(Service, 0);
  ASSERT_FALSE(HasFailure());

  // The operations the console's pages call: with another password than the supervisor's, each
  // is refused before it runs.
  const std::pair<const char*, const char*> Operations[] = {
      {"EtatServeur", "GetInfosEtatServeur"},         {"EtatServeur", "GetClientsConnectes"},
      {"GestionFichierBase", "ChargerBase"},          {"GestionFichierBase", "GererErreurBaseCourante"},
      {"GestionFichierBase", "GetBases"},             {"GestionFichierBase", "Renommer"},
      {"GestionFichierBase", "FabriquerZipPreparationAnneeSuivante"},
      {"GestionFichierBase", "GetCarteIdentiteBase"}, {"GestionFichierBase", "SupprimerBase"},
      {"GestionFichierBase", "RemplacerBaseCourante"}, {"GestionFichierBase", "NouvelleBase"},
      {"GestionFichierBase", "GetParametresBase"},    {"PublicationServeur", "MettreEnService"},
      {"PublicationServeur", "ArreterMiseEnService"}, {"PublicationServeur", "DeconnecterClient"},
      {"GestionUtilisateurs", "SetMotDePasseSPR"},    {"ArchivageSauvegarde", "GetInfos"},
      {"Journal", "GetJournal"},                      {"Journal", "AjouterEvenement"},
      {"ParametresSecurite", "EffacerBlackList"},
  };
  // The description the console serves gives each its action.
  const std::string Description = GetHttp(FConsole, "/AdminServeur.wsdl");
  for (const auto& [Port, Operation] : Operations)
    EXPECT_TRUE(Contient(Description, std::string("soapAction=\"urn:VtSvcAdminServeur-Port") + Port + "#" + Operation + "\""))
        << Port << "." << Operation;
  FIdentifiants = "U1BSOm1hdXZhaXM=";  // SPR:mauvais
  for (const auto& [Port, Operation] : Operations)
    EXPECT_EQ(Appel(Port, Operation).substr(0, 12), "HTTP/1.0 403") << Port << "." << Operation;
  FIdentifiants = "U1BSOm1vdGRlcGFz";

  // The console lays out the server's folders; one outside the data folder is refused.
  DeclarerDossiers();
  EXPECT_FALSE(Faute("GestionFichierBase", "GererRepertoire",
                     "<ACode>SAUVEGARDE</ACode><ACategorie>CATSAUVEGARDE</ACategorie><ACheminAbsolu>/etc</ACheminAbsolu>")
                   .empty());

  // The console frame: the served base, loaded and in service.
  const std::string Etat = Reponse("EtatServeur", "GetInfosEtatServeur");
  EXPECT_TRUE(Contient(Etat, "<Actif xsi:type=\"xsd:boolean\">true</Actif>")) << Etat;
  EXPECT_TRUE(Contient(Etat, "<BaseChargee xsi:type=\"xsd:boolean\">true</BaseChargee>")) << Etat;
  EXPECT_TRUE(Contient(Etat, "ecole.vlt</NomBaseChargee>")) << Etat;
  const size_t DebutNom = Etat.find("<NomBaseChargee xsi:type=\"xsd:string\">") + 38;
  const std::string NomServi = Etat.substr(DebutNom, Etat.find("</NomBaseChargee>") - DebutNom);

  // The bases by category: one element per category asked, named by it.
  const std::string Bases = Reponse("GestionFichierBase", "GetBases",
                                    "<ACategories><item>CATBASECOURANTE</item><item>CATARCHIVAGE</item><item>CATSAUVEGARDE</item>"
                                    "<item>CATTELECHARGEMENT</item><item>CATANCIENNESBASESDETRAVAIL</item></ACategories>");
  for (const char* C : {"CATBASECOURANTE", "CATARCHIVAGE", "CATSAUVEGARDE", "CATTELECHARGEMENT", "CATANCIENNESBASESDETRAVAIL"})
    EXPECT_TRUE(Contient(Bases, std::string("&lt;") + C)) << C << "\n" << Bases;
  EXPECT_TRUE(Contient(Bases, "ecole.vlt")) << Bases;

  // The base detail, the backups' settings, the connections page.
  EXPECT_TRUE(Contient(Reponse("GestionFichierBase", "GetCarteIdentiteBase", "<ANomFichierBase>" + NomServi + "</ANomFichierBase>"),
                       "<return"));
  const std::string Infos = Reponse("ArchivageSauvegarde", "GetInfos");
  EXPECT_TRUE(Contient(Infos, "<Sauvegarde xsi:type=\"pn:TInfosSauvegarde\">")) << Infos;
  EXPECT_TRUE(Contient(Infos, "<Archivage xsi:type=\"pn:TInfosArchivage\">")) << Infos;
  EXPECT_TRUE(Contient(Reponse("GestionFichierBase", "GetParametresBase"), "<DeconnexionAutomatique")) ;
  // A client logged in is listed, then disconnected from the connections page.
  InitialiserCore();
  {
    essai::TClientEssaiServeur Client;
    Client.Connecter(Tcp);
    LoguerSuperviseur(Client, "motdepas");
    const std::string Clients = Reponse("EtatServeur", "GetClientsConnectes");
    const size_t D = Clients.find("<IdentConnexion xsi:type=\"xsd:unsignedInt\">");
    ASSERT_NE(D, std::string::npos) << Clients;
    const std::string Ident = Clients.substr(D + 43, Clients.find('<', D + 43) - D - 43);
    Reponse("PublicationServeur", "DeconnecterClient",
            "<AParam><IdentClient>" + Ident + "</IdentClient><StrUtilisateur>SPR</StrUtilisateur></AParam>");
    EXPECT_TRUE(Jusqua([&] { return !static_cast<bool>(Contient(Reponse("EtatServeur", "GetClientsConnectes"), ">" + Ident + "</IdentConnexion>")); }));
  }

  // An event recorded by a page, then the history page reads it.
  Reponse("Journal", "AjouterEvenement", "<ACategorie>HIST</ACategorie><AStatut>0</AStatut><AMessage>Essai de la console</AMessage>");
  Reponse("ParametresSecurite", "EffacerBlackList");
  const std::string Journal = Reponse("Journal", "GetJournal", "<ACategories><item>HIST</item></ACategories><AIndex>0</AIndex>");
  EXPECT_TRUE(Contient(Journal, "Essai de la console")) << Journal;
  EXPECT_TRUE(Contient(Journal, "Déblocage des IP suspendues")) << Journal;

  // Refusals: the manager's message in the fault, nothing done.
  EXPECT_TRUE(Contient(Faute("GestionUtilisateurs", "SetMotDePasseSPR", "<AMotDePasse>court</AMotDePasse>"),
                       "Le mot de passe doit comporter au moins 8 caractères"));
  EXPECT_TRUE(Contient(Faute("GestionFichierBase", "ChargerBase", "<ANomBase>|BASECOURANTE|\\..\\..\\etc\\passwd</ANomBase>"),
                       "Chemin invalide"));
  const std::string Suppression =
      Faute("GestionFichierBase", "SupprimerBase", "<ACheminRelatifBase>|SAUVEGARDE|\\absente.vlt</ACheminRelatifBase>");
  EXPECT_TRUE(Contient(Suppression, "Suppression de la base") && Contient(Suppression, "impossible")) << Suppression;
  // In service, the served base is not replaced.
  EXPECT_TRUE(Contient(Faute("GestionFichierBase", "RemplacerBaseCourante",
                             "<ACheminRelatifBaseCourante>" + NomServi +
                                 "</ACheminRelatifBaseCourante><ACheminRelatifBaseDeRemplacement>|SAUVEGARDE|\\autre.vlt</"
                                 "ACheminRelatifBaseDeRemplacement><ACheminRelatifRepertoireSauvegardeBaseCourante>|SAUVEGARDE|</"
                                 "ACheminRelatifRepertoireSauvegardeBaseCourante>"),
                       "Échec (n°139) lors de la réouverture"));
  EXPECT_TRUE(Contient(Faute("GestionFichierBase", "Renommer",
                             "<AInfos><AncienNom>" + NomServi + "</AncienNom><NouveauNom>lycee.vlt</NouveauNom></AInfos>"),
                       "Échec (n°124) lors de la modification du nom de la base"));
  EXPECT_TRUE(Contient(Faute("GestionFichierBase", "NouvelleBase",
                             "<AContexte><ForcerEcrasementFichier>true</ForcerEcrasementFichier><NomFichierChoisi>../../nouvelle.vlt"
                             "</NomFichierChoisi></AContexte>"),
                       "pas un nom de fichier"));
  EXPECT_TRUE(fs::exists(Base));
  EXPECT_FALSE(fs::exists(Donnees / "BASECOURANTE" / "lycee.vlt"));
  EXPECT_TRUE(Contient(Reponse("EtatServeur", "GetInfosEtatServeur"), "<BaseChargee xsi:type=\"xsd:boolean\">true</BaseChargee>"));

  // Out of service, a rename and the next year's zip; back in service.
  Reponse("PublicationServeur", "ArreterMiseEnService", "<AContexte><ForcerArret>true</ForcerArret></AContexte>");
  EXPECT_TRUE(Contient(Reponse("EtatServeur", "GetInfosEtatServeur"), "<Actif xsi:type=\"xsd:boolean\">false</Actif>"));
  Reponse("GestionFichierBase", "Renommer", "<AInfos><AncienNom>" + NomServi + "</AncienNom><NouveauNom>lycee.vlt</NouveauNom></AInfos>");
  EXPECT_TRUE(Contient(Reponse("EtatServeur", "GetInfosEtatServeur"), "lycee.vlt</NomBaseChargee>"));
  EXPECT_TRUE(fs::exists(Donnees / "BASECOURANTE" / "lycee.vlt"));
  EXPECT_FALSE(fs::exists(Base));
  Reponse("GestionFichierBase", "FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>true</AForcerEcrasement>");
  Reponse("PublicationServeur", "MettreEnService");
  EXPECT_TRUE(Contient(Reponse("EtatServeur", "GetInfosEtatServeur"), "<Actif xsi:type=\"xsd:boolean\">true</Actif>"));

  // The supervisor's new password: the console's credentials follow it.
  Reponse("GestionUtilisateurs", "SetMotDePasseSPR", "<AMotDePasse>nouveaumdp</AMotDePasse>");
  EXPECT_EQ(Appel("EtatServeur", "GetInfosEtatServeur").substr(0, 12), "HTTP/1.0 403");
  // The password is kept in capitals, as every password of the users base.
  FIdentifiants = "U1BSOk5PVVZFQVVNRFA=";  // SPR:NOUVEAUMDP
  Reponse("EtatServeur", "GetInfosEtatServeur");

  // A page that found the current base inconsistent: it is closed, its folder kept aside.
  Reponse("GestionFichierBase", "GererErreurBaseCourante", "<AMessage>Base illisible</AMessage>");
  EXPECT_TRUE(Contient(Reponse("EtatServeur", "GetInfosEtatServeur"), "<BaseChargee xsi:type=\"xsd:boolean\">false</BaseChargee>"));

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
}

// The console's page in headless Chromium against the program: the login window, then each
// tab with what it must show and one action (see console_pages.py); each tab's screenshot is
// kept in the folder QV_CAPTURES_CONSOLE.
TEST_F(ConsoleProgramme, PagesDansLeNavigateur) {
  const char* Script = std::getenv("QV_SCRIPT_PAGES_CONSOLE");
  const char* Captures = std::getenv("QV_CAPTURES_CONSOLE");
  if (!Script || !Captures) GTEST_SKIP() << "run by the CTest test program_console_pages";
  if (const std::string Absent = NavigateurAbsent(); !Absent.empty()) GTEST_SKIP() << Absent;
  const Word Tcp = DemarrerConsole();
  ASSERT_GT(FService, 0);
  ASSERT_FALSE(HasFailure());
  DeclarerDossiers();
  // A backup of the served base in the backups' folder, named as the first slot's.
  fs::copy_file(FDonnees / "BASECOURANTE" / "ecole.vlt", FDonnees / "SAUVEGARDE" / "ecole01.sauv");
  fs::remove_all(Captures);
  std::string Sortie;
  InitialiserCore();
  {
    // A client logged in, which the connections page disconnects.
    essai::TClientEssaiServeur Client;
    Client.Connecter(Tcp);
    LoguerSuperviseur(Client, "motdepas");
    Sortie = SortieScriptNavigateur(Script, std::to_string(FConsole) + " motdepas '" + std::string(Captures) + "'");
  }
  const auto Ligne = [&](const std::string& ANom) {
    const size_t D = Sortie.find("\n" + ANom + " ");
    if (D == std::string::npos && Sortie.rfind(ANom + " ", 0) != 0) return std::string("(absent)");
    const size_t Debut = D == std::string::npos ? ANom.size() + 1 : D + ANom.size() + 2;
    return Sortie.substr(Debut, Sortie.find('\n', Debut) - Debut);
  };
  // A wrong password: a message in the page, not the server's bare refusal.
  const std::string Refus = Ligne("REFUS");
  EXPECT_TRUE(Refus.size() > 2 && Refus.ends_with("|0") && Refus.find("mot de passe") != std::string::npos) << Sortie;
  EXPECT_EQ(Ligne("DEMARRER"), "ecole.vlt|En service") << Sortie;
  // The identity card: the counts of its three themes.
  EXPECT_EQ(Ligne("CARTE"), "Détail de ecole.vlt|16") << Sortie;
  // Uploads: another extension refused by the page, a file that is no archive by the server
  // (its message shown, nothing stored), then the archive stored among the transferred bases.
  EXPECT_EQ(Ligne("UPLOAD_EXTENSION"), "Le fichier sélectionné n'est pas valide. Il doit avoir l'extension *.HVLT") << Sortie;
  const std::string Abimee = Ligne("UPLOAD_ARCHIVE");
  EXPECT_TRUE(!Abimee.empty() && Abimee != "(absent)" && Abimee.find("succès") == std::string::npos &&
              Abimee.find("format attendu") == std::string::npos)
      << Sortie;
  EXPECT_TRUE(Contient(Ligne("UPLOAD"), "Le fichier a été transféré avec succès.")) << Sortie;
  std::vector<std::string> Transferes;
  for (const auto& E : fs::recursive_directory_iterator(FDonnees / "TELECHARGEMENT"))
    if (E.is_regular_file()) Transferes.push_back(E.path().filename().string());
  EXPECT_EQ(Transferes, std::vector<std::string>{"essai.hvlt"});
  EXPECT_TRUE(Contient(Ligne("SAUVEGARDES"), "ecole01.sauv")) << Sortie;
  EXPECT_NE(Ligne("CLIENTS"), "") << Sortie;
  EXPECT_EQ(Ligne("DECONNEXION"), "L'utilisateur a été déconnecté avec succès") << Sortie;
  EXPECT_EQ(Ligne("RESTANTS"), "0") << Sortie;
  EXPECT_TRUE(Contient(Ligne("AUTRES"), "CATBASECOURANTE=ecole.vlt;")) << Sortie;
  EXPECT_TRUE(Contient(Ligne("AUTRES"), "CATSAUVEGARDE=ecole01.sauv;")) << Sortie;
  EXPECT_TRUE(Contient(Ligne("AUTRES"), "CATTELECHARGEMENT=essai.hvlt;")) << Sortie;
  EXPECT_EQ(Ligne("ARRET"), "Hors service") << Sortie;
  EXPECT_EQ(Ligne("RENOMMEE"), "lycee.vlt") << Sortie;
  EXPECT_TRUE(fs::exists(FDonnees / "BASECOURANTE" / "lycee.vlt"));
  // The history: the rename's line, its paths by their names between quotes.
  EXPECT_TRUE(Contient(Ligne("HISTORIQUE"), "Modification du nom de la base \"ecole.vlt\" en \"lycee.vlt\"")) << Sortie;
  EXPECT_TRUE(Contient(Ligne("HISTORIQUE"), "Échec lors du téléchargement de la base abimee.hvlt")) << Sortie;
  EXPECT_EQ(Ligne("BLACKLIST"), "Fait") << Sortie;
  EXPECT_EQ(Ligne("SERVICE"), "En service") << Sortie;
  // The request queue holds 50 requests, the one waiting for its answer included.
  EXPECT_EQ(Ligne("ANNEAU"), "50") << Sortie;
  EXPECT_EQ(Ligne("ERREURS"), "0") << Sortie;
  EXPECT_TRUE(Contient(Reponse("EtatServeur", "GetInfosEtatServeur"), "<Actif xsi:type=\"xsd:boolean\">true</Actif>"));
  for (const char* Capture : {"1-demarrer", "2-sauvegardes", "3-connexions", "4-autres-bases", "6-historique", "7-securite"})
    EXPECT_TRUE(fs::exists(fs::path(Captures) / (std::string(Capture) + ".png"))) << Capture;

  ASSERT_EQ(::kill(FService, SIGTERM), 0);
  EXPECT_EQ(Attendre(FService), 0);
}

}  // namespace
}  // namespace qv
