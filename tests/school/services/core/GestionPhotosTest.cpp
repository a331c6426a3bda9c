// The photos' manager over the current base: without photo folders, nothing is read and nothing
// is stored; with the base's own photos' service over published folders, a photo is stored as a
// file of the student's folder, read back, listed, exported with its class and deleted; with a
// service of the test's own, a photo file is reduced and stored (a GIF as JPEG, a PNG refused
// with its message), read back and listed; the exports of a class write
// files named in the three nomenclatures, keep a name holding "../" inside the folder, and refuse
// a stream whose count or sizes exceed its bytes without writing anything.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <map>

#include "core/objets/DictionnaireExtensions.h"
#include "school/services/core/UtilitaireDor_GestionPhotos.h"
#include "school/services/communication/ServicePhotos.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/core/systeme/ImagesEssai.h"
#include "tests/support/school/services/core/ServicePhotosEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "tests/support/school/tables/core/LocalisationPhotosEssai.h"

namespace qv {
namespace test {
namespace {

void Ajouter32(std::string& S, uint32_t V) { test::Ajouter32(S, V); }

class GestionPhotos : public BaseCourante {
 protected:
  Cardinal Eleve(Cardinal AIdent, const char16_t* ANom, const char16_t* APrenom, const char16_t* ANational) {
    TypeEleve E{};
    E.Ident = AIdent;
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.NumeroNational = ANational;
    return FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  }
  TServicePhotosEssai& Service() {
    if (!FService) FService = Creer<TServicePhotosEssai>(Liste(), FBase);
    return *FService;
  }
  // The stream of many photos: the count, then each identifier and its bytes.
  static std::string Flux(std::initializer_list<std::pair<Cardinal, std::string>> APhotos) {
    std::string S;
    Ajouter32(S, static_cast<uint32_t>(APhotos.size()));
    for (const auto& [Ident, Octets] : APhotos) {
      Ajouter32(S, Ident);
      Ajouter32(S, static_cast<uint32_t>(Octets.size()));
      S += Octets;
    }
    return S;
  }
  std::vector<std::string> Fichiers(const DossierTemporaire& D) {
    std::vector<std::string> R;
    for (const auto& F : std::filesystem::directory_iterator(D.Chemin())) R.push_back(F.path().filename().string());
    std::sort(R.begin(), R.end());
    return R;
  }

  TRef<TServicePhotosEssai> FService;
};

TEST_F(GestionPhotos, SansDossiersDePhotosRienNEstLuNiStocke) {
  const Cardinal E = Eleve(10, u"Durand", u"Léa", u"123");
  EXPECT_FALSE(TGestionnairePhotos::GetPhotoRessourceNumero(PHOTO_Eleve, E));
  TImageJpeg Photo;
  Photo.Assigner(BitmapDegrade(20, 20));
  // Without photo folders the service has nowhere to write: the photo is not stored.
  EXPECT_FALSE(TGestionnairePhotos::SetPhotoRessourceNumero(nullptr, PHOTO_Eleve, E, Photo));
  TCardinalDynArray Avec{1};
  TGestionnairePhotos::GetRessourcesAvecPhoto(PHOTO_Eleve, {E}, Avec);
  EXPECT_TRUE(Avec.empty());
  DossierTemporaire D;
  Integer Nombre = 0;
  // A class without students: nothing to export.
  EXPECT_TRUE(TGestionnairePhotos::ExporterPhotosClasse(1, D.Texte("export"), Ph_NomPrenoms, Nombre, u"."));
  EXPECT_EQ(Nombre, 0);
}

// The base's photos' service over photo folders published for the test: the photo reduced to a
// JPEG file in the students' folder, read back, listed, exported under the student's name with
// his class (the classmate without photo skipped), then deleted with its file.
TEST_F(GestionPhotos, AvecLeServiceDeLaBaseEtSesDossiers) {
  const Cardinal E = Eleve(10, u"Durand", u"Léa", u"123"), F = Eleve(11, u"Morel", u"Jo", u"");
  Cardinal Ident = 900;
  const Cardinal Classe6A = ArticleEssai<TXiClasse>(*FBase, Ident, [](TypeClasse& C) { C.Nom = u"6A"; });
  for (const Cardinal N : {E, F}) CreerRelationSansControle(*FBase, Classe, Classe6A, N, 0, DateSansFin, Ident);
  DossierTemporaire Dossiers;
  const TRef<TLocalisationPhotosEssai> Localisation = Construire<TLocalisationPhotosEssai>(Dossiers.Texte());
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, TRef<IInterface>(Localisation.get()));
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID); }
  } Retrait;
  Creer<TServicePhotos>(Liste(), FBase);

  DossierTemporaire D;
  D.Ecrire("grande.gif", OctetsGif(BitmapBruit(1000, 600, 9)));
  std::unique_ptr<TImageJpeg> Photo;
  ASSERT_TRUE(TGestionnairePhotos::SetPhotoRessourceNumero(FBase, PHOTO_Eleve, E, D.Fichier("grande.gif"), Photo));
  const std::string Stocke = Dossiers.Lire("ELEVES/10.jpg");
  EXPECT_LE(Stocke.size(), 40960u);
  TBitmapImage Lu;
  ASSERT_TRUE(DecoderJpeg(reinterpret_cast<const Byte*>(Stocke.data()), Stocke.size(), Lu));
  EXPECT_LE(Lu.Largeur, 233);
  const auto Relue = TGestionnairePhotos::GetPhotoRessourceNumero(PHOTO_Eleve, E);
  ASSERT_TRUE(Relue);
  EXPECT_EQ(Relue->Largeur(), Lu.Largeur);
  EXPECT_FALSE(TGestionnairePhotos::GetPhotoRessourceNumero(PHOTO_Eleve, F));
  TCardinalDynArray Avec;
  TGestionnairePhotos::GetRessourcesAvecPhoto(PHOTO_Eleve, {F, E}, Avec);
  EXPECT_EQ(Avec, TCardinalDynArray{E});

  Integer Nombre = 0;
  ASSERT_TRUE(TGestionnairePhotos::ExporterPhotosClasse(Classe6A, D.Texte("export"), Ph_NomPrenoms, Nombre, u"."));
  EXPECT_EQ(Nombre, 1);
  EXPECT_EQ(D.Lire("export/Durand.Léa.jpg"), Stocke);
  EXPECT_FALSE(std::filesystem::exists(D.Chemin() / "export/Morel.Jo.jpg"));

  EXPECT_TRUE(TGestionnairePhotos::SupprimerPhotos(PHOTO_Eleve, {E}));
  EXPECT_FALSE(std::filesystem::exists(Dossiers.Chemin() / "ELEVES/10.jpg"));
  EXPECT_FALSE(TGestionnairePhotos::GetPhotoRessourceNumero(PHOTO_Eleve, E));
}

TEST_F(GestionPhotos, UnFichierEstReduitStockeEtRelu) {
  const Cardinal E = Eleve(10, u"Durand", u"Léa", u"123"), F = Eleve(11, u"Morel", u"Jo", u"");
  Service();
  DossierTemporaire D;
  D.Ecrire("grande.gif", OctetsGif(BitmapBruit(1000, 600, 9)));
  D.Ecrire("photo.png", OctetsJpeg(BitmapDegrade(20, 20)));
  D.Ecrire("tronquee.jpg", OctetsJpeg(BitmapBruit(64, 64)).substr(0, 300));
  std::unique_ptr<TImageJpeg> Photo;
  String CompteRendu;
  ASSERT_TRUE(TGestionnairePhotos::SetPhotoRessourceNumero(FBase, PHOTO_Eleve, E, D.Fichier("grande.gif"), Photo, &CompteRendu));
  ASSERT_TRUE(Photo);
  EXPECT_TRUE(CompteRendu.empty());
  const TBytes& Stocke = Service().FPhotos[{PHOTO_Eleve, E}];
  EXPECT_LE(Stocke.size(), 40960u);
  TBitmapImage Lu;
  ASSERT_TRUE(DecoderJpeg(Stocke.data(), Stocke.size(), Lu));  // a GIF stored as JPEG
  EXPECT_LE(Lu.Largeur, 233);
  const auto Relue = TGestionnairePhotos::GetPhotoRessourceNumero(PHOTO_Eleve, E);
  ASSERT_TRUE(Relue);
  EXPECT_EQ(Relue->Largeur(), Lu.Largeur);
  TCardinalDynArray Avec;
  TGestionnairePhotos::GetRessourcesAvecPhoto(PHOTO_Eleve, {F, E}, Avec);
  EXPECT_EQ(Avec, TCardinalDynArray{E});
  // Refused files: the message, no picture, nothing stored.
  for (const char* Nom : {"photo.png", "tronquee.jpg", "absente.jpg"}) {
    SCOPED_TRACE(Nom);
    CompteRendu.clear();
    EXPECT_FALSE(TGestionnairePhotos::SetPhotoRessourceNumero(FBase, PHOTO_Eleve, F, D.Fichier(Nom), Photo, &CompteRendu));
    EXPECT_FALSE(Photo);
    EXPECT_EQ(CompteRendu, u"Erreur lors de la récupération de la photo. Le fichier est invalide.");
    EXPECT_FALSE(Service().FPhotos.count({PHOTO_Eleve, F}));
  }
  EXPECT_TRUE(TGestionnairePhotos::SupprimerPhotos(PHOTO_Eleve, {E}));
  EXPECT_TRUE(Service().FPhotos.empty());
}

TEST_F(GestionPhotos, LesNomsDeFichiersSelonLaNomenclature) {
  const Cardinal E = Eleve(10, u"Durand", u"Léa", u"123"), SansNumero = Eleve(11, u"Morel", u"Jo", u"");
  TypeEleve Deux{};
  Deux.Ident = 12, Deux.Nom = u"Petit", Deux.Prenom = u"Anne", Deux.Prenom2 = u"Marie";
  const Cardinal DeuxPrenoms = FBase->Table<TXiEleve>()->CreerArticleSansControle(Deux);
  TypeProfesseur P{};
  P.Ident = 5, P.Nom = u"Martin", P.Prenom = u"Paul";
  const Cardinal Prof = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  struct Cas {
    String Obtenu;
    const char16_t* Attendu;
  };
  const Cas LesCas[] = {
      {TGestionnairePhotos::NomFichierPhotoEleve(E, Ph_NumeroNational, u"."), u"123.jpg"},
      {TGestionnairePhotos::NomFichierPhotoEleve(E, Ph_NomPrenoms, u"."), u"Durand.Léa.jpg"},
      {TGestionnairePhotos::NomFichierPhotoEleve(E, Ph_PrenomsNom, u"_"), u"Léa_Durand.jpg"},
      {TGestionnairePhotos::NomFichierPhotoEleve(SansNumero, Ph_NumeroNational, u"."), u""},
      // A student's file name holds all his first names.
      {TGestionnairePhotos::NomFichierPhotoEleve(DeuxPrenoms, Ph_NomPrenoms, u"."), u"Petit.Anne Marie.jpg"},
      {TGestionnairePhotos::NomFichierPhotoEleve(999, Ph_NomPrenoms, u"."), u""},
      {TGestionnairePhotos::NomFichierPhotoProfesseur(Prof, Ph_NomPrenoms, u" "), u"Martin Paul.jpg"},
      {TGestionnairePhotos::NomFichierPhotoProfesseur(Prof, Ph_NumeroNational, u"."), u""},
  };
  for (const Cas& C : LesCas) EXPECT_EQ(C.Obtenu, C.Attendu);
}

TEST_F(GestionPhotos, LExportDUneClasse) {
  Eleve(10, u"Durand", u"Léa", u"123");
  Eleve(11, u"../../evade", u"x", u"");
  Service();
  DossierTemporaire D;
  const String Dossier = D.Texte("export/classe");
  Integer Nombre = 0;
  // No photo: true, nothing written.
  EXPECT_TRUE(TGestionnairePhotos::ExporterPhotosClasse(1, Dossier, Ph_NomPrenoms, Nombre, u"."));
  EXPECT_EQ(Nombre, 0);
  EXPECT_TRUE(std::filesystem::is_empty(D.Chemin() / "export/classe"));
  // Two students, an unknown one skipped; a name with "../" stays a name in the folder.
  Service().FFluxClasse = Flux({{10, "AAA"}, {99, "BBB"}, {11, "CCC"}});
  EXPECT_TRUE(TGestionnairePhotos::ExporterPhotosClasse(1, Dossier, Ph_NomPrenoms, Nombre, u"."));
  EXPECT_EQ(Nombre, 2);
  EXPECT_EQ(D.Lire("export/classe/Durand.Léa.jpg"), "AAA");
  EXPECT_EQ(D.Lire("export/classe/.._.._evade.x.jpg"), "CCC");
  EXPECT_EQ(Fichiers(D), std::vector<std::string>{"export"});
}

TEST_F(GestionPhotos, UnFluxQuiDepasseSesOctetsNEcritRien) {
  Eleve(10, u"Durand", u"Léa", u"123");
  Service();
  std::string CompteTrop = Flux({{10, "AAA"}});
  CompteTrop[0] = char(0xFF), CompteTrop[1] = char(0xFF), CompteTrop[2] = char(0xFF), CompteTrop[3] = char(0x0F);
  std::string TailleTrop = Flux({{10, "AAA"}});
  TailleTrop[8] = char(0x40);  // 64 bytes announced, 3 there
  std::string Negatif = Flux({{10, "AAA"}});
  Negatif[11] = char(0x80);
  for (const std::string& F : {CompteTrop, TailleTrop, Negatif, Flux({{10, "AAA"}}).substr(0, 6)}) {
    Service().FFluxClasse = F;
    DossierTemporaire D;
    Integer Nombre = 0;
    String CompteRendu;
    EXPECT_FALSE(TGestionnairePhotos::ExporterPhotosGroupe(1, D.Texte(), Ph_NomPrenoms, Nombre, u".", &CompteRendu));
    EXPECT_EQ(Nombre, 0);
    EXPECT_EQ(CompteRendu, u"Erreur lors de la récupération de la photo. Le fichier est invalide.");
    EXPECT_TRUE(std::filesystem::is_empty(D.Chemin()));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
