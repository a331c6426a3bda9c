#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>

#include "admin/Chemin.h"
#include "admin/ConstructeurArchive.h"
#include "admin/ExtracteurArchive.h"
#include "admin/QVAbUnZipper.h"
#include "admin/VltZipAbrevia.h"
#include "core/base/Unicode.h"
#include "core/serial/Resultat.h"
#include "tests/support/admin/ZipTestOutils.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireZip;
using test::EntreeZipTest;

std::string U8(const String& A) { return StringVersUtf8(A); }

// The message of what AAction raises; empty when it raises nothing.
template <class F>
std::string Refus(F&& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return U8(E.Message());
  }
  return {};
}

// Every file below the folder, relative, sorted.
std::vector<std::string> Fichiers(const fs::path& ADossier) {
  std::vector<std::string> R;
  std::error_code E;
  for (const auto& F : fs::recursive_directory_iterator(ADossier, E))
    if (!F.is_directory()) R.push_back(fs::relative(F.path(), ADossier).string());
  std::sort(R.begin(), R.end());
  return R;
}

std::string Descriptif(const std::string& ARacineAttributs, const std::string& AEnfants = "<Base Emplacement=\"Ecole\"/>") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><InfosArchive " + ARacineAttributs + ">" + AEnfants + "</InfosArchive>";
}

// Roots of a hosting extraction below D: base/, lettres/, photos/, ... and a file outside them.
struct Hebergement {
  DossierTemporaire D;
  TRacinesExtractionHebergement Racines;
  Hebergement() {
    Racines = {D.Texte("archives"), D.Texte("base"), D.Texte("lettres"), D.Texte("docs"), D.Texte("etab"), D.Texte("photos"),
               D.Texte("web")};
    D.Ecrire("base/Ecole.vlt", "ancienne base");
    D.Ecrire("lettres/Courrier/modele.doc", "ancien modele");
  }
  std::unique_ptr<TExtracteurArchiveHebergement> Extracteur(bool ABaseChargee = true, Cardinal AIdent = 12,
                                                           const String& ANumero = u"H-42") {
    auto E = std::make_unique<TExtracteurArchiveHebergement>(ABaseChargee, AIdent, ANumero, Racines);
    E->SetDestinationBase(Racines.Base);
    return E;
  }
  // Everything as it was, and no staging folder left.
  void VerifierIntact() {
    EXPECT_EQ(D.Lire("base/Ecole.vlt"), "ancienne base");
    EXPECT_EQ(D.Lire("lettres/Courrier/modele.doc"), "ancien modele");
    std::vector<std::string> Restants = Fichiers(D.Chemin());
    std::erase(Restants, "z.zip");
    EXPECT_EQ(Restants, (std::vector<std::string>{"base/Ecole.vlt", "lettres/Courrier/modele.doc"}));
  }
};

// ---------------------------------------------------------------------------------------------
// Hostile archives: refused whole, before anything is written, by both readers of archives.

TEST(ArchivesZip, ArchivesHostilesRefuseesSansRienToucher) {
  const std::string Toc = Descriptif("NumeroHebergement=\"H-42\"", "<Base Emplacement=\"Ecole\"/><Courriers Emplacement=\"Courrier\\\"/>");
  struct Cas {
    const char* Nom;
    std::vector<EntreeZipTest> Entrees;
    std::string Attendu;
  };
  const std::vector<Cas> Table = {
      {"montee", {{"Courrier/../../x", "x"}}, "nom refusé"},
      {"absolu", {{"/etc/x", "x"}}, "nom refusé"},
      {"lecteur", {{"C:\\x", "x"}}, "nom refusé"},
      {"montee au milieu", {{"a/../../x", "x"}}, "nom refusé"},
      {"point seul", {{"Courrier/./x", "x"}}, "nom refusé"},
      {"lien", {{"Courrier/lien", "/etc/passwd", true}}, "lien symbolique"},
      {"entite", {{"Courrier/y.doc", "y"}}, "pas un fichier archive valide"},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    Hebergement H;
    std::vector<EntreeZipTest> Entrees = {{"Ecole.vlt", "nouvelle base"}, {"Courrier/modele.doc", "nouveau"}};
    Entrees.insert(Entrees.end(), C.Entrees.begin(), C.Entrees.end());
    Entrees.push_back({"ContenuArchive.xml", std::string(C.Nom) == "entite"
                                                 ? "<?xml version=\"1.0\"?><!DOCTYPE InfosArchive [<!ENTITY e \"H-42\">]>"
                                                   "<InfosArchive NumeroHebergement=\"&e;\"><Base Emplacement=\"Ecole\"/></InfosArchive>"
                                                 : Toc});
    const std::string Zip = (H.D.Chemin() / "z.zip").string();
    EcrireZip(Zip, Entrees);
    EXPECT_NE(Refus([&] { H.Extracteur()->Extraire(Utf8VersString(Zip), false); }).find(C.Attendu), std::string::npos);
    // Opened for its tags and read by name: refused when opened, or by the table of contents.
    EXPECT_NE(Refus([&] {
                TQVAbUnZipper U;
                U.Ouvrir(Utf8VersString(Zip));
                H.Extracteur()->MiseTags(U, false);
              }).find(C.Attendu),
              std::string::npos);
    // The restore of a base reads no table of contents, the names and links alike.
    if (std::string(C.Nom) != "entite") {
      std::vector<String> Ignorees;
      TDossiersArchivageBase Dossiers;
      Dossiers.RacineCourriers = H.D.Texte("lettres");
      EXPECT_NE(Refus([&] {
                  TUtilitaireZipAb::RestaurerBase(Utf8VersString(Zip), H.D.Texte("base/Ecole.vlt"), Dossiers, true, Ignorees);
                }).find(C.Attendu),
                std::string::npos);
      String Decompresse;
      EXPECT_NE(Refus([&] { TUtilitaireZipAb::DecompresserFichierDastrel(Utf8VersString(Zip), Decompresse); }).find(C.Attendu),
                std::string::npos);
    }
    H.VerifierIntact();
  }
}

// For its lifetime, the local zone named as the file the C library falls back on when TZ is
// unset: the same zone, but read once, where an unset TZ has each mktime look at that file again
// (the zip library converts every entry's date with it: hundreds of thousands of calls below).
// A TZ already set is left as it is.
class TZoneLueUneFois {
 public:
  TZoneLueUneFois() : FPosee(std::getenv("TZ") == nullptr) {
    if (FPosee) ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
  }
  ~TZoneLueUneFois() {
    if (FPosee) ::unsetenv("TZ");
    ::tzset();
  }
  TZoneLueUneFois(const TZoneLueUneFois&) = delete;
  TZoneLueUneFois& operator=(const TZoneLueUneFois&) = delete;

 private:
  const bool FPosee;
};

TEST(ArchivesZip, BornesDuNombreEtDeLaTailleDesEntrees) {
  const TZoneLueUneFois Zone;
  Hebergement H;
  const std::string Zip = (H.D.Chemin() / "z.zip").string();
  // 200,000 entries: more than an archive may hold.
  {
    std::vector<EntreeZipTest> Entrees;
    for (int I = 0; I < 200'000; ++I) Entrees.push_back({"Courrier/" + std::to_string(I), ""});
    EcrireZip(Zip, Entrees);
    EXPECT_NE(Refus([&] { H.Extracteur()->Extraire(Utf8VersString(Zip), false); }).find("plus de 100000 entrées"),
              std::string::npos);
    EXPECT_NE(Refus([&] { TQVAbUnZipper().Ouvrir(Utf8VersString(Zip)); }).find("plus de 100000 entrées"), std::string::npos);
    String Decompresse;
    EXPECT_NE(Refus([&] { TUtilitaireZipAb::DecompresserFichierDastrel(Utf8VersString(Zip), Decompresse); })
                  .find("plus de 100000 entrées"),
              std::string::npos);
  }
  // A header that lies about its size: the bytes actually expanded are what counts.
  {
    EcrireZip(Zip, {{"Ecole.vlt", std::string(100'000, 'a')},
                    {"ContenuArchive.xml", Descriptif("NumeroHebergement=\"H-42\"")}});
    std::string Octets = H.D.Lire("z.zip");
    // The uncompressed size of the first entry, in its local header (offset 22) and in the
    // central directory (offset 24 of its record), both made 10.
    const size_t Central = Octets.find(std::string("PK\1\2", 4));
    ASSERT_NE(Central, std::string::npos);
    for (size_t P : {size_t(22), Central + 24}) Octets.replace(P, 4, std::string("\x0a\0\0\0", 4));
    H.D.Ecrire("z.zip", Octets);
    EXPECT_FALSE(Refus([&] { H.Extracteur()->Extraire(Utf8VersString(Zip), false); }).empty());
    // Read through the folder reader: refused too, never more than declared.
    TQVAbUnZipper U;
    U.Ouvrir(Utf8VersString(Zip));
    U.TaggerItems(u"*.vlt");
    EXPECT_FALSE(Refus([&] { U.CreerDossier(true)->OuvrirFichier(u"Ecole.vlt"); }).empty());
    String Decompresse;
    EXPECT_FALSE(Refus([&] { TUtilitaireZipAb::DecompresserFichierDastrel(Utf8VersString(Zip), Decompresse); }).empty());
  }
  // Bounds lowered: a bomb refused from its declared sizes, before a byte is expanded.
  {
    EcrireZip(Zip, {{"Ecole.vlt", std::string(1'000'000, 'a')},
                    {"ContenuArchive.xml", Descriptif("NumeroHebergement=\"H-42\"")}});
    auto E = H.Extracteur();
    E->FLimites.FMaxOctetsTotal = 500'000;
    EXPECT_NE(Refus([&] { E->Extraire(Utf8VersString(Zip), false); }).find("dépasse 500000 octets"), std::string::npos);
  }
  // A truncated archive.
  {
    EcrireZip(Zip, {{"Ecole.vlt", "nouvelle base"}, {"ContenuArchive.xml", Descriptif("NumeroHebergement=\"H-42\"")}});
    const std::string Octets = H.D.Lire("z.zip");
    H.D.Ecrire("z.zip", Octets.substr(0, Octets.size() / 2));
    EXPECT_NE(Refus([&] { H.Extracteur()->Extraire(Utf8VersString(Zip), false); }).find("ne peut être lue"), std::string::npos);
    EXPECT_NE(Refus([&] { TQVAbUnZipper().Ouvrir(Utf8VersString(Zip)); }).find("ne peut être lue"), std::string::npos);
  }
  H.VerifierIntact();
}

// ---------------------------------------------------------------------------------------------
// The table of contents

TEST(ArchivesZip, DescriptifsRefusesParLExtracteurDHebergement) {
  struct Cas {
    const char* Nom;
    std::optional<std::string> Toc;  // none: no entry
    bool BaseChargee;
    std::string Attendu;
  };
  const std::vector<Cas> Table = {
      {"absent", std::nullopt, true, "Ce fichier n'est pas un fichier archive valide."},
      {"vide", "", true, "Ce fichier n'est pas un fichier archive valide."},
      {"mal forme", "<InfosArchive", true, "Ce fichier n'est pas un fichier archive valide."},
      {"etranger", "<?xml version=\"1.0\"?><Autre NumeroHebergement=\"H-42\"/>", true,
       "Ce fichier n'est pas un fichier archive valide."},
      {"numero en minuscules", Descriptif("NumeroHebergement=\"h-42\""), true,
       "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement."},
      {"autre base", Descriptif("IdentificateurBase=\"13\""), true,
       "Le contenu de l'archive ne correspond pas à la base courante"},
      {"identifiant non numerique", Descriptif("IdentificateurBase=\"douze\""), true,
       "'douze' n'est pas une valeur entière valide"},
      // Without a loaded base the identifier is not looked at: nothing tells what the file is.
      {"sans base chargee", Descriptif("IdentificateurBase=\"12\""), false, "Le contenu du fichier est corrompu"},
      {"sans attribut", Descriptif(""), true, "Le contenu du fichier est corrompu"},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    Hebergement H;
    std::vector<EntreeZipTest> Entrees = {{"Ecole.vlt", "nouvelle base"}};
    if (C.Toc) Entrees.push_back({"ContenuArchive.xml", *C.Toc});
    const std::string Zip = (H.D.Chemin() / "z.zip").string();
    EcrireZip(Zip, Entrees);
    EXPECT_EQ(Refus([&] { H.Extracteur(C.BaseChargee)->Extraire(Utf8VersString(Zip), false); }), C.Attendu);
    H.VerifierIntact();
  }
}

TEST(ArchivesZip, ConstructeurSansEmplacementEtNomsDuZip) {
  DossierTemporaire D;
  TConstructeurArchive C;
  const String Ecrit = C.LancerConstruction(D.Texte("vide.sav"));
  EXPECT_EQ(U8(Ecrit), D.Chemin().string() + "/vide.sav.zip");
  TArchiveZipLue Lue;
  Lue.Ouvrir(Ecrit);
  ASSERT_EQ(Lue.Entrees().size(), 1u);
  EXPECT_EQ(Lue.Entrees()[0].Nom, u"ContenuArchive.xml");
  const TDocumentXml Toc = TDocumentXml::Analyser(Lue.Lire(Lue.Entrees()[0]));
  EXPECT_EQ(Toc.Racine().Nom(), u"InfosArchive");
  EXPECT_TRUE(Toc.Racine().Enfants().empty());
  EXPECT_EQ(U8(TConstructeurArchive().LancerConstruction(D.Texte("Garde.ZiP"))), D.Chemin().string() + "/Garde.ZiP");
}

// A full archive with a base, its companions and users' folder, photos, an empty letters folder
// and attached documents, restored by the hosting extractor into other folders.
TEST(ArchivesZip, ArchiveCompleteConstruiteEtExtraite) {
  DossierTemporaire D;
  D.Ecrire("src/Ecole.vlt", "base");
  D.Ecrire("src/Ecole.ivb", "ignoree");
  D.Ecrire("src/Ecole.sauv", "ignoree");
  D.Ecrire("src/Ecole.cmp", "annexe");
  D.Ecrire("src/Ecole/UTILISATEURS/u1.cfg", "u1");
  D.Ecrire("src/Autre.vlt", "autre base");
  D.Ecrire("photos/PHOTO/12/ELEVES/7.jpg", "photo 7");
  D.Ecrire("photos/PHOTO/12/ELEVES/7.png", "pas une photo");
  fs::create_directories(D.Chemin() / "lettres/Courrier");
  D.Ecrire("docs/DocJoint/12/a/b.pdf", "doc");
  TConstructeurArchive C;
  C.Racine().DefinirAttribut(u"NumeroHebergement", u"H-42");
  C.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(D.Texte("src/Ecole.vlt"), 12,
                                                                    TUtilitaireZipAb::ExtensionsIgnorees(), true));
  C.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(
      D.Texte("photos"), std::vector<String>{D.Texte("photos/PHOTO/12/ELEVES"), D.Texte("photos/PHOTO/12/ENSEIGNANTS")}));
  C.AjouterEmplacement(EmplacementCourriers(D.Texte("lettres")));
  C.AjouterEmplacement(EmplacementDocJoints(D.Texte("docs"), 12));
  const String Zip = C.LancerConstruction(D.Texte("complete.zip"));
  EXPECT_EQ(C.FNombreFichiersArchives, 2);  // the filtered adds: one photo, one document

  TArchiveZipLue Lue;
  Lue.Ouvrir(Zip);
  std::vector<std::string> Noms;
  for (const auto& E : Lue.Entrees()) Noms.push_back(U8(E.Nom));
  EXPECT_EQ(Noms, (std::vector<std::string>{"Ecole.cmp", "Ecole.vlt", "Ecole/UTILISATEURS/u1.cfg", "PHOTO/12/ELEVES/7.jpg",
                                            "DocJoint/12/a/b.pdf", "ContenuArchive.xml"}));
  const TDocumentXml Toc = TDocumentXml::Analyser(Lue.Lire(*Lue.Chercher(u"ContenuArchive.xml")));
  std::vector<std::string> Elements;
  for (const TNoeudXml& E : Toc.Racine().Enfants()) Elements.push_back(U8(E.Nom()) + "=" + U8(E.Attribut(u"Emplacement")));
  EXPECT_EQ(Elements, (std::vector<std::string>{"Base=Ecole", "Photos=", "DocJoints=DocJoint\\12\\"}));
  EXPECT_EQ(Toc.Racine().Enfants()[0].Attribut(u"Identificateur"), u"12");
  EXPECT_EQ(Toc.Racine().Enfants()[1].Enfants()[0].Nom(), u"Eleve");
  EXPECT_EQ(Toc.Racine().Enfants()[1].Enfants()[0].Attribut(u"Emplacement"), u"PHOTO\\12\\ELEVES");

  Hebergement H;
  H.D.Ecrire("lettres/Courrier/modele.doc", "ancien modele");
  auto E = H.Extracteur();
  E->Extraire(Zip, true);  // coherence only: nothing written
  H.VerifierIntact();
  E->Extraire(Zip, false);
  EXPECT_EQ(E->NombreExtraits(), 5);
  EXPECT_EQ(U8(E->NomBaseExtraite()), "Ecole.vlt");
  EXPECT_EQ(H.D.Lire("base/Ecole.vlt"), "base");
  EXPECT_EQ(H.D.Lire("base/Ecole.vlt.bak"), "ancienne base");
  EXPECT_EQ(H.D.Lire("base/Ecole/UTILISATEURS/u1.cfg"), "u1");
  EXPECT_EQ(H.D.Lire("photos/PHOTO/12/ELEVES/7.jpg"), "photo 7");
  EXPECT_EQ(H.D.Lire("docs/DocJoint/12/a/b.pdf"), "doc");
  // No Courriers element: the letters folder stays as it was.
  EXPECT_EQ(H.D.Lire("lettres/Courrier/modele.doc"), "ancien modele");
  EXPECT_EQ(Fichiers(H.D.Chemin() / "lettres"), (std::vector<std::string>{"Courrier/modele.doc"}));
}

TEST(ArchivesZip, FluxDeLaBaseDUnePreparation) {
  DossierTemporaire D;
  const std::string Zip = (D.Chemin() / "p.zip").string();
  EcrireZip(Zip, {{"Ecole_2027.vlt", "flux"}, {"ContenuArchive.xml", Descriptif("PAS_AnneeScolaire=\"2026-2027\"",
                                                                                   "<Base Emplacement=\"Ecole_2027\"/>")}});
  String Nom;
  EXPECT_EQ(TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(Utf8VersString(Zip), u".vlt", Nom), "flux");
  EXPECT_EQ(Nom, u"Ecole_2027.vlt");
  EcrireZip(Zip, {{"Ecole.vlt", "flux"}, {"ContenuArchive.xml", Descriptif("")}});
  EXPECT_EQ(Refus([&] { TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(Utf8VersString(Zip), u".vlt", Nom); }),
            "Ce fichier n'est pas un fichier de préparation de rentrée");
}

// ---------------------------------------------------------------------------------------------
// Folder readers and the tags of an archive

std::vector<std::string> Liste(const TypeEnsembleString& AEnsemble) {
  std::vector<std::string> R;
  for (const String& N : AEnsemble.VersTableau()) R.push_back(U8(N));
  return R;
}

// The content of a file of the reader; "-" when it gives none.
std::string Contenu(IDossier& ADossier, const String& ANom) {
  const std::unique_ptr<TMemoryStream> Flux = ADossier.OuvrirFichier(ANom);
  if (!Flux) return "-";
  EXPECT_EQ(Flux->GetPosition(), 0);
  std::string R(static_cast<size_t>(Flux->GetSize()), '\0');
  if (!R.empty()) Flux->ReadBuffer(R.data(), Flux->GetSize());
  return R;
}

TEST(ArchivesZip, DossierPhysiqueFichiersReguliersSeulement) {
  DossierTemporaire D;
  D.Ecrire("d/a.jpg", "photo a");
  D.Ecrire("d/b.txt", "texte b");
  D.Ecrire("d/grand.jpg", "12345");
  D.Ecrire("d/sous/c.jpg", "dans un sous-dossier");
  D.Ecrire("dehors.jpg", "secret");
  fs::create_symlink(D.Chemin() / "dehors.jpg", D.Chemin() / "d/lien.jpg");
  fs::create_directory_symlink(D.Chemin(), D.Chemin() / "d/lienDossier.jpg");
  ASSERT_EQ(::mkfifo((D.Chemin() / "d/tube.jpg").c_str(), 0600), 0);
  const TRef<IDossier> Dossier = CreerDossierPhysique(D.Texte("d"));
  EXPECT_EQ(Liste(Dossier->ListerFichiers()), (std::vector<std::string>{"a.jpg", "b.txt", "grand.jpg"}));
  EXPECT_EQ(Liste(Dossier->ListerFichiers(u"*.JPG")), (std::vector<std::string>{"a.jpg", "grand.jpg"}));
  for (const auto& [Nom, Attendu] : std::vector<std::pair<const char16_t*, std::string>>{
           {u"a.jpg", "photo a"}, {u"absent.jpg", "-"}, {u"lien.jpg", "-"}, {u"lienDossier.jpg", "-"},
           {u"tube.jpg", "-"}, {u"sous", "-"}, {u"sous/c.jpg", "-"}, {u"../dehors.jpg", "-"}, {u"..", "-"}, {u"", "-"}})
    EXPECT_EQ(Contenu(*Dossier, Nom), Attendu) << U8(Nom);
  EXPECT_TRUE(Liste(CreerDossierPhysique(D.Texte("absent"))->ListerFichiers()).empty());
  // A file above the bound is not read.
  const TRef<IDossier> Borne(Creer<TDossierPhysique>(true, D.Texte("d"), 4));
  EXPECT_EQ(Contenu(*Borne, u"grand.jpg"), "-");
  EXPECT_EQ(Contenu(*Borne, u"b.txt"), "-");
}

// A next-year preparation with photos of the three kinds and letters; the caller opens it, the
// extractor tags what one location owns, the folder reader gives the tagged entries.
TEST(ArchivesZip, MiseTagsEtDossierDuZip) {
  DossierTemporaire D;
  const std::string Zip = (D.Chemin() / "p.zip").string();
  const auto Ecrire = [&](const std::string& APhotos) {
    EcrireZip(Zip, {{"Ecole.vlt", "base"},
                    {"PHOTO/12/ELEVES/dupont.jean.jpg", "eleve"},
                    {"PHOTO/12/ELEVES/sous/DUPONT.JEAN.jpg", "eleve bis"},
                    {"PHOTO/12/ELEVES/notes.txt", "pas une photo"},
                    {"PHOTO/12/PROFS/martin.anne.jpg", "prof"},
                    {"Courrier/m.doc", "m"},
                    {"Courrier/sous/n.doc", "n"},
                    {"ContenuArchive.xml", Descriptif("PAS_AnneeScolaire=\"2026-2027\"",
                                                      "<Base Emplacement=\"Ecole\"/>" + APhotos +
                                                          "<Courriers Emplacement=\"Courrier\\\"/>")}});
  };
  const std::string Genres =
      "<Eleve Emplacement=\"PHOTO\\12\\ELEVES\" Nomenclature=\"%s\"/>"
      "<Professeur Emplacement=\"PHOTO\\12\\PROFS\"/>";
  struct Cas {
    const char* Nom;
    Byte Genre;
    std::string Nomenclature;  // of the students
    std::string Delimiteur;    // none: no attribute
    std::vector<std::string> Tagges;
    Byte NomenclatureLue;
  };
  const std::vector<Cas> Table = {
      {"eleves prenom nom", 0, "Prenom;Nom", ".", {"DUPONT.JEAN.jpg", "dupont.jean.jpg"}, 2},
      {"eleves casse ignoree", 0, "nom;PRENOM", ".", {"DUPONT.JEAN.jpg", "dupont.jean.jpg"}, 1},
      {"eleves numero national", 0, "NUMERONATIONAL", "", {"DUPONT.JEAN.jpg", "dupont.jean.jpg"}, 0},
      {"eleves autre texte", 0, "Autre", "_", {"DUPONT.JEAN.jpg", "dupont.jean.jpg"}, 1},
      // The teachers carry no nomenclature: the default stays.
      {"professeurs", 1, "Prenom;Nom", ".", {"martin.anne.jpg"}, 0},
      // No staff element: nothing tagged, nothing read (the delimiter is read with the kind's element).
      {"personnel absent", 2, "Prenom;Nom", "", {}, 0},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    std::string Photos = "<Photos" + (C.Delimiteur.empty() ? std::string() : " Delimiteur=\"" + C.Delimiteur + "\"") + ">";
    Photos += Genres.substr(0, Genres.find("%s")) + C.Nomenclature + Genres.substr(Genres.find("%s") + 2) + "</Photos>";
    Ecrire(Photos);
    TQVAbUnZipper U;
    U.Ouvrir(Utf8VersString(Zip));
    U.TaggerItems(u"*.vlt");  // cleared by MiseTags
    TExtracteurBasePreparationAnneeSuivante E;
    auto Emplacement = std::make_unique<TEmplacementAArchiver_Photos>(C.Genre);
    const TEmplacementAArchiver_Photos* Lu = Emplacement.get();
    E.AjouterEmplacement(std::move(Emplacement));
    E.MiseTags(U, false);
    ASSERT_TRUE(U.Ouverte());
    const TRef<IDossier> Dossier = U.CreerDossier(true);
    EXPECT_EQ(Liste(Dossier->ListerFichiers()), C.Tagges);
    EXPECT_EQ(Lu->ResultatsMiseTags().DelimiteurFichier, Utf8VersString(C.Delimiteur));
    EXPECT_EQ(Lu->ResultatsMiseTags().Nomenclature, C.NomenclatureLue);
  }
  // By name, case ignored: the first tagged entry of that name; an entry not tagged is none.
  TQVAbUnZipper U;
  U.Ouvrir(Utf8VersString(Zip));
  TExtracteurBasePreparationAnneeSuivante E;
  E.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(Byte(0)));
  E.AjouterEmplacement(EmplacementCourriersPourMiseTags());
  E.MiseTags(U, false);
  EXPECT_EQ(Liste(U.CreerDossier(true)->ListerFichiers(u"*.doc")), (std::vector<std::string>{"m.doc", "n.doc"}));
  EXPECT_EQ(Contenu(*U.CreerDossier(true), u"DUPONT.jean.JPG"), "eleve");
  EXPECT_EQ(Contenu(*U.CreerDossier(true), u"n.doc"), "n");
  EXPECT_EQ(Contenu(*U.CreerDossier(true), u"Ecole.vlt"), "-");
  EXPECT_EQ(Contenu(*U.CreerDossier(true), u"notes.txt"), "-");
  // Without the match by name, the first tagged entry.
  EXPECT_EQ(Contenu(*U.CreerDossier(false), u"peu importe"), "eleve");
  // Coherence only: checked, nothing tagged.
  E.MiseTags(U, true);
  EXPECT_TRUE(U.ItemsTagges().empty());
  // Another kind of file: refused, the archive still the caller's.
  EXPECT_EQ(Refus([&] { TExtracteurArchiveHebergement(true, 12, u"H-42", {}).MiseTags(U, false); }),
            "Le contenu du fichier est corrompu");
  EXPECT_TRUE(U.Ouverte());
  // From a stream; an empty one is refused.
  TMemoryStream Flux;
  const std::string Octets = D.Lire("p.zip");
  Flux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  U.OuvrirFlux(&Flux);
  EXPECT_EQ(U.TaggerItems(u"Courrier/*"), 2);
  TMemoryStream Vide;
  EXPECT_EQ(Refus([&] { U.OuvrirFlux(&Vide); }), "Le flux de l'archive est vide");
  EXPECT_FALSE(U.Ouverte());
}

// ---------------------------------------------------------------------------------------------
// Paths and the kinds of a restored zip's entries

TEST(ArchivesZip, Chemin) {
  struct Cas {
    const char* Texte;
    std::vector<const char16_t*> Items;
    const char16_t* Lettre;
  };
  for (const Cas& C : std::vector<Cas>{{"C:\\a\\b", {u"C:", u"a", u"b"}, u"C"},
                                       {"a\\b\\", {u"a", u"b", u""}, u""},
                                       {"\\a", {u"", u"a"}, u""},
                                       {"a\\\\b", {u"a", u"", u"b"}, u""},
                                       {"", {}, u""}}) {
    SCOPED_TRACE(C.Texte);
    const TChemin P(Utf8VersString(C.Texte));
    EXPECT_EQ(P.FItems, std::vector<String>(C.Items.begin(), C.Items.end()));
    EXPECT_EQ(P.GetLettrePartition(), C.Lettre);
    EXPECT_EQ(P.GetGenre(), String(C.Lettre).empty() ? gcRelatif : gcAbsolu);
    EXPECT_EQ(P.GetEnChaine(), Utf8VersString(C.Texte));
  }
  const auto Forcer = [](const char16_t* AChemin, TypeGenreChemin AGenre, const char16_t* AReference) {
    TChemin P(AChemin);
    P.ForcerGenre(AGenre, TChemin(AReference));
    return P.GetEnChaine();
  };
  EXPECT_EQ(Forcer(u"C:\\a\\b\\c", gcRelatif, u"C:\\a\\x"), u"..\\b\\c");
  EXPECT_EQ(Forcer(u"C:\\a\\b", gcRelatif, u"D:\\a"), u"C:\\a\\b");
  EXPECT_EQ(Forcer(u"C:\\a", gcRelatif, u"C:"), u"a");
  EXPECT_EQ(Forcer(u"C:\\a", gcRelatif, u"C:\\"), u"..\\a");
  EXPECT_EQ(Forcer(u"..\\y", gcAbsolu, u"C:\\a\\b"), u"C:\\a\\y");
  TChemin P(u"..\\a\\..\\b");
  P.Simplifier();
  EXPECT_EQ(P.GetEnChaine(), u"..\\b");
}

TEST(ArchivesZip, GenresDesEntrees) {
  for (const auto& [Nom, Genre] : std::vector<std::pair<const char16_t*, Integer>>{
           {u"PHOTO/7.jpg", 1}, {u"x\\photo\\7.jpg", 1}, {u"PHOTO/12/ELEVES/7.jpg", 2}, {u"7.jpg", 0},
           {u"PHOTO/7.JPG", 0}, {u"Courrier/a.JPG", 3}, {u"courrier/a.doc", 3}, {u"Archive/a.pdf", 4},
           {u"DocJoint/12/a.pdf", 5}, {u"Ecole.vlt", 0}, {u"Ecole/UTILISATEURS/u.cfg", 0}})
    EXPECT_EQ(GenreEntreeArchiveBase(Nom), Genre) << U8(Nom);
}

// ---------------------------------------------------------------------------------------------
// Archive and restore of a base

TEST(ArchivesZip, RestaurationRenommeApresLaBase) {
  DossierTemporaire D;
  const std::string Zip = (D.Chemin() / "Sauve.zip").string();
  // The companions before the base entry keep their names unless they carry the zip's; those
  // after it take the target's.
  EcrireZip(Zip, {{"Sauve.cfg", "1"}, {"Ecole.ivb", "2"}, {"Ecole.vlt", "base"}, {"Ecole.cmp", "3"},
                  {"Ecole/UTILISATEURS/u.cfg", "4"}, {"PHOTO/12/ELEVES/7.jpg", "p7"}, {"PHOTO/douze/PHOTO/8.jpg", "x"},
                  {"PHOTO/9/PHOTO/8.jpg", "ancienne"}, {"Courrier/m.doc", "m"}, {"Courrier/Originaux/o.doc", "o"},
                  {"Archive/12/l.pdf", "l"}, {"DocJoint/12/a.pdf", "a"}, {"DocJointEtablissement/12/e.pdf", "e"}});
  TDossiersArchivageBase Dossiers;
  Dossiers.RacinePhotos = D.Texte("photos");
  Dossiers.DossierPhotosEleves = [&](Cardinal AIdent) { return D.Texte("photos/PHOTO/" + std::to_string(AIdent) + "/ELEVES"); };
  Dossiers.RacineCourriers = D.Texte("lettres");
  Dossiers.RacineArchives = D.Texte("archives");
  Dossiers.RacineDocJoints = D.Texte("docs");
  std::vector<String> Ignorees;
  EXPECT_EQ(TUtilitaireZipAb::RestaurerBase(Utf8VersString(Zip), D.Texte("cible/Neuve.vlt"), Dossiers, false, Ignorees),
            D.Texte("cible/Neuve.vlt"));
  EXPECT_EQ(Fichiers(D.Chemin() / "cible"), (std::vector<std::string>{"Ecole.ivb", "Neuve.cfg", "Neuve.cmp", "Neuve.vlt",
                                                                       "Neuve/UTILISATEURS/u.cfg"}));
  EXPECT_EQ(D.Lire("photos/PHOTO/12/ELEVES/7.jpg"), "p7");
  EXPECT_EQ(D.Lire("photos/PHOTO/9/ELEVES/8.jpg"), "ancienne");
  // Each external file back below its root with the path it was archived under, the letters'
  // originals and a base's archived letters among them.
  EXPECT_EQ(Fichiers(D.Chemin() / "lettres"), (std::vector<std::string>{"Courrier/Originaux/o.doc", "Courrier/m.doc"}));
  EXPECT_EQ(Fichiers(D.Chemin() / "archives"), (std::vector<std::string>{"Archive/12/l.pdf"}));
  EXPECT_EQ(Fichiers(D.Chemin() / "docs"), (std::vector<std::string>{"DocJoint/12/a.pdf", "DocJointEtablissement/12/e.pdf"}));
  // A photo folder that names no base is skipped and said.
  EXPECT_EQ(Ignorees, (std::vector<String>{u"PHOTO/douze/PHOTO/8.jpg"}));
}

TEST(ArchivesZip, RestaurationRefuseeOuInterrompueLaisseLaBase) {
  DossierTemporaire D;
  D.Ecrire("cible/Neuve.vlt", "ancienne");
  D.Ecrire("cible/Neuve.cmp", "ancienne annexe");
  const std::string Zip = (D.Chemin() / "Sauve.zip").string();
  EcrireZip(Zip, {{"Sauve.vlt", "base"}, {"Sauve.cmp", "annexe"}});
  TDossiersArchivageBase Dossiers;
  std::vector<String> Ignorees;
  const auto Restaurer = [&](bool ARemplacer, const std::function<void()>& AAvant = {}) {
    return Refus([&] { TUtilitaireZipAb::RestaurerBase(Utf8VersString(Zip), D.Texte("cible/Neuve.vlt"), Dossiers, ARemplacer, Ignorees, AAvant); });
  };
  const std::vector<std::string> Avant = {"Sauve.zip", "cible/Neuve.cmp", "cible/Neuve.vlt"};
  // Replacement not asked: refused.
  EXPECT_NE(Restaurer(false).find("existe déjà"), std::string::npos);
  // Interrupted once everything was staged.
  EXPECT_EQ(Restaurer(true, [] { throw Exception(u"interrompue"); }), "interrompue");
  EXPECT_EQ(D.Lire("cible/Neuve.vlt"), "ancienne");
  EXPECT_EQ(Fichiers(D.Chemin()), Avant);
  // A zip without a base file.
  EcrireZip(Zip, {{"Sauve.cmp", "annexe"}});
  EXPECT_NE(Restaurer(true).find("aucun fichier de base"), std::string::npos);
  EXPECT_EQ(Fichiers(D.Chemin()), Avant);
  EXPECT_EQ(D.Lire("cible/Neuve.cmp"), "ancienne annexe");
}

// A file replaced by an extraction is kept under ".bak", or the first free ".bak.N" when an
// earlier backup (or a folder, or a file of the school's) holds that name: nothing is renamed
// over, and what was placed says where each replaced file went.
TEST(ArchivesZip, UnFichierRemplaceNeRemplaceJamaisUnBak) {
  DossierTemporaire D;
  D.Ecrire("b/Ecole.vlt", "troisieme");
  D.Ecrire("b/Ecole.vlt.bak", "premiere");
  D.Ecrire("b/Ecole.vlt.bak.1", "deuxieme");
  fs::create_directories(D.Chemin() / "b/Ecole.vlt.bak.2");
  D.Ecrire("b/Ecole.cmp", "annexe");
  const std::string Zip = (D.Chemin() / "z.zip").string();
  EcrireZip(Zip, {{"Ecole.vlt", "quatrieme"}, {"Ecole.cmp", "nouvelle annexe"}, {"Ecole.ivb", "neuf"}});
  TArchiveZipLue Archive;
  Archive.Ouvrir(Utf8VersString(Zip));
  TExtractionArchive Extraction(Archive);
  Extraction.PlanifierMasque(u"*.*", D.Texte("b"));
  Extraction.Preparer();
  Extraction.MettreEnPlace();
  EXPECT_EQ(D.Lire("b/Ecole.vlt"), "quatrieme");
  EXPECT_EQ(D.Lire("b/Ecole.vlt.bak"), "premiere");
  EXPECT_EQ(D.Lire("b/Ecole.vlt.bak.1"), "deuxieme");
  EXPECT_TRUE(fs::is_directory(D.Chemin() / "b/Ecole.vlt.bak.2"));
  EXPECT_EQ(D.Lire("b/Ecole.vlt.bak.3"), "troisieme");
  EXPECT_EQ(D.Lire("b/Ecole.cmp.bak"), "annexe");
  std::vector<std::pair<std::string, std::string>> Places;
  for (const TFichierPlace& F : Extraction.Places().Fichiers)
    Places.emplace_back(fs::path(U8(F.Cible)).filename().string(), F.Conserve.empty() ? "" : fs::path(U8(F.Conserve)).filename().string());
  EXPECT_EQ(Places, (std::vector<std::pair<std::string, std::string>>{
                        {"Ecole.vlt", "Ecole.vlt.bak.3"}, {"Ecole.cmp", "Ecole.cmp.bak"}, {"Ecole.ivb", ""}}));
}

// The private folders of work that killed runs left (a zip writer's, an extraction's, with the
// names of this version and the GUID names extractions had before) are removed; one still held,
// a link, a file or another name of that form stays.
TEST(ArchivesZip, DossiersDeTravailAbandonnesSupprimes) {
  DossierTemporaire D;
  D.Ecrire("d/.ecriture-zip-Ab12Cd/0123456789ABCDEF0123456789ABCDEF.zip.q1W2e3", "copie partielle");
  D.Ecrire("d/.extraction-0123456789ABCDEF0123456789ABCDEF/Ecole.vlt", "prepare");
  D.Ecrire("d/.extraction-Zz9Zz9/Courrier/m.doc", "prepare");
  fs::create_directories(D.Chemin() / "d/.extraction-abc");
  fs::create_directories(D.Chemin() / "d/.extraction-Ab12Cd_");
  D.Ecrire("d/.extraction-FICHIE", "un fichier");
  D.Ecrire("dehors/garde.txt", "ailleurs");
  fs::create_symlink(D.Chemin() / "dehors", D.Chemin() / "d/.extraction-LIEN00");
  const TDossierTravailPrive Vivant(D.Texte("d"), CPrefixeExtraction);
  struct stat Etat;
  ASSERT_EQ(::stat(U8(Vivant.Chemin()).c_str(), &Etat), 0);
  EXPECT_EQ(Etat.st_mode & 07777, 0700u);

  EXPECT_EQ(SupprimerDossiersTravailAbandonnes(D.Texte("d"), CPrefixeEcritureZip), (std::vector<String>{u".ecriture-zip-Ab12Cd"}));
  EXPECT_EQ(SupprimerDossiersTravailAbandonnes(D.Texte("d"), CPrefixeExtraction),
            (std::vector<String>{u".extraction-0123456789ABCDEF0123456789ABCDEF", u".extraction-Zz9Zz9"}));
  std::set<std::string> Restes;
  for (const auto& E : fs::directory_iterator(D.Chemin() / "d")) Restes.insert(E.path().filename().string());
  EXPECT_EQ(Restes, (std::set<std::string>{".extraction-Ab12Cd_", ".extraction-FICHIE", ".extraction-LIEN00", ".extraction-abc",
                                           fs::path(U8(Vivant.Chemin())).filename().string()}));
  EXPECT_EQ(D.Lire("dehors/garde.txt"), "ailleurs");
}

TEST(ArchivesZip, ArchiveDUneBase) {
  DossierTemporaire D;
  D.Ecrire("b/Ecole.vlt", "base");
  D.Ecrire("b/Ecole.sauv", "sauvegarde");
  D.Ecrire("b/Ecole.HVLT", "hebergement");
  D.Ecrire("b/Ecole.cmp", "annexe");
  D.Ecrire("b/Ecole/UTILISATEURS/u.cfg", "u");
  D.Ecrire("lettres/Courrier/m.doc", "m");
  D.Ecrire("photos/PHOTO/12/ELEVES/7.jpg", "p7");
  D.Ecrire("journal.txt", "journal");
  EXPECT_EQ(U8(TUtilitaireZipAb::NomZipPropose(D.Texte("b/Ecole.vlt"))), D.Chemin().string() + "/b/Ecole(vlt).zip");
  EXPECT_EQ(U8(TUtilitaireZipAb::NomBaseProposee(D.Texte("z/Ecole.zip"))), D.Chemin().string() + "/z/Ecole_Archive.vlt");
  TDossiersArchivageBase Dossiers;
  Dossiers.RacinePhotos = D.Texte("photos");
  Dossiers.DossiersPhotos = {D.Texte("photos/PHOTO/12/ELEVES")};
  Dossiers.RacineCourriers = D.Texte("lettres");
  Dossiers.FichierJournal = D.Texte("journal.txt");
  TOptionsArchivageBase Options;
  Options.Photos = Options.LettresTypes = Options.Journal = true;
  const String Zip = D.Texte("Ecole(vlt).zip");
  EXPECT_EQ(TUtilitaireZipAb::ArchiverBase(D.Texte("b/Ecole.vlt"), Zip, Options, Dossiers, false), 6);
  TArchiveZipLue Lue;
  Lue.Ouvrir(Zip);
  std::vector<std::string> Noms;
  for (const auto& E : Lue.Entrees()) Noms.push_back(U8(E.Nom));
  EXPECT_EQ(Noms, (std::vector<std::string>{"Ecole.cmp", "Ecole.vlt", "Ecole/UTILISATEURS/u.cfg", "PHOTO/12/ELEVES/7.jpg",
                                            "Courrier/m.doc", "ServerJournal.log"}));
  // An existing zip is replaced only when asked: declined, nothing is written.
  D.Ecrire("Ecole(vlt).zip", "ancien zip");
  EXPECT_NE(Refus([&] { TUtilitaireZipAb::ArchiverBase(D.Texte("b/Ecole.vlt"), Zip, Options, Dossiers, false); }).find("présent"),
            std::string::npos);
  EXPECT_EQ(D.Lire("Ecole(vlt).zip"), "ancien zip");
  EXPECT_EQ(Fichiers(D.Chemin()).size(), 9u);
}

TEST(ArchivesZip, ZipDUneBaseASonCote) {
  DossierTemporaire D;
  D.Ecrire("b/Mon école.vlt", "base");
  D.Ecrire("b/Mon école.cmp", "annexe");
  D.Ecrire("b/Mon école.sauv", "sauvegarde");
  D.Ecrire("b/Mon école.ivb", "index");
  D.Ecrire("b/Mon école/UTILISATEURS/u.cfg", "u");
  D.Ecrire("b/Mon_ecole.zip", "ancien zip");
  String Zip;
  // Named after the base, made safe, beside it; the older zip replaced.
  EXPECT_TRUE(TUtilitaireZipAb::CompresserFichierDastrel(D.Texte("b/Mon école.vlt"), false, Zip));
  EXPECT_EQ(U8(Zip), D.Chemin().string() + "/b/Mon_ecole.zip");
  TArchiveZipLue Lue;
  Lue.Ouvrir(Zip);
  std::vector<std::string> Noms;
  for (const auto& E : Lue.Entrees()) Noms.push_back(U8(E.Nom));
  EXPECT_EQ(Noms, (std::vector<std::string>{"Mon école.cmp", "Mon école.vlt", "Mon école/UTILISATEURS/u.cfg"}));
  Lue.Fermer();
  EXPECT_NE(Refus([&] { TUtilitaireZipAb::CompresserFichierDastrel(D.Texte("b/absente.vlt"), false, Zip); })
                .find("n'existe pas"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(D.Chemin() / "b/absente.zip"));

  // Unzipped into its own folder: a file replaced is kept as ".bak"; the name is the first entry's.
  D.Ecrire("b/Mon école.vlt", "modifiee");
  fs::remove_all(D.Chemin() / "b/Mon école");
  String Decompresse;
  EXPECT_TRUE(TUtilitaireZipAb::DecompresserFichierDastrel(D.Texte("b/Mon_ecole.zip"), Decompresse));
  EXPECT_EQ(U8(Decompresse), D.Chemin().string() + "/b/Mon école.cmp");
  EXPECT_EQ(D.Lire("b/Mon école.vlt"), "base");
  EXPECT_EQ(D.Lire("b/Mon école.vlt.bak"), "modifiee");
  EXPECT_EQ(D.Lire("b/Mon école/UTILISATEURS/u.cfg"), "u");
  // Not exactly ".zip": the name given back, nothing read.
  EXPECT_TRUE(TUtilitaireZipAb::DecompresserFichierDastrel(D.Texte("b/Autre.ZIP"), Decompresse));
  EXPECT_EQ(Decompresse, D.Texte("b/Autre.ZIP"));
  // No file in it (a folder alone): nothing decompressed, said so.
  EcrireZip((D.Chemin() / "vide.zip").string(), {{"dossier/", ""}});
  EXPECT_FALSE(TUtilitaireZipAb::DecompresserFichierDastrel(D.Texte("vide.zip"), Decompresse));
  EXPECT_TRUE(Decompresse.empty());
}

// The served base adds its own files only when it is the very file archived: a file of the same
// name in another folder is archived from its own bytes.
class ArchivesZipBaseServie : public test::StoreTest {};

TEST_F(ArchivesZipBaseServie, SeulementSousSonPropreChemin) {
  fs::create_directories(FDossier.Chemin() / "a");
  const auto Servie = test::BaseEcrite(FDossier.Texte("a/Ecole.vlt"));
  FDossier.Ecrire("b/Ecole.vlt", "autre base");
  const auto Archiver = [&](const String& ABase) {
    TConstructeurArchive C;
    C.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(ABase, 0, TUtilitaireZipAb::ExtensionsIgnorees(), false,
                                                                      Servie.get()));
    TArchiveZipLue Lue;
    Lue.Ouvrir(C.LancerConstruction(FDossier.Texte("z.zip")));
    const TEntreeZipLue* E = Lue.Chercher(u"Ecole.vlt");
    return E ? Lue.Lire(*E) : std::string();
  };
  EXPECT_EQ(Archiver(FDossier.Texte("b/Ecole.vlt")), "autre base");
  const std::string Servi = Archiver(FDossier.Texte("b/../a/Ecole.vlt"));
  EXPECT_EQ(Servi, FDossier.Lire("a/Ecole.vlt"));
  EXPECT_FALSE(Servi.empty());
  // The same for the zip of the current base beside it.
  const auto Zipper = [&](const String& ABase) {
    String Zip;
    TUtilitaireZipAb::CompresserFichierDastrel(ABase, true, Zip, Servie.get());
    TArchiveZipLue Lue;
    Lue.Ouvrir(Zip);
    const TEntreeZipLue* E = Lue.Chercher(u"Ecole.vlt");
    return E ? Lue.Lire(*E) : std::string();
  };
  EXPECT_EQ(Zipper(FDossier.Texte("b/Ecole.vlt")), "autre base");
  EXPECT_EQ(Zipper(FDossier.Texte("a/Ecole.vlt")), Servi);
}

}  // namespace
}  // namespace qv
