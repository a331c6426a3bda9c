/*
 * Holds a path as a list of components cut at "\", so that making it absolute or relative comes
 * down to adding and removing items at its front.
 */
#include "admin/Chemin.h"

#include <algorithm>

namespace qv {

String TChemin::GetEnChaine() const {
  String R;
  for (size_t I = 0; I < FItems.size(); ++I) {
    if (I > 0) R.push_back(u'\\');
    R += FItems[I];
  }
  return R;
}

void TChemin::SetEnChaine(StringView ATexte) {
  FItems.clear();
  size_t Debut = 0;
  while (Debut < ATexte.size()) {
    const size_t P = ATexte.find(u'\\', Debut);
    if (P == StringView::npos) {
      FItems.emplace_back(ATexte.substr(Debut));
      return;
    }
    FItems.emplace_back(ATexte.substr(Debut, P - Debut));
    Debut = P + 1;
  }
  // Reached with a text that is empty or ends with "\": "C:\a\" gives "C:", "a" and an empty item,
  // and GetEnChaine then restores the same text.
  if (!ATexte.empty()) FItems.emplace_back();
}

String TChemin::GetLettrePartition() const {
  if (FItems.empty() || FItems[0].size() != 2 || FItems[0][1] != u':') return {};
  return FItems[0].substr(0, 1);
}

void TChemin::Simplifier() {
  for (size_t I = 1; I < FItems.size();) {
    if (FItems[I] == u"..") {
      FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(I - 1), FItems.begin() + static_cast<std::ptrdiff_t>(I + 1));
      // Steps back because another ".." may now follow the item before: "a\b\..\..\c" becomes
      // "a\..\c", then "c".
      I = I > 1 ? I - 1 : 1;
    } else {
      ++I;
    }
  }
}

void TChemin::ForcerGenre(TypeGenreChemin AGenre, const TChemin& AReference) {
  if (GetGenre() == AGenre) return;
  if (AGenre == gcAbsolu) {
    FItems.insert(FItems.begin(), AReference.FItems.begin(), AReference.FItems.end());
    Simplifier();
    return;
  }
  if (GetLettrePartition() != AReference.GetLettrePartition()) return;
  const size_t N = std::min(FItems.size(), AReference.FItems.size());
  size_t I = 0;
  while (I < N && !FItems.empty() && FItems.front() == AReference.FItems[I]) {
    FItems.erase(FItems.begin());
    ++I;
  }
  // One ".." for each reference item not shared: "C:\a\b\c" relative to "C:\a\x" shares two items
  // and gives "..\b\c".
  FItems.insert(FItems.begin(), AReference.FItems.size() - I, String(u".."));
}

}  // namespace qv
