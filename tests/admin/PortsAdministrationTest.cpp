/*
 * Runs the administration console's SOAP ports, its served description, its page and its upload
 * against a live console on a local port. A fixture publishes test doubles under their interface
 * ids, starts the console, sends real requests, then compares both the raw answer and what the
 * doubles recorded. Services are found by id at the time of a call, so a test may add or withdraw
 * one between two requests. A second fixture adds a folder manager and a fixed clock for the
 * upload. Objects local to a test must be withdrawn before they are destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>

#include "admin/I_AdminGestionArchivageSauvegarde.h"
#include "admin/AdministrationHttpVeltracServeur.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosFlux.h"
#include "admin/ModeleSauvegardeArchivage.h"
#include "admin/PortsAdministration.h"
#include "app/AdminJournalEvenement.h"
#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/FournisseurLogStatistiques.h"
#include "core/base/AuFinal.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/TypeGenreEspace.h"
#include "http/AntiVirusSse.h"
#include "http/FiltreFailleXSS.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "http/I_GestionStatistiquesHebergement.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"
#include "tests/http/AideHttp.h"
#include "tests/http/AideIcap.h"
#include "tests/support/admin/AideConsole.h"
#include "tests/support/admin/ZipTestOutils.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/services/ServeurEssai.h"

namespace qv {
namespace {

using THistorique = THistoriqueConsoleEssai;

// Keeps the parameters of the last call. Its fields start with values a test does not expect, such
// as SansEnregistrer at true and Heure at -1, so a check that passes proves that the call arrived.
class TStatistiques : public TObjetInterfacable, public virtual IGestionStatistiquesHebergement {
  QV_INTERFACES(TObjetInterfacable, IGestionStatistiquesHebergement)
 public:
  TStatistiques() : TObjetInterfacable(false) {}
  void ModifierParametres(bool AActif, const String& ADestination, bool ASansEnregistrer, TDateTime AHeure) override {
    Actif = AActif;
    Destination = ADestination;
    SansEnregistrer = ASansEnregistrer;
    Heure = AHeure;
  }
  bool Actif = false, SansEnregistrer = true;
  String Destination;
  TDateTime Heure = -1;
};

// Stands for the storage of the antivirus parameters. Enregistrements counts the saves, which lets
// a test tell a refused change from one that stored the same values again.
class TStockageSse : public TObjetInterfacable, public virtual IStockageParametresSse {
  QV_INTERFACES(TObjetInterfacable, IStockageParametresSse)
 public:
  // This client type comes out as the User-Agent of the request sent to the scan engine, which the
  // antivirus test looks for.
  TStockageSse() : TObjetInterfacable(false) { Parametres.FTypeDeClient = u"SERVEUR"; }
  void GetParametres(TypeParametresSse& A) override { A = Parametres; }
  void SetParametres(const TypeParametresSse& A) override {
    Parametres = A;
    ++Enregistrements;
  }
  TypeParametresSse Parametres;
  int Enregistrements = 0;
};

// The doubles are members declared before Console, so they are destroyed after it. TearDown has
// already stopped the console by then, and no request can reach a double that is gone.
class PortsConsole : public testing::Test {
 protected:
  // The doubles are published before the console starts, so it finds them from its first request
  // on.
  void SetUp() override {
    Publier(IAdminParametresSecuriteClientServeur::IID, &Securite);
    Publier(IAdminJournalEvenement::IID, &Historique);
    Publier(IGestionStatistiquesHebergement::IID, &Statistiques);
    Publier(IStockageParametresSse::IID, &Sse);
    Console.Demarrer(Dossier.Texte());
    // A borrowed pointer into Console, for the tests that need the port number, the routing or the
    // body limit.
    C = &Console.Console();
  }
  void TearDown() override { Console.Arreter(); }
  void Publier(const TGUID& AGuid, IInterface* A) { Console.Publier(AGuid, A); }
  // Publishes an object of the test's own scope, which counts no references: the guard, declared
  // after the object, withdraws it before the object goes (the dictionary would else release a
  // destroyed object at the end).
  [[nodiscard]] auto PublierLocal(const TGUID& AGuid, IInterface* A) {
    Publier(AGuid, A);
    // The lambda holds a copy of the id, as the guard runs at the end of the caller's scope. The
    // result must be kept in a variable: dropped at once, it would withdraw the object before the
    // first call.
    return std::make_unique<TAuFinal<std::function<void()>>>([AGuid] { TSingletonDictionnaireExtensions::SupprimerExtension(AGuid); });
  }
  // A SOAP 1.1 call (the action in its header), or 1.2 (the action in the content type).
  std::string Appel(const std::string& APort, const std::string& AOperation, const std::string& AParametres = {},
                    bool ASoap12 = false) {
    return Console.Appel(APort, AOperation, AParametres, ASoap12);
  }

  DossierTemporaire Dossier;
  TSecuriteEssai Securite;
  THistorique Historique;
  TStatistiques Statistiques;
  TStockageSse Sse;
  TConsoleEssai Console;
  TAdministrationHttpVeltracServeur* C = nullptr;
};

// Follows a text through the port in both directions: escaped when it leaves, unescaped and then
// filtered when it comes in.
TEST_F(PortsConsole, Securite) {
  EXPECT_NE(Appel("ParametresSecurite", "GetParametres").find("<return xsi:type=\"xsd:string\">&lt;Securite/&gt;</return>"),
            std::string::npos);
  const std::string Brut = "<script>alert(1)</script>IP=1.2.3.4";
  // Brut as it travels inside an XML element. The port must unescape it before filtering, or the
  // filter would see no tag at all.
  Appel("ParametresSecurite", "Initialiser", "<ADonnees>&lt;script&gt;alert(1)&lt;/script&gt;IP=1.2.3.4</ADonnees>");
  // The expected value comes from the filter itself, and the next check makes sure that the filter
  // did change the text; without it, a port that skipped the filter could pass.
  EXPECT_EQ(Securite.Parametres, TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(S(Brut), u""));
  EXPECT_NE(Securite.Parametres, S(Brut));
  Appel("ParametresSecurite", "SetModePasDeBlacklistage", "<AValeur>true</AValeur>");
  EXPECT_TRUE(Securite.PasDeBlacklistage);
  EXPECT_NE(Appel("ParametresSecurite", "GetModePasDeBlacklistage").find(">true</return>"), std::string::npos);
  // A text that is not a boolean is answered with a fault instead of being taken as false.
  EXPECT_NE(Appel("ParametresSecurite", "SetModePasDeBlacklistage", "<AValeur>peut-être</AValeur>").find("Fault>"),
            std::string::npos);
}

TEST_F(PortsConsole, EffacerBlackListSansServeurEtEnEchec) {
  // No network server published: the history still says it.
  const std::string R = Appel("ParametresSecurite", "EffacerBlackList");
  EXPECT_NE(R.find("EffacerBlackListResponse"), std::string::npos) << R;
  EXPECT_EQ(Historique.Evenements, std::vector<std::string>{"HIST|0|Déblocage des IP suspendues"});
  // Withdrawing the journal makes the same operation fail. The message then carries the
  // operation's own text followed by the cause in brackets, which names the absent service.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  EXPECT_NE(Appel("ParametresSecurite", "EffacerBlackList")
                .find("<faultstring>Echec lors du déblocage des IP suspendues  (Le service IAdminJournalEvenement n'est pas "
                      "disponible)</faultstring>"),
            std::string::npos);
}

TEST_F(PortsConsole, StatistiquesJournalEtPortsAVenir) {
  // Heure is given in minutes since midnight and reaches the service as a fraction of a day: 90
  // becomes 1:30, which the check below turns back into 1 * 60 + 30.
  Appel("GestionStatistiques", "DefinirParametresExportLogJournaliers",
        "<AParametres><Actif>true</Actif><Heure>90</Heure><Destination>/srv/stats</Destination></AParametres>");
  EXPECT_TRUE(Statistiques.Actif);
  EXPECT_FALSE(Statistiques.SansEnregistrer);
  EXPECT_EQ(Statistiques.Destination, u"/srv/stats");
  Word H = 0, M = 0, Sec = 0, Ms = 0;
  DecodeTime(Statistiques.Heure, H, M, Sec, Ms);
  EXPECT_EQ(H * 60 + M, 90);

  Appel("Journal", "AjouterEvenement", "<ACategorie>HIST</ACategorie><AStatut>2</AStatut><AMessage>m</AMessage>");
  EXPECT_EQ(Historique.Evenements.back(), "HIST|2|m");
  // The history double answers with the category and the index it was given, so "HIST@3" shows
  // that both the array and the number were read.
  EXPECT_NE(
      Appel("Journal", "GetJournal", "<ACategories><item>HIST</item></ACategories><AIndex>3</AIndex>").find(">HIST@3</return>"),
      std::string::npos);

  // This port is declared but nothing is registered for it here: the answer names the port. An
  // operation that a working port does not know is a fault as well.
  EXPECT_NE(Appel("GestionFichierBase", "GetBases").find("PortGestionFichierBase"), std::string::npos);
  EXPECT_NE(Appel("Journal", "Inconnue").find("Fault>"), std::string::npos);
}

TEST_F(PortsConsole, ModeleDeSauvegardeEtDArchivage) {
  // Neither object has a store, so everything stays in memory and is read back directly from them.
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  const auto Modele = Creer<TModeleSauvegardeArchivage>(nullptr, TRef<IGestionnaireRepertoire>(Repertoires.get()));
  Publier(IModeleSauvegardeArchivage::IID, static_cast<IModeleSauvegardeArchivage*>(Modele.get()));

  Appel("ArchivageSauvegarde", "SetModeleActif", "<AActif>true</AActif>");
  EXPECT_TRUE(Modele->GetModeleActif());
  // The booleans come in both written forms, "true" and "1".
  Appel("ArchivageSauvegarde", "SetModeleArchivage",
        "<AModele><Heure>480</Heure><NbArchives>15</NbArchives><AvecPhotos>true</AvecPhotos><AvecLettresTypes>false"
        "</AvecLettresTypes><AvecDocumentsJoints>1</AvecDocumentsJoints><Destination>/srv/archives</Destination></AModele>");
  EXPECT_DOUBLE_EQ(Modele->Archivage().HeureArchivage, 1.0 / 3) << "480 minutes: a third of a day";
  EXPECT_EQ(Modele->Archivage().NombreArchives, 15u);
  EXPECT_TRUE(Modele->Archivage().AvecPhoto && Modele->Archivage().AvecDocJoint && !Modele->Archivage().AvecLettreType);
  // The destination does not stay in the model: it becomes the ARCHIVAGE folder of the manager,
  // and the backup call below does the same with SAUVEGARDE.
  EXPECT_EQ(Repertoires->GetChemin(u"ARCHIVAGE"), u"/srv/archives");
  Appel("ArchivageSauvegarde", "SetModeleSauvegarde",
        "<AModele><Frequence>6</Frequence><Destination>/srv/sauvegardes</Destination><PointInitial>90</PointInitial></AModele>");
  EXPECT_EQ(Modele->NombreSauvegardesParJour(), 6);
  EXPECT_EQ(MinutesDepuisMinuit(Modele->PointInitial()), 90);
  EXPECT_EQ(Repertoires->GetChemin(u"SAUVEGARDE"), u"/srv/sauvegardes");

  // A value out of range is a fault and changes nothing.
  for (const char* Faux : {"<Heure>1440</Heure><NbArchives>1</NbArchives>", "<Heure>60</Heure><NbArchives>-1</NbArchives>",
                           "<Heure>60</Heure><NbArchives>2</NbArchives><AvecPhotos>oui</AvecPhotos>"}) {
    // The valid end is common to the three cases, so only the varied start can cause the fault.
    // 1440 is the first minute out of range, 1439 being the last of a day. In the third case "oui"
    // comes before a valid AvecPhotos and must still be refused.
    const std::string R = Appel("ArchivageSauvegarde", "SetModeleArchivage",
                                std::string("<AModele>") + Faux +
                                    "<AvecPhotos>true</AvecPhotos><AvecLettresTypes>false</AvecLettresTypes>"
                                    "<AvecDocumentsJoints>false</AvecDocumentsJoints><Destination>/x</Destination></AModele>");
    EXPECT_NE(R.find("Fault>"), std::string::npos) << Faux;
  }
  // The values set before the loop are still there: a refused call changes neither the model nor
  // the folder.
  EXPECT_EQ(Modele->Archivage().NombreArchives, 15u);
  EXPECT_EQ(Repertoires->GetChemin(u"ARCHIVAGE"), u"/srv/archives");

  // Without the served base's administration, its operations are a fault naming it.
  EXPECT_NE(Appel("ArchivageSauvegarde", "GetInfos").find("IAdminGestionArchivageSauvegarde"), std::string::npos);
}

// The served base's administration as the port calls it: what it was given, what it answers.
class TGestionArchivageEssai : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
  QV_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  TGestionArchivageEssai() : TObjetInterfacable(false) {}
  TInfosSauvegardeArchivage GetInfos() override { return Infos; }
  std::vector<TInfosArchiveSauvegarde> GetListeArchivesEtSauvegardes() override { return Liste; }
  // The value is stored even when the answer is a refusal, so a test can check that the call
  // arrived whatever Accepter says.
  bool SetInfosSauvegarde(const TInfosSauvegarde& A) override {
    Infos.Sauvegarde = A;
    return Accepter;
  }
  bool SetInfosArchivage(const TInfosArchivage& A) override {
    Infos.Archivage = A;
    return Accepter;
  }
  // Holds characters that must be escaped in XML, to check the answer of a plain text result.
  String VerifierRepertoireSauvegarde() override { return u"/srv/s<1>"; }
  String VerifierRepertoireArchivage() override { return {}; }
  // The flag is written into the recorded name, so one comparison of Appels covers the calls,
  // their order and this argument.
  void Reinitialiser(bool A) override { Appels.push_back(A ? "Reinitialiser(true)" : "Reinitialiser(false)"); }
  void LancerSauvegardeManuelle() override { Appels.push_back("Sauvegarde"); }
  // The call is recorded although the answer is false, so the test relies on Appels and not on the
  // result.
  bool LancerArchivageManuel() override {
    Appels.push_back("Archivage");
    return false;
  }
  // Raises an ordinary exception, whose message the caller should find in the fault.
  String LancerArchivageSpecial() override { throw Exception(Texte(SConfigurationErroneeRepertoire)); }
  // The settings page's operations, which the port does not offer.
  Cardinal GetIntervalleSauvegarde() override { return 0; }
  String GetRepertoireSauvegardeParDefaut() override { return {}; }
  String GetRepertoireArchivageParDefaut() override { return {}; }
  void ReinitialiserSauvegarde() override {}
  void ReinitialiserArchivage(bool) override {}
  void ModifierSauvegarde(const TInfosSauvegarde&) override {}
  void ModifierArchivage(const TInfosArchivage&) override {}
  TInfosSauvegardeArchivage Infos;
  std::vector<TInfosArchiveSauvegarde> Liste;
  bool Accepter = true;
  std::vector<std::string> Appels;
};

TEST_F(PortsConsole, ArchivesEtSauvegardesDeLaBaseServie) {
  TGestionArchivageEssai G;
  // Declared after G, so it is destroyed first and withdraws G while G still exists.
  const auto Retrait = PublierLocal(IAdminGestionArchivageSauvegarde::IID, static_cast<IAdminGestionArchivageSauvegarde*>(&G));
  G.Infos.Sauvegarde = {true, 24, u"/srv/a&b"};
  // 8.5 / 24 is half past eight and must be written as 08:30:00. The ampersand in the folder above
  // must come out as &amp;.
  G.Infos.Archivage = {true, 8.5 / 24, 15, true, false, true, u"/srv/arch"};
  G.Infos.ProblemeArchivage = true;
  // Structured results are written as their fields' elements, each text escaped.
  const std::string Infos = Appel("ArchivageSauvegarde", "GetInfos");
  // Each text is looked for by itself, so a failure shows which part of the answer differs.
  // Together they cover the nesting, the type written on each element and the two problem flags.
  for (const char* Attendu :
       {"<return xsi:type=\"pn:TInfosSauvegardeArchivage\"><Sauvegarde xsi:type=\"pn:TInfosSauvegarde\"><Active xsi:type=\"xsd:boolean\">true</Active>"
        "<Frequence xsi:type=\"xsd:unsignedInt\">24</Frequence><Destination xsi:type=\"xsd:string\">/srv/a&amp;b</Destination></Sauvegarde>",
        "<Heure xsi:type=\"xsd:time\">08:30:00</Heure><NbArchives xsi:type=\"xsd:unsignedInt\">15</NbArchives>",
        "<ProblemeSauvegarde xsi:type=\"xsd:boolean\">false</ProblemeSauvegarde><ProblemeArchivage xsi:type=\"xsd:boolean\">true"
        "</ProblemeArchivage></return>"})
    EXPECT_NE(Infos.find(Attendu), std::string::npos) << Attendu << "\n" << Infos;
  G.Liste = {{TypeGenreArchiveSauvegarde::GAS_Sauvegarde, EncodeDateTime(2012, 3, 7, 10, 5, 0, 0)},
             {TypeGenreArchiveSauvegarde::GAS_Archive, EncodeDateTime(2012, 3, 6, 8, 0, 0, 0)}};
  const std::string Liste = Appel("ArchivageSauvegarde", "GetListeArchivesEtSauvegardes");
  // The position is kept to compare it with that of the archive below: the list must keep the
  // order in which the service gave it.
  const size_t Sauvegarde = Liste.find("<item xsi:type=\"pn:TInfosArchiveSauvegarde\"><Genre xsi:type=\"pn:TypeGenreArchiveSauvegarde\">GAS_Sauvegarde</Genre>"
                                       "<Date xsi:type=\"xsd:dateTime\">2012-03-07T10:05:00.000</Date>");
  EXPECT_NE(Sauvegarde, std::string::npos) << Liste;
  EXPECT_GT(Liste.find(">GAS_Archive</Genre>"), Sauvegarde) << "backups first";
  // Scalars stay escaped text.
  EXPECT_NE(Appel("ArchivageSauvegarde", "VerifierRepertoireSauvegarde").find(">/srv/s&lt;1&gt;</return>"), std::string::npos);

  // Here the time is written as hours, minutes and seconds, unlike the model's operation, which
  // takes minutes.
  const std::string InfosArchivage =
      "<AInfos><Actif>true</Actif><Heure>22:15:00</Heure><NbArchives>3</NbArchives><AvecPhotos>false</AvecPhotos>"
      "<AvecLettresTypes>true</AvecLettresTypes><AvecDocumentsJoints>false</AvecDocumentsJoints><Destination>/d</Destination></AInfos>";
  EXPECT_NE(Appel("ArchivageSauvegarde", "SetInfosArchivage", InfosArchivage).find(">true</return>"), std::string::npos);
  // 22:15 is 22 * 60 + 15 = 1335 minutes, about 0.927 of a day. The tolerance allows for rounding
  // in the conversion.
  EXPECT_NEAR(G.Infos.Archivage.Heure, (22 * 60 + 15) / 1440.0, 1e-9);
  EXPECT_EQ(G.Infos.Archivage.NbArchives, 3u);
  EXPECT_TRUE(G.Infos.Archivage.AvecLettresTypes && !G.Infos.Archivage.AvecPhotos);
  // A refused change answers false.
  G.Accepter = false;
  EXPECT_NE(Appel("ArchivageSauvegarde", "SetInfosSauvegarde",
                  "<AInfos><Active>false</Active><Frequence>4</Frequence><Destination>/s</Destination></AInfos>")
                .find(">false</return>"),
            std::string::npos);
  // The double stores before it refuses, so 4 shows that the call reached it and that false is its
  // own answer, not a fault.
  EXPECT_EQ(G.Infos.Sauvegarde.Frequence, 4u);
  // Bad values are faults that reach nothing.
  for (const char* Faux : {"<Frequence>-1</Frequence>", "<Frequence>1441</Frequence>", "<Frequence>x</Frequence>"})
    EXPECT_NE(Appel("ArchivageSauvegarde", "SetInfosSauvegarde",
                    std::string("<AInfos><Active>true</Active>") + Faux + "<Destination>/z</Destination></AInfos>")
                  .find("Fault>"),
              std::string::npos)
        << Faux;
  // Works on a copy of the valid parameters and changes only the eight characters of the time, so
  // the hour 25 is the one possible cause of the fault.
  EXPECT_NE(Appel("ArchivageSauvegarde", "SetInfosArchivage", std::string(InfosArchivage).replace(InfosArchivage.find("22:15:00"), 8, "25:00:00"))
                .find("Fault>"),
            std::string::npos);
  // "/s" comes from the refused call above. Had one of the bad values been passed on, "/z" would
  // be here.
  EXPECT_EQ(G.Infos.Sauvegarde.Destination, u"/s");

  Appel("ArchivageSauvegarde", "Reinitialiser", "<ARAJDate>true</ARAJDate>");
  Appel("ArchivageSauvegarde", "LancerSauvegardeManuelle");
  Appel("ArchivageSauvegarde", "LancerArchivageManuel");
  // The earlier calls of this test add nothing to this list, so it holds exactly the three
  // operations just called, in order.
  EXPECT_EQ(G.Appels, (std::vector<std::string>{"Reinitialiser(true)", "Sauvegarde", "Archivage"}));
  EXPECT_NE(Appel("ArchivageSauvegarde", "VerifierRepertoireArchivage").find("<return xsi:type=\"xsd:string\"></return>"),
            std::string::npos);
  EXPECT_NE(Appel("ArchivageSauvegarde", "LancerArchivageSpecial").find("Configuration erronée : répertoire"), std::string::npos);
}

// The children elements of a node named ANom (all when empty).
std::vector<TNoeudXml> Elements(const TNoeudXml& ANoeud, StringView ANom = {}) {
  // Text nodes and comments are left out, so an index such as [0] on the result counts elements
  // only. An index needs a non-empty result: a missing element gives an empty list, not an empty
  // node.
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement() && (ANom.empty() || E.Nom() == ANom)) R.push_back(E);
  return R;
}

// Gives each node as "name:type", in document order. The overload below writes declared parameters
// in the same form, so that comparing two lists checks names, types and order at once.
std::vector<std::string> NomsEtTypes(const std::vector<TNoeudXml>& ANoeuds) {
  std::vector<std::string> R;
  for (const TNoeudXml& N : ANoeuds) R.push_back(StringVersUtf8(N.Attribut(u"name") + u":" + N.Attribut(u"type")));
  return R;
}

// Must keep the same format as the overload for nodes, or the description test would fail on every
// type.
std::vector<std::string> NomsEtTypes(const std::vector<TParametreSoapDeclare>& AParametres) {
  std::vector<std::string> R;
  for (const TParametreSoapDeclare& P : AParametres) R.push_back(StringVersUtf8(P.Nom + u":" + P.Type));
  return R;
}

// Compares the served description first byte for byte with the embedded resource, then element by
// element with the declarations the ports are built on. Counts at the end of each stage catch what
// is in the description but not declared.
TEST_F(PortsConsole, DescriptionServieDesOnzePorts) {
  std::string_view Ressource;
  ASSERT_TRUE(RessourceProgramme(String(CRessourceWsdlAdminServeur), Ressource));
  // The resource begins with a UTF-8 byte order mark. It is dropped here because the served body
  // does not carry it.
  ASSERT_EQ(Ressource.substr(0, 3), "\xEF\xBB\xBF");
  std::string Attendu(Ressource.substr(3));
  // Puts the host sent in the request in place of each marker, which is 13 characters long. The
  // search goes on from the same position, and it ends because the new text does not contain the
  // marker.
  for (size_t P = Attendu.find("{RequestHost}"); P != std::string::npos; P = Attendu.find("{RequestHost}", P))
    Attendu.replace(P, 13, "console:8000");

  const Word Port = C->PortLie();
  const std::string R = AvecBoucle([&] {
    TClientBrut Client(Port);
    Client.Envoyer("GET /AdminServeur.wsdl HTTP/1.1\r\nHost: console:8000\r\n\r\n");
    return Client.Lire();
  });
  ASSERT_EQ(R.substr(0, R.find("\r\n")), "HTTP/1.1 200 OK") << R.substr(0, 300);
  EXPECT_NE(R.find("Content-Type: text/xml"), std::string::npos);
  // The body begins after the four characters of the blank line that ends the headers.
  const std::string Corps = R.substr(R.find("\r\n\r\n") + 4);
  ASSERT_EQ(Corps, Attendu);

  // What the description holds is what the ports' declaration says, in its order.
  const TDocumentXml D = TDocumentXml::Analyser(Corps);
  const TNoeudXml Racine = D.Racine();
  EXPECT_EQ(Racine.Attribut(u"name"), u"VtAdminServeur");
  EXPECT_EQ(Racine.Attribut(u"targetNamespace"), CEspaceTypesSoapAdmin);

  std::map<String, TNoeudXml> Types, Messages;
  // The children of the schema are stored under their names; those without a name attribute are
  // left out, as they define no type.
  for (const TNoeudXml& T : Elements(Elements(Elements(Racine, u"types")[0], u"schema")[0]))
    if (T.AttributPresent(u"name")) Types[T.Attribut(u"name")] = T;
  for (const TTypeSoapDeclare& T : TypesSoapAdministration()) {
    // Checked before the map is indexed: on a missing name, Types[...] would add an empty node,
    // and the [0] would then read an empty list.
    ASSERT_TRUE(Types.count(T.Nom)) << StringVersUtf8(T.Nom);
    EXPECT_EQ(NomsEtTypes(Elements(Elements(Types[T.Nom], u"all")[0])), NomsEtTypes(T.Proprietes)) << StringVersUtf8(T.Nom);
  }
  for (const TTypeSoapDeclare& F : FautesSoapAdministration()) {
    ASSERT_TRUE(Types.count(F.Nom)) << StringVersUtf8(F.Nom);
    EXPECT_EQ(NomsEtTypes(Elements(Elements(Types[F.Nom], u"all")[0])), NomsEtTypes(F.Proprietes));
  }
  // The values are compared as a list, so their order in the description counts too.
  for (const TEnumerationSoapDeclaree& E : EnumerationsSoapAdministration()) {
    std::vector<String> Valeurs;
    for (const TNoeudXml& V : Elements(Elements(Types[E.Nom], u"restriction")[0], u"enumeration"))
      Valeurs.push_back(V.Attribut(u"value"));
    EXPECT_EQ(Valeurs, E.Valeurs) << StringVersUtf8(E.Nom);
  }
  for (const TTableauSoapDeclare& T : TableauxSoapAdministration()) {
    const TNoeudXml Restriction = Elements(Elements(Types[T.Nom], u"complexContent")[0], u"restriction")[0];
    // An array type is a restriction of the SOAP encoding's Array. Its arrayType is the element's
    // type followed by "[]".
    EXPECT_EQ(Restriction.Attribut(u"base"), u"soapenc:Array");
    EXPECT_EQ(Elements(Restriction, u"attribute")[0].Attribut(u"arrayType"), T.TypeElement + u"[]");
  }
  // The lookups above show that the declared types are present; equal counts show that the schema
  // holds no others.
  EXPECT_EQ(Types.size(), TypesSoapAdministration().size() + FautesSoapAdministration().size() +
                              EnumerationsSoapAdministration().size() + TableauxSoapAdministration().size());

  for (const TNoeudXml& M : Elements(Racine, u"message")) Messages[M.Attribut(u"name")] = M;
  // The message name replaces the first two letters of the class: REFichierDejaExistant gives
  // ExceptionFichierDejaExistant. Its single part is named "fault" and has the class as its type.
  for (const TTypeSoapDeclare& F : FautesSoapAdministration())
    EXPECT_EQ(NomsEtTypes(Elements(Messages[u"Exception" + F.Nom.substr(2)], u"part")),
              std::vector<std::string>{"fault:pn:" + StringVersUtf8(F.Nom)});

  const auto TypesDePorts = Elements(Racine, u"portType");
  const auto Liaisons = Elements(Racine, u"binding");
  const auto PortsServis = Elements(Elements(Racine, u"service")[0], u"port");
  // The loop below reads the three lists by the same index, so their sizes are asserted first.
  ASSERT_EQ(TypesDePorts.size(), 11u);
  ASSERT_EQ(Liaisons.size(), 11u);
  ASSERT_EQ(PortsServis.size(), 11u);
  // Counts the messages expected in all: one for each declared fault, then two for each operation,
  // its request and its reply.
  size_t NbMessages = FautesSoapAdministration().size();
  for (size_t I = 0; I < 11; ++I) {
    const TPortAdministration& P = PortsAdministration()[I];
    SCOPED_TRACE(StringVersUtf8(P.Interface));
    EXPECT_EQ(TypesDePorts[I].Attribut(u"name"), P.Interface);
    EXPECT_EQ(Liaisons[I].Attribut(u"name"), u"Binding" + P.Suffixe);
    EXPECT_EQ(Liaisons[I].Attribut(u"type"), u"pn:" + P.Interface);
    EXPECT_EQ(Elements(Liaisons[I], u"binding")[0].Attribut(u"style"), u"rpc");
    EXPECT_EQ(PortsServis[I].Attribut(u"name"), u"Port" + P.Suffixe);
    EXPECT_EQ(PortsServis[I].Attribut(u"binding"), u"pn:Binding" + P.Suffixe);
    // The address uses the host of the request and not the one the server listens on, so a client
    // that came through another name can follow it.
    EXPECT_EQ(Elements(PortsServis[I], u"address")[0].Attribut(u"location"), u"http://console:8000/" + P.Suffixe);
    const auto Operations = Elements(TypesDePorts[I], u"operation");
    const auto OperationsLiees = Elements(Liaisons[I], u"operation");
    ASSERT_EQ(Operations.size(), P.Operations.size());
    ASSERT_EQ(OperationsLiees.size(), P.Operations.size());
    for (size_t J = 0; J < P.Operations.size(); ++J) {
      const TOperationSoapDeclaree& O = P.Operations[J];
      SCOPED_TRACE(StringVersUtf8(O.Nom));
      NbMessages += 2;
      EXPECT_EQ(Operations[J].Attribut(u"name"), O.Nom);
      EXPECT_EQ(Elements(Operations[J], u"input")[0].Attribut(u"message"), u"pn:Requete" + O.Nom);
      EXPECT_EQ(Elements(Operations[J], u"output")[0].Attribut(u"message"), u"pn:Reponse" + O.Nom);
      EXPECT_EQ(NomsEtTypes(Elements(Messages[u"Requete" + O.Nom], u"part")), NomsEtTypes(O.Parametres));
      // An operation without a result still has a reply message, but one with no part in it.
      EXPECT_EQ(NomsEtTypes(Elements(Messages[u"Reponse" + O.Nom], u"part")),
                O.TypeResultat.empty() ? std::vector<std::string>{}
                                       : std::vector<std::string>{"return:" + StringVersUtf8(O.TypeResultat)});
      const auto Fautes = Elements(Operations[J], u"fault");
      // An operation declares at most one fault, and its message is named by the same rule as
      // above, without the first two letters.
      ASSERT_EQ(Fautes.size(), O.Faute.empty() ? 0u : 1u);
      if (!O.Faute.empty()) {
        EXPECT_EQ(Fautes[0].Attribut(u"message"), u"pn:Exception" + O.Faute.substr(2));
      }
      EXPECT_EQ(OperationsLiees[J].Attribut(u"name"), O.Nom);
      // The action is the port's namespace, "#" and the operation's name. The same namespace must
      // stand on the bodies of both directions below.
      EXPECT_EQ(Elements(OperationsLiees[J], u"operation")[0].Attribut(u"soapAction"), P.Espace() + u"#" + O.Nom);
      for (const char16_t* Sens : {u"input", u"output"}) {
        const TNoeudXml Corps = Elements(Elements(OperationsLiees[J], Sens)[0], u"body")[0];
        EXPECT_EQ(Corps.Attribut(u"use"), u"encoded");
        EXPECT_EQ(Corps.Attribut(u"namespace"), P.Espace());
      }
    }
  }
  // Equal counts mean that no message is left over that belongs to neither an operation nor a
  // fault.
  EXPECT_EQ(Messages.size(), NbMessages);
}

TEST_F(PortsConsole, LesPortsEnregistresSontDeclaresEtLesFautesGardentLeursProprietes) {
  // Each implemented operation is declared with the same parameters and result.
  for (const TPortSoap& P : {PortParametresSecurite(), PortGestionStatistiques(), PortJournal()}) {
    const TPortAdministration* D = PortAdministration(P.Suffixe);
    // Stops here if the port is not declared, since D is read on the next lines.
    ASSERT_TRUE(D);
    EXPECT_EQ(P.Interface, D->Interface);
    for (const TOperationSoap& O : P.Operations) EXPECT_EQ(O.TypeResultat, D->Operation(O.Nom)->TypeResultat);
  }
  // Declaring a port checks it against the declaration at once: an undeclared operation and an
  // undeclared port both raise, before anything is registered.
  EXPECT_THROW(TPortSoap::Declare(u"Journal", {{u"Inventee", [](const TArgumentsSoap&) { return String(); }}}), Exception);
  EXPECT_THROW(TPortSoap::Declare(u"Inconnu", {}), Exception);

  // A remotable fault reaches the client with its class and properties; registered again, the
  // port is replaced.
  auto& Invocateur = static_cast<TInvocateurSoap&>(*C->InvocateurSoap());
  // This first registration exists only to be replaced by the next one. Its operation would raise
  // a fault with a detail, which makes it easy to see if it were still called.
  Invocateur.Enregistrer(TPortSoap::Declare(u"GestionFichierBase", {{u"NouvelleBase", [](const TArgumentsSoap&) -> String {
                                                                       throw REFichierDejaExistant(u"Le fichier <a> existe");
                                                                     }}}));
  Invocateur.Enregistrer(TPortSoap::Declare(
      u"GestionFichierBase", {{u"FabriquerZipPreparationAnneeSuivante", [](const TArgumentsSoap& A) -> String {
                                 // The parameter's own text is used as the message, so "false" or
                                 // "true" in the fault shows which call is being answered. The 5
                                 // milliseconds must come out as ".005" in the date.
                                 throw REFichierDejaExistantAvecDate(A.Texte(u"AForcerEcrasement"),
                                                                     EncodeDate(2026, 3, 4) + EncodeTime(10, 20, 30, 5));
                               }}}));
  const std::string R =
      Appel("GestionFichierBase", "FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>false</AForcerEcrasement>");
  // The message stays in faultstring, while the class becomes an element of the detail, in the
  // namespace of the types.
  EXPECT_NE(R.find("<faultstring>false</faultstring>\r\n      <detail><NS2:REFichierDejaExistantAvecDate "
                   "xmlns:NS2=\"urn:VtSvcAdminServeur-Types\""),
            std::string::npos)
      << R;
  EXPECT_NE(R.find("xsi:type=\"NS2:REFichierDejaExistantAvecDate\"><DateFichier xsi:type=\"xsd:dateTime\">"
                   "2026-03-04T10:20:30.005</DateFichier></NS2:REFichierDejaExistantAvecDate></detail>"),
            std::string::npos)
      << R;
  // The answer is also parsed, because the text searches above would not notice a tag left open
  // elsewhere.
  EXPECT_NO_THROW(TDocumentXml::Analyser(R));
  // A SOAP 1.2 client gets the fault in its own version, with the same detail.
  const std::string R12 =
      Appel("GestionFichierBase", "FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>true</AForcerEcrasement>", true);
  // In version 1.2 the fault has a code, a reason and a detail of its own. Receiver tells the
  // client that the error arose on the server's side, not in the request.
  EXPECT_NE(R12.find("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\"><SOAP-ENV:Body><SOAP-ENV:Fault>"
                     "<SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason>"
                     "<SOAP-ENV:Text xml:lang=\"fr\">true</SOAP-ENV:Text></SOAP-ENV:Reason><SOAP-ENV:Detail>"
                     "<NS2:REFichierDejaExistantAvecDate "),
            std::string::npos)
      << R12;
  EXPECT_EQ(R12.find("faultstring"), std::string::npos);
  EXPECT_NO_THROW(TDocumentXml::Analyser(R12));
  // Replaced: the first registration's operation is gone, the port answers it as unknown.
  const std::string Remplace = Appel("GestionFichierBase", "NouvelleBase", "<AContexte/>");
  // The replaced operation would have raised REFichierDejaExistant with a detail. Its absence
  // shows that the old function did not run.
  EXPECT_EQ(Remplace.find("<detail>"), std::string::npos);
  EXPECT_NE(Remplace.find("PortGestionFichierBase"), std::string::npos);
  // A plain exception keeps the fault without detail.
  EXPECT_EQ(Appel("Journal", "GetJournal", "<AIndex>-1</AIndex>").find("<detail>"), std::string::npos);
}

// Saving the antivirus parameters goes through a trial request to the engine. The order of the
// steps is what is tested: check the values, try the engine, and store only then.
TEST_F(PortsConsole, AntiVirusEnregistreApresAutoTestSeulement) {
  auto Definir = [&](const std::string& AInterroger, const std::string& ANom, const std::string& APort) {
    return Appel("AntiVirus", "DefinirParametresSse",
                 "<AInterrogerServeur>" + AInterroger + "</AInterrogerServeur><ANomServeur>" + ANom + "</ANomServeur><APortIp>" +
                     APort + "</APortIp>");
  };
  // Refused values and a failed self-test: a fault, nothing stored.
  const std::string Libre = std::to_string(TServeurIcapEssai::PortLibre());
  // The first three are refused for a value: a name with a space, then a port just below and just
  // above the range 1 to 65535. The last is well formed, but its port was found free, so the
  // connection itself fails.
  const std::pair<std::vector<std::string>, std::string> Refus[] = {
      {{"true", "sse lycee", "1344"}, "\"sse lycee\" n'est ni un nom de machine ni une adresse IP v4 valide."},
      {{"true", "127.0.0.1", "0"}, "Paramètre SOAP invalide : APortIp"},
      {{"true", "127.0.0.1", "65536"}, "Paramètre SOAP invalide : APortIp"},
      {{"true", "127.0.0.1", Libre}, "La connexion au serveur Symantec Scan Engine 127.0.0.1 (127.0.0.1:" + Libre + ") a échoué"},
  };
  for (const auto& [Valeurs, Message] : Refus) {
    const std::string R = Definir(Valeurs[0], Valeurs[1], Valeurs[2]);
    // Only the start of the message is compared, which leaves room for a cause added after it.
    EXPECT_NE(R.find("<faultstring>" + Message), std::string::npos) << R;
  }
  EXPECT_EQ(Sse.Enregistrements, 0);

  // The engine double has one reply ready, which reports the EICAR test string, the harmless
  // sample made for trying antivirus software. That is the detection the self-test waits for.
  TServeurIcapEssai Moteur({{"ICAP/1.0 200 OK\r\nX: Threat=EICAR Test String;\r\n\r\n"}});
  // The call has no parameter for this setting. It is put at false beforehand, to show below that
  // the stored value is kept when the others change.
  Sse.Parametres.FRefusSurEchecAnalyse = false;
  Definir("true", "127.0.0.1", std::to_string(Moteur.Port()));
  EXPECT_NE(Moteur.Requete().find("User-Agent: SERVEUR\r\n"), std::string::npos);
  ASSERT_EQ(Sse.Enregistrements, 1);
  EXPECT_TRUE(Sse.Parametres.FInterrogerServeur);
  EXPECT_EQ(Sse.Parametres.FNomServeur, u"127.0.0.1");
  // The address is stored next to the name, which is already an address here, so both read the
  // same.
  EXPECT_EQ(Sse.Parametres.AdresseIpEnTexte(), u"127.0.0.1");
  EXPECT_EQ(Sse.Parametres.FPortIpServeur, Moteur.Port());
  EXPECT_FALSE(Sse.Parametres.FRefusSurEchecAnalyse);
  // Turned off: no test, the defaults with these values.
  Definir("false", "", "1344");
  // An empty name is accepted when the antivirus is turned off, and the change is saved without
  // the engine being contacted.
  EXPECT_EQ(Sse.Enregistrements, 2);
  EXPECT_FALSE(Sse.Parametres.FInterrogerServeur);
  EXPECT_EQ(Sse.Parametres.AdresseIpEnTexte(), u"0.0.0.0");
}

TEST_F(PortsConsole, EffacerBlackListAvecLeServeur) {
  const TRef<TServeurEssai> Serveur = Creer<TServeurEssai>();
  // The same operation as in the test without a server: the history line is identical, and the
  // server is asked once to clear its list.
  Publier(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
  Appel("ParametresSecurite", "EffacerBlackList");
  EXPECT_EQ(Serveur->EffacementsBlacklist, 1);
  EXPECT_EQ(Historique.Evenements, std::vector<std::string>{"HIST|0|Déblocage des IP suspendues"});
}

// Follows the life of one registration: building the console adds its event log to the list of
// statistics providers, and destroying the console takes it out again.
TEST(ConsoleServeur, LeJournalDesEvenementsFournitLesStatistiquesTantQueLaConsoleVit) {
  DossierTemporaire Dossier;
  const TRef<IListeFournisseurLogStatistiques> Liste(Creer<TListeFournisseurLogStatistiques>(u"ServeurDonnees"));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeFournisseurLogStatistiques::IID, TRef<IInterface>(Liste.get()));
  // Passed to the console by address, so it is declared first and lives until after C.reset().
  TDeclarationFichiersHttp Declaration(u"AdministrationServeur\\Declaration\\main.xml", u"AdministrationServeur",
                                       Dossier.Texte());
  auto C = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(&Declaration, Dossier.Texte());
  ASSERT_EQ(Liste->GetNombre(), 1);
  EXPECT_EQ(Liste->GetFournisseur(0)->GetNomLog(), u"EvenementsConsole");
  // The log is in the list from the start, but it is not active until something turns it on.
  EXPECT_FALSE(Supports<IJournalHttp>(Liste->GetFournisseur(0))->GetActif());
  // Destroyed by hand, so that the list can be checked afterwards while it still exists.
  C.reset();
  EXPECT_EQ(Liste->GetNombre(), 0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeFournisseurLogStatistiques::IID);
}

// An answer of status 200 without a body, as a session the server dropped gives.
class TTraitementReponseVide : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TQvConnexionHttp&, THttpGetFlag& AFlag, TReponseHttp&) override { AFlag = hgWillSendMySelf; }
};

// Runs a script in a real browser and reads the lines it prints, each opened by a word in
// capitals. The console's own state is checked as well, so a click must have had its effect on the
// server and not only on the page.
TEST_F(PortsConsole, Navigateur) {
  // The script's path comes from the environment. Without it, or without a browser, the test is
  // skipped and does not fail.
  const char* Script = std::getenv("QV_SCRIPT_NAVIGATEUR_CONSOLE");
  if (!Script) GTEST_SKIP() << "run by the CTest test admin_navigateur";
  if (const std::string Absent = NavigateurAbsent(); !Absent.empty()) GTEST_SKIP() << Absent;
  const TRef<TServeurEssai> Serveur = Creer<TServeurEssai>();
  Publier(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
  // The page's disconnection request now gets the empty answer, which leads the page to show the
  // message checked at the end.
  C->Aiguilleur().AjouterLien(GRH_Post, u"Deconnexion", std::make_unique<TTraitementReponseVide>());

  const Word Port = C->PortLie();
  const std::string Sortie = AvecBoucle([&] { return SortieScriptNavigateur(Script, std::to_string(Port) + " SPR:secret"); });

  // The head as the page composes it: its elements with their links, in order.
  std::string Tete;
  const std::string Page = StringVersUtf8(C->ComposerPage(Administration_Serveur));
  // The browser's view of the head is compared with what the same elements give when read from the
  // page's text. The second expression takes the link from src or href, whichever the element has.
  const std::regex Element("<(title|meta|link|script)\\b([^>]*)>");
  const std::regex Lien("(?:src|href)=\"([^\"]*)\"");
  // The iterator keeps positions inside Page, so Page has to be a named variable that outlives the
  // loop. The search stops at the end of the head.
  for (auto I = std::sregex_iterator(Page.begin(), Page.begin() + static_cast<std::ptrdiff_t>(Page.find("</head>")), Element);
       I != std::sregex_iterator(); ++I) {
    std::smatch L;
    const std::string Attributs = (*I)[2];
    // An element with a link adds " script=" and the link, one without adds only its name, so the
    // order and the links are compared in one text.
    Tete += " " + (*I)[1].str() + (std::regex_search(Attributs, L, Lien) ? "=" + L[1].str() : "");
  }
  EXPECT_NE(Sortie.find("TETE" + Tete + "\n"), std::string::npos) << Sortie << "\nTETE" << Tete;
  EXPECT_NE(Sortie.find("ONGLETS Démarrer|Sauvegardes|Suivi des connexions|Autres bases|Historique|Sécurité\n"),
            std::string::npos)
      << Sortie;
  EXPECT_NE(Sortie.find("TITRES Comment héberger ma base ?|"), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("BLACKLIST Fait\n"), std::string::npos) << Sortie;
  EXPECT_EQ(Serveur->EffacementsBlacklist, 1);
  // The second call waited for the first's answer.
  EXPECT_NE(Sortie.find("FILE true 1\nORDRE premier,second\n"), std::string::npos) << Sortie;
  // The list is cleared by the first action, then come the two queued calls. Their order in the
  // history shows that the second was not sent ahead of the first.
  EXPECT_EQ(Historique.Evenements,
            (std::vector<std::string>{"HIST|0|Déblocage des IP suspendues", "HIST|0|premier", "HIST|0|second"}));
  EXPECT_NE(Sortie.find("DECONNECTE Vous avez été déconnecté suite à une inactivité prolongée|Actualisez la page pour vous "
                        "reconnecter\n"),
            std::string::npos)
      << Sortie;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Two transfers waiting, begun 14 and 16 minutes before the clock's noon.
class TTransfertsEssai : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxServeur {
  QV_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxServeur)
 public:
  TTransfertsEssai() : TObjetInterfacable(false) {
    const TDateTime Midi = EncodeDate(2026, 12, 14) + 0.5;
    // The two start times stand on either side of the age at which a transfer counts as old. The
    // second size is 5 above 2 to the power of 32, to show what is written for a size that needs
    // more than 32 bits.
    FTransferts = {{u"TGestionProductionFluxNetBase", 7, TF_Production, Midi - 14.0 / 1440, 100, 10},
                   {u"TGestionExploitationFluxNetBaseVLT", 9, TF_Exploitation, Midi - 16.0 / 1440, (Int64(1) << 32) + 5, 3}};
  }
  // The transfer operations answer neutral values, as the surveillance port only asks for counts,
  // sizes and old transfers.
  Cardinal DemanderInfosFlux(Integer, std::unique_ptr<TInfosFlux>, TInfosFlux*&, Int64&) override { return 0; }
  Integer DemanderFlux(Integer, Cardinal, Cardinal, void*, Cardinal) override { return 0; }
  Cardinal EnvoyerInfosFlux(Integer, std::unique_ptr<TInfosFlux>, Int64) override { return 0; }
  Integer EnvoyerFlux(Integer, Cardinal, Cardinal, const void*, Cardinal) override { return 0; }
  void SignalerTransfertFluxTermine(Integer, Cardinal, bool) override {}
  void AnnulerTransfertsClient(Integer) override {}
  Integer NombreTransferts() override { return static_cast<Integer>(FTransferts.size()); }
  void AjouterStatistiques(TNoeudXml AParent) override { AParent.AjouterElement(u"StatistiquesTransfertsFlux"); }
  // Compares strictly, so a transfer begun exactly at ADate is not counted. Results are added
  // after what AInfos already holds, and the value returned is the size of the whole table.
  Integer InfosTransfertsAnterieurs(TypeTableauInfosTransferts& AInfos, TDateTime ADate) override {
    for (const TypeInfosTransfert& T : FTransferts)
      if (T.DateDebut < ADate) AInfos.push_back(T);
    return static_cast<Integer>(AInfos.size());
  }
  Int64 TailleTotaleFlux() override { return 1234; }
  bool DemanderInfosFluxHorsBoucle(Integer, std::unique_ptr<TInfosFlux>&, TSurProduction) override { return false; }
  void DemanderFluxHorsBoucle(Integer, Cardinal, Cardinal, Cardinal, TEnvoiMorceau) override {}
  TypeTableauInfosTransferts FTransferts;
};

TEST_F(PortsConsole, SurveillanceSansBaseEtFluxAnciens) {
  // Fixes the clock at noon and keeps the former one, which is put back as soon as the answer has
  // come.
  const THorloge Avant = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
  TTransfertsEssai Transferts;
  const auto Retrait = PublierLocal(IGestionnaireTransfertFluxServeur::IID, &Transferts);
  const std::string R = Appel("SurveillanceServeur", "GetInformations");
  DefinirHorloge(Avant);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
  const size_t Debut = R.find("<return xsi:type=\"xsd:string\">");
  ASSERT_NE(Debut, std::string::npos) << R;
  // The result is an XML document carried as escaped text. 30 is the length of the opening return
  // tag searched for just above.
  const std::string Echappe = R.substr(Debut + 30, R.find("</return>") - Debut - 30);
  std::string Xml = std::regex_replace(std::regex_replace(std::regex_replace(Echappe, std::regex("&lt;"), "<"), std::regex("&gt;"), ">"),
                                       std::regex("&quot;"), "\"");
  // The ampersand is decoded last. Done first, "&amp;lt;" would become "&lt;" and then "<", which
  // is not what was written.
  Xml = std::regex_replace(Xml, std::regex("&amp;"), "&");
  const TDocumentXml D = TDocumentXml::Analyser(Xml);
  std::vector<std::string> Noms;
  for (const TNoeudXml& E : Elements(D.Racine())) Noms.push_back(StringVersUtf8(E.Nom()));
  const std::vector<std::string> Attendus = {"VERSION", "TAILLEPROCESSUS", "NOMBASECOMPLET", "BASECHARGEE", "BASEENSERVICE",
                                             "MODEEXCLUSIF", "NOMBRECLIENTSCONNECTES", "NOMBRESERVEURHTTPCONNECTES",
                                             "NOMBREFLUXENATTENTE", "NOMBREANCIENSFLUXENATTENTE", "INFOSANCIENSFLUX",
                                             "TAILLETOTALEFLUXENATTENTE", "StatistiquesTransfertsFlux"};
  // Compared as a list: the order of the elements is part of what the port must keep.
  EXPECT_EQ(Noms, Attendus) << Xml;
  const TNoeudXml Racine = D.Racine();
  // Uses at(0), so that an element that is missing raises an exception instead of reading past an
  // empty list.
  auto Texte = [&](const char16_t* A) { return StringVersUtf8(Elements(Racine, A).at(0).Texte()); };
  // No base is published in this test: the name is empty and the flag false, while the figures of
  // the process and of the transfers are still given.
  EXPECT_EQ(Texte(u"NOMBASECOMPLET"), "");
  EXPECT_EQ(Texte(u"BASECHARGEE"), "false");
  EXPECT_GT(std::stoll(Texte(u"TAILLEPROCESSUS")), 0);
  EXPECT_EQ(Texte(u"NOMBREFLUXENATTENTE"), "2");
  // At noon only the transfer of 16 minutes is old; the one of 14 minutes counts just in the
  // total.
  EXPECT_EQ(Texte(u"NOMBREANCIENSFLUXENATTENTE"), "1");
  std::vector<std::string> Ancien;
  for (const TNoeudXml& E : Elements(Elements(Racine, u"INFOSANCIENSFLUX").at(0))) Ancien.push_back(StringVersUtf8(E.Nom() + u"=" + E.Texte()));
  // The start is 12:00 less 16 minutes, so 11:44. The size shows the low 32 bits of the total: 2
  // to the power of 32 plus 5 is written as 5.
  const std::vector<std::string> AncienAttendu = {"TRAITEMENT=Exploitation", "NOMCLASSE=TGestionExploitationFluxNetBaseVLT",
                                                  "IDENTCLIENT=9", "DATEDEBUTTRANSFERT=14/12/2026 11:44:00", "TAILLETOTALE=5",
                                                  "POSITION=3"};
  EXPECT_EQ(Ancien, AncienAttendu);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The console's upload, in a folder manager whose "TELECHARGEMENT" folder is a temporary one.
namespace fs = std::filesystem;

// Adds to the console what the upload needs: a real folder under the TELECHARGEMENT code and a
// clock that stands still. Its helpers build the multipart body, send it and count what was
// stored, so a test can damage a body before it is sent.
class UploadConsole : public PortsConsole {
 protected:
  void SetUp() override {
    // The base fixture comes first, as it starts the console and opens the publishing used below.
    PortsConsole::SetUp();
    fs::create_directories(Dossier.Chemin() / "telechargements");
    Repertoires->AjouterRepertoire(u"TELECHARGEMENT", u"CATTELECHARGEMENT", true, Dossier.Texte("telechargements"));
    Publier(IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(Repertoires.get()));
    // With the time fixed, the dated folder of each upload has a known name, "14_12_2026 12_00".
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
  }
  // The clock is shared by the whole program, so it is put back for the tests that follow.
  void TearDown() override {
    DefinirHorloge(FHorloge);
    PortsConsole::TearDown();
  }
  // The answer's status line and body to a multipart POST of AContenu named ANomPartie, with
  // "NomFichier" when given.
  std::pair<std::string, std::string> Envoyer(const std::string& ANomPartie, const std::string& AContenu,
                                              const std::string* ANomFichier, bool AIdentifie = true) {
    return EnvoyerCorps(Multipart(ANomPartie, AContenu, ANomFichier), AIdentifie);
  }
  static std::string Multipart(const std::string& ANomPartie, const std::string& AContenu, const std::string* ANomFichier) {
    std::string Corps;
    // The optional field goes before the file, each part being opened by the boundary after two
    // dashes.
    if (ANomFichier)
      Corps += "--" + Frontiere + "\r\nContent-Disposition: form-data; name=\"NomFichier\"\r\n\r\n" + *ANomFichier + "\r\n";
    // The line break after the content belongs to the closing boundary and not to the file, which
    // is why the stored file can be compared byte for byte.
    return Corps + "--" + Frontiere + "\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"" + ANomPartie +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + AContenu + "\r\n--" + Frontiere + "--\r\n";
  }
  // The answer to a POST of ACorps (announced as AAnnonce bytes, its own length by default);
  // a body shorter than announced is sent, then the connection closed, and nothing is awaited.
  std::pair<std::string, std::string> EnvoyerCorps(const std::string& ACorps, bool AIdentifie = true,
                                                   size_t AAnnonce = std::string::npos) {
    const std::string Requete = "POST /uploadfichier HTTP/1.1\r\nHost: console\r\nContent-Type: multipart/form-data; boundary=" +
                                Frontiere + "\r\n" + (AIdentifie ? "Authorization: Basic U1BSOnNlY3JldA==\r\n" : "") +
                                "Content-Length: " + std::to_string(AAnnonce == std::string::npos ? ACorps.size() : AAnnonce) +
                                "\r\n\r\n" + ACorps;
    const Word Port = C->PortLie();
    const std::string R = AvecBoucle([&] {
      TClientBrut Client(Port);
      Client.Envoyer(Requete);
      // With an announced length, no answer is awaited: the server would go on waiting for the
      // rest of the body. Leaving the scope closes the connection.
      return AAnnonce == std::string::npos ? Client.Lire() : std::string();
    });
    // Nothing was read, so there is no status line or body to cut out.
    if (R.empty()) return {};
    return {R.substr(0, R.find("\r\n")), R.substr(R.find("\r\n\r\n") + 4)};
  }
  // Must not occur inside an uploaded content, where it would end the part too early.
  static inline const std::string Frontiere = "frontiere42";
  // A hosting archive of the base "Ecole", with the other entries given.
  std::string ArchiveHebergement(const std::vector<test::EntreeZipTest>& AAutres = {}) {
    // Written beside the upload folder and not in it, so the count of stored files does not
    // include it. Each call overwrites the previous zip and returns its bytes.
    const std::string Zip = (Dossier.Chemin() / "h.zip").string();
    // The least an accepted archive holds in these tests: the base, and a description whose Base
    // element names it. The other entries are added after them.
    std::vector<test::EntreeZipTest> Entrees = {
        {"Ecole.vlt", "base"},
        {"ContenuArchive.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><InfosArchive NumeroHebergement=\"\">"
                               "<Base Emplacement=\"Ecole\"/></InfosArchive>"}};
    Entrees.insert(Entrees.end(), AAutres.begin(), AAutres.end());
    test::EcrireZip(Zip, Entrees);
    return Dossier.Lire("h.zip");
  }
  // Searches the dated subfolders too, but counts regular files only; an empty folder left behind
  // needs a check of its own.
  size_t NombreStockes() const {
    size_t N = 0;
    for (const auto& E : fs::recursive_directory_iterator(Dossier.Chemin() / "telechargements")) N += E.is_regular_file();
    return N;
  }

  TRef<TGestionnaireRepertoire> Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt"});
  THorloge FHorloge;
};

TEST_F(UploadConsole, SansNomFichierLaPartieGardeSonNomDansUnDossierDate) {
  const std::string Archive = ArchiveHebergement();
  // The name of the part is a full path, as some browsers send it. Only its last piece,
  // Ecole.hvlt, is kept.
  const auto [Statut, Corps] = Envoyer("C:\\Mes documents\\Ecole.hvlt", Archive, nullptr);
  EXPECT_EQ(Statut, "HTTP/1.1 200 OK");
  // "1|" announces a success and the encoded path follows. That path begins with a bar of its own,
  // hence the two bars.
  EXPECT_EQ(Corps, "1||TELECHARGEMENT|\\14_12_2026 12_00\\Ecole.hvlt");
  const fs::path Stocke = Dossier.Chemin() / "telechargements" / "14_12_2026 12_00" / "Ecole.hvlt";
  EXPECT_EQ(Dossier.Lire("telechargements/14_12_2026 12_00/Ecole.hvlt"), Archive);
  // The owner may read and write the file, and nobody else has a right to it.
  EXPECT_EQ(fs::status(Stocke).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // rfind with position 0 matches only at the very start, so this compares the beginning of the
  // line.
  EXPECT_EQ(Historique.Evenements.back().rfind("HIST|0|Téléchargement de la base <*", 0), 0u) << Historique.Evenements.back();

  // A second upload in the same minute gets a folder of its own.
  const std::string Nom = "Autre.hvlt";
  // The given name replaces the part's own, "x". The folder of that minute exists already, so "_1"
  // is added to it.
  EXPECT_EQ(Envoyer("x", Archive, &Nom).second, "1||TELECHARGEMENT|\\14_12_2026 12_00_1\\Autre.hvlt");
}

// Goes through three groups of refusals and follows the history throughout: those made by the
// upload itself add one line each, those made before it add none. The folder must be empty at the
// end, and a normal upload must still work.
TEST_F(UploadConsole, RefusSansRienStocker) {
  const std::string Archive = ArchiveHebergement();
  const std::string Echec = "0|Échec lors du téléchargement de la base ";
  // Refused by the upload: "0|", its message, a line in the history, nothing stored.
  struct Cas {
    std::string NomPartie, Contenu;
    std::optional<std::string> NomFichier;
    std::string Attendu;  // the body's start
  };
  // The name appears twice in the message, both times as it is displayed, so the case with a tag
  // passes the escaped form.
  const auto NomRefuse = [&](const std::string& Affiche) {
    return Echec + Affiche + " sur la console d'hébergement (Le nom " + Affiche + " n'est pas un nom de fichier)";
  };
  const auto Extension = [&](const std::string& N) {
    return Echec + N + " sur la console d'hébergement (Le fichier " + N +
           " n'est pas une archive d'hébergement : il doit avoir l'extension *.HVLT)";
  };
  // A name given in NomFichier is judged whole: "../Ecole.hvlt" is refused, not cut down to its
  // last piece. Only the final extension counts, which refuses "Ecole.hvlt.sh". The first row
  // leaves its expected text open after the bracket, because the cause comes from reading the zip.
  const std::vector<Cas> Table = {
      {"Ecole.hvlt", "ceci n'est pas une archive", std::nullopt, Echec + "Ecole.hvlt sur la console d'hébergement ("},
      {"Ecole.hvlt", Archive, "../Ecole.hvlt", NomRefuse("../Ecole.hvlt")},
      {"Ecole.hvlt", Archive, "/tmp/Ecole.hvlt", NomRefuse("/tmp/Ecole.hvlt")},
      {"Ecole.hvlt", Archive, "a/b.hvlt", NomRefuse("a/b.hvlt")},
      {"Ecole.hvlt", Archive, "sous\\x.hvlt", NomRefuse("sous\\x.hvlt")},
      {"Ecole.hvlt", Archive, "..", NomRefuse("..")},
      {"..", Archive, std::nullopt, NomRefuse("..")},
      {"Ecole.hvlt", Archive, "Ec\nole.hvlt", NomRefuse("Ec\nole.hvlt")},
      {"Ecole.hvlt", Archive, "<img src=x onerror=alert(1)>.hvlt", NomRefuse("&lt;img src=x onerror=alert(1)&gt;.hvlt")},
      {"Ecole.hvlt", Archive, "Ecole.zip", Extension("Ecole.zip")},
      {"Ecole.hvlt", Archive, "Ecole.hvlt.sh", Extension("Ecole.hvlt.sh")},
      {"Ecole", Archive, std::nullopt, Extension("Ecole")},
      // Archives whose entries would leave their folder: refused as they are opened.
      {"Ecole.hvlt", ArchiveHebergement({{"../../echappe.txt", "x"}}), std::nullopt,
       Echec + "Ecole.hvlt sur la console d'hébergement (L'archive contient une entrée au nom refusé : « ../../echappe.txt »)"},
      {"Ecole.hvlt", ArchiveHebergement({{"/tmp/absolu.txt", "x"}}), std::nullopt,
       Echec + "Ecole.hvlt sur la console d'hébergement (L'archive contient une entrée au nom refusé : « /tmp/absolu.txt »)"},
  };
  // The number of history lines expected so far, raised by one for each refusal that the upload
  // must report.
  size_t Lignes = Historique.Evenements.size();
  for (const Cas& K : Table) {
    // Without a name in the table a null pointer is passed, and the NomFichier field is then left
    // out of the body.
    const auto [Statut, Corps] = Envoyer(K.NomPartie, K.Contenu, K.NomFichier ? &*K.NomFichier : nullptr);
    // A refusal is an ordinary answer of status 200; only the "0|" at the start of the body tells
    // it from a success.
    EXPECT_EQ(Statut, "HTTP/1.1 200 OK") << K.Attendu;
    EXPECT_EQ(Corps.substr(0, K.Attendu.size()), K.Attendu);
    // The body is shown in a page, so no raw tag may remain in it, wherever the name was written.
    EXPECT_EQ(Corps.find('<'), std::string::npos) << Corps;
    ASSERT_EQ(Historique.Evenements.size(), ++Lignes) << K.Attendu;
    EXPECT_EQ(Historique.Evenements.back().rfind("HIST|2|Échec lors du téléchargement de la base ", 0), 0u);
  }
  // Damaged multipart bodies: no part "fichier" to be read, so no archive.
  const std::string Autre = "--autre\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"Ecole.hvlt\"\r\n\r\n" +
                            Archive + "\r\n--autre--\r\n";
  // This body has no closing boundary, and the next one stops before the blank line that ends the
  // part's headers.
  const std::string SansFin = "--" + Frontiere + "\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"Ecole.hvlt\"\r\n\r\n" + Archive;
  const std::string SansEnteteFini = "--" + Frontiere + "\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"Ecole.hvlt\"";
  const std::string Nom = "Ecole.hvlt";
  // In order: another boundary than the one announced, no end, unfinished headers, an empty body,
  // and a well-formed body whose file is empty. Each is still reported with the usual failure text
  // and one line in the history.
  for (const std::string& Corps : {Autre, SansFin, SansEnteteFini, std::string(), Multipart("Ecole.hvlt", "", &Nom)}) {
    EXPECT_EQ(EnvoyerCorps(Corps).second.rfind(Echec, 0), 0u) << Corps.substr(0, 80);
    ++Lignes;
  }
  EXPECT_EQ(Historique.Evenements.size(), Lignes);

  // Not reaching the upload: a caller without the supervisor's credentials, a body above the
  // server's limit (413 before it is read), a body cut short.
  EXPECT_NE(Envoyer("Ecole.hvlt", Archive, nullptr, false).first, "HTTP/1.1 200 OK");
  // The limit is the size of the archive alone. The boundaries and headers around it make the body
  // longer, so it goes just over.
  C->TailleMaxCorps = static_cast<Int64>(Archive.size());
  EXPECT_EQ(Envoyer("Ecole.hvlt", Archive, nullptr).first.rfind("HTTP/1.1 413 ", 0), 0u);
  // Raised again to 200 MiB, 200 * 1024 * 1024, so that the limit plays no part in what follows.
  C->TailleMaxCorps = 209715200;
  const std::string Entier = Multipart("Ecole.hvlt", Archive, nullptr);
  // Sends half of the body but announces all of it, and then the connection closes.
  EnvoyerCorps(Entier.substr(0, Entier.size() / 2), true, Entier.size());
  // None of these three calls may have added a line, since the upload did not start.
  EXPECT_EQ(Historique.Evenements.size(), Lignes);
  EXPECT_EQ(NombreStockes(), 0u);
  // Stronger than the count of files: it also shows that no empty dated folder was left by a
  // refusal.
  EXPECT_TRUE(fs::is_empty(Dossier.Chemin() / "telechargements"));
  // The server is still there and takes the next upload, alone (an extension in capitals).
  const std::string Majuscules = "ECOLE.HVLT";
  // The folder has no "_1", which confirms that the refusals above left none for this minute. The
  // capitals show that the extension is accepted in any case and that the name is stored as given.
  EXPECT_EQ(Envoyer("x", Archive, &Majuscules).second, "1||TELECHARGEMENT|\\14_12_2026 12_00\\ECOLE.HVLT");
  EXPECT_EQ(NombreStockes(), 1u);
  ASSERT_EQ(Historique.Evenements.size(), Lignes + 1);
  EXPECT_EQ(Historique.Evenements.back().rfind("HIST|0|", 0), 0u);
}

}  // namespace
}  // namespace qv
