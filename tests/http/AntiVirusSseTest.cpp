// The scan engine's exchange against a scan engine of the test (tests/http/AideIcap.h).
#include <gtest/gtest.h>

#include <cerrno>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/serial/Resultat.h"
#include "http/AntiVirusSse.h"
#include "tests/http/AideIcap.h"

namespace qv {
namespace {

// Settings that point at a test engine on this machine. With ANom left empty, messages name the
// server by its address alone. The client type ends with a space, which the expected User-Agent
// line keeps.
TypeParametresSse Parametres(Word APort, String ANom = {}) {
  TypeParametresSse P;
  P.FInterrogerServeur = true;
  P.FNomServeur = std::move(ANom);
  P.FAdresseIpServeur = {127, 0, 0, 1};
  P.FPortIpServeur = APort;
  P.FTypeDeClient = u"VELTRAC 1.0 - Client ";
  return P;
}

TBytes Octets(std::string_view A) { return TBytes(A.begin(), A.end()); }

// Compares the whole request, so a change of header order, spacing or line ending fails here. The
// Encapsulated offsets count bytes: the GET line and its blank line take 32, the response header
// 47, so the body starts at 32 + 47 = 79. A different file name length moves both offsets.
TEST(AntiVirusSse, LaRequeteRespmodOctetPourOctet) {
  TServeurIcapEssai Serveur({{"ICAP/1.0 204 No Content\r\nISTag: \"1\"\r\n\r\n"}});
  // 300 bytes give the chunk size 12C, which tells hexadecimal from decimal and upper case from
  // lower.
  const std::string Contenu(300, 'z');
  // A null result means that the engine found the file clean; this holds throughout these tests.
  EXPECT_FALSE(AnalyserDonnees(Octets(Contenu), u"mon rapport.doc", Parametres(Serveur.Port())));
  const std::string Hote = "127.0.0.1:" + std::to_string(Serveur.Port());
  // Requete waits for the engine's thread to end, so the text is complete when it is compared.
  EXPECT_EQ(Serveur.Requete(), "RESPMOD icap://" + Hote + "/AVSCAN?action=scan ICAP/1.0\r\nHost: " + Hote +
                                   "\r\nUser-Agent: VELTRAC 1.0 - Client \r\nAllow: 204\r\nConnection: close\r\n"
                                   "Encapsulated: req-hdr=0, res-hdr=32, res-body=79\r\n\r\n"
                                   "GET mon_rapport.doc HTTP/1.1\r\n\r\n"
                                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                   "12C\r\n" +
                                   Contenu + "\r\n0\r\n\r\n");

  // Nothing in a name can end the request line; an empty name asks for "/".
  TServeurIcapEssai Autre({{"ICAP/1.0 204 No Content\r\n\r\n"}});
  EXPECT_FALSE(AnalyserDonnees(Octets("a"), u"é\r\nX: y", Parametres(Autre.Port())));
  EXPECT_NE(Autre.Requete().find("\r\n\r\nGET ???X:_y HTTP/1.1\r\n\r\n"), std::string::npos);
  TServeurIcapEssai Vide({{"ICAP/1.0 204 No Content\r\n\r\n"}});
  EXPECT_FALSE(AnalyserDonnees(Octets("a"), u"", Parametres(Vide.Port())));
  EXPECT_NE(Vide.Requete().find("GET / HTTP/1.1\r\n"), std::string::npos);
}

// Only a complete 204 header counts as clean. A 200 is an infection even when no threat name can
// be read, and the name is read only when a semicolon ends it. The protocol name is matched with
// its case, and a connection closed before the blank line is a reception failure, even if the line
// received said 204.
TEST(AntiVirusSse, LesReponsesDuMoteur) {
  struct Cas {
    const char* Nom;
    std::vector<TServeurIcapEssai::TSegment> Reponse;
    bool Sain;
    TypeNatureResultatSse Nature;
    String Virus;
  };
  // In rows marked clean, Nature and Virus are fillers: the loop moves on before reading them. The
  // second row cuts the status code itself, "2" then "04" 200 ms later, so the reader has to
  // gather segments before it judges.
  const Cas Table[] = {
      {"204", {{"ICAP/1.0 204 No Content\r\n\r\n"}}, true, sseInfecte, {}},
      {"204 en deux segments", {{"ICAP/1.0 2"}, {"04 No Content\r\nISTag: x\r\n\r\n", 200}}, true, sseInfecte, {}},
      {"200 avec menace",
       {{"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=W32.Essai;\r\n\r\nHTTP/1.1 403\r\n"}},
       false,
       sseInfecte,
       u"W32.Essai"},
      {"200 sans menace", {{"ICAP/1.0 200 OK\r\nISTag: x\r\n\r\n"}}, false, sseInfecte, {}},
      {"200, menace sans point-virgule", {{"ICAP/1.0 200 OK\r\nX: Threat=W32\r\n\r\n"}}, false, sseInfecte, {}},
      {"204 en minuscules", {{"icap/1.0 204 No Content\r\n\r\n"}}, false, sseEchecAnalyseReponse, {}},
      {"fermee sans reponse", {}, false, sseEchecReception, {}},
      {"en-tete inacheve", {{"ICAP/1.0 204 No Content\r\n"}}, false, sseEchecReception, {}},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    TServeurIcapEssai Serveur(C.Reponse);
    const TRef<IResultatSse> R = AnalyserDonnees(Octets("contenu"), u"lettre.pdf", Parametres(Serveur.Port()));
    ASSERT_EQ(!R, C.Sain);
    if (!R) continue;
    EXPECT_EQ(R->GetNature(), C.Nature);
    EXPECT_EQ(R->GetNomVirus(), C.Virus);
    EXPECT_EQ(R->GetNomFichier(), u"lettre.pdf");
    EXPECT_TRUE(R->EstErreur());
    // An infection is an error but not a cancellation; the failures to get or read an answer are
    // both.
    EXPECT_EQ(R->EstAnnulation(), C.Nature != sseInfecte);
  }

  // An unexpected status is reported with the engine's header quoted, without the blank line that
  // ends it. With a name set, the address and port follow in brackets.
  TServeurIcapEssai Erreur({{"ICAP/1.0 500 Server Error\r\nServer: SSE\r\n\r\n"}});
  const TRef<IResultatSse> R = AnalyserDonnees(Octets("x"), u"x", Parametres(Erreur.Port(), u"sse.lycee"));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"Le serveur Symantec Scan Engine sse.lycee (127.0.0.1:" + IntToStr(Erreur.Port()) +
                                 u") a répondu ceci :\r\nICAP/1.0 500 Server Error\r\nServer: SSE");
}

TEST(AntiVirusSse, EchecsDeConnexionEtSilence) {
  // Default settings have the scan switched off, so the result is null, as for a clean file, with
  // no engine needed.
  EXPECT_FALSE(AnalyserDonnees(Octets("x"), u"x", TypeParametresSse{}));

  // The port was bound and then freed, so the connection is refused at once instead of timing out.
  const Word Libre = TServeurIcapEssai::PortLibre();
  TRef<IResultatSse> R = AnalyserDonnees(Octets("x"), u"x", Parametres(Libre));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetNature(), sseEchecConnexion);
  EXPECT_EQ(R->GetCode(), ECONNREFUSED);
  EXPECT_EQ(R->GetMessage(), u"La connexion au serveur Symantec Scan Engine 127.0.0.1:" + IntToStr(Libre) + u" a échoué (" +
                                 IntToStr(ECONNREFUSED) + u").");

  // 0.0.0.0 (a name that did not resolve) is no server, never this machine.
  TypeParametresSse SansAdresse = Parametres(1344, u"inconnu.invalid");
  SansAdresse.FAdresseIpServeur = {};
  R = AnalyserDonnees(Octets("x"), u"x", SansAdresse);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetNature(), sseEchecConnexion);
  // The description leaves out port 1344, as FormesTexte also checks; another port would be shown.
  EXPECT_EQ(R->GetServeur(), u"inconnu.invalid (0.0.0.0)");

  // An engine silent past the time-out: the scan gives up, the file is not taken for clean.
  TServeurIcapEssai Muet({{"ICAP/1.0 204 No Content\r\n\r\n", CDelaiSseMs + 1500}});
  R = AnalyserDonnees(Octets("x"), u"x", Parametres(Muet.Port()));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetNature(), sseEchecReception);
  // The code tells a time-out from other reception failures, which share the same nature.
  EXPECT_EQ(R->GetCode(), ETIMEDOUT);
}

// The self-test sends the standard antivirus test file and succeeds only if the engine reports it
// infected, so the usual meaning is reversed: a clean verdict is the failure.
TEST(AntiVirusSse, AutoTestEicar) {
  {
    TServeurIcapEssai Serveur(
        {{"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test String;\r\n\r\n"}});
    EXPECT_NO_THROW(TesterServeur(Parametres(Serveur.Port())));
    const std::string& Requete = Serveur.Requete();
    EXPECT_NE(Requete.find("GET eicar.com HTTP/1.1"), std::string::npos);
    // The chunk size 44 is hexadecimal for the 68 bytes of the test file; the doubled backslash in
    // the literal is one byte.
    EXPECT_NE(Requete.find("\r\n44\r\nX5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*\r\n0\r\n\r\n"),
              std::string::npos);
  }
  {
    // A clean verdict must throw; ADD_FAILURE catches the case where the call returns normally.
    TServeurIcapEssai Serveur({{"ICAP/1.0 204 No Content\r\n\r\n"}});
    try {
      TesterServeur(Parametres(Serveur.Port(), u"sse"));
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Symantec Scan Engine sur sse (127.0.0.1:" + IntToStr(Serveur.Port()) +
                                 u") n'a pas détecté la trace virale pourtant présente dans eicar.com");
    }
  }
  {
    // An infection under another name than "EICAR Test String" is not accepted as the expected
    // detection: it comes out as an ordinary infection result.
    TServeurIcapEssai Serveur({{"ICAP/1.0 200 OK\r\nX: Threat=EICAR;\r\n\r\n"}});
    try {
      TesterServeur(Parametres(Serveur.Port()));
      ADD_FAILURE();
    } catch (const EResultat& E) {
      EXPECT_EQ(E.Message(), u"Le fichier \"eicar.com\" est infecté par le virus \"EICAR\".");
    }
  }
  // With the scan off, nothing is contacted, so a port where nobody listens raises nothing; with
  // it on, the same kind of port throws.
  TypeParametresSse Eteint = Parametres(TServeurIcapEssai::PortLibre());
  Eteint.FInterrogerServeur = false;
  EXPECT_NO_THROW(TesterServeur(Eteint));
  EXPECT_THROW(TesterServeur(Parametres(TServeurIcapEssai::PortLibre())), EResultat);
}

TEST(AntiVirusSse, FormesTexte) {
  TypeParametresSse P;
  EXPECT_EQ(P.InterrogerServeurEnTexte(), u"Désactivé");
  P.SetInterrogerServeurEnTexte(u"Activé");
  EXPECT_TRUE(P.FInterrogerServeur);
  P.SetAdresseIpEnTexte(u"10.0.0.7");
  EXPECT_EQ(P.AdresseEtPort(), u"10.0.0.7");
  P.SetPortEnTexte(u"1345");
  EXPECT_EQ(P.AdresseEtPort(), u"10.0.0.7:1345");
  // Back to the port that is not displayed, so the descriptions below hold only the name and
  // address. A name equal to the address is not repeated.
  P.SetPortEnTexte(u"1344");

  struct Description {
    String Nom, Attendue;
  };
  for (const Description& D :
       {Description{u"", u"10.0.0.7"}, Description{u"sse", u"sse (10.0.0.7)"}, Description{u"10.0.0.7", u"10.0.0.7"}}) {
    P.FNomServeur = D.Nom;
    EXPECT_EQ(P.DescriptionServeur(), D.Attendue);
  }
  // The resolver is passed in, so no real name lookup takes place. When it returns false the
  // former address stays; when it returns true the address it filled in is taken.
  P.SetNomServeur(u"inconnu.invalid", [](const String&, std::array<Byte, 4>&) { return false; });
  EXPECT_EQ(P.FAdresseIpServeur, (std::array<Byte, 4>{10, 0, 0, 7}));
  P.SetNomServeur(u"sse", [](const String&, std::array<Byte, 4>& A) {
    A = {192, 168, 1, 2};
    return true;
  });
  EXPECT_EQ(P.AdresseIpEnTexte(), u"192.168.1.2");

  struct Refus {
    void (TypeParametresSse::*Setter)(const String&);
    String Texte, Message;
  };
  const Refus Table[] = {
      {&TypeParametresSse::SetInterrogerServeurEnTexte, u"activé",
       u"\"activé\" n'est pas un état valide pour l'interrogation du serveur Symantec Scan Engine."},
      {&TypeParametresSse::SetAdresseIpEnTexte, u"255.255.255.255", u"\"255.255.255.255\" n'est pas une adresse IP v4 valide."},
      {&TypeParametresSse::SetAdresseIpEnTexte, u"10.1.2", u"\"10.1.2\" n'est pas une adresse IP v4 valide."},
      {&TypeParametresSse::SetPortEnTexte, u"65536", u"\"65536\" n'est pas un port IP valide."},
      {&TypeParametresSse::SetPortEnTexte, u"+1", u"\"+1\" n'est pas un port IP valide."},
  };
  for (const Refus& R : Table) {
    const TypeParametresSse Avant = P;
    try {
      (P.*R.Setter)(R.Texte);
      ADD_FAILURE() << StringVersUtf8(R.Texte);
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), R.Message);
    }
    // A refused text must leave the settings as they were, so a setter has to check before it
    // writes.
    EXPECT_EQ(P, Avant);
  }
}

}  // namespace
}  // namespace qv
