// quorvale-admin attribuer-photos and exporter-photos as the README writes them: a student's photo
// found in a folder under the name rule and stored in the data folder's photos, the base file left
// as it was, then written out to another folder; wrong rules, delimiters and sources refused.
#include <fstream>

#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"
#include "tests/support/core/systeme/ImagesEssai.h"

namespace qv {
namespace {

// Prepares a base with a student named Paul and a folder of two JPEG files, one of which bears
// that student's name. The first test assigns photos from the folder and then exports them, and
// the export relies on what the assignment stored. The second runs refused command lines and
// checks the exit code and message of each.
class PhotosParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
      TBaseXiVlt& Xi = *AServie.GetBaseXiVlt();
      test::AjouterClasseEtEleve(Xi);
      auto* Eleves = test::TableEleves(Xi);
      ASSERT_FALSE(Eleves->ListeNumeros().empty());
      const Cardinal N = Eleves->ListeNumeros().front();
      TypeEleve E = Eleves->Lire(N);
      // Both file names depend on this first name: "Martin.Paul.jpg" is to be found, and
      // "Paul_Martin.jpg" is to be written.
      E.Prenom = u"Paul";
      ASSERT_TRUE(Eleves->ModifierArticleSansControle(N, E));
    });
    FPhotos = Racine() / "photos";
    fs::create_directories(FPhotos);
    std::ofstream(FPhotos / "Martin.Paul.jpg", std::ios::binary) << test::OctetsJpeg(test::BitmapDegrade(35, 45));
    // A valid image whose name matches no student, so the assignment must still report a single
    // photo.
    std::ofstream(FPhotos / "Autre.Nom.jpg", std::ios::binary) << test::OctetsJpeg(test::BitmapDegrade(35, 45));
  }
  std::string Sortie(const char* AFichier) { return Lire(Racine() / AFichier); }
  fs::path FBase, FPhotos;
};

TEST_F(PhotosParLaCommande, AttribueDepuisUnDossierPuisExporte) {
  const std::string Avant = Lire(FBase);
  // No rule or delimiter is given, so the defaults must read "Martin.Paul" as family name, dot,
  // first name.
  ASSERT_EQ(Administrer({"attribuer-photos", FBase.string(), FPhotos.string(), "--eleves"}, "attribution.txt"), 0)
      << Sortie("attribution.txt");
  EXPECT_NE(Sortie("attribution.txt").find("Une photo a été attribuée."), std::string::npos) << Sortie("attribution.txt");
  EXPECT_EQ(Lire(FBase), Avant);

  const fs::path Export = Racine() / "export";
  // The destination must exist beforehand, since an export to an absent folder is refused, as the
  // next test checks.
  fs::create_directories(Export);
  // The rule and delimiter differ from those of the source file, so "Martin.Paul.jpg" must come
  // out as "Paul_Martin.jpg": a plain copy under the old name would fail.
  ASSERT_EQ(Administrer({"exporter-photos", FBase.string(), Export.string(), "--eleves", "--regle", "prenoms-nom",
                         "--delimiteur", "_"},
                        "export.txt"),
            0)
      << Sortie("export.txt");
  EXPECT_NE(Sortie("export.txt").find("Une photo a été exportée."), std::string::npos) << Sortie("export.txt");
  ASSERT_TRUE(fs::exists(Export / "Paul_Martin.jpg"));
  // FF D8 is the marker that opens a JPEG file.
  EXPECT_EQ(Lire(Export / "Paul_Martin.jpg").substr(0, 2), "\xFF\xD8");
  // A default-constructed directory iterator is the end, so the distance is the number of entries:
  // the photo and nothing else.
  EXPECT_EQ(std::distance(fs::directory_iterator(Export), {}), 1);
}

TEST_F(PhotosParLaCommande, RefuseLesReglesLesDelimiteursEtLesSources) {
  const std::string Base = FBase.string(), Dossier = FPhotos.string();
  // Code 2 is for options the command line does not accept, code 1 for accepted ones that fail on
  // their value, such as "/" as a delimiter.
  const struct {
    std::vector<std::string> Arguments;
    int Code;
    const char* Message;
  } Cas[] = {
      {{"attribuer-photos", Base, Dossier}, 2, "Usage"},
      {{"attribuer-photos", Base, Dossier, "--eleves", "--professeurs"}, 2, "Usage"},
      {{"attribuer-photos", Base, Dossier, "--eleves", "--regle", "autre"}, 2, "Usage"},
      {{"attribuer-photos", Base, Dossier, "--professeurs", "--regle", "numero"}, 1, "pas de numéro national"},
      {{"attribuer-photos", Base, Dossier, "--eleves", "--delimiteur", "/"}, 1,
       "Un nom de fichier ne peut contenir aucun des caractères suivants :"},
      {{"attribuer-photos", Base, (Racine() / "absent").string(), "--eleves"}, 1, "Ni dossier ni archive"},
      {{"exporter-photos", Base, (Racine() / "absent").string(), "--eleves"}, 1, "n'existe pas."},
      {{"exporter-photos", Base, Dossier, "--eleves", "--premier-prenom"}, 2, "Usage"},
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(Administrer(C.Arguments, "refus.txt"), C.Code) << C.Arguments.back();
    EXPECT_NE(Sortie("refus.txt").find(C.Message), std::string::npos) << Sortie("refus.txt");
  }
  // One case names this folder as a source and another as a destination; neither may create it.
  EXPECT_FALSE(fs::exists(Racine() / "absent"));
}

}  // namespace
}  // namespace qv
