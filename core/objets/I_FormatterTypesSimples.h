// Writing and reading typed values on a stream. Each write returns the number of bytes it
// wrote and each read the number of bytes it read; on failure, a formatter that raises
// (GetAvecExceptions) raises the stream's write or read error, and one that does not returns
// -1. The byte layout of each value is the concrete formatter's.
#pragma once

#include "core/base/PagesDeCode.h"
#include "core/objets/InfoType.h"
#include "core/base/Interface.h"

namespace qv {

class TStream;

struct IFormatterTypesSimples : virtual IInterface {
  static constexpr TGUID IID = GUID("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");

  virtual Integer EcrireBooleen(Boolean AValeur) = 0;
  virtual Integer LireBooleen(Boolean& AValeur) = 0;
  virtual Integer EcrireChar(WideChar AValeur) = 0;
  virtual Integer LireChar(WideChar& AValeur) = 0;
  virtual Integer EcrireShortInt(ShortInt AValeur) = 0;
  virtual Integer LireShortInt(ShortInt& AValeur) = 0;
  virtual Integer EcrireSmallInt(SmallInt AValeur) = 0;
  virtual Integer LireSmallInt(SmallInt& AValeur) = 0;
  virtual Integer EcrireInteger(Integer AValeur) = 0;
  virtual Integer LireInteger(Integer& AValeur) = 0;
  virtual Integer EcrireInt64(Int64 AValeur) = 0;
  virtual Integer LireInt64(Int64& AValeur) = 0;
  // Signed 32-bit: the form of counts and sizes. The read stores only on success.
  virtual Integer EcrireLongInt(LongInt AValeur) = 0;
  virtual Integer LireLongInt(LongInt& AValeur) = 0;
  virtual Integer EcrireByte(Byte AValeur) = 0;
  virtual Integer LireByte(Byte& AValeur) = 0;
  virtual Integer EcrireWord(Word AValeur) = 0;
  virtual Integer LireWord(Word& AValeur) = 0;
  virtual Integer EcrireCardinal(Cardinal AValeur) = 0;
  virtual Integer LireCardinal(Cardinal& AValeur) = 0;
  // Unsigned 32-bit: identifiers and enumerations. The read stores only on success.
  virtual Integer EcrireLongWord(LongWord AValeur) = 0;
  virtual Integer LireLongWord(LongWord& AValeur) = 0;
  virtual Integer EcrireSingle(Single AValeur) = 0;
  virtual Integer LireSingle(Single& AValeur) = 0;
  virtual Integer EcrireDouble(Double AValeur) = 0;
  virtual Integer LireDouble(Double& AValeur) = 0;
  virtual Integer EcrireExtended(const TExtended& AValeur) = 0;
  virtual Integer LireExtended(TExtended& AValeur) = 0;
  // The 8-byte double form. The read stores only on success.
  virtual Integer EcrireReal(Double AValeur) = 0;
  virtual Integer LireReal(Double& AValeur) = 0;
  virtual Integer EcrireDateTime(TDateTime AValeur) = 0;
  virtual Integer LireDateTime(TDateTime& AValeur) = 0;
  virtual Integer EcrireChaine(StringView AValeur) = 0;
  virtual Integer LireChaine(String& AValeur) = 0;
  // A class reference, by the name of its meta-information ("NIL" for none).
  virtual Integer EcrireClasse(const TClasse* AClasse) = 0;
  virtual Integer LireClasse(const TClasse*& AClasse) = 0;
  virtual Integer EcrireGuid(const TGUID& AValeur) = 0;
  virtual Integer LireGuid(TGUID& AValeur) = 0;
  virtual Integer EcrireTampon(const void* ATampon, Integer ATaille) = 0;
  virtual Integer LireTampon(void* ATampon, Integer ATaille) = 0;
  // True when EcrireTampon and LireTampon move exactly the bytes given, nothing before, after
  // or between them: the raw transfers of several values in a row may then go as one.
  virtual bool TamponsContigus() { return false; }
  // The ATaille bytes that LireTampon would read next, where they lie in memory, passed over as
  // LireTampon passes over them; nil, nothing read, when the formatter does not hold them so or
  // fewer remain (LireTampon then reads them, or refuses them, as always).
  virtual const Byte* LireTamponEnPlace(Integer) { return nullptr; }
  // A value known by its type information.
  virtual Integer Ecrire(const void* AValeur, const TInfoType* AInfo) = 0;
  virtual Integer Lire(void* AValeur, const TInfoType* AInfo) = 0;
  // Named blocks: text and XML formatters open an element of that name.
  virtual Integer DebutEcritureBloc(const String& ANom) = 0;
  virtual Integer DebutLectureBloc(const String& ANom) = 0;
  virtual Integer FinEcritureBloc() = 0;
  virtual Integer FinLectureBloc() = 0;
  virtual TStream* GetFlux() = 0;
  virtual const TEncoding* GetEncodage() = 0;
  virtual void SetEncodage(const TEncoding* AEncodage) = 0;
  virtual bool GetAvecExceptions() = 0;
  virtual void SetAvecExceptions(bool AAvecExceptions) = 0;

  // Convenience: a value by its C++ type.
  template <AvecInfoType T>
  Integer EcrireValeur(const T& AValeur) {
    return Ecrire(&AValeur, InfoType<T>());
  }
  template <AvecInfoType T>
  Integer LireValeur(T& AValeur) {
    return Lire(&AValeur, InfoType<T>());
  }
};

}  // namespace qv
