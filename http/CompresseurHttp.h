// The compressors of response bodies: TCompresseurHttp, the base (it accepts no coding by name,
// and an entry "*" unless another entry of the list names a coding it accepts, that entry then
// deciding with its own weight), and TZCompresseurHttp, raw deflate (RFC 1951, no zlib header
// or checksum: zlib level 1, window bits -15, memory level 9, default strategy, one call).
//
// TZCompresseurHttp accepts "deflate" (any case) and "*", except for user agents whose lower-
// cased text holds "msie 6.0", or both "safari" and "version/4" (browsers known to mishandle
// deflated responses).
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "http/I_CompresseurHttp.h"

namespace qv {

class TCompresseurHttp : public TObjetInterfacable, public virtual ICompresseurHttp {
  QV_INTERFACES(TObjetInterfacable, ICompresseurHttp)
 public:
  TCompresseurHttp() : TObjetInterfacable(true) {}
  Boolean AccepteFormat(StringView ANomFormat, StringView AUserAgent) override;
  Boolean AccepteToutFormat(const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent) override;
};

class TZCompresseurHttp : public TCompresseurHttp {
 public:
  Boolean AccepteFormat(StringView ANomFormat, StringView AUserAgent) override;
  void CompresserChaine(String& ATexte) override;
  void Compresser(TBytes& AOctets) override;
};

}  // namespace qv
