// A content coding the server may apply to a response body.
#pragma once

#include "core/base/Interface.h"
#include "http/FormatCompressionHttp.h"

namespace qv {

struct ICompresseurHttp : virtual IInterface {
  static constexpr TGUID IID = GUID("{1FA5FC8D-A3C6-46DD-BABD-8DDBFF95BA0B}");
  // Whether this compressor produces the coding ANomFormat for that user agent.
  virtual Boolean AccepteFormat(StringView ANomFormat, StringView AUserAgent) = 0;
  // Whether it may serve an entry "*" of that list.
  virtual Boolean AccepteToutFormat(const TListeFormatsCompressionHttp& AFormats, StringView AUserAgent) = 0;
  // The text in place: its UTF-8 bytes coded, one UTF-16 unit (0..255) per byte.
  virtual void CompresserChaine(String& ATexte) = 0;
  virtual void Compresser(TBytes& AOctets) = 0;
};

}  // namespace qv
