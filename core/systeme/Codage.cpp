/*
 * Builds random strings by picking characters at random positions of an alphabet assembled for
 * each call. The public method passes the cryptographic generator to a function that accepts any
 * byte source; that function loops on a local drawing class, which buffers the source's bytes and
 * turns each accepted one into a position.
 */
#include "core/systeme/Codage.h"

#include <algorithm>
#include <vector>

#include "core/systeme/CryptographieMS.h"

namespace qv {

namespace {

constexpr StringView KMajuscules = u"ABCDEFHJKMNPQRSTUVWXYZ";
constexpr StringView KChiffres = u"2345789";
constexpr StringView KMinuscules = u"abcdefhjkmnpqrstuvwxyz";

// Draws positions 0 .. ALongueur - 1 uniformly from the source's bytes, fetched in blocks.
class TTirage {
 public:
  // With 22 letters the limit is 256 - 14 = 242: byte 241 gives position 21, byte 242 is redrawn.
  // ALongueur must be 1 to 256; above that the limit is 0 and no byte is ever accepted.
  TTirage(const detail::TSourceOctetsAleatoires& ASource, size_t ALongueur, size_t ABloc)
      : FSource(ASource),
        FLongueur(ALongueur),
        FLimite(256 - 256 % ALongueur),
        FOctets(std::clamp<size_t>(ABloc, 16, 4096)),
        FPosition(FOctets.size()) {}

  size_t Suivant() {
    for (;;) {
      if (FPosition == FOctets.size()) {
        FSource(FOctets.data(), FOctets.size());
        FPosition = 0;
      }
      const size_t Octet = FOctets[FPosition++];
      if (Octet < FLimite) return Octet % FLongueur;
    }
  }

 private:
  const detail::TSourceOctetsAleatoires& FSource;
  const size_t FLongueur;
  // The highest multiple of the length not above 256: bytes from it up would favour the first
  // positions.
  const size_t FLimite;
  std::vector<Byte> FOctets;
  // Starts at the block's end so that the first draw fetches; must stay declared after FOctets,
  // whose size initialises it.
  size_t FPosition;
};

}  // namespace

String TCustomCodage::GetRandomString(Integer ANombreCaracteres, Boolean ASansRepetition, Boolean AAvecChiffres,
                                      Boolean AMelangerMinEtMaj) {
  return detail::ChaineAleatoire(ANombreCaracteres, ASansRepetition, AAvecChiffres, AMelangerMinEtMaj,
                                 GenererOctetsAleatoires);
}

String detail::ChaineAleatoire(Integer ANombreCaracteres, Boolean ASansRepetition, Boolean AAvecChiffres,
                               Boolean AMelangerMinEtMaj, const TSourceOctetsAleatoires& ASource) {
  if (ANombreCaracteres <= 0) return {};
  String Alphabet(KMajuscules);
  if (AAvecChiffres) Alphabet += KChiffres;
  if (AMelangerMinEtMaj) Alphabet += KMinuscules;

  const size_t Nombre = static_cast<size_t>(ANombreCaracteres);
  // Dropped silently when the length reaches the alphabet's: 22 characters from 22 letters may
  // repeat. Beyond that length the loop below could never finish without repeats.
  const bool SansRepetition = ASansRepetition && Alphabet.size() > Nombre;
  TTirage Tirage(ASource, Alphabet.size(), Nombre + Nombre / 2 + 8);
  String Resultat;
  Resultat.reserve(Nombre);
  while (Resultat.size() < Nombre) {
    const WideChar C = Alphabet[Tirage.Suivant()];
    if (SansRepetition && Resultat.find(C) != String::npos) continue;
    Resultat += C;
  }
  return Resultat;
}

}  // namespace qv
