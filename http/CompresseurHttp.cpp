/*
 * Decides whether a client can take deflated bodies and compresses them in memory. Compresser does
 * the work on bytes, and CompresserChaine wraps it for text by going through UTF-8.
 */
#include "http/CompresseurHttp.h"

#include <zlib.h>

#include "core/base/Exception.h"
#include "http/OutilsHttp.h"

namespace qv {

Boolean TCompresseurHttp::AccepteFormat(StringView, StringView) { return false; }

// AccepteFormat is virtual, so the derived class decides: with "deflate" and "*" listed,
// TZCompresseurHttp answers false and leaves the choice to the "deflate" entry.
Boolean TCompresseurHttp::AccepteToutFormat(const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent) {
  for (const auto& F : AFormats)
    if (F.FNom != u"*" && AccepteFormat(F.FNom, AUserAgent)) return false;
  return true;
}

Boolean TZCompresseurHttp::AccepteFormat(StringView ANomFormat, StringView AUserAgent) {
  if (!EgauxSansCasseAscii(ANomFormat, u"deflate") && ANomFormat != u"*") return false;
  const String Agent = MinusculesAscii(AUserAgent);
  if (Agent.find(u"msie 6.0") != String::npos) return false;
  return Agent.find(u"safari") == String::npos || Agent.find(u"version/4") == String::npos;
}

void TZCompresseurHttp::Compresser(TBytes& AOctets) {
  z_stream Flux{};
  if (deflateInit2(&Flux, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw Exception(u"deflateInit2");
  // deflateBound gives room for the worst case, so a single Z_FINISH call can end the stream.
  TBytes Sortie(deflateBound(&Flux, static_cast<uLong>(AOctets.size())));
  Flux.next_in = AOctets.data();
  Flux.avail_in = static_cast<uInt>(AOctets.size());
  Flux.next_out = Sortie.data();
  Flux.avail_out = static_cast<uInt>(Sortie.size());
  const int Resultat = deflate(&Flux, Z_FINISH);
  Sortie.resize(Flux.total_out);
  deflateEnd(&Flux);
  if (Resultat != Z_STREAM_END) throw Exception(u"deflate");
  // Replaced only after success; an exception leaves the caller's bytes as they were.
  AOctets = std::move(Sortie);
}

void TZCompresseurHttp::CompresserChaine(String& ATexte) {
  const std::string Utf8 = StringVersUtf8(ATexte);
  TBytes Octets(Utf8.begin(), Utf8.end());
  Compresser(Octets);
  // Each compressed byte becomes one character from 0 to 255: the string now carries bytes, not
  // readable text.
  ATexte.assign(Octets.begin(), Octets.end());
}

}  // namespace qv
