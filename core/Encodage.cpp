#include "core/Encodage.h"

#include <algorithm>

#include "core/Unicode.h"

namespace qv {

namespace {

class TEncodingUTF8 final : public TEncoding {
 public:
  void VersOctets(StringView ATexte, std::string& AOctets) const override {
    // Most names and texts are ASCII: copied without the general conversion.
    if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t C) { return C < 0x80; })) {
      AOctets.resize(ATexte.size());
      std::copy(ATexte.begin(), ATexte.end(), AOctets.begin());
    } else {
      AOctets = StringVersUtf8(ATexte);
    }
  }
  String DepuisOctets(const char* AOctets, size_t ANombre) const override {
    if (std::all_of(AOctets, AOctets + ANombre, [](char C) { return static_cast<unsigned char>(C) < 0x80; }))
      return String(AOctets, AOctets + ANombre);
    return Utf8VersString(std::string_view(AOctets, ANombre));
  }
  String Nom() const override { return u"utf-8"; }
};

class TEncodingUnicode final : public TEncoding {
 public:
  void VersOctets(StringView ATexte, std::string& AOctets) const override {
    AOctets.resize(ATexte.size() * 2);
    for (size_t I = 0; I < ATexte.size(); ++I) {
      AOctets[2 * I] = static_cast<char>(ATexte[I] & 0xFF);
      AOctets[2 * I + 1] = static_cast<char>(ATexte[I] >> 8);
    }
  }
  String DepuisOctets(const char* AOctets, size_t ANombre) const override {
    String Texte(ANombre / 2, u'\0');
    for (size_t I = 0; I < Texte.size(); ++I)
      Texte[I] = static_cast<char16_t>(static_cast<unsigned char>(AOctets[2 * I]) |
                                       (static_cast<unsigned char>(AOctets[2 * I + 1]) << 8));
    if (ANombre % 2) Texte.push_back(0xFFFD);  // a lone last byte
    return Texte;
  }
  String Nom() const override { return u"utf-16"; }
};

}  // namespace

const TEncoding& TEncoding::UTF8() {
  static const TEncoding& LEncodage = *new TEncodingUTF8;  // never destroyed: usable by finalisers
  return LEncodage;
}

const TEncoding& TEncoding::Unicode() {
  static const TEncoding& LEncodage = *new TEncodingUnicode;
  return LEncodage;
}

}  // namespace qv
