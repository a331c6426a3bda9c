/*
 * Writes field names or article contents into a TDebugStream, then has Bloc copy its bytes behind
 * an 8-byte header. The block is built only once the stream is complete, so an exception on the
 * way gives nullopt and no partial dump.
 */
#include "tables/DbgXi.h"

#include <string>

#include "core/base/Chaines.h"
#include "core/base/OctetsLE.h"
#include "core/base/Unicode.h"
#include "tables/ChampsRTTI.h"
#include "tables/IndexXi.h"
#include "tables/XiObj.h"

namespace qv {

namespace {

constexpr uint32_t CMarqueDump = 0xDEADBEEF;

TBytes Bloc(const TDebugStream& AFlux) {
  const TBytes& LOctets = AFlux.Octets();
  // With 5 content bytes, R holds 13: the mark at 0, the value 5 at 4, the content from 8.
  TBytes R(8 + LOctets.size());
  EcrireCardinalLE(R.data(), CMarqueDump);
  EcrireCardinalLE(R.data() + 4, static_cast<Cardinal>(LOctets.size()));
  std::copy(LOctets.begin(), LOctets.end(), R.begin() + 8);
  return R;
}

}  // namespace

std::optional<TBytes> TDbgXi::NomsChamps(const TXi_* AXi) noexcept {
  try {
    TDebugStream L;
    AXi->GetInfosChamps()->AjouterNomsChamps(L, mfStd);
    return Bloc(L);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<TBytes> TDbgXi::Contenus(TXi_* AXi, TIndexXi* AIndex, Integer ARangDebut, Integer ANombre) noexcept {
  try {
    TIndexXi* LIndex = AIndex ? AIndex : static_cast<TIndexXi*>(AXi->IndexCreation());
    const TInfosChamps& LChamps = *AXi->GetInfosChamps();
    TDebugStream L;
    for (Integer I = 0; I < ANombre; ++I) {
      // Widened before the addition: from rank 2147483647, I = 1 gives 2147483648, which the range
      // test turns into number 0 instead of an Integer overflow.
      const Int64 LRang = Int64(ARangDebut) + I;
      const Cardinal N = LRang > 0 && LRang <= 0x7FFFFFFF ? LIndex->NumeroDeRang(static_cast<Integer>(LRang)) : 0;
      L.AjouterChaine(IntToStr(N));
      if (const TArticleXi_* A = AXi->GetArticle(N, gaNil))
        LChamps.AjouterStrContenu(L, AXi->ContenuArticle(A), mfStd);
      else
        LChamps.AjouterContenuInexistant(L, mfStd);
    }
    return Bloc(L);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace qv
