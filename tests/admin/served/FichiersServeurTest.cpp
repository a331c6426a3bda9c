// The server's base-file manager after a read (kept, saved in place, backed up and moved), its
// saves at closing, the product's work sessions, the password hand-off file and the photo
// folders.
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/store/AideStore.h"
#include "admin/served/FichiersServeur.h"
#include "core/config/DonneesApplication.h"
#include "core/systeme/QVPath.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "store/ExceptionsNet.h"
#include "tests/support/admin/served/AideIHMGestionFichier.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// Each test opens a base with Ouvrir, runs the manager on it, then judges the result from the
// disk, the journal and the folders proposed to the test interface.
class GestionnaireFichierServeur : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    fs::create_directories(FDossier.Chemin() / "donnees");
    // The data folder is a setting of the whole process. The previous one is kept for TearDown, so
    // that moved bases land in the test's folder and later tests find their own setting again.
    FDonneesAvant = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
    // This list is global too. Without clearing it, a conversion recorded by an earlier test would
    // be counted in this one.
    ConversionsBaseEnregistrees().clear();
  }
  void TearDown() override { DefinirRepertoireDonneesApplication(FDonneesAvant); }

  // The base written to ANom, then changed in memory only (so that a save shows in its bytes),
  // coming from AOrigine.
  void Ouvrir(const char* ANom, TypeVersion AOrigine = CreerVersion({21, 0, 0, 15})) {
    FNom = FDossier.Fichier(ANom);
    FBase = BaseEcrite(FNom);
    // Setting the old version and then the program's again gives a base that is at the current
    // version but still knows it came from AOrigine, as after reading an old file.
    if (VersionsDifferentes(AOrigine, FBase->GetVersion())) {
      const TypeVersion Programme = FBase->GetVersion();
      FBase->SetVersion(AOrigine, true);
      FBase->SetVersion(Programme, false);
    }
    FBase->Parametres()->FAnnee = 2099;
    // The bytes are taken from the disk, where the year 2099 is not yet written. Any later save in
    // place therefore makes the file differ from them.
    FOctets = LireOctetsFichier(FNom);
    FIHM->FNom = ExtractFileName(FNom);
    FGestionnaire = std::make_unique<TGestionnaireFichierServeur>(FNom, FBase.get(), TRef<IIHMGestionFichier>(FIHM));
  }
  // Looks at the original path only. A base saved into another folder leaves this false, which is
  // how the tests tell a move from a save in place.
  bool EnregistreSurPlace() const { return LireOctetsFichier(FNom) != FOctets; }
  fs::path Donnees(const char* ARelatif) const { return FDossier.Chemin() / "donnees" / ARelatif; }
  // Searches the whole test folder, since a backup's place is part of what is tested, and returns
  // the parent folder with the file name, such as Sauvegarde_Version_20_0_0/Ecole_V_20_0_0.vlt.
  std::vector<String> Sauvegardes() const {
    std::vector<String> R;
    for (const auto& E : fs::recursive_directory_iterator(FDossier.Chemin()))
      if (E.path().parent_path().filename().string().starts_with("Sauvegarde_Version_"))
        R.push_back(Utf8VersString((E.path().parent_path().filename() / E.path().filename()).string()));
    return R;
  }

  String FDonneesAvant;
  TJournauxEssaiPublies FJournaux;
  // Shared with each manager the test builds: it records the folders proposed for a move and
  // refuses them when FRefuser is set.
  TRef<TIHMEssai> FIHM{Construire<TIHMEssai>()};
  String FNom;
  std::unique_ptr<TBaseEssai> FBase;
  TBytes FOctets;
  // Declared after FBase, whose raw pointer it receives, so that it is destroyed first.
  std::unique_ptr<TGestionnaireFichierServeur> FGestionnaire;
};

TEST_F(GestionnaireFichierServeur, UneBaseCouranteDeBonneExtensionEstLaisseeTelleQuelle) {
  Ouvrir("Ecole.vlt");
  FGestionnaire->TraiterApresLecture(false, {});
  EXPECT_FALSE(EnregistreSurPlace());
  EXPECT_TRUE(FIHM->FDossiersProposes.empty());
  EXPECT_TRUE(Sauvegardes().empty());
  EXPECT_TRUE(ConversionsBaseEnregistrees().empty());
  EXPECT_EQ(FJournaux->FEntrees, std::vector<String>{u"Base|Informations|Ouverture base|" + FNom + u"|1"});
}

// Capitals do not make the extension a foreign one, so no move is proposed, but they are enough to
// have the base written again.
TEST_F(GestionnaireFichierServeur, UneExtensionEnMajusculesEstEnregistreeSurPlaceSansDeplacement) {
  Ouvrir("Ecole.VLT");
  FGestionnaire->TraiterApresLecture(false, {});
  EXPECT_TRUE(EnregistreSurPlace());
  EXPECT_TRUE(FIHM->FDossiersProposes.empty());
  EXPECT_FALSE(fs::exists(Donnees("Bases de données")));
}

TEST_F(GestionnaireFichierServeur, UneSessionOuverteFaitEnregistrerSurPlace) {
  Ouvrir("Ecole.vlt");
  // The session class has to be set before Ouvrir. The base is otherwise current and well named,
  // so the session is the only reason for the save.
  FBase->SetClasseSession(&TNetSessionDeTravail::Fabriquer<TVltSessionDeTravail>);
  FBase->Ouvrir();
  FGestionnaire->TraiterApresLecture(false, {});
  EXPECT_TRUE(EnregistreSurPlace());
}

TEST_F(GestionnaireFichierServeur, EnModeNettoyageSeuleLOuvertureEstJournalisee) {
  // Both an old version and a foreign extension, each of which would normally cause work: cleaning
  // mode, the first argument, must override the two.
  Ouvrir("Ecole.bak", CreerVersion({20, 0, 0, 3}));
  FGestionnaire->TraiterApresLecture(true, {});
  EXPECT_FALSE(EnregistreSurPlace());
  EXPECT_TRUE(Sauvegardes().empty());
  EXPECT_EQ(FJournaux->FEntrees.size(), 1u);
}

TEST_F(GestionnaireFichierServeur, UneBaseAncienneEstSauvegardeeJournaliseeEtDeplacee) {
  Ouvrir("Ecole.vlt", CreerVersion({20, 0, 0, 3}));
  FGestionnaire->TraiterApresLecture(false, {});
  // The backup's folder and file carry the first three numbers of the old version, while the
  // conversion entry keeps all four, 20.0.0.3.
  EXPECT_EQ(Sauvegardes(), std::vector<String>{u"Sauvegarde_Version_20_0_0/Ecole_V_20_0_0.vlt"});
  EXPECT_EQ(ConversionsBaseEnregistrees(), std::vector<String>{u"IBO_Conversion 20.0.0.3"});
  const fs::path Cible = Donnees("Bases de données/Ecole");
  EXPECT_EQ(FIHM->FDossiersProposes, std::vector<String>{Utf8VersString(Cible.string())});
  EXPECT_TRUE(fs::exists(Cible / "Ecole.vlt"));
  // The open base now bears the new path, so later saves go there. The file at the old path keeps
  // its bytes.
  EXPECT_EQ(FBase->GetNomFichier(), Utf8VersString((Cible / "Ecole.vlt").string()));
  EXPECT_FALSE(EnregistreSurPlace());
}

TEST_F(GestionnaireFichierServeur, UnDossierBaseDeDonneesExistantEstPrefere) {
  // The folder in the singular is used only because it is already there. Without it the manager
  // creates the plural one, as in the test above.
  fs::create_directories(Donnees("Base de données"));
  Ouvrir("Ecole.vlt", CreerVersion({20, 0, 0, 3}));
  FGestionnaire->TraiterApresLecture(false, {});
  EXPECT_TRUE(fs::exists(Donnees("Base de données/Ecole/Ecole.vlt")));
  EXPECT_FALSE(fs::exists(Donnees("Bases de données")));
}

TEST_F(GestionnaireFichierServeur, UnDeplacementRefuseEnregistreSurPlaceEtRetireLeDossier) {
  Ouvrir("Ecole.vlt", CreerVersion({20, 0, 0, 3}));
  FIHM->FRefuser = true;
  FGestionnaire->TraiterApresLecture(false, {});
  EXPECT_TRUE(EnregistreSurPlace());
  EXPECT_EQ(FBase->GetNomFichier(), FNom);
  // The folder made for the move is taken away again after the refusal, but the backup of the old
  // version stays.
  EXPECT_FALSE(fs::exists(Donnees("Bases de données/Ecole")));
  EXPECT_EQ(Sauvegardes().size(), 1u);
}

TEST_F(GestionnaireFichierServeur, LaVersion21_0EstSauvegardeeMaisPasDeplacee) {
  Ouvrir("Ecole.vlt", CreerVersion({21, 0}));
  FGestionnaire->TraiterApresLecture(false, {});
  EXPECT_EQ(Sauvegardes(), std::vector<String>{u"Sauvegarde_Version_21_0_0/Ecole_V_21_0_0.vlt"});
  EXPECT_TRUE(FIHM->FDossiersProposes.empty());
  EXPECT_TRUE(EnregistreSurPlace());
}

TEST_F(GestionnaireFichierServeur, UneExtensionEtrangereEstDeplaceeOuAbandonneeEnSilence) {
  Ouvrir("Ecole.bak");
  fs::create_directories(FDossier.Chemin() / "cible");
  // A folder given as second argument is proposed as it stands, without a subfolder named after
  // the base, and the file keeps its .bak extension.
  FGestionnaire->TraiterApresLecture(false, FDossier.Texte("cible"));
  EXPECT_EQ(FIHM->FDossiersProposes, std::vector<String>{FDossier.Texte("cible")});
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "cible" / "Ecole.bak"));

  // Opening a second base replaces the path, the bytes and the manager, but the interface object
  // is the same one.
  Ouvrir("Autre.bak");
  FIHM->FRefuser = true;
  try {
    FGestionnaire->TraiterApresLecture(false, {});
    ADD_FAILURE() << "la lecture devait être abandonnée";
  } catch (EExceptionAbandonLecture& E) {
    // Unlike an old .vlt base, a foreign file is not saved in place when the move is refused: the
    // reading is given up. This cause tells the caller to show no message.
    EXPECT_EQ(E.Cause(), ResterSilencieux);
  }
  EXPECT_FALSE(EnregistreSurPlace());
}

TEST_F(GestionnaireFichierServeur, LaFermetureEnregistreSansDemander) {
  Ouvrir("Ecole.vlt");
  // Confirming only answers yes, without a question to the user. The writing is left to
  // AvantViderFermeture, which must run while the base still holds its data.
  EXPECT_TRUE(FGestionnaire->ConfirmerFermeture(true));
  EXPECT_FALSE(EnregistreSurPlace());  // no unsaved change: nothing written
  FGestionnaire->AvantViderFermeture();
  EXPECT_TRUE(EnregistreSurPlace());
}

// A base read read-only (another base read for an import) is never written at closing.
TEST_F(GestionnaireFichierServeur, UneBaseOuverteEnLectureSeuleNEstJamaisEnregistree) {
  struct TBaseLisible : TBaseEssai {
    using TBaseEssai::TBaseEssai;
    Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                            const TypeVersion& AVersion) override {
      // Only a verdict of 0 for code 1 is turned into 1. Other verdicts, and other codes, keep the
      // answer of the test base.
      const Integer Verdict = TBaseEssai::VerifierLisible(ACode, AClasse, AErreur, AVersion);
      return Verdict == 0 && ACode == 1 ? 1 : Verdict;
    }
  };
  FNom = FDossier.Fichier("Autre.vlt");
  // The first base is closed before the file is opened again, and the bytes are taken after that,
  // so closing cannot be mistaken for a write by the manager.
  BaseEcrite(FNom)->Fermer(false, 0, nullptr, 0);
  FOctets = LireOctetsFichier(FNom);
  auto Base = CreerPossede<TBaseLisible>(Construire<TInstanciateurEssai>(), CreerVersion({21, 0, 0, 15}, u"VELTRAC"), 3);
  Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  TRef<IErreur> Erreur;
  Base->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur);
  ASSERT_EQ(Base->GetModeOuverture(), GOF_LectureSeule);
  // A change in memory is needed here: without it nothing would be written at closing even in a
  // normal mode, and the test would prove nothing.
  Base->Parametres()->FAnnee = 2099;
  TGestionnaireFichierServeur Gestionnaire(FNom, Base.get(), TRef<IIHMGestionFichier>(FIHM));
  EXPECT_TRUE(Gestionnaire.ConfirmerFermeture(true));
  Gestionnaire.AvantViderFermeture();
  EXPECT_FALSE(EnregistreSurPlace());
  EXPECT_TRUE(FIHM->FMessages.empty()) << "no write tried, so no write error";
  Base->Fermer(false, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------------------------

TEST(SessionDeTravailVlt, LaSessionMonoposteNeSOuvrePasEnEcritureDirecte) {
  auto Base = NouvelleBase();
  Base->SetClasseSession(&TNetSessionDeTravail::Fabriquer<TVltSessionDeTravailMonoposte>);
  Base->SetEcritureDirecteEtDiffusionActives(true);
  Base->Ouvrir();
  // The refusal is silent: Ouvrir raises nothing and the base simply stays closed, so callers must
  // check EstOuverte. The same base opens once direct writing is switched off.
  EXPECT_FALSE(Base->EstOuverte());
  Base->SetEcritureDirecteEtDiffusionActives(false);
  Base->Ouvrir();
  EXPECT_TRUE(Base->EstOuverte());
}

// ---------------------------------------------------------------------------------------------

TEST(FichierMDPSPR, LeMotDePasseEstTransmisUneSeuleFoisDansUnFichierPrive) {
  DossierTemporaire Dossier;
  TRef<TFichierMDPSPRPourServiceNT> Fichier =
      Creer<TFichierMDPSPRPourServiceNT>(CreerVersion({21, 0, 0, 15}), Dossier.Texte("etat/prive"));
  EXPECT_EQ(ExtractFileName(Fichier->NomFichier()), u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-21-0");
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(u"SECRET");
  Fichier->EcrireMotDePasse(MotDePasse);
  const std::string Chemin = StringVersUtf8(Fichier->NomFichier());
  ASSERT_EQ(fs::file_size(Chemin), 28u);
  struct stat Etat {};
  ASSERT_EQ(::stat(Chemin.c_str(), &Etat), 0);
  // The mask drops the file type bits. What remains must be exactly read and write for the owner,
  // with nothing for the group or others.
  EXPECT_EQ(Etat.st_mode & 0777, 0600u);

  TypeMotDePasseCrypte Lu;
  EXPECT_TRUE(Fichier->LireMotDePasse(Lu));
  EXPECT_EQ(Lu.GetValeur(), u"SECRET");
  // Reading deletes the file, which makes the password usable once. The next read fails and also
  // empties Lu, which still held "SECRET".
  EXPECT_FALSE(fs::exists(Chemin));
  EXPECT_FALSE(Fichier->LireMotDePasse(Lu));
  EXPECT_EQ(Lu.GetValeur(), u"");

  // A short file is refused, and deleted all the same.
  std::ofstream(Chemin) << "court";
  // Five bytes where a whole file has 28.
  EXPECT_FALSE(Fichier->LireMotDePasse(Lu));
  EXPECT_FALSE(fs::exists(Chemin));
}

// ---------------------------------------------------------------------------------------------

TEST(LocalisationPersistancePhoto, LesDossiersDePhotosSuiventLaRacineEtLIdentifiant) {
  TRef<ILocalisationPersistancePhoto> Photos(Construire<TLocalisationPersistancePhoto>());
  Photos->SetRepertoire(u"/srv/serveur/");
  const TypeIdentificationBase Base7{false, 7, 0};
  EXPECT_EQ(Photos->GetRepertoire(false), u"/srv/serveur/");
  // The path is the root, PHOTO, the base's identifier and the genre's folder. The root already
  // ends with a slash and none is added.
  EXPECT_EQ(Photos->GetRepertoireGenre(Base7, static_cast<TypeGenreRessourcePhoto>(2)), u"/srv/serveur/PHOTO/7/PERSONNEL");
  EXPECT_EQ(Photos->GetRepertoireGenre(Base7, static_cast<TypeGenreRessourcePhoto>(0)), u"/srv/serveur/PHOTO/7/ELEVES");
  // Genres 0 and 2 have a folder and 3 is out of range. It raises an error instead of giving a
  // path that would mix photos.
  EXPECT_THROW(Photos->GetRepertoireGenre(Base7, static_cast<TypeGenreRessourcePhoto>(3)), ERangeError);
  // With the first field true the base has no photo folder, whatever its identifiers, and this too
  // is a range error.
  EXPECT_THROW(Photos->GetRepertoireBase(TypeIdentificationBase{true, 0, 9}), ERangeError);
  EXPECT_FALSE(Photos->RepertoireBaseExiste(Base7));
}

}  // namespace
}  // namespace test
}  // namespace qv
