// Streams read and written as one whole text, with byte-order-mark detection.
//
// Reading takes the whole stream from its start: a byte-order mark (UTF-8, UTF-16 little- or
// big-endian) chooses the encoding and is not part of the text; without one the default
// encoding is used (Windows-1252 when none is given). The answer is the stream's size in
// bytes. Writing empties the stream, then writes the encoding's byte-order mark, if it has
// one, and the text; an empty text writes nothing, not even the mark.
//
// The encodings are shared and never freed (core/base/PagesDeCode.h): the "effective encoding"
// handed back is a plain reference to one of them.
#pragma once

#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"

namespace qv {

Integer LireContenuTexte(TStream& AFlux, String& AContenu, const TEncoding* AEncodageParDefaut = nullptr);
Integer LireContenuTexteAvecEncodage(TStream& AFlux, String& AContenu, const TEncoding* AEncodageParDefaut,
                                     const TEncoding*& AEncodageEffectif);
Integer EcrireContenuTexte(TStream& AFlux, StringView AContenu, const TEncoding& AEncodage);

// A stream class with the three text operations.
template <class TFlux>
class TAvecContenuTexte : public TFlux {
 public:
  using TFlux::TFlux;
  Integer LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut = nullptr) {
    return LireContenuTexte(*this, AContenu, AEncodageParDefaut);
  }
  Integer LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut, const TEncoding*& AEncodageEffectif) {
    return LireContenuTexteAvecEncodage(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
  }
  Integer EcrireContenu(StringView AContenu, const TEncoding& AEncodage) {
    return EcrireContenuTexte(*this, AContenu, AEncodage);
  }
};

// A file stream, opened by name and mode as TFileStream is.
class TFichierTexte : public TAvecContenuTexte<TFileStream> {
 public:
  using TAvecContenuTexte<TFileStream>::TAvecContenuTexte;
};

class TFluxMemoireTexte : public TAvecContenuTexte<TMemoryStream> {
 public:
  using TAvecContenuTexte<TMemoryStream>::TAvecContenuTexte;
};

// A read-only stream over bytes that outlive it: bytes built into the program (a text resource),
// the parameter bytes of a call read where they were received. Writing raises EStreamError.
class TFluxRessource : public TStream {
 public:
  TFluxRessource(const Byte* ADonnees, size_t ATaille) : FDonnees(ADonnees), FTaille(static_cast<Int64>(ATaille)) {}

  Int64 Read(void* ATampon, Int64 ANombre) override;
  Int64 Write(const void* ATampon, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return FTaille; }
  void SetSize(Int64 ATaille) override;
  const Byte* Donnees() const { return FDonnees; }

 private:
  const Byte* FDonnees;
  Int64 FTaille;
  Int64 FPosition = 0;
};

class TRessourceTexte : public TAvecContenuTexte<TFluxRessource> {
 public:
  using TAvecContenuTexte<TFluxRessource>::TAvecContenuTexte;
};

}  // namespace qv
