// A line reader over a stream: the whole stream is decoded once, at the first need, and its lines
// handed out one by one.
//
// A byte-order mark chooses the encoding (UTF-8, UTF-16 little- or big-endian) and is skipped;
// without one the encoding the caller chose decodes the bytes (Windows-1252 when none is given).
// Lines end at CR LF, CR or LF; a final break adds no empty line; a NUL character ends the text.
//
// The reading is bounded: a stream larger than the size bound is refused before anything is read
// or allocated for it, and so is a text of more lines than the bound; under UTF-8 an invalid byte
// sequence refuses the text with its line's number. Each refusal names the file.
#pragma once

#include <vector>

#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"
#include "imports/engine/ImportExportGenerique.h"

namespace qv {

struct TBornesLectureTexte {
  Int64 FTailleMax = 64 * 1024 * 1024;
  Integer FNbLignesMax = 1'000'000;
  Integer FNbColonnesMax = 1024;
};

// A text refused by the bounds or its encoding.
QV_EXCEPTION(EExceptionLectureTexte, EExceptionImportExport)

class TTextStreamReader {
 public:
  // The stream stays its owner's and must outlive the reader; ANomFichier names it in messages.
  TTextStreamReader(TStream& AStream, const TEncoding* AEncodingSiPasBOM, String ANomFichier = {},
                    TBornesLectureTexte ABornes = {});
  TTextStreamReader(const TTextStreamReader&) = delete;
  TTextStreamReader& operator=(const TTextStreamReader&) = delete;

  void Rembobiner();
  // The line at the cursor, the cursor moving on; the empty text past the last line.
  String ReadLine();
  // EOF (a C macro takes that name): true only once the lines are loaded and the cursor is at or past their end.
  Boolean Eof() const { return FCharge && FCurseur >= static_cast<Integer>(FStrs.size()); }
  Integer GetNbLignes();
  Integer Curseur() const { return FCurseur; }
  // The line at a position (loading the lines); empty outside.
  String Ligne(Integer APosition);
  const String& NomFichier() const { return FNomFichier; }
  const TBornesLectureTexte& Bornes() const { return FBornes; }
  // Set when a NUL character ended the text before the stream's end: which file, which line.
  const String& Avertissement() const { return FAvertissement; }

 private:
  void Charger();

  std::vector<String> FStrs;
  Boolean FCharge = false;
  Integer FCurseur = 0;
  TStream& FStream;
  const TEncoding* FDefaultEncoding;
  String FNomFichier;
  TBornesLectureTexte FBornes;
  String FAvertissement;
};

}  // namespace qv
