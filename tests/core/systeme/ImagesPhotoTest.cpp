// The photos' pictures: loading by extension (JPEG, the first GIF frame, BMP; any other refused),
// hostile files refused (a header beyond the bounds, a truncated file, a palette index past the
// palette), the reduction's passes and their bounds, and the resampling's two ways.
#include <gtest/gtest.h>

#include "core/systeme/ImagesPhoto.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/ImagesEssai.h"

namespace qv {
namespace {

std::unique_ptr<TImageJpeg> Charger(const std::string& AOctets, const String& AExtension, Int64& ATaille) {
  TMemoryStream Flux;
  Flux.WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Flux.SetPosition(0);
  return ChargerImageDepuisFlux(Flux, AExtension, ATaille, 80);
}

TEST(ImagesPhoto, ChaqueFormatDonneUneImageJpegEtLesAutresRien) {
  const TBitmapImage B = test::BitmapDegrade(40, 30);
  struct Cas {
    std::string Octets;
    const char16_t* Extension;
    bool Accepte;
  };
  const Cas LesCas[] = {
      {test::OctetsJpeg(B), u".jpg", true},  {test::OctetsJpeg(B), u".JPEG", true},
      {test::OctetsGif(B), u".gif", true},   {test::OctetsBmp(B), u".Bmp", true},
      {test::OctetsJpeg(B), u".png", false}, {test::OctetsBmp(B), u".jpg", false},
      {test::OctetsJpeg(B), u".gif", false}, {std::string(), u".jpg", false},
  };
  for (const Cas& C : LesCas) {
    SCOPED_TRACE(StringVersUtf8(C.Extension));
    Int64 Taille = -1;
    const auto Image = Charger(C.Octets, C.Extension, Taille);
    ASSERT_EQ(bool(Image), C.Accepte);
    if (!Image) continue;
    EXPECT_EQ(Image->Largeur(), 40);
    EXPECT_EQ(Image->Hauteur(), 30);
    // The bitmap is the picture's full size, however the file was checked.
    EXPECT_EQ(Image->Bitmap().Largeur, 40);
    EXPECT_EQ(Image->Bitmap().Hauteur, 30);
    EXPECT_EQ(Taille, TailleJPEG(*Image));
    // Saved as JPEG whatever it was read from.
    TBitmapImage Relu;
    ASSERT_TRUE(DecoderJpeg(Image->Donnees().data(), Image->Donnees().size(), Relu));
    // The gradient's green survives the formats (the GIF keeps the red as grey).
    if (StringVersUtf8(C.Extension) != ".gif") {
      EXPECT_NEAR(Relu.Pixel(20, 29)[1], B.Pixel(20, 29)[1], 8);
      EXPECT_NEAR(Image->Bitmap().Pixel(20, 29)[1], B.Pixel(20, 29)[1], 8);
    }
  }
}

TEST(ImagesPhoto, LePremierCadreGifEstLuEtLesBmpSontLusDansLeBonSens) {
  TBitmapImage B;
  B.Dimensionner(3, 2);
  B.Pixel(0, 0)[0] = 10, B.Pixel(2, 1)[0] = 200;
  for (const bool Gif : {true, false}) {
    const std::string O = Gif ? test::OctetsGif(B) : test::OctetsBmp(B);
    TBitmapImage L;
    ASSERT_TRUE(Gif ? LireGifPremiereImage(reinterpret_cast<const Byte*>(O.data()), O.size(), L)
                    : LireBmp(reinterpret_cast<const Byte*>(O.data()), O.size(), L));
    ASSERT_EQ(L.Largeur, 3);
    ASSERT_EQ(L.Hauteur, 2);
    EXPECT_EQ(L.Pixel(0, 0)[0], 10);
    EXPECT_EQ(L.Pixel(2, 1)[0], 200);
    EXPECT_EQ(L.Pixel(1, 0)[0], 255);
  }
}

// Writes a 32-bit little-endian value at AOffset.
void Poser32(std::string& S, size_t AOffset, uint32_t V) {
  for (int I = 0; I < 4; ++I) S[AOffset + size_t(I)] = char(V >> (8 * I) & 0xFF);
}

TEST(ImagesPhoto, UnFichierHostileEstRefuse) {
  const TBitmapImage B = test::BitmapDegrade(16, 16);
  const std::string Jpeg = test::OctetsJpeg(B), Bmp = test::OctetsBmp(B), Gif = test::OctetsGif(B);
  std::string JpegGeant = Jpeg;  // the frame header's height and width (SOF0 after its marker and length)
  const size_t Sof = JpegGeant.find("\xFF\xC0");
  ASSERT_NE(Sof, std::string::npos);
  JpegGeant[Sof + 5] = char(0x40), JpegGeant[Sof + 6] = char(0x01);  // 16,385 rows
  std::string BmpGeant = Bmp;
  Poser32(BmpGeant, 18, 16385);
  std::string BmpSurface = Bmp;  // within each side, past the pixels allowed
  Poser32(BmpSurface, 18, 16384), Poser32(BmpSurface, 22, 16384);
  std::string GifGeant = Gif;
  GifGeant[8] = char(0x01), GifGeant[9] = char(0x40);  // 16,385 rows
  std::string BmpPalette = Bmp;  // 8 bits, a palette of 1 colour, pixels indexing past it
  BmpPalette[28] = 8;
  Poser32(BmpPalette, 46, 1);
  struct Cas {
    const char* Nom;
    std::string Octets;
    const char16_t* Extension;
  };
  const Cas LesCas[] = {
      {"jpeg plus haut que la borne", JpegGeant, u".jpg"},
      {"jpeg tronqué", Jpeg.substr(0, Jpeg.size() / 2), u".jpg"},
      {"jpeg réduit à son en-tête", Jpeg.substr(0, 20), u".jpg"},
      {"bmp plus large que la borne", BmpGeant, u".bmp"},
      {"bmp de trop de pixels", BmpSurface, u".bmp"},
      {"bmp tronqué", Bmp.substr(0, Bmp.size() - 1), u".bmp"},
      {"bmp hors de sa palette", BmpPalette, u".bmp"},
      {"gif plus haut que la borne", GifGeant, u".gif"},
      {"gif tronqué", Gif.substr(0, Gif.size() / 2), u".gif"},
  };
  for (const Cas& C : LesCas) {
    SCOPED_TRACE(C.Nom);
    Int64 Taille = -1;
    EXPECT_FALSE(Charger(C.Octets, C.Extension, Taille));
    EXPECT_EQ(Taille, -1);
  }
}

// What libjpeg only warns of leaves a whole picture, which is read: stray bytes before a marker
// (common in cameras' files) give the very pixels of the clean file. Its errors, and a file that
// ends before its picture (a warning, but the rest would be made up), give none.
TEST(ImagesPhoto, UnAvertissementDeLibjpegLaisseLirePasUneErreur) {
  const TBitmapImage B = test::BitmapDegrade(16, 16);
  const std::string Jpeg = test::OctetsJpeg(B);
  const size_t Sof = Jpeg.find("\xFF\xC0");
  ASSERT_NE(Sof, std::string::npos);
  TBitmapImage Propre;
  ASSERT_TRUE(DecoderJpeg(reinterpret_cast<const Byte*>(Jpeg.data()), Jpeg.size(), Propre));
  std::string Parasite = Jpeg;  // three bytes between the segment before the frame header and its marker
  Parasite.insert(Sof, "abc");
  TBitmapImage Lu;
  ASSERT_TRUE(DecoderJpeg(reinterpret_cast<const Byte*>(Parasite.data()), Parasite.size(), Lu));
  EXPECT_EQ(Lu.Largeur, 16);
  EXPECT_EQ(Lu.Pixels, Propre.Pixels);
  Int64 Taille = -1;
  EXPECT_TRUE(Charger(Parasite, u".jpg", Taille));

  // A hundred such warnings are read (a stray byte before each of as many empty comments), one
  // more is a flood.
  const auto Commentaires = [&](int N) {
    std::string C = Jpeg;
    for (int I = 0; I < N; ++I) C.insert(Sof, std::string("x\xFF\xFE\x00\x02", 5));
    return C;
  };
  std::string Cent = Commentaires(100), CentUn = Commentaires(101);
  EXPECT_TRUE(DecoderJpeg(reinterpret_cast<const Byte*>(Cent.data()), Cent.size(), Lu));

  std::string SansComposante = Jpeg;  // the frame header's count of components (after marker, length,
  SansComposante[Sof + 9] = 0;        // precision, height and width): an error
  std::string Tronque = Jpeg.substr(0, Jpeg.size() / 2);
  for (const std::string* Refuse : {&SansComposante, &Tronque, &CentUn}) {
    TBitmapImage R;
    EXPECT_FALSE(DecoderJpeg(reinterpret_cast<const Byte*>(Refuse->data()), Refuse->size(), R));
  }
}

TEST(ImagesPhoto, ChargerImageLitLeFichierParSonExtension) {
  DossierTemporaire D;
  D.Ecrire("a.gif", test::OctetsGif(test::BitmapDegrade(8, 8)));
  D.Ecrire("photo.png", test::OctetsJpeg(test::BitmapDegrade(8, 8)));
  Int64 Taille = 0;
  const auto Gif = ChargerImage(D.Fichier("a.gif"), Taille, 80);
  ASSERT_TRUE(Gif);
  EXPECT_EQ(Gif->Qualite(), 80);
  EXPECT_FALSE(ChargerImage(D.Fichier("photo.png"), Taille, 80));
  EXPECT_FALSE(ChargerImage(D.Fichier("absent.jpg"), Taille, 80));
}

TEST(ImagesPhoto, LaReductionSuitLesBornesQuiDiminuentDUnDixieme) {
  // 233 / 2000 of 1500 truncated, then 209 wide (233 × 9 / 10) from 233 × 174, and so on.
  const std::pair<Integer, Integer> Passes[] = {{233, 174}, {209, 156}, {188, 140}, {169, 126}, {152, 113}};
  // A smooth picture fits after the first pass, noise takes more.
  for (const bool Bruit : {false, true}) {
    SCOPED_TRACE(Bruit ? "bruit" : "dégradé");
    TImageJpeg Image(Bruit ? 100 : 90);
    Image.Assigner(Bruit ? test::BitmapBruit(2000, 1500, 9) : test::BitmapDegrade(2000, 1500));
    ASSERT_GT(TailleJPEG(Image), 40960);
    Int64 Taille = 0;
    ReduirePhoto(Image, 300, 233, Taille, 40960);
    EXPECT_LE(Taille, 40960);
    EXPECT_EQ(Taille, TailleJPEG(Image));
    const std::pair<Integer, Integer> Obtenu{Image.Largeur(), Image.Hauteur()};
    if (!Bruit) {
      EXPECT_EQ(Obtenu, Passes[0]);
      continue;
    }
    EXPECT_NE(Obtenu, Passes[0]);
    EXPECT_NE(std::find(std::begin(Passes), std::end(Passes), Obtenu), std::end(Passes))
        << Obtenu.first << " x " << Obtenu.second;
  }
}

// A photo loaded from its file is reduced from the decoder's scaled bitmap (an eighth, a quarter,
// a half or the whole, by its size): the bounds' size still comes from the photo's own, and each
// pixel of the result is the gradient's colour at its place.
TEST(ImagesPhoto, UnePhotoChargeeEstReduiteAuxBornesEtGardeSesCouleurs) {
  struct Cas {
    Integer Largeur, Hauteur;
    std::pair<Integer, Integer> Attendu;
  };
  // 233 wide, the height scaled by 233 / width and truncated; 300 high when that is the bound.
  const Cas LesCas[] = {{2000, 1500, {233, 174}}, {1000, 750, {233, 174}}, {480, 360, {233, 174}},
                        {300, 280, {233, 217}},   {1500, 3000, {150, 300}}};
  constexpr Int64 CTailleMax = 12000;
  for (const Cas& C : LesCas) {
    SCOPED_TRACE(std::to_string(C.Largeur) + " x " + std::to_string(C.Hauteur));
    Int64 Taille = 0;
    const auto Image = Charger(test::OctetsJpeg(test::BitmapDegrade(C.Largeur, C.Hauteur), 100), u".jpg", Taille);
    ASSERT_TRUE(Image);
    ASSERT_GT(Taille, CTailleMax);
    ReduirePhoto(*Image, 300, 233, Taille, CTailleMax);
    ASSERT_LE(Taille, CTailleMax);
    EXPECT_EQ(Taille, TailleJPEG(*Image));
    ASSERT_EQ(std::make_pair(Image->Largeur(), Image->Hauteur()), C.Attendu);
    TBitmapImage Relu;
    ASSERT_TRUE(DecoderJpeg(Image->Donnees().data(), Image->Donnees().size(), Relu));
    ASSERT_EQ(std::make_pair(Relu.Largeur, Relu.Hauteur), C.Attendu);
    // Red grows left to right, green top to bottom, blue stays 128: the colours of the source's
    // pixels under each target pixel's centre.
    for (const Integer Y : {3, C.Attendu.second / 2, C.Attendu.second - 4})
      for (const Integer X : {3, C.Attendu.first / 3, C.Attendu.first - 4}) {
        const Byte* P = Relu.Pixel(X, Y);
        EXPECT_NEAR(P[0], 255.0 * (X + 0.5) / C.Attendu.first, 6) << X << ", " << Y;
        EXPECT_NEAR(P[1], 255.0 * (Y + 0.5) / C.Attendu.second, 6) << X << ", " << Y;
        EXPECT_NEAR(P[2], 128, 4) << X << ", " << Y;
      }
  }
}

TEST(ImagesPhoto, UneImageDansLesBornesOuDeTailleAdmiseResteCommeElleEst) {
  // Within every bound; then wider than the bound but within the size: stored as it is.
  for (const Integer Largeur : {200, 400}) {
    TImageJpeg Image(80);
    Image.Assigner(test::BitmapDegrade(Largeur, 100));
    const TBytes Avant = Image.Donnees();
    Int64 Taille = 0;
    ReduirePhoto(Image, 300, 233, Taille, 40960);
    EXPECT_EQ(Image.Donnees(), Avant);
    EXPECT_EQ(Taille, static_cast<Int64>(Avant.size()));
  }
}

TEST(ImagesPhoto, LeReechantillonnageMoyenneOuEtire) {
  // Halving a 4 × 2 picture of two colours: each half keeps its colour.
  TBitmapImage S;
  S.Dimensionner(4, 2);
  for (Integer Y = 0; Y < 2; ++Y)
    for (Integer X = 0; X < 4; ++X) S.Pixel(X, Y)[0] = X < 2 ? 0 : 200;
  TBitmapImage C;
  C.Dimensionner(2, 1);
  Reechantillonner(S, C);
  EXPECT_LT(C.Pixel(0, 0)[0], 100);
  EXPECT_GT(C.Pixel(1, 0)[0], 100);
  // Enlarged: each target pixel is a source pixel.
  TBitmapImage G;
  G.Dimensionner(8, 4);
  Reechantillonner(S, G);
  EXPECT_EQ(G.Pixel(0, 0)[0], 0);
  EXPECT_EQ(G.Pixel(7, 3)[0], 200);
  // A target without pixels is left alone.
  TBitmapImage Vide;
  Reechantillonner(S, Vide);
  EXPECT_TRUE(Vide.Pixels.empty());
}

}  // namespace
}  // namespace qv
