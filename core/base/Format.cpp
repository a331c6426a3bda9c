/*
 * Turns a Pascal-style format string and typed arguments into text. Format walks the string with
 * one cursor and the arguments with another, and passes floating values to the three formatters,
 * which can also be called alone. These let snprintf make the digits, then AvecSeparateurs puts in
 * the separators of the shared settings. A malformed specifier, or an argument that is absent or
 * of the wrong kind, raises EConvertError and the text built so far is dropped.
 */
#include "core/base/Format.h"

#include <cmath>
#include <cstdio>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {

TFormatSettings& FormatSettings() {
  // One instance serves the whole process, so a change shows in every later formatting; threads
  // that change it need their own synchronisation.
  static TFormatSettings LReglages;
  return LReglages;
}

namespace {

[[noreturn]] void FormatInvalide(StringView AFormat) {
  String M = u"Le format '";
  M += AFormat;
  M += u"' est incorrect ou incompatible avec l'argument";
  throw EConvertError(M);
}

String Ascii(const char* ATexte) {
  String R;
  for (const char* P = ATexte; *P; ++P) R.push_back(static_cast<unsigned char>(*P));
  return R;
}

String AvecSeparateurs(String ATexte, bool AMilliers) {
  // ATexte uses '.' as decimal point; the locale's separators replace it.
  const auto& R = FormatSettings();
  size_t Point = ATexte.find(u'.');
  if (Point != String::npos) ATexte[Point] = R.DecimalSeparator;
  if (AMilliers) {
    size_t Debut = (!ATexte.empty() && ATexte[0] == u'-') ? 1 : 0;
    size_t FinEntiers = Point == String::npos ? ATexte.size() : Point;
    // Going from right to left keeps the remaining indexes valid: "1234567" gets separators at 4,
    // then at 1. Debut keeps one from following the sign, as in "-123". The index is signed
    // because it can drop below 0.
    for (long I = static_cast<long>(FinEntiers) - 3; I > static_cast<long>(Debut); I -= 3)
      ATexte.insert(static_cast<size_t>(I), 1, R.ThousandSeparator);
  }
  return ATexte;
}

}  // namespace

String FormaterFlottantFixe(double AValeur, int ADecimales, bool AAvecMilliers) {
  if (std::isnan(AValeur)) return u"NAN";
  if (std::isinf(AValeur)) return AValeur > 0 ? u"INF" : u"-INF";
  if (ADecimales < 0) ADecimales = 0;
  if (ADecimales > 18) ADecimales = 18;
  // Room enough for the largest double: 309 integer digits, a sign, a point and 18 decimals.
  char Tampon[400];
  std::snprintf(Tampon, sizeof Tampon, "%.*f", ADecimales, AValeur);
  String R = Ascii(Tampon);
  // A small negative value can round to zero: -0.004 with 2 decimals prints "-0.00" and becomes
  // "0.00", while "-0.05" keeps its sign.
  if (R == u"-0" || (R.size() > 2 && R.rfind(u"-0.", 0) == 0 && R.find_first_not_of(u"-0.") == String::npos))
    R.erase(0, 1);  // no negative zero
  return AvecSeparateurs(R, AAvecMilliers);
}

String FormaterFlottantScientifique(double AValeur, int APrecision) {
  if (std::isnan(AValeur)) return u"NAN";
  if (std::isinf(AValeur)) return AValeur > 0 ? u"INF" : u"-INF";
  if (APrecision < 1) APrecision = 1;
  if (APrecision > 18) APrecision = 18;
  char Tampon[64];
  // APrecision counts significant digits and %E counts decimals, hence the - 1: 1500 at precision
  // 2 gives "1.5E+03", then "1.5E+003".
  std::snprintf(Tampon, sizeof Tampon, "%.*E", APrecision - 1, AValeur);
  // Pascal writes at least three exponent digits: 1.5E+003.
  std::string T = Tampon;
  size_t E = T.find('E');
  std::string Mantisse = T.substr(0, E);
  char Signe = T[E + 1];
  std::string Chiffres = T.substr(E + 2);
  while (Chiffres.size() < 3) Chiffres.insert(0, "0");
  return AvecSeparateurs(Ascii((Mantisse + "E" + Signe + Chiffres).c_str()), false);
}

String FormaterFlottantGeneral(double AValeur, int APrecision) {
  if (std::isnan(AValeur)) return u"NAN";
  if (std::isinf(AValeur)) return AValeur > 0 ? u"INF" : u"-INF";
  if (AValeur == 0) return u"0";
  // Out of range means the default of 15 here, not the nearest bound as in the other two
  // formatters.
  if (APrecision < 1 || APrecision > 18) APrecision = 15;
  char Tampon[64];
  std::snprintf(Tampon, sizeof Tampon, "%.*E", APrecision - 1, AValeur);
  // The exponent is taken after rounding: 999.96 at 4 digits prints as 1.000E+03, so it counts as
  // 3, not 2.
  int Exposant = std::atoi(std::strchr(Tampon, 'E') + 1);
  std::string T;
  // At precision 15, exponents from -5 to 14 are written in full and others in scientific form:
  // 1E15 and 1E-6.
  if (Exposant >= APrecision || Exposant < -5) {
    std::string S = Tampon;
    size_t E = S.find('E');
    std::string Mantisse = S.substr(0, E);
    if (Mantisse.find('.') != std::string::npos) {
      while (Mantisse.back() == '0') Mantisse.pop_back();
      if (Mantisse.back() == '.') Mantisse.pop_back();
    }
    T = Mantisse + "E" + (Exposant < 0 ? "-" : "") + std::to_string(std::abs(Exposant));
  } else {
    // 1234.5 at precision 15 has exponent 3, so it takes 11 decimals, and the trimming leaves
    // "1234.5". Zeros go only behind a point, since those of "100" count.
    std::snprintf(Tampon, sizeof Tampon, "%.*f", std::max(0, APrecision - 1 - Exposant), AValeur);
    T = Tampon;
    if (T.find('.') != std::string::npos) {
      while (T.back() == '0') T.pop_back();
      if (T.back() == '.') T.pop_back();
    }
    if (T == "-0") T = "0";
  }
  return AvecSeparateurs(Ascii(T.c_str()), false);
}

String Format(StringView AFormat, std::initializer_list<TVarRec> AArguments) {
  const TVarRec* Args = AArguments.begin();
  const int NbArgs = static_cast<int>(AArguments.size());
  int Suivant = 0;
  String R;
  R.reserve(AFormat.size() + 16);
  const size_t N = AFormat.size();
  size_t I = 0;

  // Leaves the cursor in place and returns false when there is no number. A '*' consumes an
  // integer argument, so it shifts the arguments that follow.
  auto LireNombre = [&](int& AValeur) -> bool {  // digits or '*'
    if (I < N && AFormat[I] == u'*') {
      if (Suivant >= NbArgs || Args[Suivant].Genre() != TVarRec::TGenre::Entier) FormatInvalide(AFormat);
      AValeur = static_cast<int>(Args[Suivant++].Entier());
      ++I;
      return true;
    }
    if (I < N && AFormat[I] >= u'0' && AFormat[I] <= u'9') {
      long V = 0;
      while (I < N && AFormat[I] >= u'0' && AFormat[I] <= u'9') {
        V = V * 10 + (AFormat[I] - u'0');
        // The limit also keeps V from overflowing on a long row of digits.
        if (V > 100000) FormatInvalide(AFormat);
        ++I;
      }
      AValeur = static_cast<int>(V);
      return true;
    }
    return false;
  };

  while (I < N) {
    char16_t C = AFormat[I++];
    if (C != u'%') {
      R.push_back(C);
      continue;
    }
    if (I >= N) FormatInvalide(AFormat);
    if (AFormat[I] == u'%') {
      R.push_back(u'%');
      ++I;
      continue;
    }
    int Largeur = -1, Precision = -1, Nombre = -1;
    bool Gauche = false;
    // A leading number is an argument index from 0 if a colon follows, else the width: "%2:d"
    // takes the third argument, "%8d" pads to 8. Later specifiers continue after the indexed
    // argument.
    if (LireNombre(Nombre)) {
      if (I < N && AFormat[I] == u':') {
        ++I;
        Suivant = Nombre;
        Nombre = -1;
      }
    }
    if (Nombre < 0) {
      if (I < N && AFormat[I] == u'-') {
        Gauche = true;
        ++I;
      }
      LireNombre(Largeur);
    } else {
      Largeur = Nombre;
    }
    if (I < N && AFormat[I] == u'.') {
      ++I;
      // A point without digits means 0, while -1 stands for no precision and selects the default
      // of the type.
      if (!LireNombre(Precision)) Precision = 0;
    }
    // An index read through '*' can be negative, so both bounds are checked before the argument is
    // used.
    if (I >= N || Suivant >= NbArgs || Suivant < 0) FormatInvalide(AFormat);
    char16_t Type = AFormat[I++];
    if (Type >= u'A' && Type <= u'Z') Type = static_cast<char16_t>(Type - u'A' + u'a');
    const TVarRec& A = Args[Suivant++];
    using G = TVarRec::TGenre;
    String Texte;
    switch (Type) {
      case u'd':
      case u'u':
      case u'x': {
        unsigned long long Magnitude;
        bool Negatif = false;
        if (A.Genre() == G::Entier) {
          long long V = A.Entier();
          if (Type == u'u' && V < 0) {
            Magnitude = static_cast<uint32_t>(V);  // Pascal reinterprets as 32-bit unsigned
          } else if (Type == u'x' && V < 0) {
            // -1 gives FFFFFFFF; a value below the 32-bit range keeps its 16 digits.
            Magnitude = (V >= INT32_MIN) ? static_cast<uint32_t>(V) : static_cast<unsigned long long>(V);
          } else {
            Negatif = V < 0;
            // Negating as unsigned also works for the lowest 64-bit value, whose opposite does not
            // fit a signed one.
            Magnitude = Negatif ? 0ull - static_cast<unsigned long long>(V) : static_cast<unsigned long long>(V);
          }
        } else if (A.Genre() == G::NonSigne) {
          Magnitude = A.NonSigne();
        } else {
          FormatInvalide(AFormat);
        }
        char Tampon[32];
        std::snprintf(Tampon, sizeof Tampon, Type == u'x' ? "%llX" : "%llu", Magnitude);
        Texte = Ascii(Tampon);
        // Zeros go in before the sign, so that "%.3d" of -5 gives "-005".
        if (Precision > 0 && static_cast<int>(Texte.size()) < Precision) Texte.insert(0, Precision - Texte.size(), u'0');
        if (Negatif) Texte.insert(0, 1, u'-');
        break;
      }
      case u'e':
      case u'f':
      case u'g':
      case u'n':
      case u'm': {
        double V;
        // An integer argument is refused here, not converted.
        if (A.Genre() == G::Flottant) V = A.Flottant();
        else FormatInvalide(AFormat);
        if (Type == u'e') Texte = FormaterFlottantScientifique(V, Precision < 0 ? 15 : Precision);
        else if (Type == u'f') Texte = FormaterFlottantFixe(V, Precision < 0 ? 2 : Precision);
        else if (Type == u'g') Texte = FormaterFlottantGeneral(V, Precision < 0 ? 15 : Precision);
        else if (Type == u'n') Texte = FormaterFlottantFixe(V, Precision < 0 ? 2 : Precision, true);
        else Texte = FormaterFlottantFixe(V, Precision < 0 ? 2 : Precision, true) + u" " + FormatSettings().CurrencyString;
        break;
      }
      case u'p': {
        if (A.Genre() != G::Pointeur) FormatInvalide(AFormat);
        char Tampon[32];
        std::snprintf(Tampon, sizeof Tampon, "%016llX",
                      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(A.Pointeur())));
        Texte = Ascii(Tampon);
        break;
      }
      case u's': {
        if (A.Genre() == G::Chaine) Texte = String(A.Chaine());
        else if (A.Genre() == G::Caractere) Texte = String(1, static_cast<char16_t>(A.Entier()));
        else FormatInvalide(AFormat);
        // For text the precision is a maximum, counted in UTF-16 units: "%.3s" of "abcdef" gives
        // "abc".
        if (Precision >= 0 && static_cast<int>(Texte.size()) > Precision) Texte.resize(Precision);
        break;
      }
      default:
        FormatInvalide(AFormat);
    }
    // The width only pads; longer text is never cut.
    if (Largeur > 0 && static_cast<int>(Texte.size()) < Largeur) {
      if (Gauche) Texte.append(Largeur - Texte.size(), u' ');
      else Texte.insert(0, Largeur - Texte.size(), u' ');
    }
    R += Texte;
  }
  return R;
}

}  // namespace qv
