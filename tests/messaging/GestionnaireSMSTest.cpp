// The SMS gateway's client against a fake gateway (tests/support/core/systeme/ServeurHttpsEssai.h): the
// batches and the elements of a sending, the answers' codes, the updates' entries, the refused
// answers, the scheme, and the scrambling.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/Xml.h"
#include "messaging/CryptageSMS.h"
#include "messaging/FicheParametresInternet.h"
#include "messaging/GestionnaireSMS.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/core/systeme/ServeurHttpsEssai.h"

namespace qv {
namespace {

// Runs the SMS client against a local gateway and checks both directions: canned XML answers are
// scrambled with CrypterSMS, and the requests received are unscrambled and parsed to see what was
// posted. Entete and Messages build the inputs, and Demarrer starts a gateway and points the
// settings at it. Those settings are the global OptionsCommunProduitsCourantes.SMS, read by the
// client, so the fixture saves them before each of its tests and restores them after. The tests
// without the fixture cover the choice of client by version, the addresses and the scrambling.
TBytes Reponse(const std::string& AXml) { return CrypterSMS(AXml); }

// The texts are pasted into the XML unescaped, so a caller must pass a message that is valid as
// element content.
TBytes ReponseCode(const std::string& ACode, const std::string& AMessage = "", const std::string& AVersion = "3.0") {
  return Reponse("<?xml version=\"1.0\"?><ISMS VERSION=\"" + AVersion + "\"><REPONSE>" + ACode + "</REPONSE><MESSAGE>" +
                 AMessage + "</MESSAGE></ISMS>");
}

TypeEnteteSMS Entete() {
  TypeEnteteSMS E;
  E.NoClient = u"C42";
  E.NoEtablissement = u"1234567A";
  E.Produit = u"KRT";
  E.Version = 21;
  E.IdentUtilConnecte = 7;
  // Same label and category as Messages gives to each entry, so by default a version 3.0 request
  // has no reason to repeat them on its SMS elements.
  E.LibelleSMSType = u"Absence";
  E.NomCategorieSMSType = u"Vie scolaire";
  return E;
}

// Identifiers start at 1 while indices start at 0: T[0] is ID1 and T[50] is ID51. Every entry is
// valid as built; the tests blank a field to make one invalid.
TypeTabSMS Messages(size_t ANombre) {
  TypeTabSMS T(ANombre);
  for (size_t I = 0; I < ANombre; ++I) {
    T[I].ID = u"ID" + IntToStr(I + 1);
    T[I].Telephone = u"0600000000";
    T[I].MessageSMS = u"Bonjour";
    T[I].LibelleSMSType = u"Absence";
    T[I].NomCategorieSMSType = u"Vie scolaire";
  }
  return T;
}

class GestionnaireSMSTest : public ::testing::Test {
 protected:
  // The certificate authority is created once for the suite and shared by its gateways. It must
  // exist before the first SetUp, because Demarrer takes its path.
  static void SetUpTestSuite() {
    GAutorite = new DossierTemporaire;
    essai::CreerAutoriteEssai(GAutorite->Chemin());
  }
  static void TearDownTestSuite() {
    delete GAutorite;
    GAutorite = nullptr;
  }
  void SetUp() override {
    // Saved before Demarrer overwrites the fields, otherwise TearDown would restore the test's own
    // values into the global settings.
    FOptions = OptionsCommunProduitsCourantes.SMS;
    Demarrer(true);
  }
  void TearDown() override {
    FPasserelle.reset();
    OptionsCommunProduitsCourantes.SMS = FOptions;
  }
  // May be called again within a test to change scheme. It replaces the gateway and rewrites the
  // settings that lead to it, including an authority file that the test has cleared.
  void Demarrer(bool AHttps) {
    // Stops the previous gateway first; with the assignment alone, the new one would be built
    // while the old one was still running.
    FPasserelle.reset();
    // One subfolder for each scheme, so a test that uses both does not mix the files of the two
    // gateways.
    FPasserelle = std::make_unique<essai::TServeurHttpsEssai>(Dossier.Chemin() / (AHttps ? "https" : "http"), AHttps,
                                                                GAutorite->Chemin());
    auto& O = OptionsCommunProduitsCourantes.SMS;
    O.ModeTest = true;
    O.NomServeurTest = u"127.0.0.1";
    // The port is known once the gateway has been built, hence the settings being filled after it.
    O.PortServeurTest = FPasserelle->Port();
    O.Protocole = AHttps ? u"https" : u"http";
    O.FichierAutorites = Utf8VersString((GAutorite->Chemin() / "ca.pem").string());
    O.VersionGestionnaireSMS = 30;
  }
  // The request N as the gateway read it.
  TDocumentXml Requete(int AN) const { return TDocumentXml::Analyser(DecrypterSMS(FPasserelle->Requete(AN))); }
  // Counts the SMS elements directly under the root; an update request nests them under MAJ and is
  // counted with another path.
  static size_t NombreSMS(const TDocumentXml& ADocument) { return ADocument.Racine().SelectionnerElements(u"SMS").size(); }

  static DossierTemporaire* GAutorite;
  // Declared before FPasserelle: members are destroyed in reverse order, so the folder outlives a
  // gateway still running in it.
  DossierTemporaire Dossier;
  std::unique_ptr<essai::TServeurHttpsEssai> FPasserelle;
  decltype(OptionsCommunProduitsCourantes.SMS) FOptions;
};
DossierTemporaire* GestionnaireSMSTest::GAutorite = nullptr;

TEST_F(GestionnaireSMSTest, DeuxCentCinquanteMessagesEnTroisRequetes) {
  // One prepared answer serves until the next call to Repondre, here for the three requests.
  FPasserelle->Repondre(ReponseCode("0"));
  // Batches hold at most 100 messages: 250 gives 100, 100 and 50.
  TypeTabSMS T = Messages(250);
  // 200 characters, past the 160 that a message may carry; the request below must hold the first
  // 160.
  T[0].MessageSMS = String(200, u'a');
  TypeRetourSMS R;
  ASSERT_TRUE(GestionnaireSMS()->EnvoyerSMS(Entete(), 250, T, R)) << essai::T(R.TexteErreur);
  ASSERT_EQ(FPasserelle->NombreRequetes(), 3);
  EXPECT_EQ(FPasserelle->Chemin(0), "/requetes_entrantes/req_sms.php");
  EXPECT_EQ(NombreSMS(Requete(0)), 100u);
  EXPECT_EQ(NombreSMS(Requete(1)), 100u);
  EXPECT_EQ(NombreSMS(Requete(2)), 50u);
  const TDocumentXml D = Requete(0);
  const TNoeudXml Racine = D.Racine();
  // Comparing vectors checks the order of the attributes as well as their names, so adding or
  // moving one in the header breaks this test.
  EXPECT_EQ(Racine.NomsAttributs(),
            (std::vector<String>{u"VERSION", u"CLIENT", u"ETABLISSEMENT", u"PRODUIT", u"VERSIONPRODUIT", u"SOUSVERSION",
                                 u"RELEASE", u"SOUSRELEASE", u"IDENTUTILISATEUR", u"NOMUTILISATEUR",
                                 u"CATEGORIESMSTYPE", u"IPLOCALE", u"NOMSMSTYPE"}));
  EXPECT_EQ(Racine.Attribut(u"VERSION"), u"3.0");
  EXPECT_EQ(Racine.Attribut(u"VERSIONPRODUIT"), u"21");
  const TNoeudXml Premier = Racine.SelectionnerElement(u"SMS");
  EXPECT_EQ(Premier.Texte(), String(160, u'a'));
  EXPECT_EQ(Premier.Attribut(u"VTSMID"), u"ID1");
  // Entries accepted by the gateway get the status -1. The first and the last entry are checked
  // because they travel in different batches.
  EXPECT_EQ(T[0].CodeStatut, -1);
  EXPECT_EQ(T[249].CodeStatut, -1);
}

TEST_F(GestionnaireSMSTest, UneEntreeInvalideNEstPasEnvoyeeEtUnLotSansEntreeValideNEstPasPoste) {
  FPasserelle->Repondre(ReponseCode("0"));
  // 103 entries make two batches by position: indices 0 to 99, then 100 to 102. One entry is
  // spoiled in the first and all three in the second, so a single request is expected.
  TypeTabSMS T = Messages(103);
  T[1].Telephone.clear();
  T[100].ID.clear();
  T[101].Telephone.clear();
  T[102].MessageSMS.clear();
  // Version 3.0: a template label or category equal to the header's is left out.
  T[2].LibelleSMSType = u"Retard";
  T[3].NomCategorieSMSType = u"Autre";
  TypeRetourSMS R;
  ASSERT_TRUE(GestionnaireSMS()->EnvoyerSMS(Entete(), 103, T, R));
  ASSERT_EQ(FPasserelle->NombreRequetes(), 1);
  const TDocumentXml D = Requete(0);
  // 100 less the entry without a number. The batch is not topped up with an entry from the next
  // one.
  EXPECT_EQ(NombreSMS(D), 99u);
  EXPECT_TRUE(D.Racine().SelectionnerElement(u"SMS[@VTSMID='ID2']").EstNul());
  // The refusal is recorded on the entry itself, as status 100 with a reason, while the call as a
  // whole still succeeds.
  EXPECT_EQ(T[1].CodeStatut, 100);
  EXPECT_EQ(T[1].Erreur, u"Numéro de téléphone manquant");
  EXPECT_EQ(T[100].Erreur, u"ID manquant");
  EXPECT_EQ(T[102].Erreur, u"Message vide");
  const TNoeudXml Sms1 = D.Racine().SelectionnerElement(u"SMS[@VTSMID='ID1']");
  EXPECT_FALSE(Sms1.AttributPresent(u"NOMMODELESMS"));
  EXPECT_FALSE(Sms1.AttributPresent(u"CATEGORIEMODELESMS"));
  // Messages gives no target name, yet the attribute is written, unlike the two above, which are
  // left out.
  EXPECT_TRUE(Sms1.AttributPresent(u"NOMCIBLE"));
  EXPECT_EQ(D.Racine().SelectionnerElement(u"SMS[@VTSMID='ID3']").Attribut(u"NOMMODELESMS"), u"Retard");
  EXPECT_EQ(D.Racine().SelectionnerElement(u"SMS[@VTSMID='ID4']").Attribut(u"CATEGORIEMODELESMS"), u"Autre");

  // Nothing to send: no request, and no count at all says so.
  TypeTabSMS Invalides = Messages(2);
  for (TypeSMS& S : Invalides) S.Telephone.clear();
  // Two invalid entries and a count of zero both post nothing, but the first is a success, its
  // reasons being on the entries, and the second a failure with a text.
  EXPECT_TRUE(GestionnaireSMS()->EnvoyerSMS(Entete(), 2, Invalides, R));
  EXPECT_FALSE(GestionnaireSMS()->EnvoyerSMS(Entete(), 0, Invalides, R));
  EXPECT_EQ(R.TexteErreur, u"Aucun SMS envoyé");
  // Still the single request of the first sending.
  EXPECT_EQ(FPasserelle->NombreRequetes(), 1);
}

TEST_F(GestionnaireSMSTest, LesCodesDeReponse) {
  struct TCas {
    std::string Code;
    std::string Message;
    bool Resultat;
    CodeRetourServeurSMS Retour;
    const char16_t* Texte;
  };
  // Code 4 depends on its message. With a date in it, 2026-09-01 here, the contract is reported as
  // expired and the message is shown as received; without one it falls into the unknown errors,
  // like 7 and the non-numeric x. Codes 1 to 3 have fixed texts and ignore the message.
  const TCas Cas[] = {
      {"0", "", true, CRSS_OK, u""},
      {"1", "", false, CRSS_ClientNonAutorise, u"Votre établissement n'est pas abonné au service d'envoi de SMS."},
      {"2", "", false, CRSS_ClientNonReference,
       u"Vérifier que votre numéro d'établissement est correctement renseigné dans Paramètres > ETABLISSEMENT > "
       u"Identité."},
      {"3", "", false, CRSS_ContratResilie, u"L'abonnement de votre établissement au service d'envoi de SMS a été résilié."},
      {"4", "expiré le 2026-09-01 (contrat 12)", false, CRSS_ContratExpire, u"expiré le 2026-09-01 (contrat 12)"},
      {"4", "expiré", false, CRSS_Erreur, u"Erreur inconnue (4). Le Serveur de SMS a répondu \"expiré\"."},
      {"7", "?", false, CRSS_Erreur, u"Erreur inconnue (7). Le Serveur de SMS a répondu \"?\"."},
      {"x", "", false, CRSS_Erreur, u"Erreur inconnue (x). Le Serveur de SMS a répondu \"\"."},
  };
  for (const TCas& C : Cas) {
    FPasserelle->Repondre(ReponseCode(C.Code, C.Message));
    TypeTabSMS T = Messages(1);
    TypeRetourSMS R;
    EXPECT_EQ(GestionnaireSMS()->EnvoyerSMS(Entete(), 1, T, R), C.Resultat) << C.Code;
    EXPECT_EQ(R.CodeErreur, C.Retour) << C.Code;
    EXPECT_EQ(R.TexteErreur, C.Texte) << C.Code;
    // The end date is checked for the expired contract alone, the one case whose message carries a
    // date.
    if (C.Retour == CRSS_ContratExpire) { EXPECT_EQ(R.DateFinContrat, EncodeDate(2026, 9, 1)); }
  }
  // No REPONSE: the support's invitation.
  FPasserelle->Repondre(Reponse("<ISMS><MESSAGE>rien</MESSAGE></ISMS>"));
  TypeTabSMS T = Messages(1);
  TypeRetourSMS R;
  EXPECT_FALSE(GestionnaireSMS()->EnvoyerSMS(Entete(), 1, T, R));
  EXPECT_EQ(R.CodeErreur, CRSS_Erreur);
  EXPECT_EQ(R.TexteErreur, u"Veuillez contacter l'assistance technique de Quorvale.");
  // Version 2.0 checks the answer's version; 3.0 does not.
  OptionsCommunProduitsCourantes.SMS.VersionGestionnaireSMS = 20;
  FPasserelle->Repondre(ReponseCode("0", "", "3.0"));
  // The code is 0, so the refusal can come from the version alone: 3.0 was answered where 2.0 is
  // expected.
  EXPECT_FALSE(GestionnaireSMS()->EnvoyerSMS(Entete(), 1, T, R));
  EXPECT_EQ(R.CodeErreur, CRSS_Erreur);
  FPasserelle->Repondre(ReponseCode("0", "", "2.0"));
  EXPECT_TRUE(GestionnaireSMS()->EnvoyerSMS(Entete(), 1, T, R));
  // Version 2.0's header stops at SOUSRELEASE, its elements at the number.
  const TDocumentXml D = Requete(FPasserelle->NombreRequetes() - 1);
  // The eight are VERSION to SOUSRELEASE, the start of the 3.0 list checked in the first test. The
  // request examined is the last one received, since this gateway has been counting from the start
  // of the test.
  EXPECT_EQ(D.Racine().NomsAttributs().size(), 8u);
  EXPECT_EQ(D.Racine().SelectionnerElement(u"SMS").NomsAttributs(), (std::vector<String>{u"VTSMID", u"TEL"}));
}

TEST_F(GestionnaireSMSTest, LesMisesAJourLisentLesEntreesDeLaPasserelle) {
  // The first entry has a cost with a decimal comma, to be read as 0.07. The second has an
  // unreadable status and cost, which must become 0 without losing the entry or failing the
  // update.
  FPasserelle->Repondre(Reponse(
      "<ISMS VERSION=\"3.0\"><REPONSE>0</REPONSE><MESSAGE/>"
      "<SMS VTSMID=\"B\" TEL=\"0611\" STATUT=\"2\" ERREUR=\"\" COUT=\"0,07\">texte B</SMS>"
      "<SMS VTSMID=\"A\" TEL=\"0622\" STATUT=\"x\" COUT=\"?\">texte A</SMS></ISMS>"));
  TypeTabSMS T = Messages(60);
  // N works both ways: it gives the number of entries to ask about and comes back as the number
  // received.
  Cardinal N = 60;
  TypeRetourSMS R;
  ASSERT_TRUE(GestionnaireSMS()->RecupererListeDeSMS(Entete(), N, T, R)) << essai::T(R.TexteErreur);
  // Two batches of 50 and 10, each answered by the same two entries, read one after the other.
  ASSERT_EQ(FPasserelle->NombreRequetes(), 2);
  EXPECT_EQ(FPasserelle->Chemin(0), "/requetes_entrantes/req_maj.php");
  EXPECT_EQ(Requete(0).Racine().SelectionnerElements(u"MAJ/SMS").size(), 50u);
  EXPECT_EQ(Requete(1).Racine().SelectionnerElements(u"MAJ/SMS").size(), 10u);
  // The second batch starts at index 50, hence ID51.
  EXPECT_EQ(Requete(1).Racine().SelectionnerElement(u"MAJ/SMS").Attribut(u"VTSMID"), u"ID51");
  // Two entries from each of two answers. They are written from the start of the table over the
  // entries asked about, in the order B, A, B, A, and are not matched by identifier, so repeats
  // are kept.
  EXPECT_EQ(N, 4u);
  EXPECT_EQ(T[0].ID, u"B");
  EXPECT_EQ(T[0].CodeStatut, 2);
  EXPECT_DOUBLE_EQ(T[0].Cout, 0.07);
  EXPECT_EQ(T[0].MessageSMS, u"texte B");
  EXPECT_EQ(T[1].ID, u"A");
  EXPECT_EQ(T[1].CodeStatut, 0);
  EXPECT_EQ(T[1].Cout, 0);
  EXPECT_EQ(T[3].ID, u"A");

  // The whole period: appended after the caller's count; past the table's 10,000 entries the
  // gateway's further entries are ignored.
  std::string Xml = "<ISMS><REPONSE>0</REPONSE>";
  for (int I = 0; I < 10; ++I) Xml += "<SMS VTSMID=\"P" + std::to_string(I) + "\" STATUT=\"1\">p</SMS>";
  FPasserelle->Repondre(Reponse(Xml + "</ISMS>"));
  // Leaves room for five: 9995 + 5 = 10000, so P0 to P4 are kept and P5 to P9 dropped. The call
  // itself enlarges the table, which is far smaller at this point.
  N = 9995;
  ASSERT_TRUE(GestionnaireSMS()->RecupererTousLesSMS(Entete(), N, T, EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 1), R));
  EXPECT_EQ(N, 10000u);
  ASSERT_EQ(T.size(), 10000u);
  EXPECT_EQ(T[9995].ID, u"P0");
  EXPECT_EQ(T[9999].ID, u"P4");
  // Index 2, after the two batches of the previous update.
  const TDocumentXml Globale = Requete(2);
  const TNoeudXml Periode = Globale.Racine().SelectionnerElement(u"MAJ_GLOBALE");
  // Periods travel as day/month/year, unlike the year-month-day dates of the statistics address
  // and of the contract's end.
  EXPECT_EQ(Periode.Attribut(u"DATE_DEBUT"), u"01/09/2026");
  EXPECT_EQ(Periode.Attribut(u"DATE_FIN"), u"01/12/2026");
}

TEST_F(GestionnaireSMSTest, LesReponsesRefusees) {
  TypeTabSMS T = Messages(1);
  Cardinal N = 1;
  TypeRetourSMS R;
  // Not scrambled: the update is unavailable.
  FPasserelle->Repondre(TBytes{'<', 'I', 'S', 'M', 'S', '/', '>'});
  // The answer lacks the prefix that DecrypterSMS requires. For an update the caller gets a
  // general text, not the format error.
  EXPECT_FALSE(GestionnaireSMS()->RecupererListeDeSMS(Entete(), N, T, R));
  EXPECT_EQ(R.CodeErreur, CRSS_Erreur);
  EXPECT_EQ(R.TexteErreur, u"Cette commande est momentanément indisponible, veuillez réessayer ultérieurement");
  EXPECT_EQ(R.TitreErreur, u"Mise à jour impossible");
  // A DOCTYPE, or an answer past the bound: the sending fails with the advice and the detail.
  const TBytes Refusees[] = {
      Reponse("<!DOCTYPE ISMS [<!ENTITY e \"x\">]><ISMS><REPONSE>0</REPONSE></ISMS>"),
      Reponse("<ISMS><REPONSE>0</REPONSE><MESSAGE>" + std::string(CTailleMaxReponseSMS, 'a') + "</MESSAGE></ISMS>"),
  };
  // In the second answer the message alone has CTailleMaxReponseSMS characters, so the tags around
  // it take the whole past the limit.
  for (const TBytes& Refusee : Refusees) {
    FPasserelle->Repondre(Refusee);
    EXPECT_FALSE(GestionnaireSMS()->EnvoyerSMS(Entete(), 1, T, R));
    EXPECT_EQ(R.CodeErreur, CRSS_Erreur);
    EXPECT_EQ(R.TitreErreur, u"Erreur de communication avec le serveur de SMS");
    // rfind with position 0 can match at the start alone, so this tests a prefix; the detail that
    // follows depends on the failure.
    EXPECT_EQ(R.TexteErreur.rfind(u"L'envoi des SMS a échoué.\r\nVérifiez :\r\n- l'état de votre connexion,\r\n", 0), 0u)
        << essai::T(R.TexteErreur);
    EXPECT_NE(R.TexteErreur.find(u"\r\n\r\nDétail de l'erreur renvoyée :\r\n"), String::npos);
  }
}

TEST_F(GestionnaireSMSTest, HttpsVerifieSinonHttpQuandLesReglagesLeDisent) {
  // The contract date over https with the test authority.
  FPasserelle->Repondre(ReponseCode("0", "2027-06-30"));
  TypeRetourSMS R;
  // The message of a code 0 answer carries the date, written year-month-day.
  ASSERT_TRUE(GestionnaireSMS()->GetDateEcheance(Entete(), R)) << essai::T(R.TexteErreur);
  EXPECT_EQ(R.DateFinContrat, EncodeDate(2027, 6, 30));
  EXPECT_EQ(FPasserelle->Chemin(0), "/requetes_entrantes/req_echeance_contrat.php");
  FPasserelle->Repondre(ReponseCode("0", "30 juin"));
  // Code 0 is not enough here: a message that cannot be read as a date makes the call fail, with
  // the conversion's text.
  EXPECT_FALSE(GestionnaireSMS()->GetDateEcheance(Entete(), R));
  EXPECT_EQ(R.TexteErreur, u"'30 juin' n'est pas une date correcte");
  // An unknown authority: the chain is refused and the failure passes to the caller.
  OptionsCommunProduitsCourantes.SMS.FichierAutorites.clear();
  // Unlike the unreadable date, this failure is not turned into a TypeRetourSMS; callers of
  // GetDateEcheance must expect an exception.
  EXPECT_ANY_THROW(GestionnaireSMS()->GetDateEcheance(Entete(), R));
  // The two earlier requests alone: with the certificate refused, nothing was posted over that
  // connection.
  EXPECT_EQ(FPasserelle->NombreRequetes(), 2);
  EXPECT_EQ(GestionnaireSMS()->URLBase(), u"https://127.0.0.1:" + IntToStr(FPasserelle->Port()));

  // Clear http, asked by the settings.
  Demarrer(false);
  FPasserelle->Repondre(ReponseCode("0", "2027-06-30"));
  ASSERT_TRUE(GestionnaireSMS()->GetDateEcheance(Entete(), R));
  // The count starts again from zero, because Demarrer built a new gateway.
  EXPECT_EQ(FPasserelle->NombreRequetes(), 1);
  EXPECT_EQ(GestionnaireSMS()->URLPourFacture(u"1234567A"),
            u"http://127.0.0.1:" + IntToStr(FPasserelle->Port()) + u"/requetes_entrantes/req_factures.php?rne=1234567A");
  // Sending switched off: nothing is posted.
  OptionsCommunProduitsCourantes.SMS.Envoyer = false;
  TypeTabSMS T = Messages(3);
  // A switched-off sending reports success, so a true result does not prove that messages left.
  EXPECT_TRUE(GestionnaireSMS()->EnvoyerSMS(Entete(), 3, T, R));
  EXPECT_EQ(FPasserelle->NombreRequetes(), 1);
}

TEST(GestionnaireSMS, LaFabriqueEtLesAdresses) {
  // No fixture here, so the test saves the settings itself. Its checks are EXPECT and not ASSERT,
  // so a failed one still reaches the restoration on the last line.
  const auto Avant = OptionsCommunProduitsCourantes.SMS;
  OptionsCommunProduitsCourantes.SMS.ModeTest = false;
  OptionsCommunProduitsCourantes.SMS.Protocole = u"https";
  OptionsCommunProduitsCourantes.SMS.VersionGestionnaireSMS = 20;
  // The factory reads the version on each call and returns the matching client: 20 gives 2.0, 30
  // gives 3.0.
  EXPECT_EQ(GestionnaireSMS()->VersionISMS(), u"2.0");
  OptionsCommunProduitsCourantes.SMS.VersionGestionnaireSMS = 30;
  const std::unique_ptr<TGestionnaireSMS> G = GestionnaireSMS();
  EXPECT_EQ(G->VersionISMS(), u"3.0");
  // Each colour 0x00BBGGRR written RRGGBB00.
  EXPECT_EQ(G->URLPourEtats(u"KRT", u"R1", EncodeDate(2026, 9, 1), EncodeDate(2026, 9, 30), 2, 300,
                            {0x00CCBBAA, 2, 3, 4, 5, 6, 7}),
            u"https://sms.quorvale.fr:443/index?produit=KRT&noref=R1&datedebut=2026-09-01&datefin=2026-09-30&genre=2"
            u"&hauteur=300&cLight=0xAABBCC00&cLegere=0x02000000&cClaire=0x03000000&cMoyen1=0x04000000"
            u"&cMoyen2=0x05000000&cFoncee=0x06000000&cSombre=0x07000000");
  // A test port out of range is refused, not wrapped.
  OptionsCommunProduitsCourantes.SMS.ModeTest = true;
  // 65536 + 80 is 65616; cut to 16 bits it would become 80, a valid port, and requests would go to
  // the wrong place without an error.
  OptionsCommunProduitsCourantes.SMS.PortServeurTest = 65536 + 80;
  EXPECT_EQ(essai::MessageDe<Exception>([] { GestionnaireSMS()->URLBase(); }), u"Port du serveur de SMS de test incorrect : 65616");
  OptionsCommunProduitsCourantes.SMS.VersionGestionnaireSMS = 31;
  // Here the factory itself throws, whereas the wrong port above is noticed when the address is
  // built.
  EXPECT_EQ(essai::MessageDe<Exception>([] { GestionnaireSMS(); }), u"Version 31 du serveur de SMS inexistante");
  OptionsCommunProduitsCourantes.SMS = Avant;
}

TEST(CryptageSMS, AllerRetourEtFormatsRefuses) {
  // An empty text, a short one, and 3000 bytes outside ASCII, which would show a loss from
  // treating the bytes as characters.
  for (const std::string& P : {std::string(), std::string("<ISMS/>"), std::string(3000, '\xE9')}) {
    const TBytes C = CrypterSMS(P);
    // The scrambling keeps the length and adds the four characters of the prefix.
    ASSERT_EQ(C.size(), P.size() + 4);
    EXPECT_EQ(std::string(C.begin(), C.begin() + 4), "xml=");
    EXPECT_EQ(DecrypterSMS(C), P);
    // The empty text is left out, having nothing that could differ.
    if (P.size() > 4) { EXPECT_NE(std::string(C.begin() + 4, C.end()), P); }
  }
  // Nothing at all, a prefix cut short, and a prefix of the right length with a wrong fourth
  // character.
  for (const TBytes& F : {TBytes{}, TBytes{'x', 'm', 'l'}, TBytes{'x', 'm', 'l', ':', 'a'}})
    EXPECT_EQ(essai::MessageDe<EMauvaisFormat>([&] { DecrypterSMS(F); }), u"Format de flux incorrect.");
}

// The settings form's SMS test: any answer is a success; no gateway, the advice naming the
// program.
TEST_F(GestionnaireSMSTest, LeTestDEnvoiDeSMS) {
  FPasserelle->Repondre(ReponseCode("2"));
  TypeResultatTestSMS R = TesterEnvoiSMS();
  // Code 2 makes a real sending fail; here it proves that the gateway was reached, which is what
  // this test is about.
  EXPECT_TRUE(R.Reussi);
  EXPECT_EQ(R.Titre, u"La communication avec le serveur de SMS a pu être établie à partir de ce poste");
  const TDocumentXml D = Requete(0);
  // TesterEnvoiSMS takes no arguments and fills the header with its own fixed identity.
  EXPECT_EQ(D.Racine().Attribut(u"CLIENT"), u"12345");
  EXPECT_EQ(D.Racine().Attribut(u"ETABLISSEMENT"), u"1234567A");
  EXPECT_EQ(D.Racine().Attribut(u"PRODUIT"), u"KRT");
  // The settings still name the port of the gateway just stopped, so the next attempt finds nobody
  // there.
  FPasserelle.reset();
  R = TesterEnvoiSMS();
  EXPECT_FALSE(R.Reussi);
  EXPECT_EQ(R.Titre, u"L'envoi de SMS est impossible");
  // The name is that of the running executable, here the test program; renaming that program means
  // changing this text.
  EXPECT_NE(R.Message.find(u"- Vérifiez que votre anti-virus ne bloque pas le processus messaging_tests."), String::npos);
}

}  // namespace
}  // namespace qv
