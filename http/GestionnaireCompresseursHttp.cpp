#include "http/GestionnaireCompresseursHttp.h"

#include "http/OutilsHttp.h"

namespace qv {

Boolean TGestionnaireCompresseursHttp::CompresserStream(const TBytes& AStreamIn, TBytes& AStreamOut,
                                                        const TListeFormatsCompressionHttp& AFormats,
                                                        StringView AUserAgent, String& ANomFormat,
                                                        Boolean& ACompresse) {
  ANomFormat.clear();
  AStreamOut.clear();
  ACompresse = false;
  if (AStreamIn.empty()) return true;
  for (const auto& F : AFormats) {
    if (F.FPoids <= 0) continue;
    if (EgauxSansCasseAscii(F.FNom, u"identity")) {
      AStreamOut = AStreamIn;
      return true;
    }
    const bool Tout = F.FNom == u"*";
    for (const auto& C : FCompresseurs) {
      if (FActif && (Tout ? C->AccepteToutFormat(AFormats, AUserAgent) : C->AccepteFormat(F.FNom, AUserAgent))) {
        AStreamOut = AStreamIn;
        C->Compresser(AStreamOut);
        ACompresse = true;
        ANomFormat = Tout ? String(u"deflate") : F.FNom;
        return true;
      }
      if (Tout && !AFormats.Contient(u"identity")) {
        AStreamOut = AStreamIn;
        return true;
      }
    }
  }
  return false;
}

}  // namespace qv
