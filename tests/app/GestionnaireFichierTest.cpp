// The base-file manager's file work: reading refused by the file's identification, the
// missing-files question, deleting and renaming base files inside the server's folders (with the
// 15-day rule on backups and archives), the backup beside a base, the lock messages, and the
// advice on a base kept on a network or removable drive.
#include "app/GestionnaireFichier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "app/MessageAEnvoyer.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "store/ExceptionsNet.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Goes through UTF-8, so accented names such as "Bases de données" reach the file system as the
// same bytes that Fichier wrote.
fs::path CheminFs(const String& A) { return fs::path(StringVersUtf8(A)); }

// A directory manager held in a map, with no file read and paths handed back undecoded. The
// fixture uses it to tell the code under test which folders are the server's fixed ones.
class TRepertoiresEssai : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
  QV_INTERFACES(TObjetInterfacable, IGestionnaireRepertoire)
 public:
  TRepertoiresEssai() : TObjetInterfacable(true) {}
  void AjouterRepertoire(const String& ACode, const String&, Boolean, const String& AChemin) override {
    // Only the code and the path are kept; adding a code a second time replaces its path.
    FChemins[ACode] = AChemin;
  }
  void SupprimerRepertoire(const String& ACode) override { FChemins.erase(ACode); }
  // The count comes before operator[], which would otherwise insert an empty path for each unknown
  // code asked about.
  String GetChemin(const String& ACode) override { return FChemins.count(ACode) ? FChemins[ACode] : String(); }
  String GetCodeCategorie(const String&) override { return {}; }
  String DecoderChemin(const String& A) override { return A; }
  String EncoderChemin(const String& A) override { return A; }
  void GetContenuXML(const TStringDynArray&, String&) override {}
  void Charger() override {}
  std::map<String, String> FChemins;
};

// Three settings outlive a test: the data folder, the directory manager in the extensions
// dictionary, and the clock. SetUp replaces them and TearDown undoes them in reverse order, so one
// test's folders or date do not leak into the next.
class GestionnaireFichier : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The call returns the folder in force until now, which TearDown needs to put it back.
    FAncienDossier = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
    fs::create_directories(FDossier.Chemin() / "donnees" / "Bases de données");
    fs::create_directories(FDossier.Chemin() / "sauvegardes");
    // The concrete type is kept until its map is filled; after that only the interface is shared,
    // and the same object is both registered and held by the fixture.
    const TRef<TRepertoiresEssai> Repertoires = Creer<TRepertoiresEssai>();
    Repertoires->FChemins[u"SAUVEGARDE"] = FDossier.Texte("sauvegardes");
    FRepertoires = TRef<IGestionnaireRepertoire>(Repertoires.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireRepertoire::IID, TRef<IInterface>(FRepertoires.get()));
    FAncienneHorloge = DefinirHorloge({});
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireRepertoire::IID);
    DefinirRepertoireDonneesApplication(FAncienDossier);
  }
  // A file of the bases' folder ("Bases de données/<dossier>/<nom>").
  String Fichier(const std::string& ARelatif, const std::string& AContenu = "x") {
    // The parent folder is created too, so a test can name a new subfolder directly. Tests that
    // want a missing file in an existing folder call this first, then remove the file or lengthen
    // the returned name.
    const fs::path Chemin = FDossier.Chemin() / "donnees" / "Bases de données" / ARelatif;
    fs::create_directories(Chemin.parent_path());
    FDossier.Ecrire((fs::path("donnees") / "Bases de données" / ARelatif).string(), AContenu);
    return Utf8VersString(Chemin.string());
  }
  // Now is that many days after the file's creation (and a little more).
  void JoursApresCreation(const String& ANom, Integer AJours) {
    // Dates count in days, so 0.01 is a little over 14 minutes. For 15 days the age is 15.01:
    // rounding cannot bring it under 15, and it is still short of 16.
    const TDateTime Date = DateCreationFichier(ANom) + AJours + 0.01;
    // The date is captured by value because the clock is called long after this method has
    // returned. Time stands still until the next call or TearDown.
    DefinirHorloge([Date] { return Date; });
  }
  // Turns an outcome into text, so that a table can compare refusals and successes alike: the
  // exception's message, or "(rien)" when the action ends normally. An exception of another family
  // is not caught and fails the test.
  static String Message(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(rien)";
  }

  // Built without a file name, a base or prompts, which is enough for deleting and renaming, where
  // the file is given as an argument.
  TGestionnaireFichier FGestionnaire{{}, nullptr, {}};
  TRef<IGestionnaireRepertoire> FRepertoires;
  String FAncienDossier;
  THorloge FAncienneHorloge;
};

// The prompts: errors and questions kept, every question answered FReponse.
class TIHMQuestions : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMQuestions() : TObjetInterfacable(true) {}
  TRef<IProgression> CreerProgression(const String&, Byte) override { return {}; }
  // The message is kept without a bar, unlike errors and questions, which are kept as
  // "message|title". An expected text ending in "|" therefore means an empty title.
  bool TraiterException(Exception& E) override {
    FMessages.push_back(E.Message());
    return true;
  }
  void AfficherErreur(const String& AMessage, const String& ATitre) override { FMessages.push_back(AMessage + u"|" + ATitre); }
  bool DemanderNomNouvelleBase(String&, const String&, const String&) override { return false; }
  bool ConfirmerRemplacement() override { return false; }
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String&) override { return {}; }
  TypeReponseQuestionFichier PoserQuestion(const String& AMessage, const String& ATitre, bool) override {
    FMessages.push_back(AMessage + u"|" + ATitre);
    return FReponse;
  }
  // No is the answer unless the test sets another one before calling the manager.
  TypeReponseQuestionFichier FReponse = RQF_Non;
  std::vector<String> FMessages;
};

TEST_F(GestionnaireFichier, LectureRefuseeSelonLIdentificationDuFichier) {
  // The test formatter is none of the product's readable formats: a file it wrote is refused,
  // with the message only when a version after 21.0.0 wrote it.
  struct TCas {
    const char* Nom;
    std::vector<Byte> Version;  // empty: no base written
    const char* Contenu;
    const char16_t* Message;
  };
  // Must outlive the table, whose first row keeps a pointer into this string.
  const String Ulterieure = u"Cette base est illisible car enregistrée avec une version ultérieure !|Lecture de la base impossible";
  const TCas Cas[] = {
      {"l/v2105.vlt", {21, 0, 5, 2}, nullptr, Ulterieure.c_str()},
      {"l/v2100.vlt", {21, 0, 0, 99}, nullptr, nullptr},
      {"l/absente.vlt", {}, nullptr, u"Le fichier n'existe pas !|"},
      {"l/faux.vlt", {}, "pas une base", u"Fichier invalide|"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    String Nom = Fichier(C.Nom, C.Contenu ? C.Contenu : "");
    // Fichier was needed for the parent folder only. The file goes, so the base is either created
    // afresh below or really absent.
    if (!C.Contenu) fs::remove(CheminFs(Nom));
    if (!C.Version.empty()) {
      auto Ecrite = test::NouvelleBase(CreerVersion(C.Version, u"VELTRAC"));
      TRef<IErreur> Erreur;
      Ecrite->Creer(Nom, {}, Erreur);
      ASSERT_FALSE(Erreur);
      Ecrite->Fermer(false, 0, nullptr, 0);
    }
    auto Base = test::NouvelleBase(CreerVersion({21, 0, 0, 15}, u"VELTRAC"));
    const TRef<TIHMQuestions> IHM = Creer<TIHMQuestions>();
    TGestionnaireFichier Gestionnaire(Nom, Base.get(), TRef<IIHMGestionFichier>(IHM.get()));
    // A refusal has to leave nothing behind: the read returns false, the manager holds no base,
    // and the base object is not loaded.
    EXPECT_FALSE(Gestionnaire.LireLaBase(false, {}));
    EXPECT_EQ(Gestionnaire.NetBase(), nullptr);
    EXPECT_FALSE(Base->EstChargee());
    EXPECT_EQ(IHM->FMessages, C.Message ? std::vector<String>{C.Message} : std::vector<String>{});
  }
}

TEST_F(GestionnaireFichier, FichiersManquantsOuvertsSurLeOuiSeulement) {
  // A base of the program's version whose notes file is gone; a base converted from an older
  // version is not asked.
  struct TCas {
    std::vector<Byte> Origine;
    TypeReponseQuestionFichier Reponse;
    bool Question, Abandon;
  };
  // Columns are origin version, answer, question expected, abandon expected. The last row would
  // also abandon on its No if it were asked, so it shows that an older origin skips the question
  // altogether.
  const TCas Cas[] = {{{22, 0, 0, 1}, RQF_Oui, true, false},
                      {{22, 0, 0, 1}, RQF_Non, true, true},
                      {{21, 0, 0, 15}, RQF_Non, false, false}};
  Integer N = 0;
  for (const TCas& C : Cas) {
    // The trace shows the index before the increment: trace 0 goes with folder m1.
    SCOPED_TRACE(N);
    const String Nom = Fichier("m" + std::to_string(++N) + "/ecole.vlt", "");
    fs::remove(CheminFs(Nom));
    auto Base = test::NouvelleBase(CreerVersion({22, 0, 0, 1}, u"VELTRAC"), true);
    Base->SetNomFichier(Nom, false);
    TRef<IErreur> Erreur;
    // Only the main file is created. The base counts two files, so the one never written is the "1
    // fichier(s)" of the expected question.
    Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
    ASSERT_FALSE(Erreur);
    Base->FermerFichiers();
    ASSERT_EQ(Base->NombreFichiers(), 2);
    Base->SetVersion(CreerVersion(C.Origine), true);
    Base->SetVersion(CreerVersion({22, 0, 0, 1}), false);
    const TRef<TIHMQuestions> IHM = Creer<TIHMQuestions>();
    IHM->FReponse = C.Reponse;
    TGestionnaireFichier Gestionnaire(Nom, Base.get(), TRef<IIHMGestionFichier>(IHM.get()));
    bool Abandon = false;
    try {
      Gestionnaire.TraiterApresLecture(false, {});
    } catch (const EExceptionAbandonLecture& E) {
      // The user has just answered No, so the abandon must carry the silent cause. Any other cause
      // leaves the flag false and fails the second case.
      Abandon = E.Cause() == ResterSilencieux;
    }
    EXPECT_EQ(Abandon, C.Abandon);
    EXPECT_EQ(IHM->FMessages, C.Question ? std::vector<String>{u"1 fichier(s) sont manquants, les données qu'ils contiennent "
                                                                u"ne seront pas présentes dans la base. \r\nÊtes-vous sûr de "
                                                                u"vouloir ouvrir la base ?|Base de données incomplète"}
                                         : std::vector<String>{});
    Base->Fermer(false, 0, nullptr, 0);
  }
}

// A work session that opens: the base has unsaved changes while it is open.
class TSessionOuvrable : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// Closing a changed base: Yes saves and closes, No closes without saving, Cancel keeps it open.
// With no prompts nobody can answer, so closing is refused and nothing is saved.
TEST_F(GestionnaireFichier, FermetureDUneBaseModifiee) {
  struct TCas {
    bool AvecIHM;
    TypeReponseQuestionFichier Reponse;
    bool Fermer, Enregistree;
  };
  // The answer in the last row is never used, as that manager is given no prompts.
  const TCas Cas[] = {{true, RQF_Oui, true, true}, {true, RQF_Non, true, false}, {true, RQF_Annuler, false, false},
                      {false, RQF_Oui, false, false}};
  Integer N = 0;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(N);
    const String Nom = Fichier("f" + std::to_string(++N) + "/ecole.vlt");
    auto Base = test::BaseEcrite(Nom);
    Base->Parametres()->FAnnee = 2099;
    // The new year is in memory only at this point, so these are the bytes before any save; a save
    // writes 2099 and makes the file differ.
    const TBytes Avant = test::LireOctetsFichier(Nom);
    const TRef<TIHMQuestions> IHM = Creer<TIHMQuestions>();
    IHM->FReponse = C.Reponse;
    // The prompts object exists even when it is not handed over, so the check at the end can show
    // that it received no question.
    TGestionnaireFichier Gestionnaire({}, Base.get(), C.AvecIHM ? TRef<IIHMGestionFichier>(IHM.get()) : TRef<IIHMGestionFichier>());
    // The session class has to be in place before Ouvrir, which is when the session is needed.
    Base->SetClasseSession(&TNetSessionDeTravail::Fabriquer<TSessionOuvrable>);
    // Without changes, closing goes on without a question.
    EXPECT_TRUE(Gestionnaire.ConfirmerFermeture(false));
    Base->Ouvrir();
    ASSERT_TRUE(Base->EstOuverte());
    EXPECT_EQ(Gestionnaire.ConfirmerFermeture(false), C.Fermer);
    EXPECT_EQ(test::LireOctetsFichier(Nom) != Avant, C.Enregistree);
    // Exactly one question is expected although closing was asked for twice: the first request,
    // before opening, must not have asked.
    EXPECT_EQ(IHM->FMessages, C.AvecIHM ? std::vector<String>{u"Voulez-vous enregistrer les modifications ?|"}
                                        : std::vector<String>{});
  }
}

TEST_F(GestionnaireFichier, SuppressionSelonExtensionEtAge) {
  struct TCas {
    const char* Nom;
    Integer Jours;
    const char16_t* Message;  // nullptr: deleted
  };
  // The limit is inclusive: a backup aged 15 days is refused and one aged 16 is deleted. The
  // upper-case .ARCH shows that case does not matter, .vlt has no minimum age, and .txt is refused
  // however old it is.
  const TCas Cas[] = {
      {"a/b.sauv", 15, u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables."},
      {"a/b.ARCH", 15, u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables."},
      {"a/b.sauv", 16, nullptr},
      {"a/b.vlt", 0, nullptr},
      {"a/b.txt", 30, u"Suppression impossible : Le nom de fichier n'est pas celui d'une base veltrac"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const String Nom = Fichier(C.Nom);
    JoursApresCreation(Nom, C.Jours);
    const String Resultat = Message([&] { FGestionnaire.SupprimerLaBase(Nom); });
    EXPECT_EQ(Resultat, C.Message ? String(C.Message) : String(u"(rien)"));
    EXPECT_EQ(fs::exists(CheminFs(Nom)), C.Message != nullptr);
    // The next case may use the same name, and its age is counted from creation, so it must start
    // from a new file.
    fs::remove_all(FDossier.Chemin() / "donnees" / "Bases de données" / "a");
  }
  // Fichier creates a/absente.vlt, and the added suffix makes the name a/absente.vltx.vlt: the
  // folder exists, the file does not. The next check has no folder either and gets a different
  // message.
  EXPECT_EQ(Message([&] { FGestionnaire.SupprimerLaBase(Fichier("a/absente.vlt") + u"x.vlt"); }),
            u"Suppression impossible : la base n'existe pas");
  EXPECT_EQ(Message([&] { FGestionnaire.SupprimerLaBase(FDossier.Texte("nulle/part/b.vlt")); }),
            u"Impossible de supprimer la base (répertoire inexistant)");
}

TEST_F(GestionnaireFichier, SuppressionDesAnnexesEtDuDossier) {
  // A backup goes with its companions; the live base of that name stays, so the folder too.
  const String Sauvegarde = Fichier("ecole/ecole.sauv");
  for (const char* Annexe : {"ecole/ecole.bak", "ecole/ecole.sem", "ecole/ecole.vlt"}) Fichier(Annexe);
  // The age rule looks at the backup named in the call; its companions have no date of their own
  // to satisfy here.
  JoursApresCreation(Sauvegarde, 16);
  FGestionnaire.SupprimerLaBase(Sauvegarde);
  const fs::path Dossier = FDossier.Chemin() / "donnees" / "Bases de données" / "ecole";
  EXPECT_FALSE(fs::exists(Dossier / "ecole.sauv"));
  EXPECT_FALSE(fs::exists(Dossier / "ecole.bak"));
  EXPECT_FALSE(fs::exists(Dossier / "ecole.sem"));
  EXPECT_TRUE(fs::exists(Dossier / "ecole.vlt"));

  // The last base of its folder takes the folder with it; a fixed folder of the server stays.
  FGestionnaire.SupprimerLaBase(Utf8VersString((Dossier / "ecole.vlt").string()));
  EXPECT_FALSE(fs::exists(Dossier));
  // This folder is registered under SAUVEGARDE in SetUp. It is left empty by the deletion, as the
  // school's folder was, yet it must remain.
  FDossier.Ecrire("sauvegardes/s.vlt", "x");
  FGestionnaire.SupprimerLaBase(FDossier.Texte("sauvegardes/s.vlt"));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "sauvegardes" / "s.vlt"));
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "sauvegardes"));
}

TEST_F(GestionnaireFichier, HorsDesDossiersDuServeurRien) {
  FDossier.Ecrire("ailleurs/b.vlt", "x");
  const String Nom = FDossier.Texte("ailleurs/b.vlt");
  EXPECT_NE(Message([&] { FGestionnaire.SupprimerLaBase(Nom); }).find(u"n'est pas dans un dossier du serveur"),
            String::npos);
  EXPECT_NE(Message([&] { FGestionnaire.RenommerLaBase(Nom, u"c.vlt"); }).find(u"n'est pas dans un dossier du serveur"),
            String::npos);
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "ailleurs" / "b.vlt"));
  // A link inside the bases' folder that leads outside is outside.
  fs::create_directory_symlink(FDossier.Chemin() / "ailleurs", FDossier.Chemin() / "donnees" / "Bases de données" / "lien");
  // The path reads as if it were under the bases' folder, and Fichier writes through the link into
  // "ailleurs". The refusal therefore depends on where the link leads, not on the text of the
  // path.
  EXPECT_NE(Message([&] { FGestionnaire.SupprimerLaBase(Fichier("lien/b.vlt")); }).find(u"dossier du serveur"),
            String::npos);
}

TEST_F(GestionnaireFichier, Renommage) {
  const String Base = Fichier("r/ecole.vlt", "base");
  Fichier("r/ecole.bak", "bak");
  // The call to Fichier also creates the backup that the rename at the end has to carry along.
  // Without this line the check on lycee.sauv fails.
  EXPECT_EQ(Message([&] { FGestionnaire.RenommerLaBase(Fichier("r/ecole.sauv"), u"x.sauv"); }),
            u"Le nom de fichier n'est pas celui d'une base veltrac");
  // A parent path, an absolute path, an empty name and ".." are each refused before anything
  // moves; the valid rename below still needs ecole.vlt in place.
  for (const char16_t* Mauvais : {u"../x.vlt", u"/tmp/x.vlt", u"", u".."})
    EXPECT_NE(Message([&] { FGestionnaire.RenommerLaBase(Base, Mauvais); }).find(u"n'est pas un nom de fichier"),
              String::npos)
        << StringVersUtf8(Mauvais);
  // One call renames the base and its companions: .vlt, .bak and .sauv all take the new stem, each
  // keeping its extension.
  FGestionnaire.RenommerLaBase(Base, u"lycee.vlt");
  const fs::path Dossier = FDossier.Chemin() / "donnees" / "Bases de données" / "r";
  EXPECT_FALSE(fs::exists(Dossier / "ecole.vlt"));
  EXPECT_TRUE(fs::exists(Dossier / "lycee.vlt"));
  EXPECT_TRUE(fs::exists(Dossier / "lycee.bak"));
  EXPECT_TRUE(fs::exists(Dossier / "lycee.sauv"));
}

TEST_F(GestionnaireFichier, SauvegardeRemplaceLAncienneOuLaGarde) {
  const String Nom = Fichier("s/ecole.vlt");
  auto Base = test::BaseEcrite(Nom);
  TGestionnaireFichier Gestionnaire({}, Base.get(), {});
  const fs::path Dossier = FDossier.Chemin() / "donnees" / "Bases de données" / "s";
  // Eight bytes of old content, so the size check below can tell a real copy of the base from the
  // file it replaced.
  FDossier.Ecrire((fs::path("donnees") / "Bases de données" / "s" / "ecole.sauv").string(), "ancienne");
  ASSERT_TRUE(Gestionnaire.EnregistrerFichierSauvegarde(true, false));
  // The copy of the base took the old backup's place.
  EXPECT_GT(fs::file_size(Dossier / "ecole.sauv"), fs::path("ancienne").string().size());
  EXPECT_FALSE(fs::exists(Dossier / "ecole.sauv.$$$"));

  // An old backup that cannot be replaced (a folder with content) stays; the copy goes.
  fs::remove(Dossier / "ecole.sauv");
  // A folder with content can be neither overwritten by a file nor removed by a plain delete,
  // which makes the replacement fail even for a user with full rights.
  fs::create_directories(Dossier / "ecole.sauv" / "dedans");
  EXPECT_FALSE(Gestionnaire.EnregistrerFichierSauvegarde(true, false));
  EXPECT_TRUE(fs::exists(Dossier / "ecole.sauv" / "dedans"));
  EXPECT_FALSE(fs::exists(Dossier / "ecole.sauv.$$$"));
}

TEST_F(GestionnaireFichier, MessagesDeVerrouillage) {
  // Absent is v/xabsent, a name never created in a folder that exists.
  const String A = Fichier("v/b.vlt"), B = Fichier("v/b.not"), Absent = Fichier("v/x") + u"absent";
  const String Base = u"/bases/b.vlt";
  auto LectureSeule = [](const String& N, bool AOui) {
    fs::permissions(CheminFs(N), AOui ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
  };
  using V = TGestionnaireResultatVerrouillageFichier;
  // The message depends on how many of the given files are concerned out of the total passed last:
  // 2 of 2 speaks of the whole base, 1 of 2 gives the fraction.
  EXPECT_EQ(V::MessageVerrouillage({A, B}, Base, 2), u"la base /bases/b.vlt est en cours d'utilisation.");
  EXPECT_EQ(V::MessageVerrouillage({A}, Base, 2), u"1/2 fichiers de la base /bases/b.vlt sont en cours d'utilisation.");
  LectureSeule(A, true);
  LectureSeule(B, true);
  EXPECT_EQ(V::MessageVerrouillage({A, B}, Base, 2), u"la base /bases/b.vlt est en lecture seule.");
  LectureSeule(B, false);
  // A is read-only and B writable here. Read-only wins over "in use", and the fraction counts the
  // read-only files alone.
  EXPECT_EQ(V::MessageVerrouillage({A, B}, Base, 2), u"1/2 fichiers de la base /bases/b.vlt sont en lecture seule.");
  // A is still read-only, yet the missing file decides the message: it comes before both other
  // causes and is named in full.
  EXPECT_EQ(V::MessageVerrouillage({Absent, A}, Base, 2),
            u"Vous ne possédez pas les droits permettant d'écrire le fichier " + Absent);
  LectureSeule(A, false);

  const TRef<V> Gestionnaire = Creer<V>();
  // The last argument makes the difference between refusal and fallback: with GOF_Aucun the
  // failure raises, while with GOF_LectureSeule the base can go on in read-only mode.
  EXPECT_THROW(Gestionnaire->EchecVerrouillage(nullptr, GOF_LectureEcriture, {}, GOF_Aucun), EExceptionVerrouillageFichier);
  EXPECT_NO_THROW(Gestionnaire->EchecVerrouillage(nullptr, GOF_LectureEcriture, {A}, GOF_LectureSeule));
}

// The drive kind is passed in, so remote and removable drives are covered without having any. A
// fixed drive gives a null result, meaning there is nothing to advise.
TEST(ResultatBaseSurLecteur, DistantAmovibleFixe) {
  const TRef<IResultat> Distant = TResultatBaseSurLecteurReseau::PourGenreLecteur(u"/srv/ecole/lycee.vlt", DRIVE_REMOTE);
  ASSERT_TRUE(Distant);
  const String Message = Distant->GetMessage();
  // The 33 characters run up to "est en" and show that the base is named by its file name, without
  // folder or extension.
  EXPECT_EQ(Message.substr(0, 33), u"La base en service \"lycee\" est en");
  EXPECT_NE(Message.find(u"sur le lecteur distant /"), String::npos);
  EXPECT_NE(Message.find(u".\r\nPour une utilisation optimale de VELTRAC"), String::npos);
  const TRef<IResultat> Amovible = TResultatBaseSurLecteurReseau::PourGenreLecteur(u"/media/cle/b.vlt", DRIVE_REMOVABLE);
  ASSERT_TRUE(Amovible);
  EXPECT_NE(Amovible->GetMessage().find(u"sur le disque amovible"), String::npos);
  // The advice is not an error, unlike the read-only backup result checked at the end.
  EXPECT_FALSE(Amovible->EstErreur());
  EXPECT_FALSE(TResultatBaseSurLecteurReseau::PourGenreLecteur(u"/var/b.vlt", DRIVE_FIXED));
  EXPECT_TRUE(Creer<TErrSauvegardeLectureSeule>()->EstErreur());
}

}  // namespace
}  // namespace qv
