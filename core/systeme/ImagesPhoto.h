// The pictures of people's photos, without any display: a JPEG picture (TImageJpeg) decoded into
// a 24-bit bitmap and saved back as JPEG with its compression quality, the loading of a JPEG,
// GIF (its first frame) or BMP file as a JPEG picture, and the reduction of a picture until its
// saved size fits a limit.
//
// JPEG goes through libjpeg, the GIF frame through giflib; the BMP reader is ours. Every file is
// hostile: a picture wider or higher than CDimensionMaximale pixels, or holding more than
// CPixelsMaximum pixels, a truncated file, data that does not add up (libjpeg's errors, not the
// warnings of a picture still read whole) gives no picture, before anything of the picture's size
// is allocated.
//
//   Int64 Taille = 0;
//   std::unique_ptr<TImageJpeg> Photo = ChargerImage(u"/photos/eleve.gif", Taille, 80);
//   if (Photo) ReduirePhoto(*Photo, 300, 233, Taille, 40960);
#pragma once

#include <memory>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Types.h"

namespace qv {

// Raised by the reduction when memory runs out while it resamples or encodes.
QV_EXCEPTION(EManqueRessourcesGraphiques, Exception)

// The bounds of a picture read from outside.
inline constexpr Integer CDimensionMaximale = 16384;
inline constexpr Int64 CPixelsMaximum = Int64(64) * 1024 * 1024;
// The bytes of a picture file read whole into memory.
inline constexpr Int64 CTailleFichierImageMaximum = Int64(64) * 1024 * 1024;

// A device-independent bitmap of 24 bits per pixel: rows from the top, red, green, blue.
struct TBitmapImage {
  Integer Largeur = 0;
  Integer Hauteur = 0;
  std::vector<Byte> Pixels;

  // Sized and filled white; 0 × 0 when either is not positive.
  void Dimensionner(Integer ALargeur, Integer AHauteur);
  Byte* Pixel(Integer X, Integer Y) { return &Pixels[(size_t(Y) * size_t(Largeur) + size_t(X)) * 3]; }
  const Byte* Pixel(Integer X, Integer Y) const { return &Pixels[(size_t(Y) * size_t(Largeur) + size_t(X)) * 3]; }
};

// A picture loaded from JPEG bytes is read whole at once (every coefficient of the file parsed,
// so that a broken file is refused there) but kept only at an eighth of its size; its bitmap at
// full size is decoded when first asked for, and a reduction decodes it at the scale it needs.
class TImageJpeg {
 public:
  explicit TImageJpeg(Integer AQualite = 90) : FQualite(AQualite) {}

  // The JPEG bytes checked whole; false (the picture unchanged) when they are not a whole JPEG
  // picture within the bounds. The saved form is then the bytes themselves.
  bool ChargerJpeg(const Byte* AOctets, size_t ATaille);
  // Takes the bitmap and encodes it again with the picture's quality.
  void Assigner(const TBitmapImage& ABitmap);

  Integer Largeur() const noexcept { return FLargeur; }
  Integer Hauteur() const noexcept { return FHauteur; }
  Integer Qualite() const noexcept { return FQualite; }
  // The bitmap at full size (decoded from the loaded bytes on the first call); raises
  // std::bad_alloc when memory runs out.
  const TBitmapImage& Bitmap() const;
  // The bitmap scaled down by the decoder by the largest of 1/8, 1/4, 1/2 that still gives at
  // least ALargeur × AHauteur pixels (the bitmap itself when none does or when the picture was
  // not loaded from bytes).
  const TBitmapImage& BitmapAuMoins(Integer ALargeur, Integer AHauteur) const;
  // The picture saved as JPEG.
  const TBytes& Donnees() const noexcept { return FDonnees; }
  void Enregistrer(TStream& AFlux) const;

 private:
  Integer FQualite;
  Integer FLargeur = 0;
  Integer FHauteur = 0;
  TBytes FDonnees;
  // The full bitmap, once decoded (always after Assigner).
  mutable TBitmapImage FBitmap;
  mutable bool FBitmapDecode = true;
  // Loaded from JPEG bytes, not assigned a bitmap: the decoder can scale them.
  bool FDepuisJpeg = false;
  // The last scaled bitmap the decoder gave and its divisor (0: none).
  mutable TBitmapImage FReduit;
  mutable Integer FDiviseurReduit = 0;
};

// The 64-bit size of the picture once saved as JPEG.
Int64 TailleJPEG(const TImageJpeg& AImage);

// The file read whole, then ChargerImageDepuisFlux with its extension; nil when the file does not
// exist, is larger than CTailleFichierImageMaximum or cannot be read.
std::unique_ptr<TImageJpeg> ChargerImage(const String& ANomFichier, Int64& ATaille, Integer AQualite);
// By the extension in lower case: ".jpeg" or ".jpg" the JPEG data, ".gif" the first frame drawn
// at its place on a white bitmap of the picture's size, ".bmp" the bitmap; the stream read from
// its current position to its end. Nil for any other extension and any data refused; otherwise
// ATaille is the picture's saved JPEG size.
std::unique_ptr<TImageJpeg> ChargerImageDepuisFlux(TStream& AFlux, const String& AExtension, Int64& ATaille,
                                                   Integer AQualite);

// Nothing when the picture is within AHauteurMax × ALargeurMax pixels and ATailleMax bytes;
// otherwise, while its saved size exceeds ATailleMax, it is resampled into the bounds (its ratio
// kept, never enlarged) and encoded again, the bounds shrinking by a tenth each pass. A loaded
// picture's first pass resamples the bitmap the decoder scales down to the nearest power of two
// above the target (BitmapAuMoins), not the full one. ATaille is
// the last size measured. Raises EManqueRessourcesGraphiques when memory runs out.
void ReduirePhoto(TImageJpeg& AImage, Integer AHauteurMax, Integer ALargeurMax, Int64& ATaille, Int64 ATailleMax);

// The source drawn into the target's size: stretched (nearest pixel) when either ratio is at
// least 1, else each source pixel spread on the 3 × 3 target pixels around its place, weighted
// by 1 - distance. Nothing when the target has no pixel.
void Reechantillonner(const TBitmapImage& ASource, TBitmapImage& ACible);

// The readers alone (a bitmap, false when refused), for the tests and the benchmark.
bool LireBmp(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap);
bool LireGifPremiereImage(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap);
// The JPEG bytes decoded, scaled by 1 / ADiviseur (1, 2, 4 or 8) by the decoder itself.
bool DecoderJpeg(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap, Integer ADiviseur = 1);
// The bitmap encoded as JPEG at that quality.
TBytes EncoderJpeg(const TBitmapImage& ABitmap, Integer AQualite);

}  // namespace qv
