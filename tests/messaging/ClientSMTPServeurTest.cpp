// The batch of HTML mails against aiosmtpd on 127.0.0.1, in clear, with STARTTLS and with
// implicit TLS, the server's certificate signed by the test's authority.
#include <gtest/gtest.h>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/DateHeure.h"
#include "core/base/Flux.h"
#include "core/base/TravailArrierePlan.h"
#include "core/base/Unicode.h"
#include "core/systeme/Trace.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "tests/messaging/AideMessagerie.h"

namespace qv {
namespace {

using test::TCertificatsEssai;
using test::TServeurSmtpEssai;
using TD = TCourrierHtml::TypeDestinataire;

TypeParametresSmtp ParametresServeur(unsigned short APort) {
  TypeParametresSmtp P;
  P.Confirmes = true;
  P.NomServeur = u"127.0.0.1";
  P.PortIpServeur = APort;
  P.NomExpediteur = u"Hélène Durand";
  P.AdresseExpediteur = u"direction@ecole.test";
  P.TimeOut = 10000;
  P.FichierAutorites = TCertificatsEssai::Instance().Fichier("ca.pem");
  return P;
}

// The settings the batch obtains, for the time of a test; the clock fixed, so that the dates
// written are known.
class EnvoiServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    FHorloge = DefinirHorloge([] { return EncodeDateTime(2025, 3, 5, 14, 7, 9, 0); });
  }
  void TearDown() override {
    DefinirSourceParametresSmtp(nullptr);
    DefinirHorloge(FHorloge);
  }
  void Installer(const TypeParametresSmtp& AParametres) {
    DefinirSourceParametresSmtp([this, AParametres] {
      ++FLectures;
      return AParametres;
    });
  }
  // A mail to AAdresse whose body holds a line beginning with a dot.
  static TCourrierHtml* Ajouter(TEnvoiCourriersHtml& AEnvoi, const String& AAdresse, const String& ATitre) {
    TCourrierHtml* C = AEnvoi.AjouterCourrierHtml();
    C->AjouterDestinataire(u"<" + AAdresse + u">", TD::Direct);
    C->Titre = ATitre;
    C->SetContenuHtml(u"<p>Bonjour,\r\n.une ligne pointée\r\n</p>");
    return C;
  }
  // The text the server must receive for a mail, written before the sending empties the batch.
  static std::string Hexa(const TCourrierHtml& ACourrier, const TypeParametresSmtp& AParametres) {
    const std::string Texte = StringVersUtf8(ACourrier.EntetesEtContenu(AParametres));
    std::string H;
    static const char* Chiffres = "0123456789abcdef";
    for (const unsigned char O : Texte) {
      H += Chiffres[O >> 4];
      H += Chiffres[O & 15];
    }
    return H;
  }
  THorloge FHorloge;
  int FLectures = 0;
};

TEST_F(EnvoiServeur, TroisCourriersUneSessionSelonLeMode) {
  struct TCas {
    const char* Mode;
    bool Implicite, IgnorerStartTls, Authentification;
  };
  const TCas Cas[] = {
      {"clair", false, true, false},
      {"starttls", false, false, true},  // AUTH LOGIN once TLS runs
      {"implicite", true, false, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Mode);
    TServeurSmtpEssai Serveur(C.Mode);
    TypeParametresSmtp P = ParametresServeur(Serveur.Port());
    P.TLSImplicite = C.Implicite;
    P.IgnorerStartTls = C.IgnorerStartTls;
    P.AvecAuthentification = C.Authentification;
    P.Identifiant = u"directeur";
    P.MotDePasse = u"secret";
    Installer(P);
    TEnvoiCourriersHtml Envoi(u"Quorvale Ecole", u"Quorvale 1.0");
    Ajouter(Envoi, u"refuse@famille.test", u"Premier");
    std::vector<std::string> Attendus;
    for (const char16_t* A : {u"paul@famille.test", u"marie@famille.test"}) {
      TCourrierHtml* M = Ajouter(Envoi, A, u"Réunion parents");
      M->DateRfc822 = TCourrierHtml::GetDateRfc822();
      Attendus.push_back(Hexa(*M, P));
    }
    TCustomTraceur Trace;
    const TRef<IResultat> R = Envoi.EnvoyerTout(&Trace);
    EXPECT_EQ(StringVersUtf8(R->GetMessage()),
              "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
              "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
              "Le destinataire concerné est refuse@famille.test.");
    EXPECT_EQ(Envoi.GetNombreCourriersHtml(), 0);
    const std::string Tls = C.Mode == std::string("clair") ? "0" : "1";
    const std::vector<std::string> Journal = Serveur.Journal();
    ASSERT_EQ(Journal.size(), 7u);
    EXPECT_EQ(Journal[0], "MAIL");
    EXPECT_EQ(Journal[1], "RSET");
    EXPECT_EQ(Journal[2], "MAIL");
    EXPECT_EQ(Journal[3], "MESSAGE " + Tls + " direction@ecole.test paul@famille.test " + Attendus[0]);
    EXPECT_EQ(Journal[4], "RSET");
    EXPECT_EQ(Journal[5], "MAIL");
    EXPECT_EQ(Journal[6], "MESSAGE " + Tls + " direction@ecole.test marie@famille.test " + Attendus[1]);
    TStream* Flux = Trace.Stream();
    std::string Traces(static_cast<size_t>(Flux->GetSize()), '\0');
    Flux->SetPosition(0);
    Flux->Read(Traces.data(), static_cast<Int64>(Traces.size()));
    EXPECT_NE(Traces.find(">> MAIL FROM: <direction@ecole.test>"), std::string::npos);
    if (Tls == "1") { EXPECT_NE(Traces.find("Info TLS : TLSv1."), std::string::npos); }
    if (C.Authentification) {
      EXPECT_NE(Traces.find(">> ZGlyZWN0ZXVy"), std::string::npos);
      EXPECT_EQ(Traces.find("c2VjcmV0"), std::string::npos);  // the password's Base64 form is not traced
    }
  }
}

// Refused before anything of a mail is sent: no STARTTLS where it was chosen, a certificate
// of another host, a certificate of an unknown authority.
TEST_F(EnvoiServeur, SessionRefuseeAvantLeCourrier) {
  struct TCas {
    const char* Mode;
    const char* Certificat;
    bool Implicite;
    const char* Message;
  };
  const TCas Cas[] = {
      {"clair", "serveur", false, "Le serveur SMTP ne propose pas STARTTLS"},
      {"starttls", "autre", false, "Impossible de sécuriser l'échange avec TLS (0x"},
      {"starttls", "inconnu", false, "Impossible de sécuriser l'échange avec TLS (0x"},
      {"implicite", "autre", true, "Impossible de sécuriser l'échange avec TLS (0x"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(std::string(C.Mode) + " " + C.Certificat);
    TServeurSmtpEssai Serveur(C.Mode, C.Certificat);
    TypeParametresSmtp P = ParametresServeur(Serveur.Port());
    P.TLSImplicite = C.Implicite;
    Installer(P);
    TEnvoiCourriersHtml Envoi(u"Quorvale Ecole", u"Quorvale 1.0");
    Ajouter(Envoi, u"paul@famille.test", u"Réunion");
    const TRef<IResultat> R = Envoi.EnvoyerTout(nullptr);
    EXPECT_TRUE(R->EstErreur());
    EXPECT_EQ(StringVersUtf8(R->GetMessage()).rfind(C.Message, 0), 0u) << StringVersUtf8(R->GetMessage());
    EXPECT_TRUE(Serveur.Journal().empty());
  }
}

// Launched from the loop: the exchange as a job, the result on the loop; the copy address is
// in the envelope of every mail and in none of its headers.
TEST_F(EnvoiServeur, LanceDepuisLaBoucleAvecCopieConservee) {
  TServeurSmtpEssai Serveur("clair");
  TypeParametresSmtp P = ParametresServeur(Serveur.Port());
  P.IgnorerStartTls = true;
  P.ConserverUneCopie = true;
  P.AdresseDesCopies = u"copies@ecole.test";
  Installer(P);
  TTravailArrierePlan Travaux(1);
  TEnvoiCourriersHtml Envoi(u"Quorvale Ecole", u"Quorvale 1.0");
  Ajouter(Envoi, u"paul@famille.test", u"Un");
  Ajouter(Envoi, u"marie@famille.test", u"Deux");
  TRef<IResultat> Resultat;
  Envoi.LancerEnvoiTout(Travaux, nullptr, [&](TRef<IResultat> R) { Resultat = R; });
  EXPECT_EQ(Envoi.GetNombreCourriersHtml(), 0);
  EXPECT_THROW(Envoi.EnvoyerTout(nullptr), Exception);  // a sending runs: "Erreur interne (réentrance)"
  while (!Resultat) Application().HandleMessage();
  EXPECT_EQ(StringVersUtf8(Resultat->GetMessage()), "Les 2 courriers électroniques ont été envoyés avec succès.");
  const std::vector<std::string> Journal = Serveur.Journal();
  ASSERT_EQ(Journal.size(), 5u);
  for (const size_t I : {1u, 4u}) {
    const std::string& M = Journal[I];
    EXPECT_NE(M.find(",copies@ecole.test "), std::string::npos) << M;
    EXPECT_EQ(M.find("636f70696573"), std::string::npos);  // "copies" in no header
  }
  EXPECT_EQ(FLectures, 1);  // the second sending was refused before it read them
}

TEST_F(EnvoiServeur, ParametresEtLotVide) {
  TEnvoiCourriersHtml Envoi(u"Quorvale Ecole", u"Quorvale 1.0");
  Ajouter(Envoi, u"paul@famille.test", u"Un");
  try {
    Envoi.EnvoyerTout(nullptr);
    ADD_FAILURE() << "envoyé sans paramètres";
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message(), u"Les paramètres internet sont incomplets.");
  }
  EXPECT_EQ(Envoi.GetNombreCourriersHtml(), 1);  // nothing sent, nothing lost
  TEnvoiCourriersHtml Vide(u"Quorvale Ecole", u"Quorvale 1.0");
  Installer(ParametresServeur(1));
  const TRef<IResultat> R = Vide.EnvoyerTout(nullptr);
  EXPECT_EQ(FLectures, 1);  // the settings are obtained all the same
  EXPECT_FALSE(R->EstErreur());
  EXPECT_EQ(R->GetMessage(), u"Aucun courrier électronique n'a été envoyé");
  // Separators and identifiers follow the batch's time and the mails' numbers.
  TCourrierHtml* C = Vide.AjouterCourrierHtml();
  EXPECT_EQ(C->Separateur(), u"NouvelleSection202503051407090");
  EXPECT_EQ(C->Identifiant.substr(0, 31), u"202503051407090.Quorvale_Ecole@");
}

}  // namespace
}  // namespace qv
