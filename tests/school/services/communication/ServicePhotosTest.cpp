// The photos' service over photo folders of the test: a photo written only when the bounded
// decoder reads it whole, read back, told present, deleted (a link as a link, a folder kept,
// nothing while the folders are not published), and the stream of a class's photos in the
// students' order.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/ImagesPhoto.h"
#include "school/services/communication/ServicePhotos.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/systeme/ImagesEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "tests/support/school/tables/core/LocalisationPhotosEssai.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

class PhotosDuService : public testing::Test {
 protected:
  PhotosDuService() {
    FService = Creer<TServicePhotos>(&FEnvironnement.FListe, static_cast<TBaseXi*>(FBase.get()));
    for (const char16_t* Nom : {u"Arnaud", u"Blanc", u"Colin"}) FEleves.push_back(Eleve(Nom));
    TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, TRef<IInterface>(FLocalisation.get()));
  }
  ~PhotosDuService() override { TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID); }

  // A student of ident 501, 502 and so on.
  Cardinal Eleve(const char16_t* ANom) {
    return ArticleEssai<TXiEleve>(*FBase, FIdentEleve, [&](TypeEleve& E) { E.Nom = ANom; });
  }
  fs::path Fichier(Cardinal AIdent) const { return FDossier.Chemin() / "ELEVES" / (std::to_string(AIdent) + ".jpg"); }
  static TFluxSerialisable Flux(const std::string& AOctets) {
    TFluxSerialisable F;
    F.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    return F;
  }
  void Ecrire(Cardinal AEleve, const std::string& AOctets) {
    TFluxSerialisable F = Flux(AOctets);
    FService->EcrirePhoto(PHOTO_Eleve, AEleve, &F);
  }
  std::string Lire(Cardinal AEleve) {
    TFluxSerialisable F = Flux("reste");
    FService->LirePhoto(PHOTO_Eleve, AEleve, &F);
    EXPECT_EQ(F.GetPosition(), 0);
    return std::string(F.Octets().begin(), F.Octets().end());
  }

  const std::string FJpeg = OctetsJpeg(BitmapDegrade(16, 12));
  DossierTemporaire FDossier;
  TRef<TLocalisationPhotosEssai> FLocalisation{Construire<TLocalisationPhotosEssai>(FDossier.Texte())};
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServicePhotos> FService;
  Cardinal FIdentEleve = 500;
  std::vector<Cardinal> FEleves;
};

TEST_F(PhotosDuService, EcritePuisRelueEtDitePresente) {
  EXPECT_EQ(Lire(FEleves[0]), "");
  Ecrire(FEleves[0], FJpeg);
  EXPECT_TRUE(fs::is_regular_file(Fichier(501)));
  EXPECT_EQ(Lire(FEleves[0]), FJpeg);
  EXPECT_EQ(FService->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {FEleves[1], FEleves[0], 9999}),
            (TTableauAvecPhoto{0, 1, 0}));
  EXPECT_TRUE(FService->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {}).empty());
  // A file that is no whole picture reads as none.
  FDossier.Ecrire("ELEVES/502.jpg", FJpeg.substr(0, FJpeg.size() / 2));
  EXPECT_EQ(Lire(FEleves[1]), "");
}

// A stream that the decoder refuses (truncated, not JPEG, empty, too wide) writes nothing and
// leaves the photo there.
TEST_F(PhotosDuService, UneImageRefuseeNEcritRien) {
  Ecrire(FEleves[0], FJpeg);
  const std::string Large = OctetsJpeg(BitmapDegrade(CDimensionMaximale + 1, 1));
  for (const std::string& Refusee : {FJpeg.substr(0, FJpeg.size() - 20), std::string("GIF89a"), std::string(), Large}) {
    for (const Cardinal E : {FEleves[0], FEleves[1]}) {
      TFluxSerialisable F = Flux(Refusee);
      EXPECT_THROW(FService->EcrirePhoto(PHOTO_Eleve, E, &F), Exception);
    }
  }
  EXPECT_EQ(Lire(FEleves[0]), FJpeg);
  EXPECT_FALSE(fs::exists(Fichier(502)));
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier.Chemin() / "ELEVES"), fs::directory_iterator()), 1);
}

// A link at a photo's place pointing out of the folder: never read, replaced as a link when a
// photo is written, deleted as a link; the file it named is untouched.
TEST_F(PhotosDuService, UnLienVersLExterieurNEstNiLuNiSuivi) {
  DossierTemporaire Dehors;
  Dehors.Ecrire("secret.jpg", FJpeg);
  fs::create_directories(FDossier.Chemin() / "ELEVES");
  fs::create_symlink(Dehors.Chemin() / "secret.jpg", Fichier(501));
  fs::create_symlink(Dehors.Chemin() / "secret.jpg", Fichier(502));
  EXPECT_EQ(Lire(FEleves[0]), "");
  EXPECT_EQ(FService->FiltrerTableauRessourceAvecPhoto(PHOTO_Eleve, {FEleves[0]}), TTableauAvecPhoto{0});
  const std::string Autre = OctetsJpeg(BitmapBruit(8, 8));
  Ecrire(FEleves[0], Autre);
  EXPECT_FALSE(fs::is_symlink(Fichier(501)));
  EXPECT_EQ(Lire(FEleves[0]), Autre);
  FService->SupprimerPhoto(PHOTO_Eleve, FEleves[1]);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Fichier(502))));
  EXPECT_EQ(Dehors.Lire("secret.jpg"), FJpeg);
}

TEST_F(PhotosDuService, SuppressionsSansErreurEtSeulementAvecLesDossiersPublies) {
  Ecrire(FEleves[0], FJpeg);
  Ecrire(FEleves[1], FJpeg);
  fs::create_directories(Fichier(503));  // a folder at the photo's place stays
  TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID);
  FService->SupprimerPhoto(PHOTO_Eleve, FEleves[0]);
  EXPECT_TRUE(fs::exists(Fichier(501)));
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, TRef<IInterface>(FLocalisation.get()));
  FService->SupprimerPhotosTableauRessourcePhoto(PHOTO_Eleve, {FEleves[0], 9999, FEleves[2], FEleves[1]});
  EXPECT_FALSE(fs::exists(Fichier(501)));
  EXPECT_FALSE(fs::exists(Fichier(502)));
  EXPECT_TRUE(fs::is_directory(Fichier(503)));
}

// Class A of three students, two with photos: the count 2 and their entries in the students'
// order; class B's student has none: the count 0 alone; class C has no student: nothing.
TEST_F(PhotosDuService, LesPhotosDUneClasseDansLOrdreDeSesEleves) {
  Cardinal Ident = 900;
  const Cardinal A = ArticleEssai<TXiClasse>(*FBase, Ident, [](TypeClasse& C) { C.Nom = u"A"; });
  const Cardinal B = ArticleEssai<TXiClasse>(*FBase, Ident, [](TypeClasse& C) { C.Nom = u"B"; });
  const Cardinal C = ArticleEssai<TXiClasse>(*FBase, Ident, [](TypeClasse& C) { C.Nom = u"C"; });
  for (const Cardinal E : FEleves) CreerRelationSansControle(*FBase, Classe, A, E, 0, DateSansFin, Ident);
  const Cardinal Seul = Eleve(u"Dupont");
  CreerRelationSansControle(*FBase, Classe, B, Seul, 0, DateSansFin, Ident);
  const std::string Autre = OctetsJpeg(BitmapBruit(8, 8));
  Ecrire(FEleves[2], Autre);
  Ecrire(FEleves[0], FJpeg);
  const auto Classe = [&](Cardinal N) {
    TFluxSerialisable F;
    FService->LireToutesPhotosEleveDeClasse(N, &F);
    EXPECT_EQ(F.GetPosition(), F.GetSize());
    return std::string(F.Octets().begin(), F.Octets().end());
  };
  std::string Attendu;
  Ajouter32(Attendu, 2);
  for (const auto& [I, O] : {std::pair{501u, FJpeg}, std::pair{503u, Autre}}) {
    Ajouter32(Attendu, I);
    Ajouter32(Attendu, static_cast<uint32_t>(O.size()));
    Attendu += O;
  }
  EXPECT_EQ(Classe(A), Attendu);
  EXPECT_EQ(Classe(B), std::string(4, '\0'));
  EXPECT_EQ(Classe(C), "");
}

}  // namespace
}  // namespace test
}  // namespace qv
