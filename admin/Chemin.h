// A path split into its components, as the archive and restore of a base read the names of a
// zip: "\" between components, a drive letter ("C:") making a path absolute.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

enum TypeGenreChemin { gcAbsolu, gcRelatif };

class TChemin {
 public:
  TChemin() = default;
  explicit TChemin(StringView ATexte) { SetEnChaine(ATexte); }

  // The items joined with "\" (empty for no item).
  String GetEnChaine() const;
  // Splits at every "\": each delimiter ends one item (leading or doubled ones give empty items);
  // a text ending with "\" has an empty last item.
  void SetEnChaine(StringView ATexte);
  // The first character of the first item when that item is two characters with ":" second.
  String GetLettrePartition() const;
  TypeGenreChemin GetGenre() const { return GetLettrePartition().empty() ? gcRelatif : gcAbsolu; }

  // Removes each ".." above position 0 with the item before it.
  void Simplifier();
  // Made absolute (AReference's items first, then simplified), or relative to AReference (only
  // with the same drive letter); nothing when the path has that genre already.
  void ForcerGenre(TypeGenreChemin AGenre, const TChemin& AReference);

  std::vector<String> FItems;
};

}  // namespace qv
