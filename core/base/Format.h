// Pascal-compatible text formatting: Format(u"%s a %d ans", {Nom, Age}).
//
// Specifiers: "%" [index ":"] ["-"] [width] ["." precision] type, where index, width and
// precision may be "*" (taken from the arguments); types d u e f g n m p s x; "%%" is "%".
// A specifier that does not match its argument raises EConvertError.
#pragma once

#include <initializer_list>

#include "core/base/Types.h"

namespace qv {

// Locale-dependent separators; the server runs with the French settings.
struct TFormatSettings {
  char16_t DecimalSeparator = u',';
  char16_t ThousandSeparator = u'\u00A0';
  char16_t DateSeparator = u'/';
  char16_t TimeSeparator = u':';
  String CurrencyString = u"€";
};
TFormatSettings& FormatSettings();

class TVarRec {
 public:
  enum class TGenre { Entier, NonSigne, Flottant, Chaine, Caractere, Pointeur, Booleen };

  TVarRec(int V) : FGenre(TGenre::Entier), FEntier(V) {}
  TVarRec(long V) : FGenre(TGenre::Entier), FEntier(V) {}
  TVarRec(long long V) : FGenre(TGenre::Entier), FEntier(V) {}
  TVarRec(unsigned V) : FGenre(TGenre::NonSigne), FNonSigne(V) {}
  TVarRec(unsigned long V) : FGenre(TGenre::NonSigne), FNonSigne(V) {}
  TVarRec(unsigned long long V) : FGenre(TGenre::NonSigne), FNonSigne(V) {}
  TVarRec(short V) : TVarRec(static_cast<int>(V)) {}
  TVarRec(unsigned short V) : TVarRec(static_cast<unsigned>(V)) {}
  TVarRec(signed char V) : TVarRec(static_cast<int>(V)) {}
  TVarRec(unsigned char V) : TVarRec(static_cast<unsigned>(V)) {}
  TVarRec(double V) : FGenre(TGenre::Flottant), FFlottant(V) {}
  TVarRec(float V) : TVarRec(static_cast<double>(V)) {}
  TVarRec(bool V) : FGenre(TGenre::Booleen), FEntier(V) {}
  TVarRec(char16_t V) : FGenre(TGenre::Caractere), FEntier(V) {}
  TVarRec(StringView V) : FGenre(TGenre::Chaine), FChaine(V) {}
  TVarRec(const String& V) : FGenre(TGenre::Chaine), FChaine(V) {}
  TVarRec(const char16_t* V) : FGenre(TGenre::Chaine), FChaine(V ? StringView(V) : StringView()) {}
  TVarRec(const void* V) : FGenre(TGenre::Pointeur), FPointeur(V) {}

  TGenre Genre() const { return FGenre; }
  long long Entier() const { return FEntier; }
  unsigned long long NonSigne() const { return FNonSigne; }
  double Flottant() const { return FFlottant; }
  StringView Chaine() const { return FChaine; }
  const void* Pointeur() const { return FPointeur; }

 private:
  TGenre FGenre;
  union {
    long long FEntier;
    unsigned long long FNonSigne;
    double FFlottant;
    const void* FPointeur;
  };
  StringView FChaine;
};

String Format(StringView AFormat, std::initializer_list<TVarRec> AArguments = {});

// Float text forms shared with the conversion routines.
String FormaterFlottantFixe(double AValeur, int ADecimales, bool AAvecMilliers = false);
String FormaterFlottantGeneral(double AValeur, int APrecision = 15);
String FormaterFlottantScientifique(double AValeur, int APrecision = 15);

}  // namespace qv
