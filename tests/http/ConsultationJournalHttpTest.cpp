// "log.html" over HTTP from 127.0.0.1: the console's three journals, their switches, the files
// of the request log shown and deleted.
#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <gtest/gtest.h>

#include "app/PersistanceParametresApplicatif.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

// Runs a real server on the loopback address over a temporary data folder. The tests drive it
// through raw GET requests and then check the journals, the settings and the files directly, so a
// page that reports a change without making it is caught.
class ConsultationJournaux : public ::testing::Test {
 protected:
  void SetUp() override {
    FPersistance = TRef<IPersistanceParametresApplicatif>(
        Construire<TPersistanceParametresApplicatif>(true, D.Texte("parametres.xml")));
    FJournaux = CreerJournauxConsole(D.Texte());
    FListe = std::make_unique<TListeJournauxHttp>(FPersistance.get());
    FListe->AjouterJournal(TRef<IAdministrationJournal>(FJournaux.Evenements.get()), u"");
    FListe->AjouterJournal(TRef<IAdministrationJournal>(FJournaux.Traces.get()), u"");
    // This journal alone is registered under the settings name that ListeEtBascules reads back.
    FListe->AjouterJournal(TRef<IAdministrationJournal>(FJournaux.TracesICS.get()), u"TRACES_ICS");
    S = TQvServeurHttp::Creer();
    S->Addr = u"127.0.0.1";
    auto T = std::make_unique<TTraitementRequeteConsultationJournalHttp>(FListe.get());
    // The address is taken before the handler is moved into the server's routes, since T is null
    // afterwards. FTraitement stays a borrowed pointer, usable while S exists.
    FTraitement = T.get();
    S->Aiguilleur().AjouterLien(GRH_Get, u"/log.html", std::move(T));
    S->Start();
    // Two files carry a dated name, one has blanks in its name and one lies outside the request
    // log's folder. The page is expected to list the first two.
    D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-02.log", "<p>lundi é</p>");
    D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-01.log", "dimanche");
    D.Ecrire("Journaux/Serveur/Console/Evenements/2026 03 03.log", "blanc");
    D.Ecrire("Journaux/Serveur/Console/x.log", "dehors");
  }
  void TearDown() override {
    // The server goes first, while the list and the journals its handler uses still exist. The
    // messages still pending are then processed.
    S.reset();
    Application().ProcessMessages();
  }
  // The whole response to a GET of the target.
  std::string Get(const std::string& ACible) {
    const Word Port = S->PortLie();
    return AvecBoucle([Port, ACible] {
      TClientBrut Client(Port);
      Client.Envoyer("GET " + ACible + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
      return Client.Lire();
    });
  }
  // Expects a response with its complete header: the 4 skips the CR LF CR LF that ends it.
  static std::string Corps(const std::string& AReponse) { return AReponse.substr(AReponse.find("\r\n\r\n") + 4); }
  // In "HTTP/1.1 200 OK" the code starts at index 9. An empty response makes substr throw, which
  // fails the test.
  static std::string Statut(const std::string& AReponse) { return AReponse.substr(9, 3); }

  // Declaration order matters: members are destroyed from last to first, so the list goes before
  // the settings and journals it refers to, and the folder goes last.
  DossierTemporaire D;
  TRef<IPersistanceParametresApplicatif> FPersistance;
  TJournauxConsole FJournaux;
  std::unique_ptr<TListeJournauxHttp> FListe;
  std::unique_ptr<TQvServeurHttp> S;
  TTraitementRequeteConsultationJournalHttp* FTraitement = nullptr;
};

TEST_F(ConsultationJournaux, ListeEtBascules) {
  // The entries follow the order of the AjouterJournal calls in SetUp, with the three journals
  // initially off.
  const std::string Liste =
      "<B>Journaux disponibles : </B><BR>"
      "- <a href=/log.html?n=Console_Evenements><B>Console_Evenements</B></a> - Le journal est désactivé. Cliquez <a "
      "href=/log.html?n=Console_Evenements&a=activer>ici</a> pour l'activer.<BR>"
      "- <a href=/log.html?n=Console_Traces><B>Console_Traces</B></a> - Le journal est désactivé. Cliquez <a "
      "href=/log.html?n=Console_Traces&a=activer>ici</a> pour l'activer.<BR>"
      "- <a href=/log.html?n=Console_TracesICS><B>Console_TracesICS</B></a> - Le journal est désactivé. Cliquez <a "
      "href=/log.html?n=Console_TracesICS&a=activer>ici</a> pour l'activer.<BR>";
  EXPECT_EQ(Corps(Get("/log.html")), Liste);

  const std::string Active = Corps(Get("/log.html?n=Console_Traces&a=activer"));
  EXPECT_NE(Active.find("Console_Traces</B></a> - Le journal est activé. Cliquez <a "
                        "href=/log.html?n=Console_Traces&a=desactiver>ici</a> pour le désactiver."),
            std::string::npos);
  EXPECT_TRUE(FJournaux.Traces->GetActif());
  // Switching this journal on leaves no element of its name in the settings.
  EXPECT_FALSE(FPersistance->GetRacine().SelectionnerElement(u"Console_Traces").EstElement());

  // The socket-layer trace keeps its flag in the settings: a new list reads it back.
  Get("/log.html?n=Console_TracesICS&a=activer");
  String Actif;
  EXPECT_TRUE(TexteEnfant(FPersistance->GetRacine().SelectionnerElement(u"TRACES_ICS"), u"ACTIF", Actif));
  EXPECT_EQ(Actif, u"1");
  // Switched off on the object itself, behind the list's back, so the stored "1" is what can turn
  // it on again below.
  FJournaux.TracesICS->SetActif(false);
  TListeJournauxHttp Autre(FPersistance.get());
  Autre.AjouterJournal(TRef<IAdministrationJournal>(FJournaux.TracesICS.get()), u"TRACES_ICS");
  EXPECT_TRUE(FJournaux.TracesICS->GetActif());
  Get("/log.html?n=Console_TracesICS&a=desactiver");
  // Switching off removes the ACTIF child: the read fails instead of giving "0".
  EXPECT_FALSE(TexteEnfant(FPersistance->GetRacine().SelectionnerElement(u"TRACES_ICS"), u"ACTIF", Actif));

  // An action name the page does not know is answered with 406.
  EXPECT_EQ(Statut(Get("/log.html?n=Console_Evenements&a=vider")), "406");
}

TEST_F(ConsultationJournaux, FichiersAffichesEtEffaces) {
  const std::string Fichiers = Corps(Get("/log.html?n=Console_Evenements"));
  // Dates come in ascending order although SetUp writes March 2 first.
  EXPECT_EQ(Fichiers,
            "Journal : <B>Console_Evenements</B><BR>"
            "- <a href=/log.html?n=Console_Evenements&d=2026-03-01>log du 2026-03-01</a> (<a "
            "href=/log.html?n=Console_Evenements&a=effacer&d=2026-03-01>effacer</a> ce log)<BR>"
            "- <a href=/log.html?n=Console_Evenements&d=2026-03-02>log du 2026-03-02</a> (<a "
            "href=/log.html?n=Console_Evenements&a=effacer&d=2026-03-02>effacer</a> ce log)<BR>"
            "<BR><a href=/log.html>Revenir aux journaux</a>");

  const std::string Fichier = Get("/log.html?n=Console_Evenements&d=2026-03-02");
  EXPECT_EQ(Statut(Fichier), "200");
  EXPECT_NE(Fichier.find("Content-Type: text/html; charset=UTF-8"), std::string::npos);
  EXPECT_EQ(Corps(Fichier), "<p>lundi é</p>");

  // Covers parent paths, plain and percent-encoded, a separator, a date without a file, and the
  // name with blanks, whose file does exist.
  for (const char* Refus : {"../x", "..%2Fx", "a/b", "2026-03-05", "2026%2003%2003", "%2E%2E%2Fx"}) {
    EXPECT_EQ(Statut(Get(std::string("/log.html?n=Console_Evenements&d=") + Refus)), "404") << Refus;
    // The deletion's answer is not looked at; its lack of effect is checked after the loop, on
    // x.log and on the count of two files.
    Get(std::string("/log.html?n=Console_Evenements&a=effacer&d=") + Refus);
  }
  EXPECT_EQ(Statut(Get("/log.html?n=Inconnu")), "404");
  EXPECT_EQ(D.Lire("Journaux/Serveur/Console/x.log"), "dehors");
  EXPECT_EQ(FJournaux.Evenements->GetListeFichiers().size(), 2u);

  // The answer to a deletion is the list as it stands afterwards.
  const std::string Reste = Corps(Get("/log.html?n=Console_Evenements&a=effacer&d=2026-03-01"));
  EXPECT_EQ(Reste.find("2026-03-01"), std::string::npos);
  EXPECT_NE(Reste.find("log du 2026-03-02"), std::string::npos);
  EXPECT_EQ(FJournaux.Evenements->GetListeFichiers(), (TStringDynArray{u"2026-03-02.log"}));
}

TEST_F(ConsultationJournaux, AutrePosteRefuse) {
  // A connection without a socket can be given a peer address that a loopback client could not
  // have.
  auto C = ConnexionSansSocket(*S);
  C->PeerAddr = u"192.168.1.20";
  C->Chemin = u"/log.html";
  TReponseHttp R(true);
  THttpGetFlag Drapeau = hgWillSendMySelf;
  FTraitement->VerifierEtComposerReponse(*C, Drapeau, R);
  EXPECT_EQ(R.Statut, 403u);
  EXPECT_FALSE(R.CorpsStream);
}

}  // namespace
}  // namespace qv
