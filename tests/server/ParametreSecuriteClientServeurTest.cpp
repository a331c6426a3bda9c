// The security settings over a settings store in memory, a black-lister and a presence limiter
// driven by their events under a fixed clock.
#include "server/ParametreSecuriteClientServeur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"

#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using essai::T;

// The store's document, and a document of defaults (the previous version's copy) that
// ChercherSection falls back on.
class TPersistanceSecuriteEssai : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
 public:
  TPersistanceSecuriteEssai() : TObjetInterfacable(true) {}
  bool Enregistrer() override {
    ++FEnregistrements;
    return true;
  }
  void Charger() override {}
  TNoeudXml GetRacine() override { return FDocument.Racine(); }
  bool ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion, bool& ADepuisCollecteur) override {
    ANoeud = FDocument.Racine().SelectionnerElement(ATag);
    ADepuisCollecteur = ANoeud.EstNul() && FDefauts;
    if (ADepuisCollecteur) ANoeud = FDefauts->Racine().SelectionnerElement(ATag);
    if (ANoeud.EstNul()) return false;
    AVersion = ANoeud.AttributPresent(u"VERSION") ? static_cast<Integer>(std::stoi(T(ANoeud.Attribut(u"VERSION")))) : 1;
    return true;
  }
  void DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud, bool ARecreer) override {
    ANoeud = FDocument.Racine().SelectionnerElement(ATag);
    if (!ANoeud.EstNul() && ARecreer) ANoeud.Supprimer();
    if (ANoeud.EstNul()) ANoeud = FDocument.Racine().AjouterElement(ATag);
    if (AVersion != 0) ANoeud.DefinirAttribut(u"VERSION", IntToStr(AVersion));
  }
  // The text of an element of the security section in the store's own document; "-" when absent.
  std::string Element(StringView ANom) {
    String V;
    return TexteEnfant(FDocument.Racine().SelectionnerElement(u"PARAMETRESSECURITECLIENTSERVEUR"), ANom, V) ? T(V)
                                                                                                            : "-";
  }
  TDocumentXml FDocument{u"ROOT"};
  std::optional<TDocumentXml> FDefauts;
  Integer FEnregistrements = 0;
};

void AjouterSectionSecurite(TDocumentXml& ADocument, StringView ATexte, StringView AModeMachine) {
  TNoeudXml S = ADocument.Racine().AjouterElement(u"PARAMETRESSECURITECLIENTSERVEUR");
  S.DefinirAttribut(u"VERSION", u"1");
  AjouterEnfantTexte(S, u"TOUSPARAMETRES", ATexte);
  AjouterEnfantTexte(S, u"MODEPASDEBLACKLISTAGE", u"false");
  AjouterEnfantTexte(S, u"MODEMACHINE", AModeMachine);
}

const String CPrivilegieeSecurite = u"ParametreSecuriteClientServeur_AdressePrivilegiee";
const String CAucuneSecurite = u"ParametreSecuriteClientServeur_Aucune";

String TexteNiveauSecurite(Integer ANiveau, StringView AReste = u"") {
  return u"version 1.0;NiveauSecurite:" + IntToStr(ANiveau) +
         u";BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;" + String(AReste);
}

Int64 SecondesDeDuree(TypeDuree ADuree) { return std::llround(ADuree.EnUnites(SecsPerDay)); }

class ParametreSecurite : public testing::Test {
 protected:
  void SetUp() override { FAncienne = DefinirHorloge([this] { return FMaintenant; }); }
  void TearDown() override { DefinirHorloge(FAncienne); }

  // A settings object over the store, attached and reloaded as the data module does.
  void Demarrer() {
    FParametres = CreerPossede<TParametreSecuriteClientServeur>(false, FStore);
    FParametres->Attacher(&FListe, &FPresence);
    FParametres->Recharger();
  }
  bool Autorise(StringView AIp, StringView AMachine = u"") {
    TypeDuree LDelai;
    return FListe.AutoriserEvenement(AIp, AMachine, LDelai);
  }
  void EchecConnexion(StringView AIp) {
    FListe.EnregistrerResultatEvenement(EVENEMENT_CONNEXION, AIp, u"", true, u"Connexion sans authentification");
  }
  void Avancer(Integer ASecondes) { FMaintenant += static_cast<double>(ASecondes) / SecsPerDay; }

  TDateTime FMaintenant = EncodeDateTime(2026, 12, 14, 10, 0, 0, 0);
  THorloge FAncienne;
  TRef<TPersistanceSecuriteEssai> FStore{Construire<TPersistanceSecuriteEssai>()};
  TClassBlackListageClientServeur FListe;
  TClassLimitationDemandeDePresence FPresence;
  std::unique_ptr<TParametreSecuriteClientServeur> FParametres;
};

TEST_F(ParametreSecurite, SansSectionLesDefautsPuisLaSectionEcriteAuRechargement) {
  FParametres = CreerPossede<TParametreSecuriteClientServeur>(false, FStore);
  EXPECT_EQ(T(FParametres->GetParametres()),
            "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;");
  EXPECT_EQ(FParametres->NiveauSecurite(), 3);
  EXPECT_TRUE(FParametres->GererParInterdiction());
  EXPECT_FALSE(FParametres->FiltrageDesApplications());
  EXPECT_FALSE(FParametres->GetModePasDeBlacklistage());
  EXPECT_FALSE(FParametres->GetModeBlacklistageMachine());
  EXPECT_EQ(FStore->FEnregistrements, 0);
  EXPECT_EQ(FStore->Element(u"TOUSPARAMETRES"), "-");

  FParametres->Attacher(&FListe, &FPresence);
  FParametres->Recharger();
  EXPECT_EQ(FStore->Element(u"TOUSPARAMETRES"), T(TParametreSecuriteClientServeur::ParametresParDefaut()));
  EXPECT_EQ(FStore->Element(u"MODEPASDEBLACKLISTAGE"), "false");
  EXPECT_EQ(FStore->Element(u"MODEMACHINE"), "false");
  EXPECT_EQ(FStore->FEnregistrements, 1);

  // A second object reads back what the first wrote, modes included.
  FParametres->SetParametres(TexteNiveauSecurite(4));
  FParametres->SetModeBlacklistageMachine(true);
  TParametreSecuriteClientServeur LRelu(false, FStore);
  EXPECT_EQ(T(LRelu.GetParametres()), T(TexteNiveauSecurite(4)));
  EXPECT_TRUE(LRelu.GetModeBlacklistageMachine());
  EXPECT_FALSE(LRelu.GetModePasDeBlacklistage());
}

TEST_F(ParametreSecurite, SectionVenueDesSeulsDefautsEcriteDansLeStore) {
  FStore->FDefauts.emplace(u"ROOT");
  AjouterSectionSecurite(*FStore->FDefauts, TexteNiveauSecurite(2), u"true");
  TParametreSecuriteClientServeur LParametres(false, FStore);
  EXPECT_EQ(FStore->Element(u"TOUSPARAMETRES"), T(TexteNiveauSecurite(2)));
  EXPECT_EQ(FStore->Element(u"MODEMACHINE"), "true");
  EXPECT_EQ(FStore->FEnregistrements, 1);

  // Once the store holds it, reading it writes nothing.
  TParametreSecuriteClientServeur LEncore(false, FStore);
  EXPECT_EQ(FStore->FEnregistrements, 1);
  EXPECT_TRUE(LEncore.GetModeBlacklistageMachine());
}

// Level 3 by address only, from the first start: the 15th unauthenticated connection (20
// points each) reaches 300 and is refused until 59 s pass without a counted event.
TEST_F(ParametreSecurite, Niveau3ParAdresseLaQuinziemeConnexionBlacklistee) {
  Demarrer();
  EXPECT_FALSE(FListe.FDesactiverLaBlackListe);
  EXPECT_TRUE(FListe.FBLackListageUniquementParIP);
  EXPECT_EQ(FListe.FLimiteBlackListage, (std::array<Cardinal, 2>{300, 300}));
  EXPECT_EQ(FListe.FValeurSortieBlacklistage, (std::array<Cardinal, 2>{200, 200}));
  EXPECT_EQ(SecondesDeDuree(FListe.FDelaiSortieBlackList[0]), 59);
  EXPECT_EQ(SecondesDeDuree(FListe.FDelaiSortieBlackList[1]), 59);
  EXPECT_EQ(SecondesDeDuree(FListe.FDelaiDePermanenceDansLaBlackListe), 31 * 60);
  EXPECT_EQ(FListe.FLimiteNombreEnregistrementBlackList, 1000);
  EXPECT_EQ(FPresence.FNombreSignalerPresenceParSecondeMaximum, 100u);
  EXPECT_EQ(FPresence.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 20u);
  EXPECT_TRUE(FParametres->TimerJournal().Enabled());
  EXPECT_EQ(FParametres->TimerJournal().Interval(), 1800000u);

  for (int I = 1; I <= 14; ++I) {
    EchecConnexion(u"192.168.1.20");
    ASSERT_TRUE(Autorise(u"192.168.1.20")) << I;
  }
  EchecConnexion(u"192.168.1.20");
  EXPECT_FALSE(Autorise(u"192.168.1.20"));
  EXPECT_TRUE(Autorise(u"192.168.1.21"));
  Avancer(58);
  EXPECT_FALSE(Autorise(u"192.168.1.20"));
  Avancer(2);
  EXPECT_TRUE(Autorise(u"192.168.1.20"));
}

TEST_F(ParametreSecurite, LesModesChangentLesSeuilsEtVidentLaBlackList) {
  Demarrer();
  for (int I = 0; I < 15; ++I) EchecConnexion(u"10.1.1.1");
  ASSERT_FALSE(Autorise(u"10.1.1.1"));

  FParametres->SetModeBlacklistageMachine(true);
  EXPECT_TRUE(Autorise(u"10.1.1.1"));  // the black list is emptied
  EXPECT_EQ(FListe.FLimiteBlackListage, (std::array<Cardinal, 2>{3000, 300}));
  EXPECT_EQ(SecondesDeDuree(FListe.FDelaiSortieBlackList[0]), 119);
  EXPECT_EQ(SecondesDeDuree(FListe.FDelaiSortieBlackList[1]), 59);
  EXPECT_FALSE(FListe.FBLackListageUniquementParIP);
  EXPECT_EQ(FStore->Element(u"MODEMACHINE"), "true");

  FParametres->SetModeBlacklistageMachine(false);
  FParametres->SetModePasDeBlacklistage(true);
  EXPECT_EQ(FListe.FLimiteBlackListage, (std::array<Cardinal, 2>{300000, 300000}));
  EXPECT_TRUE(FListe.FModePasDeBlacklistage);
  EXPECT_EQ(FStore->Element(u"MODEPASDEBLACKLISTAGE"), "true");
  // Applied again (a reload), the thresholds stay where they are.
  FParametres->Recharger();
  EXPECT_EQ(FListe.FLimiteBlackListage, (std::array<Cardinal, 2>{300000, 300000}));
}

TEST_F(ParametreSecurite, NumerosDesNiveaux) {
  struct Cas {
    Integer Niveau;
    bool Desactivee;
    Int64 Permanence;  // minutes
    Cardinal Limite;   // address entries, address only
    Int64 SortieAdresseMachineMode;  // seconds, address exit delay with MODEMACHINE
    Cardinal PresenceMaximum, PresencePause;
    bool Journal;
    Cardinal Periode;
  };
  const Cas LCas[] = {
      {2, false, 31, 500, 119, 200, 5, true, 1800000},
      {4, false, 11, 300, 600, 50, 30, true, 600000},
  };
  Demarrer();
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Niveau);
    FParametres->SetModeBlacklistageMachine(false);
    FParametres->SetParametres(TexteNiveauSecurite(C.Niveau));
    EXPECT_EQ(FListe.FDesactiverLaBlackListe, C.Desactivee);
    EXPECT_EQ(SecondesDeDuree(FListe.FDelaiDePermanenceDansLaBlackListe), C.Permanence * 60);
    EXPECT_EQ(FListe.FLimiteBlackListage[0], C.Limite);
    EXPECT_EQ(FPresence.FNombreSignalerPresenceParSecondeMaximum, C.PresenceMaximum);
    EXPECT_EQ(FPresence.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, C.PresencePause);
    EXPECT_EQ(FParametres->TimerJournal().Enabled(), C.Journal);
    EXPECT_EQ(FParametres->TimerJournal().Interval(), C.Periode);
    FParametres->SetModeBlacklistageMachine(true);
    EXPECT_EQ(SecondesDeDuree(FListe.FDelaiSortieBlackList[0]), C.SortieAdresseMachineMode);
  }
  // Level 2 declares the events with its own malus and bonus.
  FParametres->SetParametres(TexteNiveauSecurite(2));
  TypeBlackListageCSEvenement E;
  auto& LEvenements = const_cast<TXiBlackListageCSEvenement&>(FListe.TableBlackListageCSEvenement());
  E.NomEvenement = u"authentification";
  ASSERT_TRUE(LEvenements.LireSiExiste(LEvenements.FIndexNom->NumeroDeCle(E), E));
  EXPECT_EQ(E.Malus, 100u);
  EXPECT_EQ(E.Bonus, 5u);
  EXPECT_TRUE(E.Machine && E.Ip);

  // Level 1: no black-listing, no log, presence limited to 1,000 a second without pause.
  FParametres->SetParametres(TexteNiveauSecurite(1));
  EXPECT_TRUE(FListe.FDesactiverLaBlackListe);
  EXPECT_EQ(SecondesDeDuree(FListe.FDelaiDePermanenceDansLaBlackListe), 59 * 60);
  EXPECT_FALSE(FParametres->TimerJournal().Enabled());
  EXPECT_EQ(FPresence.FNombreSignalerPresenceParSecondeMaximum, 1000u);
  EXPECT_EQ(FPresence.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 0u);
  for (int I = 0; I < 30; ++I) EchecConnexion(u"10.9.9.9");
  EXPECT_TRUE(Autorise(u"10.9.9.9"));
  // A text without level or Boolean keeps them.
  FParametres->SetParametres(u"version 1.0;");
  EXPECT_EQ(FParametres->NiveauSecurite(), 1);
  EXPECT_TRUE(FListe.FDesactiverLaBlackListe);
}

TEST_F(ParametreSecurite, DeclarationsDAdresses) {
  Demarrer();
  // Bounds in reverse order; an interdiction of client programs to controlled addresses.
  FParametres->SetParametres(u"version 1.0;BOOLEAN:FiltrageDesApplications:1;NiveauSecurite:3;IP:10.0.1.5:10.0.0.250:" +
                             CPrivilegieeSecurite + u":" + CAucuneSecurite +
                             u";IP:::ParametreSecuriteClientServeur_AdresseControlee:"
                             u"ParametreSecuriteClientServeur_AdresseClient;Autre:chose;");
  EXPECT_TRUE(FParametres->FiltrageDesApplications());
  EXPECT_TRUE(FListe.FFiltrageDesApplications);
  for (int I = 0; I < 30; ++I) EchecConnexion(u"10.0.1.0");
  EXPECT_TRUE(Autorise(u"10.0.1.0"));  // privileged: never black-listed
  for (int I = 0; I < 15; ++I) EchecConnexion(u"10.0.1.6");
  EXPECT_FALSE(Autorise(u"10.0.1.6"));
  // With the policy by interdiction every address is controlled: no client program may connect.
  EXPECT_FALSE(FListe.EstUneIPClientAutorise(u"192.168.0.1"));

  // A new text replaces the declarations: with the policy by control and no controlled range,
  // every address but the privileged ones is refused.
  FParametres->SetParametres(u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:0;IP:10.0.0.7:10.0.0.7:" +
                             CPrivilegieeSecurite + u":" + CAucuneSecurite + u";");
  EXPECT_FALSE(FParametres->GererParInterdiction());
  EXPECT_TRUE(Autorise(u"10.0.0.7"));
  EXPECT_FALSE(Autorise(u"10.0.0.8"));
  EXPECT_FALSE(Autorise(u"10.0.1.0"));
  EXPECT_TRUE(FListe.EstUneIPClientAutorise(u"192.168.0.1"));
}

// A bad text is refused whole: the text, the store, the declarations and the numbers stay.
TEST_F(ParametreSecurite, UnTexteFautifNeChangeRien) {
  Demarrer();
  const String LBon = TexteNiveauSecurite(4, u"IP:10.0.0.1:10.0.0.9:" + CPrivilegieeSecurite + u":" + CAucuneSecurite + u";");
  FParametres->SetParametres(LBon);
  const Integer LEnregistrements = FStore->FEnregistrements;
  const Cardinal LDeclarations = FListe.TableBlackListageCSPrivilegeIP().NombreArticles();
  const String LIP = u";IP:10.0.0.1:10.0.0.2:" + CPrivilegieeSecurite + u":" + CAucuneSecurite + u";";
  const String LCas[] = {
      u"",
      u"version 1.1;NiveauSecurite:2;",
      u"NiveauSecurite:2;version 1.0;",
      u"version 1.0;NiveauSecurite:deux;",
      u"version 1.0;NiveauSecurite:0;",
      u"version 1.0;NiveauSecurite:5;",
      u"version 1.0;NiveauSecurite;",
      u"version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:oui;",
      u"version 1.0;NiveauSecurite:2;IP:10.0.0.1:10.0.0.2:" + CPrivilegieeSecurite + u";",
      u"version 1.0;NiveauSecurite:2;IP:10.0.0.1:10.0.0.300:" + CPrivilegieeSecurite + u":" + CAucuneSecurite + u";",
      u"version 1.0;NiveauSecurite:2;IP:10.0.0:10.0.0.2:" + CPrivilegieeSecurite + u":" + CAucuneSecurite + u";",
      u"version 1.0;NiveauSecurite:2;IP:10.0.0.1:10.0.0.2:AdressePrivilegiee:" + CAucuneSecurite + u";",
      u"version 1.0;NiveauSecurite:2;IP:10.0.0.1:10.0.0.2:" + CPrivilegieeSecurite + u":ParametreSecuriteClientServeur_Erreur;",
      u"version 1.0;NiveauSecurite:2" + LIP + u"BOOLEAN:FiltrageDesApplications:x;",
      u"version 1.0;NiveauSecurite:2;Autre:\x01;",
  };
  for (const String& LTexte : LCas) {
    SCOPED_TRACE(T(LTexte));
    EXPECT_THROW(FParametres->SetParametres(LTexte), EParametreSecuriteClientServeur);
    EXPECT_EQ(T(FParametres->GetParametres()), T(LBon));
    EXPECT_EQ(FStore->Element(u"TOUSPARAMETRES"), T(LBon));
    EXPECT_EQ(FStore->FEnregistrements, LEnregistrements);
    EXPECT_EQ(FParametres->NiveauSecurite(), 4);
    EXPECT_EQ(FListe.TableBlackListageCSPrivilegeIP().NombreArticles(), LDeclarations);
    EXPECT_EQ(FPresence.FNombreSignalerPresenceParSecondeMaximum, 50u);
  }
}

// A stored text that is refused does not stop the start: the defaults apply, the journal says
// so, and the stored text stays for the administrator.
TEST_F(ParametreSecurite, TexteStockeFautifLesDefautsSAppliquent) {
  test::TJournauxEssaiPublies LJournaux;
  AjouterSectionSecurite(FStore->FDocument, u"version 1.0;NiveauSecurite:9;", u"false");
  Demarrer();
  EXPECT_EQ(T(FParametres->GetParametres()), T(TParametreSecuriteClientServeur::ParametresParDefaut()));
  EXPECT_EQ(FStore->Element(u"TOUSPARAMETRES"), "version 1.0;NiveauSecurite:9;");
  EXPECT_EQ(FListe.FLimiteBlackListage, (std::array<Cardinal, 2>{300, 300}));
  ASSERT_EQ(LJournaux->FEntrees.size(), 1u);
  EXPECT_NE(T(LJournaux->FEntrees[0]).find("\"9\""), std::string::npos) << T(LJournaux->FEntrees[0]);
}

TEST_F(ParametreSecurite, EtatDeSurveillance) {
  Demarrer();
  EXPECT_EQ(T(FParametres->GetEtatSurveillance()), "IPPosteConnecte??PosteConnecteIdentifie??DateHeureSaturation??");
  EchecConnexion(u"10.2.3.4");
  EXPECT_EQ(T(FParametres->GetEtatSurveillance()),
            "IPPosteConnecte?No Black-Liste;10.2.3.4;;10:00:00;0;20;?PosteConnecteIdentifie??DateHeureSaturation??");
}

class JournalConnexions : public ParametreSecurite {
 protected:
  void SetUp() override {
    ParametreSecurite::SetUp();
    FAncienDossier = DefinirRepertoireDonneesApplication(FDossier.Texte());
  }
  void TearDown() override {
    DefinirRepertoireDonneesApplication(FAncienDossier);
    ParametreSecurite::TearDown();
  }
  test::DossierTemporaire FDossier;
  String FAncienDossier;
};

TEST_F(JournalConnexions, PageDuJourEnteteUneFoisEtNomsEchappes) {
  Demarrer();
  FParametres->SetModeBlacklistageMachine(true);
  FListe.EnregistrerResultatEvenement(EVENEMENT_IDENTIFICATION, u"10.0.0.3", u"<script>alert(1)</script>", true,
                                      u"Identification refusée");
  FParametres->EcrireJournalConnexions();
  Avancer(600);
  FParametres->EcrireJournalConnexions();

  EXPECT_EQ(T(FParametres->NomFichierJournal(FMaintenant)),
            (FDossier.Chemin() / "journaux" / "connexions_serveur" / "2026-12-14.log").string());
  EXPECT_EQ(T(FParametres->GetFichierLogVeille()),
            (FDossier.Chemin() / "journaux" / "connexions_serveur" / "2026-12-13.log").string());
  const std::string LPage = FDossier.Lire("journaux/connexions_serveur/2026-12-14.log");
  ASSERT_TRUE(LPage.starts_with("\xEF\xBB\xBF<HTML>")) << LPage.substr(0, 20);
  EXPECT_EQ(LPage.find("<HTML>", 4), std::string::npos);
  EXPECT_NE(LPage.find("Suivi des connexions du 2026-12-14<BR><BR>"), std::string::npos);
  EXPECT_NE(LPage.find("10:00:00<br>"), std::string::npos);
  EXPECT_NE(LPage.find("10:10:00<br>"), std::string::npos);
  EXPECT_EQ(LPage.find("<script>"), std::string::npos);
  EXPECT_NE(LPage.find("10.0.0.3 - &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(LPage.find("Postes connectés identifiés"), std::string::npos);
}

// A folder that cannot be made fails the writing; the timer's tick says it in the journal and
// lets the server go on.
TEST_F(JournalConnexions, DossierImpossibleSignaleParLeTimer) {
  test::TJournauxEssaiPublies LJournaux;
  FDossier.Ecrire("journaux", "un fichier à la place du dossier");
  Demarrer();
  EXPECT_THROW(FParametres->EcrireJournalConnexions(), EFCreateError);
  EXPECT_NO_THROW(FParametres->TimerJournal().OnTimer());
  ASSERT_EQ(LJournaux->FEntrees.size(), 1u);
  EXPECT_NE(T(LJournaux->FEntrees[0]).find("EcrireJournalConnexions"), std::string::npos);
}

}  // namespace
}  // namespace qv
