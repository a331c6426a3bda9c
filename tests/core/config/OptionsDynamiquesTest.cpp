/*
 * Checks how a record of options travels between memory, an editable tree and an XML file. A
 * wrapper's Initialiser fills its property tree from the live record, numbered calls read or edit
 * that tree, and Valider copies it back; ToFile and ChargerDepuisFichier do the same journey
 * through a file named after the options. The live records, the two static hooks and the
 * QV_DOSSIER_OPTIONS variable are shared by the whole process, so the fixture resets them around
 * each test. Any change to a live record must come before Initialiser for the wrapper to see it.
 */
#include "core/config/OptionsDynamiques.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/objets/ObjetInterfacable.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/OptionsLibrairies.h"
#include "core/config/SauvegardeurXML.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {

// Ordinals run 0, 1, 2 in this order. The editor test relies on it: answering 2 selects cBleu, and
// the names handed to the editor come in the same order.
QV_ENUMERATION(TypeCouleurTest, cRouge, cVert, cBleu)
using TypeEnsembleTest = TypeEnsembleOctets<2>;

// One list, expanded with whatever OPTION and GROUPE the caller supplies; each OPTION gives type,
// field, default and description, and a GROUPE adds a level to the dotted path, as in
// groupe.sous.profond. The set's default stands in parentheses because the preprocessor would
// otherwise split its braces at the comma. Its first byte, 0x05, has bits 0 and 2 set, which is
// why the tests expect the text [0,2]. Adding a field here changes the counts and paths the tests
// compare.
#define QV_CHAMPS_OPTIONS_TEST(OPTION, GROUPE)                                                 \
  OPTION(Boolean, debug, false, u"mode debug")                                                 \
  GROUPE(groupe,                                                                               \
         OPTION(Integer, entier, -1, u"un entier")                                             \
         OPTION(Cardinal, cardinal, 64, u"un cardinal")                                        \
         OPTION(String, texte, u"défaut & <x>", u"un texte")                                   \
         GROUPE(sous, OPTION(Boolean, profond, true, u"profond")))                             \
  OPTION(TypeCouleurTest, couleur, cVert, u"une couleur")                                      \
  OPTION(TypeEnsembleTest, ensemble, (TypeEnsembleTest{0x05, 0x00}), u"un ensemble")           \
  OPTION(Int64, grand, 5, u"pas une option : type non pris en charge")                         \
  OPTION(double, reel, 1.5, u"pas une option non plus")

// The name given here also becomes the file's name: the tests look for "Options Test.xml".
QV_DECLARER_OPTIONS(TypeOptionsTest, u"Options Test", QV_CHAMPS_OPTIONS_TEST)

namespace {

namespace fs = std::filesystem;
using TP = TProprietes;
using TV = TProprietes::TypeValeurProp;

// The live record: every TOptionsWrapperTest is bound to this one object, so two wrappers in a
// test read and write the same values.
TypeOptionsTest GOptionsTest;

class TOptionsWrapperTest : public TOptionsWrapperRTTI<TypeOptionsTest> {
 public:
  // The second argument is a freshly built record, so the defaults come from the field list and
  // stay the same whatever GOptionsTest holds when the wrapper is made.
  TOptionsWrapperTest() { LierEnregistrement(&GOptionsTest, TypeOptionsTest{}); }
  // This text appears in parentheses in the question asked before a file is read, which
  // EnregistreEtRelu checks.
  String NomClasse() const override { return u"TOptionsWrapperTest"; }
};

// A wrapper bound by hand, with the kinds the declared records do not use.
struct TypeDemo {
  // Counted in days from 30/12/1899, with the time of day as the fraction: 45000.0 is 15/03/2023
  // at midnight.
  TDateTime Date = 45000.0;
  Int64 Grand = -7;
  long double Reel = 0.5L;
  // May be null. When it holds a tree, that tree's properties become options below the field's
  // name, such as Arbre.x.
  std::unique_ptr<TProprietes> Arbre;
};
TypeDemo GDemo;

class TOptionsWrapperDemo : public TOptionsWrapper {
 public:
  // With no declared field list to supply a name, it is set here; it makes the file Demo.xml.
  TOptionsWrapperDemo() { SetNomOptions(u"Demo"); }
  // The same list of bindings serves every mode, since AMode is simply passed on, so a variable
  // needs only one line here. The defaults repeat the initialisers of TypeDemo and the values
  // reset in SetUp; a change to one has to be made in all three places.
  void BindOptions(TypeModeLiaison AMode) override {
    AddSubTree(u"MesOptions");
    Bind(u"MesOptions.Date", GDemo.Date, 45000.0, u"une date", AMode);
    Bind(u"MesOptions.Grand", GDemo.Grand, Int64(-7), u"un grand entier", AMode);
    Bind(u"Reel", GDemo.Reel, 0.5L, u"un réel", AMode);
    Bind(u"Arbre", GDemo.Arbre, nullptr, u"un arbre", AMode);
  }
};

// Plays the user's part in an edit: it records what the wrapper asked and answers at once with the
// value and the confirmation the test has prepared.
class TEditeurTest : public TObjetInterfacable, public IOptionSaisiesDiverses {
  QV_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
 public:
  TEditeurTest() : TObjetInterfacable(true) {}
  // AValeur is overwritten even when the answer is a refusal. That lets a test show that the
  // wrapper drops the new value because of the returned false, and not because nothing was
  // proposed.
  Boolean SaisirValeur(TV& AValeur, const String& ATitre, const std::vector<String>& ANomsEnum, void*) override {
    ++FAppels;
    FTitre = ATitre;
    FNoms = ANomsEnum;
    AValeur = TV::DepuisInteger(FNouvelle);
    return FConfirmer;
  }
  int FAppels = 0;
  String FTitre;
  std::vector<String> FNoms;
  // Always handed back as an Integer, so for an enumeration it is the ordinal of the wanted name.
  Integer FNouvelle = 0;
  bool FConfirmer = true;
};

using essai::EcrireFichier;
using essai::LireFichier;

// Option files go to a temporary folder; the live records and the hooks are restored after.
class Options : public ::testing::Test {
 protected:
  // The records are globals and keep what the previous test left in them, hence the reset before
  // anything is bound. The folder variable is set here too, before any wrapper works out its
  // file's path.
  void SetUp() override {
    setenv("QV_DOSSIER_OPTIONS", Dossier.Chemin().c_str(), 1);
    GOptionsTest = TypeOptionsTest{};
    GDemo.Date = 45000.0;
    GDemo.Grand = -7;
    GDemo.Reel = 0.5L;
    GDemo.Arbre.reset();
    OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;
    OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
    // The hook captures the fixture, so it must not outlive it; TearDown removes it. Reponse is
    // read at each question, so a test can change it after SetUp.
    TOptionsWrapper::DefinirConfirmationLecture([this](const String& AQuestion) {
      Questions.push_back(AQuestion);
      return Reponse;
    });
    TOptionsWrapper::DefinirSignalementErreur([this](const String& AMessage) { Erreurs.push_back(AMessage); });
  }
  // Runs even after a failed ASSERT, so neither the hooks nor the altered library records leak
  // into the next test.
  void TearDown() override {
    unsetenv("QV_DOSSIER_OPTIONS");
    TOptionsWrapper::DefinirConfirmationLecture(nullptr);
    TOptionsWrapper::DefinirSignalementErreur(nullptr);
    OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;
    OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
  }
  fs::path Fichier(const char* ANom) const { return Dossier.Chemin() / ANom; }
  // The body is inserted as it stands, without escaping, so callers can write malformed or
  // unexpected elements on purpose.
  std::string Document(const std::string& ACorps) const {
    return "<?xml version=\"1.0\"?>\n<Options>" + ACorps + "</Options>";
  }

  // A new fixture object is built for each test, so each one starts with its own folder and empty
  // lists of questions and errors.
  DossierTemporaire Dossier;
  std::vector<String> Questions, Erreurs;
  bool Reponse = true;
};

std::vector<String> Identifiants(const TOptionsWrapper& W) {
  std::vector<String> R;
  for (Integer I = 0; I < W.GetNbOptions(); ++I) R.push_back(W.GetIdentifiantOptionNumero(I));
  return R;
}

// Looks the number up by path, because numbers follow the order of the tree and shift when an
// option is added. A missing path records a failure without stopping the test, which then goes on
// with -1.
Integer NumeroDe(const TOptionsWrapper& W, StringView AChemin) {
  for (Integer I = 0; I < W.GetNbOptions(); ++I)
    if (W.GetIdentifiantOptionNumero(I) == AChemin) return I;
  ADD_FAILURE() << "option absente : " << StringVersUtf8(AChemin);
  return -1;
}

TEST_F(Options, LesChampsDeclaresDonnentLesChemins) {
  TOptionsWrapperTest W;
  EXPECT_EQ(W.NomOptions(), u"Options Test");
  // Int64 and double fields are declared in the record but are not options.
  ASSERT_EQ(W.Options().size(), 9u);
  W.Initialiser();
  // The order is that of the paths, not of the declaration: couleur comes before debug although it
  // is declared after it, and cardinal before entier.
  EXPECT_EQ(Identifiants(W), (std::vector<String>{u"couleur", u"debug", u"ensemble", u"groupe.cardinal", u"groupe.entier",
                                                  u"groupe.sous.profond", u"groupe.texte"}));
  EXPECT_EQ(W.NbOptions(), 7);
  EXPECT_EQ(W.GetDescriptionOptionNumero(NumeroDe(W, u"groupe.sous.profond")), u"profond");
  EXPECT_FALSE(W.ValeurOptions().ProprieteExiste(u"grand"));
  String Chemin;
  TV V;
  // Past the last of the seven options the call must not throw, and Chemin, empty at the start,
  // stays empty.
  W.GetOptionNumero(99, Chemin, V);
  EXPECT_TRUE(Chemin.empty());
}

TEST_F(Options, TypesValeursEtValeursParDefaut) {
  // Set before Initialiser, which takes the current values from the record; these two are the only
  // ones the table below expects to differ from their defaults.
  GOptionsTest.groupe.entier = 12;
  GOptionsTest.couleur = cBleu;
  TOptionsWrapperTest W;
  W.Initialiser();
  struct TCas {
    const char16_t* Chemin;
    const char16_t* Type;
    const char16_t* Valeur;
    bool ParDefaut;
  };
  const TCas Cas[] = {
      {u"couleur", u"TypeCouleurTest", u"cBleu", false},
      {u"debug", u"Boolean", u"FALSE", true},
      {u"ensemble", u"Set", u"[0,2]", true},
      {u"groupe.cardinal", u"Cardinal", u"64", true},
      {u"groupe.entier", u"Integer", u"12", false},
      {u"groupe.sous.profond", u"Boolean", u"TRUE", true},
      {u"groupe.texte", u"STRING", u"défaut & <x>", true},
  };
  for (const TCas& C : Cas) {
    const Integer N = NumeroDe(W, C.Chemin);
    EXPECT_EQ(W.GetTypeOptionNumero(N), C.Type) << StringVersUtf8(C.Chemin);
    EXPECT_EQ(W.GetValeurOptionNumero(N), C.Valeur) << StringVersUtf8(C.Chemin);
    EXPECT_EQ(W.EstValeurParDefautOptionNumero(N), C.ParDefaut) << StringVersUtf8(C.Chemin);
  }
  // Validating writes the tree back into the live record.
  W.AffecterValeurParDefautAOptionNumero(NumeroDe(W, u"groupe.entier"));
  W.Valider();
  // Only entier was put back to its default; couleur returns with the value it had in the tree, so
  // validating does not reset the other options.
  EXPECT_EQ(GOptionsTest.groupe.entier, -1);
  EXPECT_EQ(GOptionsTest.couleur, cBleu);
  // A wrapper that was not initialised has no default.
  TOptionsWrapperTest Vide;
  // Puts one property in the tree by hand, so number 0 exists and the two exceptions can only come
  // from the missing default.
  Vide.ValeurOptions().Ajouter(u"debug", TV::DepuisBoolean(true));
  EXPECT_THROW(Vide.EstValeurParDefautOptionNumero(0), EExceptionProprieteInexistante);
  EXPECT_THROW(Vide.AffecterValeurParDefautAOptionNumero(0), EExceptionProprieteInexistante);
}

TEST_F(Options, EditionDesOptions) {
  TOptionsWrapperTest W;
  W.Initialiser();
  TRef<TEditeurTest> Editeur = Creer<TEditeurTest>();
  W.SetOptionSaisiesDiverses(TRef<IOptionSaisiesDiverses>(Editeur.get()));
  // A Boolean is toggled without the editor.
  const Integer Debug = NumeroDe(W, u"debug");
  // The default is FALSE, so one toggle gives TRUE.
  EXPECT_TRUE(W.EditerOptionNumero(Debug, nullptr));
  EXPECT_EQ(Editeur->FAppels, 0);
  EXPECT_EQ(W.GetValeurOptionNumero(Debug), u"TRUE");
  EXPECT_FALSE(W.EstValeurParDefautOptionNumero(Debug));
  // Any other kind goes to the editor, with its caption and the enumeration's names.
  Editeur->FNouvelle = 2;
  EXPECT_TRUE(W.EditerOptionNumero(NumeroDe(W, u"couleur"), nullptr));
  EXPECT_EQ(Editeur->FAppels, 1);
  EXPECT_EQ(Editeur->FTitre, u"Modification de couleur (TypeCouleurTest)");
  EXPECT_EQ(Editeur->FNoms, (std::vector<String>{u"cRouge", u"cVert", u"cBleu"}));
  EXPECT_EQ(W.GetValeurOptionNumero(NumeroDe(W, u"couleur")), u"cBleu");
  // Refused by the user: nothing changes.
  Editeur->FConfirmer = false;
  // Ordinal 0 is cRouge: had the refusal been ignored, the next check would read cRouge instead of
  // cBleu.
  Editeur->FNouvelle = 0;
  W.EditerOptionNumero(NumeroDe(W, u"couleur"), nullptr);
  EXPECT_EQ(W.GetValeurOptionNumero(NumeroDe(W, u"couleur")), u"cBleu");
  W.Valider();
  EXPECT_TRUE(GOptionsTest.debug);
  EXPECT_EQ(GOptionsTest.couleur, cBleu);
}

TEST_F(Options, EnregistreEtRelu) {
  // Every option gets a value other than its default, so one lost in the file would show up as a
  // difference after the reset.
  GOptionsTest.debug = true;
  GOptionsTest.groupe.entier = -42;
  // Above 2147483647, so it survives only if it is written and read as unsigned.
  GOptionsTest.groupe.cardinal = 4000000000u;
  // Quotes, markup characters and accents need correct escaping and encoding. The line break
  // matters too: an XML parser turns a literal CR LF into LF, so the CR comes back only if it was
  // written as a character reference.
  GOptionsTest.groupe.texte = u"Élève \"x\" & <y>\r\nligne";
  GOptionsTest.groupe.sous.profond = false;
  GOptionsTest.couleur = cRouge;
  // The first byte is empty and the second has its lowest and highest bits set, so handling only
  // the first byte would give an empty set.
  GOptionsTest.ensemble = {0x00, 0x81};
  {
    TOptionsWrapperTest W;
    W.Initialiser();
    W.ToFile();
  }
  EXPECT_EQ(fs::path(StringVersUtf8(TOptionsWrapperTest().FichierSauvegarde())), Fichier("Options Test.xml"));
  ASSERT_TRUE(fs::exists(Fichier("Options Test.xml")));
  // The expected values are kept aside, since the live record is reset and then filled again by
  // the load.
  const TypeOptionsTest Enregistre = GOptionsTest;
  GOptionsTest = TypeOptionsTest{};
  GOptionsTest.grand = 99;  // not an option: kept as it is
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperTest>();
  EXPECT_EQ(GOptionsTest.debug, Enregistre.debug);
  EXPECT_EQ(GOptionsTest.groupe.entier, Enregistre.groupe.entier);
  EXPECT_EQ(GOptionsTest.groupe.cardinal, Enregistre.groupe.cardinal);
  EXPECT_EQ(GOptionsTest.groupe.texte, Enregistre.groupe.texte);
  EXPECT_EQ(GOptionsTest.groupe.sous.profond, Enregistre.groupe.sous.profond);
  EXPECT_EQ(GOptionsTest.couleur, Enregistre.couleur);
  EXPECT_EQ(GOptionsTest.ensemble, Enregistre.ensemble);
  EXPECT_EQ(GOptionsTest.grand, 99);
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_NE(Questions[0].find(u"(TOptionsWrapperTest)"), String::npos);
  EXPECT_TRUE(Erreurs.empty());
  EXPECT_TRUE(fs::exists(Fichier("Options Test.xml")));
  // The file is the documented form.
  const std::string Contenu = LireFichier(Fichier("Options Test.xml"));
  EXPECT_NE(Contenu.find("<Options>"), std::string::npos);
  EXPECT_NE(Contenu.find("<Proprietes nom=\"groupe\">"), std::string::npos);
  // True is stored as -1, which is also the form the hand-written documents in these tests use.
  EXPECT_NE(Contenu.find("<Boolean nom=\"debug\" val=\"-1\"/>"), std::string::npos);
  // Deleting it brings the defaults back at the next start.
  EXPECT_TRUE(TOptionsWrapperTest().DeleteFile());
  // The first call removed the file, so the second finds nothing to delete and answers false.
  EXPECT_FALSE(TOptionsWrapperTest().DeleteFile());
}

TEST_F(Options, SansFichierLesValeursParDefaut) {
  InitialiserOptionsLibrairies();
  InitialiserOptionsCommunProduits();
  TOptionsWrapperLibrairies W;
  W.Initialiser();
  for (Integer I = 0; I < W.GetNbOptions(); ++I) EXPECT_TRUE(W.EstValeurParDefautOptionNumero(I)) << I;
  EXPECT_EQ(OptionsLibrairiesCourantes.resultatbase.profondeurpileappels, -1);
  EXPECT_EQ(OptionsLibrairiesCourantes.reseau.TaillePaquetsFlux, 64u);
  EXPECT_TRUE(OptionsLibrairiesCourantes.xi.IgnoreCheckCurrent);
  EXPECT_EQ(OptionsCommunProduitsCourantes.SMS.PortServeurTest, 80);
  EXPECT_EQ(OptionsCommunProduitsCourantes.NotifiantReseau.Seuil, 20);
  EXPECT_EQ(OptionsCommunProduitsFichiersInternetCourantes.Offuscateur.MaxCaracteresLigne, 8000);
  // With no file in the folder there is nothing to confirm, so the question hook is never called.
  EXPECT_TRUE(Questions.empty());
}

TEST_F(Options, LesTroisEnregistrementsDeLaBibliotheque) {
  struct TCas {
    std::unique_ptr<TOptionsWrapper> W;
    const char16_t* Nom;
    Integer Nb;
  };
  // The last column is the number of options in each record; it has to follow when a field is
  // added or removed.
  TCas Cas[] = {
      {std::make_unique<TOptionsWrapperLibrairies>(), u"Options Librairies", 17},
      {std::make_unique<TOptionsWrapperCommunProduits>(), u"Options CommunProduits", 31},
      {std::make_unique<TOptionsWrapperCommunProduitsFichiersInternet>(), u"Options CommunProduits Fichiers Internet", 11},
  };
  for (TCas& C : Cas) {
    C.W->Initialiser();
    EXPECT_EQ(C.W->NomOptions(), C.Nom);
    EXPECT_EQ(C.W->GetNbOptions(), C.Nb) << StringVersUtf8(C.Nom);
  }
  TOptionsWrapper& L = *Cas[0].W;
  EXPECT_EQ(L.GetDescriptionOptionNumero(NumeroDe(L, u"resultatbase.profondeurpileappels")),
            u"Profondeur pile d'appels (-1 pour tracer la pile complète)");
  OptionsLibrairiesCourantes.assertions.asm_int_3 = cAssertAsmInt3;
  // The wrapper already holds a tree from the loop above; a second Initialiser is needed for it to
  // take up the value just set in the live record.
  L.Initialiser();
  EXPECT_EQ(L.GetValeurOptionNumero(NumeroDe(L, u"assertions.asm_int_3")), u"cAssertAsmInt3");
  EXPECT_EQ(L.GetTypeOptionNumero(NumeroDe(L, u"assertions.asm_int_3")), u"TypeOptionAssert");
  EXPECT_EQ(L.GetValeurOptionNumero(NumeroDe(L, u"xi.IgnoreCheckCurrent")), u"TRUE");
}

TEST_F(Options, UnFichierNeChangeQueSesOptions) {
  EcrireFichier(Fichier("Options Librairies.xml"),
                Document("<Proprietes nom=\"xi\"><Boolean nom=\"verifindexes\" val=\"-1\"/></Proprietes>"));
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  // The expected record is the defaults plus the single option named in the file.
  TypeOptionsLibrairies Attendu = OptionsLibrairiesParDefaut;
  Attendu.xi.verifindexes = true;
  TOptionsWrapperLibrairies Lu, Voulu;
  Lu.Initialiser();
  // A wrapper reads only the live record, so the expected values are lent to it while Voulu fills
  // its tree. The loaded values are then put back, and the last check of the test depends on that.
  const TypeOptionsLibrairies Sauve = OptionsLibrairiesCourantes;
  OptionsLibrairiesCourantes = Attendu;
  Voulu.Initialiser();
  OptionsLibrairiesCourantes = Sauve;
  ASSERT_EQ(Lu.GetNbOptions(), Voulu.GetNbOptions());
  for (Integer I = 0; I < Lu.GetNbOptions(); ++I)
    EXPECT_EQ(Lu.GetValeurOptionNumero(I), Voulu.GetValeurOptionNumero(I)) << StringVersUtf8(Lu.GetIdentifiantOptionNumero(I));
  EXPECT_TRUE(OptionsLibrairiesCourantes.xi.verifindexes);
}

TEST_F(Options, UnFichierRefuseEstSupprimeEtSignale) {
  const fs::path Secret = Fichier("secret.txt");
  // The target of the external entity in the last case; its text must not turn up in the reported
  // error.
  EcrireFichier(Secret, "CONTENU-SECRET");
  struct TCas {
    std::string Contenu;
    const char16_t* Raison;
  };
  // The first two cases carry a valid debug element before the fault, so the check that debug is
  // still false shows that nothing is applied until the whole document has been read. The others
  // are an empty file and a document with a DOCTYPE, refused whatever it declares.
  const TCas Cas[] = {
      {Document("<Boolean nom=\"debug\" val=\"-1\"/><Inconnu nom=\"x\"/>"), u"Tag de type inconnu : Inconnu"},
      {"<Options><Boolean nom=\"debug\" val=\"-1\"></Options>", u"mal formé"},
      {"", u"mal formé"},
      {"<?xml version=\"1.0\"?><!DOCTYPE Options [<!ENTITY x SYSTEM \"file://" + Secret.string() +
           "\">]><Options><String nom=\"texte\">&x;</String></Options>",
       u"DOCTYPE"},
  };
  for (const TCas& C : Cas) {
    // The hook only appends, so the list is emptied for each case to make the count of one
    // meaningful.
    Erreurs.clear();
    GOptionsTest = TypeOptionsTest{};
    EcrireFichier(Fichier("Options Test.xml"), C.Contenu);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperTest>();
    EXPECT_FALSE(fs::exists(Fichier("Options Test.xml"))) << C.Contenu;
    ASSERT_EQ(Erreurs.size(), 1u) << C.Contenu;
    EXPECT_NE(Erreurs[0].find(C.Raison), String::npos) << StringVersUtf8(Erreurs[0]);
    EXPECT_EQ(Erreurs[0].find(u"SECRET"), String::npos);
    // Nothing was validated: the record keeps its defaults.
    EXPECT_FALSE(GOptionsTest.debug);
    EXPECT_EQ(GOptionsTest.groupe.texte, u"défaut & <x>");
  }
  // A value of another kind: the options validated before it stay.
  EcrireFichier(Fichier("Options Test.xml"),
                Document("<Boolean nom=\"debug\" val=\"-1\"/><Proprietes nom=\"groupe\"><Boolean nom=\"entier\" "
                         "val=\"-1\"/></Proprietes>"));
  // This document is well formed and its tags are known; it fails later, when the Boolean meets
  // the Integer bound to groupe.entier. The file is deleted all the same.
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperTest>();
  EXPECT_FALSE(fs::exists(Fichier("Options Test.xml")));
  EXPECT_NE(Erreurs.back().find(u"Type mismatch"), String::npos);
  EXPECT_EQ(GOptionsTest.couleur, cVert);
  EXPECT_EQ(GOptionsTest.groupe.entier, -1);
}

TEST_F(Options, LectureNonConfirmee) {
  Reponse = false;
  EcrireFichier(Fichier("Options Test.xml"), Document("<Boolean nom=\"debug\" val=\"-1\"/>"));
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperTest>();
  EXPECT_EQ(Questions.size(), 1u);
  EXPECT_FALSE(GOptionsTest.debug);
  // Declining leaves the file in place, unlike a refused file, so the question can be asked again
  // at the next load.
  EXPECT_TRUE(fs::exists(Fichier("Options Test.xml")));
}

// A date before 1899-12-30 counts its time of day forward; a value that is no date is shown as
// a number.
TEST_F(Options, DatesAffichees) {
  // -1.25 is day -1, 29/12/1899, with a quarter of a day counted forward, so 06:00 that day; plain
  // rounding down would give the 28th. 2958465.5 is noon on the last day of year 9999, and 1.0e7
  // lies beyond it, so it is shown as a number.
  const std::pair<TDateTime, String> Cas[] = {
      {-1.25, u"29/12/1899"}, {2958465.5, u"31/12/9999"}, {1.0e7, u"10000000"}};
  for (const auto& [Valeur, Attendu] : Cas) {
    GDemo.Date = Valeur;
    // A new wrapper for each value, filled after GDemo.Date has been set.
    TOptionsWrapperDemo W;
    W.Initialiser();
    EXPECT_EQ(W.GetValeurOptionNumero(NumeroDe(W, u"MesOptions.Date")), Attendu) << static_cast<double>(Valeur);
  }
}

TEST_F(Options, LiaisonALaMain) {
  GDemo.Arbre = std::make_unique<TProprietes>();
  GDemo.Arbre->Ajouter(u"x", TV::DepuisInteger(1));
  TOptionsWrapperDemo W;
  W.Initialiser();
  // The hand-made tree's property x appears as Arbre.x, sorted with the options bound directly.
  EXPECT_EQ(Identifiants(W), (std::vector<String>{u"Arbre.x", u"MesOptions.Date", u"MesOptions.Grand", u"Reel"}));
  EXPECT_EQ(W.GetTypeOptionNumero(NumeroDe(W, u"MesOptions.Date")), u"TDateTime");
  EXPECT_EQ(W.GetValeurOptionNumero(NumeroDe(W, u"MesOptions.Date")), u"15/03/2023");
  EXPECT_EQ(W.GetValeurOptionNumero(NumeroDe(W, u"MesOptions.Grand")), u"-7");
  // The text uses a decimal comma, whereas the val attribute in the file below uses a point.
  EXPECT_EQ(W.GetValeurOptionNumero(NumeroDe(W, u"Reel")), u"0,5");
  // A date-time element sets the variable bound to it.
  EcrireFichier(Fichier("Demo.xml"),
                Document("<Proprietes nom=\"MesOptions\"><TDateTime nom=\"Date\" val=\"45292.5\"/></Proprietes>"
                         "<Proprietes nom=\"Arbre\"><Integer nom=\"y\" val=\"2\"/></Proprietes>"));
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDemo>();
  // 45292.5 is noon on 01/01/2024: the half day is kept, although the displayed text shows only
  // the date.
  EXPECT_EQ(GDemo.Date, 45292.5);
  // Absent from the file, so it keeps its value.
  EXPECT_EQ(GDemo.Grand, -7);
  ASSERT_TRUE(GDemo.Arbre);
  EXPECT_EQ(GDemo.Arbre->Get(u"y", 0), 2);
  // The tree read from the file replaces the old one instead of being merged with it: y is there
  // and x is gone.
  EXPECT_FALSE(GDemo.Arbre->ProprieteExiste(u"x"));
  EXPECT_TRUE(Erreurs.empty());
}

TEST_F(Options, DossierDesOptions) {
  // The folder comes back with a final slash, ready for a file name to be appended.
  EXPECT_EQ(TOptionsWrapper::DossierOptions(), Utf8VersString(Dossier.Chemin().string() + "/"));
  unsetenv("QV_DOSSIER_OPTIONS");
  // By default, the executable's folder.
  const fs::path Executable = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(TOptionsWrapper::DossierOptions(), Utf8VersString(Executable.parent_path().string() + "/"));
  // A folder given by QV_DOSSIER_OPTIONS is taken as it stands: saving into one that does not
  // exist fails and creates nothing.
  const fs::path Absent = Dossier.Chemin() / "absent";
  setenv("QV_DOSSIER_OPTIONS", Absent.c_str(), 1);
  EXPECT_EQ(TOptionsWrapper::DossierOptions(), Utf8VersString(Absent.string() + "/"));
  TOptionsWrapperTest W;
  W.Initialiser();
  // Saving reports its failure to the caller by an exception, whereas a failed load goes to the
  // error hook.
  EXPECT_THROW(W.ToFile(), EExceptionXML);
  EXPECT_FALSE(fs::exists(Absent));
}

}  // namespace
}  // namespace qv
