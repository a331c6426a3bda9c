// The text formatters: every value written as text on a stream.
//
// TCustomFormateurTexte writes each value in its text form through one raw write, EcrireBrut,
// which puts the header before the text when the write starts at position 0 of the stream (an
// empty file gets its header, a reopened non-empty one does not). Numbers never use the regional
// settings: decimal digits, "." as the decimal separator, 15 significant digits; dates and times
// are "yyyy-mm-ddThh:nn:ss". Reading is what a subclass's LireBrut gives; the base reads nothing.
//
// TFormateurTexte makes it line-oriented: each raw write is the current indentation, the text
// and CR LF, so every value written is a line of its own, and a block's title is a line after
// which the indentation grows by one unit.
//
// TCacheFormateurFichierTexte keeps one TFormateurTexte open on the file a journal writes and
// opens the next file when the name changes.
//
// A short write raises EWriteError when the formatter was created with its raise flag; without it
// the write answers -1. No byte-order mark is written (a text that wants one begins with U+FEFF).
#pragma once

#include <memory>
#include <string>

#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"
#include "core/serial/CustomFormatter.h"

namespace qv {

class TCustomFormateurTexte : public TCustomFormatter {
  QV_CLASSE(TCustomFormateurTexte)
 public:
  // AFlux nil: an in-memory stream that the formatter owns.
  TCustomFormateurTexte(const TEncoding& AEncodage, IInterface* AConteneur, const String& AEntete,
                        bool ALeverException, TStream* AFlux, bool APossedeFlux);

  // The text in the formatter's encoding, preceded by the header at position 0; the number of
  // bytes written, or -1 (or EWriteError) on a short write.
  virtual Integer EcrireBrut(StringView ATexte);
  // The next raw text; the base reads nothing and gives an empty text and 0.
  virtual Integer LireBrut(String& ATexte);

  const String& GetEntete() const { return FEntete; }

  Integer EcrireBooleen(Boolean AValeur) override;
  Integer LireBooleen(Boolean& AValeur) override;
  Integer EcrireChar(WideChar AValeur) override;
  Integer LireChar(WideChar& AValeur) override;
  Integer EcrireShortInt(ShortInt AValeur) override { return EcrireEntier(AValeur); }
  Integer LireShortInt(ShortInt& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireSmallInt(SmallInt AValeur) override { return EcrireEntier(AValeur); }
  Integer LireSmallInt(SmallInt& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireInteger(Integer AValeur) override { return EcrireEntier(AValeur); }
  Integer LireInteger(Integer& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireInt64(Int64 AValeur) override { return EcrireEntier(AValeur); }
  Integer LireInt64(Int64& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireLongInt(LongInt AValeur) override { return EcrireEntier(AValeur); }
  Integer LireLongInt(LongInt& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireByte(Byte AValeur) override { return EcrireEntier(AValeur); }
  Integer LireByte(Byte& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireWord(Word AValeur) override { return EcrireEntier(AValeur); }
  Integer LireWord(Word& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireCardinal(Cardinal AValeur) override { return EcrireEntier(AValeur); }
  Integer LireCardinal(Cardinal& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireLongWord(LongWord AValeur) override { return EcrireEntier(AValeur); }
  Integer LireLongWord(LongWord& AValeur) override { return LireEntier(AValeur); }
  Integer EcrireSingle(Single AValeur) override { return EcrireReel(AValeur); }
  Integer LireSingle(Single& AValeur) override { return LireReel(AValeur); }
  Integer EcrireDouble(Double AValeur) override { return EcrireReel(AValeur); }
  Integer LireDouble(Double& AValeur) override { return LireReel(AValeur); }
  Integer EcrireExtended(const TExtended& AValeur) override;
  Integer LireExtended(TExtended& AValeur) override;
  Integer EcrireReal(Double AValeur) override { return EcrireReel(AValeur); }
  Integer LireReal(Double& AValeur) override { return LireReel(AValeur); }
  Integer EcrireDateTime(TDateTime AValeur) override;
  Integer LireDateTime(TDateTime& AValeur) override;
  Integer EcrireChaine(StringView AValeur) override { return EcrireBrut(AValeur); }
  Integer LireChaine(String& AValeur) override { return LireBrut(AValeur); }
  Integer EcrireGuid(const TGUID& AValeur) override { return EcrireBrut(AValeur.VersChaine()); }
  Integer LireGuid(TGUID& AValeur) override;
  // Enumerations by the name of their value; the other kinds as the base writes them.
  Integer Ecrire(const void* AValeur, const TInfoType* AInfo) override;
  Integer Lire(void* AValeur, const TInfoType* AInfo) override;
  // No blocks at this level: nothing done, 0.
  Integer DebutEcritureBloc(const String& ANom) override;
  Integer DebutLectureBloc(const String& ANom) override;
  Integer FinEcritureBloc() override;
  Integer FinLectureBloc() override;

 private:
  template <class T>
  Integer EcrireEntier(T AValeur) {
    return EcrireBrut(IntToStr(static_cast<Int64>(AValeur)));
  }
  template <class T>
  Integer LireEntier(T& AValeur) {
    Int64 V = 0;
    const Integer Resultat = LireEntierBorne(V, static_cast<Int64>(std::numeric_limits<T>::min()),
                                             static_cast<Int64>(std::numeric_limits<T>::max()));
    AValeur = static_cast<T>(V);
    return Resultat;
  }
  Integer LireEntierBorne(Int64& AValeur, Int64 AMin, Int64 AMax);
  Integer EcrireReel(double AValeur);
  template <class T>
  Integer LireReel(T& AValeur) {
    double V = 0;
    const Integer Resultat = LireDoubleTexte(V);
    AValeur = static_cast<T>(V);
    return Resultat;
  }
  Integer LireDoubleTexte(double& AValeur);

  String FEntete;
  std::string FTampon;  // reused for every write
};

class TFormateurTexte : public TCustomFormateurTexte {
  QV_CLASSE(TFormateurTexte)
 public:
  // The stream is freed with the formatter when APossedeFlux; the encoding is one of the
  // process-wide encodings, never freed.
  TFormateurTexte(const TEncoding& AEncodage, const String& AUniteIndentation, const String& AEntete,
                  bool ALeverException, TStream* AFlux, bool APossedeFlux);

  // The indentation, the text and CR LF, as one write (the header thus comes before the
  // indentation of the first line).
  Integer EcrireBrut(StringView ATexte) override;
  void EcrireLigne(StringView ATexte) { EcrireBrut(ATexte); }

  // The title as a line, then one more unit of indentation.
  Integer DebutEcritureBloc(const String& ANom) override;
  Integer DebutLectureBloc(const String& ANom) override;
  // One unit less; nothing below no indentation.
  Integer FinEcritureBloc() override;
  Integer FinLectureBloc() override;

  // The indentation is the unit repeated this many times (nothing at level 0).
  Integer GetNiveauIndentation() const { return FNiveauIndentation; }
  void SetNiveauIndentation(Integer ANiveau) { FNiveauIndentation = ANiveau < 0 ? 0 : ANiveau; }

 private:
  String FUniteIndentation;
  Integer FNiveauIndentation = 0;
  String FLigne;  // reused for every line
};

// One formatter kept open on the file being written.
class TCacheFormateurFichierTexte {
 public:
  explicit TCacheFormateurFichierTexte(const String& AEntete) : FEntete(AEntete) {}
  TCacheFormateurFichierTexte(const TCacheFormateurFichierTexte&) = delete;
  TCacheFormateurFichierTexte& operator=(const TCacheFormateurFichierTexte&) = delete;

  // The formatter writing ANomFichier (compared exactly): for another name than the open one,
  // the open file is closed, the new one created when missing and opened at its end, written in
  // UTF-8 with an indentation unit of two blanks, the cache's header and short writes raising.
  // An opening that fails raises and leaves no file open; the next call tries again.
  TFormateurTexte& GetFormateur(const String& ANomFichier);
  const String& GetNomFichier() const { return FNomFichier; }

 private:
  String FEntete;
  String FNomFichier;
  std::unique_ptr<TFormateurTexte> FFormateur;
};

}  // namespace qv
