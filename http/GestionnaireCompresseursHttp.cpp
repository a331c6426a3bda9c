/*
 * Picks the coding of a response body and applies it, either to a private copy of the bytes or to
 * a shared body. ChoisirCodage only selects; CompresserStream and CompresserPartage both rely on
 * it, after letting an empty body through uncoded, and report the outcome in their output
 * parameters.
 */
#include "http/GestionnaireCompresseursHttp.h"

#include "http/OutilsHttp.h"

namespace qv {

Boolean TGestionnaireCompresseursHttp::ChoisirCodage(const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent,
                                                     ICompresseurHttp*& ACompresseur, String& ANomFormat) {
  ACompresseur = nullptr;
  ANomFormat.clear();
  for (const auto& F : AFormats) {
    // Weight 0 is a refusal: with "identity;q=0" alone nothing is left to try and the result is
    // false.
    if (F.FPoids <= 0) continue;
    if (EgauxSansCasseAscii(F.FNom, u"identity")) return true;
    const bool Tout = F.FNom == u"*";
    for (const auto& C : FCompresseurs) {
      if (FActif && (Tout ? C->AccepteToutFormat(AFormats, AUserAgent) : C->AccepteFormat(F.FNom, AUserAgent))) {
        // Borrowed from FCompresseurs, which keeps the reference; the pointer must not be used
        // after Vider.
        ACompresseur = C.get();
        ANomFormat = Tout ? String(u"deflate") : F.FNom;
        return true;
      }
      if (Tout && !AFormats.Contient(u"identity")) return true;
    }
  }
  return false;
}

Boolean TGestionnaireCompresseursHttp::CompresserStream(const TBytes& AStreamIn, TBytes& AStreamOut,
                                                        const TListeFormatsCompressionHttp& AFormats,
                                                        StringView AUserAgent, String& ANomFormat,
                                                        Boolean& ACompresse) {
  ANomFormat.clear();
  // Cleared before AStreamIn is read, so the two must be different objects.
  AStreamOut.clear();
  ACompresse = false;
  if (AStreamIn.empty()) return true;
  ICompresseurHttp* Compresseur = nullptr;
  if (!ChoisirCodage(AFormats, AUserAgent, Compresseur, ANomFormat)) return false;
  // Compresser works in place, hence the copy.
  AStreamOut = AStreamIn;
  if (Compresseur) {
    Compresseur->Compresser(AStreamOut);
    ACompresse = true;
  }
  return true;
}

Boolean TGestionnaireCompresseursHttp::CompresserPartage(const TCorpsHttpPartage& ACorps, std::shared_ptr<const TBytes>& AOut,
                                                         const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent,
                                                         String& ANomFormat, Boolean& ACompresse) {
  ANomFormat.clear();
  AOut = ACorps.Octets();
  ACompresse = false;
  if (ACorps.Octets()->empty()) return true;
  ICompresseurHttp* Compresseur = nullptr;
  if (!ChoisirCodage(AFormats, AUserAgent, Compresseur, ANomFormat)) {
    // AOut already shares the plain bytes; it is dropped so that a caller cannot send them after a
    // refusal.
    AOut.reset();
    return false;
  }
  if (Compresseur) {
    AOut = ACorps.Code(*Compresseur);
    ACompresse = true;
  }
  return true;
}

}  // namespace qv
