/*
 * Decodes JPEG, GIF and BMP bytes into 24-bit bitmaps, encodes bitmaps as JPEG and shrinks
 * pictures towards a byte limit. ChargerImage loads a file into a memory stream for
 * ChargerImageDepuisFlux, which keeps JPEG bytes as they are but sends GIF and BMP through a
 * bitmap and Assigner. ReduirePhoto chains BitmapAuMoins, Reechantillonner and Assigner, measuring
 * the encoded size after each pass. The three readers fill a local bitmap and move it to the
 * caller's only on success, so a refusal leaves the output untouched.
 */
#include "core/systeme/ImagesPhoto.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>

#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EManqueRessourcesGraphiques)

namespace {

// Both limits apply: 16384 × 4096 is exactly CPixelsMaximum and passes, 16384 × 4097 does not. The
// sides are bounded before they are multiplied, so the product cannot overflow.
bool DimensionsAcceptees(Int64 ALargeur, Int64 AHauteur) {
  return ALargeur > 0 && AHauteur > 0 && ALargeur <= CDimensionMaximale && AHauteur <= CDimensionMaximale &&
         ALargeur * AHauteur <= CPixelsMaximum;
}

// ---- libjpeg: its errors and warnings end the call through longjmp. No object with a destructor
// lives in the frames that call setjmp.

struct TErreurJpeg {
  // Must stay the first member: libjpeg hands the handlers a jpeg_error_mgr pointer, which they
  // cast back to TErreurJpeg to reach Retour.
  jpeg_error_mgr Gestionnaire;
  std::jmp_buf Retour;
};

[[noreturn]] void SortieErreurJpeg(j_common_ptr AInfo) {
  std::longjmp(reinterpret_cast<TErreurJpeg*>(AInfo->err)->Retour, 1);
}

// The warnings a picture may carry and still be read whole (bytes before a marker, an odd
// colour transform or profile, a scan out of order) let the reading go on. Data that ends before
// the picture does is refused, though libjpeg only warns of it: the rest would be made up; and so
// is a flood of warnings, which only a file built to waste the server's time carries.
constexpr long CAvertissementsJpegMax = 100;

void MessageJpeg(j_common_ptr AInfo, int ANiveau) {
  if (ANiveau >= 0) return;  // trace messages
  jpeg_error_mgr* E = AInfo->err;
  // An early end of data jumps at once; other warnings are only counted, and the 101st jumps.
  if (E->msg_code == JWRN_JPEG_EOF || ++E->num_warnings > CAvertissementsJpegMax)
    std::longjmp(reinterpret_cast<TErreurJpeg*>(E)->Retour, 1);
}

// Replaces libjpeg's default output, which prints the message to stderr.
void SansSortieJpeg(j_common_ptr) {}

// Fills ABitmap (already empty) and the picture's own size (before scaling); false when anything
// was refused.
bool DecoderJpegBrut(const Byte* AOctets, size_t ATaille, TBitmapImage* ABitmap, unsigned ADiviseur,
                     JDIMENSION* ALargeurImage, JDIMENSION* AHauteurImage) {
  jpeg_decompress_struct Info;
  TErreurJpeg Erreur;
  Info.err = jpeg_std_error(&Erreur.Gestionnaire);
  Erreur.Gestionnaire.error_exit = SortieErreurJpeg;
  Erreur.Gestionnaire.emit_message = MessageJpeg;
  Erreur.Gestionnaire.output_message = SansSortieJpeg;
  // The handlers and the jump point are set before jpeg_create_decompress because that call can
  // already report an error through error_exit.
  if (setjmp(Erreur.Retour)) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  jpeg_create_decompress(&Info);
  // libjpeg reads straight from AOctets without copying, so the bytes must stay valid until the
  // decoder is destroyed.
  jpeg_mem_src(&Info, AOctets, static_cast<unsigned long>(ATaille));
  if (jpeg_read_header(&Info, TRUE) != JPEG_HEADER_OK ||
      !DimensionsAcceptees(Info.image_width, Info.image_height)) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  // These settings belong between jpeg_read_header, which resets them to defaults, and
  // jpeg_start_decompress, which derives the output size from them. With a divisor of 8, a width
  // of 3000 comes out as 375.
  Info.out_color_space = JCS_RGB;
  Info.scale_num = 1;
  Info.scale_denom = ADiviseur;
  jpeg_start_decompress(&Info);
  // The buffer and the row addresses below count 3 bytes a pixel, so any other layout is refused
  // before a row is written.
  if (Info.output_components != 3) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  *ALargeurImage = Info.image_width;
  *AHauteurImage = Info.image_height;
  ABitmap->Largeur = static_cast<Integer>(Info.output_width);
  ABitmap->Hauteur = static_cast<Integer>(Info.output_height);
  // A failed resize throws a C++ exception, which does not go through the setjmp branch; the
  // decoder is therefore destroyed here before the exception goes on.
  try {
    ABitmap->Pixels.resize(size_t(Info.output_width) * Info.output_height * 3);
  } catch (...) {
    jpeg_destroy_decompress(&Info);
    throw;
  }
  // jpeg_read_scanlines advances output_scanline itself, which both ends the loop and gives the
  // next row's address.
  while (Info.output_scanline < Info.output_height) {
    JSAMPROW Ligne = ABitmap->Pixels.data() + size_t(Info.output_scanline) * Info.output_width * 3;
    jpeg_read_scanlines(&Info, &Ligne, 1);
  }
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  return true;
}

// AResultat, ATailleResultat: libjpeg's buffer (malloc), freed by the caller.
bool EncoderJpegBrut(const TBitmapImage* ABitmap, int AQualite, unsigned char** AResultat,
                     unsigned long* ATailleResultat) {
  jpeg_compress_struct Info;
  TErreurJpeg Erreur;
  Info.err = jpeg_std_error(&Erreur.Gestionnaire);
  Erreur.Gestionnaire.error_exit = SortieErreurJpeg;
  Erreur.Gestionnaire.output_message = SansSortieJpeg;
  if (setjmp(Erreur.Retour)) {
    jpeg_destroy_compress(&Info);
    return false;
  }
  jpeg_create_compress(&Info);
  jpeg_mem_dest(&Info, AResultat, ATailleResultat);
  Info.image_width = static_cast<JDIMENSION>(ABitmap->Largeur);
  Info.image_height = static_cast<JDIMENSION>(ABitmap->Hauteur);
  Info.input_components = 3;
  Info.in_color_space = JCS_RGB;
  // jpeg_set_defaults depends on in_color_space, so that is set before it; it also installs its
  // own quality tables, so jpeg_set_quality has to come after.
  jpeg_set_defaults(&Info);
  jpeg_set_quality(&Info, AQualite, TRUE);
  jpeg_start_compress(&Info, TRUE);
  while (Info.next_scanline < Info.image_height) {
    // The cast is needed only because libjpeg's row type is not const; the compressor reads the
    // row and does not change it.
    JSAMPROW Ligne = const_cast<Byte*>(ABitmap->Pixels.data()) + size_t(Info.next_scanline) * Info.image_width * 3;
    jpeg_write_scanlines(&Info, &Ligne, 1);
  }
  jpeg_finish_compress(&Info);
  jpeg_destroy_compress(&Info);
  return true;
}

// ---- BMP
//
// File header (14 bytes, little-endian): "BM", file size 4, reserved 4, offset of the pixels 4.
// Info header: its size 4 (at least 40), width 4 (signed), height 4 (signed, negative for rows
// from the top), planes 2, bits per pixel 2 (1, 4, 8, 24 or 32), compression 4 (0: none; 3 with
// 32 bits: masks, read as B G R X), then the palette (4 bytes a colour, B G R 0) after the info
// header, as many colours as the header says (0: 2^bits). Rows are padded to 4 bytes, from the
// bottom unless the height is negative.

uint32_t Lire32(const Byte* P) { return uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24; }
// Built byte by byte, so neither the alignment of P nor the machine's byte order matters: bytes 40
// and 0 give 40.
uint16_t Lire16(const Byte* P) { return uint16_t(P[0] | P[1] << 8); }

// ---- GIF from memory

struct TLectureMemoire {
  const Byte* Octets;
  size_t Taille;
  size_t Position;
};

int LireGifMemoire(GifFileType* AGif, GifByteType* ATampon, int ANombre) {
  auto* L = static_cast<TLectureMemoire*>(AGif->UserData);
  if (ANombre <= 0) return 0;
  // Position never passes Taille, so the subtraction cannot wrap. At the end of the data the count
  // falls short, then to 0, which giflib treats as a failed read.
  const size_t N = std::min(size_t(ANombre), L->Taille - L->Position);
  std::memcpy(ATampon, L->Octets + L->Position, N);
  L->Position += N;
  return static_cast<int>(N);
}

struct TFermetureGif {
  void operator()(GifFileType* AGif) const {
    int Erreur = 0;
    DGifCloseFile(AGif, &Erreur);
  }
};

}  // namespace

void TBitmapImage::Dimensionner(Integer ALargeur, Integer AHauteur) {
  // One bad side clears both, so the length of Pixels remains Largeur × Hauteur × 3 and no
  // negative value is converted to size_t.
  if (ALargeur <= 0 || AHauteur <= 0) ALargeur = AHauteur = 0;
  Largeur = ALargeur;
  Hauteur = AHauteur;
  Pixels.assign(size_t(ALargeur) * size_t(AHauteur) * 3, 255);
}

namespace {

bool DecoderJpegDimensions(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap, Integer ADiviseur,
                           Integer& ALargeurImage, Integer& AHauteurImage) {
  if (!AOctets || ATaille == 0 || ATaille > size_t(CTailleFichierImageMaximum)) return false;
  if (ADiviseur != 1 && ADiviseur != 2 && ADiviseur != 4 && ADiviseur != 8) return false;
  TBitmapImage Bitmap;
  JDIMENSION Largeur = 0, Hauteur = 0;
  if (!DecoderJpegBrut(AOctets, ATaille, &Bitmap, static_cast<unsigned>(ADiviseur), &Largeur, &Hauteur)) return false;
  ABitmap = std::move(Bitmap);
  ALargeurImage = static_cast<Integer>(Largeur);
  AHauteurImage = static_cast<Integer>(Hauteur);
  return true;
}

}  // namespace

bool DecoderJpeg(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap, Integer ADiviseur) {
  Integer Largeur = 0, Hauteur = 0;
  return DecoderJpegDimensions(AOctets, ATaille, ABitmap, ADiviseur, Largeur, Hauteur);
}

TBytes EncoderJpeg(const TBitmapImage& ABitmap, Integer AQualite) {
  if (ABitmap.Largeur <= 0 || ABitmap.Hauteur <= 0) return {};
  // A null buffer and a zero size make jpeg_mem_dest allocate the output itself and report it
  // through these two variables.
  unsigned char* Resultat = nullptr;
  unsigned long Taille = 0;
  const bool Ok = EncoderJpegBrut(&ABitmap, std::clamp<Integer>(AQualite, 1, 100), &Resultat, &Taille);
  TBytes Octets;
  if (Ok && Resultat) Octets.assign(Resultat, Resultat + Taille);
  std::free(Resultat);
  // Every encoding failure leaves as std::bad_alloc, the type that ReduirePhoto converts into its
  // own exception.
  if (!Ok) throw std::bad_alloc();
  return Octets;
}

// The smallest scale a picture is checked at when loaded, kept for a reduction to its bounds.
constexpr Integer CDiviseurVerification = 8;

bool TImageJpeg::ChargerJpeg(const Byte* AOctets, size_t ATaille) {
  // Every scale parses every coefficient of the file: the eighth refuses what the whole would.
  TBitmapImage Reduit;
  Integer Largeur = 0, Hauteur = 0;
  if (!DecoderJpegDimensions(AOctets, ATaille, Reduit, CDiviseurVerification, Largeur, Hauteur)) return false;
  // Copied before any member changes: if this allocation throws, the picture is still the previous
  // one.
  TBytes Donnees(AOctets, AOctets + ATaille);
  FDonnees = std::move(Donnees);
  FLargeur = Largeur;
  FHauteur = Hauteur;
  FBitmap = TBitmapImage();
  // Makes the next call to Bitmap decode FDonnees; until then only the reduced bitmap is held.
  FBitmapDecode = false;
  FDepuisJpeg = true;
  FReduit = std::move(Reduit);
  FDiviseurReduit = CDiviseurVerification;
  return true;
}

// Fills a mutable cache although the method is const, so threads sharing one picture must take
// turns. The reference stays tied to the picture and its content changes with the next load or
// Assigner.
const TBitmapImage& TImageJpeg::Bitmap() const {
  if (!FBitmapDecode) {
    TBitmapImage Bitmap;
    // The bytes were read whole when loaded: only memory can fail here.
    if (!DecoderJpeg(FDonnees.data(), FDonnees.size(), Bitmap)) Bitmap.Dimensionner(FLargeur, FHauteur);
    FBitmap = std::move(Bitmap);
    FBitmapDecode = true;
  }
  return FBitmap;
}

const TBitmapImage& TImageJpeg::BitmapAuMoins(Integer ALargeur, Integer AHauteur) const {
  if (!FDepuisJpeg) return Bitmap();
  // Rounds up, as libjpeg does for a scaled size: a width of 1001 at one eighth gives (1001 + 7) /
  // 8 = 126.
  const auto Suffit = [&](Integer D) {
    return (FLargeur + D - 1) / D >= ALargeur && (FHauteur + D - 1) / D >= AHauteur;
  };
  // Tries 8, 4, 2, then settles for 1. For a 1600 × 1200 picture and a 233 × 174 target, one
  // eighth gives 200 × 150, too small, and one quarter gives 400 × 300, which is enough.
  Integer Diviseur = 8;
  while (Diviseur > 1 && !Suffit(Diviseur)) Diviseur /= 2;
  if (Diviseur == 1) return Bitmap();
  if (Diviseur != FDiviseurReduit) {
    TBitmapImage Reduit;
    if (!DecoderJpeg(FDonnees.data(), FDonnees.size(), Reduit, Diviseur)) return Bitmap();
    // Only one reduced bitmap is kept, so asking for another scale replaces what an earlier
    // returned reference shows.
    FReduit = std::move(Reduit);
    FDiviseurReduit = Diviseur;
  }
  return FReduit;
}

void TImageJpeg::Assigner(const TBitmapImage& ABitmap) {
  // Encoding comes first because it can throw, and at this point no member has changed yet.
  TBytes Donnees = EncoderJpeg(ABitmap, FQualite);
  FBitmap = ABitmap;
  FDonnees = std::move(Donnees);
  FLargeur = ABitmap.Largeur;
  FHauteur = ABitmap.Hauteur;
  FBitmapDecode = true;
  // From here on BitmapAuMoins returns the assigned bitmap instead of asking the decoder for a
  // scale.
  FDepuisJpeg = false;
  // The reduced bitmap belonged to the former picture and must not outlive it.
  FReduit = TBitmapImage();
  FDiviseurReduit = 0;
}

void TImageJpeg::Enregistrer(TStream& AFlux) const {
  if (!FDonnees.empty()) AFlux.WriteBuffer(FDonnees.data(), static_cast<Int64>(FDonnees.size()));
}

Int64 TailleJPEG(const TImageJpeg& AImage) { return static_cast<Int64>(AImage.Donnees().size()); }

bool LireBmp(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap) {
  // The 54 bytes required here cover every fixed header field read below, the last of which ends
  // 36 bytes into the info header.
  if (!AOctets || ATaille < 14 + 40 || AOctets[0] != 'B' || AOctets[1] != 'M') return false;
  const Byte* I = AOctets + 14;
  const uint32_t TailleEntete = Lire32(I);
  const int64_t Largeur = static_cast<int32_t>(Lire32(I + 4));
  // The sign carries the row order. Widening to 64 bits lets the most negative 32-bit height be
  // negated without overflow; the size check then refuses it.
  const int64_t HauteurBrute = static_cast<int32_t>(Lire32(I + 8));
  const uint16_t Bits = Lire16(I + 14);
  const uint32_t Compression = Lire32(I + 16);
  uint32_t Couleurs = Lire32(I + 32);
  const uint32_t Decalage = Lire32(AOctets + 10);
  const bool DepuisLeHaut = HauteurBrute < 0;
  const int64_t Hauteur = DepuisLeHaut ? -HauteurBrute : HauteurBrute;
  if (TailleEntete < 40 || TailleEntete > ATaille - 14 || Lire16(I + 12) != 1) return false;
  if (!DimensionsAcceptees(Largeur, Hauteur)) return false;
  if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 24 && Bits != 32) return false;
  if (!(Compression == 0 || (Compression == 3 && Bits == 32))) return false;
  // The palette.
  std::vector<Byte> Palette;
  if (Bits <= 8) {
    if (Couleurs == 0) Couleurs = 1u << Bits;
    if (Couleurs > (1u << Bits)) return false;
    const size_t DebutPalette = 14 + size_t(TailleEntete);
    // Checked before the copy, since both the header size and the colour count come from the file.
    if (DebutPalette + size_t(Couleurs) * 4 > ATaille) return false;
    Palette.assign(AOctets + DebutPalette, AOctets + DebutPalette + size_t(Couleurs) * 4);
  }
  // Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes.
  const size_t OctetsLigne = ((size_t(Largeur) * Bits + 31) / 32) * 4;
  // The offset is tested first so that the subtraction cannot wrap. Once this passes, every row
  // read below lies inside the file.
  if (Decalage > ATaille || OctetsLigne * size_t(Hauteur) > ATaille - Decalage) return false;
  TBitmapImage Bitmap;
  Bitmap.Dimensionner(static_cast<Integer>(Largeur), static_cast<Integer>(Hauteur));
  for (int64_t Y = 0; Y < Hauteur; ++Y) {
    // Bottom-up files store the lowest row first: with a height of 10, target row 0 comes from
    // file row 9.
    const Byte* Ligne = AOctets + Decalage + size_t(DepuisLeHaut ? Y : Hauteur - 1 - Y) * OctetsLigne;
    for (int64_t X = 0; X < Largeur; ++X) {
      Byte* P = Bitmap.Pixel(static_cast<Integer>(X), static_cast<Integer>(Y));
      if (Bits >= 24) {
        const Byte* S = Ligne + size_t(X) * (Bits / 8);
        P[0] = S[2], P[1] = S[1], P[2] = S[0];
        continue;
      }
      const size_t Bit = size_t(X) * Bits;
      // The leftmost pixel sits in the high bits. With 4 bits a pixel, X = 0 shifts by 4 and X = 1
      // by 8 - 4 - 4 = 0, giving the high then the low half of the byte.
      const unsigned Indice = (Ligne[Bit / 8] >> (8 - Bits - Bit % 8)) & ((1u << Bits) - 1);
      // The palette may hold fewer than 2^Bits colours, so an index can fit its bits and still
      // point past the end.
      if (Indice >= Couleurs) return false;
      P[0] = Palette[Indice * 4 + 2], P[1] = Palette[Indice * 4 + 1], P[2] = Palette[Indice * 4];
    }
  }
  ABitmap = std::move(Bitmap);
  return true;
}

bool LireGifPremiereImage(const Byte* AOctets, size_t ATaille, TBitmapImage& ABitmap) {
  if (!AOctets || ATaille < 13) return false;
  TLectureMemoire Lecture{AOctets, ATaille, 0};
  int Erreur = 0;
  // The smart pointer closes the decoder on every return. Lecture is declared earlier so that it
  // outlives the decoder, which keeps a pointer to it.
  std::unique_ptr<GifFileType, TFermetureGif> Gif(DGifOpen(&Lecture, LireGifMemoire, &Erreur));
  if (!Gif || !DimensionsAcceptees(Gif->SWidth, Gif->SHeight)) return false;
  // Pixel values run from 0 to 255, so -1 matches none and every pixel is drawn unless an
  // extension names a transparent index.
  int Transparent = -1;
  for (;;) {
    GifRecordType Genre = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(Gif.get(), &Genre) == GIF_ERROR) return false;
    if (Genre == TERMINATE_RECORD_TYPE) return false;  // no frame
    if (Genre == EXTENSION_RECORD_TYPE) {
      int Code = 0;
      GifByteType* Bloc = nullptr;
      if (DGifGetExtension(Gif.get(), &Code, &Bloc) == GIF_ERROR) return false;
      // giflib puts the block's length in byte 0, so the data starts at 1: the low bit of the
      // flags says whether the index in the fourth data byte counts.
      if (Code == GRAPHICS_EXT_FUNC_CODE && Bloc && Bloc[0] >= 4 && (Bloc[1] & 1)) Transparent = Bloc[4];
      // The remaining sub-blocks must be consumed before the next record type can be read.
      while (Bloc)
        if (DGifGetExtensionNext(Gif.get(), &Bloc) == GIF_ERROR) return false;
      continue;
    }
    if (Genre != IMAGE_DESC_RECORD_TYPE) return false;
    if (DGifGetImageDesc(Gif.get()) == GIF_ERROR) return false;
    break;
  }
  const GifImageDesc& D = Gif->Image;
  // The frame's own palette takes precedence over the shared one.
  const ColorMapObject* Carte = D.ColorMap ? D.ColorMap : Gif->SColorMap;
  // The frame has its own size, which can exceed the screen's already checked; it sets the length
  // of Ligne and the number of rows to decode.
  if (!Carte || !Carte->Colors || D.Width <= 0 || D.Height <= 0 || D.Width > CDimensionMaximale ||
      D.Height > CDimensionMaximale || Int64(D.Width) * D.Height > CPixelsMaximum)
    return false;
  TBitmapImage Bitmap;
  Bitmap.Dimensionner(Gif->SWidth, Gif->SHeight);
  std::vector<GifPixelType> Ligne(size_t(D.Width));
  // Rows in the file's order: four passes when interlaced.
  static constexpr int CDebuts[] = {0, 4, 2, 1};
  // With a height of 10 the passes give rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
  static constexpr int CPas[] = {8, 8, 4, 2};
  const int Passes = D.Interlace ? 4 : 1;
  for (int Passe = 0; Passe < Passes; ++Passe) {
    for (int Y = D.Interlace ? CDebuts[Passe] : 0; Y < D.Height; Y += D.Interlace ? CPas[Passe] : 1) {
      // The row is decoded even when it falls outside the bitmap, because the data is sequential
      // and skipping a read would shift all later rows.
      if (DGifGetLine(Gif.get(), Ligne.data(), D.Width) == GIF_ERROR) return false;
      const int Yc = D.Top + Y;
      if (Yc < 0 || Yc >= Bitmap.Hauteur) continue;
      for (int X = 0; X < D.Width; ++X) {
        const int Xc = D.Left + X;
        // Transparent pixels keep the white laid down by Dimensionner. They are skipped before the
        // palette check, so a transparent index may lie beyond the palette.
        if (Xc < 0 || Xc >= Bitmap.Largeur || Ligne[size_t(X)] == Transparent) continue;
        if (Ligne[size_t(X)] >= Carte->ColorCount) return false;
        const GifColorType& C = Carte->Colors[Ligne[size_t(X)]];
        Byte* P = Bitmap.Pixel(Xc, Yc);
        P[0] = C.Red, P[1] = C.Green, P[2] = C.Blue;
      }
    }
  }
  ABitmap = std::move(Bitmap);
  return true;
}

std::unique_ptr<TImageJpeg> ChargerImageDepuisFlux(TStream& AFlux, const String& AExtension, Int64& ATaille,
                                                   Integer AQualite) {
  // Nothing is thrown to the caller: read errors and failed allocations also end as a null
  // picture, with ATaille unchanged.
  try {
    const Int64 Reste = AFlux.GetSize() - AFlux.GetPosition();
    if (Reste <= 0 || Reste > CTailleFichierImageMaximum) return nullptr;
    const String Extension = MinusculesAscii(AExtension);
    if (Extension != u".jpeg" && Extension != u".jpg" && Extension != u".gif" && Extension != u".bmp") return nullptr;
    TBytes Octets(static_cast<size_t>(Reste));
    AFlux.ReadBuffer(Octets.data(), Reste);
    // For GIF and BMP the quality applies at once in Assigner; a JPEG keeps its bytes, so it
    // matters only if the picture is encoded again later.
    auto Image = std::make_unique<TImageJpeg>(AQualite);
    if (Extension == u".gif" || Extension == u".bmp") {
      TBitmapImage Bitmap;
      const bool Lu = Extension == u".gif" ? LireGifPremiereImage(Octets.data(), Octets.size(), Bitmap)
                                           : LireBmp(Octets.data(), Octets.size(), Bitmap);
      if (!Lu) return nullptr;
      Image->Assigner(Bitmap);
    } else if (!Image->ChargerJpeg(Octets.data(), Octets.size())) {
      return nullptr;
    }
    ATaille = TailleJPEG(*Image);
    return Image;
  } catch (...) {
    return nullptr;
  }
}

std::unique_ptr<TImageJpeg> ChargerImage(const String& ANomFichier, Int64& ATaille, Integer AQualite) {
  try {
    // The size is checked on disk so that an oversized file is never loaded.
    if (!TFile::Exists(ANomFichier) || TFile::GetSize(ANomFichier) > CTailleFichierImageMaximum) return nullptr;
    TMemoryStream Flux;
    Flux.LoadFromFile(ANomFichier);
    // ChargerImageDepuisFlux reads from the current position, so the stream has to be rewound to
    // give the whole file.
    Flux.SetPosition(0);
    return ChargerImageDepuisFlux(Flux, ExtractFileExt(ANomFichier), ATaille, AQualite);
  } catch (...) {
    return nullptr;
  }
}

void Reechantillonner(const TBitmapImage& ASource, TBitmapImage& ACible) {
  const Integer W = ACible.Largeur, H = ACible.Hauteur;
  if (W <= 0 || H <= 0 || ASource.Largeur <= 0 || ASource.Hauteur <= 0) return;
  ACible.Pixels.resize(size_t(W) * size_t(H) * 3);
  const double Rx = double(W) / ASource.Largeur, Ry = double(H) / ASource.Hauteur;
  // Enlarging along even one axis takes the nearest-pixel path, since spreading over 3 × 3 pixels
  // could leave gaps in the target.
  if (Rx >= 1 || Ry >= 1) {
    for (Integer Y = 0; Y < H; ++Y) {
      // Scales by integers and rounds down, which keeps the result below the source height: from 3
      // rows to 6, Y = 5 reads row 5 × 3 / 6 = 2.
      const Integer Ys = static_cast<Integer>(Int64(Y) * ASource.Hauteur / H);
      for (Integer X = 0; X < W; ++X)
        std::memcpy(ACible.Pixel(X, Y), ASource.Pixel(static_cast<Integer>(Int64(X) * ASource.Largeur / W), Ys), 3);
    }
    return;
  }
  // Red, green, blue and weight of each target pixel.
  std::vector<float> Sommes(size_t(W) * size_t(H) * 4, 0.0f);
  for (Integer Y = 0; Y < ASource.Hauteur; ++Y) {
    const double Py = Y * Ry;
    const Integer Cy = static_cast<Integer>(std::lround(Py));
    for (Integer X = 0; X < ASource.Largeur; ++X) {
      // With Rx = 0.5, X = 3 lands at 1.5 and rounds to 2. If the row falls exactly on a target
      // row, columns 1 and 2 there each get weight 0.5, and column 3, at distance 1.5, gets none.
      const double Px = X * Rx;
      const Integer Cx = static_cast<Integer>(std::lround(Px));
      const Byte* S = ASource.Pixel(X, Y);
      for (Integer Ty = Cy - 1; Ty <= Cy + 1; ++Ty) {
        if (Ty < 0 || Ty >= H) continue;
        for (Integer Tx = Cx - 1; Tx <= Cx + 1; ++Tx) {
          if (Tx < 0 || Tx >= W) continue;
          const double D = std::sqrt((Tx - Px) * (Tx - Px) + (Ty - Py) * (Ty - Py));
          // Beyond this distance the weight 1 - D would turn negative.
          if (D >= 1) continue;
          const float Poids = static_cast<float>(1 - D);
          float* A = &Sommes[(size_t(Ty) * size_t(W) + size_t(Tx)) * 4];
          A[0] += S[0] * Poids, A[1] += S[1] * Poids, A[2] += S[2] * Poids, A[3] += Poids;
        }
      }
    }
  }
  for (size_t I = 0; I < size_t(W) * size_t(H); ++I) {
    const float* A = &Sommes[I * 4];
    // No source pixel came close enough, so the target keeps its former colour and a division by
    // zero is avoided.
    if (A[3] == 0) continue;
    // Dividing by the accumulated weight gives a mean, so border pixels with fewer contributions
    // do not darken; the cap absorbs float rounding.
    for (int C = 0; C < 3; ++C) ACible.Pixels[I * 3 + size_t(C)] = static_cast<Byte>(std::min(255.0f, A[C] / A[3]));
  }
}

void ReduirePhoto(TImageJpeg& AImage, Integer AHauteurMax, Integer ALargeurMax, Int64& ATaille, Int64 ATailleMax) {
  try {
    ATaille = TailleJPEG(AImage);
    if (AImage.Hauteur() <= AHauteurMax && AImage.Largeur() <= ALargeurMax && ATaille <= ATailleMax) return;
    Integer H = AHauteurMax, W = ALargeurMax;
    // The bounds shrink each pass: once either reaches 0 no smaller picture can be made.
    while (ATaille > ATailleMax && H > 0 && W > 0) {
      Integer Largeur = AImage.Largeur(), Hauteur = AImage.Hauteur();
      // Width is fitted first, then height on the result. For 2400 × 3200 with W = 233 and H =
      // 300, the first step gives 233 × 310 and the second 225 × 300.
      if (Largeur > W) {
        const double Ratio = double(Largeur) / W;
        Largeur = W;
        Hauteur = static_cast<Integer>(Hauteur / Ratio);
      }
      if (Hauteur > H) {
        const double Ratio = double(Hauteur) / H;
        Hauteur = H;
        Largeur = static_cast<Integer>(Largeur / Ratio);
      }
      // A very elongated picture can round down to nothing: 10000 × 10 fitted to a width of 233
      // has a height of 0, and the picture stays as the last pass left it.
      if (Largeur <= 0 || Hauteur <= 0) break;
      // A loaded picture is resampled from the decoder's scaled bitmap nearest above the target
      // (an eighth of a camera's photo), each of its pixels the mean of a block of the file's.
      const TBitmapImage& Source = AImage.BitmapAuMoins(Largeur, Hauteur);
      // The target is a separate bitmap because Source may refer to a cache inside AImage, which
      // Assigner overwrites; Source must not be used after that call.
      TBitmapImage Cible;
      Cible.Dimensionner(Largeur, Hauteur);
      Reechantillonner(Source, Cible);
      AImage.Assigner(Cible);
      ATaille = TailleJPEG(AImage);
      // Bounds of 300 and 233 become 270 and 209, then 243 and 188. Rounding down takes 1 to 0, so
      // the loop ends even if the byte limit is never met.
      H = static_cast<Integer>(Int64(H) * 9 / 10);
      W = static_cast<Integer>(Int64(W) * 9 / 10);
    }
  } catch (const std::bad_alloc&) {
    throw EManqueRessourcesGraphiques(u"Mémoire insuffisante pour réduire l'image");
  }
}

}  // namespace qv
