// The console's journals on a temporary data folder, with the clock set by the test.
#include "http/JournauxHttp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "http/ReponseHttp.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace {

// Closes the script block that Entete opens. It must stand once, at the very end of the file,
// whatever the number of lines written.
const std::string Pied = "</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n";

// Feeds the journals with events built by hand on a connection without a socket, then compares the
// files byte for byte. Unless a test starts the server, no network is involved.
class JournauxHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock reads FMaintenant at each call, so assigning that field moves the time. The lambda
    // holds the fixture's address, which is why TearDown must put the former clock back.
    FPrecedente = DefinirHorloge([this] { return FMaintenant; });
    S = TQvServeurHttp::Creer();
    C = ConnexionSansSocket(*S);
    C->PeerAddr = u"127.0.0.1";
    C->NumeroConnexion = 3;
    C->Methode = u"GET";
    C->Chemin = u"/log.html";
    C->Version = u"HTTP/1.1";
    J = CreerJournauxConsole(D.Texte());
  }
  void TearDown() override { DefinirHorloge(FPrecedente); }
  // Offers one response to the request log and to the trace, each if active and concerned. The
  // status in the log comes from AStatut; the raw header is a fixed text that says 200 in any
  // case. Its length of 8 is right for the body, since "é" takes two bytes in UTF-8.
  void Reponse(Cardinal AStatut = 200) {
    TReponseHttp R(true);
    R.Statut = AStatut;
    R.Corps = u"corps é";
    const TEnvoiReponseHttp E(C.get(), &R, "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n");
    // The casts give the two journals a common pointer type, without which the braced list would
    // not compile.
    for (IJournalHttp* Journal : {static_cast<IJournalHttp*>(J.Evenements.get()), static_cast<IJournalHttp*>(J.Traces.get())})
      if (Journal->GetActif() && Journal->EstConcernePar(E)) Journal->Enregistrer(E);
  }
  std::string Log(const std::string& ADate) const { return D.Lire("Journaux/Serveur/Console/Evenements/" + ADate + ".log"); }
  // What precedes the first line in a new file: the page's fixed text, then the opening of the
  // script block.
  static std::string Entete() { return StringVersUtf8(PageJournalRequetes()) + "<SCRIPT>\r\n"; }

  // The initial time, found as "09:05:07" in the expected lines and as 2026-03-04 in the file
  // names.
  TDateTime FMaintenant = EncodeDateTime(2026, 3, 4, 9, 5, 7, 0);
  THorloge FPrecedente;
  DossierTemporaire D;
  std::unique_ptr<TQvServeurHttp> S;
  std::shared_ptr<TQvConnexionHttp> C;
  TJournauxConsole J;
};

TEST_F(JournauxHttp, JournalDesRequetesPiedEtMinuit) {
  EXPECT_EQ(PageJournalRequetes().substr(0, 7), u"\uFEFF<HTML>");
  J.Evenements->SetActif(true);
  Reponse();
  // Written with the digit zero: the method keeps letters only, hence "P?ST" in the second line.
  C->Methode = u"P0ST";
  C->XForwardedFor = u"10.0.0.1, 10.0.0.2";
  C->SuiviConnexion = u"\"s1\", \"Linux\", \"Firefox\", \"a \"b\"\r\nc\\\"";
  Reponse(500);
  // The tracking text is consumed by the logged response, so it cannot be repeated on the
  // connection's next line.
  EXPECT_TRUE(C->SuiviConnexion.empty());
  const std::string L1 = R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "GET", "\\log.html", "200", "", "", "", "", "");)x";
  const std::string L2 =
      R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "P?ST", "\\log.html", "500", "s1", "Linux", "Firefox", "a ?b???c?", "10.0.0.1? 10.0.0.2");)x";
  EXPECT_EQ(Log("2026-03-04"), Entete() + L1 + "\r\n" + L2 + "\r\n" + Pied);

  // Reopened after a restart: the line takes the footer's place.
  C->Methode = u"GET";
  C->XForwardedFor.clear();
  // New journal objects on the same folder know the existing file only by its content.
  J = CreerJournauxConsole(D.Texte());
  J.Evenements->SetActif(true);
  Reponse();
  EXPECT_EQ(Log("2026-03-04"), Entete() + L1 + "\r\n" + L2 + "\r\n" + L1 + "\r\n" + Pied);

  // After midnight: a new file with its header.
  FMaintenant = EncodeDateTime(2026, 3, 5, 0, 0, 2, 0);
  // The change of day is noticed by the next line written; the file of the day before remains in
  // the list.
  Reponse();
  const std::string L3 = R"x(AjouterEvenement ("00:00:02", "127.0.0.1 (#3)", "GET", "\\log.html", "200", "", "", "", "", "");)x";
  EXPECT_EQ(Log("2026-03-05"), Entete() + L3 + "\r\n" + Pied);
  EXPECT_EQ(J.Evenements->GetListeFichiers(), (TStringDynArray{u"2026-03-04.log", u"2026-03-05.log"}));

  // Today's file deleted: closed, then written again with its header.
  J.Evenements->SupprimerFichier(u"2026-03-05");
  EXPECT_EQ(J.Evenements->GetListeFichiers(), (TStringDynArray{u"2026-03-04.log"}));
  Reponse();
  EXPECT_EQ(Log("2026-03-05"), Entete() + L3 + "\r\n" + Pied);
}

// The file a browser opens: the page's fixed lines, each ended by CR LF, then the script block of
// the lines and the footer.
TEST_F(JournauxHttp, FichierDuJournalEnteteLignesEtPied) {
  J.Evenements->SetActif(true);
  C->Chemin = u"/dossier/page.html";
  Reponse(404);
  const std::string F = Log("2026-03-04");
  const std::string Ligne =
      R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "GET", "\\dossier\\page.html", "404", "", "", "", "", "");)x";
  const std::string Debut = "\xEF\xBB\xBF<HTML>\r\n <HEAD>\r\n  <STYLE id=\"Style\" type=\"text/css\">\r\n";
  const std::string Fin = " </TABLE>\r\n<SCRIPT>\r\n" + Ligne + "\r\n" + Pied;
  // Without this check, a shorter file would make the subtraction below wrap around.
  ASSERT_GT(F.size(), Debut.size() + Fin.size());
  EXPECT_EQ(F.substr(0, Debut.size()), Debut);
  EXPECT_EQ(F.substr(F.size() - Fin.size()), Fin);
  // The fixed lines in their order.
  size_t Position = 0;
  // Each search starts where the previous match ended, so the pieces must appear in this order and
  // without overlapping.
  for (const std::string Morceau :
       {"\r\n  </STYLE>\r\n  <SCRIPT>\r\n", "\r\n  </SCRIPT>\r\n </HEAD>\r\n<BODY onload=\"AfficherPage ()\">\r\n <SCRIPT>\r\n"
                                         "  document.write (ConstruireTableauRequetes ());\r\n </SCRIPT>\r\n",
        "<TABLE border=\"0\" cellspacing=\"0\" cellpadding=\"0\">", "<DIV id=\"Page\" name=\"Page\"></DIV>", " </TABLE>\r\n<SCRIPT>\r\n"}) {
    const size_t P = F.find(Morceau, Position);
    ASSERT_NE(P, std::string::npos) << Morceau;
    Position = P + Morceau.size();
  }
  // Every line ends with CR LF.
  for (size_t I = 0; I < F.size(); ++I) {
    if (F[I] == '\n') {
      ASSERT_TRUE(I > 0 && F[I - 1] == '\r') << I;
    }
    if (F[I] == '\r') {
      ASSERT_TRUE(I + 1 < F.size() && F[I + 1] == '\n') << I;
    }
  }
  // The style sheet's classes that the script uses, each with a rule of its own.
  const std::string Style = F.substr(0, F.find("</STYLE>"));
  // The name must be followed by a blank or a comma, so the rule of "titrebord" does not count for
  // "titre".
  for (const char* Classe : {"hide", "saisie", "saisietexte", "bouton", "case", "titre", "titrebord", "titretableau", "contenu",
                             "contenuborddroit", "contenubordgauche", "contenuvide", "information", "recapitulatif",
                             "recapitulatifbas", "recapitulatifborddroit", "recapitulatifbasborddroit", "recapitulatiftitre"})
    EXPECT_TRUE(std::regex_search(Style, std::regex("\\." + std::string(Classe) + "( |,)[^\\n]*\\{"))) << Classe;
}

// Whatever a request carries, its line stays one call whose texts no quote, backslash or line end
// leaves: the path's "/" become two backslashes, anything else outside letters, digits and "."
// becomes "?" (a backslash of its own too, which would escape the closing quote); the tracking
// values keep letters, digits, ",", "_" and blanks; the forwarded-for keeps digits, ".", "[", "]"
// and blanks other than line ends.
TEST_F(JournauxHttp, LignesDesRequetesHostiles) {
  J.Evenements->SetActif(true);
  struct Cas {
    const char16_t *Methode, *Chemin, *Suivi, *Transmis;
    const char* Attendu;
  };
  const Cas Table[] = {
      {u"G\"ET", u"/a\"b\\c</SCRIPT>\r\n", u"\"s1\", \"Linux\", \"Moz/5 \"x\" </SCRIPT>\", \"m\\\"",
       u"10.0.0.1\r\n\"</SCRIPT>",
       R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "G?ET", "\\a?b?c?\\SCRIPT???", "200", "s1", "Linux", "Moz?5 ?x? ??SCRIPT?", "m?", "10.0.0.1????????????");)x"},
      {u"GET", u"/x\\", u"une erreur\u2028\\\"</script>", u"[::1]\t2.2.2.2",
       R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "GET", "\\x?", "200", "", "", "", "une erreur?????script?", "[??1]	2.2.2.2");)x"},
  };
  std::string Lignes;
  for (const Cas& K : Table) {
    C->Methode = K.Methode;
    C->Chemin = K.Chemin;
    C->SuiviConnexion = K.Suivi;
    C->XForwardedFor = K.Transmis;
    Reponse();
    Lignes += std::string(K.Attendu) + "\r\n";
  }
  const std::string F = Log("2026-03-04");
  const size_t Debut = F.find("</TABLE>\r\n<SCRIPT>\r\n");
  ASSERT_NE(Debut, std::string::npos);
  // The marker is 20 characters long, so the comparison covers the lines and the footer exactly:
  // nothing may come between or after them.
  EXPECT_EQ(F.substr(Debut + 20), Lignes + Pied);
}

// The log as the server writes it, and the page's behaviour on logs of the cases, in headless
// Chromium (the script prints what it sees and its cases' results).
TEST_F(JournauxHttp, Navigateur) {
  // The variable names the script to run; without it the test is skipped.
  const char* Script = std::getenv("QV_SCRIPT_NAVIGATEUR_JOURNAL");
  if (!Script) GTEST_SKIP() << "run by the CTest test journal_navigateur";
  if (const std::string Absent = NavigateurAbsent(); !Absent.empty()) {
    std::cout << "journal_navigateur skipped: " << Absent << std::endl;
    GTEST_SKIP() << Absent;
  }
  J.Evenements->SetActif(true);
  Reponse();
  C->Chemin = u"/a\"b\\c</SCRIPT>\r\n";
  C->SuiviConnexion = u"\"s1\", \"Linux\", \"Moz/5 \"x\" </SCRIPT>\", \"m\\\"";
  C->XForwardedFor = u"10.0.0.1\r\n\"</SCRIPT>";
  Reponse(500);
  // The script receives this folder as its second argument, so it is created beforehand.
  std::filesystem::create_directories(D.Chemin() / "pages");
  const std::string Sortie = SortieScriptNavigateur(
      Script, "'" + (D.Chemin() / "Journaux/Serveur/Console/Evenements/2026-03-04.log").string() + "' '" +
                  (D.Chemin() / "pages").string() + "'");
  // The page sees one backslash where the file holds two, because the file's text is a script
  // string in which the pair is an escape.
  EXPECT_NE(Sortie.find("SERVEUR -\n"
                        "LIGNE 09:05:07|127.0.0.1 (#3)|GET|\\log.html|200|||||\n"
                        "LIGNE 09:05:07|127.0.0.1 (#3)|GET|\\a?b?c?\\SCRIPT???|500|s1|Linux|Moz?5 ?x? ??SCRIPT?|m?|10.0.0.1????????????\n"),
            std::string::npos)
      << Sortie;
  for (const char* Nom : {"journal_vide", "heure_a_un_chiffre", "bornes", "tri_par_statut", "criteres_et_masquer",
                          "adresse_etoile", "exporter", "ligne_abimee"})
    EXPECT_NE(Sortie.find("CAS " + std::string(Nom) + " OK\n"), std::string::npos) << Nom << "\n" << Sortie;
  // Shows that the script ran to its end, and did not stop after the cases found above.
  EXPECT_NE(Sortie.find("\nFIN\n"), std::string::npos) << Sortie;
}

// The footer is 29 bytes long and the file holds 3, so there is no footer to replace. The existing
// bytes are kept, the line is appended, and no header is inserted in a file that already has
// content.
TEST_F(JournauxHttp, FichierPlusCourtQueLePied) {
  D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-04.log", "abc");
  J.Evenements->SetActif(true);
  J.Evenements->Journaliser(u"ligne");
  EXPECT_EQ(Log("2026-03-04"), "abcligne\r\n" + Pied);
}

TEST_F(JournauxHttp, TraceMasqueLesSecretsEtIgnoreTrace) {
  J.Traces->SetActif(true);
  C->Parametres = u"n=1";
  // Names are matched without regard to case, as "cookie" shows. The mask has eight characters
  // whatever the value, so it does not reveal the length.
  C->EnTetes = {u"Host: h", u"Authorization: Basic c2VjcmV0", u"cookie: session=42", u"Proxy-Authorization: x"};
  J.Traces->Enregistrer(TReceptionEnteteRequeteHttp(C.get()));
  // The two bytes of "é" come out as two dots: received data is traced byte by byte, not decoded.
  const TBytes Corps{'a', 0xC3, 0xA9, 'b'};
  J.Traces->Enregistrer(TReceptionDonneesRequeteHttp(C.get(), &Corps));
  Reponse();
  C->Chemin = u"/Trace";
  // Passed directly to Enregistrer, without the EstConcernePar test that Reponse makes, and still
  // nothing is written for this path.
  J.Traces->Enregistrer(TReceptionEnteteRequeteHttp(C.get()));
  Reponse();
  const std::string Trace = D.Lire("Journaux/Serveur/Console/Traces/2026-03-04.txt");
  // "<" marks what was received and ">" what was sent. The response is traced with its raw header,
  // then its body.
  EXPECT_EQ(Trace, "09:05:07 (#3), " + std::string(49, '<') + "\r\nGET /log.html?n=1 HTTP/1.1\r\n" +
                       "Host: h\r\nAuthorization: ********\r\ncookie: ********\r\nProxy-Authorization: ********\r\n\r\n" +
                       "a..b\r\n09:05:07 (#3), " + std::string(49, '>') +
                       "\r\nHTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\r\ncorps é\r\n");
  EXPECT_EQ(Trace.find("c2VjcmV0"), std::string::npos);

  J.TracesICS->SetActif(true);
  // This journal has its own folder and a simpler line: the time, then the text.
  J.TracesICS->Enregistrer(TEvenementICS(u"connexion acceptée"));
  EXPECT_EQ(D.Lire("Journaux/Serveur/Console/TracesICS/2026-03-04.txt"), "09:05:07 : connexion acceptée\r\n");
}

// While the server listens the journals' writer writes them, several lines at a time: the files
// hold the same bytes as lines written one by one; the server's stop writes what is queued.
TEST_F(JournauxHttp, EcrivainDuServeurMemesOctets) {
  D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-04.log", "abc");  // shorter than the footer
  S->Addr = u"127.0.0.1";
  // Started before the journals are switched on, so the lines below go through the writer.
  S->Start();
  J.Evenements->SetActif(true);
  J.Traces->SetActif(true);
  std::string Lignes, Trace;
  for (int I = 0; I < 300; ++I) {
    // The number makes each line unique, so a lost, repeated or displaced line shows in the
    // comparison. The status runs through 200, 201 and 202.
    C->NumeroConnexion = I;
    J.Traces->Enregistrer(TReceptionEnteteRequeteHttp(C.get()));
    Reponse(200 + I % 3);
    const std::string N = std::to_string(I);
    Lignes += R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#)x" + N + R"x()", "GET", "\\log.html", ")x" + std::to_string(200 + I % 3) +
              R"x(", "", "", "", "", "");)x" "\r\n";
    Trace += "09:05:07 (#" + N + "), " + std::string(49, '<') + "\r\nGET /log.html HTTP/1.1\r\n\r\n" + "09:05:07 (#" + N + "), " +
             std::string(49, '>') + "\r\nHTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\r\ncorps é\r\n";
  }
  // The list waits for the queue.
  EXPECT_EQ(J.Evenements->GetListeFichiers(), (TStringDynArray{u"2026-03-04.log"}));
  EXPECT_EQ(Log("2026-03-04"), "abc" + Lignes + Pied);
  EXPECT_EQ(D.Lire("Journaux/Serveur/Console/Traces/2026-03-04.txt"), Trace);

  // Lines after midnight, then the stop.
  FMaintenant = EncodeDateTime(2026, 3, 5, 0, 0, 2, 0);
  C->NumeroConnexion = 3;
  std::string Apres;
  for (int I = 0; I < 50; ++I) {
    Reponse();
    Apres += R"x(AjouterEvenement ("00:00:02", "127.0.0.1 (#3)", "GET", "\\log.html", "200", "", "", "", "", "");)x" "\r\n";
  }
  // No list is requested this time: the stop alone must bring the 50 lines to the file before it
  // is read.
  S->Stop();
  EXPECT_EQ(Log("2026-03-05"), Entete() + Apres + Pied);
  // The first day's file keeps its content and its single footer.
  EXPECT_EQ(Log("2026-03-04"), "abc" + Lignes + Pied);
}

TEST_F(JournauxHttp, CopieQuotidienneDuJournalDeLaVeille) {
  // Collects the events published during the copy, so the test can tell a silent success from a
  // reported failure.
  test::TJournauxEssaiPublies Evenements;
  // The clock stands at March 4, so this is the file of the day before.
  D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-03.log", "hier");
  TRef<TListeFournisseurLogStatistiques> Liste(Construire<TListeFournisseurLogStatistiques>(u"ServeurDonnees"));
  // The journal is registered through its statistics interface; the removal at the end goes
  // through the same cast.
  Liste->Ajouter(TRef<IInterface>(static_cast<IFournisseurLogStatistiques*>(J.Evenements.get())));
  EXPECT_EQ(Liste->GetNombre(), 1);
  Liste->TransfererLogHier(D.Texte("stats"));
  // The target is built from the given folder, the list's name, the journal's own folder and the
  // unchanged file name.
  EXPECT_EQ(D.Lire("stats/ServeurDonnees/EvenementsConsole/2026-03-03.log"), "hier");
  EXPECT_TRUE(Evenements->FEntrees.empty());

  // A plain file where a folder is expected: the directory cannot be created. The failure must
  // come out as one event and not as an exception.
  D.Ecrire("bloque", "un fichier");
  Liste->TransfererLogHier(D.Texte("bloque"));
  ASSERT_EQ(Evenements->FEntrees.size(), 1u);
  EXPECT_NE(Evenements->FEntrees[0].find(u"Base|Anomalie|Impossible de créer le répertoire"), String::npos);
  EXPECT_NE(Evenements->FEntrees[0].find(u"|TransfererLogHier|1"), String::npos);

  Liste->Retirer(TRef<IInterface>(static_cast<IFournisseurLogStatistiques*>(J.Evenements.get())));
  EXPECT_EQ(Liste->GetNombre(), 0);
}

}  // namespace
}  // namespace qv
