// The import administration service through its published extension, over hooks that write what
// they are asked into a log: the 22 operations by position (the kind each writes, the screen or
// run each reaches), the photo operations' population check, the construction from last year's
// base and its dialog, the national runs' saving and the archiving put back on every path.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/bases/administration/AdminImportExportDonnees.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {
namespace {

constexpr Byte cGenreTemoinAdmin = 99;

struct TJournalAdmin {
  std::vector<std::string> Lignes;
  void operator()(const std::string& A) { Lignes.push_back(A); }
};

std::string U8Admin(const String& A) { return StringVersUtf8(A); }

// Every hook writes its call; the answers are the fixture's fields.
class AdminImportExport : public ::testing::Test {
 protected:
  void SetUp() override {
    FGenreAvant = GenreImportEnCours;
    GenreImportEnCours = cGenreTemoinAdmin;
  }
  void TearDown() override {
    RetirerAdminImportExportDonnees();
    GenreImportEnCours = FGenreAvant;
  }

  TEnvironnementAdminImportExport Environnement() {
    TEnvironnementAdminImportExport E;
    E.AfficherNoticeConstruction = [this] { J("notice " + std::to_string(GenreImportEnCours)); };
    E.AfficherFicheBasesGEP1 = [this] { J("gep1 " + std::to_string(GenreImportEnCours)); };
    E.AfficherPhotos = [this](Integer G, bool X) { J((X ? "photos-export " : "photos ") + std::to_string(G)); };
    E.OuvrirImportFichierTexte = [this](Integer G) { J("texte " + std::to_string(G)); };
    E.ImporterMoyennes = [this] { J("moyennes"); };
    E.ImporterAbsencesAutreBase = [this](const String& T, const String& M) { J("absences-base " + U8Admin(T) + " / " + U8Admin(M)); };
    E.ChoisirRepertoire = [this](String& D, const String& T, const String& B) {
      J("dossier " + U8Admin(T) + " / " + U8Admin(B));
      D = Dossier;
      return DossierChoisi;
    };
    E.ExporterCOBA = [this](const String& D) { J("coba " + U8Admin(D)); };
    E.ExporterAbsencesDBF = [this](const String& D) { J("absences-dbf " + U8Admin(D)); };
    E.LancerStsWeb = [this](Byte M) {
      J("sts " + std::to_string(M));
      if (RunLeve) throw Exception(u"lecture impossible");
      return RunAbouti;
    };
    E.LancerSconet = [this] {
      J("sconet");
      if (RunLeve) throw Exception(u"lecture impossible");
      return RunAbouti;
    };
    E.ArchivageActif = [this] { return ArchivageActif; };
    E.ActiverArchivage = [this](bool A) {
      ArchivageActif = A;
      J(A ? "archivage on" : "archivage off");
    };
    E.EnregistrerBaseCourante = [this] {
      J("enregistrer");
      return true;
    };
    E.FichierBaseMemorise = [this] { return Memorise; };
    E.RepertoireDonnees = [] { return String(u"/donnees/"); };
    E.FichierExiste = [this](const String& F) { return F == Existant; };
    E.FermerBaseCouranteAvecConfirmation = [this] {
      J("fermer");
      return FermetureAcceptee;
    };
    E.ChoisirFichierBase = [this](const TDialogueBaseAnneePrecedente& D, String& F) {
      J("dialogue " + U8Admin(D.RepertoireInitial) + " [" + U8Admin(D.NomFichier) + "] " + U8Admin(D.Filtre));
      F = Choisi;
      return !Choisi.empty();
    };
    E.LireBaseAvecNettoyage = [this](const String& F) {
      J("lecture " + U8Admin(F));
      return LectureReussie;
    };
    E.NettoyerBaseLue = [this] {
      J("nettoyer");
      if (NettoyageLeve) throw Exception(u"nettoyage impossible");
      return NettoyageValide;
    };
    E.EnregistrerBaseSous = [this] {
      J("enregistrer-sous");
      return EnregistrementSous;
    };
    E.FermerBaseSansEnregistrer = [this] { J("fermer-sans-enregistrer"); };
    E.ImportAutomatique = [this] {
      J("import-auto");
      return true;
    };
    E.GestionEntrepriseActive = [this] {
      J("entreprise");
      return true;
    };
    return E;
  }

  IAdminImportExportDonnees& Service() {
    PublierAdminImportExportDonnees(Environnement());
    FService = AdminImportExportDonnees();
    EXPECT_TRUE(FService);
    return *FService;
  }

  TJournalAdmin J;
  String Dossier = u"/exports";
  bool DossierChoisi = true;
  bool RunAbouti = true, RunLeve = false, ArchivageActif = true;
  String Memorise, Existant, Choisi = u"/bases/2026.vlt";
  bool FermetureAcceptee = true;
  bool LectureReussie = true, NettoyageValide = true, NettoyageLeve = false, EnregistrementSous = true;

 private:
  Byte FGenreAvant = 0;
  TRef<IAdminImportExportDonnees> FService;
};

using LignesAdmin = std::vector<std::string>;

TEST_F(AdminImportExport, LesVingtDeuxOperationsParPosition) {
  const std::string Titre = "Choix du répertoire de destination / Exporter";
  const struct {
    int Position;
    void (*Appel)(IAdminImportExportDonnees&);
    Byte Genre;
    LignesAdmin Attendu;
  } Table[] = {
      {1, [](IAdminImportExportDonnees& S) { EXPECT_TRUE(S.EstGestionEntrepriseActive()); }, cGenreTemoinAdmin, {"entreprise"}},
      {2, [](IAdminImportExportDonnees& S) { S.RecupererDonneesDepuisZQ(); }, 6, {"notice 6"}},
      {3, [](IAdminImportExportDonnees& S) { S.RecupererDonneesDepuisKRT(); }, 5, {"notice 5"}},
      {4, [](IAdminImportExportDonnees& S) { S.RecupererDonneesDepuisGEP(); }, 4, {"gep1 4"}},
      {5, [](IAdminImportExportDonnees& S) { S.ExporterDonneesBaseCOBA(); }, cGenreTemoinAdmin, {"dossier " + Titre, "coba /exports"}},
      {6, [](IAdminImportExportDonnees& S) { S.ImporterMoyennesAnneePrecedente(); }, cGenreTemoinAdmin, {"moyennes"}},
      {7, [](IAdminImportExportDonnees& S) { S.ImporterBaseGEP(); }, 1, {"gep1 1"}},
      {8, [](IAdminImportExportDonnees& S) { S.RecupererAbsencesAutreBase(); }, cGenreTemoinAdmin,
       {"absences-base Récupération des absences... / Récupérer les absences de l'année en cours depuis une autre base"}},
      {9, [](IAdminImportExportDonnees& S) { S.RecupererAbsencesCOBA(); }, 8, {"gep1 8"}},
      {10, [](IAdminImportExportDonnees& S) { S.RecupererAbsencesFichiersVLT(); }, 7, {"gep1 7"}},
      {11, [](IAdminImportExportDonnees& S) { S.ConstruireBaseDepuisGEP(); }, 1, {"gep1 1"}},
      {12, [](IAdminImportExportDonnees& S) { S.ConstruireBaseDepuisKRT(); }, 2, {"notice 2"}},
      {13, [](IAdminImportExportDonnees& S) { S.ConstruireBaseDepuisZQ(); }, 3, {"notice 3"}},
      {14, [](IAdminImportExportDonnees& S) { S.ConstruireBaseDepuisAnneePrecedente(); }, cGenreTemoinAdmin,
       {"fermer", "dialogue /donnees/ [] Fichiers vlt (*.vlt)|*.vlt|", "lecture /bases/2026.vlt", "nettoyer",
        "enregistrer-sous"}},
      {15, [](IAdminImportExportDonnees& S) { S.ConstruireBaseDepuisSTSWEB(); }, cGenreTemoinAdmin,
       {"archivage off", "sts 0", "enregistrer", "archivage on"}},
      {16, [](IAdminImportExportDonnees& S) { S.RecupererDonneesSTSWEB(); }, cGenreTemoinAdmin,
       {"archivage off", "sts 1", "enregistrer", "archivage on"}},
      {17, [](IAdminImportExportDonnees& S) { S.RecupererElevesSconet(); }, cGenreTemoinAdmin,
       {"archivage off", "sconet", "enregistrer", "archivage on"}},
      {18, [](IAdminImportExportDonnees& S) { S.ImporterFichierTexte(); }, cGenreTemoinAdmin, {"texte 0"}},
      {19, [](IAdminImportExportDonnees& S) { S.AttribuerPhotosAutomatiquement(1); }, cGenreTemoinAdmin, {"photos 1"}},
      {20, [](IAdminImportExportDonnees& S) { EXPECT_TRUE(S.LancerImportAutomatique()); }, cGenreTemoinAdmin, {"import-auto"}},
      {21, [](IAdminImportExportDonnees& S) { S.ExporterAbsencesVersDBF(); }, cGenreTemoinAdmin,
       {"dossier " + Titre, "absences-dbf /exports"}},
      {22, [](IAdminImportExportDonnees& S) { S.ExporterPhotos(0); }, cGenreTemoinAdmin, {"photos-export 0"}},
  };
  IAdminImportExportDonnees& S = Service();
  int Attendue = 1;
  for (const auto& C : Table) {
    SCOPED_TRACE(C.Position);
    EXPECT_EQ(C.Position, Attendue++);
    J.Lignes.clear();
    GenreImportEnCours = cGenreTemoinAdmin;
    C.Appel(S);
    EXPECT_EQ(J.Lignes, C.Attendu);
    EXPECT_EQ(GenreImportEnCours, C.Genre);
  }
  EXPECT_EQ(Attendue, 23);
}

TEST_F(AdminImportExport, PhotosHorsDesDeuxPopulations) {
  IAdminImportExportDonnees& S = Service();
  for (const Integer G : {2, -1, 100}) {
    S.AttribuerPhotosAutomatiquement(G);
    S.ExporterPhotos(G);
  }
  EXPECT_TRUE(J.Lignes.empty());
  S.AttribuerPhotosAutomatiquement(0);
  S.ExporterPhotos(1);
  EXPECT_EQ(J.Lignes, (LignesAdmin{"photos 0", "photos-export 1"}));
}

TEST_F(AdminImportExport, DossierAnnuleOuVideRienNEstExporte) {
  IAdminImportExportDonnees& S = Service();
  const std::string Dialogue = "dossier Choix du répertoire de destination / Exporter";
  DossierChoisi = false;
  S.ExporterDonneesBaseCOBA();
  S.ExporterAbsencesVersDBF();
  DossierChoisi = true;
  Dossier.clear();
  S.ExporterDonneesBaseCOBA();
  S.ExporterAbsencesVersDBF();
  EXPECT_EQ(J.Lignes, (LignesAdmin{Dialogue, Dialogue, Dialogue, Dialogue}));
}

TEST_F(AdminImportExport, ConstructionDepuisAnneePrecedente) {
  const std::string D = " Fichiers vlt (*.vlt)|*.vlt|";
  const struct {
    const char* Cas;
    const char16_t* Memorise;
    const char16_t* Existant;
    bool Fermeture;
    const char16_t* Choisi;
    LignesAdmin Attendu;
  } Table[] = {
      {"nothing remembered: the data folder, no name", u"", u"", true, u"/b/x.vlt",
       {"fermer", "dialogue /donnees/ []" + D, "lecture /b/x.vlt", "nettoyer", "enregistrer-sous"}},
      {"remembered and there", u"/ecole/2026.vlt", u"/ecole/2026.vlt", true, u"/ecole/2026.vlt",
       {"fermer", "dialogue /ecole/ [/ecole/2026.vlt]" + D, "lecture /ecole/2026.vlt", "nettoyer", "enregistrer-sous"}},
      {"remembered but gone: its folder, no name", u"/ecole/2025.vlt", u"", true, u"/ecole/autre.vlt",
       {"fermer", "dialogue /ecole/ []" + D, "lecture /ecole/autre.vlt", "nettoyer", "enregistrer-sous"}},
      {"the current base kept: nothing more", u"", u"", false, u"/b/x.vlt", {"fermer"}},
      {"the dialog cancelled: nothing read", u"", u"", true, u"", {"fermer", "dialogue /donnees/ []" + D}},
  };
  IAdminImportExportDonnees& S = Service();
  for (const auto& C : Table) {
    SCOPED_TRACE(C.Cas);
    J.Lignes.clear();
    Memorise = C.Memorise;
    Existant = C.Existant;
    FermetureAcceptee = C.Fermeture;
    Choisi = C.Choisi;
    S.ConstruireBaseDepuisAnneePrecedente();
    EXPECT_EQ(J.Lignes, C.Attendu);
  }
}

// Last year's base stays loaded only cleaned and saved under a new name; otherwise it is closed
// unwritten, also when the cleaning raises.
TEST_F(AdminImportExport, NettoyageDeLaBaseLue) {
  const struct {
    const char* Cas;
    bool Lue, Valide, Leve, Sous;
    LignesAdmin Apres;  // after the dialog
  } Table[] = {
      {"cleaned and saved", true, true, false, true, {"lecture /bases/2026.vlt", "nettoyer", "enregistrer-sous"}},
      {"not read", false, true, false, true, {"lecture /bases/2026.vlt"}},
      {"options cancelled", true, false, false, true, {"lecture /bases/2026.vlt", "nettoyer", "fermer-sans-enregistrer"}},
      {"save-as refused", true, true, false, false,
       {"lecture /bases/2026.vlt", "nettoyer", "enregistrer-sous", "fermer-sans-enregistrer"}},
      {"cleaning raises", true, true, true, true, {"lecture /bases/2026.vlt", "nettoyer", "fermer-sans-enregistrer"}},
  };
  IAdminImportExportDonnees& S = Service();
  for (const auto& C : Table) {
    SCOPED_TRACE(C.Cas);
    J.Lignes.clear();
    LectureReussie = C.Lue;
    NettoyageValide = C.Valide;
    NettoyageLeve = C.Leve;
    EnregistrementSous = C.Sous;
    if (C.Leve)
      EXPECT_THROW(S.ConstruireBaseDepuisAnneePrecedente(), Exception);
    else
      S.ConstruireBaseDepuisAnneePrecedente();
    ASSERT_GE(J.Lignes.size(), 2u);
    EXPECT_EQ(LignesAdmin(J.Lignes.begin() + 2, J.Lignes.end()), C.Apres);
  }
}

// An abandoned or failed run saves nothing; the archiving comes back on every path, also when the
// run raises, and stays off when it was off before.
TEST_F(AdminImportExport, ImportsNationauxEtArchivage) {
  const struct {
    const char* Cas;
    bool Abouti, Leve, ArchivageAvant;
    LignesAdmin Attendu;
  } Table[] = {
      {"abandoned", false, false, true, {"archivage off", "RUN", "archivage on"}},
      {"raises", false, true, true, {"archivage off", "RUN", "archivage on"}},
      {"to its end, archiving off before", true, false, false, {"archivage off", "RUN", "enregistrer"}},
  };
  IAdminImportExportDonnees& S = Service();
  const struct {
    const char* Run;
    void (*Appel)(IAdminImportExportDonnees&);
  } Operations[] = {{"sts 0", [](IAdminImportExportDonnees& A) { A.ConstruireBaseDepuisSTSWEB(); }},
                    {"sts 1", [](IAdminImportExportDonnees& A) { A.RecupererDonneesSTSWEB(); }},
                    {"sconet", [](IAdminImportExportDonnees& A) { A.RecupererElevesSconet(); }}};
  for (const auto& O : Operations)
    for (const auto& C : Table) {
      SCOPED_TRACE(std::string(O.Run) + ": " + C.Cas);
      J.Lignes.clear();
      RunAbouti = C.Abouti;
      RunLeve = C.Leve;
      ArchivageActif = C.ArchivageAvant;
      if (C.Leve)
        EXPECT_THROW(O.Appel(S), Exception);
      else
        O.Appel(S);
      LignesAdmin Attendu = C.Attendu;
      for (std::string& Ligne : Attendu)
        if (Ligne == "RUN") Ligne = O.Run;
      EXPECT_EQ(J.Lignes, Attendu);
      EXPECT_EQ(ArchivageActif, C.ArchivageAvant);
    }
}

TEST_F(AdminImportExport, SansEcranDonneRien) {
  PublierAdminImportExportDonnees({});
  const TRef<IAdminImportExportDonnees> S = AdminImportExportDonnees();
  ASSERT_TRUE(S);
  S->ConstruireBaseDepuisKRT();
  EXPECT_EQ(GenreImportEnCours, cGenreImportConstructionKRT);
  S->RecupererElevesSconet();
  S->ConstruireBaseDepuisAnneePrecedente();
  S->AttribuerPhotosAutomatiquement(0);
  RetirerAdminImportExportDonnees();
  EXPECT_FALSE(AdminImportExportDonnees());
}

// Company management read from the served base (slot 0) only once it is loaded; the current
// base (slot 1) never counts.
class AdminImportExportBaseServie : public test::BaseCourante {};

TEST_F(AdminImportExportBaseServie, GestionEntreprise) {
  EXPECT_FALSE(GestionEntrepriseActiveBaseServie());
  FBase->Parametres<TParametresConfiguration>()->SetGestionEntrepriseActive(true);
  FNetBase->AjouterEtat(EB_Chargee);
  EXPECT_FALSE(GestionEntrepriseActiveBaseServie());
  TNetBase* Servie = GetListeBases().GetNetBase(0);
  ASSERT_TRUE(Servie);
  TParametresConfiguration* Configuration = GetBaseXiDor(0)->Parametres<TParametresConfiguration>();
  Configuration->SetGestionEntrepriseActive(true);
  EXPECT_FALSE(GestionEntrepriseActiveBaseServie());
  Servie->AjouterEtat(EB_Chargee);
  EXPECT_TRUE(GestionEntrepriseActiveBaseServie());
  Configuration->SetGestionEntrepriseActive(false);
  EXPECT_FALSE(GestionEntrepriseActiveBaseServie());
}

}  // namespace
}  // namespace qv
