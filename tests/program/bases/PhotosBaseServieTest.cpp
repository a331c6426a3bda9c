// The photo folders as the server publishes them, on the served base: the teachers' and the
// students' lists "without photo" follow the files present in the base's photo folders, and go
// back to everyone once the server withdraws them; a client of this product writes a student's
// photo by the photos' service's wire index, reads it back and is told the student has one.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/objets/DictionnaireExtensions.h"
#include "program/PhotosServeur.h"
#include "school/services/core/I_ServicePhotos.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/core/systeme/ImagesEssai.h"

namespace qv {
namespace {

class PhotosBaseServie : public essai::EcoleServieParIndiceTest {
 protected:
  void TearDown() override {
    RetirerPhotosServeur();
    essai::EcoleServieParIndiceTest::TearDown();
  }
  // The server's photo folders published, rooted in the test's folder: the base's own folder.
  std::string PublierDossiers() {
    PublierPhotosServeur();
    const TRef<ILocalisationPersistancePhoto> Photos = Supports<ILocalisationPersistancePhoto>(
        TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID));
    EXPECT_TRUE(Photos);
    if (Photos) Photos->SetRepertoire(FDossier.Texte("photos"));
    return "photos/PHOTO/" + std::to_string(IdentificateurBaseDeRang(static_cast<Integer>(Xi().NumeroBase())) & 0xFFFF);
  }
};

TEST_F(PhotosBaseServie, LesListesSansPhotoSuiventLesFichiersDuDossier) {
  const auto [Prof1, Prof2, Eleve1, Eleve2] = Preparer([&] {
    TypeProfesseur P{};
    P.Ident = 31, P.Nom = u"Curie";
    const Cardinal A = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
    P.Ident = 32, P.Nom = u"Langevin";
    const Cardinal B = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
    TypeEleve E{};
    E.Ident = 4711, E.Nom = u"Durand";
    const Cardinal C = Xi().Table<TXiEleve>()->CreerArticleSansControle(E);
    E.Ident = 4712, E.Nom = u"Morel";
    const Cardinal D = Xi().Table<TXiEleve>()->CreerArticleSansControle(E);
    return std::tuple{A, B, C, D};
  });
  const auto SansPhoto = [&] {
    TCardinalDynArray Profs, Eleves;
    ServiceRecense<IServiceProfesseur>(Liste())->RemplirTableauSansPhoto(Profs);
    ServiceRecense<IServiceEleve>(Liste())->RemplirTableauSansPhoto(Eleves);
    return std::pair{Profs, Eleves};
  };
  // Everyone, the fixture's teacher among them.
  const auto Tous = SansPhoto();
  ASSERT_EQ(Tous.second, (TCardinalDynArray{Eleve1, Eleve2}));
  ASSERT_NE(std::ranges::find(Tous.first, Prof1), Tous.first.end());
  TCardinalDynArray ProfsSansPhoto = Tous.first;
  std::erase(ProfsSansPhoto, Prof2);

  const std::string Base = PublierDossiers();
  FDossier.Ecrire(Base + "/ENSEIGNANTS/32.jpg", "x");
  FDossier.Ecrire(Base + "/ELEVES/4711.jpg", "x");
  FDossier.Ecrire(Base + "/ELEVES/31.jpg", "x");  // a teacher's ident in the students' folder
  EXPECT_EQ(SansPhoto(), (std::pair{ProfsSansPhoto, TCardinalDynArray{Eleve2}}));

  RetirerPhotosServeur();
  EXPECT_EQ(SansPhoto(), Tous);
}

// The photo written by the client is the student's file in the base's students' folder; read
// back by the reader's wire index, it comes whole in the answer, and the student is told to have
// one while his classmate is not. A truncated picture is refused and leaves the photo there.
TEST_F(PhotosBaseServie, UnClientEcritPuisRelitUnePhotoParIndice) {
  const auto [Eleve, Autre] = Preparer([&] {
    TypeEleve E{};
    E.Ident = 4711, E.Nom = u"Durand";
    const Cardinal A = Xi().Table<TXiEleve>()->CreerArticleSansControle(E);
    E.Ident = 4712, E.Nom = u"Morel";
    return std::pair{A, Xi().Table<TXiEleve>()->CreerArticleSansControle(E)};
  });
  const std::string Base = PublierDossiers();
  const std::string Jpeg = test::OctetsJpeg(test::BitmapDegrade(16, 12));
  TFluxSerialisable Photo, Tronquee, Vide;
  Photo.Write(Jpeg.data(), static_cast<Int64>(Jpeg.size()));
  Tronquee.Write(Jpeg.data(), static_cast<Int64>(Jpeg.size() / 2));
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
    return essai::RequeteOperation(*Liste(), AService, AOperation, AValeurs);
  };
  const TBytes Ecriture = Appel(IServicePhotos::IID, "EcrirePhoto",
                                {essai::V("AGenre", PHOTO_Eleve), essai::V("ANumeroArticle", Eleve), essai::V("AStream", &Photo)});
  const TBytes Refus = Appel(IServicePhotos::IID, "EcrirePhoto",
                             {essai::V("AGenre", PHOTO_Eleve), essai::V("ANumeroArticle", Eleve), essai::V("AStream", &Tronquee)});
  const TBytes Lecture = Appel(IServicePhotosServeur::IID, "LirePhoto",
                               {essai::V("AGenre", PHOTO_Eleve), essai::V("ANumeroArticle", Eleve), essai::V("AStream", &Vide)});
  const TBytes Filtre = Appel(IServicePhotosServeur::IID, "FiltrerTableauRessourceAvecPhoto",
                              {essai::V("AGenre", PHOTO_Eleve), essai::V("ANumerosArticles", TCardinalDynArray{Autre, Eleve})});
  // The photos' services are offered to this product's own client programs (kind 8).
  const TBytes Proxies8 = essai::TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 8);
  TBytes Ecrit, Refuse, Lu, Filtres;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    C.Appeler(Proxies8);
    Ecrit = C.Appeler(Ecriture);
    Refuse = C.Appeler(Refus);
    Lu = C.Appeler(Lecture);
    Filtres = C.Appeler(Filtre);
  });
  EXPECT_FALSE(essai::ReponseException(Ecrit));
  EXPECT_TRUE(essai::ReponseException(Refuse));
  EXPECT_EQ(FDossier.Lire(Base + "/ELEVES/4711.jpg"), Jpeg);
  EXPECT_FALSE(essai::ReponseException(Lu));
  EXPECT_NE(std::string(Lu.begin(), Lu.end()).find(Jpeg), std::string::npos);
  ASSERT_FALSE(essai::ReponseException(Filtres));
  // The answer ends with the two flags, the classmate's first.
  ASSERT_GE(Filtres.size(), 2u);
  EXPECT_EQ(Filtres[Filtres.size() - 2], 0);
  EXPECT_EQ(Filtres[Filtres.size() - 1], 1);
}

}  // namespace
}  // namespace qv
