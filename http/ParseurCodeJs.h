// A line-by-line tokenizer of scripts and style sheets, used to shrink them before they are
// served. It follows a few character rules, not the JavaScript grammar:
//
//   blank   tab, line feed, carriage return, space
//   quote   " and '                      -> a string (CHAINE) up to the same quote, a quote
//                                           escaped by "\" staying inside it
//   letter  A-Z _ a-z and the lower-case accented letters of French and the ligature oe
//           (224 226 228 230-236 238 239 242 244 246 249 251 252 339)
//                                         -> the longest run of letters and digits (IDENT)
//   digit   a number (NOMBRE): "0123456789." ("0x" adds "ABCDEFGHabcdefgh"), stopping before
//           "..", then an exponent "e"/"E" with an optional sign
//   "//"    the rest of the line (COMMENTAIRE); "/*" up to "*/", across lines (COMMENTAIRE)
//   "/"     after the symbols "=" or "(", and not before "*", "/" or "=": a regular expression
//           up to the next "/" not preceded by "\" (EXPREG)
//   other   the operators "===" "!==" ">>>" and the fifteen two-character ones of KOperateurs2
//           (OPERATEURMUL), else one character (SYMBOLE; "$" is one)
//
// Blanks before a token are kept apart (PreToken), line breaks before it counted; blanks that
// reach the end of a line make a token of their own (VIDE). A line break inside a string, a
// block comment or a regular expression is written "\r\n" in the token.
#pragma once

#include <memory>

#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"
#include "core/systeme/QVStringList.h"

namespace qv {

enum class TypeGenreTokenJs : Byte { FIN, IDENT, NOMBRE, CHAINE, COMMENTAIRE, SYMBOLE, OPERATEURMUL, EXPREG, VIDE };

// The position of the tokenizer in a source and its current token.
class TContexteParseurJs {
 public:
  void Copier(TContexteParseurJs& ADestination) const { ADestination = *this; }

  String FNomFichier;
  String FToken;
  String FChaineCherchee;
  TypeGenreTokenJs FGenreToken = TypeGenreTokenJs::FIN;
  Integer FLigne = 0;
  Integer FColonne = 1;
};

class TParseurCodeJs;

// The source's lines. Every change tells the parser (its current line is stale, its count of
// lines follows).
class TSmartBufferJs : public TQVStringList {
 public:
  explicit TSmartBufferJs(TParseurCodeJs& AParseur) : FParseur(AParseur) {}
  // The text split at CR LF, LF or CR (a break at the very end opens no further line).
  void ChargerTexte(StringView ATexte);
  // The stream from its start: a byte-order mark among its first bytes chooses the encoding,
  // else Windows-1252.
  void ChargerFlux(TStream& AFlux);
  const TEncoding* EncodageOrigine() const { return FEncodageOrigine; }
  bool Modifie() const { return FModifie; }

 private:
  void Changement();
  bool FModifie = false;
  TParseurCodeJs& FParseur;
  const TEncoding* FEncodageOrigine = nullptr;
};

class TParseurCodeJs {
 public:
  // Without its own context the parser reads nothing until one is given (DefinirContexte).
  explicit TParseurCodeJs(bool AAllouerContexte);
  TParseurCodeJs(const TParseurCodeJs&) = delete;
  TParseurCodeJs& operator=(const TParseurCodeJs&) = delete;
  ~TParseurCodeJs();

  // A context the caller keeps alive while the parser uses it.
  void DefinirContexte(TContexteParseurJs* AContexte) { FContexte = AContexte; }

  // The source is a text (named "ENCHAINE"), the position at its start.
  void SetChaine(StringView AChaine);
  // The source is the stream when given, else the file of that name; raises when the file
  // cannot be read.
  void SetFichier(const String& ANomFichier, TStream* AStream = nullptr);
  const TEncoding* EncodageOrigine() const { return FBuffer ? FBuffer->EncodageOrigine() : nullptr; }

  // Back to the start and reads the first token; false without source.
  bool AllerAuDebut();
  // Reads the next token; false at the end of the text.
  bool Avancer();

  const String& Token() const;
  TypeGenreTokenJs GenreToken() const;
  const String& PreToken() const { return FPreToken; }
  Integer NbPreLignes() const { return FNbPreLignes; }
  Integer Ligne() const;
  Integer Colonne() const;
  bool EstPremierDeLigne() const;

  std::unique_ptr<TContexteParseurJs> ContexteCourant() const { return std::make_unique<TContexteParseurJs>(); }
  void SauverContexte(TContexteParseurJs& AContexte) const;
  // Reloads the named source (a file) when it is not the current one.
  void RestaurerContexte(const TContexteParseurJs& AContexte);

  bool Option_CaseSensitive = false;

 private:
  friend class TSmartBufferJs;
  TSmartBufferJs& Buffer();
  bool ChargerLigne(Integer ALigne);

  String FBufferLigne;
  Integer FLastLigne = -1;
  Integer FBufferCount = 0;
  Integer FLengthBufferLigne = 0;
  std::unique_ptr<TSmartBufferJs> FBuffer;
  std::unique_ptr<TContexteParseurJs> FContextePropre;
  TContexteParseurJs* FContexte = nullptr;
  String FPreToken;
  Integer FNbPreLignes = 0;
};

}  // namespace qv
