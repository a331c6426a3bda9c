// The settings store and the configuration collector, on files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ImplRecuperateurConfiguration.h"
#include "app/InformationApplication.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string DocumentParametres(const std::string& AContenu) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>" + AContenu + "</ROOT>\n";
}

// Names come in document order, which the tests rely on to see where a section was put.
std::vector<String> NomsEnfants(const TNoeudXml& ANoeud) {
  std::vector<String> R;
  for (const TNoeudXml& E : ANoeud.Enfants()) R.push_back(E.Nom());
  return R;
}

class PersistanceParametres : public ::testing::Test {
 protected:
  // The store reads its file while being built, so a test must write reglages.xcfg before calling
  // this. Without an argument the store has no collector.
  TRef<TPersistanceParametresApplicatif> Store(TRef<IRecuperateurConfiguration> ARecuperateur = {}) {
    return Creer<TPersistanceParametresApplicatif>(true, FDossier.Fichier("reglages.xcfg"), std::move(ARecuperateur));
  }
  TRef<IRecuperateurConfiguration> Collecteur(TypeVersion AVersion = CreerVersion({21, 5})) {
    // The temporary from Creer lives until the end of the return expression, so the interface
    // reference is taken before the temporary lets go.
    return TRef<IRecuperateurConfiguration>(
        Creer<TRecuperateurConfiguration>(true, FDossier.Texte("partage"), AVersion).get());
  }
  // A collected file whose ROOT holds <V>AMarque</V>.
  void Collecte(const std::string& ANom, const std::string& AMarque) const {
    FDossier.Ecrire("partage/" + ANom, DocumentParametres("<V>" + AMarque + "</V>"));
  }
  // The mark of the collected document Recuperer gives, "" when none.
  std::string Recupere(TypeVersion AVersion) {
    // D stays empty when there is nothing to recover. A document without a V element gives "" as
    // well.
    std::optional<TDocumentXml> D;
    Collecteur(std::move(AVersion))->Recuperer(D);
    String Marque;
    if (D) TexteEnfant(D->Racine(), u"V", Marque);
    return StringVersUtf8(Marque);
  }

  test::DossierTemporaire FDossier;
};

TEST_F(PersistanceParametres, VersionDesSections) {
  // Only C carries a usable version. A missing, non-numeric, negative or empty one reads as 1, and
  // so does F, whose number is beyond what 32 bits can hold.
  FDossier.Ecrire("reglages.xcfg", DocumentParametres("<A/><B VERSION='x'/><C VERSION='3'/><D VERSION='-2'/>"
                                                      "<E VERSION=''/><F VERSION='12345678901'/>"));
  const auto P = Store();
  const std::pair<const char16_t*, Integer> Cas[] = {{u"A", 1}, {u"B", 1}, {u"C", 3}, {u"D", 1}, {u"E", 1}, {u"F", 1}};
  for (const auto& [Tag, Attendue] : Cas) {
    TNoeudXml N;
    // Both start at values the test does not expect, so a call that left them unwritten would fail
    // the checks below.
    Integer Version = -1;
    bool DepuisCollecteur = true;
    ASSERT_TRUE(P->ChercherSection(Tag, N, Version, DepuisCollecteur)) << StringVersUtf8(Tag);
    EXPECT_EQ(N.Nom(), Tag);
    EXPECT_EQ(Version, Attendue) << StringVersUtf8(Tag);
    EXPECT_FALSE(DepuisCollecteur);
  }
}

TEST_F(PersistanceParametres, DeclarerSectionGardeOuRecree) {
  FDossier.Ecrire("reglages.xcfg", DocumentParametres("<S VERSION='2'><X>1</X></S><Autre/>"));
  {
    const auto P = Store();
    TNoeudXml N;
    // Without recreation an existing section is handed back as it is: its child stays, and VERSION
    // remains 2 although 0 is passed.
    P->DeclarerSection(u"S", 0, N, false);
    EXPECT_EQ(NomsEnfants(N), std::vector<String>{u"X"});
    EXPECT_EQ(N.Attribut(u"VERSION"), u"2");

    // Recreation drops the content and the old attribute, and version 0 writes no VERSION. The new
    // element goes to the end of ROOT, hence Autre before S.
    P->DeclarerSection(u"S", 0, N, true);
    EXPECT_TRUE(N.Enfants().empty());
    EXPECT_FALSE(N.AttributPresent(u"VERSION"));
    EXPECT_EQ(NomsEnfants(P->GetRacine()), (std::vector<String>{u"Autre", u"S"}));

    P->DeclarerSection(u"Nouvelle", 4, N, false);
    // N refers to the element inside the store's document, so a child added through it is part of
    // what Enregistrer writes.
    AjouterEnfantTexte(N, u"Y", u"é");
    ASSERT_TRUE(P->Enregistrer());
  }
  // What was declared reads back.
  const auto P = Store();
  TNoeudXml N;
  Integer Version = 0;
  bool DepuisCollecteur = true;
  ASSERT_TRUE(P->ChercherSection(u"Nouvelle", N, Version, DepuisCollecteur));
  EXPECT_EQ(Version, 4);
  String Y;
  EXPECT_TRUE(TexteEnfant(N, u"Y", Y));
  EXPECT_EQ(Y, u"é");
  // The recreated S was saved empty too: its former X does not come back from the file.
  EXPECT_TRUE(P->ChercherSection(u"S", N, Version, DepuisCollecteur));
  EXPECT_TRUE(N.Enfants().empty());
}

// The tag selects as an XPath under ROOT; whatever it is, it never answers ROOT itself nor what
// is not an element, and an element is only created under a proper name.
TEST_F(PersistanceParametres, TagsQuiNeSontPasDesSections) {
  FDossier.Ecrire("reglages.xcfg", DocumentParametres("<S VERSION='3'><X>1</X></S>"));
  const auto P = Store();
  TNoeudXml N;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  ASSERT_TRUE(P->ChercherSection(u"S/X", N, Version, DepuisCollecteur));
  EXPECT_EQ(N.Texte(), u"1");
  // A path finds the section, but cannot name the one to recreate: nothing is removed.
  EXPECT_THROW(P->DeclarerSection(u"S[X]", 0, N, true), EExceptionXML);
  // Without recreation the path is enough, because the section it selects already exists and no
  // element has to be named.
  P->DeclarerSection(u"S[X]", 0, N, false);
  EXPECT_EQ(NomsEnfants(N), std::vector<String>{u"X"});

  // These are malformed expressions, the empty tag, ways of reaching ROOT or above, a number, an
  // attribute and a text node. The last tag is given its length of 3: without it the string would
  // end at the NUL and become "S", which is a valid section.
  const String Tags[] = {u"",   u"a[",   u"S[",  u"/ROOT", u".",       u"..", u"//ROOT", u"1+1", u"S/@VERSION",
                         u"S/X/text()", u"S]", u"ROOT/S/", String(u"S\0]", 3)};
  for (const String& Tag : Tags) {
    SCOPED_TRACE(StringVersUtf8(Tag));
    EXPECT_FALSE(P->ChercherSection(Tag, N, Version, DepuisCollecteur));
    EXPECT_THROW(P->DeclarerSection(Tag, 0, N, true), EExceptionXML);
    EXPECT_EQ(P->GetRacine().Nom(), u"ROOT");
    // A refused tag must leave the document untouched, even when recreation was asked for.
    EXPECT_EQ(NomsEnfants(P->GetRacine()), std::vector<String>{u"S"});
  }
}

// A damaged settings file is kept aside as ".bad" (replacing an older one), journalled, and the
// store starts with an empty ROOT.
TEST_F(PersistanceParametres, FichierIllisibleMisDeCote) {
  // The event journal goes under the application data folder, so that folder is moved into the
  // test's own before the journals are published, and put back once they are withdrawn.
  const String RepertoirePrecedent = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
  PublierJournauxEvenements();
  // In turn: no XML, well-formed XML under another root, a cut document, and a NUL inside ROOT.
  // The length 14 (6 + 1 + 7) keeps what follows the NUL, which a plain literal would lose.
  const std::string Cas[] = {"pas du XML", "<?xml version='1.0'?><CONFIG><S/></CONFIG>",
                             "<?xml version='1.0'?><ROOT><S>", std::string("<ROOT>\0</ROOT>", 14)};
  for (const std::string& Contenu : Cas) {
    SCOPED_TRACE(Contenu);
    FDossier.Ecrire("reglages.xcfg.bad", "un ancien");
    FDossier.Ecrire("reglages.xcfg", Contenu);
    const auto P = Store();
    EXPECT_EQ(FDossier.Lire("reglages.xcfg.bad"), Contenu);
    EXPECT_FALSE(fs::exists(FDossier.Chemin() / "reglages.xcfg"));
    EXPECT_EQ(P->GetRacine().Nom(), u"ROOT");
    EXPECT_TRUE(P->GetRacine().Enfants().empty());
    // Saving writes a new reglages.xcfg and must not disturb the copy set aside, which still holds
    // the damaged content.
    ASSERT_TRUE(P->Enregistrer());
    EXPECT_EQ(FDossier.Lire("reglages.xcfg.bad"), Contenu);
  }
  RetirerJournauxEvenements();
  DefinirRepertoireDonneesApplication(RepertoirePrecedent);
  const std::string Journal = FDossier.Lire("donnees/JournalEvenements/Journal.log");
  size_t Lignes = 0;
  // This counts mentions of the name, not lines: the four cases must give four. A journal message
  // naming the file twice would break the count.
  for (size_t P = Journal.find("reglages.xcfg.bad"); P != std::string::npos; P = Journal.find("reglages.xcfg.bad", P + 1))
    ++Lignes;
  EXPECT_EQ(Lignes, std::size(Cas)) << Journal;
}

TEST_F(PersistanceParametres, EnregistrerNeLeveJamais) {
  // A regular file stands where the settings folder should be, so the path below it cannot be
  // created. The failure must come back as false, not as an exception.
  FDossier.Ecrire("fichier", "x");
  const auto P = Creer<TPersistanceParametresApplicatif>(true, FDossier.Fichier("fichier") + u"/reglages.xcfg");
  EXPECT_FALSE(P->Enregistrer());

  // A collector that cannot write does not fail the save.
  FDossier.Ecrire("partage", "un fichier à la place du dossier");
  const auto Q = Store(Collecteur());
  EXPECT_TRUE(Q->Enregistrer());
  EXPECT_NE(FDossier.Lire("reglages.xcfg").find("<ROOT"), std::string::npos);
}

TEST_F(PersistanceParametres, RecupererPrendLaVersionPrecedenteLaPlusHaute) {
  // The mark in each file is its own name, so the recovered text tells which file was chosen.
  for (const char* Nom : {"0- 0", "20- 3", "21- 0", "21- 5", "21- 9", "21-10"}) Collecte(std::string(Nom) + ".mxcfg", Nom);
  // Names that are not "a-b" with whole numbers, between 21.0 and 21.5 were they misread.
  for (const char* Nom : {"21-+3.mxcfg", "21--3.mxcfg", "21-  3.mxcfg", " 21- 3.mxcfg", "21 - 3.mxcfg", "21- 3x.mxcfg",
                          "21-3-1.mxcfg", "21-3.mxcfg.old", "21- 3", "21-.mxcfg", "-3.mxcfg", "21- 4.mxcfg/x"})
    Collecte(Nom, "leurre");

  const std::pair<TypeVersion, const char*> Cas[] = {{CreerVersion({21, 5, 0, 15}), "21- 0"},
                                                     {CreerVersion({21, 11}), "21-10"},
                                                     {CreerVersion({21, 0}), "20- 3"},
                                                     {CreerVersion({20, 3}), ""},
                                                     {CreerVersion({22}), "21-10"}};
  for (const auto& [Version, Attendue] : Cas) EXPECT_EQ(Recupere(Version), Attendue) << Attendue;
}

TEST_F(PersistanceParametres, RecupererIgnoreUnFichierIllisible) {
  Collecte("20- 1.mxcfg", "20.1");
  // The closest earlier version is the one tried. When it cannot be used the answer is empty, with
  // no fallback to the readable "20- 1". The last content exceeds the size limit, since the ROOT
  // wrapping is added to CTailleMaxConfigurationCollectee spaces.
  const std::string Illisibles[] = {"<ROOT>", "<?xml version='1.0'?><CONFIG><V>21.0</V></CONFIG>",
                                    DocumentParametres(std::string(CTailleMaxConfigurationCollectee, ' '))};
  for (const std::string& Contenu : Illisibles) {
    FDossier.Ecrire("partage/21- 0.mxcfg", Contenu);
    EXPECT_EQ(Recupere(CreerVersion({21, 5})), "") << Contenu.substr(0, 80);
  }
  fs::remove_all(FDossier.Chemin() / "partage");
  EXPECT_EQ(Recupere(CreerVersion({21, 5})), "");
}

TEST_F(PersistanceParametres, SectionsDeLaVersionPrecedente) {
  FDossier.Ecrire("partage/21- 0.mxcfg", DocumentParametres("<Connexion VERSION='2'><Port>1</Port></Connexion><Web/>"));
  // The store's own file is unreadable, so it starts with an empty ROOT and its sections are
  // looked for in the collected 21.0 document.
  FDossier.Ecrire("reglages.xcfg", "endommagé");
  const auto P = Store(Collecteur());
  TNoeudXml N;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  ASSERT_TRUE(P->ChercherSection(u"Connexion", N, Version, DepuisCollecteur));
  EXPECT_TRUE(DepuisCollecteur);
  EXPECT_EQ(Version, 2);
  EXPECT_FALSE(P->ChercherSection(u"Absente", N, Version, DepuisCollecteur));
  // Finding a section through the collector copies nothing into the store.
  EXPECT_TRUE(P->GetRacine().Enfants().empty());

  // The owner writes its section in the store: from then on it is the store's.
  P->DeclarerSection(u"Connexion", 3, N, true);
  ASSERT_TRUE(P->Enregistrer());
  ASSERT_TRUE(P->ChercherSection(u"Connexion", N, Version, DepuisCollecteur));
  EXPECT_FALSE(DepuisCollecteur);
  EXPECT_EQ(Version, 3);
  // Saving also leaves a copy under the collector's own version, 21.5, beside the 21.0 file it
  // read from.
  const std::string Copie = FDossier.Lire("partage/21- 5.mxcfg");
  EXPECT_NE(Copie.find("<Connexion VERSION=\"3\"/>"), std::string::npos) << Copie;

  // A store that reads its own file does not look at the previous version's.
  P->Charger();
  EXPECT_TRUE(P->ChercherSection(u"Connexion", N, Version, DepuisCollecteur));
  // Web exists in the 21.0 file alone, so it can no longer be found once the store has loaded its
  // own.
  EXPECT_FALSE(P->ChercherSection(u"Web", N, Version, DepuisCollecteur));
}

// The collector's folder under the machine's shared folder, and no collector where it cannot
// serve.
TEST_F(PersistanceParametres, RepertoireDuCollecteur) {
  const auto Information = Creer<TInformationApplicationVT>();
  const String Partage = FDossier.Texte("partage");
  fs::create_directories(FDossier.Chemin() / "partage");
  EXPECT_EQ(RepertoireRecuperateurConfiguration(Partage, *Information), Partage + u"/Quorvale/VELTRAC/Serveur");
  FDossier.Ecrire("partage/Quorvale/VELTRAC/Serveur/21- 0.mxcfg", DocumentParametres(""));
  EXPECT_EQ(RepertoireRecuperateurConfiguration(Partage, *Information), Partage + u"/Quorvale/VELTRAC/Serveur");

  FDossier.Ecrire("fichier", "x");
  // VELTRAC is a regular file here, so no Serveur folder can exist beneath it.
  FDossier.Ecrire("bouche/Quorvale/VELTRAC", "un fichier");
  // In turn: empty, relative, absent, a file instead of a folder, and a folder whose subpath is
  // blocked. Each gives an empty path.
  for (const String& Inutilisable : {String(), String(u"partage"), FDossier.Texte("absent"), FDossier.Texte("fichier"),
                                     FDossier.Texte("bouche")})
    EXPECT_EQ(RepertoireRecuperateurConfiguration(Inutilisable, *Information), u"") << StringVersUtf8(Inutilisable);

  // CreerRecuperateurConfiguration takes no argument: it relies on this registered information and
  // on the environment variable set below. The registration is shared by the process, so it is
  // removed before the test ends.
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, TRef<IInterface>(Information.get()));
  {
    test::VariableTemporaire Variable("QV_DOSSIER_PARTAGE", StringVersUtf8(Partage));
    const TRef<IRecuperateurConfiguration> R = CreerRecuperateurConfiguration();
    ASSERT_TRUE(R);
    EXPECT_EQ(dynamic_cast<TRecuperateurConfiguration&>(*R).Repertoire(), Partage + u"/Quorvale/VELTRAC/Serveur");
  }
  for (const char* Inutilisable : {"", "/dev/null"}) {
    test::VariableTemporaire Variable("QV_DOSSIER_PARTAGE", std::string(Inutilisable));
    EXPECT_FALSE(CreerRecuperateurConfiguration()) << Inutilisable;
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_FALSE(CreerRecuperateurConfiguration());
}

TEST(RecuperateurConfiguration, NomsDesFichiers) {
  // The second number is padded with a space to two characters: 5 gives "21- 5" and 10 gives
  // "21-10".
  EXPECT_EQ(TRecuperateurConfiguration::NomFichierVersion(21, 5), u"21- 5.mxcfg");
  EXPECT_EQ(TRecuperateurConfiguration::NomFichierVersion(21, 10), u"21-10.mxcfg");
  test::DossierTemporaire Dossier;
  // Neither a nor b exists yet, so saving has to create them. The third number, 2, does not appear
  // in the file name.
  const auto R = Creer<TRecuperateurConfiguration>(true, Dossier.Texte("a/b"), CreerVersion({21, 5, 2}));
  R->Sauvegarder(TDocumentXml(u"ROOT"));
  EXPECT_NE(Dossier.Lire("a/b/21- 5.mxcfg").find("<ROOT/>"), std::string::npos);
}

}  // namespace
}  // namespace qv
