// The program's own word stream cipher of short secrets (logins, passwords) kept in fixed-size
// buffers, and the hexadecimal conversions used to store such buffers and digests as text.
#pragma once

#include <array>
#include <string>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SValeurHexadecimaleIncorrecte, u"Valeur héxadécimale incorrecte")
QV_RESOURCESTRING(STamponCryptageTaillePaire, u"La mémoire tampon de cryptage doit être de taille paire")
QV_RESOURCESTRING(STamponCryptageTropPetit, u"La mémoire tampon de cryptage est trop petite")
QV_RESOURCESTRING(SCleChiffrementInvalide, u"La clé de chiffrement des chaînes est invalide")

// ---------------------------------------------------------------------------------------------
// Word stream cipher (the byte format is described in ChiffrementChaine.cpp)

// The cipher's constants. Buffers ciphered with one set are readable only with the same set,
// so they are one setting, CleChiffrementMots, whose default is CCleChiffrementMotsParDefaut.
struct TypeCleChiffrementMots {
  std::array<Word, 4> Graines;  // the starting values of w0, w3, w1 and w4, in this order
  Word CompteurW2;              // the starting values of the two counters
  Word CompteurW5;
  Word LongueurTable;           // N, 1 .. CLongueurTableMaxChiffrement

  friend bool operator==(const TypeCleChiffrementMots&, const TypeCleChiffrementMots&) = default;
};

constexpr Word CLongueurTableMaxChiffrement = 1024;
inline constexpr TypeCleChiffrementMots CCleChiffrementMotsParDefaut{{0x6B2D, 0xD1F4, 0x3A87, 0x95C6}, 5, 9, 61};

TypeCleChiffrementMots CleChiffrementMots();
// Raises ERangeError "La clé de chiffrement des chaînes est invalide" for a table length out
// of range, leaving the setting as it was.
void DefinirCleChiffrementMots(const TypeCleChiffrementMots& ACle);

constexpr Integer CTaillePrefixeChiffrement = 4;

// A fresh random 32-bit value for the clear prefix of a ciphered buffer.
Cardinal GraineAleatoire();

// Ciphers or deciphers in place the bytes after the first ALongueurPrefixe, keyed by those.
// An odd payload raises ERangeError unless AImpairAutorise, in which case its last byte is
// left as it is.
void ChiffrerTampon(void* ATampon, Integer ALongueur, Integer ALongueurPrefixe, Boolean AImpairAutorise);

// Fills ATampon (ATaille bytes, at least the 4-byte prefix) with a fresh prefix and the first
// min(ALongueur, ATaille - 4) source bytes, zero-padded, ciphered. The size is checked before
// anything is written.
void Chiffrer(const void* ASource, Integer ALongueur, void* ATampon, Boolean AImpairAutorise, Integer ATaille);
// Deciphers ALongueur source bytes (prefix included) and writes ATaille bytes into ATampon:
// the deciphered bytes after the prefix, at most ATaille of them, then zeros.
void Dechiffrer(const void* ASource, Integer ALongueur, void* ATampon, Boolean AImpairAutorise, Integer ATaille);

// A text as its UTF-16 units into ATaille bytes: at most (ATaille - 4) / 2 characters are
// kept, the rest is cut without notice. ATaille - 4 must be even.
void ChiffrerChaine(StringView ATexte, void* ATampon, Integer ATaille);
// The text of a buffer of ATaille bytes, ended by its first zero character.
String DechiffrerChaine(const void* ATampon, Integer ATaille);
// The 8-bit text of an older buffer (odd sizes allowed), ended by its first zero byte.
std::string DechiffrerChaineAnsi(const void* ATampon, Integer ATaille);
// 0 when both buffers hold the same bytes; otherwise their texts compared without regard to
// case in the French collation: -1, 0 or 1.
Integer ComparerChainesChiffrees(const void* ATampon1, const void* ATampon2, Integer ATaille);

// ---------------------------------------------------------------------------------------------
// Hexadecimal conversions

// Two upper-case hexadecimal digits per byte, high digit first.
String BinVersHexa(const void* AOctets, Integer ANombre);

// Converts 2 x ANombre digits of "0123456789ABCDEF" into ANombre bytes. False when the length
// is not 2 x ANombre or at the first character that is not one of those digits (lower-case
// letters are refused); the bytes before that one are already written.
Boolean HexaVersBin(StringView ATexte, void* AOctets, Integer ANombre);

// HexaVersBin, raising EConvertError "Valeur héxadécimale incorrecte" when it fails.
void HexaVersBinVerifie(StringView ATexte, void* AOctets, Integer ANombre);

}  // namespace qv
