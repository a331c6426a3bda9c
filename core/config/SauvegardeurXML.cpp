/*
 * Saves a property tree as XML and rebuilds it, and converts byte sets to and from bracketed text
 * such as [1,3..5]. Writing makes one element per value: the tag gives the kind, the nom attribute
 * the name, and the val attribute, text or child elements the content. Reading goes the other way:
 * Lire finds the kind from the tag, LireValeur converts the content and SetValeur hands the result
 * to the tree. Sub-trees recurse in both directions. Numbers and booleans that cannot be parsed
 * raise EConvertError, whereas the set decoder returns false.
 */
#include "core/config/SauvegardeurXML.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/base/Chaines.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionSauvegardeurXML)

QV_RESOURCESTRING(STagTypeInconnu, u"Tag de type inconnu : %s")
QV_RESOURCESTRING(SProprieteTropProfonde, u"Propriété trop profonde (plus de %d niveaux) : %s")
QV_RESOURCESTRING(SSauvegardeurEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")
QV_RESOURCESTRING(SSauvegardeurReelIncorrect, u"'%s' n'est pas une valeur en virgule flottante correcte")
QV_RESOURCESTRING(SSauvegardeurBooleenIncorrect, u"'%s' n'est pas une valeur booléenne correcte")

namespace {

using TP = TProprietes;
using TV = TProprietes::TypeValeurProp;

// Indexed by TypeTypeProp, so the order must follow the enumeration. Ecrire writes these names as
// tags and Lire compares them exactly, case included; renaming one makes documents already saved
// with it unreadable.
constexpr const char16_t* CNomsGenres[TP::NbTypesProp] = {
    u"Integer", u"Cardinal", u"Int64", u"Extended", u"String", u"Boolean", u"Proprietes", u"Set", u"Blob", u"TDateTime",
};

// Widens char by char, which is right for ASCII only; ReelVersTexteXML passes it digits, signs,
// "." and "E".
String Ascii(std::string_view A) { return String(A.begin(), A.end()); }

int ValeurHexa(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  return -1;
}

// The integer conversion of the run-time library: leading spaces, a sign, then decimal digits
// or "$" / "0x" and hexadecimal digits; nothing may follow.
bool EssayerEntier64(StringView ATexte, Int64& AValeur) {
  size_t I = 0;
  while (I < ATexte.size() && ATexte[I] == u' ') ++I;
  bool Negatif = false;
  if (I < ATexte.size() && (ATexte[I] == u'-' || ATexte[I] == u'+')) Negatif = ATexte[I++] == u'-';
  if (I < ATexte.size() && ATexte[I] == u'$') {
    ++I;
  } else if (I + 1 < ATexte.size() && ATexte[I] == u'0' && (ATexte[I + 1] == u'x' || ATexte[I + 1] == u'X')) {
    I += 2;
  } else {
    // The decimal parser gets the whole text again, spaces and sign included, so what was skipped
    // above matters to the hexadecimal branch alone.
    return EssayerEntierDecimal(ATexte, AValeur);
  }
  // Hexadecimal: the 64 bits as written, wrapping past the signed range.
  if (I >= ATexte.size()) return false;
  uint64_t Magnitude = 0;
  for (; I < ATexte.size(); ++I) {
    const int Chiffre = ValeurHexa(ATexte[I]);
    // Tested before the multiplication, so Magnitude cannot overflow: sixteen F digits still pass,
    // a seventeenth is refused, and leading zeros cost nothing.
    if (Chiffre < 0 || Magnitude > (std::numeric_limits<uint64_t>::max() - Chiffre) / 16) return false;
    Magnitude = Magnitude * 16 + static_cast<uint64_t>(Chiffre);
  }
  // Negation is done on the unsigned value, where wrapping is defined: "-$10" gives -16 and
  // "$FFFFFFFFFFFFFFFF" gives -1.
  AValeur = Negatif ? static_cast<Int64>(0 - Magnitude) : static_cast<Int64>(Magnitude);
  return true;
}

Int64 Entier64(StringView ATexte) {
  Int64 V;
  if (!EssayerEntier64(ATexte, V)) throw EConvertError(Texte(SSauvegardeurEntierIncorrect, {ATexte}));
  return V;
}

Integer Entier32(StringView ATexte) {
  Int64 V;
  // V is assigned only on success, so the parse must stay first in the condition. The range test
  // applies to hexadecimal too: "$FFFFFFFF" is 4294967295 here and is refused, not taken as -1.
  if (!EssayerEntier64(ATexte, V) || V < std::numeric_limits<Integer>::min() || V > std::numeric_limits<Integer>::max())
    throw EConvertError(Texte(SSauvegardeurEntierIncorrect, {ATexte}));
  return static_cast<Integer>(V);
}

// Folds A to Z only, so the result does not depend on any locale. The size test also keeps B[I]
// within bounds.
bool EgalSansCasseAscii(StringView A, std::u16string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    char16_t CA = A[I], CB = B[I];
    if (CA >= u'A' && CA <= u'Z') CA = static_cast<char16_t>(CA + 32);
    if (CB >= u'A' && CB <= u'Z') CB = static_cast<char16_t>(CB + 32);
    if (CA != CB) return false;
  }
  return true;
}

// Accepts the special names that ReelVersTexteXML writes, in any case and with blanks around them,
// before trying a decimal number with "." as separator.
bool EssayerReel(StringView ATexte, long double& AValeur) {
  const StringView T = Trim(ATexte);
  if (EgalSansCasseAscii(T, u"NAN")) {
    AValeur = std::numeric_limits<long double>::quiet_NaN();
    return true;
  }
  if (EgalSansCasseAscii(T, u"INF") || EgalSansCasseAscii(T, u"+INF")) {
    AValeur = std::numeric_limits<long double>::infinity();
    return true;
  }
  if (EgalSansCasseAscii(T, u"-INF")) {
    AValeur = -std::numeric_limits<long double>::infinity();
    return true;
  }
  return EssayerReelDecimal(T, u'.', AValeur);
}

// Tries an integer, then a real, then the words, and any non-zero number is true. The "-1" written
// by Ecrire is thus settled by the first test, and "0.5" by the second.
Boolean Booleen(StringView ATexte) {
  Int64 Entier;
  if (EssayerEntier64(ATexte, Entier)) return Entier != 0;
  long double Reel;
  if (EssayerReel(ATexte, Reel)) return Reel != 0;
  const StringView T = Trim(ATexte);
  if (EgalSansCasseAscii(T, u"true")) return true;
  if (EgalSansCasseAscii(T, u"false")) return false;
  throw EConvertError(Texte(SSauvegardeurBooleenIncorrect, {ATexte}));
}

// Reads hexadecimal pairs into at most ATaille bytes; stops at the first character that is not a
// hexadecimal digit. The bytes not reached are left as they are.
void DepuisHexa(StringView ATexte, Byte* AOctets, size_t ATaille) {
  // A last digit without a partner is ignored: "ABC" fills one byte, AB.
  for (size_t I = 0; I < ATaille && 2 * I + 1 < ATexte.size(); ++I) {
    const int Haut = ValeurHexa(ATexte[2 * I]), Bas = ValeurHexa(ATexte[2 * I + 1]);
    if (Haut < 0 || Bas < 0) return;
    AOctets[I] = static_cast<Byte>((Haut << 4) | Bas);
  }
}

// A lone line feed or a lone carriage return becomes the pair.
String NormaliserFinsDeLigne(StringView ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const char16_t C = ATexte[I];
    if (C == u'\r') {
      R += u"\r\n";
      // Skips the line feed of an existing pair, which would otherwise come out as two line ends.
      if (I + 1 < ATexte.size() && ATexte[I + 1] == u'\n') ++I;
    } else if (C == u'\n') {
      R += u"\r\n";
    } else {
      R.push_back(C);
    }
  }
  return R;
}

}  // namespace

// Keeps 15 significant digits, so a third becomes 0.333333333333333 and any finer precision is
// lost. Negative zero is written as "0".
String ReelVersTexteXML(long double AValeur) {
  constexpr int CPrecision = 15;
  if (std::isnan(AValeur)) return u"NAN";
  if (std::isinf(AValeur)) return AValeur > 0 ? u"INF" : u"-INF";
  if (AValeur == 0) return u"0";
  char Tampon[128];
  std::snprintf(Tampon, sizeof Tampon, "%.*LE", CPrecision - 1, AValeur);
  const std::string S = Tampon;
  const size_t E = S.find('E');
  // The exponent is read from the rounded text, not computed from the value, because rounding can
  // raise it: 999999999999999.9 prints as 1.00000000000000E+15 and so takes the scientific form.
  const int Exposant = std::atoi(S.c_str() + E + 1);
  std::string T;
  if (Exposant >= CPrecision || Exposant < -5) {
    std::string Mantisse = S.substr(0, E);
    while (Mantisse.back() == '0') Mantisse.pop_back();
    // The zeros stop at the point at the latest, so 1E+20 goes from "1.00000000000000" to "1." to
    // "1" and ends as "1E20".
    if (Mantisse.back() == '.') Mantisse.pop_back();
    T = Mantisse + "E" + (Exposant < 0 ? "-" : "") + std::to_string(std::abs(Exposant));
  } else {
    // The number of decimals shrinks as the exponent grows, to keep 15 significant digits: 1234.5
    // has exponent 3, prints with 11 decimals as 1234.50000000000 and is trimmed to 1234.5.
    std::snprintf(Tampon, sizeof Tampon, "%.*Lf", std::max(0, CPrecision - 1 - Exposant), AValeur);
    T = Tampon;
    // Zeros are removed only after a point; without this test the integer 100000000000000 would
    // lose its own zeros.
    if (T.find('.') != std::string::npos) {
      while (T.back() == '0') T.pop_back();
      if (T.back() == '.') T.pop_back();
    }
    if (T == "-0") T = "0";
  }
  return Ascii(T);
}

long double TexteXMLVersReel(StringView ATexte) {
  long double V;
  if (!EssayerReel(ATexte, V)) throw EConvertError(Texte(SSauvegardeurReelIncorrect, {ATexte}));
  return V;
}

// ---------------------------------------------------------------------------------------------
// TSauvegardeurXML

std::unique_ptr<TP::TValeurProp> TSauvegardeurXML::LireValeur(TNoeudXml AElement, int AGenre, int AProfondeur) {
  // Evaluated only by the kinds stored in the attribute; strings, sets and blobs read the
  // element's text instead.
  const auto Val = [&] { return AElement.Attribut(u"val"); };
  switch (AGenre) {
    case TP::tvInteger: return TP::TValeurProp::Create(TV::DepuisInteger(Entier32(Val())));
    case TP::tvCardinal: return TP::TValeurProp::Create(TV::DepuisCardinal(static_cast<Cardinal>(Entier64(Val()))));
    case TP::tvInt64: return TP::TValeurProp::Create(TV::DepuisInt64(Entier64(Val())));
    case TP::tvExtended: return TP::TValeurProp::Create(TV::DepuisExtended(TexteXMLVersReel(Val())));
    case TP::tvTDateTime:
      return TP::TValeurProp::Create(TV::DepuisTDateTime(static_cast<TDateTime>(TexteXMLVersReel(Val()))));
    case TP::tvString: return TP::TValeurProp::Create(TV::DepuisString(NormaliserFinsDeLigne(AElement.Texte())));
    case TP::tvBoolean: return TP::TValeurProp::Create(TV::DepuisBoolean(Booleen(Val())));
    case TP::tvProprietes: {
      auto Sous = std::make_unique<TP>();
      // The nested saver starts at this element's own depth, so the limit checked in Lire holds
      // across the recursion. If it raises, Sous frees the partly filled sub-tree.
      TSauvegardeurXML(AElement, AProfondeur).Lire(*Sous);
      return TP::TValeurProp::Create(TV::DepuisProprietes(std::move(Sous)));
    }
    case TP::tvSet: {
      // Starts cleared because DepuisHexa leaves bytes it does not reach untouched; a short text
      // therefore gives a set without the higher members.
      TypeSetOfByte Ensemble{};
      DepuisHexa(AElement.Texte(), Ensemble.data(), Ensemble.size());
      return TP::TValeurProp::CreateSet(static_cast<Integer>(Ensemble.size()), Ensemble.data());
    }
    case TP::tvBlob: {
      const String T = AElement.Texte();
      if (T.empty()) return TP::TValeurProp::CreateBlobVide();
      // The text is bounded by the document's size, itself below 2 GiB.
      TBytes Octets(T.size() / 2, 0);
      DepuisHexa(T, Octets.data(), Octets.size());
      return TP::TValeurProp::CreateBlob(Octets.data(), static_cast<Integer>(Octets.size()));
    }
  }
  return nullptr;
}

// Replaces the whole content of AProps. An exception part way leaves the tree with the entries
// read up to then.
Integer TSauvegardeurXML::Lire(TProprietes& AProps) {
  AProps.Vider();
  for (const TNoeudXml& Enfant : FNode.Enfants()) {
    const String Nom = Enfant.Nom();
    int Genre = -1;
    if (Enfant.EstElement())
      for (int K = 0; K < TP::NbTypesProp; ++K)
        if (Nom == CNomsGenres[K]) Genre = K;
    // A child that is not an element keeps Genre at -1 and is refused like an unknown tag.
    if (Genre < 0) throw EExceptionSauvegardeurXML(Texte(STagTypeInconnu, {Nom}));
    // Each name of a dotted path is one more level of sub-tree.
    const String NomPropriete = Enfant.Attribut(u"nom");
    // With FProfondeur at 0, "A.B.C" counts as 3 levels; if it is itself a sub-tree, a child "D"
    // inside it counts as 4.
    const int Profondeur =
        FProfondeur + 1 + static_cast<int>(std::count(NomPropriete.begin(), NomPropriete.end(), u'.'));
    // Checked before LireValeur, which recurses, so a deeply nested document is stopped on the way
    // down. The message quotes at most 80 characters of the name.
    if (Profondeur > CProfondeurMax)
      throw EExceptionSauvegardeurXML(Texte(SProprieteTropProfonde, {CProfondeurMax, NomPropriete.substr(0, 80)}));
    // Passing false makes a second entry with the same name an error instead of a silent
    // replacement.
    AProps.SetValeur(NomPropriete, LireValeur(Enfant, Genre, Profondeur), false);
  }
  // Entries that cannot be read raise an exception, so there are none to count.
  return 0;
}

// Adds elements to FNode without emptying it first. Writing twice into one node would repeat the
// names, which Lire refuses.
void TSauvegardeurXML::Ecrire(const TProprietes& AProps) {
  for (Integer I = 0; I < AProps.NbProprietes(); ++I) {
    String Nom;
    TV V;
    // V is a view: the tree keeps its sub-tree and blob, and they are valid here because AProps is
    // not changed during the loop.
    AProps.GetPropNumero(I, Nom, V);
    TNoeudXml Element = FNode.AjouterElement(CNomsGenres[V.TypeProp]);
    String TexteVal;
    switch (V.TypeProp) {
      case TP::tvInteger: TexteVal = IntToStr(V.VInteger); break;
      case TP::tvCardinal: TexteVal = IntToStr(V.VCardinal); break;
      case TP::tvInt64: TexteVal = IntToStr(V.VInt64); break;
      case TP::tvExtended: TexteVal = ReelVersTexteXML(V.VExtended); break;
      case TP::tvTDateTime: TexteVal = ReelVersTexteXML(V.VTDateTime); break;
      case TP::tvBoolean: TexteVal = V.VBoolean ? u"-1" : u"0"; break;
      case TP::tvString: Element.AjouterTexte(V.VersString()); break;
      case TP::tvProprietes: EcrireXML(*V.VProprietes, Element); break;
      case TP::tvSet: Element.AjouterTexte(BinVersHexa(V.VSet.data(), static_cast<Integer>(V.VSet.size()))); break;
      case TP::tvBlob:
        // An empty blob gets no text, and LireValeur turns an empty text back into an empty blob.
        if (V.VTaille > 0) Element.AjouterTexte(BinVersHexa(V.VBuffer, V.VTaille));
        break;
    }
    Element.DefinirAttribut(u"nom", Nom);
    // TexteVal stays empty for strings, sub-trees, sets and blobs, whose content is already in the
    // element; the other kinds give at least one character.
    if (!TexteVal.empty()) Element.DefinirAttribut(u"val", TexteVal);
  }
}

Integer TSauvegardeurXML::LireXML(TProprietes& AProps, TNoeudXml ANode) {
  TSauvegardeurXML S(ANode);
  return S.Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(const TProprietes& AProps, TNoeudXml ANode) {
  TSauvegardeurXML S(ANode);
  S.Ecrire(AProps);
}

// MettreAJour of the base class does the merging and returns the result of Lire.
Integer TSauvegardeurXML::MettreAJourXML(TProprietes& APropsRef, TNoeudXml ANode, TProprietes* APropsInconnue) {
  TSauvegardeurXML S(ANode);
  return S.MettreAJour(APropsRef, APropsInconnue);
}

// ---------------------------------------------------------------------------------------------
// TEncodageSetOf

void TEncodageSetOf::Decouper(StringView ATexte, StringView ASeparateur, std::vector<String>& AListe) {
  // The list is cleared before ATexte is read, so ATexte must not point into one of its strings;
  // the set decoder uses two separate lists for this reason.
  AListe.clear();
  StringView Reste = Trim(ATexte);
  while (!Reste.empty()) {
    // An empty separator would be found at position 0 each time and the loop would not end, so the
    // whole text is taken as one piece.
    const size_t P = ASeparateur.empty() ? StringView::npos : Reste.find(ASeparateur);
    if (P == StringView::npos) {
      AListe.emplace_back(Reste);
      return;
    }
    AListe.emplace_back(Reste.substr(0, P));
    // Nothing is added for an empty remainder: "1," gives one piece, while ",1" gives an empty
    // piece and then "1".
    Reste = Trim(Reste.substr(P + ASeparateur.size()));
  }
}

Boolean TEncodageSetOf::DecoderChaineEnSetOf(StringView AChaine, TypeSetOfByte& ASetOf) {
  // Cleared even when decoding fails; a failure further on leaves the members of the pieces before
  // it, so "[1,x]" returns false with 1 in the set.
  ASetOf.fill(0);
  const StringView T = Trim(AChaine);
  if (T.size() < 2 || T.front() != u'[' || T.back() != u']') return false;
  std::vector<String> Morceaux, Bornes;
  // "[]" gives no pieces and succeeds with an empty set.
  Decouper(T.substr(1, T.size() - 2), u",", Morceaux);
  for (const String& Morceau : Morceaux) {
    Decouper(Morceau, u"..", Bornes);
    if (Bornes.empty() || Bornes.size() > 2) return false;
    Int64 Premier, Dernier;
    if (!EssayerEntier64(Bornes[0], Premier) || Premier < INT32_MIN || Premier > INT32_MAX) return false;
    Dernier = Premier;
    if (Bornes.size() == 2 && (!EssayerEntier64(Bornes[1], Dernier) || Dernier < INT32_MIN || Dernier > INT32_MAX))
      return false;
    // Bounds are reduced to their low byte, so 256 becomes 0 and -1 becomes 255. When the lower
    // bound ends up above the upper, as in 7..3, the loop adds nothing.
    const int Bas = static_cast<int>(Premier & 0xFF), Haut = static_cast<int>(Dernier & 0xFF);
    // Member 10 is bit 2 of byte 1. N is an int because a byte counter would wrap after 255 and
    // the loop would not end.
    for (int N = Bas; N <= Haut; ++N) ASetOf[N >> 3] = static_cast<Byte>(ASetOf[N >> 3] | (1 << (N & 7)));
  }
  return true;
}

// Writes each run of consecutive members once, in ascending order: 1, 3, 4 and 5 give "[1,3..5]",
// and an empty set gives "[]". DecoderChaineEnSetOf reads both forms.
Boolean TEncodageSetOf::EncoderSetOfEnCHaine(String& AChaine, const TypeSetOfByte& ASetOf) {
  const auto Membre = [&](int N) { return (ASetOf[N >> 3] >> (N & 7)) & 1; };
  String R = u"[";
  bool Premier = true;
  for (int N = 0; N < 256;) {
    if (!Membre(N)) {
      ++N;
      continue;
    }
    int Fin = N;
    while (Fin + 1 < 256 && Membre(Fin + 1)) ++Fin;
    if (!Premier) R += u",";
    Premier = false;
    R += IntToStr(N);
    if (Fin > N) R += u".." + IntToStr(Fin);
    // Resumes after the run, so its members are not written again.
    N = Fin + 1;
  }
  AChaine = R + u"]";
  return true;
}

}  // namespace qv
