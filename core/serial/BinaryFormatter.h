// The binary formatters: the byte form of values and objects on the network and in the base
// files.
//
// Byte layout (TBinaryFormatter). Multi-byte values are little-endian; values follow each
// other with no padding, alignment or type tag.
//
//   Boolean               1   0 false, 1 true
//   Char                  2   UTF-16 unit
//   ShortInt / Byte       1
//   SmallInt / Word       2
//   Integer, LongInt      4   signed
//   Cardinal, LongWord    4   unsigned
//   Int64                 8
//   Single                4   binary32
//   Double, Real          8   binary64
//   Extended             10   x87: 8-byte mantissa, then sign bit and 15-bit exponent
//   DateTime              8   binary64, days since 1899-12-30, time as the fraction
//   String                4 + n   signed byte count n, then n bytes in the formatter's
//                                 encoding (no byte-order mark, no terminator); "" is 00000000
//   GUID                 16   D1 (4), D2 (2), D3 (2), then D4's 8 bytes in order
//   class reference       String: upper-cased class name of its meta-information, or "NIL"
//   object                String (name or "NIL"), then the content the object writes
//   buffer                n   the bytes, no count
//   stream                4 + n   signed size n, then the whole stream from its start
//   enumeration           4   ordinal value, unsigned (also Booleans by type information)
//   set                   (highest div 8) - (lowest div 8) + 1 bytes: the bytes from the one
//                             holding the lowest possible element to the one holding the
//                             highest, bit (element mod 8) of each
//   dynamic array         4 + ...   signed count, then each element by its own type
//
//   "abc"  = 03 00 00 00 61 62 63        nil object = 03 00 00 00 4E 49 4C
//   1.5    = 00 00 00 00 00 00 F8 3F
//   {C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3} = 81 35 9B C6 CD A8 B4 40 A2 2A 2E 1B 4D FB 30 B3
//
// TBinaryFormatterWithSize puts before every value that goes through EcrireTampon (every
// fixed-size value, GUID, set, and the counts of arrays) its size as a 4-byte signed integer:
// true = 01 00 00 00 01. Strings, streams and blocks keep their own size and get no second
// one. A block is written as its size (4, signed) then its content; blocks nest.
//
// Reading trusts nothing: a size or count that the rest of the stream cannot hold is refused
// with the read error before anything is allocated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/serial/CustomFormatter.h"
#include "core/base/Flux.h"

namespace qv {

struct IBinaryFormatter : virtual IFormatterTypesSimples {
  static constexpr TGUID IID = GUID("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  // A stream as its size then its whole content from its start.
  virtual Integer EcrireFluxAvecTaille(TStream* AFlux) = 0;
  // Appends to AFlux, at its position, the content of a stream written by EcrireFluxAvecTaille.
  virtual Integer LireFluxAvecTaille(TStream* AFlux) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  QV_CLASSE(TBinaryFormatter)
  QV_INTERFACES(TCustomFormatter, IBinaryFormatter)
 public:
  using TCustomFormatter::TCustomFormatter;

  Integer EcrireBooleen(Boolean AValeur) override;
  Integer LireBooleen(Boolean& AValeur) override;
  Integer EcrireChar(WideChar AValeur) override { return EcrireFixe(AValeur); }
  Integer LireChar(WideChar& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireShortInt(ShortInt AValeur) override { return EcrireFixe(AValeur); }
  Integer LireShortInt(ShortInt& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireSmallInt(SmallInt AValeur) override { return EcrireFixe(AValeur); }
  Integer LireSmallInt(SmallInt& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireInteger(Integer AValeur) override { return EcrireFixe(AValeur); }
  Integer LireInteger(Integer& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireInt64(Int64 AValeur) override { return EcrireFixe(AValeur); }
  Integer LireInt64(Int64& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireLongInt(LongInt AValeur) override { return EcrireFixe(AValeur); }
  Integer LireLongInt(LongInt& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireByte(Byte AValeur) override { return EcrireFixe(AValeur); }
  Integer LireByte(Byte& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireWord(Word AValeur) override { return EcrireFixe(AValeur); }
  Integer LireWord(Word& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireCardinal(Cardinal AValeur) override { return EcrireFixe(AValeur); }
  Integer LireCardinal(Cardinal& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireLongWord(LongWord AValeur) override { return EcrireFixe(AValeur); }
  Integer LireLongWord(LongWord& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireSingle(Single AValeur) override { return EcrireFixe(AValeur); }
  Integer LireSingle(Single& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireDouble(Double AValeur) override { return EcrireFixe(AValeur); }
  Integer LireDouble(Double& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireExtended(const TExtended& AValeur) override { return EcrireTampon(AValeur.FOctets.data(), 10); }
  Integer LireExtended(TExtended& AValeur) override;
  Integer EcrireReal(Double AValeur) override { return EcrireFixe(AValeur); }
  Integer LireReal(Double& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireDateTime(TDateTime AValeur) override { return EcrireFixe(AValeur); }
  Integer LireDateTime(TDateTime& AValeur) override { return LireFixe(AValeur); }
  Integer EcrireChaine(StringView AValeur) override;
  Integer LireChaine(String& AValeur) override;
  Integer EcrireGuid(const TGUID& AValeur) override;
  Integer LireGuid(TGUID& AValeur) override;
  // One raw transfer.
  Integer EcrireTampon(const void* ATampon, Integer ATaille) override { return EcrireBrut(ATampon, ATaille); }
  Integer LireTampon(void* ATampon, Integer ATaille) override { return LireBrut(ATampon, ATaille); }
  bool TamponsContigus() override { return true; }
  // From a memory stream of that very class (GetFlux), the bytes at its position.
  const Byte* LireTamponEnPlace(Integer ATaille) override;
  // Adds enumerations, sets and dynamic arrays to the kinds of TCustomFormatter.
  Integer Ecrire(const void* AValeur, const TInfoType* AInfo) override;
  Integer Lire(void* AValeur, const TInfoType* AInfo) override;
  // No blocks: nothing done, 0.
  Integer DebutEcritureBloc(const String& ANom) override;
  Integer DebutLectureBloc(const String& ANom) override;
  Integer FinEcritureBloc() override;
  Integer FinLectureBloc() override;

  // Exactly ANombre bytes on the current stream (GetFlux), else the stream error or -1.
  virtual Integer EcrireBrut(const void* ATampon, Integer ANombre);
  virtual Integer LireBrut(void* ATampon, Integer ANombre);
  Integer EcrireFluxAvecTaille(TStream* AFlux) override;
  Integer LireFluxAvecTaille(TStream* AFlux) override;
  // The bytes of ANom in this formatter's encoding (those EcrireChaine writes after the count),
  // kept for the next call with the same text: a datum's name, written or passed over at every
  // command.
  const std::string& OctetsNom(const String& ANom);

 protected:
  template <class T>
  Integer EcrireFixe(const T& AValeur) {
    return EcrireTampon(&AValeur, sizeof(T));
  }
  // Stores only when the read succeeded.
  template <class T>
  Integer LireFixe(T& AValeur) {
    T Lu{};
    const Integer Resultat = LireTampon(&Lu, sizeof(T));
    if (Resultat >= 0) AValeur = Lu;
    return Resultat;
  }
  // Bytes that remain to be read on the current stream.
  Int64 Reste();
  // When the next string lies in memory and its bytes are AOctets (a text in this formatter's
  // encoding, not empty), it is passed over and true given; otherwise false, nothing read.
  bool PasserChaineEgale(std::string_view AOctets);
  // The same for a text, its bytes in this formatter's encoding kept for the next call.
  bool PasserNomEgal(const String& ANom) override;
  // The least number of bytes a value of that type takes in this formatter's layout.
  Int64 TailleMinimale(const TInfoType* AInfo);

 private:
  Integer EcrireOctetsAvecTaille(const void* AOctets, Int64 ATaille);

  std::string FTampon;  // strings are converted once, here
  // The last text OctetsNom was given, and its bytes.
  String FNomCode;
  std::string FOctetsNomCode;
  // The encoding those bytes are in.
  const TEncoding* FEncodageNomCode = nullptr;
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  QV_CLASSE(TBinaryFormatterWithSize)
 public:
  using TBinaryFormatter::TBinaryFormatter;

  // The innermost open block's stream, else the formatter's.
  TStream* GetFlux() override;
  Integer TailleEnTete() override { return 4; }
  // The size, then the bytes.
  Integer EcrireTampon(const void* ATampon, Integer ATaille) override;
  // A size that is not ATaille: the read error when raising; otherwise the value is skipped
  // and -1 returned, the target unchanged.
  Integer LireTampon(void* ATampon, Integer ATaille) override;
  // Each value has its size before it.
  bool TamponsContigus() override { return false; }
  // Never: each value has its size before it.
  const Byte* LireTamponEnPlace(Integer) override { return nullptr; }
  // Every write until the matching end goes into a block, written at its end as its size and
  // content. Names are ignored.
  Integer DebutEcritureBloc(const String& ANom) override;
  Integer FinEcritureBloc() override;
  // Reads a whole block; reads come from it until its end.
  Integer DebutLectureBloc(const String& ANom) override;
  Integer FinLectureBloc() override;

 private:
  TMemoryStream* BlocVide(size_t AProfondeur);

  // One stream per depth, kept and emptied from block to block.
  std::vector<std::unique_ptr<TMemoryStream>> FBlocs;
  size_t FProfondeur = 0;
};

}  // namespace qv
