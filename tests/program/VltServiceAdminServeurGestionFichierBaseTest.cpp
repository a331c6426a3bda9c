// The console's base-file port over loopback with Basic credentials, on real school bases: the
// served base replaced (with and without a loaded base, from a backup), a failed replacement
// undone step by step with every file as it was, the refusal of paths leaving their folders,
// and the faults of the operations that need a loaded base.
#include "admin/console/VltServiceAdminServeurGestionFichierBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "admin/AdministrationHttpVeltracServeur.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/ImplGestionBasePreparationAnneeSuivante.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "admin/LecteurZip.h"
#include "admin/PortsAdministration.h"
#include "app/GestionnaireFichier.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "admin/served/FichiersServeur.h"
#include "admin/served/InfosAnneeScolaireDor.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "tests/support/admin/served/AideEtatServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "school/stored/core/BasesXiVlt.h"
#include "services/ExceptionsServices.h"
#include "store/ListeNetBases.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/admin/AideConsole.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/services/ServeurEssai.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The bytes are read in binary, so nothing is translated on the way. A file that cannot be opened
// gives an empty string, the same as an empty file; where that difference matters the tests also
// check that the file exists.
std::string Contenu(const fs::path& A) {
  std::ifstream F(A, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::string> Arbre(const fs::path& ADossier) {
  // Keys are relative so that two snapshots taken at different moments compare directly, and the
  // map's ordering makes the comparison independent of the order in which the disk lists its
  // entries. A folder that does not exist makes the iterator throw.
  std::map<std::string, std::string> R;
  // Folders get an entry with a fixed marker, so an empty folder created or removed shows up as a
  // difference just as a changed file does.
  for (const auto& E : fs::recursive_directory_iterator(ADossier))
    R[fs::relative(E.path(), ADossier).string()] = E.is_regular_file() ? Contenu(E.path()) : std::string("<dossier>");
  return R;
}

// Fixture for calls that go through a running console: SetUp builds a temporary data folder,
// publishes the services the port asks for and starts the console; a test then sends operations
// with Appel or Remplacer and judges them by the answer's text, the files on disk, the base in
// slot 0 and the lines recorded in FJournal. The data folder, the clock, the port table and the
// list of bases outlive one test, so TearDown has to put them back.
class PortGestionFichierBaseSoap : public ::testing::Test {
 protected:
  // The services are published and the port is declared before the console starts, so the first
  // call already finds them. TearDown stops the console before it withdraws any of them.
  void SetUp() override {
    // The setter returns the folder that was in force; it is kept here because TearDown hands it
    // back.
    FDonneesAvant = DefinirRepertoireDonneesApplication(Utf8VersString(Donnees().string()));
    // A still clock: a base written twice gives the same bytes.
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    // These folders must exist before the codes declared below point to them and before BaseEcrite
    // writes into them.
    for (const char* D : {"Base courante", "Sauvegardes", "Bases de données"}) fs::create_directories(Donnees() / D);
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    Publier(IInstanciateurGestionnaireFichier::IID,
            static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get()));
    // The first argument is the code written between bars in a relative path, the second the
    // category the listing operations filter on. With this entry "|BASECOURANTE|\Ecole.vlt" means
    // Ecole.vlt in "Base courante", and CATBASECOURANTE selects that folder in GetBases.
    FRepertoires->AjouterRepertoire(u"BASECOURANTE", u"CATBASECOURANTE", true, Chemin(Donnees() / "Base courante"));
    FRepertoires->AjouterRepertoire(u"SAUVEGARDE", u"CATSAUVEGARDE", true, Chemin(Donnees() / "Sauvegardes"));
    // The cast selects the interface that matches the published identifier before the pointer
    // becomes a plain IInterface; the two must be changed together.
    Publier(IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(FRepertoires.get()));
    Publier(IAdminJournalEvenement::IID, &FJournal);
    DefinirPortAdministration(u"GestionFichierBase", &PortGestionFichierBase);
    // Started last, once all that SetUp publishes is in place.
    FConsole.Demarrer(FDossier.Texte());
  }
  // Goes from the outside in: no call can arrive once the console is stopped, then the port is
  // withdrawn, the list of bases is emptied while its environment still exists, and the data
  // folder and clock found by SetUp come back last.
  void TearDown() override {
    FConsole.Arreter();
    DefinirPortAdministration(u"GestionFichierBase", {});
    GetListeBases().Vider();
    GetListeBases().SetMajGlobalesTablesXi({});
    FEnvironnement.reset();
    DefinirRepertoireDonneesApplication(FDonneesAvant);
    DefinirHorloge(FHorloge);
  }
  // Also used by the tests themselves after SetUp, to add a service while the console is already
  // running.
  void Publier(const TGUID& AGuid, IInterface* A) { FConsole.Publier(AGuid, A); }
  fs::path Donnees() const { return FDossier.Chemin() / "donnees"; }
  // Paths are carried as UTF-8, which matters here because one of the folders, "Bases de données",
  // has an accent in its name.
  static String Chemin(const fs::path& A) { return Utf8VersString(A.string()); }
  // A new school base written to AFichier, unloaded.
  void BaseEcrite(const fs::path& AFichier) {
    // The base is created at its final path, then written and unloaded, so that only the file
    // remains and a later ChargerBase or Remplacer is what loads it.
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    Servie->Creer(Chemin(AFichier), {}, Erreur);
    // Creer reports a failure through Erreur; it is checked before the write, so a base that was
    // not created is not taken any further.
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
  }
  // The served base "Ecole.vlt" loaded from the current-base folder, with a stray file beside it.
  void BaseServieChargee() {
    // The file is put on disk first and then loaded by the console's own ChargerBase, so the
    // served base has gone through the port like one chosen by an administrator.
    BaseEcrite(Donnees() / "Base courante" / "Ecole.vlt");
    // This file belongs to no base. It lets the tests see whether a replacement sets aside the
    // whole folder or just the base, and whether a rollback brings back the rest too.
    std::ofstream(Donnees() / "Base courante" / "notes.txt") << "garder";
    Appel("ChargerBase", "<ANomBase>|BASECOURANTE|\\Ecole.vlt</ANomBase>");
    // A failed ASSERT leaves this helper but not the test that called it, and it requires a
    // function that returns void.
    ASSERT_TRUE(EstNetBaseChargee(0));
  }
  // Returns the raw answer, whether it succeeded or failed; callers look for "Fault>", which
  // matches whatever namespace prefix stands before it. AParametres is XML inserted as it is, so a
  // value with a markup character would have to be escaped by the caller.
  std::string Appel(const std::string& AOperation, const std::string& AParametres = {}) {
    return FConsole.Appel("GestionFichierBase", AOperation, AParametres);
  }
  // An empty ACourante stands for "no base is served now". The backup place is the bare code
  // "|SAUVEGARDE|" with no file name, since the operation creates its own dated folder there when
  // it has something to set aside.
  std::string Remplacer(const std::string& ACourante, const std::string& ARemplacement) {
    return Appel("RemplacerBaseCourante", "<ACheminRelatifBaseCourante>" + ACourante +
                                              "</ACheminRelatifBaseCourante><ACheminRelatifBaseDeRemplacement>" +
                                              ARemplacement +
                                              "</ACheminRelatifBaseDeRemplacement><ACheminRelatifRepertoireSauvegardeBaseCourante>"
                                              "|SAUVEGARDE|</ACheminRelatifRepertoireSauvegardeBaseCourante>");
  }
  // The photos' location, the next-year preparation manager and the previous-year store,
  // published over the data folder and its "Preparation" and "AnneePrecedente".
  TRef<TGestionBasesAnneesPrecedentes> PublierPreparationEtAnneesPrecedentes() {
    // Held by a member, as is the preparation manager below, so that both last as long as the test
    // and not just this call.
    FPhotos = Creer<TLocalisationPersistancePhoto>();
    FPhotos->SetRepertoire(Chemin(Donnees()));
    Publier(ILocalisationPersistancePhoto::IID, FPhotos.get());
    // Only "Preparation" is created here; "AnneePrecedente" is declared further down without being
    // made on disk.
    fs::create_directories(Donnees() / "Preparation");
    FRepertoires->AjouterRepertoire(CCodeRepertoirePreparationAnneeSuivante, u"CATPREPARATION", true, Chemin(Donnees() / "Preparation"));
    FRepertoires->AjouterRepertoire(CCodeRepertoireAnneePrecedente, u"CATANNEEPRECEDENTE", true, Chemin(Donnees() / "AnneePrecedente"));
    // Built before the previous-year store, which receives it as an argument: the store learns of
    // preparations through this same object, so a separate instance would break the link the tests
    // rely on.
    FPreparation = Creer<TGestionBasePreparationAnneeSuivante>(TRef<IGestionnaireRepertoire>(FRepertoires.get()));
    Publier(IGestionBasePreparationAnneeSuivante::IID, static_cast<IGestionBasePreparationAnneeSuivante*>(FPreparation.get()));
    const auto Bases = Creer<TGestionBasesAnneesPrecedentes>(
        GetInformationApplication(), TRef<IInfosAnneeScolaire>(Construire<TInfosAnneeScolaireDor>()),
        TRef<IGestionBasePreparationAnneeSuivante>(FPreparation.get()), TRef<IInstanciateurBase>(),
        TRef<IGestionnaireRepertoire>(FRepertoires.get()));
    // The store is both published for the port and returned, so a test can read with
    // RecupererListe what a console call has declared.
    Publier(IGestionBasesAnneesPrecedentes::IID, static_cast<IGestionBasesAnneesPrecedentes*>(Bases.get()));
    return Bases;
  }
  // The journal's lines of a category, the rollback's steps in their order.
  std::vector<std::string> Lignes(const std::string& ADebut) const {
    // Keeps the lines that start with ADebut, in the order they were recorded. "RlBC|1|Rollback"
    // therefore selects the lines of all the undone steps, while "RlBC|1|Rollback de
    // ActionExtraireHebergement" narrows them to one action.
    std::vector<std::string> R;
    for (const std::string& L : FJournal.Evenements)
      if (L.rfind(ADebut, 0) == 0) R.push_back(L);
    return R;
  }

  // Declared first, hence destroyed last: the temporary folder outlives the environment, the
  // services and the console, which work on files inside it.
  test::DossierTemporaire FDossier;
  String FDonneesAvant;
  THorloge FHorloge;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
  // Initialised with the fixture itself, so it is ready when SetUp declares the first folders and
  // the tests can add others to the same object.
  TRef<TGestionnaireRepertoire> FRepertoires =
      Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{u".vlt", u".sauv", u".arch"});
  TRef<TLocalisationPersistancePhoto> FPhotos;
  TRef<TGestionBasePreparationAnneeSuivante> FPreparation;
  // Published by its address and not through a counted reference, so it must outlive the console;
  // standing before FConsole, it is destroyed after it.
  THistoriqueConsoleEssai FJournal;
  TConsoleEssai FConsole;
};

// The folder of the current base is empty at the start, so the replacement has nothing to close or
// to move away: it comes down to copying the backup, giving it its served name and loading it.
TEST_F(PortGestionFichierBaseSoap, SansBaseCouranteUneSauvegardeDevientLaBaseServie) {
  // Written as a ".vlt" and then renamed to ".sauv", which gives a real base under a backup's
  // extension, with a slot number in its name.
  BaseEcrite(Donnees() / "Sauvegardes" / "Nom_1.vlt");
  fs::rename(Donnees() / "Sauvegardes" / "Nom_1.vlt", Donnees() / "Sauvegardes" / "Nom_1.sauv");
  const std::string Sauvegarde = Contenu(Donnees() / "Sauvegardes" / "Nom_1.sauv");

  const std::string R = Remplacer("", "|SAUVEGARDE|\\Nom_1.sauv");
  EXPECT_EQ(R.find("Fault>"), std::string::npos) << R;
  // No closing and no backup folder: the folder was empty.
  EXPECT_TRUE(Lignes("RlBC|1|Une base courante").empty());
  // Arbre counts folders as well, so 1 leaves room for the backup alone; even an empty dated
  // folder would make it 2.
  EXPECT_EQ(Arbre(Donnees() / "Sauvegardes").size(), 1u);
  // The backup is copied and not moved, so it can serve again.
  EXPECT_EQ(Contenu(Donnees() / "Sauvegardes" / "Nom_1.sauv"), Sauvegarde);
  // "Nom_1.sauv" is copied as "Nom.sauv", which becomes "Nom.vlt", the base served.
  EXPECT_TRUE(fs::exists(Donnees() / "Base courante" / "Nom.vlt"));
  // The intermediate name must not remain, or the served folder would hold the same base twice.
  EXPECT_FALSE(fs::exists(Donnees() / "Base courante" / "Nom.sauv"));
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Nom.vlt"));
  EXPECT_TRUE(Lignes("RlBC|1|Rollback").empty());
  EXPECT_EQ(Lignes("RlBC|1|Fin de la commande RemplacerBaseCourante").size(), 1u);
}

// A backup of a base of several files ("Nom01.sauv" and its other files "Nom01<ext>") comes
// whole: each of its files under the base's name ("Nom.vlt", "Nom.TLG"), no other slot's nor a
// file a move leaves behind; a failed one leaves none of its files in the served folder.
TEST_F(PortGestionFichierBaseSoap, UneSauvegardeDePlusieursFichiersRevientEntiere) {
  // Ecole.vlt is served during both attempts. The failing one comes first, so the second also
  // shows that the rollback left the port able to replace the base.
  BaseServieChargee();
  const fs::path S = Donnees() / "Sauvegardes";
  BaseEcrite(S / "Nom01.vlt");
  fs::rename(S / "Nom01.vlt", S / "Nom01.sauv");
  std::ofstream(S / "Nom01.TLG", std::ios::binary) << "tables du creneau 1";
  // Shares the prefix of slot 1, but is the kind of file that does not travel with a base: the
  // final list of served files must have no "Nom.sem".
  std::ofstream(S / "Nom01.sem", std::ios::binary) << "verrou";
  // Same base, other slot: if the files were matched on "Nom" alone instead of "Nom01", this text
  // could end up in Nom.TLG.
  std::ofstream(S / "Nom02.TLG", std::ios::binary) << "tables du creneau 2";
  // The main file cannot be loaded but it has a companion file, so the rollback has two files to
  // take out of the served folder and not one.
  std::ofstream(S / "Casse01.sauv", std::ios::binary) << "ceci n'est pas une base";
  std::ofstream(S / "Casse01.TLG", std::ios::binary) << "tables cassees";
  // Both snapshots are taken once all the files are laid out and before the first call, so that
  // any later difference comes from the replacement.
  const auto Courant = Arbre(Donnees() / "Base courante");
  const auto Sauvegardes = Arbre(S);

  const std::string Echec = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\Casse01.sauv");
  EXPECT_NE(Echec.find("<faultstring>Échec lors du traitement de la commande ("), std::string::npos) << Echec;
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(Arbre(Donnees() / "Base courante"), Courant);
  EXPECT_EQ(Arbre(S), Sauvegardes);

  const std::string R = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\Nom01.sauv");
  EXPECT_EQ(R.find("Fault>"), std::string::npos) << R;
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Nom.vlt"));
  // The content is compared with the ".sauv" itself: the change of name and the loading must leave
  // the bytes of the base as they were.
  EXPECT_EQ(Contenu(Donnees() / "Base courante" / "Nom.vlt"), Contenu(S / "Nom01.sauv"));
  EXPECT_EQ(Contenu(Donnees() / "Base courante" / "Nom.TLG"), "tables du creneau 1");
  std::set<std::string> Servis;
  for (const auto& E : fs::directory_iterator(Donnees() / "Base courante")) Servis.insert(E.path().filename().string());
  // The exact set also shows that Ecole.vlt and notes.txt have left the folder; checking only that
  // the new files exist would not reveal them.
  EXPECT_EQ(Servis, (std::set<std::string>{"Nom.TLG", "Nom.vlt"}));
  // The backup's files stay where they were.
  for (const char* F : {"Nom01.sauv", "Nom01.TLG", "Nom02.TLG"}) EXPECT_EQ(Contenu(S / F), Sauvegardes.at(F)) << F;
}

// The replacement file exists and its path is accepted, so the steps before the loading are really
// carried out and there is something to undo when its content proves not to be a base.
TEST_F(PortGestionFichierBaseSoap, UnEchecDeChargementDefaitChaqueEtapeEnOrdreInverse) {
  BaseServieChargee();
  {
    std::ofstream F(Donnees() / "Sauvegardes" / "Casse.vlt", std::ios::binary);
    F << "ceci n'est pas une base";
  }
  const auto Courant = Arbre(Donnees() / "Base courante");
  const auto Sauvegardes = Arbre(Donnees() / "Sauvegardes");
  // BaseServieChargee has already made a call that may have been logged; the journal is emptied so
  // that it holds the replacement's lines alone.
  FJournal.Evenements.clear();

  const std::string R = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\Casse.vlt");
  EXPECT_NE(R.find("<faultstring>Échec lors du traitement de la commande ("), std::string::npos) << R;
  std::vector<std::string> Rollback;
  // Takes the action's name, between " de " and " :". In "RlBC|1|Rollback de ActionDeplacerBase :
  // ...", " de " is at 15 and " :" at 37, so the name starts at 19 and has 37 - 15 - 4 = 18
  // characters.
  for (const std::string& L : Lignes("RlBC|1|Rollback de ")) Rollback.push_back(L.substr(L.find(" de ") + 4, L.find(" :") - L.find(" de ") - 4));
  // Read from the end, the list gives the order in which the steps were done. The order of undoing
  // matters: the old base's files have to be back in place before the first step, its closing, is
  // undone by loading it again.
  const std::vector<std::string> Attendu = {"ActionMiseEnPlaceBaseDeRemplacement", "ActionModifierDateCreation", "ActionDeplacerBase",
                                            "ActionCreerRepertoire", "ActionFermerBaseCourante"};
  EXPECT_EQ(Rollback, Attendu);
  EXPECT_EQ(Lignes("RlBC|1|Fin du rollback").size(), 1u);
  // The old base is served again; every file is as it was, the dated folder gone.
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Ecole.vlt"));
  // Compares names and bytes, notes.txt included, so a stray file moved away and not brought back
  // would fail here.
  EXPECT_EQ(Arbre(Donnees() / "Base courante"), Courant);
  EXPECT_EQ(Arbre(Donnees() / "Sauvegardes"), Sauvegardes);
}

// The counterpart of the rollback: once the new base is loaded, what was in the served folder must
// stay in the backup folder and not come back.
TEST_F(PortGestionFichierBaseSoap, UnSuccesMetDeCoteLAncienneBaseEtLesFichiersRestants) {
  BaseServieChargee();
  BaseEcrite(Donnees() / "Sauvegardes" / "Autre.vlt");
  FJournal.Evenements.clear();

  const std::string R = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\Autre.vlt");
  EXPECT_EQ(R.find("Fault>"), std::string::npos) << R;
  EXPECT_TRUE(Lignes("RlBC|1|Rollback").empty());
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Autre.vlt"));
  // The old base and the stray file are in the dated backup folder, nothing deleted.
  std::vector<fs::path> Dates;
  // Autre.vlt is still in the same folder as a plain file, so only directories are kept.
  for (const auto& E : fs::directory_iterator(Donnees() / "Sauvegardes"))
    if (E.is_directory()) Dates.push_back(E.path());
  // Must stop the test, as Dates[0] is read just after.
  ASSERT_EQ(Dates.size(), 1u);
  EXPECT_TRUE(fs::exists(Dates[0] / "Ecole.vlt"));
  EXPECT_EQ(Contenu(Dates[0] / "notes.txt"), "garder");
  // Together with the copy found above, this shows that the file was moved and not duplicated.
  EXPECT_FALSE(fs::exists(Donnees() / "Base courante" / "notes.txt"));
}

// A hosting file (".hvlt") as the replacement: its base extracted into the served folder and
// served; a failing one undone, its placed files removed, every file as it was.
TEST_F(PortGestionFichierBaseSoap, UnFichierDHebergementRemplaceLaBaseServie) {
  BaseServieChargee();
  // Written in a folder outside both the served one and the backups; its bytes go into the good
  // archive further down.
  BaseEcrite(Donnees() / "Bases de données" / "Autre.vlt");
  // Builds an archive of three entries: the descriptor, the base and one letter. Only ABase
  // changes between the two archives, so the base's content alone decides between failure and
  // success.
  const auto Hebergement = [&](const char* ANom, const std::string& ABase) {
    TEcrivainZip Zip(Chemin(Donnees() / "Sauvegardes" / ANom));
    // The descriptor names the base without its extension ("Autre" for the entry Autre.vlt) and
    // the letters' folder with a trailing backslash, whereas the archive's entries use a slash.
    Zip.AjouterOctets(u"ContenuArchive.xml", "<InfosArchive NumeroHebergement=\"\"><Base Emplacement=\"Autre\" Identificateur=\"7\"/>"
                                             "<Courriers Emplacement=\"Courrier\\\"/></InfosArchive>");
    Zip.AjouterOctets(u"Autre.vlt", ABase);
    Zip.AjouterOctets(u"Courrier/Lettre.rtf", "lettre");
    Zip.Terminer();
  };
  Hebergement("Casse.hvlt", "ceci n'est pas une base");
  // The extension is in capitals on purpose: an archive must be recognised as such whatever the
  // case of its extension.
  Hebergement("Autre.HVLT", Contenu(Donnees() / "Bases de données" / "Autre.vlt"));
  // A letter the hosting file replaces, beside an earlier backup of it: both kept.
  const fs::path Lettres = Donnees() / "FichiersExternes" / "Courrier";
  // This is where the archive's "Courrier" entries land, so Lettre.rtf meets a file of the same
  // name.
  fs::create_directories(Lettres);
  std::ofstream(Lettres / "Lettre.rtf") << "ancienne";
  std::ofstream(Lettres / "Lettre.rtf.bak") << "plus ancienne";
  // Covers the whole data folder and not just the served one, because the extraction also writes
  // under "FichiersExternes".
  const auto Avant = Arbre(Donnees());
  FJournal.Evenements.clear();

  const std::string Echec = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\Casse.hvlt");
  EXPECT_NE(Echec.find("<faultstring>Échec lors du traitement de la commande ("), std::string::npos) << Echec;
  // Shows that the archive's own path was taken, and that the failure is not that of a ".hvlt"
  // opened as if it were a base.
  EXPECT_EQ(Lignes("RlBC|1|Remplacement par un HVLT").size(), 1u);
  EXPECT_EQ(Lignes("TRACE|0|Extraction de ").size(), 1u);
  // The extracted base and letter removed first, then the other steps undone.
  const std::vector<std::string> Extraits = Lignes("RlBC|1|Rollback de ActionExtraireHebergement");
  // One line for each file placed: Autre.vlt and Lettre.rtf.
  EXPECT_EQ(Extraits.size(), 2u);
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Ecole.vlt"));
  // Folders included: those the extraction created are gone.
  EXPECT_EQ(Arbre(Donnees()), Avant);

  const std::string R = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\Autre.HVLT");
  EXPECT_EQ(R.find("Fault>"), std::string::npos) << R;
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Autre.vlt"));
  // The hosting file itself stays where it was.
  EXPECT_TRUE(fs::exists(Donnees() / "Sauvegardes" / "Autre.HVLT"));
  // The archive's letter takes the name. The previous "ancienne" cannot go to Lettre.rtf.bak,
  // already held by "plus ancienne", so it goes to the next free name, Lettre.rtf.bak.1, and
  // neither is lost.
  EXPECT_EQ(Contenu(Lettres / "Lettre.rtf"), "lettre");
  EXPECT_EQ(Contenu(Lettres / "Lettre.rtf.bak"), "plus ancienne");
  EXPECT_EQ(Contenu(Lettres / "Lettre.rtf.bak.1"), "ancienne");
}

// Covers the ways out of a folder: "..", an absolute path, a link, an unknown code and a separator
// inside a new name. A refusal must leave the disk, the declared folders and the served base as
// they were.
TEST_F(PortGestionFichierBaseSoap, LesCheminsQuiSortentDeLeurDossierSontRefuses) {
  BaseServieChargee();
  fs::create_directories(FDossier.Chemin() / "dehors");
  // A valid base, so that a refusal can only come from where it lies and not from its content.
  BaseEcrite(FDossier.Chemin() / "dehors" / "Ailleurs.vlt");
  // "|SAUVEGARDE|\lien\Ailleurs.vlt" has no ".." and starts inside an allowed folder; it is only
  // by following the link that one sees it leads to "dehors".
  fs::create_directory_symlink(FDossier.Chemin() / "dehors", Donnees() / "Sauvegardes" / "lien");
  // Taken from the temporary folder's root so that "dehors" is included: a SupprimerBase that went
  // through the link would be noticed.
  const auto Avant = Arbre(FDossier.Chemin());
  // A folder wrongly declared would change nothing on disk, so the declarations are counted
  // separately.
  const auto RepertoiresAvant = FRepertoires->Repertoires().size();

  const std::string Ailleurs = (FDossier.Chemin() / "dehors" / "Ailleurs.vlt").string();
  const std::pair<std::string, std::string> Cas[] = {
      {"ChargerBase", "<ANomBase>|BASECOURANTE|\\..\\x</ANomBase>"},
      {"ChargerBase", "<ANomBase>" + Ailleurs + "</ANomBase>"},
      {"ChargerBase", "<ANomBase>|SAUVEGARDE|\\lien\\Ailleurs.vlt</ANomBase>"},
      {"ChargerBase", "<ANomBase>|INCONNU|\\Ecole.vlt</ANomBase>"},
      {"SupprimerBase", "<ACheminRelatifBase>|SAUVEGARDE|\\lien\\Ailleurs.vlt</ACheminRelatifBase>"},
      {"Renommer", "<AInfos><AncienNom>|BASECOURANTE|\\Ecole.vlt</AncienNom><NouveauNom>a/b</NouveauNom></AInfos>"},
      {"Renommer", "<AInfos><AncienNom>|BASECOURANTE|\\Ecole.vlt</AncienNom><NouveauNom>..</NouveauNom></AInfos>"},
      {"NouvelleBase", "<AContexte><ForcerEcrasementFichier>true</ForcerEcrasementFichier><NomFichierChoisi>../x.vlt"
                       "</NomFichierChoisi></AContexte>"},
      {"GererRepertoire", "<ACode>X</ACode><ACategorie>C</ACategorie><ACheminAbsolu>/</ACheminAbsolu>"},
      {"GererRepertoire", "<ACode>X</ACode><ACategorie>C</ACategorie><ACheminAbsolu>/etc</ACheminAbsolu>"},
      {"GererRepertoire", "<ACode>X</ACode><ACategorie>C</ACategorie><ACheminAbsolu>" + (FDossier.Chemin() / "dehors").string() +
                              "</ACheminAbsolu>"},
      {"GererRepertoire", "<ACode>X</ACode><ACategorie>C</ACategorie><ACheminAbsolu>relatif</ACheminAbsolu>"},
  };
  for (const auto& [Operation, Parametres] : Cas) {
    const std::string R = Appel(Operation, Parametres);
    // An EXPECT and not an ASSERT, so that one accepted path does not hide the result of the
    // following ones; the operation and its parameters tell which it was.
    EXPECT_NE(R.find("Fault>"), std::string::npos) << Operation << " " << Parametres << "\n" << R;
  }
  // The same link, given this time as the replacement: here the path of the source is at stake,
  // while the current base is a permitted one.
  const std::string R = Remplacer("|BASECOURANTE|\\Ecole.vlt", "|SAUVEGARDE|\\lien\\Ailleurs.vlt");
  EXPECT_NE(R.find("Fault>"), std::string::npos) << R;
  EXPECT_EQ(Arbre(FDossier.Chemin()), Avant);
  EXPECT_EQ(FRepertoires->Repertoires().size(), RepertoiresAvant);
  EXPECT_EQ(GetNomCompletNetBase(0), Chemin(Donnees() / "Base courante" / "Ecole.vlt"));

  // A folder inside the data folder is declared.
  fs::create_directories(Donnees() / "Archives");
  // The same operation with the same parameters as the refused ones, but a permitted path: the
  // refusals above thus come from the location and not from a badly formed call.
  const std::string Accepte = Appel("GererRepertoire", "<ACode>ARCHIVAGE</ACode><ACategorie>CATARCHIVAGE</ACategorie><ACheminAbsolu>" +
                                                           (Donnees() / "Archives").string() + "</ACheminAbsolu>");
  EXPECT_EQ(Accepte.find("Fault>"), std::string::npos) << Accepte;
  EXPECT_EQ(FRepertoires->GetChemin(u"ARCHIVAGE"), Chemin(Donnees() / "Archives"));
}

// The folders the settings list replace the data folder as the allowed roots of GererRepertoire.
TEST_F(PortGestionFichierBaseSoap, GererRepertoireDansLesRepertoiresDesReglages) {
  // One folder under the shared root that the settings will list, one under the data folder that
  // they will not.
  fs::create_directories(FDossier.Chemin() / "partage" / "Archives");
  fs::create_directories(Donnees() / "Archives");
  {
    // The inner block closes the stream, and so writes the file out, before the settings are
    // loaded from it.
    std::ofstream F(FDossier.Chemin() / "reglages.xcfg");
    F << "<?xml version=\"1.0\"?><ROOT><REPERTOIRESAUTORISES VERSION=\"1\"><REPERTOIRE>"
      << (FDossier.Chemin() / "partage").string() << "</REPERTOIRE></REPERTOIRESAUTORISES></ROOT>";
  }
  const auto Reglages = Creer<TPersistanceParametresApplicatif>(true, Chemin(FDossier.Chemin() / "reglages.xcfg"));
  Reglages->Charger();
  // Published after loading, and before the first declaration, since it is from this service that
  // the port takes the list of permitted folders.
  Publier(IPersistanceParametresApplicatif::IID, static_cast<IPersistanceParametresApplicatif*>(Reglages.get()));
  const auto Declarer = [&](const fs::path& ADossier) {
    return Appel("GererRepertoire", "<ACode>ARCHIVAGE</ACode><ACategorie>CATARCHIVAGE</ACategorie><ACheminAbsolu>" +
                                        ADossier.string() + "</ACheminAbsolu>");
  };
  // Without settings this very folder is accepted, as the previous test shows; the list does not
  // add to the data folder, it takes its place.
  const std::string Refuse = Declarer(Donnees() / "Archives");
  EXPECT_NE(Refuse.find("n'est pas un répertoire autorisé"), std::string::npos) << Refuse;
  // An undeclared code gives an empty path, so this checks that the refusal registered nothing.
  EXPECT_EQ(FRepertoires->GetChemin(u"ARCHIVAGE"), u"");
  const std::string Accepte = Declarer(FDossier.Chemin() / "partage" / "Archives");
  EXPECT_EQ(Accepte.find("Fault>"), std::string::npos) << Accepte;
  EXPECT_EQ(FRepertoires->GetChemin(u"ARCHIVAGE"), Chemin(FDossier.Chemin() / "partage" / "Archives"));
}

TEST_F(PortGestionFichierBaseSoap, RenommerServeurActifEtFautesSansBase) {
  // Publishing a server is what puts the port in the situation where a renaming is refused; the
  // file and the new name are both valid otherwise.
  const auto Serveur = Creer<TServeurEssai>();
  Publier(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
  BaseEcrite(Donnees() / "Bases de données" / "A.vlt");
  FRepertoires->AjouterRepertoire(u"TRAVAIL", u"CATTRAVAIL", true, Chemin(Donnees() / "Bases de données"));
  const std::string R = Appel("Renommer", "<AInfos><AncienNom>|TRAVAIL|\\A.vlt</AncienNom><NouveauNom>B.vlt</NouveauNom></AInfos>");
  EXPECT_NE(R.find("<faultstring>Échec (n°124) lors de la modification du nom de la base</faultstring>"), std::string::npos) << R;
  // The fault must also reach the history, once, and not only the caller.
  EXPECT_EQ(Lignes("HIST|2|Échec (n°124)").size(), 1u);
  EXPECT_TRUE(fs::exists(Donnees() / "Bases de données" / "A.vlt"));

  // BaseEcrite leaves its base unloaded, so no base is served here and these operations have
  // nothing to work on.
  for (const char* Operation : {"GetParametresBase", "GetAnneeScolaireBaseCourante", "FabriquerZipPreparationAnneeSuivante"}) {
    // The parameter is meant for the preparation; the other two operations are called without any
    // in the rest of the tests, so one call serves for all three.
    const std::string F = Appel(Operation, "<AForcerEcrasement>false</AForcerEcrasement>");
    EXPECT_NE(F.find("<faultcode>1001</faultcode>"), std::string::npos) << Operation << "\n" << F;
    EXPECT_NE(F.find("<faultstring>Aucune base chargée</faultstring>"), std::string::npos) << F;
  }
}

TEST_F(PortGestionFichierBaseSoap, OperationsSurLaBaseChargee) {
  BaseServieChargee();
  const std::string P = Appel("GetParametresBase");
  EXPECT_NE(P.find("<return xsi:type=\"pn:TParametresBase\"><DeconnexionAutomatique xsi:type=\"pn:TInfosDeconnexionAutomatique\">"
                   "<Activation xsi:type=\"xsd:boolean\">"),
            std::string::npos)
      << P;
  const std::string A = Appel("GetAnneeScolaireBaseCourante");
  EXPECT_NE(A.find("<DateDebut xsi:type=\"xsd:dateTime\">"), std::string::npos) << A;
  // Takes a bare file name and a category, not the "|CODE|\name" form: the category tells which
  // folders to look in.
  EXPECT_NE(Appel("GetInfoBaseExisteDeja", "<ANomFichierBase>Ecole.vlt</ANomFichierBase><ACategorie>CATBASECOURANTE</ACategorie>")
                .find(">true</return>"),
            std::string::npos);
  EXPECT_NE(Appel("GetInfoBaseExisteDeja", "<ANomFichierBase>Non.vlt</ANomFichierBase><ACategorie>CATBASECOURANTE</ACategorie>")
                .find(">false</return>"),
            std::string::npos);
  // The listing gives back the relative form that ChargerBase and Remplacer accept, so an answer
  // can be used directly as a parameter.
  EXPECT_NE(Appel("GetBases", "<ACategories><item>CATBASECOURANTE</item></ACategories>").find("|BASECOURANTE|\\Ecole.vlt"),
            std::string::npos);
  EXPECT_NE(Appel("EcrireCopieBase").find("<return xsi:type=\"xsd:base64Binary\">"), std::string::npos);
  EXPECT_EQ(Appel("Enregistrer").find("Fault>"), std::string::npos);

  // A failed base is put aside whole before its folder is emptied.
  const auto Courant = Arbre(Donnees() / "Base courante");
  // The base is in fact sound: the operation acts on the caller's word and does not examine it
  // again.
  EXPECT_EQ(Appel("GererErreurBaseCourante", "<AMessage>incohérente</AMessage>").find("Fault>"), std::string::npos);
  EXPECT_FALSE(EstNetBaseChargee(0));
  EXPECT_TRUE(fs::is_empty(Donnees() / "Base courante"));
  // The folder bears the time of the incident. The fixed clock, 14 December 2026 plus 0.5 day, is
  // noon, hence "14_12_2026 12_00". The comparison includes notes.txt, since the whole folder is
  // moved.
  EXPECT_EQ(Arbre(Donnees() / "GestionErreurs" / "14_12_2026 12_00"), Courant);
  EXPECT_EQ(Lignes("HIST|2|La base de données n'a pas pu être chargée").size(), 1u);
}

// The next-year preparation built from the served base through the hosting-files service of its
// list, stored by the preparation manager and declared to the previous-year store; the users base
// it holds taken back by operation 17.
TEST_F(PortGestionFichierBaseSoap, PreparationAnneeSuivanteConstruiteDeclareeEtProfilsRecuperes) {
  // Creates a users base whose supervisor has the password "AVANT"; this value, found again at the
  // end, is the proof that the archived users base has come back.
  test::TBaseUtilisateursEssai Utilisateurs(u"AVANT");
  BaseServieChargee();
  TParametresAnnee* Annee = GetBaseXiVltCourante()->Parametres<TParametresAnnee>();
  // The order of the dates is easy to get wrong: the last day (5 July 2027) comes before the first
  // (1 September 2026), as the DateDebut read further down confirms.
  Annee->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 5), EncodeDate(2026, 9, 1));
  // This text is also the name of the preparation's folder, "Preparation/2026-2027".
  Annee->SetAnneeScolaire(u"2026-2027");
  // Saved before the build so that the file on disk holds the year just set; the archive's base is
  // compared with that file further down.
  ASSERT_EQ(Appel("Enregistrer").find("Fault>"), std::string::npos);
  const TRef<TGestionBasesAnneesPrecedentes> Bases = PublierPreparationEtAnneesPrecedentes();
  const fs::path Zip = Donnees() / "Preparation" / "2026-2027" / "PreparationAS.zip";

  const std::string R = Appel("FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>false</AForcerEcrasement>");
  ASSERT_EQ(R.find("Fault>"), std::string::npos) << R;
  ASSERT_TRUE(fs::exists(Zip));
  TArchiveZipLue Archive;
  Archive.Ouvrir(Chemin(Zip));
  const std::string Descriptif = Archive.Lire(*Archive.Chercher(u"ContenuArchive.xml"));
  EXPECT_NE(Descriptif.find("PAS_AnneeScolaire=\"2026-2027\""), std::string::npos) << Descriptif;
  EXPECT_NE(Descriptif.find("<Base Emplacement=\"Ecole\""), std::string::npos) << Descriptif;
  EXPECT_NE(Descriptif.find("<Profils Emplacement=\"Vlt2011.profils\""), std::string::npos) << Descriptif;
  // Chercher returns null for a missing entry, so this must stop the test before the result is
  // dereferenced.
  ASSERT_NE(Archive.Chercher(u"Ecole.vlt"), nullptr);
  // The base's committed image and the users file as they are on disk.
  EXPECT_EQ(Archive.Lire(*Archive.Chercher(u"Ecole.vlt")), Contenu(Donnees() / "Base courante" / "Ecole.vlt"));
  // Kept for the download below, which must hold the same users base.
  const std::string ProfilsArchives = Archive.Lire(*Archive.Chercher(u"Vlt2011.profils"));
  EXPECT_FALSE(ProfilsArchives.empty());
  Archive.Fermer();

  // The hosting tools' download builds the same archive.
  {
    // Reached through the loaded base's own list of services and not through the console, to
    // follow the path of the hosting tools.
    const auto Service = Supports<IServiceFichiersHebergementServeur>(
        GetNetBaseParNumero(0)->GetListeProxies()->GetService(IServiceFichiersHebergementServeur::IID));
    ASSERT_TRUE(Service);
    TFluxSerialisable* Piece = nullptr;
    Integer Totale = 0;
    EXPECT_FALSE(Service->TelechargerZipPreparationAnneeSuivante(1 << 24, Piece, Totale));
    // The service hands over a raw pointer that the caller must free; it is taken into ownership
    // before the assertion that could leave the block.
    const std::unique_ptr<TFluxSerialisable> Possede(Piece);
    ASSERT_TRUE(Possede);
    TArchiveZipLue Telechargee;
    // The piece from this single call is opened as a complete archive.
    Telechargee.OuvrirOctets(std::string(Possede->Octets().begin(), Possede->Octets().end()));
    EXPECT_EQ(Telechargee.Lire(*Telechargee.Chercher(u"Vlt2011.profils")), ProfilsArchives);
    EXPECT_NE(Telechargee.Lire(*Telechargee.Chercher(u"ContenuArchive.xml")).find("PAS_AnneeScolaire=\"2026-2027\""),
              std::string::npos);
  }

  // The year is declared: one previous-year base of the preparation, named by the year.
  TArrayInfosBaseAnneePrecedente Liste;
  Bases->RecupererListe(Liste);
  ASSERT_EQ(Liste.size(), 1u);
  // The displayed name uses a slash while the year and the folder use a hyphen: "2026-2027"
  // becomes "2026/2027".
  EXPECT_EQ(Liste[0].Nom, u"2026/2027");
  EXPECT_EQ(Liste[0].NomBaseChoisie, u"Ecole.vlt");
  EXPECT_TRUE(Liste[0].BasePreparationAnneeSuivante);
  EXPECT_EQ(Liste[0].DateDebut, EncodeDate(2026, 9, 1));
  // Kept to tell, after the replacement, a new declaration from the old one left in place; the
  // name and the dates would be the same in both cases.
  const String Premiere = Liste[0].Identifiant;

  // Again without replacing: fault 1000 with the file's date, nothing changed.
  const std::string Existant = Appel("FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>false</AForcerEcrasement>");
  // Code 1000 tells the caller that it may ask again with AForcerEcrasement at true, unlike 1001,
  // which means that no base is loaded.
  EXPECT_NE(Existant.find("<faultcode>1000</faultcode>"), std::string::npos) << Existant;
  EXPECT_NE(Existant.find("Fichier déjà existant"), std::string::npos) << Existant;
  // Replacing: the earlier file kept under "SauvegardeAS", the year's base declared anew.
  const std::string Remplace = Appel("FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>true</AForcerEcrasement>");
  ASSERT_EQ(Remplace.find("Fault>"), std::string::npos) << Remplace;
  EXPECT_EQ(Arbre(Donnees() / "Preparation" / "2026-2027" / "SauvegardeAS").size(), 1u);
  Bases->RecupererListe(Liste);
  // Still a single entry: declaring the year anew replaces the former declaration instead of
  // adding to it.
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_NE(Liste[0].Identifiant, Premiere);

  // Operation 17: the users base changed since is replaced by the one of the preparation.
  TXiUtilisateur& U = *GetTableUtilisateurs();
  TypeUtilisateur Spr;
  U.LireArticleExistant(U.NumeroSuperviseur(), Spr);
  Spr.MotDePasse.SetValeur(u"APRES");
  U.Modifier(U.NumeroSuperviseur(), Spr);
  // The changed password is saved to disk, so that the live users base really differs from the
  // archived one both in memory and in its file.
  ASSERT_TRUE(GetGestionNetBaseUtilisateurs()->Enregistrer());
  const std::string Profils =
      Appel("RecupererBaseProfilsDepuisZipPreparationAnneeSuivante", "<AAnneeDebut>2026</AAnneeDebut>");
  ASSERT_EQ(Profils.find("Fault>"), std::string::npos) << Profils;
  // The table is asked for again and U is not reused, as the operation has just replaced the users
  // base it belonged to.
  TXiUtilisateur& Relu = *GetTableUtilisateurs();
  Relu.LireArticleExistant(Relu.NumeroSuperviseur(), Spr);
  EXPECT_EQ(Spr.MotDePasse.GetValeur(), u"AVANT");
  // No preparation of that year; a preparation without users base.
  const std::string Absent = Appel("RecupererBaseProfilsDepuisZipPreparationAnneeSuivante", "<AAnneeDebut>2019</AAnneeDebut>");
  EXPECT_NE(Absent.find("<faultstring>Absence du fichier préparation année suivante 2019</faultstring>"), std::string::npos) << Absent;
  {
    // The operation receives only the first year: 2018 must lead to the folder "2018-2019".
    fs::create_directories(Donnees() / "Preparation" / "2018-2019");
    TEcrivainZip Sans(Chemin(Donnees() / "Preparation" / "2018-2019" / "PreparationAS.zip"));
    // A readable archive whose descriptor has no Profils element. The answer is the same as for a
    // missing file, so the caller cannot tell the two cases apart.
    Sans.AjouterOctets(u"ContenuArchive.xml", "<InfosArchive PAS_AnneeScolaire=\"2018\"><Base Emplacement=\"Ecole\"/></InfosArchive>");
    Sans.Terminer();
  }
  const std::string Vide = Appel("RecupererBaseProfilsDepuisZipPreparationAnneeSuivante", "<AAnneeDebut>2018</AAnneeDebut>");
  EXPECT_NE(Vide.find("<faultstring>Absence du fichier préparation année suivante 2018</faultstring>"), std::string::npos) << Vide;
}

// A dry run of the hosting tools' preparation or extraction is refused before any file is
// written: the data folder is as it was; outside the dry run the preparation is built.
TEST_F(PortGestionFichierBaseSoap, UneSimulationDeLHebergementNEcritAucunFichier) {
  BaseServieChargee();
  // Set in memory only, without saving, and before the snapshot; the build needs a year to name
  // its folder.
  GetBaseXiVltCourante()->Parametres<TParametresAnnee>()->SetAnneeScolaire(u"2026-2027");
  const TRef<TGestionBasesAnneesPrecedentes> Bases = PublierPreparationEtAnneesPrecedentes();
  const auto Service = Supports<IServiceFichiersHebergementServeur>(
      GetNetBaseParNumero(0)->GetListeProxies()->GetService(IServiceFichiersHebergementServeur::IID));
  ASSERT_TRUE(Service);
  const auto Avant = Arbre(Donnees());
  {
    // The dry run lasts as long as this transaction, so the calls that must be refused all stand
    // between it and Annuler.
    const TRef<ITransactionBase> Simulation = GetBaseXiVltCourante()->DebuterTransaction(cModeTransactionSimulation);
    EXPECT_THROW(Service->FabriquerZipPreparationAnneeSuivante(true), EOperationNonApplicable);
    TFluxSerialisable Archive;
    // Two bytes do not make an archive. Expecting EOperationNonApplicable precisely shows that the
    // refusal comes from the dry run and not from an attempt to read this content.
    Archive.WriteBuffer("PK", 2);
    Archive.SetPosition(0);
    Integer Extraits = -1;
    EXPECT_THROW(Service->RecupererFichier(&Archive, Extraits), EOperationNonApplicable);
    // Put back to the start so that the second extraction receives the stream in the same state as
    // the first.
    Archive.SetPosition(0);
    EXPECT_THROW(Service->RecupererFichierParMorceaux(&Archive, 0, 2, Extraits), EOperationNonApplicable);
    // Ended explicitly before the build outside the dry run, which would otherwise be refused as
    // well.
    Simulation->Annuler();
  }
  EXPECT_EQ(Arbre(Donnees()), Avant);
  // Same service, same base: only the end of the transaction has changed, so the refusals above
  // were due to it.
  EXPECT_NO_THROW(Service->FabriquerZipPreparationAnneeSuivante(false));
  EXPECT_TRUE(fs::exists(Donnees() / "Preparation" / "2026-2027" / "PreparationAS.zip"));
}

// For the base in service the preparation is built off the loop: held at the backups' latch, the
// call is answered, other calls are answered meanwhile, a second preparation is refused; once let
// go the file is written and the year declared.
TEST_F(PortGestionFichierBaseSoap, LaPreparationDeLaBaseEnServiceLaisseRepondreLesAutresAppels) {
  BaseServieChargee();
  GetBaseXiVltCourante()->Parametres<TParametresAnnee>()->SetAnneeScolaire(u"2026-2027");
  const TRef<TGestionBasesAnneesPrecedentes> Bases = PublierPreparationEtAnneesPrecedentes();
  // The preparation runs off the loop only when this background work exists for the served base;
  // the tests above do not start it and find the archive ready when the call returns.
  DemarrerSauvegardeArchivageBaseServie(GetNetBaseParNumero(0));
  // Stops the work on leaving the test by any path, including an ASSERT that fails while the build
  // is held.
  const TAuFinal Arret([] { ArreterSauvegardeArchivageBaseServie(); });
  ASSERT_TRUE(SauvegardeArchivageBaseServie());
  const fs::path Zip = Donnees() / "Preparation" / "2026-2027" / "PreparationAS.zip";
  const fs::path Verrou = FDossier.Chemin() / "verrou";
  // The variable names the latch file: the build creates it on reaching the stopping point and
  // waits there until it is removed. It is set before the call that starts the build.
  test::VariableTemporaire PointArret("QV_POINT_ARRET_SAUVEGARDE", Verrou.string());

  const std::string R = Appel("FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>false</AForcerEcrasement>");
  ASSERT_EQ(R.find("Fault>"), std::string::npos) << R;
  EXPECT_FALSE(fs::exists(Zip)) << "answered before the build ends";
  // The build reaches the latch (a bounded wait: a build run in the call never does).
  for (int I = 0; I < 3000 && !fs::exists(Verrou); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait lasts at most 3000 times 10 ms, or 30 seconds. Without the latch the checks that
  // follow would prove nothing about calls made during a build, so the test stops here.
  ASSERT_TRUE(fs::exists(Verrou));
  const std::string Annee = Appel("GetAnneeScolaireBaseCourante");
  EXPECT_EQ(Annee.find("Fault>"), std::string::npos) << Annee;
  // Replacement is asked for, so the refusal cannot be the "already existing file" one; it can
  // only come from the build under way.
  const std::string Seconde = Appel("FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>true</AForcerEcrasement>");
  EXPECT_NE(Seconde.find(StringVersUtf8(Texte(SSauvegardeDejaEnCours))), std::string::npos) << Seconde;
  EXPECT_FALSE(fs::exists(Zip));

  fs::remove(Verrou);
  while (SauvegardeArchivageBaseServie()->Travaux().EnCours()) Application().HandleMessage();
  // The loop above handles messages on this thread until the work is over, as the end of a build
  // is dealt with through the application's messages; a plain sleep would not let it finish.
  ASSERT_TRUE(fs::exists(Zip));
  TArchiveZipLue Archive;
  Archive.Ouvrir(Chemin(Zip));
  ASSERT_NE(Archive.Chercher(u"Ecole.vlt"), nullptr);
  EXPECT_EQ(Archive.Lire(*Archive.Chercher(u"Ecole.vlt")), Contenu(Donnees() / "Base courante" / "Ecole.vlt"));
  TArrayInfosBaseAnneePrecedente Liste;
  // Read only after the loop: the declaration of the year follows the writing of the file.
  Bases->RecupererListe(Liste);
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_TRUE(Liste[0].BasePreparationAnneeSuivante);
}

// A served base of several files cannot become the year's previous-year base: the preparation
// is refused before anything is written, an earlier preparation and the store left as they were.
TEST_F(PortGestionFichierBaseSoap, UneBaseDePlusieursFichiersNePreparePasLAnneeSuivante) {
  BaseServieChargee();
  GetBaseXiVltCourante()->Parametres<TParametresAnnee>()->SetAnneeScolaire(u"2026-2027");
  const TRef<TGestionBasesAnneesPrecedentes> Bases = PublierPreparationEtAnneesPrecedentes();
  // Occupies the exact path of the year's archive with recognisable text, so that a build which
  // began writing, or set the earlier file aside before refusing, would be seen.
  fs::create_directories(Donnees() / "Preparation" / "2026-2027");
  std::ofstream(Donnees() / "Preparation" / "2026-2027" / "PreparationAS.zip", std::ios::binary) << "preparation d'avant";
  TArrayInfosBaseAnneePrecedente Avant;
  Bases->RecupererListe(Avant);
  // A second file: a datum stored apart, in "Ecole.TLG".
  TNetBase* Servie = GetNetBaseParNumero(0);
  Servie->AjouterNetDonnee(u".TLG", std::make_unique<test::TDonneeEssai>(Servie, u"TEXTES"));
  // Confirms that the added datum has really given the base a second file; without it the refusal
  // expected below would have no cause.
  ASSERT_EQ(Servie->NombreFichiers(), 2);
  TRef<IErreur> Erreur;
  // File 0 is the base's main file, so number 1 is the new one; it is created on disk before the
  // snapshot, which thus includes it.
  Servie->GetFichier(1)->CreerFichier(GOF_LectureEcriture, Erreur);
  ASSERT_FALSE(Erreur);
  const auto Fichiers = Arbre(Donnees());

  // Replacement is permitted, so the earlier archive is not what prevents the build: the number of
  // files is.
  const std::string R = Appel("FabriquerZipPreparationAnneeSuivante", "<AForcerEcrasement>true</AForcerEcrasement>");
  EXPECT_NE(R.find("Une base d'année précédente tient dans un seul fichier"), std::string::npos) << R;
  // Every file as it was (compared whole: a difference would print a base's bytes).
  EXPECT_TRUE(Arbre(Donnees()) == Fichiers);
  TArrayInfosBaseAnneePrecedente Apres;
  Bases->RecupererListe(Apres);
  // The count is enough here: a declared year would add an entry to the store's list.
  EXPECT_EQ(Apres.size(), Avant.size());
}

}  // namespace
}  // namespace qv
