// 100 photos of 2000 × 1500 pixels (half smooth gradients, half coarse noise, saved as JPEG at
// quality 90) reduced to the stored photos' bounds (233 × 300 pixels, 40,960 bytes) by the photos'
// reduction (decoding, resampling, encoding again until the size fits), beside libjpeg alone
// decoding each at the nearest scale that keeps the bounds' width (1/8 here) and encoding it at
// quality 80. One run: both times and their ratio. Each reduced photo is checked within the
// bounds. In the small mode ("--petit"), 6 photos of the same size.
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/systeme/ImagesPhoto.h"
#include "tests/support/core/systeme/ImagesEssai.h"

using namespace qv;

int main(int argc, char** argv) {
  banc::LireModePetit(argc, argv);
  const int CNombre = banc::Taille(100, 6);
  constexpr int CLargeur = 2000, CHauteur = 1500;
  std::vector<TBytes> Photos;
  Photos.reserve(CNombre);
  for (int I = 0; I < CNombre; ++I) {
    const TBitmapImage B = I % 2 ? test::BitmapBruit(CLargeur, CHauteur, 9, static_cast<uint32_t>(I))
                                 : test::BitmapDegrade(CLargeur, CHauteur);
    Photos.push_back(EncoderJpeg(B, 90));
  }

  const auto DebutReduction = banc::TChrono::now();
  Int64 TailleTotale = 0;
  for (const TBytes& P : Photos) {
    TImageJpeg Image(80);
    if (!Image.ChargerJpeg(P.data(), P.size())) banc::Echec("photo illisible");
    Int64 Taille = 0;
    ReduirePhoto(Image, 300, 233, Taille, 40960);
    if (Taille > 40960 || Image.Largeur() > 233 || Image.Hauteur() > 300) banc::Echec("photo hors des bornes");
    TailleTotale += Taille;
  }
  const double Reduction = banc::Secondes(DebutReduction);

  // The nearest scale that keeps at least the bounds' width.
  Integer Diviseur = 8;
  while (Diviseur > 1 && CLargeur / Diviseur < 233) Diviseur /= 2;
  const auto DebutLibjpeg = banc::TChrono::now();
  Int64 TailleLibjpeg = 0;
  for (const TBytes& P : Photos) {
    TBitmapImage B;
    if (!DecoderJpeg(P.data(), P.size(), B, Diviseur)) banc::Echec("photo illisible par libjpeg");
    TailleLibjpeg += static_cast<Int64>(EncoderJpeg(B, 80).size());
  }
  const double Libjpeg = banc::Secondes(DebutLibjpeg);

  std::printf("%d photos de %d x %d\n", CNombre, CLargeur, CHauteur);
  std::printf("  reduction aux bornes     %8.3f s  (%.1f ms/photo, %lld octets en moyenne)\n", Reduction,
              1000 * Reduction / CNombre, static_cast<long long>(TailleTotale / CNombre));
  std::printf("  libjpeg 1/%d puis q80     %8.3f s  (%.1f ms/photo, %lld octets en moyenne)\n", Diviseur, Libjpeg,
              1000 * Libjpeg / CNombre, static_cast<long long>(TailleLibjpeg / CNombre));
  std::printf("  rapport                  %8.2f\n", Reduction / Libjpeg);
  return 0;
}
