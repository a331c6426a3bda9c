// A translator of keys by class: the numbers of one base's articles mapped to another's, per
// table class (an import maps the articles it carries over).
#pragma once

#include <map>
#include <utility>

#include "core/base/Types.h"
#include "core/base/Classe.h"

namespace qv {

class TTranslateurCle {
 public:
  // A second translation of the same source key replaces the first.
  void AjouterTraduction(const TClasse* AClasse, Cardinal ASource, Cardinal ACible) {
    FTraductions[{AClasse, ASource}] = ACible;
  }
  // ACle becomes its translation: True when the key is known (AKey unchanged otherwise).
  bool Traduire(const TClasse* AClasse, Cardinal& ACle) const {
    const auto I = FTraductions.find({AClasse, ACle});
    if (I == FTraductions.end()) return false;
    ACle = I->second;
    return true;
  }

 private:
  std::map<std::pair<const TClasse*, Cardinal>, Cardinal> FTraductions;
};

}  // namespace qv
