// The identifiers export posted from the served base: enciphered for the keys of the settings,
// posted over HTTPS to a local fake whose certificate the settings' authorities vouch for, the
// answer handed to the base's answer service on the loop; a 500 or an untrusted endpoint
// journalled with nothing handed over; the refusals before anything is sent; the daily task's
// schedule under an injected clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/DateHeure.h"
#include "core/config/Xml.h"
#include "core/systeme/Base64.h"
#include "program/AdministrationServeur.h"
#include "admin/export/ExportIdentifiantsVeltrac.h"
#include "school/services/communication/I_ServiceGestionExportDonneesVersENT.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/systeme/ServeurHttpsEssai.h"
#include "tests/support/net/ClesRsaEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using essai::ClesRsa;
using essai::TServeurHttpsEssai;

// Runs the call and returns the text of the Exception it raises, or "(rien)" when it raises none,
// so a refusal that does not happen shows up as a failed comparison. An exception of another type
// passes through.
template <class F>
String Message(F&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(rien)";
}

// The test authority and the certificate of 127.0.0.1, made once.
const test::DossierTemporaire& Autorite() {
  // The lambda runs on the first call only. The folder is held by a pointer that is not deleted,
  // so the certificate files stay in place for every later test of the process.
  static const test::DossierTemporaire* LDossier = [] {
    auto* D = new test::DossierTemporaire;
    essai::CreerAutoriteEssai(D->Chemin());
    return D;
  }();
  return *LDossier;
}

class ExportIdentifiantsEnvoi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noon on 14 December 2026: the half added to the date is half a day. The clock in place
    // before is kept so that TearDown can put it back.
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    TRef<IErreur> Erreur;
    Servie()->Creer(FDossier.Fichier("Ecole.vlt"), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    TBaseXiVlt& Xi = *Servie()->GetBaseXiVlt();
    // The main establishment's UAI number.
    auto* Etablissements = Xi.Table<TXiEtablissement>();
    // The UAI number is reached in two steps: the main entry of one table gives the record number
    // to change in the establishments table.
    const Cardinal Principal = Xi.Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    const Cardinal E = Xi.Table<TXiEtablissementBase>()->Lire(Principal).NumeroEtablissement;
    TypeEtablissement Etablissement = Etablissements->Lire(E);
    Etablissement.NumeroRNE = u"0130001A";
    // A failed assertion here ends SetUp, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(Etablissements->ModifierArticleSansControle(E, Etablissement));
    // A teacher known to the workspace by his login "PROF.ENT".
    TypeLoginCrypte L;
    L.SetValeur(u"PROF.ENT");
    // Made before the teacher, whose record needs this login's number.
    const Cardinal A = test::ArticleEssai<TXiAuthentifiant>(Xi, FIdent, [&](TypeAuthentifiant& R) {
      R.GenreAuthentifiant = GAut_ENT;
      R.GenreConnexion = Xi.Requetes<TRequetesAuthentifiantProfesseur>()->GenreConnexion();
      R.Login = L;
    });
    // Only the workspace login is linked. No CAS login is set, so LoginCAS gives an empty string
    // until an answer has been stored.
    FProfesseur = test::ArticleEssai<TXiProfesseur>(Xi, FIdent, [&](TypeProfesseur& R) {
      R.Nom = u"MARTIN";
      R.Prenom = u"Luc";
      R.NumeroAuthentifiantENT = A;
    });
    // One recipient's key and the authority file are set; the other key is left out on purpose. A
    // test that expects something to be sent must call AvecCleKosmos first, otherwise the export
    // is refused.
    TypeReglagesEnvoiExportIdentifiants Reglages;
    Reglages.AvecCleQuorvale = true;
    Reglages.ExposantQuorvale = ClesRsa().E;
    Reglages.ModuloQuorvale = ClesRsa().N;
    Reglages.FichierAutorites = Utf8VersString((Autorite().Chemin() / "ca.pem").string());
    DefinirReglagesEnvoiExportIdentifiants(Reglages);
  }
  // The export service is ended while the base is still loaded; the base is then unloaded before
  // its environment is destroyed. The settings are emptied so that no key or authority reaches the
  // next test.
  void TearDown() override {
    TSingletonServiceExportIdentifiantsVeltrac::Finaliser();
    DefinirReglagesEnvoiExportIdentifiants({});
    Servie()->Decharger();
    FEnvironnement.reset();
    DefinirHorloge(FHorloge);
  }
  static TVltNetBaseServeur* Servie() { return test::TEnvironnementBasesServeur::Servie(); }
  static TBaseXiVlt* Xi() { return Servie()->GetBaseXiVlt(); }
  // Writes the export's parameters into the served base. The defaults describe a complete
  // configuration with both flags on, so a test passes only the values it wants to vary.
  void Parametres(const String& AUrl, TypeDestExportCasIdProduit ADestinataire = DEIP_Kosmos,
                  const String& ACode = u"CODE-42", bool AAuto = true) {
    TypeInfoExportCasIdProduit I{};
    I.RechercheParIdProduit = true;
    I.ExportAutoActif = AAuto;
    I.Destinataire = ADestinataire;
    I.CodeRapprochement = ACode;
    I.UrlExport = AUrl;
    ParametresTachesAutoDe(Xi())->SetInfoExportCasIdProduit(I);
  }
  // Starts from the current settings rather than from empty ones, so the first key and the
  // authority file set by SetUp are kept.
  void AvecCleKosmos() {
    TypeReglagesEnvoiExportIdentifiants Reglages = ReglagesEnvoiExportIdentifiants();
    Reglages.AvecCleKosmos = true;
    Reglages.ExposantKosmos = Kosmos().E;
    Reglages.ModuloKosmos = Kosmos().N;
    DefinirReglagesEnvoiExportIdentifiants(Reglages);
  }
  // The pair is generated once and shared. The settings receive E and N while the reading test
  // uses D and N, so both must come from the same pair for the body to be deciphered.
  static const essai::TClesRsa& Kosmos() {
    static const essai::TClesRsa LCles = essai::CreerClesRsa();
    return LCles;
  }
  // The answer designates the teacher by the login given in SetUp, "PROF.ENT"; changing one
  // without the other would leave nothing to match. The namespace comes from the program's own
  // function, not from a copy of its text.
  static std::string ReponseENT() {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reponse xmlns:rie=\"") +
           StringVersUtf8(UriEchangesIdentifiantsCas()) +
           "\"><rie:Enseignants><rie:Enseignant IdVeltrac=\"PROF.ENT\" IdCas=\"cas-a\"/></rie:Enseignants></Reponse>";
  }
  // The export posted; the loop turned until its end.
  void ExporterEtAttendre() {
    // The call returns before the answer has come, and the loop has to turn for it to be handled.
    // A refusal is raised by this call, before the loop, and so reaches the caller directly.
    TSingletonServiceExportIdentifiantsVeltrac::ExporterIdentifiantsVeltrac(Xi(), false);
    while (TSingletonServiceExportIdentifiantsVeltrac::EnCours()) Application().HandleMessage();
  }
  String LoginCAS() const {
    const TypeProfesseur P = Xi()->Table<TXiProfesseur>()->Lire(FProfesseur);
    // Zero means that no CAS login is linked, and there is then no record to read.
    if (P.NumeroAuthentifiantCAS == 0) return {};
    return Xi()->Table<TXiAuthentifiant>()->Lire(P.NumeroAuthentifiantCAS).Login.GetValeur();
  }
  // Keeps the entries that contain the text anywhere, in journal order, since the start of the
  // test. Counts therefore add up over successive exports.
  std::vector<String> Journal(StringView AContient) const {
    std::vector<String> R;
    for (const String& E : FJournaux->FEntrees)
      if (E.find(AContient) != String::npos) R.push_back(E);
    return R;
  }
  // The port is known only once the local server exists, so the address is built from it. The
  // query "site=7" lets a test check that path and parameters both arrive.
  String Url(const TServeurHttpsEssai& AServeur) const {
    return u"https://127.0.0.1:" + Utf8VersString(std::to_string(AServeur.Port())) + u"/ent/identifiants?site=7";
  }

  THorloge FHorloge;
  test::DossierTemporaire FDossier;
  test::TJournauxEssaiPublies FJournaux;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
  Cardinal FIdent = 90000;
  // Record number of the teacher made by SetUp, which LoginCAS reads again after an export.
  Cardinal FProfesseur = 0;
};

TEST_F(ExportIdentifiantsEnvoi, LeFichierChiffrePosteEtLaReponseEnregistree) {
  TServeurHttpsEssai Serveur{FDossier.Chemin() / "ent", true, Autorite().Chemin()};
  const std::string Reponse = ReponseENT();
  Serveur.Repondre(TBytes(Reponse.begin(), Reponse.end()));
  Parametres(Url(Serveur));
  // The workspace provider's key is not in the settings yet: nothing is sent.
  EXPECT_EQ(Message([&] { ExporterEtAttendre(); }), u"La clé de chiffrement n'est pas définie");
  // The missing key is found before any connection: the server has seen no request.
  EXPECT_EQ(Serveur.NombreRequetes(), 0);

  AvecCleKosmos();
  ExporterEtAttendre();
  ASSERT_EQ(Serveur.NombreRequetes(), 1);
  EXPECT_EQ(Serveur.Chemin(0), "/ent/identifiants?site=7");
  EXPECT_NE(Serveur.Entetes(0).find("Content-Type: application/xml; charset=\"utf-8\""), std::string::npos)
      << Serveur.Entetes(0);
  // The body is the ciphered file: nothing of the document in clear, each recipient reads it.
  const TBytes Corps = Serveur.Requete(0);
  // The surname is searched for in the raw bytes, where it would appear if the document had been
  // posted in clear.
  EXPECT_EQ(std::string(Corps.begin(), Corps.end()).find("MARTIN"), std::string::npos);
  // Both recipients read the same body, each with its own private exponent and modulus, which
  // shows that a single file serves the two of them.
  for (const TypeInfosDestinataireExport& Lecteur : {TypeInfosDestinataireExport{u"QUORVALE", ClesRsa().D, ClesRsa().N},
                                                     TypeInfosDestinataireExport{u"KOSMOS", Kosmos().D, Kosmos().N}}) {
    const TBytes Clair = TFluxCrypteImport().LireDepuisOctets(Lecteur, Corps);
    const TDocumentXml Document = TDocumentXml::Analyser(std::string(Clair.begin(), Clair.end()));
    EXPECT_EQ(Document.Racine().Attribut(u"CodeRapprochement"), u"CODE-42");
    EXPECT_NE(Document.Racine().VersOctets().find("IdVeltrac=\"PROF.ENT\""), std::string::npos);
  }
  // The answer stored the teacher's CAS identifier.
  EXPECT_EQ(LoginCAS(), u"CAS-A");
  // One teacher in the answer gives one stored identifier, and the absence of the failure prefix
  // below shows that the exchange ended without an anomaly.
  EXPECT_EQ(Journal(u"1 identifiant(s) CAS enregistré(s)").size(), 1u);
  EXPECT_TRUE(Journal(u"Export des identifiants VELTRAC").empty());
}

// A 500 carrying a well-formed answer, then an endpoint whose certificate nothing vouches for:
// each journalled, the answer service never called.
TEST_F(ExportIdentifiantsEnvoi, UnEchecDeLEchangeEstJournaliseSansRienEnregistrer) {
  TServeurHttpsEssai Serveur{FDossier.Chemin() / "ent", true, Autorite().Chemin()};
  const std::string Reponse = ReponseENT();
  Serveur.Repondre(TBytes(Reponse.begin(), Reponse.end()));
  // The body remains a valid answer, so the status alone must keep it from being stored.
  Serveur.RepondreStatut(500);
  AvecCleKosmos();
  Parametres(Url(Serveur));
  ExporterEtAttendre();
  EXPECT_EQ(Serveur.NombreRequetes(), 1);
  EXPECT_EQ(Journal(u"Export des identifiants VELTRAC : 500").size(), 1u);

  TypeReglagesEnvoiExportIdentifiants SansAutorite = ReglagesEnvoiExportIdentifiants();
  // Without the authority file, the test server's certificate can no longer be verified.
  SansAutorite.FichierAutorites.clear();
  DefinirReglagesEnvoiExportIdentifiants(SansAutorite);
  // The status goes back to 200 so that the second failure can come only from the certificate.
  Serveur.RepondreStatut(200);
  ExporterEtAttendre();
  EXPECT_EQ(Serveur.NombreRequetes(), 1) << "no request over an untrusted connection";
  // Two entries in all: the 500 of the first export and the failed connection of the second.
  EXPECT_EQ(Journal(u"Base|Anomalie|Export des identifiants VELTRAC : ").size(), 2u);
  EXPECT_EQ(LoginCAS(), u"");
  EXPECT_TRUE(Journal(u"identifiant(s) CAS").empty());
}

TEST_F(ExportIdentifiantsEnvoi, LesRefusAvantToutEnvoi) {
  TServeurHttpsEssai Serveur{FDossier.Chemin() / "ent", true, Autorite().Chemin()};
  AvecCleKosmos();
  struct TCas {
    std::function<void()> Preparer;
    const char16_t* Message;
  };
  const String Adresse = Url(Serveur);
  // Each case departs from a complete configuration in one value. Codes and addresses made only of
  // spaces count as missing, and a plain http address is refused just as ftp is.
  const std::vector<TCas> Cas = {
      {[&] { Parametres(Adresse, DEIP_Aucun); }, u"La clé de chiffrement n'est pas définie"},
      {[&] { Parametres(Adresse, DEIP_Kosmos, u"  "); }, u"Le code de rapprochement n'est pas renseigné."},
      {[&] { Parametres(u" "); }, u"L'URL d'export des identifiants VELTRAC n'est pas renseignée."},
      {[&] { Parametres(u"http://127.0.0.1/ent"); },
       u"L'URL d'export des identifiants VELTRAC n'est pas une adresse https : http://127.0.0.1/ent"},
      {[&] { Parametres(u"ftp://127.0.0.1/ent"); },
       u"L'URL d'export des identifiants VELTRAC n'est pas une adresse https : ftp://127.0.0.1/ent"},
  };
  // After each refusal the service must not be left in progress, otherwise the next case would get
  // the "déjà en cours" message instead of its own.
  for (size_t I = 0; I < Cas.size(); ++I) {
    Cas[I].Preparer();
    EXPECT_EQ(Message([&] { ExporterEtAttendre(); }), Cas[I].Message) << I;
    EXPECT_FALSE(TSingletonServiceExportIdentifiantsVeltrac::EnCours());
  }
  // A second export while the first awaits its answer.
  Parametres(Adresse);
  // Called directly, without turning the loop, so that the first export is still pending when the
  // second is asked for.
  TSingletonServiceExportIdentifiantsVeltrac::ExporterIdentifiantsVeltrac(Xi(), false);
  EXPECT_EQ(Message([&] { TSingletonServiceExportIdentifiantsVeltrac::ExporterIdentifiantsVeltrac(Xi(), true); }),
            u"L'export des identifiants VELTRAC est déjà en cours.");
  while (TSingletonServiceExportIdentifiantsVeltrac::EnCours()) Application().HandleMessage();
  EXPECT_EQ(Serveur.NombreRequetes(), 1);
}

// The daily task: due at once, then each day at the same time; a run exports only with both
// flags set; a refusal journalled, never raised; the answer of a base gone is not read.
TEST_F(ExportIdentifiantsEnvoi, LaTacheQuotidienne) {
  std::vector<TBaseXiDor*> Lancements;
  bool Refuser = false;
  // The injected function stands in for the real export: it notes the base it receives, or raises
  // before noting anything when Refuser is set.
  const auto Tache = Creer<TTacheExportAutoIdProduit>(nullptr, Servie(), [&](TBaseXiDor* ABase) {
    if (Refuser) throw Exception(u"refusé");
    Lancements.push_back(ABase);
  });
  const TDateTime T0 = Now();
  Parametres(u"https://127.0.0.1/");
  Tache->Abonner(*Servie());
  Tache->Relancer();
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_EQ(Tache->DateProchaineExecution(), T0);
  // Moves the clock, runs the task once and returns the total number of launches so far, not those
  // of this run. The task must report no error, even when the export refuses.
  const auto A = [&](TDateTime AMoment) {
    DefinirHorloge([AMoment] { return AMoment; });
    TRef<IErreur> Erreur;
    Tache->Traiter(Erreur);
    EXPECT_FALSE(Erreur);
    return Lancements.size();
  };
  // A task looks once its due time has passed (its timer fires a little late).
  const TDateTime Minute = 1.0 / 1440;
  EXPECT_EQ(A(T0 + Minute), 1u);
  EXPECT_EQ(Lancements.back(), Xi());
  EXPECT_EQ(A(T0 + 0.5), 1u);
  // T0 is noon: at 11:59 the next day the count is still 1, and at 12:01 it becomes 2.
  EXPECT_EQ(A(T0 + 1 - Minute), 1u);
  EXPECT_EQ(A(T0 + 1 + Minute), 2u);
  Parametres(u"https://127.0.0.1/", DEIP_Kosmos, u"CODE-42", false);
  EXPECT_EQ(A(T0 + 2 + Minute), 2u) << "automatic export off";
  Parametres(u"https://127.0.0.1/");
  Refuser = true;
  // The task is due but the function raises, so the count stays at 2 and the refusal is found in
  // the journal.
  EXPECT_EQ(A(T0 + 3 + Minute), 2u);
  EXPECT_EQ(Journal(u"Base|Anomalie|Export des identifiants VELTRAC : refusé").size(), 1u);
  Tache->Desabonner();
  EXPECT_FALSE(Tache->GetActive());
}

// An answer that comes after its base went is not handed to anything.
TEST_F(ExportIdentifiantsEnvoi, LaReponseDUneBaseOublieeNEstPasLue) {
  TServeurHttpsEssai Serveur{FDossier.Chemin() / "ent", true, Autorite().Chemin()};
  const std::string Reponse = ReponseENT();
  Serveur.Repondre(TBytes(Reponse.begin(), Reponse.end()));
  AvecCleKosmos();
  Parametres(Url(Serveur));
  // ExporterEtAttendre would wait for the answer; here the base has to be forgotten between the
  // sending and the answer.
  TSingletonServiceExportIdentifiantsVeltrac::ExporterIdentifiantsVeltrac(Xi(), false);
  // Only the service forgets the base, which stays loaded, so LoginCAS can still check that
  // nothing was written to it.
  TSingletonServiceExportIdentifiantsVeltrac::OublierBase(Xi());
  while (TSingletonServiceExportIdentifiantsVeltrac::EnCours()) Application().HandleMessage();
  EXPECT_EQ(LoginCAS(), u"");
  EXPECT_EQ(Journal(u"la base a été fermée avant la réponse").size(), 1u);
}

}  // namespace
}  // namespace qv
