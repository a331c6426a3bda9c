// The photos' attribution and export over the current base and a photos' service of the tests'
// own: the names looked for and their order, the first loadable picture taken, a large photo
// reduced or counted, the persons of a run, the messages, the delimiters refused, and the export's
// names kept inside their folder.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <fstream>

#include "imports/bases/administration/VltAffichageAttributionPhoto.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/core/systeme/ImagesEssai.h"
#include "tests/support/school/services/core/ServicePhotosEssai.h"

namespace qv {
namespace test {
namespace {

class AttributionPhotos : public BaseCourante {
 protected:
  Cardinal Eleve(Cardinal AIdent, const char16_t* ANom, const char16_t* APrenom, const char16_t* APrenom2 = u"",
                 const char16_t* ANational = u"") {
    TypeEleve E{};
    E.Ident = AIdent;
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.Prenom2 = APrenom2;
    E.NumeroNational = ANational;
    // Homonyms are told apart by their birth dates.
    E.InfoNaissance.Date = 40000 + AIdent;
    return FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  }
  TServicePhotosEssai& Service() {
    if (!FService) FService = Creer<TServicePhotosEssai>(Liste(), FBase);
    return *FService;
  }
  void Ecrire(const std::string& ANom, const std::string& AOctets) {
    std::ofstream(FDossier.Chemin() / ANom, std::ios::binary) << AOctets;
  }
  // The run over the test's folder with the folder's extensions.
  std::pair<Integer, Integer> Attribuer(TGestionAttributionPhotos& AGestion, const TCardinalDynArray& AEleves,
                                        bool AReduire) {
    AGestion.FTableauExtension = {u".jpg", u".jpeg", u".gif", u".bmp"};
    Integer Nombre = 0, TropGrandes = 0;
    TRef<IDossier> D = CreerDossierPhysique(Utf8VersString(FDossier.Chemin().string()));
    AGestion.Attribuer(FBase, PHOTO_Eleve, AEleves, *D, {}, AReduire, true, Nombre, TropGrandes);
    return {Nombre, TropGrandes};
  }
  TRef<TServicePhotosEssai> FService;
  DossierTemporaire FDossier;
};

TEST_F(AttributionPhotos, NomsCherchesDansLOrdre) {
  const Cardinal Dupont = Eleve(10, u"DUPONT", u"Jean", u"Pierre", u"070123456AB");
  Eleve(11, u"DUPONT", u"Jean");
  const Cardinal Bechu = Eleve(12, u"BÉCHU", u"Hélène");
  TGestionAttributionPhotos Tous(*FBase, MNP_Prenoms);
  Tous.FDelimiteurFichier = u"_";
  Tous.FTableauExtension = {u".jpg", u".jpeg", u".gif", u".bmp"};
  EXPECT_EQ(Tous.Candidats(Tous.NomBase(PHOTO_Eleve, Dupont), true),
            (std::vector<String>{u"DUPONT_Jean Pierre.jpg", u"DUPONT_Jean Pierre.jpeg", u"DUPONT_Jean Pierre.gif",
                                 u"DUPONT_Jean Pierre.bmp", u"dupont_jean pierre.jpg"}));
  // Lower case, the accented letters as the console's code page shows their Western bytes.
  EXPECT_EQ(Tous.Candidats(Tous.NomBase(PHOTO_Eleve, Bechu), true).back(), u"bÚchu_hÚlÞne.jpg");
  EXPECT_EQ(Tous.Candidats(Tous.NomBase(PHOTO_Eleve, Bechu), false).size(), 4u);
  TGestionAttributionPhotos Premier(*FBase, MNP_Prenom);
  Premier.FDelimiteurFichier = u"_";
  EXPECT_EQ(Premier.NomBase(PHOTO_Eleve, Dupont), u"DUPONT_Jean.jpg");
  // The other way round, all the first names whatever the mode.
  Premier.FNomenclature = Ph_PrenomsNom;
  EXPECT_EQ(Premier.NomBase(PHOTO_Eleve, Dupont), u"Jean Pierre_DUPONT.jpg");
  Premier.FNomenclature = Ph_NumeroNational;
  EXPECT_EQ(Premier.NomBase(PHOTO_Eleve, Dupont), u"070123456AB.jpg");
  EXPECT_EQ(Premier.NomBase(PHOTO_Eleve, Bechu), u"");
  EXPECT_TRUE(Premier.Candidats(u"", true).empty());

  // With the first first name only: the students no other shares surname and first name with.
  const TCardinalDynArray Personnes = PersonnesAttributionPhotos(*FBase, PHOTO_Eleve, true);
  EXPECT_EQ(std::count(Personnes.begin(), Personnes.end(), Dupont), 0);
  EXPECT_EQ(std::count(Personnes.begin(), Personnes.end(), Bechu), 1);
  EXPECT_EQ(PersonnesAttributionPhotos(*FBase, PHOTO_Eleve, false).size(), FBase->Table<TXiEleve>()->NombreArticles());
}

TEST_F(AttributionPhotos, PremiereImageLisibleEtGrandesPhotos) {
  Service();
  const Cardinal A = Eleve(10, u"Martin", u"Léa");
  const Cardinal B = Eleve(11, u"Petit", u"Tom");
  const Cardinal C = Eleve(12, u"Roux", u"Ana");
  const Cardinal D = Eleve(13, u"Vidal", u"Noé");
  // Martin: the ".jpg" before the ".bmp"; Petit: a ".png" is never looked for, and a ".jpg"
  // that is no picture is passed over for the ".gif"; Roux: a photo whose JPEG form is over 40 Ko.
  Ecrire("Martin.Léa.jpg", OctetsJpeg(BitmapDegrade(30, 40)));
  Ecrire("Martin.Léa.bmp", OctetsBmp(BitmapDegrade(60, 80)));
  Ecrire("Petit.Tom.png", OctetsJpeg(BitmapDegrade(30, 40)));
  Ecrire("Petit.Tom.jpg", "pas une image");
  Ecrire("Petit.Tom.gif", OctetsGif(BitmapDegrade(20, 20)));
  const std::string Grande = OctetsJpeg(BitmapBruit(300, 300));
  ASSERT_GT(Grande.size(), 60000u);
  Ecrire("Roux.Ana.jpg", Grande);
  TGestionAttributionPhotos G(*FBase, MNP_Prenoms);
  EXPECT_EQ(Attribuer(G, {A, B, C, D}, false), (std::pair<Integer, Integer>{2, 1}));
  TImageJpeg Lue;
  ASSERT_TRUE(Service().FPhotos.count({PHOTO_Eleve, A}));
  ASSERT_TRUE(Lue.ChargerJpeg(Service().FPhotos[{PHOTO_Eleve, A}].data(), Service().FPhotos[{PHOTO_Eleve, A}].size()));
  EXPECT_EQ(Lue.Largeur(), 30);  // the ".jpg", not the 60-pixel ".bmp"
  EXPECT_TRUE(Service().FPhotos.count({PHOTO_Eleve, B}));
  EXPECT_FALSE(Service().FPhotos.count({PHOTO_Eleve, C}));
  EXPECT_EQ(MessageAttributionPhotos(2, 1),
            u"2 photos ont été attribuées.\r\nUne photo n'a pas été attribuée car de taille supérieure à  40 Ko");
  // Asked to reduce, the large photo is stored within the bounds.
  Service().FPhotos.clear();
  EXPECT_EQ(Attribuer(G, {C}, true), (std::pair<Integer, Integer>{1, 0}));
  ASSERT_TRUE(Service().FPhotos.count({PHOTO_Eleve, C}));
  const size_t TailleStockee = Service().FPhotos[{PHOTO_Eleve, C}].size();
  EXPECT_LE(TailleStockee, size_t(TGestionnairePhotos::CTailleMax));
  // A cancel before the first person stops the run.
  Service().FPhotos.clear();
  Integer Nombre = 0, TropGrandes = 0;
  TRef<IDossier> Dossier = CreerDossierPhysique(Utf8VersString(FDossier.Chemin().string()));
  G.Attribuer(FBase, PHOTO_Eleve, {A, B}, *Dossier, [](Integer) { return false; }, true, true, Nombre, TropGrandes);
  EXPECT_EQ(Nombre, 0);
  EXPECT_TRUE(Service().FPhotos.empty());
}

TEST(MessagesPhotos, SelonLesNombres) {
  const struct {
    Integer Attribuees, TropGrandes;
    const char16_t* Message;
  } Cas[] = {
      {0, 0, u"Aucune photo attribuée.\r\n"},
      {1, 0, u"Une photo a été attribuée.\r\n"},
      {3, 2, u"3 photos ont été attribuées.\r\n2 photos n'ont pas été attribuées car de taille supérieure à 40 Ko"},
  };
  for (const auto& C : Cas) EXPECT_EQ(MessageAttributionPhotos(C.Attribuees, C.TropGrandes), C.Message);
  EXPECT_EQ(MessageExportPhotos(0), u"Aucune photo exportée.");
  EXPECT_EQ(MessageExportPhotos(1), u"Une photo a été exportée.");
  EXPECT_EQ(MessageExportPhotos(4), u"4 photos ont été exportées.");
  for (const char16_t* D : {u"\\", u"/", u":", u"*", u"?", u"\"", u"<", u">", u"|", u"", u"__"})
    EXPECT_FALSE(DelimiteurPhotoValide(D)) << StringVersUtf8(D);
  for (const char16_t* D : {u".", u"_", u"-", u" "}) EXPECT_TRUE(DelimiteurPhotoValide(D));
  EXPECT_EQ(MessageDelimiteurPhotoInterdit(),
            u"Un nom de fichier ne peut contenir aucun des caractères suivants :\r\n\\ / : * ? \" < > |");
}

TEST_F(AttributionPhotos, ExportDansLeDossier) {
  Service();
  const Cardinal A = Eleve(10, u"Martin", u"Léa", u"Anne");
  const Cardinal B = Eleve(11, u"../../haut", u"x/y");
  Eleve(12, u"Sans", u"Photo");
  const std::string Jpeg = OctetsJpeg(BitmapDegrade(30, 40));
  Service().FPhotos[{PHOTO_Eleve, A}] = TBytes(Jpeg.begin(), Jpeg.end());
  Service().FPhotos[{PHOTO_Eleve, B}] = TBytes(Jpeg.begin(), Jpeg.end());
  const std::filesystem::path Sortie = FDossier.Chemin() / "sortie";
  EXPECT_EQ(ExporterPhotosRessources(*FBase, PHOTO_Eleve, Utf8VersString(Sortie.string()), Ph_NomPrenoms, u"."), 2);
  std::vector<std::string> Noms;
  for (const auto& F : std::filesystem::directory_iterator(Sortie)) Noms.push_back(F.path().filename().string());
  std::sort(Noms.begin(), Noms.end());
  // All the first names; a name's separators made harmless, the file kept inside the folder.
  EXPECT_EQ(Noms, (std::vector<std::string>{".._.._haut.x_y.jpg", "Martin.Léa Anne.jpg"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDossier.Chemin()), {}), 1);

  // The screen's export: refused without a folder, silent for one that does not exist.
  TReglesFicheAttributionPhoto R(TypeModeFichePhoto::Export, PHOTO_Eleve);
  String Message;
  EXPECT_FALSE(R.LancerExport(*FBase, nullptr, Message));
  EXPECT_EQ(Message, u"Veuillez sélectionner un répertoire pour l'export ! ");
  R.RepertoireExport = Utf8VersString((FDossier.Chemin() / "absent").string());
  EXPECT_TRUE(R.LancerExport(*FBase, nullptr, Message));
  EXPECT_EQ(Message, u"");
  EXPECT_FALSE(std::filesystem::exists(FDossier.Chemin() / "absent"));
  R.RepertoireExport = Utf8VersString(Sortie.string());
  R.ItemNomenclature = 1;
  R.Delimiteur = u"_";
  EXPECT_TRUE(R.LancerExport(*FBase, nullptr, Message));
  EXPECT_EQ(Message, u"2 photos ont été exportées.");
  EXPECT_TRUE(std::filesystem::exists(Sortie / "Léa Anne_Martin.jpg"));
}

}  // namespace
}  // namespace test
}  // namespace qv
