// The administration window's import, export and construction items over a published import
// administration that notes each operation it is asked: each item (in both bars where it is in
// both) calls its operation, the photo items pass their population, the constructions and
// recoveries refresh the window; the items follow the interface's presence; the construction
// assistant's choices; the file-finding screen's hook.
#include <gtest/gtest.h>

#include <QAction>

#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/bases/administration/AdminImportExportDonnees.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/AdminImportExportFenetre.h"
#include "ui/screens/EcnBasesGEP1.h"
#include "ui/screens/EcnAssistantConstructionBase.h"
#include "ui/screens/ModuleMenusServeur.h"

namespace qv {
namespace {

// A recording service stands in for the import administration: each operation notes its own
// number, and the tests compare the noted list with what a menu item, the assistant or a direct
// call should have asked. The menus find the service through the extension dictionary, so a test
// publishes it when it wants it present. The last test publishes the window's own administration
// instead and follows the kind held in GenreImportEnCours.
class TImportExportEssai : public TObjetInterfacable, public virtual IAdminImportExportDonnees {
  QV_INTERFACES(TObjetInterfacable, IAdminImportExportDonnees)
 public:
  TImportExportEssai() : TObjetInterfacable(true) {}
  std::vector<int> Appels;
  std::vector<Integer> Genres;
  // Note returns false, which lets the operations with a Boolean result record the call and answer
  // in one expression.
  Boolean EstGestionEntrepriseActive() override { return Note(1); }
  void RecupererDonneesDepuisZQ() override { Note(2); }
  void RecupererDonneesDepuisKRT() override { Note(3); }
  void RecupererDonneesDepuisGEP() override { Note(4); }
  void ExporterDonneesBaseCOBA() override { Note(5); }
  void ImporterMoyennesAnneePrecedente() override { Note(6); }
  void ImporterBaseGEP() override { Note(7); }
  void RecupererAbsencesAutreBase() override { Note(8); }
  void RecupererAbsencesCOBA() override { Note(9); }
  void RecupererAbsencesFichiersVLT() override { Note(10); }
  void ConstruireBaseDepuisGEP() override { Note(11); }
  void ConstruireBaseDepuisKRT() override { Note(12); }
  void ConstruireBaseDepuisZQ() override { Note(13); }
  void ConstruireBaseDepuisAnneePrecedente() override { Note(14); }
  void ConstruireBaseDepuisSTSWEB() override { Note(15); }
  void RecupererDonneesSTSWEB() override { Note(16); }
  void RecupererElevesSconet() override { Note(17); }
  void ImporterFichierTexte() override { Note(18); }
  // The population is kept in a list of its own, so that Appels holds operation numbers alone and
  // both can be compared separately.
  void AttribuerPhotosAutomatiquement(Integer AGenre) override {
    Note(19);
    Genres.push_back(AGenre);
  }
  Boolean LancerImportAutomatique() override { return Note(20); }
  void ExporterAbsencesVersDBF() override { Note(21); }
  void ExporterPhotos(Integer AGenre) override {
    Note(22);
    Genres.push_back(AGenre);
  }

 private:
  // The numbers exist for these tests only: they follow the order of the methods above and have to
  // match the Operation column of the tables below.
  bool Note(int N) {
    Appels.push_back(N);
    return false;
  }
};

// The members are built before SetUp runs, so the configuration folder is already redirected when
// the registry is initialised.
class MenusImportExport : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20); }
  void TearDown() override {
    // The published extension outlives the fixture unless withdrawn here, and the next test may
    // need to start without any service.
    RetirerAdminImportExportDonnees();
    FinaliserRegistre();
  }
  // Called by the tests and not by SetUp, because one of them needs the menus to exist before the
  // service does. The cast selects the interface registered under that IID.
  void Publier() {
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminImportExportDonnees::IID,
                                                       TRef<IInterface>(static_cast<IAdminImportExportDonnees*>(Service.get())));
  }
  test::DossierTemporaire D;
  // Declared after D because its value is computed from D's path, and members are initialised in
  // the order of their declaration.
  test::VariableTemporaire Config{"QV_DOSSIER_CONFIG", D.Chemin().string() + "/config"};
  QWidget FFenetre;
  TRef<TImportExportEssai> Service = Creer<TImportExportEssai>();
};

// Each row is played alone: find the item, check its text, trigger it, then compare the
// operations, the populations and the number of refreshes.
TEST_F(MenusImportExport, ChaqueCommandeAppelleSonOperation) {
  Publier();
  TModuleMenusServeur M(&FFenetre);
  int Actualisations = 0;
  M.Actualiser = [&] { ++Actualisations; };
  constexpr auto S = TypeBarreMenus::SansBase, C = TypeBarreMenus::AvecBase;
  // Items present in both bars have one row for each, with different names and the same operation:
  // the KRT construction appears under S and under C, both expecting 12.
  const struct {
    TypeBarreMenus Barre;
    const char* Nom;
    const char* Texte;
    int Operation;
    Integer Genre;  // -1: none passed
    bool Actualise;
  } Table[] = {
      {C, "CmdServeurImporterDonneesZQ", "Récupérer des données depuis Zelmorantique", 2, -1, true},
      {C, "CmdServeurImporterDonneesKrT", "Récupérer des données depuis KRT", 3, -1, true},
      {C, "CmdExportDonneesBaseARD", "Exporter les données de la base COBA", 5, -1, false},
      {C, "CmdImporterAbsenceARD", "Récupérer les absences et les retards depuis COBA", 9, -1, true},
      {S, "CmdServeurDebutCreerBaseDepuisKRT", "Construire une base à partir de KRT...", 12, -1, true},
      {C, "CmdServeurChargeCreerDepuisKRT", "Construire une base à partir de KRT...", 12, -1, true},
      {S, "CmdServeurDebutCreerBaseDepuisZQ", "Construire une base à partir d'Zelmorantique...", 13, -1, true},
      {C, "CmdServeurChargeCreerDepuisZQ", "Construire une base à partir d'Zelmorantique...", 13, -1, true},
      {S, "CmdConstruireDepuisAnneePrecedenteDebut", "Construire une base à partir de celle de l'année précédente", 14, -1, true},
      {C, "CmdConstruireDepuisAnneePrecedenteCharge", "Construire une base à partir de celle de l'année précédente", 14, -1,
       true},
      {S, "ConstruirelabasedepuisSTSWEB2", "Construire la base depuis STSWEB", 15, -1, true},
      {C, "ConstruirelabasedepuisSTSWEB1", "Construire la base depuis STSWEB", 15, -1, true},
      {C, "CmdRecupererLesDonnees", "Récupérer les données", 16, -1, true},
      {C, "CmdImporterElevesDepuisSconet", "Récupérer les données des élèves", 17, -1, true},
      {C, "CmdServeurImporterASCII", "Importer un fichier texte ...", 18, -1, false},
      {C, "CmdServeurAttribuerAutomatiquementPhotoEleve", "des élèves", 19, 0, false},
      {C, "CmdServeurAttribuerAutomatiquementPhotoProf", "des professeurs", 19, 1, false},
      {C, "CmdServeurExportPhotosEleve", "des élèves", 22, 0, false},
      {C, "CmdServeurExportPhotosProfesseur", "des professeurs", 22, 1, false},
  };
  for (const auto& L : Table) {
    SCOPED_TRACE(L.Nom);
    // The bar is part of the search. A missing item ends the test here, before the pointer is
    // used.
    QAction* A = M.Item(L.Barre, L.Nom);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->text(), QString::fromUtf8(L.Texte));
    // Emptied for each row, so the comparison below accepts exactly one call and not a trace of
    // the row before.
    Service->Appels.clear();
    Service->Genres.clear();
    const int Avant = Actualisations;
    A->trigger();
    EXPECT_EQ(Service->Appels, std::vector<int>{L.Operation});
    // A negative Genre expects an empty list. For the teachers' photos, Genre 1 with operation 19,
    // the expected list is {1}.
    EXPECT_EQ(Service->Genres, L.Genre < 0 ? std::vector<Integer>{} : std::vector<Integer>{L.Genre});
    // The counter runs on through the whole table, so the difference is checked: 1 for an item
    // that refreshes, 0 for the others.
    EXPECT_EQ(Actualisations - Avant, L.Actualise ? 1 : 0);
  }
  // The submenus named by the table.
  EXPECT_EQ(M.Item(C, "CmdServeurAttribuerAutomatiquementPhoto")->text(),
            QString::fromUtf8("Attribuer automatiquement les photos..."));
  EXPECT_EQ(M.Item(C, "CmdServeurExportDesPhotos")->text(), QString::fromUtf8("Exporter les photos"));
}

// The presence of the service is read again at each EtatCourant and each click, not once when the
// menus are built.
TEST_F(MenusImportExport, SansServicePublieRienNEstOffert) {
  TModuleMenusServeur M(&FFenetre);
  M.AppliquerRegles(TypeBarreMenus::SansBase, M.EtatCourant());
  EXPECT_FALSE(M.EtatCourant().ImportExport);
  EXPECT_FALSE(M.Item(TypeBarreMenus::SansBase, "CmdServeurDebutCreerBaseDepuisKRT")->isVisible());
  // A click while none is published does nothing (and the service published later is reached).
  M.Item(TypeBarreMenus::AvecBase, "CmdImporterElevesDepuisSconet")->trigger();
  // Published after the menus were built: the state sees it at once, but the items' visibility
  // changes when AppliquerRegles is called again.
  Publier();
  EXPECT_TRUE(M.EtatCourant().ImportExport);
  M.AppliquerRegles(TypeBarreMenus::SansBase, M.EtatCourant());
  EXPECT_TRUE(M.Item(TypeBarreMenus::SansBase, "CmdServeurDebutCreerBaseDepuisKRT")->isVisible());
  M.Item(TypeBarreMenus::AvecBase, "CmdImporterElevesDepuisSconet")->trigger();
  // The same item was triggered twice and 17 is noted once, which shows that the click made before
  // the publication called nothing.
  EXPECT_EQ(Service->Appels, std::vector<int>{17});
}

// The construction assistant's choice reaches its construction; an empty base or a cancelled
// assistant calls none.
TEST_F(MenusImportExport, AssistantDeConstruction) {
  Publier();
  TModuleMenusServeur M(&FFenetre);
  int Actualisations = 0;
  M.Actualiser = [&] { ++Actualisations; };
  // Pairs each choice of the assistant with the operations expected from it; the empty base and
  // the cancelled assistant both expect none.
  const struct {
    Integer Choix;  // 0: cancelled
    std::vector<int> Operations;
  } Table[] = {{CConstructionKRT, {12}}, {CConstructionAnneePrec, {14}}, {CConstructionZQ, {13}},
               {CConstructionStsWeb, {15}}, {CConstructionBaseVide, {}}, {0, {}}};
  // Six choices through two menu items make twelve runs, each with its own pilot.
  for (const auto& C : Table)
    for (const auto& [Barre, Nom] : {std::pair{TypeBarreMenus::SansBase, "AssistantDeConstructionDeBaseDebut"},
                                     std::pair{TypeBarreMenus::AvecBase, "CmdAssistantDeConstructionDeBase"}}) {
      SCOPED_TRACE(std::string(Nom) + " " + std::to_string(C.Choix));
      const TFicheModale::TPilote Ancien = TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
        auto& F = dynamic_cast<TFicheAssistantConstructionBase&>(AFiche);
        if (C.Choix == 0) {
          // Closed without calling Choisir, since the case is an assistant left before any choice
          // is made.
          F.FermerAvec(mrCancel);
          return;
        }
        F.Choisir(C.Choix);
        F.FermerAvec(mrOk);
      });
      Service->Appels.clear();
      const int Avant = Actualisations;
      M.Item(Barre, Nom)->trigger();
      // Put back before the expectations, and before the next turn, as this pilot refers to the
      // loop's own variable C.
      TFicheModale::DefinirPilote(Ancien);
      EXPECT_EQ(Service->Appels, C.Operations);
      // The refresh follows a construction: choosing KRT gives one call and one refresh, the empty
      // base gives neither.
      EXPECT_EQ(Actualisations - Avant, C.Operations.empty() ? 0 : 1);
    }
}

// The file-finding screen is another part's: the hook it gives reaches the operations that open
// that screen, with the kind written first.
TEST_F(MenusImportExport, OuvertureDeLaFicheDeRecherche) {
  // The kind is a global variable that the operations write; it is saved here and restored at the
  // end for the other tests.
  const Byte GenreAvant = GenreImportEnCours;
  std::vector<Byte> Ouvertures;
  // The hook reads the kind at the moment it is called, so a kind written after the opening would
  // be noted with its old value and fail.
  const auto Precedente = DefinirOuvertureFicheBasesGEP1([&] { Ouvertures.push_back(GenreImportEnCours); });
  // Publishes the window's administration in place of the recording service; TearDown withdraws it
  // like the other.
  PublierAdminImportExportFenetre();
  const TRef<IAdminImportExportDonnees> S = AdminImportExportDonnees();
  ASSERT_TRUE(S);
  S->ImporterBaseGEP();
  S->RecupererAbsencesCOBA();
  // One entry for each opening, in the order of the two calls, each with its own kind.
  EXPECT_EQ(Ouvertures, (std::vector<Byte>{cGenreImportConstructionGEP, cGenreImportAbsencesCOBA}));
  // Given back, the window's own opening shows the construction and file-finding screen for the
  // kind written.
  DefinirOuvertureFicheBasesGEP1(Precedente);
  std::vector<Byte> Ecrans;
  const auto Ancien = TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    // The cast to a pointer gives null for any other window, which is then closed without being
    // noted, so the list proves which screen opened.
    if (dynamic_cast<TFicheBasesGEP1*>(&AFiche)) Ecrans.push_back(GenreImportEnCours);
    AFiche.FermerAvec(mrCancel);
  });
  S->RecupererAbsencesFichiersVLT();
  TFicheModale::DefinirPilote(Ancien);
  // Still the two openings from before: the hook given back is no longer called.
  EXPECT_EQ(Ouvertures.size(), 2u);
  EXPECT_EQ(Ecrans, (std::vector<Byte>{cGenreImportAbsencesDBase}));
  GenreImportEnCours = GenreAvant;
}

}  // namespace
}  // namespace qv
