// The mails and text messages the served base's services ask for, sent by the server's sender as
// the server installs it: a letter created by e-mail reaches an SMTP server on 127.0.0.1
// (aiosmtpd) with its document attached, a text message created without the gateway's identifier
// reaches a gateway on 127.0.0.1, and their dry runs send nothing; with a peer that never answers
// and one that is not there, the loop answers another client meanwhile, and the failures are
// journalled and written in the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/Xml.h"
#include "core/serial/FluxSerialisable.h"
#include "messaging/CryptageSMS.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/ExpediteurMessagesServeur.h"
#include "messaging/GestionnaireSMS.h"
#include "program/ProfilsMessagerieServeur.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "tests/messaging/AideMessagerie.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/systeme/ServeurHttpsEssai.h"

namespace qv {
namespace {

using essai::ReponseException;
using essai::TDeuxClients;
using essai::V;

// Passed as the annex of an operation request to turn the call into a dry run. The braces list
// single characters, so no terminating zero follows the last N.
const TBytes cSimulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};

// Reads two hexadecimal digits for each byte, so "4869" gives "Hi". An odd digit at the end is
// dropped, an empty string gives an empty one, and a pair without a digit, such as "zz", makes
// std::stoi throw.
std::string DeHexadecimal(const std::string& AHexa) {
  std::string T;
  for (size_t I = 0; I + 1 < AHexa.size(); I += 2) T += static_cast<char>(std::stoi(AHexa.substr(I, 2), nullptr, 16));
  return T;
}

// Request builders only prepare bytes: nothing is created until a client sends them inside
// AvecDeuxClients. A test therefore chooses its peers with Smtp and Passerelle, builds its
// requests, lets the clients call, then reads the records and the journal from its own thread.
class CourrielsSMSReseau : public essai::EcoleServieParIndiceTest {
 protected:
  void SetUp() override {
    EcoleServieParIndiceTest::SetUp();
    // Passerelle writes into these process-wide options, so a copy is kept for TearDown to put
    // back; otherwise the next test would inherit this one's gateway.
    FOptionsSMS = OptionsCommunProduitsCourantes.SMS;
    // The first argument is seen again by the gateway, as the PRODUIT attribute of the request.
    InstallerExpediteurMessages(u"Quorvale", u"1.0");
    // This guardian accepts both kinds of message, so a send to him that fails can be blamed on
    // the peer. His number comes back through N and becomes the default recipient of Lettre and
    // SMS.
    FGuardian = Preparer([&] {
      Cardinal N = 0;
      GetServiceResponsable(Liste())->Creer(u"Leroy", u"Anne", u"4 rue Basse", 0, N);
      GetServiceResponsable(Liste())->ModifierEmail(N, u"anne.leroy@famille.test", true);
      GetServiceResponsable(Liste())->ModifierAutorisationSMS(N, true);
      return N;
    });
  }
  // The sender goes first, which ends a send still in progress before its settings source and its
  // options are taken away. The base is closed last, since an interrupted send is still written in
  // its records.
  void TearDown() override {
    RetirerExpediteurMessages();
    DefinirSourceParametresSmtp(nullptr);
    OptionsCommunProduitsCourantes.SMS = FOptionsSMS;
    EcoleServieParIndiceTest::TearDown();
  }
  // The cast is unchecked and the pointer is dereferenced at once, so this may be called only
  // while the sender installed by SetUp is in place, not after RetirerExpediteurMessages.
  TExpediteurMessagesServeur& Expediteur() { return *static_cast<TExpediteurMessagesServeur*>(ExpediteurMessages()); }
  // ATimeOut counts milliseconds: the 3000 given for a silent server has to run out within the 30
  // seconds that AttendreEnvois allows.
  void Smtp(unsigned short APort, Integer ATimeOut) {
    TypeParametresSmtp P;
    P.Confirmes = true;
    P.NomServeur = u"127.0.0.1";
    P.PortIpServeur = APort;
    P.NomExpediteur = u"Vie scolaire";
    P.AdresseExpediteur = u"vie.scolaire@ecole.test";
    P.IgnorerStartTls = true;
    // A password among the settings, never journalled.
    P.Identifiant = u"directeur";
    // The tests look for this very text in the journal entries. Change it here and there together,
    // or the search would no longer prove anything.
    P.MotDePasse = u"MotDePasseSmtp!";
    P.TimeOut = ATimeOut;
    // P is captured by value because the source is asked for the settings after this method has
    // returned. It stays in force until TearDown sets a null one.
    DefinirSourceParametresSmtp([P] { return P; });
  }
  // Takes effect through the global options, so it has to come before the calls that ask for a
  // text message; TearDown undoes it.
  void Passerelle(int APort) {
    auto& O = OptionsCommunProduitsCourantes.SMS;
    O.ModeTest = true;
    O.NomServeurTest = u"127.0.0.1";
    O.PortServeurTest = APort;
    O.Protocole = u"http";
    O.VersionGestionnaireSMS = 30;
  }
  // A zero ANumero stands for FGuardian, so record 0 cannot be addressed. The media asked for are
  // both letter and e-mail: a record that later shows MLE_Lettre alone tells that the mail did not
  // go.
  TBytes Lettre(TFluxSerialisable& ADocument, const TBytes& AAnnexes = {}, TypeGenreIndividuMessage AGenre = GIM_Responsable,
               Cardinal ANumero = 0, const String& ANomFichier = u"convocation.pdf") {
    return essai::RequeteOperation(
        *Liste(), IServiceLettreEnvoyee::IID, "Creer",
        {V("ANomFichier", ANomFichier), V("AStreamFichier", &ADocument),
         V("AGenreDestinataire", AGenre), V("ANomDestinataire", String(u"LEROY Anne")),
         V("ANumeroDestinataire", ANumero ? ANumero : FGuardian), V("AGenreCible", GIM_Eleve), V("ACategorie", CM_Divers),
         V("ADateEnvoi", TDateTime(46300.5)), V("ALibelleLettreType", String(u"Convocation")),
         V("AMedia", TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel}), V("AProduitEnvoyeur", PQV_VELTRAC)},
        AAnnexes);
  }
  // The telephone number travels in the request and is not read from the guardian. A refusal
  // therefore depends on the recipient's number alone, AGuardian, or FGuardian when it is zero.
  TBytes SMS(const String& ATexte, const TBytes& AAnnexes = {}, Cardinal AGuardian = 0) {
    return essai::RequeteOperation(
        *Liste(), IServiceSMSEnvoye::IID, "Creer",
        {V("ADateEnvoi", TDateTime(46300.5)), V("AGenreDestinataire", GIM_Responsable),
         V("ANumeroDestinataire", AGuardian ? AGuardian : FGuardian), V("ATelDestinataire", String(u"0611223344")), V("ATexte", ATexte),
         V("AProduitEnvoyeur", PQV_VELTRAC)},
        AAnnexes);
  }
  // Client thread: until the sender has handed every issue back (the loop runs meanwhile).
  // The sends the calls answered so far asked for, concluded. A call's sends are handed to the
  // sender on the loop after its commit, once its answer has left: a marker posted now runs after
  // them, so the count is read once it has.
  void AttendreEnvois() {
    // One limit covers both waits, 30 seconds in total. Running out of time raises nothing here,
    // which is why the callers check afterwards that EnvoisEnCours() is back to 0.
    const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The flag is set on the loop and read on the client thread, hence the atomic. It is shared
    // with the posted marker, which may run after this method has given up and its locals are
    // gone.
    auto Passe = std::make_shared<std::atomic<bool>>(false);
    Application().Poster([Passe] { *Passe = true; });
    while (!*Passe && std::chrono::steady_clock::now() < Limite) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (Expediteur().EnvoisEnCours() > 0 && std::chrono::steady_clock::now() < Limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Record numbers, read once the clients are done. With a dry run and a real call in the same
  // test, a single number shows that the dry run left no record.
  std::vector<Cardinal> Lettres() { return Xi().Table<TXiLettreEnvoyee>()->ListeNumeros(); }
  std::vector<Cardinal> SMSEnvoyes() { return Xi().Table<TXiSMSEnvoye>()->ListeNumeros(); }

  Cardinal FGuardian = 0;
  // Entries are text fields separated by bars, beginning for instance with "Divers|Anomalie|". The
  // tests compare the start of an entry and leave its tail unchecked.
  test::TJournauxEssaiPublies FJournaux;
  decltype(OptionsCommunProduitsCourantes.SMS) FOptionsSMS;
};

// True when the interpreter exits with 0, that is when the import succeeds. A missing interpreter
// also gives a non-zero status, so the test is skipped, not failed. The tests with a silent SMTP
// peer listen by themselves and do not need it.
bool AiosmtpdPresent() { return std::system("/usr/bin/python3 -c 'import aiosmtpd' > /dev/null 2>&1") == 0; }

TEST_F(CourrielsSMSReseau, LaLettreEtLeSMSAtteignentLeursPairsLesSimulationsRienNEnvoient) {
  if (!AiosmtpdPresent()) GTEST_SKIP() << "python3-aiosmtpd is not installed (scripts/installer-dependances.sh)";
  test::TServeurSmtpEssai Serveur("clair");
  Smtp(Serveur.Port(), 10000);
  DossierTemporaire DossierPasserelle;
  const std::filesystem::path Autorite = DossierPasserelle.Chemin() / "autorite";
  std::filesystem::create_directories(Autorite);
  essai::TServeurHttpsEssai Gateway(DossierPasserelle.Chemin() / "passerelle", false, Autorite);
  // The answer is encrypted as the requests are. With REPONSE at 0 the message counts as accepted:
  // the record below is left waiting, with no error.
  Gateway.Repondre(CrypterSMS("<?xml version=\"1.0\"?><ISMS VERSION=\"3.0\"><REPONSE>0</REPONSE><MESSAGE></MESSAGE></ISMS>"));
  Passerelle(Gateway.Port());
  // The school as the gateway knows it: the base's client number, its main establishment's number.
  Preparer([&] {
    TypeInfosOrigineClientServeur Origine;
    Origine.FNumeroClient = u"40217";
    Xi().Parametres<TParametresPropriete>()->SetInfosOrigineClientServeur(Origine);
    const Cardinal Principal = Xi().Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    // A fatal assertion needs a function that returns nothing, so this lambda gives no value back,
    // unlike the one in SetUp. It ends the lambda, not the test.
    ASSERT_NE(Principal, 0u);
    Supports<IServiceEtablissementBase>(Liste()->GetService(IServiceEtablissementBase::IID))
        ->ModifierNumeroRNESconet(Principal, u"0751234X");
  });

  TFluxSerialisable Document;
  // The length is given by hand and must follow the text: 8 characters for "%PDF-1.4", a space and
  // 11 for the last word make 20.
  Document.Write("%PDF-1.4 convocation", 20);
  // The same two calls are made first as dry runs, then for real. Any effect of a dry run would
  // show as a second mail, request, record or journal entry where one is expected.
  const TBytes LettreSimulee = Lettre(Document, cSimulation), SMSSimule = SMS(u"Absence de Léa", cSimulation);
  const TBytes LettreEnvoyee = Lettre(Document), SMSEnvoye = SMS(u"Absence de Léa ce matin");
  std::vector<TBytes> Reponses;
  AvecDeuxClients([&](TDeuxClients& C) {
    // The answers are collected on the client thread and examined after AvecDeuxClients has
    // returned, so the vector needs no lock.
    for (const TBytes* R : {&LettreSimulee, &SMSSimule, &LettreEnvoyee, &SMSEnvoye}) Reponses.push_back(C.Appeler(*R));
    AttendreEnvois();
  });
  // The dry runs too must be answered without an exception.
  for (const TBytes& R : Reponses) EXPECT_FALSE(ReponseException(R));
  EXPECT_EQ(Expediteur().EnvoisEnCours(), 0);

  // One mail: to the guardian, the letter's title as subject, its document attached.
  std::vector<std::string> Messages;
  // rfind with position 0 tests the start of the line only, which sets the mails apart from the
  // rest of the server's journal.
  for (const std::string& L : Serveur.Journal())
    if (L.rfind("MESSAGE ", 0) == 0) Messages.push_back(L);
  ASSERT_EQ(Messages.size(), 1u);
  // The spaces around the address make it match as a whole field, not as the end of a longer
  // address.
  EXPECT_NE(Messages[0].find(" anne.leroy@famille.test "), std::string::npos) << Messages[0];
  // The last field of the line is the mail itself in hexadecimal, so everything after the last
  // space is decoded.
  const std::string Texte = DeHexadecimal(Messages[0].substr(Messages[0].rfind(' ') + 1));
  EXPECT_NE(Texte.find("Subject: Convocation"), std::string::npos);
  EXPECT_NE(Texte.find("filename=\"convocation.pdf\""), std::string::npos);
  // 20 bytes make six groups of three and one of two, so 28 Base64 characters with a single "=" at
  // the end. That is short enough to stand on one line of the mail, where a plain search finds it.
  EXPECT_NE(Texte.find("JVBERi0xLjQgY29udm9jYXRpb24="), std::string::npos);  // the document in Base64

  // One request to the gateway, under the identifier the record keeps.
  ASSERT_EQ(Gateway.NombreRequetes(), 1);
  const TDocumentXml Requete = TDocumentXml::Analyser(DecrypterSMS(Gateway.Requete(0)));
  EXPECT_EQ(Requete.Racine().Attribut(u"CLIENT"), u"40217");
  EXPECT_EQ(Requete.Racine().Attribut(u"ETABLISSEMENT"), u"0751234X");
  EXPECT_EQ(Requete.Racine().Attribut(u"PRODUIT"), u"Quorvale");
  const auto Elements = Requete.Racine().SelectionnerElements(u"SMS");
  ASSERT_EQ(Elements.size(), 1u);
  EXPECT_EQ(Elements[0].Attribut(u"TEL"), u"0611223344");
  // The accented letter also shows that the text keeps its encoding through the encryption and the
  // XML.
  EXPECT_EQ(Elements[0].Texte(), u"Absence de Léa ce matin");

  ASSERT_EQ(Lettres().size(), 1u);
  EXPECT_EQ(Xi().Table<TXiLettreEnvoyee>()->Lire(Lettres()[0]).Media, (TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel}));
  ASSERT_EQ(SMSEnvoyes().size(), 1u);
  const TypeSMSEnvoyeCP S = Xi().Table<TXiSMSEnvoye>()->Lire(SMSEnvoyes()[0]);
  // The request gave no identifier: the one in the record was assigned on the server, and has to
  // be the one the gateway received for the two to be matched.
  EXPECT_EQ(S.VTSMID, Elements[0].Attribut(u"VTSMID"));
  EXPECT_TRUE(S.VTSMID.starts_with(u"QV"));
  // Acceptance by the gateway is not delivery, so the message is still waiting at this point.
  EXPECT_EQ(S.CodeStatut, CStatutSMSEnAttente);
  EXPECT_TRUE(S.Erreur.empty());
  const auto Journalise = [&](const String& ADebut) {
    return std::count_if(FJournaux->FEntrees.begin(), FJournaux->FEntrees.end(),
                         [&](const String& E) { return E.starts_with(ADebut); });
  };
  EXPECT_EQ(Journalise(u"Divers|Informations|Courrier électronique envoyé à anne.leroy@famille.test|"), 1);
  // The journal names a message by its identifier; the loop below checks that the telephone number
  // appears in no entry.
  EXPECT_EQ(Journalise(u"Divers|Informations|SMS " + S.VTSMID + u" remis au serveur de SMS|"), 1);
  for (const String& E : FJournaux->FEntrees) {
    EXPECT_EQ(E.find(u"MotDePasseSmtp!"), String::npos) << StringVersUtf8(E);
    EXPECT_EQ(E.find(u"0611223344"), String::npos) << StringVersUtf8(E);
  }
}

// A guardian who accepts neither e-mail nor text messages gets neither, and both records say why;
// a company's contact gets his letter at the company's contact address.
TEST_F(CourrielsSMSReseau, CeluiQuiRefuseNeRecoitRienLeContactDEntrepriseRecoitSaLettre) {
  if (!AiosmtpdPresent()) GTEST_SKIP() << "python3-aiosmtpd is not installed (scripts/installer-dependances.sh)";
  test::TServeurSmtpEssai Serveur("clair");
  Smtp(Serveur.Port(), 10000);
  DossierTemporaire DossierPasserelle;
  const std::filesystem::path Autorite = DossierPasserelle.Chemin() / "autorite";
  std::filesystem::create_directories(Autorite);
  essai::TServeurHttpsEssai Gateway(DossierPasserelle.Chemin() / "passerelle", false, Autorite);
  Gateway.Repondre(CrypterSMS("<?xml version=\"1.0\"?><ISMS VERSION=\"3.0\"><REPONSE>0</REPONSE><MESSAGE></MESSAGE></ISMS>"));
  Passerelle(Gateway.Port());
  Cardinal Refus = 0, Entreprise = 0;
  Preparer([&] {
    GetServiceResponsable(Liste())->Creer(u"Martin", u"Paul", u"9 rue Haute", 0, Refus);
    GetServiceResponsable(Liste())->ModifierEmail(Refus, u"paul.martin@famille.test", true);
    // He has an address, and the authorisation is withdrawn after it is set: the refusal, not a
    // missing address, must be what stops the mail. The journal entry expected below quotes that
    // address.
    GetServiceResponsable(Liste())->ModifierAutorisationEmail(Refus, false);
    GetServiceResponsable(Liste())->ModifierAutorisationSMS(Refus, false);
    const TRef<IServiceEntreprise> Entreprises = Supports<IServiceEntreprise>(Liste()->GetService(IServiceEntreprise::IID));
    Entreprises->Creer(u"Garage du Port", Entreprise);
    Entreprises->ModifierEmailResponsable(Entreprise, u"stages@garage.test");
  });
  ASSERT_NE(Entreprise, 0u);
  TFluxSerialisable Document;
  Document.Write("%PDF-1.4 convocation", 20);
  const TBytes LettreRefusee = Lettre(Document, {}, GIM_Responsable, Refus);
  const TBytes SMSRefuse = SMS(u"Absence de Léa ce matin", {}, Refus);
  // For GIM_RespEntreprise the recipient's number is the company's, and the mail goes to the
  // address set by ModifierEmailResponsable.
  const TBytes LettreEntreprise = Lettre(Document, {}, GIM_RespEntreprise, Entreprise, u"convention.pdf");
  std::vector<TBytes> Reponses;
  AvecDeuxClients([&](TDeuxClients& C) {
    for (const TBytes* R : {&LettreRefusee, &SMSRefuse, &LettreEntreprise}) Reponses.push_back(C.Appeler(*R));
    AttendreEnvois();
  });
  for (const TBytes& R : Reponses) EXPECT_FALSE(ReponseException(R));
  EXPECT_EQ(Expediteur().EnvoisEnCours(), 0);

  std::vector<std::string> Messages;
  for (const std::string& L : Serveur.Journal())
    if (L.rfind("MESSAGE ", 0) == 0) Messages.push_back(L);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find(" stages@garage.test "), std::string::npos) << Messages[0];
  // The gateway is up and would have accepted the message, so zero requests shows that the refusal
  // is decided before it is contacted.
  EXPECT_EQ(Gateway.NombreRequetes(), 0);

  const auto& Table = *Xi().Table<TXiLettreEnvoyee>();
  ASSERT_EQ(Lettres().size(), 2u);
  for (const Cardinal L : Lettres()) {
    // The records are told apart by the kind of recipient, so the order of the list does not
    // matter. The field holds the kind as an integer, hence the conversion.
    const bool AuRefus = Table.Lire(L)._GenreDestinataire == GenreIndividuMessageVersEntier(GIM_Responsable);
    const TypeMediaLettreEnvoyee Attendu =
        AuRefus ? TypeMediaLettreEnvoyee{MLE_Lettre} : TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel};
    EXPECT_EQ(Table.Lire(L).Media, Attendu);
  }
  ASSERT_EQ(SMSEnvoyes().size(), 1u);
  const TypeSMSEnvoyeCP S = Xi().Table<TXiSMSEnvoye>()->Lire(SMSEnvoyes()[0]);
  // A refused message is still recorded, as invalid and with its reason, and is not silently
  // dropped.
  EXPECT_EQ(S.CodeStatut, CStatutSMSInvalide);
  EXPECT_EQ(S.Erreur, u"Le destinataire n'accepte pas les SMS.");
  const auto Journalise = [&](const String& ADebut) {
    return std::count_if(FJournaux->FEntrees.begin(), FJournaux->FEntrees.end(),
                         [&](const String& E) { return E.starts_with(ADebut); });
  };
  EXPECT_EQ(Journalise(u"Divers|Anomalie|Courrier électronique non envoyé à paul.martin@famille.test : Le destinataire "
                       u"n'accepte pas les courriers électroniques."),
            1);
  EXPECT_EQ(Journalise(u"Divers|Anomalie|SMS " + S.VTSMID + u" non envoyé : Le destinataire n'accepte pas les SMS."), 1);
  EXPECT_EQ(Journalise(u"Divers|Informations|Courrier électronique envoyé à stages@garage.test|"), 1);
}

TEST_F(CourrielsSMSReseau, DesPairsMortsSontJournalisesEtEnregistresLaBoucleRepondPendantCeTemps) {
  // An SMTP server that takes the connection and never greets, a gateway whose port nobody holds.
  unsigned short PortMuet = 0, PortFerme = 0;
  // The socket listens but nothing accepts or writes, so a connection succeeds and then waits for
  // a greeting. It must stay open until the sends are concluded: closed sooner, it would give a
  // connection error in place of the time-out. The other port is closed at once, so connecting to
  // it is refused.
  const int Muet = test::EcouterLocal(PortMuet);
  ::close(test::EcouterLocal(PortFerme));
  Smtp(PortMuet, 3000);
  Passerelle(PortFerme);

  TFluxSerialisable Document;
  Document.Write("%PDF-1.4 convocation", 20);
  const TBytes LettreEnvoyee = Lettre(Document), SMSEnvoye = SMS(u"Absence de Léa ce matin");
  const TBytes Autre = essai::RequeteOperation(*Liste(), IServiceResponsable::IID, "ModifierEmail",
                                                {V("ANumeroResponsable", FGuardian), V("AEmail", String(u"a.leroy@famille.test")),
                                                 V("ACorrDefautEmailAutorise", true)});
  const TBytes ProxiesB = essai::TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 2);
  TBytes RLettre, RSMS, RAutre;
  // No count can be -1, so the check below fails if the client thread never gets as far as reading
  // it.
  Integer EnCoursPendantAutre = -1;
  AvecDeuxClients([&](TDeuxClients& C) {
    RLettre = C.Appeler(LettreEnvoyee);
    RSMS = C.Appeler(SMSEnvoye);
    // The other client is answered while the mail still waits for its server.
    C.B.Requete(u"TOrdreInvocationService", ProxiesB, CGenreInterlocuteurProgrammes);
    RAutre = C.B.Requete(u"TOrdreInvocationService", Autre, CGenreInterlocuteurProgrammes);
    // Read as soon as the answer is there, before any wait. The mail is still within its 3
    // seconds, while the text message may already have been refused by the closed port: the count
    // is 1 or 2, hence the check for at least 1.
    EnCoursPendantAutre = Expediteur().EnvoisEnCours();
    AttendreEnvois();
  });
  ::close(Muet);
  EXPECT_FALSE(ReponseException(RLettre));
  EXPECT_FALSE(ReponseException(RSMS));
  EXPECT_FALSE(ReponseException(RAutre));
  EXPECT_GE(EnCoursPendantAutre, 1);
  EXPECT_EQ(Expediteur().EnvoisEnCours(), 0);

  // The letter kept, no longer said to have gone by e-mail; the message kept, not sent, with why.
  ASSERT_EQ(Lettres().size(), 1u);
  EXPECT_EQ(Xi().Table<TXiLettreEnvoyee>()->Lire(Lettres()[0]).Media, (TypeMediaLettreEnvoyee{MLE_Lettre}));
  ASSERT_EQ(SMSEnvoyes().size(), 1u);
  const TypeSMSEnvoyeCP S = Xi().Table<TXiSMSEnvoye>()->Lire(SMSEnvoyes()[0]);
  EXPECT_EQ(S.CodeStatut, CStatutSMSInvalide);
  // The wording comes from a failed connection, so the test asks only that a reason is present.
  EXPECT_FALSE(S.Erreur.empty());

  int Courriel = 0, Sms = 0;
  for (const String& E : FJournaux->FEntrees) {
    if (E.starts_with(u"Divers|Anomalie|Courrier électronique non envoyé à anne.leroy@famille.test")) ++Courriel;
    if (E.starts_with(u"Divers|Anomalie|SMS " + S.VTSMID + u" non envoyé")) ++Sms;
    EXPECT_EQ(E.find(u"MotDePasseSmtp!"), String::npos) << StringVersUtf8(E);
    EXPECT_EQ(E.find(u"0611223344"), String::npos) << StringVersUtf8(E);
  }
  // Exactly one entry for each failure: neither left out nor journalled twice.
  EXPECT_EQ(Courriel, 1);
  EXPECT_EQ(Sms, 1);
}

TEST_F(CourrielsSMSReseau, LArretDuServeurInterromptLEnvoiEnCoursEtLEnregistre) {
  unsigned short PortMuet = 0;
  const int Muet = test::EcouterLocal(PortMuet);
  // The time-out is far above the 10 seconds allowed for the stop, so a stop that merely waited
  // for it would fail the test.
  Smtp(PortMuet, 60000);
  TFluxSerialisable Document;
  Document.Write("%PDF-1.4 convocation", 20);
  const TBytes LettreEnvoyee = Lettre(Document);
  TBytes R;
  AvecDeuxClients([&](TDeuxClients& C) {
    R = C.Appeler(LettreEnvoyee);
    const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The answer reaches the client before the send is handed to the sender, so the count may
    // still be 0 here. AttendreEnvois would not do, as it waits for the send to end, whereas this
    // one must still be running.
    while (Expediteur().EnvoisEnCours() == 0 && std::chrono::steady_clock::now() < Limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  EXPECT_FALSE(ReponseException(R));
  // Fatal, because with no send in progress the stop would have nothing to interrupt.
  ASSERT_EQ(Expediteur().EnvoisEnCours(), 1);
  // The server stops long before the SMTP server's time-out.
  const auto Debut = std::chrono::steady_clock::now();
  // TearDown calls this again, so a second withdrawal has to be harmless. The record and the
  // journal are read right after, which requires the interrupted send to be fully written by the
  // time this returns.
  RetirerExpediteurMessages();
  EXPECT_LT(std::chrono::steady_clock::now() - Debut, std::chrono::seconds(10));
  ::close(Muet);
  ASSERT_EQ(Lettres().size(), 1u);
  EXPECT_EQ(Xi().Table<TXiLettreEnvoyee>()->Lire(Lettres()[0]).Media, (TypeMediaLettreEnvoyee{MLE_Lettre}));
  EXPECT_EQ(std::count_if(FJournaux->FEntrees.begin(), FJournaux->FEntrees.end(),
                          [](const String& E) {
                            // The reason is checked as well as the address: a time-out would give
                            // an entry with the same start, and only the mention of the server's
                            // stop tells the two apart.
                            return E.starts_with(u"Divers|Anomalie|Courrier électronique non envoyé à anne.leroy@famille.test") &&
                                   E.find(u"arrêt du serveur") != String::npos;
                          }),
            1);
}

}  // namespace
}  // namespace qv
