/*
 * Checks how program texts are replaced by translations: the binary module format that carries
 * them, the table that indexes them by key and by resource identifier, the CHAINES and DRC texts
 * that fill it, and the dictionary behind Texte. A typical test writes a module into its own
 * folder, attaches it to the program, then asks for a text; the first request on the main thread
 * builds the dictionary from what is attached. The attached module, the DRC file name, the
 * dictionary and the installed translator are shared by the whole process, so the fixture sets
 * them up anew before each test.
 */
#include "core/config/Traduction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/base/GenerationTraductions.h"
#include "core/config/HooksTraduction.h"
#include "core/systeme/ModulesRessources.h"
#include "core/base/Unicode.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {

// The name of a string is also its key in CHAINES, matched in any case; the French text is the
// answer when no translation is found.
QV_RESOURCESTRING(STestTraductionSalut, u"Bonjour")
QV_RESOURCESTRING(STestTraductionAbsente, u"Texte français seulement")
QV_RESOURCESTRING(STestTraductionFormat, u"%d élèves")

namespace {

namespace fs = std::filesystem;

using essai::Chemin;

TRessourceModule Ressource(std::string ANom, std::string_view ADonnees) {
  return {std::move(ANom), TBytes(ADonnees.begin(), ADonnees.end())};
}

void EcrireModule(const fs::path& AChemin, const TContenuModuleDeRessources& AContenu) {
  TFileStream Flux(Chemin(AChemin), fmCreate);
  EcrireModuleDeRessources(Flux, AContenu);
}

TBytes OctetsModule(const TContenuModuleDeRessources& AContenu) {
  TMemoryStream Flux;
  EcrireModuleDeRessources(Flux, AContenu);
  return Flux.Octets();
}

// A CHAINES text in the form the language modules use.
std::string Chaines(std::initializer_list<std::pair<std::string, std::string>> AEntrees) {
  std::string R = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n";
  for (const auto& [Cle, Valeur] : AEntrees) R += "  <chaine cle=\"" + Cle + "\">" + Valeur + "</chaine>\r\n";
  return R + "</chaines>\r\n";
}

// Each test starts with the program bare: no language module attached, no dictionary held.
class Traduction : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hooks are installed again because an earlier test may have removed the translator. The
    // folder is named after the running test and emptied, so files left by an earlier run cannot
    // be picked up.
    InitialiserHooksTraduction();
    Remettre();
    const char* Env = std::getenv("QV_TEST_TMP");
    FDossier = fs::path(Env ? Env : ::testing::TempDir()) / "traduction" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { Remettre(); }

  static void Remettre() {
    // The handle has to be read before the program is pointed back at itself, or the attached
    // module could no longer be found and released. Modules a test loaded without attaching are
    // not seen here; the test frees those.
    const THandleModule Attache = InstanceRessources(HInstancePrincipal);
    if (Attache != HInstancePrincipal) LibererModule(Attache);
    DefinirInstanceRessources(HInstancePrincipal, HInstancePrincipal);
    TSingletonDictionnaireTraductions::DefinirNomFichierDRC(u"");
    TSingletonDictionnaireTraductions::Reinitialiser();
  }

  // Loads a module file holding the resources and answers its handle.
  THandleModule Module(const std::string& ANom, const TContenuModuleDeRessources& AContenu) {
    EcrireModule(FDossier / ANom, AContenu);
    return ChargerModuleCommeDonnees(Chemin(FDossier / ANom));
  }
  // Attaches a module to the program, as a language change does.
  THandleModule Attacher(const TContenuModuleDeRessources& AContenu) {
    // The file name is fixed and the new handle replaces the earlier one, so a test that attaches
    // twice calls Remettre in between.
    const THandleModule H = Module("langue.lng", AContenu);
    DefinirInstanceRessources(HInstancePrincipal, H);
    return H;
  }

  fs::path FDossier;
};

// ---------------------------------------------------------------------------------------------
// The resource module file

TEST_F(Traduction, ModuleRelEtRessourcesParNomSansCasse) {
  const TContenuModuleDeRessources Contenu = {Ressource("CHAINES", "abc"), Ressource("Drc", ""),
                                              Ressource("x_1", std::string(70000, 'z'))};
  const TBytes Octets = OctetsModule(Contenu);
  // The header as the format says: signature, version 1, three resources, then "CHAINES".
  ASSERT_GE(Octets.size(), 20u);
  // Bytes 8 and 9 hold the version and 10 and 11 the count, low byte first. Byte 12 is the length
  // of the first name, which fills 13 to 19, and the data size starts at 20.
  EXPECT_EQ(std::string(Octets.begin(), Octets.begin() + 8), "QVMODRES");
  EXPECT_EQ(Octets[8], 1);
  EXPECT_EQ(Octets[9], 0);
  EXPECT_EQ(Octets[10], 3);
  EXPECT_EQ(Octets[12], 7);
  EXPECT_EQ(std::string(Octets.begin() + 13, Octets.begin() + 20), "CHAINES");
  EXPECT_EQ(Octets[20], 3);  // data size, little-endian

  const THandleModule H = Module("module.lng", Contenu);
  EXPECT_NE(H, HInstancePrincipal);
  ASSERT_TRUE(ChercherRessource(H, "chaines"));
  EXPECT_EQ(*ChercherRessource(H, "chaines"), (TBytes{'a', 'b', 'c'}));
  // 70000 does not fit in 16 bits, so this size comes back right only if more than two size bytes
  // are written and read.
  EXPECT_EQ(ChercherRessource(H, "X_1")->size(), 70000u);
  // An empty resource differs from a missing one: DRC is found and holds no bytes, while the
  // lookup of AUTRE finds nothing.
  ASSERT_TRUE(ChercherRessource(H, "DRC"));
  EXPECT_TRUE(ChercherRessource(H, "DRC")->empty());
  EXPECT_FALSE(ChercherRessource(H, "AUTRE"));
  EXPECT_FALSE(ChercherRessource(HInstancePrincipal, "CHAINES"));
  EXPECT_EQ(NomFichierModule(H), Chemin(FDossier / "module.lng"));

  const auto Gardee = ChercherRessource(H, "CHAINES");
  EXPECT_TRUE(LibererModule(H));
  EXPECT_FALSE(LibererModule(H));
  EXPECT_FALSE(LibererModule(HInstancePrincipal));
  EXPECT_FALSE(ChercherRessource(H, "CHAINES"));
  EXPECT_EQ(Gardee->size(), 3u);  // what was handed out stays readable
}

TEST_F(Traduction, ModuleMalFormeRefuseAvecSaRegle) {
  // Bon is 40 bytes long: 12 of header, 18 for CHAINES (1 length, 7 name, 4 size, 6 data) and 10
  // for DRC. The positions patched below and those quoted in the messages come from this layout.
  const TBytes Bon = OctetsModule({Ressource("CHAINES", "abcdef"), Ressource("DRC", "xy")});
  auto Modifie = [&](size_t APosition, std::initializer_list<Byte> AOctets) {
    TBytes R = Bon;
    std::copy(AOctets.begin(), AOctets.end(), R.begin() + static_cast<std::ptrdiff_t>(APosition));
    return R;
  };
  TBytes EnTrop = Bon;
  EnTrop.push_back(0);
  // Offset 22 is the second name: 12 bytes of header, 9 for the whole ABC resource, then a length
  // byte. XYZ becomes abc, which clashes with ABC because names are compared without case.
  TBytes Double = OctetsModule({Ressource("ABC", "1"), Ressource("XYZ", "2")});
  std::copy_n("abc", 3, Double.begin() + 22);
  TBytes TropGrande = Bon;  // the first resource claims 32 MiB + 1
  // Low byte first, 1, 0, 0, 2 read as 0x02000001 = 33554433, one more than the limit. The file is
  // far shorter than that, so the limit has to be checked before the bytes that remain.
  TropGrande[20] = 1;
  TropGrande[21] = 0;
  TropGrande[22] = 0;
  TropGrande[23] = 2;
  // The whole message is compared, not just the exception type. A bad name is reported at its
  // length byte, position 12, even when the wrong character is at 13. A count of 3 with two
  // resources present sends the reader to position 40, the end of the file.
  const struct {
    TBytes Octets;
    const char* Regle;
  } Cas[] = {
      {Modifie(0, {'X'}), "signature absente"},
      {Modifie(8, {2}), "version 2 non gérée"},
      {Modifie(10, {0}), "nombre de ressources 0 hors des limites (1 à 64)"},
      {Modifie(10, {65}), "nombre de ressources 65 hors des limites (1 à 64)"},
      {Modifie(12, {0}), "nom de ressource incorrect à la position 12"},
      {Modifie(12, {33}), "nom de ressource incorrect à la position 12"},
      {Modifie(13, {'-'}), "nom de ressource incorrect à la position 12"},
      {Double, "ressource \"abc\" en double"},
      {TropGrande, "taille de la ressource \"CHAINES\" hors des limites (33554432 octets au plus)"},
      {Modifie(10, {3}), "fichier tronqué à la position 40"},
      {EnTrop, "1 octets en trop après la dernière ressource"},
  };
  for (const auto& C : Cas) {
    try {
      LireModuleDeRessources(C.Octets.data(), C.Octets.size(), u"fr.lng");
      ADD_FAILURE() << C.Regle;
    } catch (const EModuleDeRessourcesInvalide& E) {
      EXPECT_EQ(E.Message(), u"Module de ressources \"fr.lng\" incorrect : " + Utf8VersString(C.Regle));
    }
  }
  // Cut anywhere, the file is refused, never read past its end.
  for (size_t Taille = 0; Taille < Bon.size(); ++Taille)
    EXPECT_THROW(LireModuleDeRessources(Bon.data(), Taille, u"fr.lng"), EModuleDeRessourcesInvalide) << Taille;
  EXPECT_EQ(LireModuleDeRessources(Bon.data(), Bon.size(), u"fr.lng").size(), 2u);
}

TEST_F(Traduction, ChargementDUnFichierAbsentOuMalForme) {
  EXPECT_THROW(ChargerModuleCommeDonnees(Chemin(FDossier / "absent.lng")), EFOpenError);
  {
    TFileStream F(Chemin(FDossier / "faux.lng"), fmCreate);
    F.WriteBuffer("MZ\x90\x00", 4);
  }
  try {
    ChargerModuleCommeDonnees(Chemin(FDossier / "faux.lng"));
    ADD_FAILURE();
  } catch (const EModuleDeRessourcesInvalide& E) {
    EXPECT_EQ(E.Message(), u"Module de ressources \"" + Chemin(FDossier / "faux.lng") + u"\" incorrect : signature absente");
  }
}

// ---------------------------------------------------------------------------------------------
// The table

TEST_F(Traduction, TableParCleSansCasseEtParIdentifiant) {
  TTableTraductions T;
  // Keys compare without case even for accented letters, but the accent counts: SECOLE does not
  // find SÉcole. A refused duplicate leaves the first entry alone, with its original spelling and
  // value.
  EXPECT_TRUE(T.CreerTraduction(u"SÉcole", 0, 0, u"School"));
  EXPECT_FALSE(T.CreerTraduction(u"sécole", 0, 0, u"autre"));  // the same key in another case
  // Identifier and module together form the second index. The pair 0, 0 means tied to nothing and
  // is not indexed, so several entries may carry it.
  EXPECT_TRUE(T.CreerTraduction(u"SLie", 65535, 1, u"Tied"));
  EXPECT_EQ(T.NombreArticles(), 2);
  ASSERT_TRUE(T.ChercherTraduction(u"SECOLE") == nullptr);
  ASSERT_TRUE(T.ChercherTraduction(u"SÉCOLE"));
  EXPECT_EQ(T.ChercherTraduction(u"sécole")->FValeur, u"School");
  EXPECT_EQ(T.ChercherTraduction(u"sécole")->FCle, u"SÉcole");
  EXPECT_EQ(T.ChercherTraduction(65535, 1)->FCle, u"SLie");
  EXPECT_EQ(T.ChercherTraduction(0, 0), nullptr);  // untied translations are reached by key only

  TTraduction& Ecole = *T.ChercherTraduction(u"SÉcole");
  // Tying an entry again must drop its former pair from the index, otherwise 65534, 1 would still
  // lead to it after the move to 65533, 2.
  T.ModifierTraduction(Ecole, 65534, 1);
  EXPECT_EQ(T.ChercherTraduction(65534, 1), &Ecole);
  T.ModifierTraduction(Ecole, 65533, 2);
  EXPECT_EQ(T.ChercherTraduction(65534, 1), nullptr);
  EXPECT_EQ(T.ChercherTraduction(65533, 2), &Ecole);
  // A pair already taken: refused, nothing changed.
  EXPECT_THROW(T.ModifierTraduction(Ecole, 65535, 1), EDuplicateKey);
  // The entry is still found under its old pair, so the new pair has to be tested before the old
  // one is removed.
  EXPECT_EQ(T.ChercherTraduction(65533, 2), &Ecole);
  EXPECT_EQ(T.ChercherTraduction(65535, 1)->FCle, u"SLie");
  // A taken pair raises an exception, whereas a taken key just makes the call answer false. The
  // count then shows that SAutre was not left behind in the table.
  EXPECT_THROW(T.CreerTraduction(u"SAutre", 65535, 1, u"x"), EDuplicateKey);
  EXPECT_EQ(T.NombreArticles(), 2);
  T.ModifierTraduction(Ecole, 0, 0);
  EXPECT_EQ(T.ChercherTraduction(65533, 2), nullptr);
}

// Puts brackets around the text, which lets a test see that the dictionary passed a translation
// through it.
class TMajuscules : public TObjetInterfacable, public IPersonnalisationTraductions {
  QV_INTERFACES(TObjetInterfacable, IPersonnalisationTraductions)
 public:
  TMajuscules() : TObjetInterfacable(true) {}
  void PersonnaliserTraduction(String& ATexte) override { ATexte = u"[" + ATexte + u"]"; }
};

// ---------------------------------------------------------------------------------------------
// CHAINES and DRC

TEST_F(Traduction, ChainesEntitesSautsDeLigneEtDoublons) {
  TTableTraductions T;
  // Five entries give four articles because sdouble repeats SDouble in another case, and the first
  // value is kept. A lone LF or CR becomes CR LF, while an existing CR LF is not doubled.
  AnalyserChaines(T, Utf8VersString(Chaines({{"S&amp;Cle", "a &lt;b&gt; &quot;c&quot; &apos;d&apos; é"},
                                             {"SLignes", "un\ndeux\rtrois\r\nquatre"},
                                             {"SDouble", "premier"},
                                             {"sdouble", "second"},
                                             {"SVide", ""}})));
  EXPECT_EQ(T.NombreArticles(), 4);
  EXPECT_EQ(T.ChercherTraduction(u"S&Cle")->FValeur, u"a <b> \"c\" 'd' é");
  EXPECT_EQ(T.ChercherTraduction(u"SLignes")->FValeur, u"un\r\ndeux\r\ntrois\r\nquatre");
  EXPECT_EQ(T.ChercherTraduction(u"SDOUBLE")->FValeur, u"premier");
  EXPECT_EQ(T.ChercherTraduction(u"SVide")->FValeur, u"");
  EXPECT_EQ(T.ChercherTraduction(u"SVide")->FIdRessource, 0);

  // Begun and not ended, or an unknown entity: the text is refused.
  TTableTraductions U;
  EXPECT_THROW(AnalyserChaines(U, u"<chaine cle=\"SA\">a</chaine><chaine cle=\"SB\">b"), EConvertError);
  EXPECT_THROW(AnalyserChaines(U, u"<chaine cle=\"SC"), EConvertError);
  EXPECT_THROW(AnalyserChaines(U, u"<chaine cle=\"SD\">&inconnue;</chaine>"), EConvertError);
  TTableTraductions V;
  AnalyserChaines(V, u"aucune entrée");
  EXPECT_EQ(V.NombreArticles(), 0);
}

TEST_F(Traduction, DRCLieLesTraductionsEtCompleteLesAbsentes) {
  const String Drc =
      u"/* commentaire */\r\n"
      u"#define Unite_STraduite 65535\r\n"
      u"#define Unite_SManquante 65534\r\n"
      u"#define Unite_SEchappee 65533\r\n"
      u"#define Unite_SVide 65532\r\n"
      u"STRINGTABLE\r\nBEGIN\r\n"
      u"\tUnite_STraduite,\t\"Traduite en français\"\r\n"
      u"\tUnite_SManquante,\t\"Texte de la construction\"\r\n"
      u"\tUnite_SEchappee,\t\"ligne\\r\\nsuite \\\"citée\\\" \\\\ fin\\x\"\r\n"
      u"\tUnite_SVide,\t\"\"\r\n"
      u"END\r\n";
  TTableTraductions T;
  // These two entries play the part of a CHAINES text read before the DRC. The first matches a DRC
  // name in another case, keeps its text and gains the pair 65535, 7; the second has no DRC line
  // and stays untied.
  T.CreerTraduction(u"unite_straduite", 0, 0, u"Translated");
  T.CreerTraduction(u"Unite_SCleSeulement", 0, 0, u"Key only");
  AnalyserDRC(T, Drc, 7);

  EXPECT_EQ(T.ChercherTraduction(65535, 7)->FValeur, u"Translated");  // the module's text, now tied
  EXPECT_EQ(T.ChercherTraduction(65534, 7)->FValeur, u"Texte de la construction");
  // Known escapes are decoded; for an unknown one such as \x just the backslash is dropped,
  // leaving x.
  EXPECT_EQ(T.ChercherTraduction(65533, 7)->FValeur, u"ligne\r\nsuite \"citée\" \\ finx");
  EXPECT_EQ(T.ChercherTraduction(65532, 7), nullptr);  // an empty value adds nothing
  EXPECT_EQ(T.ChercherTraduction(u"Unite_SVide"), nullptr);
  EXPECT_EQ(T.ChercherTraduction(u"Unite_SCleSeulement")->FIdRessource, 0);
  EXPECT_EQ(T.NombreArticles(), 4);

  // The same name twice in the DRC texts: refused with its name.
  try {
    // The name is a duplicate because the first DRC already tied it; the new identifier and module
    // make no difference. An untied entry would have been completed, as above.
    AnalyserDRC(T, u"#define Unite_STraduite 65000\r\n", 8);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Chaîne de ressource dupliquée Unite_STraduite");
  }
  TTableTraductions U;
  EXPECT_THROW(AnalyserDRC(U, u"#define Unite_SX 6a535\r\n", 1), EConvertError);
}

TEST_F(Traduction, ValeurDansDRCAvanceSansReculer) {
  const String Texte = u"\tA,\t\"un\"\r\n\tB,\t\"deux\\\"\r\n\tA,\t\"encore\"\r\n\tC,\t\"sans fin";
  size_t Position = 0;
  // The escaped quote does not close B's value, which runs on through the next line and stops at
  // the quote before encore. The search starts at Position and leaves it after the value, so names
  // must be asked for in text order.
  EXPECT_EQ(ValeurDansDRC(Texte, u"B", Position), u"deux\"\r\n\tA,\t");
  const size_t ApresB = Position;
  EXPECT_GT(ApresB, 0u);
  EXPECT_EQ(ValeurDansDRC(Texte, u"A", Position), u"");  // its only line after B is inside B's value
  EXPECT_EQ(Position, ApresB);
  EXPECT_EQ(ValeurDansDRC(Texte, u"C", Position), u"sans fin");
  EXPECT_EQ(Position, Texte.size());
}

TEST_F(Traduction, LireDRCDepuisUnFichierEnWindows1252) {
  {
    TFileStream F(Chemin(FDossier / "Programme.DRC"), fmCreate);
    // E9 and E8 are é and è in Windows-1252 and would be malformed as UTF-8 here, so getting the
    // right text shows which encoding was applied.
    const std::string Contenu = "#define U_SElement 65535\r\nSTRINGTABLE\r\nBEGIN\r\n\tU_SElement,\t\"\xE9l\xE8ve\"\r\nEND\r\n";
    F.WriteBuffer(Contenu.data(), static_cast<Int64>(Contenu.size()));
  }
  TTableTraductions T;
  LireDRC(T, Chemin(FDossier / "Programme.DRC"));
  EXPECT_EQ(T.ChercherTraduction(65535, HInstancePrincipal)->FValeur, u"élève");
  TTableTraductions U;
  EXPECT_THROW(LireDRC(U, Chemin(FDossier / "Absent.DRC")), EFOpenError);
}

// ---------------------------------------------------------------------------------------------
// The dictionary and the resource strings

TEST_F(Traduction, TexteParCleDansLeDictionnaireEtFrancaisSinon) {
  // No language module: the French texts.
  EXPECT_EQ(Texte(STestTraductionSalut), u"Bonjour");

  // The request above already built a dictionary from the bare program. It has to be dropped, or
  // the module attached next would not be read.
  TSingletonDictionnaireTraductions::Reinitialiser();
  Attacher({Ressource("CHAINES", Chaines({{"stesttraductionsalut", "Hello"},  // any case
                                          {"STestTraductionFormat", "%d pupils"},
                                          {"ChangementDeLangue_RS_LocaleModuleDeRessources", "2057"}}))});
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");
  EXPECT_EQ(Texte(STestTraductionFormat, {3}), u"3 pupils");
  EXPECT_EQ(Texte(STestTraductionAbsente), u"Texte français seulement");  // key missing: French
  // Without a translator the resource strings keep their French texts.
  DefinirTraducteurRessources(nullptr);
  // Just the translator is gone; the dictionary and the module stay, which is why Hello returns as
  // soon as the hooks are installed again.
  EXPECT_EQ(Texte(STestTraductionSalut), u"Bonjour");
  InitialiserHooksTraduction();
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");
}

// The texts kept under one generation of the translations stay good while the same translator is
// installed again; taking it away, or installing it back, starts a new generation.
TEST_F(Traduction, GenerationSelonLeTraducteurInstalle) {
  Attacher({Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hello"}}))});
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");
  const Cardinal Generation = GenerationTraductions();
  InitialiserHooksTraduction();
  EXPECT_EQ(GenerationTraductions(), Generation);
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");
  DefinirTraducteurRessources(nullptr);
  EXPECT_NE(GenerationTraductions(), Generation);
  EXPECT_EQ(Texte(STestTraductionSalut), u"Bonjour");
  const Cardinal SansTraducteur = GenerationTraductions();
  InitialiserHooksTraduction();
  EXPECT_NE(GenerationTraductions(), SansTraducteur);
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");
}

TEST_F(Traduction, AutreThreadSansDictionnaireGardeLeFrancais) {
  Attacher({Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hello"}}))});
  String SurAutreThread;
  bool DictionnaireSurAutreThread = true;
  auto Lire = [&] {
    std::thread Fil([&] {
      DictionnaireSurAutreThread = bool(TSingletonDictionnaireTraductions::GetDictionnaire());
      SurAutreThread = Texte(STestTraductionSalut);
    });
    Fil.join();
  };
  Lire();  // nothing created yet, and not on the main thread
  EXPECT_FALSE(DictionnaireSurAutreThread);
  EXPECT_EQ(SurAutreThread, u"Bonjour");
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");  // created here, on the main thread
  Lire();
  EXPECT_TRUE(DictionnaireSurAutreThread);
  EXPECT_EQ(SurAutreThread, u"Hello");
}

TEST_F(Traduction, ChangementDeLangueParPreparationPuisValidation) {
  const TRef<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  ASSERT_TRUE(D);
  EXPECT_EQ(TSingletonDictionnaireTraductions::GetDictionnaire(), D);  // held
  // One module has no CHAINES and the other a CHAINES without entries; either way there is nothing
  // to switch to, so the preparation answers false.
  const THandleModule Vide = Module("vide.lng", {Ressource("DRC", "")});
  const THandleModule SansEntree = Module("sans.lng", {Ressource("CHAINES", Chaines({}))});
  const THandleModule Anglais = Module("en.lng", {Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hello"}}))});
  EXPECT_FALSE(D->PreparerChangementDeLangue(Vide));
  EXPECT_FALSE(D->PreparerChangementDeLangue(SansEntree));
  EXPECT_TRUE(D->PreparerChangementDeLangue(Anglais));
  EXPECT_EQ(Texte(STestTraductionSalut), u"Bonjour");  // not before the validation
  // Preparation reads the new texts aside and validation puts them in place, so a module that
  // proves useless leaves the current language untouched.
  D->ValiderChangementDeLangue(Anglais);
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");
  EXPECT_EQ(D->TraductionParCle(u"STESTTRADUCTIONSALUT"), u"Hello");
  EXPECT_EQ(D->TraductionParCle(u"SAbsente"), u"");
  D->ValiderChangementDeLangue(Anglais);  // nothing waits: nothing changes
  EXPECT_EQ(Texte(STestTraductionSalut), u"Hello");

  const TRef<TMajuscules> P = Creer<TMajuscules>();
  D->PersonnaliserTraductions(P.get());
  EXPECT_EQ(Texte(STestTraductionSalut), u"[Hello]");
  // These modules were loaded but not attached, so Remettre would not release them.
  for (THandleModule H : {Vide, SansEntree, Anglais}) LibererModule(H);
}

// A thread keeps the texts it was given; a change of language or of translations made on
// another thread is seen at its next request, and a key asked before the dictionary existed is
// asked again once it does.
TEST_F(Traduction, UnThreadVoitLesChangementsFaitsAilleurs) {
  const THandleModule Anglais = Module("en.lng", {Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hello"}}))});
  const THandleModule Allemand = Module("de.lng", {Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hallo"}}))});
  std::vector<String> Lus;
  // Etape passes the turn: the main thread sets 2 * I + 1 to let the reader run round I, and the
  // reader answers with 2 * I + 2. Each change is thus made while the reader waits, and Lus needs
  // no lock because it is read after the join.
  std::atomic<int> Etape{0};
  const auto Attendre = [&](int AEtape) {
    while (Etape.load() < AEtape) std::this_thread::yield();
  };
  std::thread Fil([&] {
    for (int I = 0; I < 4; ++I) {
      Attendre(2 * I + 1);
      Lus.push_back(Texte(STestTraductionSalut));
      Lus.push_back(Texte(STestTraductionSalut));  // the kept one
      Etape = 2 * I + 2;
    }
  });
  Etape = 1;  // no dictionary yet, and not on the main thread
  Attendre(2);
  const TRef<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  Etape = 3;  // the program's own texts
  Attendre(4);
  ASSERT_TRUE(D->PreparerChangementDeLangue(Anglais));
  D->ValiderChangementDeLangue(Anglais);
  Etape = 5;
  Attendre(6);
  ASSERT_TRUE(D->PreparerChangementDeLangue(Allemand));
  D->ValiderChangementDeLangue(Allemand);
  const TRef<TMajuscules> P = Creer<TMajuscules>();
  D->PersonnaliserTraductions(P.get());
  Etape = 7;
  Fil.join();
  EXPECT_EQ(Lus, (std::vector<String>{u"Bonjour", u"Bonjour", u"Bonjour", u"Bonjour", u"Hello", u"Hello", u"[Hallo]",
                                      u"[Hallo]"}));
  for (THandleModule H : {Anglais, Allemand}) LibererModule(H);
}

// What a thread's last destructors read: one made before the thread's first request ends after
// the texts the thread kept, and still gets the dictionary's.
String GLuALaFinDuThread;
struct TLectureALaFinDuThread {
  ~TLectureALaFinDuThread() { GLuALaFinDuThread = Texte(STestTraductionSalut); }
};

TEST_F(Traduction, UnThreadQuiFinitLitEncoreLeDictionnaire) {
  Attacher({Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hello"}}))});
  // Created here because another thread does not create the dictionary; without this line the
  // thread would read the French text.
  ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
  GLuALaFinDuThread.clear();
  String Lu;
  std::thread Fil([&] {
    // Thread-local objects are destroyed in reverse order of construction. Declared before the
    // first call to Texte, this one outlives what Texte keeps for the thread; moved below that
    // call, it would be destroyed first and the case would no longer be tested.
    thread_local TLectureALaFinDuThread LALaFin;
    (void)LALaFin;
    Lu = Texte(STestTraductionSalut);
  });
  Fil.join();
  EXPECT_EQ(Lu, u"Hello");
  EXPECT_EQ(GLuALaFinDuThread, u"Hello");
}

TEST_F(Traduction, ModuleDeRessourcesValideSeulementAvecSaLocale) {
  // The program alone: the start-up check stops the program.
  try {
    VerifierModuleDeRessources();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Installation incorrecte : impossible de charger le module de ressources.");
  }
  // The check above asked for the dictionary and so built one without a module; it is dropped
  // before attaching.
  TSingletonDictionnaireTraductions::Reinitialiser();
  // This module has a translation but lacks the key
  // ChangementDeLangue_RS_LocaleModuleDeRessources, and so is judged invalid. The next one has
  // just that key, in lower case, and passes.
  Attacher({Ressource("CHAINES", Chaines({{"STestTraductionSalut", "Hello"}}))});
  EXPECT_FALSE(TSingletonDictionnaireTraductions::GetDictionnaire()->EstModuleDeRessourcesValide());
  EXPECT_THROW(VerifierModuleDeRessources(), Exception);

  Remettre();
  Attacher({Ressource("CHAINES", Chaines({{"changementdelangue_rs_localemodulederessources", "1036"}}))});
  EXPECT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire()->EstModuleDeRessourcesValide());
  EXPECT_NO_THROW(VerifierModuleDeRessources());
}

TEST_F(Traduction, DRCDuProgrammeEtErreurDeCreation) {
  {
    TFileStream F(Chemin(FDossier / "Programme.DRC"), fmCreate);
    const std::string Contenu =
        "#define U_SA 65535\r\n#define U_SB 65534\r\nSTRINGTABLE\r\nBEGIN\r\n\tU_SA,\t\"a\"\r\n\tU_SB,\t\"b\"\r\nEND\r\n";
    F.WriteBuffer(Contenu.data(), static_cast<Int64>(Contenu.size()));
  }
  // The DRC file name and the module are both set before the first request, since that request
  // builds the dictionary from them.
  TSingletonDictionnaireTraductions::DefinirNomFichierDRC(Chemin(FDossier / "Programme.DRC"));
  Attacher({Ressource("CHAINES", Chaines({{"U_SA", "A"}}))});
  const TRef<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  // U_SA has a translation in the module and keeps it, gaining its identifier from the DRC; U_SB
  // is in the DRC alone and keeps its text b. An identifier counts only with its module, so 65534
  // under module 2 finds nothing.
  EXPECT_EQ(D->TraductionParIdRessource(65535, HInstancePrincipal), u"A");
  EXPECT_EQ(D->TraductionParIdRessource(65534, HInstancePrincipal), u"b");
  EXPECT_EQ(D->TraductionParIdRessource(65534, 2), u"");

  // A DRC file that cannot be read: no dictionary, the French texts, and the start-up check
  // reports the error.
  Remettre();
  TSingletonDictionnaireTraductions::DefinirNomFichierDRC(Chemin(FDossier / "Absent.DRC"));
  EXPECT_EQ(Texte(STestTraductionSalut), u"Bonjour");
  EXPECT_THROW(VerifierModuleDeRessources(), EFOpenError);
}

TEST_F(Traduction, ApresFinalisationChaqueDemandeEstNeuve) {
  // The three references are held to the end of the test, so an address cannot be reused and make
  // two different objects look equal.
  const TRef<IDictionnaireTraductions> Avant = TSingletonDictionnaireTraductions::GetDictionnaire();
  // Until this call, repeated requests return one held object; after it, a caller's reference is
  // what keeps each new dictionary alive.
  TSingletonDictionnaireTraductions::Finaliser();
  const TRef<IDictionnaireTraductions> A = TSingletonDictionnaireTraductions::GetDictionnaire();
  const TRef<IDictionnaireTraductions> B = TSingletonDictionnaireTraductions::GetDictionnaire();
  ASSERT_TRUE(A && B);
  EXPECT_FALSE(A == B);
  EXPECT_FALSE(A == Avant);
}

}  // namespace
}  // namespace qv
