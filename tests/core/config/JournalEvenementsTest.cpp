#include "core/config/JournalEvenements.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/config/DonneesApplication.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/systeme/SortieJournalTest.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// --- Reading the journal file back -----------------------------------------------------------

const std::string CDebutLigne = "<SCRIPT>AjouterEvenement (";
const std::string CFinLigne = ");</SCRIPT>";

std::string Entete() { return StringVersUtf8(EnteteJournalHTML()) + "\r\n"; }

std::string Pid() { return std::to_string(getpid()); }

// The exact line of an event, its values given as they must stand in the file.
std::string Ligne(const std::vector<std::string>& AValeurs) {
  std::string L = CDebutLigne;
  for (size_t I = 0; I < AValeurs.size(); ++I) L += (I ? ", \"" : "\"") + AValeurs[I] + "\"";
  return L + CFinLigne + "\r\n";
}

// The lines after the header, without their CR LF.
std::vector<std::string> LignesEvenements(const std::string& AContenu) {
  std::vector<std::string> Lignes;
  size_t P = AContenu.rfind("</NOSCRIPT>\r\n");
  if (P == std::string::npos) return Lignes;
  P += 13;
  while (P < AContenu.size()) {
    const size_t Fin = AContenu.find("\r\n", P);
    if (Fin == std::string::npos) {
      Lignes.push_back(AContenu.substr(P));
      break;
    }
    Lignes.push_back(AContenu.substr(P, Fin - P));
    P = Fin + 2;
  }
  return Lignes;
}

int ValeurHexa(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  return -1;
}

// A JavaScript string literal in double quotes at AP, as a script engine reads it; AP ends after
// the closing quote. Nothing when the literal is malformed (a line break inside, an escape the
// writer does not use, no closing quote).
std::optional<String> LireLitteral(const String& L, size_t& AP) {
  if (AP >= L.size() || L[AP] != u'"') return std::nullopt;
  String Valeur;
  for (++AP; AP < L.size(); ++AP) {
    const char16_t C = L[AP];
    if (C == u'"') {
      ++AP;
      return Valeur;
    }
    if (C == u'\r' || C == u'\n' || C == u'\u2028' || C == u'\u2029') return std::nullopt;
    if (C != u'\\') {
      Valeur += C;
      continue;
    }
    if (++AP >= L.size()) return std::nullopt;
    const char16_t E = L[AP];
    if (E == u'\\' || E == u'"' || E == u'\'') {
      Valeur += E;
    } else if (E == u'n') {
      Valeur += u'\n';
    } else if (E == u'r') {
      Valeur += u'\r';
    } else if (E == u'x' || E == u'u') {
      const size_t N = E == u'x' ? 2 : 4;
      if (AP + N >= L.size()) return std::nullopt;
      int Code = 0;
      for (size_t I = 1; I <= N; ++I) {
        const int H = ValeurHexa(L[AP + I]);
        if (H < 0) return std::nullopt;
        Code = Code * 16 + H;
      }
      Valeur += static_cast<char16_t>(Code);
      AP += N;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The seven values of an event line (without its CR LF), as the page's script receives them.
std::optional<std::vector<String>> LireLigne(const std::string& ALigne) {
  if (!ALigne.starts_with(CDebutLigne) || !ALigne.ends_with(CFinLigne)) return std::nullopt;
  const String L = Utf8VersString(ALigne);
  size_t P = CDebutLigne.size();
  std::vector<String> Valeurs;
  for (int I = 0; I < 7; ++I) {
    if (I) {
      if (L.compare(P, 2, u", ") != 0) return std::nullopt;
      P += 2;
    }
    auto Valeur = LireLitteral(L, P);
    if (!Valeur) return std::nullopt;
    Valeurs.push_back(*Valeur);
  }
  if (L.substr(P) != Utf8VersString(CFinLigne)) return std::nullopt;
  return Valeurs;
}

// --- Fixture ---------------------------------------------------------------------------------

class JournalEvenements : public ::testing::Test {
 protected:
  void SetUp() override {
    FHorlogePrecedente = DefinirHorloge([this] { return FMoment; });
    FRepertoirePrecedent = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
    FOuvreurPrecedent = DefinirOuvreurDocuments([this](const String& ADocument) { FOuverts.push_back(ADocument); });
  }
  void TearDown() override {
    DefinirHorloge(std::move(FHorlogePrecedente));
    DefinirRepertoireDonneesApplication(FRepertoirePrecedent);
    DefinirOuvreurDocuments(std::move(FOuvreurPrecedent));
  }

  TRef<TJournalEvenementsHTML> NouveauJournal() { return Creer<TJournalEvenementsHTML>(true, FDossier.Texte()); }
  std::string Fichier() const { return FDossier.Lire("JournalEvenements/Journal.log"); }
  // Brings the file to exactly that size, blanks added at its end or its end cut off.
  void FixerTaille(const std::string& ARelatif, size_t ATaille) const {
    const fs::path Chemin = FDossier.Chemin() / ARelatif;
    const auto Taille = fs::file_size(Chemin);
    if (Taille < ATaille)
      std::ofstream(Chemin, std::ios::binary | std::ios::app) << std::string(ATaille - Taille, ' ');
    else
      fs::resize_file(Chemin, ATaille);
  }

  test::DossierTemporaire FDossier;
  test::SortieInstallee FSortie;
  TDateTime FMoment = EncodeDateTime(2024, 9, 2, 8, 30, 5, 7);
  std::vector<String> FOuverts;

 private:
  THorloge FHorlogePrecedente;
  String FRepertoirePrecedent;
  TOuvreurDocument FOuvreurPrecedent;
};

TEST_F(JournalEvenements, EntetePuisLignesDansLaFormeExacte) {
  auto Journal = NouveauJournal();
  EXPECT_EQ(Journal->GetNomFichier(), FDossier.Texte("JournalEvenements/Journal.log"));
  EXPECT_EQ(Journal->GetFlux(), nullptr);
  EXPECT_EQ(Journal->GetNbSauvegardes(), 10u);
  EXPECT_EQ(Journal->GetTailleLimite(), 1000000u);

  Journal->DeclarerCategorie(u"Sauvegarde", u"Sauvegarde", u"", true, 1, 1);
  Journal->AjouterEvenement(u"Sauvegarde", u"Informations", u"Sauvegarde effectuée", u"base.vlt", 1);
  const std::string L1 = Ligne({Pid(), "Sauvegarde", "Informations", "Sauvegarde effectuée", "base.vlt",
                                "02/09/2024", "08:30:05:7"});
  EXPECT_EQ(Fichier(), Entete() + L1);
  ASSERT_NE(Journal->GetFlux(), nullptr);

  // The next event writes only its line; a CR LF pair and quotes are escaped.
  FMoment = EncodeDateTime(2024, 12, 31, 23, 59, 58, 420);
  Journal->AjouterEvenement(u"Interne", u"Anomalie", u"a\r\nb\"c'd\\e", u"", 1);
  const std::string L2 =
      Ligne({Pid(), "Interne", "Anomalie", "a\\nb\\\"c\\'d\\\\e", "", "31/12/2024", "23:59:58:420"});
  EXPECT_EQ(Fichier(), Entete() + L1 + L2);

  // The header: the byte-order mark, the page the lines feed, its last element the NOSCRIPT one.
  const std::string H = Entete();
  EXPECT_EQ(H.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_TRUE(H.ends_with("<NOSCRIPT>Pour afficher le journal d'évènements vous devez activer le "
                          "Javascript.</NOSCRIPT>\r\n"));
  for (const char* Attendu :
       {"<BODY onload=\"Initialisation()\">", "<STYLE",
        "function AjouterEvenement(AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime)",
        ">Valider<", "<TH>ProcessID</TH><TH>Catégorie</TH><TH>Priorité</TH><TH>Description</TH><TH>Detail</TH>"
        "<TH>Date</TH><TH>Heure</TH>", "#F3F3F3", "split(\"/\")", "split(\":\")", "createTextNode"})
    EXPECT_NE(H.find(Attendu), std::string::npos) << Attendu;
  EXPECT_EQ(H.find("innerHTML"), std::string::npos);
  EXPECT_EQ(H.find('\n'), H.find("\r\n") + 1);  // CR LF throughout

  // A journal file deleted while the server runs starts again with a header.
  fs::remove(FDossier.Chemin() / "JournalEvenements/Journal.log");
  Journal->AjouterEvenement(u"Interne", u"Anomalie", u"a\r\nb\"c'd\\e", u"", 1);
  EXPECT_EQ(Fichier(), Entete() + L2);
}

TEST_F(JournalEvenements, RotationAuDelaDUnMillionDOctets) {
  auto Journal = NouveauJournal();
  Journal->AjouterEvenement(u"Interne", u"Informations", u"premier", u"", 1);
  FixerTaille("JournalEvenements/Journal.log", 1000000);  // at the limit: no rotation
  Journal->AjouterEvenement(u"Interne", u"Informations", u"deuxième", u"", 1);
  EXPECT_EQ(fs::file_size(FDossier.Chemin() / "JournalEvenements/Journal.log"),
            1000000u + Ligne({Pid(), "Interne", "Informations", "deuxième", "", "02/09/2024", "08:30:05:7"}).size());

  FixerTaille("JournalEvenements/Journal.log", 1000001);
  const std::string Avant = Fichier();
  FMoment = EncodeDateTime(2024, 3, 7, 14, 5, 9, 42);
  Journal->AjouterEvenement(u"Interne", u"Avertissement", u"troisième", u"", 1);

  const std::string Sauvegarde = "Backup_07_03_24__14_05_09_042.log";
  EXPECT_EQ(FDossier.Lire("JournalEvenements/" + Sauvegarde), Avant);
  EXPECT_EQ(Fichier(), Entete() +
                           Ligne({Pid(), "Interne", "Informations", "Taille maximale atteinte",
                                  "Sauvegarde dans le fichier : " + Sauvegarde, "07/03/2024", "14:05:09:42"}) +
                           Ligne({Pid(), "Interne", "Avertissement", "troisième", "", "07/03/2024", "14:05:09:42"}));
  EXPECT_EQ(Journal->GetFlux()->GetSize(), static_cast<Int64>(Fichier().size()));
}

// The text journal beside the page: one event a line, whatever its text holds; larger than the
// limit, it becomes Journal.1.txt before the next line.
TEST_F(JournalEvenements, JournalTexteUneLigneParEvenement) {
  auto Journal = NouveauJournal();
  EXPECT_EQ(NomFichierJournalTexte(Journal->GetNomFichier()), FDossier.Texte("JournalEvenements/Journal.txt"));
  Journal->AjouterEvenement(u"Interne", u"Informations", u"Démarrage", u"Réglages : a.xcfg", 1);
  FMoment = EncodeDateTime(2024, 12, 31, 23, 59, 58, 420);
  Journal->AjouterEvenement(u"Interne", u"Anomalie", u"a\r\nb\nc\rd", u"\x1B[2Jx\ty", 1);
  Journal->AjouterEvenement(u"Absente", u"Anomalie", u"filtrée", u"", 1);
  const std::string P = Pid();
  const std::string Attendu = "02/09/2024 08:30:05:7 [" + P + "] Interne Informations Démarrage : Réglages : a.xcfg\n"
                              "31/12/2024 23:59:58:420 [" + P + "] Interne Anomalie a\\nb\\nc\\nd :  [2Jx y\n";
  EXPECT_EQ(FDossier.Lire("JournalEvenements/Journal.txt"), Attendu);

  FixerTaille("JournalEvenements/Journal.txt", 1000001);
  const std::string Avant = FDossier.Lire("JournalEvenements/Journal.txt");
  Journal->AjouterEvenement(u"Interne", u"Informations", u"suivant", u"", 1);
  EXPECT_EQ(FDossier.Lire("JournalEvenements/Journal.1.txt"), Avant);
  EXPECT_EQ(FDossier.Lire("JournalEvenements/Journal.txt"), "31/12/2024 23:59:58:420 [" + P + "] Interne Informations suivant : \n");
}

TEST_F(JournalEvenements, DixSauvegardesGardeesLaPlusAncienneSupprimee) {
  auto Journal = NouveauJournal();
  Journal->AjouterEvenement(u"Interne", u"Informations", u"premier", u"", 1);
  // The oldest backup is not the first by name; names of another case and folders do not count.
  FDossier.Ecrire("JournalEvenements/Backup_z.log", "z");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (char C = 'b'; C < 'k'; ++C) FDossier.Ecrire(std::string("JournalEvenements/Backup_") + C + ".log", "x");
  FDossier.Ecrire("JournalEvenements/backup_minuscules.log", "x");
  fs::create_directory(FDossier.Chemin() / "JournalEvenements/Backup_dossier");
  auto Sauvegardes = [&] {
    int N = 0;
    for (const auto& E : fs::directory_iterator(FDossier.Chemin() / "JournalEvenements"))
      if (E.is_regular_file() && E.path().filename().string().starts_with("Backup")) ++N;
    return N;
  };
  ASSERT_EQ(Sauvegardes(), 10);

  // Files created within one tick of the file system's clock share their creation time: the
  // backup made now must come after those above.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  FixerTaille("JournalEvenements/Journal.log", 1000001);
  Journal->AjouterEvenement(u"Interne", u"Informations", u"deuxième", u"", 1);  // eleven backups
  EXPECT_EQ(Sauvegardes(), 10);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "JournalEvenements/Backup_z.log"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "JournalEvenements/Backup_02_09_24__08_30_05_007.log"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "JournalEvenements/backup_minuscules.log"));

  // Twelve: one is deleted per rotation, eleven remain.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  FDossier.Ecrire("JournalEvenements/Backup_ajoutee.log", "x");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  FixerTaille("JournalEvenements/Journal.log", 1000001);
  FMoment += 1.0 / MSecsPerDay;
  Journal->AjouterEvenement(u"Interne", u"Informations", u"troisième", u"", 1);
  EXPECT_EQ(Sauvegardes(), 11);
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "JournalEvenements/Backup_02_09_24__08_30_05_008.log"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "JournalEvenements/Backup_02_09_24__08_30_05_007.log"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "JournalEvenements/Backup_ajoutee.log"));
}

TEST_F(JournalEvenements, CategoriesNiveauxEtJournauxActifsFiltrent) {
  TJournaux Journaux(false);
  Journaux.Initialiser();
  const String Nom = FDossier.Texte("donnees/JournalEvenements/Journal.log");
  EXPECT_EQ(Journaux.GetNomFichier(JOURNAL_FICHIER), Nom);
  EXPECT_EQ(Journaux.GetNomFichier(JOURNAL_SYSTEME), u"");
  EXPECT_EQ(Journaux.GetFlux(JOURNAL_SYSTEME), nullptr);
  EXPECT_FALSE(Journaux.GetJournal(2));
  Journaux.SetActif(-1, false);  // ignored

  Journaux.DeclarerCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  // Never declared: only the system's journal, numbered when its text is a built-in one.
  Journaux.AjouterEvenement(u"Inconnue", u"Anomalie", u"a", u"", 1);
  Journaux.AjouterEvenement(u"TacheDeFond", u"Anomalie", u"b", u"", 1);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "donnees/JournalEvenements/Journal.log"));
  // Level 2 in a category of level 1: only the system's journal; at level 2, both.
  Journaux.AjouterEvenement(u"Base", u"Avertissement", u"c", u"", 2);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "donnees/JournalEvenements/Journal.log"));
  Journaux.SetNiveauActivation(u"Base", 2);
  Journaux.AjouterEvenement(u"Base", u"Avertissement", u"d", u"", 2);
  Journaux.AjouterEvenement(u"Base", u"Avertissement", u"e", u"", 0);

  // Inactive file journal: nothing reaches it, but categories declared meanwhile do.
  Journaux.SetActif(JOURNAL_FICHIER, false);
  Journaux.DeclarerCategorie(u"Export", u"Exportation", u"", true, 1, 1);
  Journaux.AjouterEvenement(u"Export", u"Informations", u"f", u"", 1);
  Journaux.SetActif(JOURNAL_FICHIER, true);
  Journaux.AjouterEvenement(u"Export", u"Informations", u"g", u"", 1);
  // Inactive system journal.
  Journaux.SetActif(JOURNAL_SYSTEME, false);
  Journaux.AjouterEvenement(u"Export", u"Informations", u"h", u"", 1);

  std::vector<String> DansLeFichier;
  for (const std::string& L : LignesEvenements(FDossier.Lire("donnees/JournalEvenements/Journal.log"))) {
    const auto Valeurs = LireLigne(L);
    ASSERT_TRUE(Valeurs) << L;
    DansLeFichier.push_back((*Valeurs)[1] + u":" + (*Valeurs)[3]);
  }
  EXPECT_EQ(DansLeFichier, (std::vector<String>{u"Base de données:d", u"Base de données:e", u"Exportation:g",
                                                 u"Exportation:h"}));

  std::vector<String> DansLeSysteme;
  for (const auto& E : FSortie->FEvenements)
    DansLeSysteme.push_back(E.FMessage.substr(E.FMessage.find(u"\r\n") + 2, 1) + u":" +
                            Utf8VersString(std::to_string(E.FIdentifiant)));
  // Event numbers: TacheDeFond is 6, Base 2, Export 8 (the ident Export is a built-in text).
  EXPECT_EQ(DansLeSysteme, (std::vector<String>{u"a:0", u"b:6", u"c:2", u"d:2", u"e:2", u"f:8", u"g:8"}));
}

TEST_F(JournalEvenements, JournalSystemeTypesMessagesEtNumeros) {
  auto Systeme = Creer<TJournalEvenementsWindows>(true);
  EXPECT_EQ(Systeme->GetLogger().GetNomSource(), u"core_config_tests");
  const struct {
    const char16_t* FPriorite;
    Cardinal FType;
  } Cas[] = {{u"Anomalie", EVENTLOG_ERROR_TYPE},         {u"EchecSecurite", EVENTLOG_AUDIT_FAILURE},
             {u"SuccesSecurite", EVENTLOG_AUDIT_SUCCESS}, {u"Avertissement", EVENTLOG_WARNING_TYPE},
             {u"Informations", EVENTLOG_INFORMATION_TYPE}, {u"informations", EVENTLOG_ERROR_TYPE},
             {u"", EVENTLOG_ERROR_TYPE}};
  for (const auto& C : Cas) Systeme->AjouterEvenement(u"Sauvegarde", C.FPriorite, u"titre", u"détail", 7);
  ASSERT_EQ(FSortie->FEvenements.size(), std::size(Cas));
  for (size_t I = 0; I < std::size(Cas); ++I) {
    const auto& E = FSortie->FEvenements[I];
    EXPECT_EQ(E.FType, Cas[I].FType) << I;
    EXPECT_EQ(E.FIdentifiant, 4u);
    EXPECT_EQ(E.FCategorie, 0);
    EXPECT_EQ(E.FMessage, u"Sauvegarde\r\ntitre\r\ndétail\r\n");
    EXPECT_EQ(E.FSource, u"core_config_tests");
  }

  // A declared name gets the next number unless the ident already has one or the name is empty.
  Systeme->DeclarerCategorie(u"Sécurité", u"Sécurité", u"", true, 1, 1);
  Systeme->DeclarerCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  Systeme->DeclarerCategorie(u"Vide", u"", u"", true, 1, 1);
  Systeme->DeclarerCategorie(u"Sécurité", u"Sécurité", u"", true, 1, 1);
  EXPECT_EQ(Systeme->NumeroCategorie(u"Sécurité"), 9u);
  EXPECT_EQ(Systeme->NumeroCategorie(u"Base de données"), 0u);
  EXPECT_EQ(Systeme->NumeroCategorie(u"Vide"), 0u);
  Systeme->Afficher();
  EXPECT_EQ(FSortie->FAffichages, 1);
}

TEST_F(JournalEvenements, TexteQuiFermeraitLeScriptResteInerte) {
  auto Journal = NouveauJournal();
  const String Hostile = u"</SCRIPT><SCRIPT>alert(1)</SCRIPT> </script > <!-- <script> \"'\\ \r\n \r \n \t \u2028 "
                         u"\u2029 \x01 \\x3C \\u003C \U0001F600 \xD800 fin";
  const String NomHostile = u"Nom \"</script><img src=x onerror=alert(2)>";
  Journal->DeclarerCategorie(u"Hostile", NomHostile, u"", true, 1, 1);
  Journal->AjouterEvenement(u"Hostile", Hostile, Hostile, u"\\\"\r\n</SCRIPT", 1);

  const auto Lignes = LignesEvenements(Fichier());
  ASSERT_EQ(Lignes.size(), 1u);
  const std::string& L = Lignes[0];
  // Inert in the page: the only "<" after the opening tag is that of the closing one, and the
  // line has no line break of any kind.
  EXPECT_EQ(L.find('<', CDebutLigne.size()), L.size() - std::string("</SCRIPT>").size());
  EXPECT_EQ(L.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(L.find("\xE2\x80\xA8"), std::string::npos);
  // Inert in the script: the seven literals read back as the texts given.
  const auto Valeurs = LireLigne(L);
  ASSERT_TRUE(Valeurs) << L;
  EXPECT_EQ((*Valeurs)[1], NomHostile);
  // A CR LF pair reads back as one line break, as the page shows it; everything else as given.
  String Relu = Hostile;
  Relu.replace(Relu.find(u"\r\n"), 2, u"\n");
  EXPECT_EQ((*Valeurs)[2], Relu);
  EXPECT_EQ((*Valeurs)[3], Relu);
  EXPECT_EQ((*Valeurs)[4], u"\\\"\n</SCRIPT");
}

TEST(EchapperTexteScript, FormeDesEchappements) {
  const struct {
    const char16_t* FTexte;
    const char16_t* FEchappe;
  } Cas[] = {
      {u"Sauvegarde effectuée : base.vlt", u"Sauvegarde effectuée : base.vlt"},
      {u"a\\b", u"a\\\\b"},
      {u"a\r\nb", u"a\\nb"},
      {u"\"x\" 'y'", u"\\\"x\\\" \\'y\\'"},
      {u"\\\r\n", u"\\\\\\n"},
      {u"a\rb\nc", u"a\\rb\\nc"},
      {u"</SCRIPT>", u"\\x3C/SCRIPT>"},
      {u"<!--", u"\\x3C!--"},
      {u"\t\x1F", u"\\x09\\x1F"},
      {u"\u2028", u"\\u2028"},
      {u"\U0001F600", u"\U0001F600"},
      {u"\xDC00", u"\\uDC00"},
  };
  for (const auto& C : Cas) EXPECT_EQ(EchapperTexteScript(C.FTexte), C.FEchappe) << StringVersUtf8(C.FTexte);
}

TEST_F(JournalEvenements, TrouveParLeDictionnaireDExtensions) {
  ASSERT_FALSE(GetJournauxEvenements());
  const TRef<IJournauxEvenements> Publie = PublierJournauxEvenements();
  EXPECT_EQ(GetJournauxEvenements(), Publie);
  EXPECT_EQ(Supports<IJournauxEvenements>(TSingletonDictionnaireExtensions::GetExtension(
                GUID("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"))),
            Publie);
  EXPECT_THROW(PublierJournauxEvenements(), EDuplicateKey);
  EXPECT_EQ(GetJournauxEvenements(), Publie);

  // The application's six categories, each at level 1.
  for (const char16_t* Ident : {u"Sauvegarde", u"Archivage", u"Base", u"Analyse", u"AntiVirus", u"Sécurité"}) {
    GetJournauxEvenements()->AjouterEvenement(Ident, u"Informations", u"niveau 1", u"", 1);
    GetJournauxEvenements()->AjouterEvenement(Ident, u"Informations", u"niveau 2", u"", 2);
  }
  std::vector<String> Noms;
  for (const std::string& L : LignesEvenements(FDossier.Lire("donnees/JournalEvenements/Journal.log"))) {
    const auto Valeurs = LireLigne(L);
    ASSERT_TRUE(Valeurs) << L;
    EXPECT_EQ((*Valeurs)[3], u"niveau 1");
    Noms.push_back((*Valeurs)[1]);
  }
  EXPECT_EQ(Noms, (std::vector<String>{u"Sauvegarde", u"Archivage", u"Base de données", u"Analyse", u"Anti-virus",
                                       u"Sécurité"}));
  ASSERT_EQ(FSortie->FEvenements.size(), 12u);
  EXPECT_EQ(FSortie->FEvenements[11].FIdentifiant, 9u);  // "Sécurité", numbered after the built-in eight

  RetirerJournauxEvenements();
  EXPECT_FALSE(GetJournauxEvenements());
}

// An exception let go on purpose leaves one line: in the published journal, else on the standard
// error stream.
TEST_F(JournalEvenements, UneExceptionIgnoreeLaisseUneLigne) {
  const auto Ignorer = [] {
    try {
      throw EConvertError(u"valeur illisible");
    } catch (...) {
      JournaliserExceptionIgnoree(u"Lieu");
    }
  };
  ASSERT_FALSE(GetJournauxEvenements());
  testing::internal::CaptureStderr();
  Ignorer();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Lieu : exception ignorée : valeur illisible\n");

  PublierJournauxEvenements();
  Ignorer();
  const auto Lignes = LignesEvenements(FDossier.Lire("donnees/JournalEvenements/Journal.log"));
  ASSERT_EQ(Lignes.size(), 1u);
  const auto Valeurs = LireLigne(Lignes[0]);
  ASSERT_TRUE(Valeurs);
  EXPECT_EQ((*Valeurs)[2], u"Anomalie");
  EXPECT_EQ((*Valeurs)[3], u"Lieu : exception ignorée");
  EXPECT_EQ((*Valeurs)[4], u"valeur illisible");
  RetirerJournauxEvenements();
}

TEST_F(JournalEvenements, AfficherCopieLeJournalSansSuivreUnLienEtLOuvre) {
  fs::create_directories(FDossier.Chemin() / "tmp");
  test::VariableTemporaire Temporaire("TMPDIR", (FDossier.Chemin() / "tmp").string());
  FDossier.Ecrire("victime.txt", "intact");
  fs::create_symlink(FDossier.Chemin() / "victime.txt", FDossier.Chemin() / "tmp/Journal.html");

  TJournaux Journaux(false);
  Journaux.Initialiser();
  Journaux.Afficher(JOURNAL_FICHIER);  // a journal without a file gets its header first
  EXPECT_EQ(FDossier.Lire("donnees/JournalEvenements/Journal.log"), Entete());
  EXPECT_NE(Journaux.GetFlux(JOURNAL_FICHIER), nullptr);
  const String Copie = FDossier.Texte("tmp/Journal.html");
  EXPECT_EQ(FOuverts, std::vector<String>{Copie});
  EXPECT_FALSE(fs::is_symlink(FDossier.Chemin() / "tmp/Journal.html"));
  EXPECT_EQ(FDossier.Lire("tmp/Journal.html"), Entete());
  EXPECT_EQ(FDossier.Lire("victime.txt"), "intact");

  // Shown again after an event: the copy is replaced.
  Journaux.DeclarerCategorie(u"Base", u"Base de données", u"", true, 1, 1);
  Journaux.AjouterEvenement(u"Base", u"Anomalie", u"x", u"", 1);
  Journaux.Afficher(JOURNAL_FICHIER);
  EXPECT_EQ(FDossier.Lire("tmp/Journal.html"), FDossier.Lire("donnees/JournalEvenements/Journal.log"));
  EXPECT_EQ(FOuverts.size(), 2u);

  Journaux.Afficher(JOURNAL_SYSTEME);
  EXPECT_EQ(FSortie->FAffichages, 1);
  Journaux.Afficher(5);  // no such journal: nothing

  // A failure to show is raised to the caller.
  DefinirOuvreurDocuments([](const String& ADocument) { throw Exception(u"pas de navigateur pour " + ADocument); });
  EXPECT_THROW(Journaux.Afficher(JOURNAL_FICHIER), Exception);
}

TEST_F(JournalEvenements, UnJournalEnPanneNEmpechePasLAutre) {
  // The journal's folder cannot be created (a file stands in the way): the file journal loses
  // the event without raising, and the system's journal still gets it.
  FDossier.Ecrire("bouchon", "x");
  auto Fichier = Creer<TJournalEvenementsHTML>(true, FDossier.Texte("bouchon"));
  EXPECT_NO_THROW(Fichier->AjouterEvenement(u"Interne", u"Anomalie", u"perdu", u"", 1));
  EXPECT_EQ(Fichier->GetFlux(), nullptr);

  DefinirRepertoireDonneesApplication(FDossier.Texte("bouchon/dessous"));
  TJournaux EnPanne(false);
  EnPanne.Initialiser();
  EnPanne.DeclarerCategorie(u"Base", u"Base", u"", true, 1, 1);
  EXPECT_NO_THROW(EnPanne.AjouterEvenement(u"Base", u"Anomalie", u"sauvé", u"", 1));
  ASSERT_EQ(FSortie->FEvenements.size(), 1u);
  EXPECT_EQ(FSortie->FEvenements[0].FMessage, u"Base\r\nsauvé\r\n\r\n");

  // A system's journal that raises: the file journal has the event, the caller sees nothing.
  DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
  TJournaux Journaux(false);
  Journaux.Initialiser();
  Journaux.DeclarerCategorie(u"Base", u"Base", u"", true, 1, 1);
  FSortie->FLeverALEcriture = true;
  EXPECT_NO_THROW(Journaux.AjouterEvenement(u"Base", u"Anomalie", u"fichier", u"", 1));
  const auto Lignes = LignesEvenements(FDossier.Lire("donnees/JournalEvenements/Journal.log"));
  ASSERT_EQ(Lignes.size(), 1u);
  EXPECT_EQ((*LireLigne(Lignes[0]))[3], u"fichier");
}

}  // namespace
}  // namespace qv
