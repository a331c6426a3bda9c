// The choice of a response body's coding, from the client's accepted codings and the
// registered compressors.
//
// CompresserStream: an empty body is sent as it is. Otherwise the accepted codings are taken in
// descending weight, those of weight 0 or below skipped: "identity" sends the body as it is;
// another coding is given to the first compressor that accepts it ("*" through
// AccepteToutFormat), while the manager is active; an entry "*" that no compressor takes, in a
// list without "identity", sends the body as it is. When nothing fits, false: the server
// answers 406 with an empty body. A body deflated for an entry "*" is named "deflate" (the
// compressor's own coding), never "*".
#pragma once

#include <memory>
#include <vector>

#include "core/base/Interface.h"
#include "http/I_CompresseurHttp.h"
#include "http/ReponseHttp.h"

namespace qv {

class TGestionnaireCompresseursHttp {
 public:
  // What CompresserStream does to a non-empty body: no coding (ACompresseur nil) or the coding of
  // ACompresseur named ANomFormat; false when nothing fits.
  Boolean ChoisirCodage(const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent,
                        ICompresseurHttp*& ACompresseur, String& ANomFormat);
  void AjouterCompresseur(const TRef<ICompresseurHttp>& ACompresseur) { FCompresseurs.push_back(ACompresseur); }
  void Vider() { FCompresseurs.clear(); }
  Boolean Actif() const { return FActif; }
  void SetActif(Boolean AActif) { FActif = AActif; }

  Boolean CompresserStream(const TBytes& AStreamIn, TBytes& AStreamOut, const TListeFormatsCompressionHttp& AFormats,
                           StringView AUserAgent, String& ANomFormat, Boolean& ACompresse);
  // The same choice for a shared body, whose codings are made once: AOut its bytes or their
  // coding, shared.
  Boolean CompresserPartage(const TCorpsHttpPartage& ACorps, std::shared_ptr<const TBytes>& AOut,
                            const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent, String& ANomFormat,
                            Boolean& ACompresse);

 private:
  std::vector<TRef<ICompresseurHttp>> FCompresseurs;
  Boolean FActif = false;
};

}  // namespace qv
