// The photo folders as the server publishes them, on the served base: the teachers' and the
// students' lists "without photo" follow the files present in the base's photo folders, and go
// back to everyone once the server withdraws them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/objets/DictionnaireExtensions.h"
#include "program/PhotosServeur.h"
#include "school/services/core/I_ServiceEleve.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/core/I_LocalisationPersistancePhoto.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

class PhotosBaseServie : public essai::EcoleServieParIndiceTest {
 protected:
  void TearDown() override {
    RetirerPhotosServeur();
    essai::EcoleServieParIndiceTest::TearDown();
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

  PublierPhotosServeur();
  const TRef<ILocalisationPersistancePhoto> Photos =
      Supports<ILocalisationPersistancePhoto>(TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID));
  ASSERT_TRUE(Photos);
  Photos->SetRepertoire(FDossier.Texte("photos"));
  const std::string Base = "photos/PHOTO/" + std::to_string(IdentificateurBaseDeRang(static_cast<Integer>(Xi().NumeroBase())) & 0xFFFF);
  FDossier.Ecrire(Base + "/ENSEIGNANTS/32.jpg", "x");
  FDossier.Ecrire(Base + "/ELEVES/4711.jpg", "x");
  FDossier.Ecrire(Base + "/ELEVES/31.jpg", "x");  // a teacher's ident in the students' folder
  EXPECT_EQ(SansPhoto(), (std::pair{ProfsSansPhoto, TCardinalDynArray{Eleve2}}));

  RetirerPhotosServeur();
  EXPECT_EQ(SansPhoto(), Tous);
}

}  // namespace
}  // namespace qv
