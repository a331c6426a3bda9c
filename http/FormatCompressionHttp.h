// The content codings a client accepts (its Accept-Encoding header), in descending weight.
//
// Reading the header: entries separated by ","; in each, the name is the text before the first
// ";", trimmed, and the weight is the value of a parameter "q" (any case) read with "." as the
// decimal separator, 1 when absent or unreadable. An entry goes before the first entry of
// strictly smaller weight (equal weights keep the header's order). When no entry is "identity"
// (any case) or "*", an "identity" entry is added with half the smallest weight above 0 met
// (1 when none). An absent or empty header gives "identity" alone, weight 0.5.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

struct TFormatCompressionHttp {
  String FNom;  // as the client wrote it
  double FPoids = 1;
};

class TListeFormatsCompressionHttp {
 public:
  static TListeFormatsCompressionHttp Lire(StringView AAcceptEncoding);

  // Whether an entry has that name, without regard to case.
  Boolean Contient(StringView ANomFormat) const;
  // Inserted before the first entry of strictly smaller weight.
  void Inserer(TFormatCompressionHttp AFormat);

  Integer Count() const { return static_cast<Integer>(FFormats.size()); }
  const TFormatCompressionHttp& operator[](Integer AIndice) const { return FFormats.at(static_cast<size_t>(AIndice)); }
  auto begin() const { return FFormats.begin(); }
  auto end() const { return FFormats.end(); }

 private:
  std::vector<TFormatCompressionHttp> FFormats;
};

}  // namespace qv
