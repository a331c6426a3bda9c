// The console's journals on a temporary data folder, with the clock set by the test.
#include "http/JournauxHttp.h"

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "http/ReponseHttp.h"
#include "tests/http/AideHttp.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace {

const std::string Pied = "</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n";

class JournauxHttp : public ::testing::Test {
 protected:
  void SetUp() override {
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
  void Reponse(Cardinal AStatut = 200) {
    TReponseHttp R(true);
    R.Statut = AStatut;
    R.Corps = u"corps é";
    const TEnvoiReponseHttp E(C.get(), &R, "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n");
    for (IJournalHttp* Journal : {static_cast<IJournalHttp*>(J.Evenements.get()), static_cast<IJournalHttp*>(J.Traces.get())})
      if (Journal->GetActif() && Journal->EstConcernePar(E)) Journal->Enregistrer(E);
  }
  std::string Log(const std::string& ADate) const { return D.Lire("Journaux/Serveur/Console/Evenements/" + ADate + ".log"); }
  static std::string Entete() { return StringVersUtf8(PageJournalRequetes()) + "<SCRIPT>\r\n"; }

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
  C->Methode = u"P0ST";
  C->XForwardedFor = u"10.0.0.1, 10.0.0.2";
  C->SuiviConnexion = u"\"s1\", \"Linux\", \"Firefox\", \"a \"b\"\r\nc\\\"";
  Reponse(500);
  EXPECT_TRUE(C->SuiviConnexion.empty());
  const std::string L1 = R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "GET", "\\log.html", "200", "", "", "", "", "");)x";
  const std::string L2 =
      R"x(AjouterEvenement ("09:05:07", "127.0.0.1 (#3)", "P?ST", "\\log.html", "500", "s1", "Linux", "Firefox", "a ?b???c?", "10.0.0.1? 10.0.0.2");)x";
  EXPECT_EQ(Log("2026-03-04"), Entete() + L1 + "\r\n" + L2 + "\r\n" + Pied);

  // Reopened after a restart: the line takes the footer's place.
  C->Methode = u"GET";
  C->XForwardedFor.clear();
  J = CreerJournauxConsole(D.Texte());
  J.Evenements->SetActif(true);
  Reponse();
  EXPECT_EQ(Log("2026-03-04"), Entete() + L1 + "\r\n" + L2 + "\r\n" + L1 + "\r\n" + Pied);

  // After midnight: a new file with its header.
  FMaintenant = EncodeDateTime(2026, 3, 5, 0, 0, 2, 0);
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

TEST_F(JournauxHttp, FichierPlusCourtQueLePied) {
  D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-04.log", "abc");
  J.Evenements->SetActif(true);
  J.Evenements->Journaliser(u"ligne");
  EXPECT_EQ(Log("2026-03-04"), "abcligne\r\n" + Pied);
}

TEST_F(JournauxHttp, TraceMasqueLesSecretsEtIgnoreTrace) {
  J.Traces->SetActif(true);
  C->Parametres = u"n=1";
  C->EnTetes = {u"Host: h", u"Authorization: Basic c2VjcmV0", u"cookie: session=42", u"Proxy-Authorization: x"};
  J.Traces->Enregistrer(TReceptionEnteteRequeteHttp(C.get()));
  const TBytes Corps{'a', 0xC3, 0xA9, 'b'};
  J.Traces->Enregistrer(TReceptionDonneesRequeteHttp(C.get(), &Corps));
  Reponse();
  C->Chemin = u"/Trace";
  J.Traces->Enregistrer(TReceptionEnteteRequeteHttp(C.get()));
  Reponse();
  const std::string Trace = D.Lire("Journaux/Serveur/Console/Traces/2026-03-04.txt");
  EXPECT_EQ(Trace, "09:05:07 (#3), " + std::string(49, '<') + "\r\nGET /log.html?n=1 HTTP/1.1\r\n" +
                       "Host: h\r\nAuthorization: ********\r\ncookie: ********\r\nProxy-Authorization: ********\r\n\r\n" +
                       "a..b\r\n09:05:07 (#3), " + std::string(49, '>') +
                       "\r\nHTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\r\ncorps é\r\n");
  EXPECT_EQ(Trace.find("c2VjcmV0"), std::string::npos);

  J.TracesICS->SetActif(true);
  J.TracesICS->Enregistrer(TEvenementICS(u"connexion acceptée"));
  EXPECT_EQ(D.Lire("Journaux/Serveur/Console/TracesICS/2026-03-04.txt"), "09:05:07 : connexion acceptée\r\n");
}

TEST_F(JournauxHttp, CopieQuotidienneDuJournalDeLaVeille) {
  test::TJournauxEssaiPublies Evenements;
  D.Ecrire("Journaux/Serveur/Console/Evenements/2026-03-03.log", "hier");
  TRef<TListeFournisseurLogStatistiques> Liste(Construire<TListeFournisseurLogStatistiques>(u"ServeurDonnees"));
  Liste->Ajouter(TRef<IInterface>(static_cast<IFournisseurLogStatistiques*>(J.Evenements.get())));
  EXPECT_EQ(Liste->GetNombre(), 1);
  Liste->TransfererLogHier(D.Texte("stats"));
  EXPECT_EQ(D.Lire("stats/ServeurDonnees/EvenementsConsole/2026-03-03.log"), "hier");
  EXPECT_TRUE(Evenements->FEntrees.empty());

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
