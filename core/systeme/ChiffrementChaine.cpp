// The word stream cipher of short secrets, and the hexadecimal conversions.
//
// Ciphered buffer of S bytes (S chosen by the caller: the users base uses 28 bytes for a
// password and 68 for a login):
//
//   offset  size    content
//   0       4       the prefix, in clear: 4 random bytes, fresh for every ciphering, so the
//                   same text never gives the same buffer twice
//   4       S - 4   the payload: the plain bytes (a text as its UTF-16 units, little-endian,
//                   at most (S - 4) / 2 of them), then zero bytes up to S - 4, each 16-bit
//                   little-endian word XORed with the next key word; where an odd payload is
//                   allowed (older 8-bit texts), its last byte is left in clear
//
// A text shorter than the buffer ends at its first zero character once deciphered.
//
// Key stream. The state is six 16-bit words w0 .. w5 and a table T of N 16-bit words; all
// arithmetic is on 16 bits, wrapping.
//   Pas(x, y, k): t = x + y + k; k = k + 1; x = y; y = t with its two bytes exchanged;
//                 gives the new y.
//   Start: w0, w3, w1, w4 = the four seed words, in this order; w2, w5 = the two counters'
//   starting values; then for each prefix byte c, in order:
//     Pas(w0, w1, w2), w0 = w1 + c;   Pas(w0, w4, w2), w3 = w4 + c;
//     Pas(w3, w1, w2), w1 = w1 + c;   Pas(w3, w4, w2), w4 = w4 + c;
//   then T[k] = Pas(w0, w1, w2) for k = 0 .. N - 1.
//   Next key word: i = Pas(w3, w4, w5) mod N; the key word is T[i]; then T[i] = Pas(w0, w1, w2).
// The same operation ciphers and deciphers; the prefix is never changed.
//
// Constants: the setting CleChiffrementMots; its default, with which every stored buffer so
// far was written, is N = 61, seeds (w0, w3, w1, w4) = 0x6B2D, 0xD1F4, 0x3A87, 0x95C6, and the
// counters w2 = 5, w5 = 9 (CCleChiffrementMotsParDefaut in ChiffrementChaine.h). With that
// default, the prefix 00 01 02 03 and a payload of four zero bytes cipher to
// 00 01 02 03 90 66 8B 6E (the tests check it).
#include "core/systeme/ChiffrementChaine.h"


#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "core/base/Collation.h"
#include "core/systeme/CryptographieMS.h"
#include "core/base/Exception.h"

namespace qv {

namespace {
constexpr char16_t CChiffresHexa[] = u"0123456789ABCDEF";

int ValeurChiffreHexa(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  return -1;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Setting

namespace {
std::mutex& VerrouCle() {
  static auto* LVerrou = new std::mutex();
  return *LVerrou;
}
TypeCleChiffrementMots GCle = CCleChiffrementMotsParDefaut;
}  // namespace

TypeCleChiffrementMots CleChiffrementMots() {
  std::lock_guard<std::mutex> Verrou(VerrouCle());
  return GCle;
}

void DefinirCleChiffrementMots(const TypeCleChiffrementMots& ACle) {
  if (ACle.LongueurTable < 1 || ACle.LongueurTable > CLongueurTableMaxChiffrement)
    throw ERangeError(Texte(SCleChiffrementInvalide));
  std::lock_guard<std::mutex> Verrou(VerrouCle());
  GCle = ACle;
}

// ---------------------------------------------------------------------------------------------
// Cipher

namespace {

struct TypeEtatChiffrement {
  Word w0, w1, w2, w3, w4, w5;
  Word N;
  std::array<Word, CLongueurTableMaxChiffrement> T;
};

Word Pas(Word& X, Word& Y, Word& K) {
  const Word T = static_cast<Word>(X + Y + K);
  K = static_cast<Word>(K + 1);
  X = Y;
  Y = static_cast<Word>((T << 8) | (T >> 8));
  return Y;
}

void InitialiserEtatChiffrement(TypeEtatChiffrement& E, const TypeCleChiffrementMots& ACle, const Byte* APrefixe,
                                Integer ALongueurPrefixe) {
  E.w0 = ACle.Graines[0];
  E.w3 = ACle.Graines[1];
  E.w1 = ACle.Graines[2];
  E.w4 = ACle.Graines[3];
  E.w2 = ACle.CompteurW2;
  E.w5 = ACle.CompteurW5;
  E.N = ACle.LongueurTable;
  for (Integer I = 0; I < ALongueurPrefixe; ++I) {
    const Byte C = APrefixe[I];
    Pas(E.w0, E.w1, E.w2);
    E.w0 = static_cast<Word>(E.w1 + C);
    Pas(E.w0, E.w4, E.w2);
    E.w3 = static_cast<Word>(E.w4 + C);
    Pas(E.w3, E.w1, E.w2);
    E.w1 = static_cast<Word>(E.w1 + C);
    Pas(E.w3, E.w4, E.w2);
    E.w4 = static_cast<Word>(E.w4 + C);
  }
  for (Word K = 0; K < E.N; ++K) E.T[K] = Pas(E.w0, E.w1, E.w2);
}

Word MotCleSuivant(TypeEtatChiffrement& E) {
  const Word I = static_cast<Word>(Pas(E.w3, E.w4, E.w5) % E.N);
  const Word Mot = E.T[I];
  E.T[I] = Pas(E.w0, E.w1, E.w2);
  return Mot;
}

void VerifierParite(Integer ALongueurCharge, Boolean AImpairAutorise) {
  if (ALongueurCharge % 2 != 0 && !AImpairAutorise) throw ERangeError(Texte(STamponCryptageTaillePaire));
}

}  // namespace

Cardinal GraineAleatoire() {
  Byte Octets[4];
  GenererOctetsAleatoires(Octets, sizeof Octets);
  return static_cast<Cardinal>(Octets[0]) | static_cast<Cardinal>(Octets[1]) << 8 |
         static_cast<Cardinal>(Octets[2]) << 16 | static_cast<Cardinal>(Octets[3]) << 24;
}

void ChiffrerTampon(void* ATampon, Integer ALongueur, Integer ALongueurPrefixe, Boolean AImpairAutorise) {
  const Integer Charge = ALongueur - ALongueurPrefixe;
  VerifierParite(Charge, AImpairAutorise);
  const Integer NombreMots = Charge / 2;
  if (NombreMots <= 0) return;
  auto* P = static_cast<Byte*>(ATampon);
  TypeEtatChiffrement Etat;
  InitialiserEtatChiffrement(Etat, CleChiffrementMots(), P, ALongueurPrefixe);
  Byte* Mot = P + ALongueurPrefixe;
  for (Integer I = 0; I < NombreMots; ++I, Mot += 2) {
    const Word Cle = MotCleSuivant(Etat);
    Mot[0] ^= static_cast<Byte>(Cle);
    Mot[1] ^= static_cast<Byte>(Cle >> 8);
  }
}

void Chiffrer(const void* ASource, Integer ALongueur, void* ATampon, Boolean AImpairAutorise, Integer ATaille) {
  // Checked first, so that no clear byte is ever left in the buffer.
  if (ATaille < CTaillePrefixeChiffrement || ALongueur < 0) throw ERangeError(Texte(STamponCryptageTropPetit));
  VerifierParite(ATaille - CTaillePrefixeChiffrement, AImpairAutorise);
  auto* P = static_cast<Byte*>(ATampon);
  std::fill_n(P, ATaille, Byte(0));
  const Cardinal Graine = GraineAleatoire();
  for (int I = 0; I < 4; ++I) P[I] = static_cast<Byte>(Graine >> (8 * I));
  const Integer Nombre = std::min(ALongueur, ATaille - CTaillePrefixeChiffrement);
  if (Nombre > 0) std::copy_n(static_cast<const Byte*>(ASource), Nombre, P + CTaillePrefixeChiffrement);
  ChiffrerTampon(P, ATaille, CTaillePrefixeChiffrement, AImpairAutorise);
}

void Dechiffrer(const void* ASource, Integer ALongueur, void* ATampon, Boolean AImpairAutorise, Integer ATaille) {
  if (ALongueur < 0 || ATaille < 0) throw ERangeError(Texte(STamponCryptageTropPetit));
  const auto* Source = static_cast<const Byte*>(ASource);
  std::vector<Byte> Copie(Source, Source + ALongueur);
  ChiffrerTampon(Copie.data(), ALongueur, CTaillePrefixeChiffrement, AImpairAutorise);
  auto* P = static_cast<Byte*>(ATampon);
  std::fill_n(P, ATaille, Byte(0));
  const Integer Nombre = std::min(ALongueur - CTaillePrefixeChiffrement, ATaille);
  if (Nombre > 0) std::copy_n(Copie.data() + CTaillePrefixeChiffrement, Nombre, P);
  // The clear copy does not outlive the call.
  std::fill(Copie.begin(), Copie.end(), Byte(0));
}

void ChiffrerChaine(StringView ATexte, void* ATampon, Integer ATaille) {
  const size_t Place = ATaille > CTaillePrefixeChiffrement ? static_cast<size_t>(ATaille - CTaillePrefixeChiffrement) / 2 : 0;
  const size_t NombreCaracteres = std::min(ATexte.size(), Place);
  std::vector<Byte> Octets(2 * NombreCaracteres);
  for (size_t I = 0; I < NombreCaracteres; ++I) {
    Octets[2 * I] = static_cast<Byte>(ATexte[I]);
    Octets[2 * I + 1] = static_cast<Byte>(ATexte[I] >> 8);
  }
  Chiffrer(Octets.data(), static_cast<Integer>(Octets.size()), ATampon, false, ATaille);
  std::fill(Octets.begin(), Octets.end(), Byte(0));
}

String DechiffrerChaine(const void* ATampon, Integer ATaille) {
  // A buffer with its whole prefix: the words are deciphered one by one from the source up to
  // the first zero character, the later ones never being needed, and only the text is kept.
  if (ATaille >= CTaillePrefixeChiffrement) {
    VerifierParite(ATaille - CTaillePrefixeChiffrement, false);
    const auto* P = static_cast<const Byte*>(ATampon);
    String R;
    const Integer NombreMots = (ATaille - CTaillePrefixeChiffrement) / 2;
    if (NombreMots <= 0) return R;
    R.reserve(static_cast<size_t>(NombreMots));
    TypeEtatChiffrement Etat;
    InitialiserEtatChiffrement(Etat, CleChiffrementMots(), P, CTaillePrefixeChiffrement);
    const Byte* Mot = P + CTaillePrefixeChiffrement;
    for (Integer I = 0; I < NombreMots; ++I, Mot += 2) {
      const char16_t C = static_cast<char16_t>((Mot[0] | Mot[1] << 8) ^ MotCleSuivant(Etat));
      if (C == 0) break;
      R.push_back(C);
    }
    return R;
  }
  std::vector<Byte> Clair(ATaille > 0 ? static_cast<size_t>(ATaille) : 0);
  Dechiffrer(ATampon, ATaille, Clair.data(), false, ATaille);
  String R;
  for (size_t I = 0; I + 1 < Clair.size(); I += 2) {
    const char16_t C = static_cast<char16_t>(Clair[I] | Clair[I + 1] << 8);
    if (C == 0) break;
    R.push_back(C);
  }
  std::fill(Clair.begin(), Clair.end(), Byte(0));
  return R;
}

std::string DechiffrerChaineAnsi(const void* ATampon, Integer ATaille) {
  std::vector<Byte> Clair(ATaille > 0 ? static_cast<size_t>(ATaille) : 0);
  Dechiffrer(ATampon, ATaille, Clair.data(), true, ATaille);
  std::string R;
  for (Byte B : Clair) {
    if (B == 0) break;
    R.push_back(static_cast<char>(B));
  }
  std::fill(Clair.begin(), Clair.end(), Byte(0));
  return R;
}

Integer ComparerChainesChiffrees(const void* ATampon1, const void* ATampon2, Integer ATaille) {
  if (ATampon1 == ATampon2) return 0;
  if (ATaille > 0 && std::memcmp(ATampon1, ATampon2, static_cast<size_t>(ATaille)) == 0) return 0;
  return ComparerTextes(DechiffrerChaine(ATampon1, ATaille), DechiffrerChaine(ATampon2, ATaille), STX_SansCasse);
}

// ---------------------------------------------------------------------------------------------
// Hexadecimal conversions

String BinVersHexa(const void* AOctets, Integer ANombre) {
  String R;
  if (ANombre <= 0) return R;
  const auto* P = static_cast<const Byte*>(AOctets);
  R.resize(2 * static_cast<size_t>(ANombre));
  for (Integer I = 0; I < ANombre; ++I) {
    R[2 * I] = CChiffresHexa[P[I] >> 4];
    R[2 * I + 1] = CChiffresHexa[P[I] & 0xF];
  }
  return R;
}

Boolean HexaVersBin(StringView ATexte, void* AOctets, Integer ANombre) {
  if (ANombre < 0 || ATexte.size() != 2 * static_cast<size_t>(ANombre)) return false;
  auto* P = static_cast<Byte*>(AOctets);
  for (Integer I = 0; I < ANombre; ++I) {
    const int Haut = ValeurChiffreHexa(ATexte[2 * I]);
    const int Bas = ValeurChiffreHexa(ATexte[2 * I + 1]);
    if (Haut < 0 || Bas < 0) return false;
    P[I] = static_cast<Byte>((Haut << 4) | Bas);
  }
  return true;
}

void HexaVersBinVerifie(StringView ATexte, void* AOctets, Integer ANombre) {
  if (!HexaVersBin(ATexte, AOctets, ANombre)) throw EConvertError(Texte(SValeurHexadecimaleIncorrecte));
}

}  // namespace qv
