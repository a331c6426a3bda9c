// The SMTP client against a scripted peer: each case a script of what the peer says and when,
// what the client is asked to do, the error expected and the commands the peer received.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "core/base/Unicode.h"
#include "messaging/ClientSMTP.h"
#include "tests/messaging/AideMessagerie.h"

namespace qv {
namespace {

using test::TPairScripte;
using TP = TPairScripte;

// Settings for an exchange in clear. IgnorerStartTls is true, so a case about STARTTLS has to turn
// it off. The identifier and password are filled in, but the exchange uses them just where a case
// sets AvecAuthentification.
TypeParametresSmtp ParametresEssai(unsigned short APort) {
  TypeParametresSmtp P;
  P.NomServeur = u"127.0.0.1";
  P.PortIpServeur = APort;
  P.AdresseExpediteur = u"direction@ecole.test";
  P.IgnorerStartTls = true;
  P.TimeOut = 3000;
  P.Identifiant = u"directeur";
  P.MotDePasse = u"secret";
  return P;
}

// rfind limited to position 0 compares the start of the text without searching further. An empty
// prefix matches any text, which is why a case expecting no error is checked by equality with ""
// and not through this function.
bool CommencePar(const std::string& ATexte, const std::string& ADebut) { return ATexte.rfind(ADebut, 0) == 0; }

struct TCasPair {
  const char* Nom;
  // Applied to a new copy of ParametresEssai for each case, before the client is built, so a
  // change made for one case does not reach the next.
  std::function<void(TypeParametresSmtp&)> Reglages;
  std::vector<TPairScripte::TEtape> Script;
  std::function<void(TClientSmtp&)> Action;
  // As a prefix, it lets a case leave out the end of a message: "535 non" is enough although the
  // server's line goes on with CR LF.
  const char* Erreur;  // the start of the message expected, nullptr: none
  // The number of entries must match exactly while each text is a prefix. An empty list thus
  // requires that the client sent nothing, and "MAIL FROM:" accepts any sender where the form
  // ending in CR LF fixes the whole line.
  std::vector<std::string> Commandes;  // the start of each line received, in order
};

// A trial of the settings without a mail: the successful scripts expect EHLO or HELO,
// authentication if asked, MAIL FROM, then QUIT, and no RCPT TO.
const auto Tester = [](TClientSmtp& C) { C.Tester(); };
const auto Aucun = [](TypeParametresSmtp&) {};

TEST(ClientSMTP, PairScripte) {
  // The word ESMTP in the greeting decides between EHLO and HELO. In the first case the relay's
  // 220 lacks it and the server's 220, later, has it; EHLO is expected, so the client must not
  // settle on the first greeting. In the EHLO reply sent in pieces, one piece stops after "250":
  // until the next character comes, a space or a hyphen, nothing tells whether the reply is
  // finished.
  const std::vector<TCasPair> Cas = {
      {"un relais puis le serveur", Aucun,
       {TP::Env("220 relais proxy pret\r\n"), TP::P(100), TP::Env("220 ecole ESMTP pret\r\n"), TP::L(), TP::Env("250 ok\r\n"),
        TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("221 au revoir\r\n")},
       Tester, nullptr, {"EHLO ", "MAIL FROM: <direction@ecole.test>\r\n", "QUIT\r\n"}},
      {"sans ESMTP : HELO", Aucun,
       {TP::Env("220 ecole pret\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("221\r\n")},
       Tester, nullptr, {"HELO ", "MAIL FROM:", "QUIT"}},
      {"sans ESMTP, STARTTLS choisi", [](TypeParametresSmtp& P) { P.IgnorerStartTls = false; },
       {TP::Env("220 ecole pret\r\n"), TP::L(), TP::Env("250 ok\r\n")},
       Tester, "Le serveur SMTP ne propose pas STARTTLS", {"HELO "}},
      {"STARTTLS non propose", [](TypeParametresSmtp& P) { P.IgnorerStartTls = false; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250-ecole\r\n250 AUTH LOGIN\r\n")},
       Tester, "Le serveur SMTP ne propose pas STARTTLS", {"EHLO "}},
      {"reponse EHLO en morceaux", Aucun,
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250-ecole\r\n"), TP::P(80), TP::Env("250-SIZE 1000\r\n250"), TP::P(80),
        TP::Env(" HELP\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("221 au revoir\r\n")},
       Tester, nullptr, {"EHLO ", "MAIL FROM:", "QUIT"}},
      {"serveur muet", [](TypeParametresSmtp& P) { P.TimeOut = 300; }, {}, Tester,
       "Délai d'attente dépassé, le serveur SMTP n'a pas répondu.", {}},
      {"code inattendu", Aucun, {TP::Env("554 non merci\r\n")}, Tester,
       "Echec de l'échange SMTP. Message du serveur : 554 non merci\r\n", {}},
      {"AUTH sans TLS refusee", [](TypeParametresSmtp& P) { P.AvecAuthentification = true; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 AUTH LOGIN\r\n")}, Tester,
       "L'authentification SMTP sans TLS est refusée", {"EHLO "}},
      {"AUTH sans TLS permise par le reglage",
       [](TypeParametresSmtp& P) { P.AvecAuthentification = P.AutoriserAuthentificationEnClair = true; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 AUTH LOGIN\r\n"), TP::L(), TP::Env("334 VXNlcm5hbWU6\r\n"), TP::L(),
        TP::Env("334 UGFzc3dvcmQ6\r\n"), TP::L(), TP::Env("235 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("221\r\n")},
       Tester, nullptr, {"EHLO ", "AUTH LOGIN\r\n", "ZGlyZWN0ZXVy\r\n", "c2VjcmV0\r\n", "MAIL FROM:", "QUIT"}},
      // 58 and 60 bytes: Base64 forms of 80 characters, each sent on one line.
      {"identifiant et mot de passe longs",
       [](TypeParametresSmtp& P) {
         // Both flags are needed: the first asks for authentication, the second allows it on this
         // session, which has no TLS. With the first alone the client stops after EHLO, as an
         // earlier case shows.
         P.AvecAuthentification = P.AutoriserAuthentificationEnClair = true;
         // 58 bytes are 19 groups of three and one byte left, so 20 groups of four characters
         // ending in "==". The password's 60 bytes fill 20 groups exactly and have no padding.
         // Both pass the 76 characters at which MIME Base64 is usually folded; a fold here would
         // send the server two lines instead of one answer.
         P.Identifiant = u"secretariat.direction@lycee-jean-moulin.academie-essais.fr";
         P.MotDePasse = u"Mot-De-Passe-Tres-Long-Pour-La-Messagerie-2026-Ecole-Lycee!x";
       },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 AUTH LOGIN\r\n"), TP::L(), TP::Env("334 VXNlcm5hbWU6\r\n"), TP::L(),
        TP::Env("334 UGFzc3dvcmQ6\r\n"), TP::L(), TP::Env("235 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("221\r\n")},
       Tester, nullptr,
       {"EHLO ", "AUTH LOGIN\r\n",
        "c2VjcmV0YXJpYXQuZGlyZWN0aW9uQGx5Y2VlLWplYW4tbW91bGluLmFjYWRlbWllLWVzc2Fpcy5mcg==\r\n",
        "TW90LURlLVBhc3NlLVRyZXMtTG9uZy1Qb3VyLUxhLU1lc3NhZ2VyaWUtMjAyNi1FY29sZS1MeWNlZSF4\r\n", "MAIL FROM:", "QUIT"}},
      {"mot de passe refuse",
       [](TypeParametresSmtp& P) { P.AvecAuthentification = P.AutoriserAuthentificationEnClair = true; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 AUTH LOGIN\r\n"), TP::L(), TP::Env("334 VXNlcm5hbWU6\r\n"), TP::L(),
        TP::Env("334 UGFzc3dvcmQ6\r\n"), TP::L(), TP::Env("535 non\r\n")},
       Tester, "Echec de l'échange SMTP. Message du serveur : 535 non", {"EHLO ", "AUTH LOGIN", "ZGly", "c2Vj"}},
      {"un destinataire et la copie conservee", [](TypeParametresSmtp& P) { P.ConserverUneCopie = true; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 ok\r\n")},
       [](TClientSmtp& C) {
         C.DebutSessionSmtp();
         // The list holds one address and the settings ask for a copy, so that address counts as
         // the copy and no real recipient remains. The refusal comes before MAIL FROM: EHLO is the
         // last command expected.
         C.Envoyer(u"Subject: x\r\n\r\nx\r\n", {u"copies@ecole.test"});
       },
       "Impossible d'envoyer un courrier électronique sans destinataire.", {"EHLO "}},
      {"fin de ligne dans une adresse", Aucun, {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 ok\r\n")},
       [](TClientSmtp& C) {
         C.DebutSessionSmtp();
         // Written as it stands, this address would add a second RCPT TO line to the dialogue. It
         // must be refused before MAIL FROM, and the error quotes it up to the line end, which is
         // where the expected prefix stops.
         C.Envoyer(u"Subject: x\r\n\r\nx\r\n", {u"parent@famille.test>\r\nRCPT TO: <autre@ailleurs.test"});
       },
       "Le courrier électronique n'a pas pu être délivré à parent@famille.test>", {"EHLO "}},
      {"caracteres hors ASCII", [](TypeParametresSmtp& P) { P.AdresseExpediteur = u"dé@écolé.test"; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("221\r\n")},
       Tester, nullptr, {"EHLO ", "MAIL FROM: <de@ecole.test>\r\n", "QUIT"}},
      {"filtre du courrier interne", [](TypeParametresSmtp& P) { P.DomaineInterne = u"ecole"; },
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(),
        TP::Env("250 ok\r\n"), TP::L(), TP::Env("354 allez\r\n"), TP::D(), TP::Env("250 recu\r\n")},
       [](TClientSmtp& C) {
         C.DebutSessionSmtp();
         // The script answers a single RCPT TO, for the address of the internal domain. The other
         // one is set aside without an error and can be read afterwards in DestinatairesEcartes.
         C.Envoyer(u"Subject: x\r\n\r\nx\r\n", {u"parent@famille.test", u"prof@ecole.test"});
         EXPECT_EQ(C.DestinatairesEcartes(), std::vector<String>{u"parent@famille.test"});
         // Nobody of the domain left: nothing is sent.
         EXPECT_THROW(C.Envoyer(u"Subject: y\r\n\r\ny\r\n", {u"autre@ailleurs.test"}), Exception);
       },
       nullptr, {"EHLO ", "MAIL FROM:", "RCPT TO: <prof@ecole.test>\r\n", "DATA", "Subject: x"}},
      {"RSET apres un premier refus, ligne pointee doublee", Aucun,
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(),
        TP::Env("550 inconnu\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"),
        TP::L(), TP::Env("354 allez\r\n"), TP::D(), TP::Env("250 recu\r\n"), TP::L(), TP::Env("221\r\n")},
       [](TClientSmtp& C) {
         C.DebutSessionSmtp();
         // Caught inside the action: if the exception reached the loop's own handler, the action
         // would end there and the second mail, the point of the case, would not be sent.
         try {
           C.Envoyer(u"Subject: un\r\n\r\nun\r\n", {u"inconnu@famille.test"});
           ADD_FAILURE() << "premier courrier accepté";
         } catch (const Exception& E) {
           EXPECT_EQ(StringVersUtf8(E.Message()),
                     "Le courrier électronique n'a pas pu être délivré à inconnu@famille.test.\r\n"
                     "Echec de l'échange SMTP. Message du serveur : 550 inconnu\r\n");
         }
         // The session goes on after the refusal, with RSET between it and the new MAIL FROM so
         // that nothing of the first envelope remains. The line beginning with a dot leaves with
         // two, since an SMTP server removes one; a line holding a single dot ends the data.
         C.Envoyer(u"Subject: deux\r\n\r\n.ligne pointee\r\nfin\r\n", {u"parent@famille.test"});
         C.FinSessionSmtp();
       },
       nullptr,
       {"EHLO ", "MAIL FROM:", "RCPT TO: <inconnu@famille.test>\r\n", "RSET\r\n", "MAIL FROM:",
        "RCPT TO: <parent@famille.test>\r\n", "DATA\r\n", "Subject: deux\r\n\r\n..ligne pointee\r\nfin\r\n.\r\n", "QUIT"}},
      // A bare LF or CR ends no line of its own: each becomes CR LF, so that no "\n.\n" or
      // "\r.\r" reaches a server that would take it for the end of the data.
      {"fins de ligne isolees", Aucun,
       {TP::Env("220 ecole ESMTP\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(), TP::Env("250 ok\r\n"), TP::L(),
        TP::Env("250 ok\r\n"), TP::L(), TP::Env("354 allez\r\n"), TP::D(), TP::Env("250 recu\r\n")},
       [](TClientSmtp& C) {
         C.DebutSessionSmtp();
         // Line ends are made CR LF before dots are doubled. "un", LF, dot, LF becomes "un", CR
         // LF, two dots, CR LF. In the opposite order the dot would not yet stand at the start of
         // a recognised line, would stay single, and the text after it would be read by the server
         // as a command.
         C.Envoyer(u"Subject: x\r\n\r\nun\n.\nMAIL FROM: <intrus@ailleurs.test>\r.\rdeux\n", {u"parent@famille.test"});
       },
       nullptr,
       {"EHLO ", "MAIL FROM:", "RCPT TO:", "DATA\r\n",
        "Subject: x\r\n\r\nun\r\n..\r\nMAIL FROM: <intrus@ailleurs.test>\r\n..\r\ndeux\r\n.\r\n"}},
  };
  for (const TCasPair& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TPairScripte Pair(C.Script);
    TypeParametresSmtp P = ParametresEssai(Pair.Port());
    C.Reglages(P);
    std::string Erreur;
    {
      // The block ends the client's life before the received lines are read, so whatever its
      // destruction does comes before they are counted. Cases that do not call FinSessionSmtp
      // expect no QUIT.
      TClientSmtp Client(P, nullptr);
      try {
        C.Action(Client);
      } catch (const Exception& X) {
        Erreur = StringVersUtf8(X.Message());
      }
    }
    if (C.Erreur)
      EXPECT_TRUE(CommencePar(Erreur, C.Erreur)) << Erreur;
    else
      EXPECT_EQ(Erreur, "");
    const std::vector<std::string> Recu = Pair.Recu();
    ASSERT_EQ(Recu.size(), C.Commandes.size()) << (Recu.empty() ? "" : Recu.back());
    for (size_t I = 0; I < Recu.size(); ++I) EXPECT_TRUE(CommencePar(Recu[I], C.Commandes[I])) << Recu[I];
    // Checked for every case, on the raw bytes. The cast matters where char is signed: a byte such
    // as 0xC3 would be negative there and pass as less than 128.
    for (const char O : Pair.Brut()) EXPECT_LT(static_cast<unsigned char>(O), 128u);
  }
}

TEST(ClientSMTP, ConnexionRefusee) {
  // Opening a listener and closing it at once gives a port on which nothing listens, so the
  // connection is refused without waiting for TimeOut.
  unsigned short Port = 0;
  ::close(test::EcouterLocal(Port));
  TClientSmtp Client(ParametresEssai(Port), nullptr);
  try {
    Client.DebutSessionSmtp();
    ADD_FAILURE() << "connecté";
  } catch (const Exception& E) {
    // 111 is ECONNREFUSED on Linux; the text is bound to that platform.
    EXPECT_EQ(E.Message(), u"Erreur socket asynchrone 111");
  }
}

// TimeOut 0 waits as long as it takes: until Interrompre, seen within 100 ms (the bound below
// leaves room for a loaded machine's scheduling).
TEST(ClientSMTP, SansDelaiAttendJusquALInterruption) {
  TPairScripte Pair({TP::P(1500)});
  TypeParametresSmtp P = ParametresEssai(Pair.Port());
  P.TimeOut = 0;
  TClientSmtp Client(P, nullptr);
  // Holds the bare tick count of the steady clock, written by the thread and turned back into a
  // time point below.
  std::atomic<std::chrono::steady_clock::rep> Interruption{0};
  std::thread Fil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // Noted before Interrompre is called, so that the measured delay covers the whole call and not
    // just what follows it.
    Interruption = std::chrono::steady_clock::now().time_since_epoch().count();
    Client.Interrompre();
  });
  try {
    Client.DebutSessionSmtp();
    ADD_FAILURE() << "pas d'interruption";
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message(), u"L'envoi d'un courrier électronique a été interrompu.");
  }
  // Taken before the join, otherwise the end of the thread would be counted in the delay.
  const auto Fin = std::chrono::steady_clock::now();
  Fil.join();
  const auto Delai = Fin - std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(Interruption.load()));
  EXPECT_LT(Delai, std::chrono::milliseconds(250));
}

TEST(ClientSMTP, Base64DesIdentifiants) {
  EXPECT_EQ(EncoderBase64Chaine(u""), u"");
  // One byte, E9, gives "6Q==". In UTF-8 the same letter would be two bytes and give "w6k=", so
  // this line fixes the encoding used for identifiers.
  EXPECT_EQ(EncoderBase64Chaine(u"é"), u"6Q==");  // Windows-1252 bytes
  EXPECT_EQ(EncoderBase64Chaine(u"ab"), u"YWI=");
  // 60 bytes make 80 characters, on one line: "aaa" is "YWFh".
  String Attendu;
  for (int I = 0; I < 20; ++I) Attendu += u"YWFh";
  EXPECT_EQ(EncoderBase64Chaine(String(60, u'a')), Attendu);
}

}  // namespace
}  // namespace qv
