#include "net/Trame.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "core/OctetsLE.h"
#include "core/Unicode.h"
#include "net/ChiffreurClientServeur.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionTrame)

namespace {

// One deflate and one inflate stream per thread, made on first use and reset between frames:
// zlib's state (some 256 KB for deflate) is then not allocated and freed for every frame, which
// made the allocator map and unmap it each time. A reset stream gives the same bytes as a new one.
struct TFluxZlib {
  z_stream Compression{};
  z_stream Decompression{};
  bool CompressionPrete = false;
  bool DecompressionPrete = false;
  TFluxZlib() = default;
  TFluxZlib(const TFluxZlib&) = delete;
  TFluxZlib& operator=(const TFluxZlib&) = delete;
  ~TFluxZlib() {
    if (CompressionPrete) deflateEnd(&Compression);
    if (DecompressionPrete) inflateEnd(&Decompression);
  }
  // False when zlib cannot make or reset the stream.
  z_stream* Compresseur() {
    if (!CompressionPrete) CompressionPrete = deflateInit(&Compression, Z_DEFAULT_COMPRESSION) == Z_OK;
    else if (deflateReset(&Compression) != Z_OK) return nullptr;
    return CompressionPrete ? &Compression : nullptr;
  }
  z_stream* Decompresseur() {
    if (!DecompressionPrete) DecompressionPrete = inflateInit(&Decompression) == Z_OK;
    else if (inflateReset(&Decompression) != Z_OK) return nullptr;
    return DecompressionPrete ? &Decompression : nullptr;
  }
};

TFluxZlib& FluxZlib() {
  thread_local TFluxZlib Flux;
  return Flux;
}

}  // namespace

TBytes ConstruireOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* ADonnees, size_t ATaille) {
  if (ATaille > CTailleMaxOrdre) throw EExceptionTrame(Texte(STailleErronee));
  TBytes R(CTailleEnteteOrdre + ATaille);
  R[0] = 1;
  R[1] = 0;
  EcrireCardinalLE(R.data() + 2, ACode);
  AInfos.EcrireOctets(R.data() + 6);
  EcrireCardinalLE(R.data() + 11, static_cast<Cardinal>(ATaille));
  if (ATaille > 0) std::memcpy(R.data() + CTailleEnteteOrdre, ADonnees, ATaille);
  return R;
}

TBytes ConstruireTrameClaire(const TBytes& AOrdre) {
  uLongf Taille = compressBound(static_cast<uLong>(AOrdre.size()));
  TBytes R(CTailleEnteteTrame + Taille);
  z_stream* Flux = FluxZlib().Compresseur();
  if (!Flux) throw EExceptionTrame(Texte(SEchecCompression));
  // compressBound() leaves room for the whole stream: one call finishes it.
  Flux->next_in = const_cast<Byte*>(AOrdre.data());
  Flux->avail_in = static_cast<uInt>(AOrdre.size());
  Flux->next_out = R.data() + CTailleEnteteTrame;
  Flux->avail_out = static_cast<uInt>(Taille);
  if (deflate(Flux, Z_FINISH) != Z_STREAM_END) throw EExceptionTrame(Texte(SEchecCompression));
  Taille = Flux->total_out;
  if (Taille > CTailleMaxTrame) throw EExceptionTrame(Texte(STailleErronee));
  R.resize(CTailleEnteteTrame + Taille);
  R[0] = CVersionTrame;
  R[1] = CFormatTrameClair;
  EcrireCardinalLE(R.data() + 2, static_cast<Cardinal>(Taille));
  return R;
}

TBytes ConstruireTrameChiffree(const TBytes& ATrameClaire, StringView ACle) {
  TChiffreurClientServeur Chiffreur(ACle);
  const size_t TailleBloc = TChiffreurClientServeur::TailleApresChiffrement(ATrameClaire.size());
  if (TailleBloc > CTailleMaxTrame) throw EExceptionTrame(Texte(STailleErronee));
  TBytes R(CTailleEnteteTrame + TailleBloc);
  R[0] = CVersionTrame;
  R[1] = CFormatTrameChiffre;
  EcrireCardinalLE(R.data() + 2, static_cast<Cardinal>(TailleBloc));
  Chiffreur.Chiffrer(ATrameClaire.data(), ATrameClaire.size(), R.data() + CTailleEnteteTrame, TailleBloc);
  return R;
}

TBytes TramePourFlux(const TBytes& ATrameClaire, const TypeInfosFluxDonnees& AFlux) {
  if (!AFlux.EstChiffre(CFluxEmission)) return ATrameClaire;
  const String Cle = AFlux.Cle(CFluxEmission);
  if (Cle.empty()) throw EExceptionChiffrement();  // never sent under the digest of nothing
  return ConstruireTrameChiffree(ATrameClaire, Cle);
}

TypeOrdreDecode LireOrdre(const Byte* AOrdre, size_t ATaille) {
  if (ATaille < CTailleEnteteOrdre) throw EExceptionTrame(Texte(STailleErronee));
  TypeOrdreDecode R;
  R.CodeOrdre = LireCardinalLE(AOrdre + 2);
  R.Infos.LireOctets(AOrdre + 6);
  const size_t TailleDonnees = LireCardinalLE(AOrdre + 11);
  if (TailleDonnees > ATaille - CTailleEnteteOrdre) throw EExceptionTrame(Texte(STailleErronee));
  R.Donnees.assign(AOrdre + CTailleEnteteOrdre, AOrdre + CTailleEnteteOrdre + TailleDonnees);
  return R;
}

TBytes Decompresser(const Byte* ADonnees, size_t ATaille, size_t ALimite) {
  z_stream* Decompresseur = FluxZlib().Decompresseur();
  if (!Decompresseur) throw EExceptionTrame(Texte(SFluxCompresseInvalide, {u"inflateInit"}));
  z_stream& Flux = *Decompresseur;
  Flux.next_in = const_cast<Byte*>(ADonnees);
  Flux.avail_in = static_cast<uInt>(ATaille);
  // One byte past the limit tells a stream that inflates beyond it.
  const size_t Plafond = ALimite + 1;
  TBytes R(std::min<size_t>(Plafond, std::max<size_t>(4 * ATaille, 4096)));
  size_t Produit = 0;
  for (;;) {
    if (Produit == R.size()) {
      if (R.size() >= Plafond) throw EExceptionTrame(Texte(STailleErronee));
      R.resize(std::min(Plafond, R.size() * 2));
    }
    Flux.next_out = R.data() + Produit;
    Flux.avail_out = static_cast<uInt>(std::min<size_t>(R.size() - Produit, UINT32_MAX));
    const uInt Avant = Flux.avail_out;
    const int Code = inflate(&Flux, Z_NO_FLUSH);
    Produit += Avant - Flux.avail_out;
    if (Produit > ALimite) throw EExceptionTrame(Texte(STailleErronee));
    if (Code == Z_STREAM_END) break;
    if (Code == Z_BUF_ERROR && Flux.avail_in == 0) throw EExceptionTrame(Texte(SFluxCompresseTronque));
    if (Code != Z_OK && Code != Z_BUF_ERROR)
      throw EExceptionTrame(Texte(SFluxCompresseInvalide, {Utf8VersString(Flux.msg ? Flux.msg : "")}));
  }
  R.resize(Produit);
  return R;
}

namespace {

// The order of a clear body.
TypeOrdreDecode OrdreDuCorps(const Byte* ACorps, size_t ATaille) {
  const TBytes Ordre = Decompresser(ACorps, ATaille, CTailleEnteteOrdre + CTailleMaxOrdre);
  return LireOrdre(Ordre.data(), Ordre.size());
}

}  // namespace

TypeResultatDecodage DecoderTrame(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AFlux, TypeOrdreDecode& AOrdre,
                                  String& AMessageErreur, bool& ATrameRejetee) {
  ATrameRejetee = false;
  AOrdre = TypeOrdreDecode{};
  ABuffer.Sauver();
  try {
    Byte Entete[CTailleEnteteTrame];
    if (!ABuffer.Get(Entete, 1)) {
      ABuffer.Restaurer();
      return TypeResultatDecodage::rdIncomplet;
    }
    if (Entete[0] != CVersionTrame) {
      ABuffer.Clear();
      AMessageErreur = Texte(SVersionNonSupportee, {Entete[0]});
      return TypeResultatDecodage::rdErreurVersion;
    }
    if (!ABuffer.Get(Entete + 1, 1)) {
      ABuffer.Restaurer();
      return TypeResultatDecodage::rdIncomplet;
    }
    const Byte FormatTrame = Entete[1];
    if (FormatTrame > CFormatTrameChiffre) {
      ABuffer.Clear();
      AMessageErreur = Texte(SFormatInconnu, {FormatTrame});
      return TypeResultatDecodage::rdErreurFormat;
    }
    if (!ABuffer.Get(Entete + 2, 4)) {
      ABuffer.Restaurer();
      return TypeResultatDecodage::rdIncomplet;
    }
    const Integer Taille = LireIntegerLE(Entete + 2);
    if (Taille < 0 || static_cast<Cardinal>(Taille) > CTailleMaxTrame) throw EExceptionTrame(Texte(STailleErronee));
    if (ABuffer.GetSize() < static_cast<size_t>(Taille)) {
      ABuffer.Restaurer();
      return TypeResultatDecodage::rdIncomplet;
    }
    TBytes Corps(static_cast<size_t>(Taille));
    ABuffer.Get(Corps.data(), Corps.size());
    ABuffer.ReInitSauvegarde();

    if (FormatTrame != CFormatTrameChiffre) {
      AOrdre = OrdreDuCorps(Corps.data(), Corps.size());
      return TypeResultatDecodage::rdOrdre;
    }
    // No key: the reception is clear, or marked ciphered without a key text (whose key, the
    // digest of nothing, anyone could use).
    const String Cle = AFlux.EstChiffre(CFluxReception) ? AFlux.Cle(CFluxReception) : String();
    if (Cle.empty()) {
      ATrameRejetee = true;
      return TypeResultatDecodage::rdOrdre;
    }
    TChiffreurClientServeur Chiffreur(Cle);
    const size_t TailleClaire = TChiffreurClientServeur::TailleApresDechiffrement(Corps.data(), Corps.size());
    TBytes TrameClaire(TailleClaire);
    if (!Chiffreur.TryDechiffrer(Corps.data(), Corps.size(), TrameClaire.data(), TrameClaire.size())) {
      ATrameRejetee = true;
      return TypeResultatDecodage::rdOrdre;
    }
    if (TailleClaire < CTailleEnteteTrame) throw EExceptionTrame(Texte(STailleErronee));
    const Integer TailleCorps = LireIntegerLE(TrameClaire.data() + 2);
    if (TailleCorps < 0 || static_cast<size_t>(TailleCorps) > TailleClaire - CTailleEnteteTrame)
      throw EExceptionTrame(Texte(STailleErronee));
    AOrdre = OrdreDuCorps(TrameClaire.data() + CTailleEnteteTrame, static_cast<size_t>(TailleCorps));
    return TypeResultatDecodage::rdOrdre;
  } catch (const std::bad_alloc&) {
    ABuffer.Clear();
    throw;
  } catch (const Exception& E) {
    ABuffer.Clear();
    AOrdre = TypeOrdreDecode{};
    AMessageErreur = Texte(SExceptionDecodageOrdre, {E.Message()});
    return TypeResultatDecodage::rdErreurDecodage;
  }
}

TypeResultatDecodage TDecodeurTrames::Suivant(TypeOrdreDecode& AOrdre) {
  bool Rejetee = false;
  const TypeResultatDecodage R = DecoderTrame(*FBuffer, FFlux, AOrdre, FMessageErreur, Rejetee);
  if (Rejetee) ++FNombreTramesRejetees;
  if (R != TypeResultatDecodage::rdOrdre && R != TypeResultatDecodage::rdIncomplet) {
    ++FNombreTramesRejetees;
    ++FNombreErreurs;
  }
  return R;
}

}  // namespace qv
