/*
 * Cuts a text held as a list of lines into tokens, one per call of Avancer. SetChaine or
 * SetFichier fills the line buffer and puts the position back to the start; Avancer reads on from
 * there and leaves the token and its kind in the context. The lines, and the blanks before the
 * token, stay in the parser, so a saved context means something only with the same source loaded.
 * Lines count from 0, columns from 1.
 */
#include "http/ParseurCodeJs.h"

#include <algorithm>
#include <array>

#include "core/systeme/FluxTexte.h"

namespace qv {

namespace {

const String KNomChaine = u"ENCHAINE";

constexpr std::array<StringView, 15> KOperateurs2 = {u"+=", u"-=", u"*=", u"/=", u"%=", u"++", u"--", u"==",
                                                     u"!=", u"<=", u">=", u"||", u"&&", u"<<", u">>"};

bool EstBlanc(WideChar C) { return C == 9 || C == 10 || C == 13 || C == 32; }
bool EstGuillemet(WideChar C) { return C == 34 || C == 39; }
bool EstChiffreJs(WideChar C) { return C >= u'0' && C <= u'9'; }
bool EstLettre(WideChar C) {
  if ((C >= u'A' && C <= u'Z') || C == u'_' || (C >= u'a' && C <= u'z')) return true;
  switch (C) {
    case 224: case 226: case 228: case 238: case 239: case 242: case 244: case 246: case 249: case 251:
    case 252: case 339:
      return true;
    default:
      return C >= 230 && C <= 236;
  }
}

enum class TypeMode { Normal, Chaine, Commentaire, ExpReg };

}  // namespace

// For "a\r\nb" the CR at index 1 ends "a", the LF is skipped and Debut becomes 3, where "b"
// starts. An empty text gives no line, and Avancer then returns false.
void TSmartBufferJs::ChargerTexte(StringView ATexte) {
  Clear();
  size_t Debut = 0;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const WideChar C = ATexte[I];
    if (C != u'\r' && C != u'\n') continue;
    Add(String(ATexte.substr(Debut, I - Debut)));
    if (C == u'\r' && I + 1 < ATexte.size() && ATexte[I + 1] == u'\n') ++I;
    Debut = I + 1;
  }
  if (Debut < ATexte.size()) Add(String(ATexte.substr(Debut)));
  Changement();
}

void TSmartBufferJs::ChargerFlux(TStream& AFlux) {
  String Texte;
  const TEncoding* Encodage = nullptr;
  LireContenuTexteAvecEncodage(AFlux, Texte, &TEncoding::ANSI(), Encodage);
  FEncodageOrigine = Encodage;
  ChargerTexte(Texte);
}

void TSmartBufferJs::Changement() {
  FModifie = true;
  // ChargerLigne returns at once for the line it already holds, so without this reset a new text
  // could still be read with an old line.
  FParseur.FLastLigne = -1;
  FParseur.FBufferCount = Count();
}

TParseurCodeJs::TParseurCodeJs(bool AAllouerContexte) {
  if (AAllouerContexte) {
    FContextePropre = std::make_unique<TContexteParseurJs>();
    FContexte = FContextePropre.get();
  }
}

TParseurCodeJs::~TParseurCodeJs() = default;

TSmartBufferJs& TParseurCodeJs::Buffer() {
  if (!FBuffer) FBuffer = std::make_unique<TSmartBufferJs>(*this);
  return *FBuffer;
}

void TParseurCodeJs::SetChaine(StringView AChaine) {
  Buffer().ChargerTexte(AChaine);
  if (!FContexte) return;
  FContexte->FNomFichier = KNomChaine;
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
}

void TParseurCodeJs::SetFichier(const String& ANomFichier, TStream* AStream) {
  if (AStream) {
    AStream->Seek(0, TSeekOrigin::soBeginning);
    Buffer().ChargerFlux(*AStream);
  } else {
    TFileStream Fichier(ANomFichier, fmOpenRead);
    Buffer().ChargerFlux(Fichier);
  }
  if (!FContexte) return;
  FContexte->FNomFichier = ANomFichier;
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
}

bool TParseurCodeJs::AllerAuDebut() {
  if (!FBuffer || !FContexte) return false;
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
  return Avancer();
}

// Holds a copy of one line, so the tokens of a line cost one fetch. An index out of range leaves
// that copy as it is, and Avancer keeps returning false at the end.
bool TParseurCodeJs::ChargerLigne(Integer ALigne) {
  if (FLastLigne == ALigne) return true;
  if (!FBuffer || ALigne < 0 || ALigne >= FBufferCount) return false;
  FBufferLigne = FBuffer->Strings(ALigne);
  FLengthBufferLigne = static_cast<Integer>(FBufferLigne.size());
  FLastLigne = ALigne;
  return true;
}

// The token and its kind are reset first, so a false return leaves the kind FIN. A string, block
// comment or regular expression still open at the end of the text also gives false, with what was
// read of it in FToken.
bool TParseurCodeJs::Avancer() {
  if (!FContexte) return false;
  TContexteParseurJs& C = *FContexte;
  const String TokenPrecedent = C.FToken;
  const TypeGenreTokenJs GenrePrecedent = C.FGenreToken;
  C.FToken.clear();
  FPreToken.clear();
  FNbPreLignes = 0;
  C.FGenreToken = TypeGenreTokenJs::FIN;
  if (!ChargerLigne(C.FLigne)) return false;

  TypeMode Mode = TypeMode::Normal;
  WideChar Fermeture = 0;
  String& T = C.FToken;
  Integer& Col = C.FColonne;
  // A column outside the line reads as a line feed, so looking one or two characters ahead needs
  // no test of its own.
  auto Car = [this](Integer AColonne) -> WideChar {
    return AColonne >= 1 && AColonne <= FLengthBufferLigne ? FBufferLigne[static_cast<size_t>(AColonne - 1)] : u'\n';
  };

  while (true) {
    // In normal mode the lines "a  " and "b" give IDENT "a", VIDE with two blanks in FPreToken,
    // then "b" with FNbPreLignes 1. An empty line other than the first also gives a VIDE, with
    // FToken and FPreToken both empty.
    while (Col > FLengthBufferLigne) {
      if (Mode == TypeMode::Normal && (!FPreToken.empty() || FNbPreLignes > 0)) {
        C.FGenreToken = TypeGenreTokenJs::VIDE;
        return true;
      }
      if (!ChargerLigne(C.FLigne + 1)) return false;
      ++C.FLigne;
      Col = 1;
      if (Mode == TypeMode::Normal)
        ++FNbPreLignes;
      else
        T += u"\r\n";
    }
    const WideChar Ch = Car(Col), Ch1 = Car(Col + 1), Ch2 = Car(Col + 2);
    switch (Mode) {
      case TypeMode::Commentaire:
        if (Ch == u'*' && T.size() >= 2 && Ch1 == u'/') {
          T += u"*/";
          Col += 2;
          C.FGenreToken = TypeGenreTokenJs::COMMENTAIRE;
          return true;
        }
        T += Ch;
        break;
      case TypeMode::ExpReg:
        T += Ch;
        // The closing "/" is seen one character ahead, so "/ab/g" ends while "b" is read and Col
        // moves over two; the "g" becomes an IDENT of its own.
        if (Ch1 == u'/' && Ch != u'\\') {
          T += u'/';
          Col += 2;
          C.FGenreToken = TypeGenreTokenJs::EXPREG;
          return true;
        }
        break;
      case TypeMode::Chaine:
        T += Ch;
        if (Ch == u'\\' && Car(Col - 1) != u'\\' && EstGuillemet(Ch1)) {
          T += Ch1;
          ++Col;
        } else if (Ch == Fermeture) {
          ++Col;
          C.FGenreToken = TypeGenreTokenJs::CHAINE;
          return true;
        }
        break;
      case TypeMode::Normal:
        if (EstBlanc(Ch)) {
          FPreToken += Ch;
        } else if (EstGuillemet(Ch)) {
          T = Ch;
          Fermeture = Ch;
          Mode = TypeMode::Chaine;
        } else if (Ch == u'/' && Ch1 == u'/') {
          T = FBufferLigne.substr(static_cast<size_t>(Col - 1));
          Col = FLengthBufferLigne + 1;
          C.FGenreToken = TypeGenreTokenJs::COMMENTAIRE;
          return true;
        } else if (Ch == u'/' && Ch1 == u'*') {
          T = u"/";
          // Blanks on the same line do not hide the symbol before, as they go to FPreToken during
          // this same call. After an IDENT, as in "a / b", the "/" is a plain SYMBOLE.
          Mode = TypeMode::Commentaire;
        } else if (Ch == u'/' && Ch1 != u'=' && GenrePrecedent == TypeGenreTokenJs::SYMBOLE &&
                   (TokenPrecedent == u"=" || TokenPrecedent == u"(")) {
          T = u"/";
          Mode = TypeMode::ExpReg;
        } else if (EstLettre(Ch)) {
          while (Col <= FLengthBufferLigne && (EstLettre(Car(Col)) || EstChiffreJs(Car(Col)))) T += Car(Col++);
          C.FGenreToken = TypeGenreTokenJs::IDENT;
          return true;
        } else if (EstChiffreJs(Ch)) {
          StringView Permis = u"0123456789.";
          if (Ch == u'0' && Ch1 == u'x') {
            T = u"0x";
            Col += 2;
            Permis = u"0123456789.ABCDEFGHabcdefgh";
          }
          auto Permis_ = [&](WideChar X) { return Col <= FLengthBufferLigne && Permis.find(X) != StringView::npos; };
          while (Permis_(Car(Col)) && !(Car(Col) == u'.' && Car(Col + 1) == u'.')) T += Car(Col++);
          // An "e" right after the digits joins the number whatever follows: "1e-5" is one token,
          // while "2em" gives NOMBRE "2e" and IDENT "m".
          if (Car(Col) == u'E' || Car(Col) == u'e') {
            T += Car(Col++);
            if (Col <= FLengthBufferLigne && StringView(u"0123456789+-").find(Car(Col)) != StringView::npos) {
              T += Car(Col++);
              while (Permis_(Car(Col)) && !(Car(Col) == u'.' && Car(Col + 1) == u'.')) T += Car(Col++);
            }
          }
          C.FGenreToken = TypeGenreTokenJs::NOMBRE;
          return true;
        } else {
          // Tested before the two-character operators, else "===" would come out as "==" and "=".
          const bool Trois = ((Ch == u'!' || Ch == u'=') && Ch1 == u'=' && Ch2 == u'=') ||
                             (Ch == u'>' && Ch1 == u'>' && Ch2 == u'>');
          const String Deux{Ch, Ch1};
          if (Trois) {
            T = String{Ch, Ch1, Ch2};
          } else if (std::find(KOperateurs2.begin(), KOperateurs2.end(), Deux) != KOperateurs2.end()) {
            T = Deux;
          } else {
            T = Ch;
            ++Col;
            C.FGenreToken = TypeGenreTokenJs::SYMBOLE;
            return true;
          }
          Col += static_cast<Integer>(T.size());
          C.FGenreToken = TypeGenreTokenJs::OPERATEURMUL;
          return true;
        }
        break;
    }
    // Serves the branches that leave the switch by break; those that return have already moved Col
    // past their token.
    ++Col;
  }
}

const String& TParseurCodeJs::Token() const {
  static const String Vide;
  return FContexte ? FContexte->FToken : Vide;
}
TypeGenreTokenJs TParseurCodeJs::GenreToken() const {
  return FContexte ? FContexte->FGenreToken : TypeGenreTokenJs::FIN;
}
Integer TParseurCodeJs::Ligne() const { return FContexte ? FContexte->FLigne : 0; }
Integer TParseurCodeJs::Colonne() const { return FContexte ? FContexte->FColonne : 1; }

bool TParseurCodeJs::EstPremierDeLigne() const {
  // Colonne() - 1 is the number of characters consumed on the line. In "x ab", after "ab", token
  // and blanks make 3 against 4, so something stands before it; in "  ab" they make 4.
  return static_cast<Integer>(Token().size() + FPreToken.size()) >= Colonne() - 1;
}

void TParseurCodeJs::SauverContexte(TContexteParseurJs& AContexte) const {
  if (FContexte) FContexte->Copier(AContexte);
}

void TParseurCodeJs::RestaurerContexte(const TContexteParseurJs& AContexte) {
  if (!FContexte) return;
  // A text cannot be loaded again by its name, so for a context saved on one the buffer is left as
  // it is.
  if (AContexte.FNomFichier != FContexte->FNomFichier && AContexte.FNomFichier != KNomChaine)
    SetFichier(AContexte.FNomFichier);
  // Must follow SetFichier, which puts the position back to the start. FPreToken and FNbPreLignes
  // are not part of a context and keep the values of the last read.
  AContexte.Copier(*FContexte);
}

}  // namespace qv
