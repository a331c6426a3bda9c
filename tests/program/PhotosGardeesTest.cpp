// A student's photo written through the served base's photos' service, into the server's photo
// folders rooted in the test's folder, is read back through the service of the same base once
// the program has served it, been stopped, started and stopped again: the base keeps the
// identifier that names its photo folder.
#include "tests/program/AideProgramme.h"

#include "core/objets/DictionnaireExtensions.h"
#include "program/PhotosServeur.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/I_ServicePhotos.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/support/core/systeme/ImagesEssai.h"

namespace qv {
namespace {

class PhotosGardees : public Programme {
 protected:
  void TearDown() override {
    RetirerPhotosServeur();
    Programme::TearDown();
  }
  // The server's photo folders published, rooted in the test's "photos" folder.
  void PublierDossiers() {
    PublierPhotosServeur();
    const TRef<ILocalisationPersistancePhoto> Photos = Supports<ILocalisationPersistancePhoto>(
        TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID));
    ASSERT_TRUE(Photos);
    Photos->SetRepertoire(Utf8VersString((Racine() / "photos").string()));
  }
};

TEST_F(PhotosGardees, PhotoRelueApresRedemarrage) {
  const std::string Jpeg = test::OctetsJpeg(test::BitmapDegrade(16, 12));
  ASSERT_NO_FATAL_FAILURE(PublierDossiers());
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    TFluxSerialisable Photo;
    Photo.Write(Jpeg.data(), static_cast<Int64>(Jpeg.size()));
    GetServicePhotos(Liste)->EcrirePhoto(PHOTO_Eleve, Eleve, &Photo);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  const TXiEleve& Eleves = *Servie->GetBaseXiVlt()->Table<TXiEleve>();
  ASSERT_EQ(Eleves.NombreArticles(), 1);
  TFluxSerialisable Lu;
  GetServicePhotosServeur(Servie->GetListeProxies())->LirePhoto(PHOTO_Eleve, Eleves.ListeNumeros().front(), &Lu);
  EXPECT_EQ(std::string(Lu.Octets().begin(), Lu.Octets().end()), Jpeg);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
