// The text formatter: writes lines of text into a stream, in one encoding, each line preceded
// by the current indentation and ended by CR LF.
//
// A line is written at the stream's current position. When that position is 0 the header text
// is written first, as it stands (neither indented nor ended by a line break); no byte-order
// mark is written (a text that wants one begins with U+FEFF itself). A short write raises
// EWriteError when the formatter was created with its raise flag; without it the short write
// is ignored.
#pragma once

#include <memory>
#include <string>

#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"

namespace qv {

class TFormateurTexte {
 public:
  // The stream is freed with the formatter when APossedeFlux; the encoding is one of the
  // process-wide encodings, never freed.
  TFormateurTexte(const TEncoding& AEncodage, const String& AUniteIndentation, const String& AEntete,
                  bool ALeverException, TStream* AFlux, bool APossedeFlux);
  ~TFormateurTexte();
  TFormateurTexte(const TFormateurTexte&) = delete;
  TFormateurTexte& operator=(const TFormateurTexte&) = delete;

  // The indentation, the text and CR LF.
  void EcrireLigne(StringView ATexte);

  // The indentation is the unit repeated this many times (nothing at level 0).
  Integer GetNiveauIndentation() const { return FNiveauIndentation; }
  void SetNiveauIndentation(Integer ANiveau) { FNiveauIndentation = ANiveau < 0 ? 0 : ANiveau; }

  TStream* GetFlux() const { return FFlux; }
  const TEncoding& GetEncodage() const { return FEncodage; }

 private:
  void Ecrire(const std::string& AOctets);

  const TEncoding& FEncodage;
  String FUniteIndentation;
  String FEntete;
  bool FLeverException;
  TStream* FFlux;
  bool FPossedeFlux;
  Integer FNiveauIndentation = 0;
  std::string FTampon;  // reused for every line
};

}  // namespace qv
