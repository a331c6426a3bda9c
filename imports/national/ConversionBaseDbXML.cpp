/*
 * Turns export texts into dates, integers, reals and booleans and back, and finds or creates a
 * staging article by its key. The readers share small scanners that advance a position only when
 * they succeed, and a date or real that cannot be read comes back as 0 rather than as an
 * exception. GetArticle works with transient articles: one searches the table by key, and when it
 * finds no exact match a second one carries the key for a creation or for the error case.
 */
#include "imports/national/ConversionBaseDbXML.h"

#include <charconv>
#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SErreurBaseConversion, u"Erreur base de données")

Boolean ChiffreDecimalXML(char16_t C) { return C >= u'0' && C <= u'9'; }

// Reads a run of ANombreMin to ANombreMax digits at APosition; False when there is none of
// that length.
Boolean LireChiffres(StringView ATexte, size_t& APosition, size_t ANombreMin, size_t ANombreMax, Word& AValeur) {
  size_t N = 0;
  Cardinal V = 0;
  while (APosition + N < ATexte.size() && ChiffreDecimalXML(ATexte[APosition + N]) && N < ANombreMax) {
    V = V * 10 + Cardinal(ATexte[APosition + N] - u'0');
    ++N;
  }
  // A run longer than the maximum fails instead of being cut: with a maximum of 2, "123" is
  // refused because a digit still follows the second one. APosition and AValeur are left as they
  // were on failure. The callers ask for at most 4 digits, so the value (9999 at most) fits a
  // Word.
  if (N < ANombreMin || (APosition + N < ATexte.size() && ChiffreDecimalXML(ATexte[APosition + N]))) return false;
  APosition += N;
  AValeur = static_cast<Word>(V);
  return true;
}

Boolean LireSeparateur(StringView ATexte, size_t& APosition, char16_t ASeparateur) {
  if (APosition >= ATexte.size() || ATexte[APosition] != ASeparateur) return false;
  ++APosition;
  return true;
}

// Day and month ranges are not checked while scanning; TryEncodeDate decides, so 31/02/2024 passes
// the scanners and becomes 0 here.
TDateTime DateOuZero(Word AAnnee, Word AMois, Word AJour) {
  TDateTime D = 0;
  return TryEncodeDate(AAnnee, AMois, AJour, D) ? D : 0;
}

// A decimal number with "." (sign, digits, fraction, exponent), the whole text; the locale is
// never read.
Boolean LireReel(StringView ATexte, Double& AValeur) {
  if (ATexte.empty() || ATexte.size() > 64) return false;
  std::string Ascii;
  for (char16_t C : ATexte) {
    if (C > 127) return false;
    Ascii.push_back(static_cast<char>(C));
  }
  const char* Debut = Ascii.data();
  // from_chars accepts a leading minus but no leading plus, so the plus is skipped by hand.
  if (*Debut == '+') ++Debut;
  const char* Fin = Ascii.data() + Ascii.size();
  double V = 0;
  const auto [Fini, Code] = std::from_chars(Debut, Fin, V, std::chars_format::general);
  // The three tests refuse different texts: an error code for no number or one out of range, an
  // end before Fin for leftovers ("1,5" stops at the comma), and isfinite for "inf" and "nan",
  // which from_chars accepts.
  if (Code != std::errc() || Fini != Fin || !std::isfinite(V)) return false;
  AValeur = V;
  return true;
}

String TexteDecimal(unsigned long long AValeur) {
  const std::string S = std::to_string(AValeur);
  return String(S.begin(), S.end());
}
}  // namespace

TDateTime TConversionBaseDbXML::ConvertirEnDate(const String& AChaine) {
  const StringView T = Trim(AChaine);
  size_t P = 0;
  Word Jour = 0, Mois = 0, Annee = 0;
  if (!LireChiffres(T, P, 1, 2, Jour) || !LireSeparateur(T, P, u'/') || !LireChiffres(T, P, 1, 2, Mois) || !LireSeparateur(T, P, u'/') ||
      !LireChiffres(T, P, 4, 4, Annee) || P != T.size())
    return 0;
  return DateOuZero(Annee, Mois, Jour);
}

TDateTime TConversionBaseDbXML::ConvertirEnDateXML(const String& AChaine) {
  const StringView T = Trim(AChaine);
  size_t P = 0;
  Word Jour = 0, Mois = 0, Annee = 0;
  if (!LireChiffres(T, P, 4, 4, Annee) || !LireSeparateur(T, P, u'-') || !LireChiffres(T, P, 1, 2, Mois) || !LireSeparateur(T, P, u'-') ||
      !LireChiffres(T, P, 1, 2, Jour) || P != T.size())
    return 0;
  return DateOuZero(Annee, Mois, Jour);
}

Cardinal TConversionBaseDbXML::ConvertirEnEntier(const String& AChaine) {
  constexpr Cardinal KInvalide = 4294967295u;
  // The text is not trimmed, so a space around the digits makes it invalid. Leading zeros are
  // accepted within the 32 characters.
  if (AChaine.empty() || AChaine.size() > 32) return KInvalide;
  unsigned long long V = 0;
  for (char16_t C : AChaine) {
    if (!ChiffreDecimalXML(C)) return KInvalide;
    V = V * 10 + static_cast<unsigned long long>(C - u'0');
    // Testing after each digit keeps V small: it is at most 4294967295 before the next
    // multiplication by 10, which cannot overflow 64 bits. The text "4294967295" itself passes and
    // gives the same value as an invalid text.
    if (V > KInvalide) return KInvalide;
  }
  return static_cast<Cardinal>(V);
}

// An unreadable text and a written zero both give 0; the caller cannot tell them apart from the
// result.
Double TConversionBaseDbXML::ConvertirEnReel(const String& AChaine) {
  Double V = 0;
  return LireReel(Trim(AChaine), V) ? V : 0;
}

Boolean TConversionBaseDbXML::ConvertirEnBooleen(const String& AChaine) {
  Double V = 0;
  // The numeric reading comes first: "1" and "2.5" give True, "0" and "0.0" give False, and only a
  // text that is no number reaches the comparison with TRUE.
  if (LireReel(Trim(AChaine), V)) return V != 0;
  const String Majuscules = MajusculesFr(Trim(AChaine));
  return Majuscules == u"TRUE";
}

String TConversionBaseDbXML::ConvertirDeDate(TDateTime ADate) {
  Word Annee = 0, Mois = 0, Jour = 0;
  DecodeDate(ADate, Annee, Mois, Jour);
  return Format(u"%.4d-%.2d-%.2d", {Integer(Annee), Integer(Mois), Integer(Jour)});
}

String TConversionBaseDbXML::ConvertirDeEntier(Cardinal AEntier, Integer AMinValue, Integer AMaxValue) {
  // The lower bound is applied before the upper one, so the upper one wins if they cross. With
  // bounds 10 and 20, 5 gives "10" and 25 gives "20".
  Cardinal V = AEntier;
  if (AMinValue != -1 && V < static_cast<Cardinal>(AMinValue)) V = static_cast<Cardinal>(AMinValue);
  if (AMaxValue != -1 && V > static_cast<Cardinal>(AMaxValue)) V = static_cast<Cardinal>(AMaxValue);
  return TexteDecimal(V);
}

String TConversionBaseDbXML::ConvertirDeReel(Double AReel) {
  if (AReel == 0) return String();
  char Tampon[64];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written "0.3". Large values take
  // an exponent, so 1e15 is written "1e+15".
  const auto [Fin, Code] = std::to_chars(Tampon, Tampon + sizeof(Tampon), AReel, std::chars_format::general, 15);
  if (Code != std::errc()) return String();
  return String(Tampon, Fin);
}

String TConversionBaseDbXML::DureeDeMinutesEnChaineSTS(Cardinal ADureeMinutes) {
  String Heures = TexteDecimal(ADureeMinutes / 60);
  String Minutes = TexteDecimal(ADureeMinutes % 60);
  // Padding only adds zeros and cuts nothing: 6000 minutes give 100 hours and "10000", five
  // characters.
  if (Heures.size() < 2) Heures.insert(0, 2 - Heures.size(), u'0');
  if (Minutes.size() < 2) Minutes.insert(0, 2 - Minutes.size(), u'0');
  return Heures + Minutes;
}

TRef<TArticleDbXML> TConversionBaseDbXML::GetArticle(const String& AChaine, TypeClasseArticle ATypeArticle,
                                                     Boolean AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML,
                                                     TRef<IErreurStatut>& AErreur, Boolean AAvecCreation) {
  AErreur = nullptr;
  if (AChaine.empty() || !ABaseDbXML) return {};
  TTableDbXML* Table = ABaseDbXML->TableDeClasse(ATypeArticle);
  if (!Table) return {};
  TTableDeTransitoires* Transitoires = TGestionnaireTablesTransitoires::TableDeTransitoires(Table->ClasseArticle());
  // Makes a blank transient article tied to the base and to no parent. An object of another class
  // is released before the empty result is returned, since no caller would get it to release.
  auto Nouveau = [&]() -> TRef<TArticleDbXML> {
    TRef<TArticle> Objet = Transitoires->CreerArticle(nullptr, KIndiceArticleNul);
    auto* Article = dynamic_cast<TArticleDbXML*>(Objet.get());
    if (!Article) {
      if (Objet) Objet->LibererTransitoire();
      return {};
    }
    Article->FBaseDbXML = ABaseDbXML;
    Article->FArticleParent = nullptr;
    return TRef<TArticleDbXML>(Article);
  };
  TRef<TArticleDbXML> Article = Nouveau();
  if (!Article) return {};
  Integer Index = KIndiceArticleNul;
  Article->SetClePrimaire(AChaine, Index);
  // SetClePrimaire receives Index and the search relies on it, so it is checked against the
  // table's indexes first. Without a usable index the search is skipped and the key is handled as
  // not found.
  const Boolean IndexValide = Index >= 0 && Index < Table->NombreIndex() && Table->GetIndex(Index);
  if (IndexValide && Article->Chercher(Table, Index) == rrExact) return Article;
  // A search that stopped on a greater key bound the article to it: a fresh one stands for
  // the key alone.
  Article->LibererTransitoire();
  Article = Nouveau();
  if (!Article) return {};
  Article->SetClePrimaire(AChaine, Index);
  if (AAvecCreation) {
    TRef<IErreur> ErreurNoyau;
    // The article is returned even when the creation fails; AErreur is what tells the caller.
    if (!Article->Creer(Table, ErreurNoyau)) AErreur = TErreurStatut::Creer(Texte(SErreurBaseConversion), SE_Erreur);
    return Article;
  }
  // A missing key is an error when it is part of the primary key and only a warning otherwise. The
  // result is not nil here either, so a caller has to look at AErreur to know that no row was
  // found.
  AErreur = TErreurStatut::Creer(Texte(SArticleInexistantCle, {ATypeArticle->Nom(), AChaine}),
                                 AEstPartieClePrimaire ? TypeStatutErreur(SE_Erreur | SE_Afficher)
                                                       : TypeStatutErreur(SE_Avertissement | SE_Afficher));
  return Article;
}

}  // namespace qv
