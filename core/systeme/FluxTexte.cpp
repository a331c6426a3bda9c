/*
 * Reads a whole stream as text and writes a text back as the whole stream, and provides the
 * read-only memory stream that serves built-in bytes through the same functions. A read rewinds,
 * loads the bytes in one block, lets the byte-order mark or the default choose the encoding, then
 * decodes what follows the mark. A write truncates first, so the old content is gone before the
 * text is encoded. The memory stream keeps only a pointer, a size and a position, and refuses both
 * writing and resizing.
 */
#include "core/systeme/FluxTexte.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SFluxTexteTropGrand, u"Le flux de %d octets est trop grand pour être lu comme un texte")
QV_RESOURCESTRING(SEcritureRessource, u"Impossible d'écrire dans un flux de ressources en lecture seule")

Integer LireContenuTexte(TStream& AFlux, String& AContenu, const TEncoding* AEncodageParDefaut) {
  const TEncoding* Effectif = nullptr;
  return LireContenuTexteAvecEncodage(AFlux, AContenu, AEncodageParDefaut, Effectif);
}

Integer LireContenuTexteAvecEncodage(TStream& AFlux, String& AContenu, const TEncoding* AEncodageParDefaut,
                                     const TEncoding*& AEncodageEffectif) {
  LibererEncodage(AEncodageEffectif);
  const Int64 Taille = AFlux.GetSize();
  // The size is answered as an Integer; a larger stream is refused before anything is read.
  if (Taille < 0 || Taille > std::numeric_limits<Integer>::max())
    throw EReadError(Texte(SFluxTexteTropGrand, {static_cast<long long>(Taille)}));
  TBytes Octets(static_cast<size_t>(Taille));
  AFlux.SetPosition(0);
  AFlux.ReadBuffer(Octets.data(), Taille);
  // Marque is the length of the mark in bytes: a UTF-8 stream of 8 bytes starting with its 3-byte
  // mark has 5 bytes decoded, yet 8 is returned.
  const Integer Marque = DetecterEncodage(Octets, AEncodageEffectif, AEncodageParDefaut);
  AContenu = AEncodageEffectif->GetString(Octets.data() + Marque, Octets.size() - static_cast<size_t>(Marque));
  return static_cast<Integer>(Taille);
}

Integer EcrireContenuTexte(TStream& AFlux, StringView AContenu, const TEncoding& AEncodage) {
  // Resizing comes before the test for an empty text, so an empty text still clears the stream,
  // and a TFluxRessource raises EStreamError even then.
  AFlux.SetSize(0);
  AFlux.SetPosition(0);
  if (AContenu.empty()) return 0;
  const TBytes Marque = AEncodage.GetPreamble();
  const TBytes Octets = AEncodage.GetBytes(AContenu);
  AFlux.WriteBuffer(Marque.data(), static_cast<Int64>(Marque.size()));
  AFlux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  const size_t Total = Marque.size() + Octets.size();
  // The total is capped at the largest Integer instead of wrapping to a negative count.
  return Total > static_cast<size_t>(std::numeric_limits<Integer>::max()) ? std::numeric_limits<Integer>::max()
                                                                          : static_cast<Integer>(Total);
}

Int64 TFluxRessource::Read(void* ATampon, Int64 ANombre) {
  // Seek may leave the position past the end, which makes the remainder negative; the clamp turns
  // that, or a negative ANombre, into 0. With 10 bytes and position 8, a request for 5 copies 2.
  const Int64 N = std::clamp<Int64>(std::min(ANombre, FTaille - FPosition), 0, FTaille);
  if (N > 0) std::memcpy(ATampon, FDonnees + FPosition, static_cast<size_t>(N));
  FPosition += N;
  return N;
}

Int64 TFluxRessource::Write(const void*, Int64) { throw EStreamError(Texte(SEcritureRessource)); }

void TFluxRessource::SetSize(Int64) { throw EStreamError(Texte(SEcritureRessource)); }

Int64 TFluxRessource::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case TSeekOrigin::soBeginning: FPosition = ADecalage; break;
    case TSeekOrigin::soCurrent: FPosition += ADecalage; break;
    case TSeekOrigin::soEnd: FPosition = FTaille + ADecalage; break;
  }
  // Only the lower bound is enforced: from the end of 10 bytes, -4 gives 6 and -12 gives 0, while
  // +5 gives 15, where Read returns 0.
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

}  // namespace qv
