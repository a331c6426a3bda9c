// The correspondence of article numbers between two bases, per table class: which number of a
// source base stands for which number of a destination base. A first pair is never replaced;
// with bijection a destination number also takes one source only. Numbers are taken as they
// are: 0 is a number like the others here.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/base/Classe.h"
#include "core/base/Types.h"

namespace qv {

// The pairs of one table.
class TAssociationReferences {
 public:
  explicit TAssociationReferences(Boolean AAvecBijection) : FAvecBijection(AAvecBijection) {
    if (FAvecBijection) FDictReverse.emplace();
  }

  // Refused (False, nothing stored) when ARefSrc already has a destination or, with bijection,
  // when ARefDest is already the destination of another source.
  Boolean Ajouter(Cardinal ARefSrc, Cardinal ARefDest);
  // The destination of ARefSrc, in ARefDest; False and 0 when unknown.
  Boolean Trouver(Cardinal ARefSrc, Cardinal& ARefDest) const;
  // With bijection, the source of ARefDest, in ARefSrc; False and 0 when unknown or without
  // bijection.
  Boolean TrouverSource(Cardinal ARefDest, Cardinal& ARefSrc) const;

 private:
  std::map<Cardinal, Cardinal> FDictDirect;
  // With bijection only: it refuses a second source for one destination.
  std::optional<std::map<Cardinal, Cardinal>> FDictReverse;
  Boolean FAvecBijection;
};

class TTranslateurReference {
 public:
  explicit TTranslateurReference(Boolean AAvecBijection) : FAvecBijection(AAvecBijection) {}

  // The class's association is made at its first pair, with the translator's bijection.
  Boolean AjouterReference(const TClasse& AClass, Cardinal ARefSrc, Cardinal ARefDest);
  // ARefDest set to 0 first; True and the destination when the class knows ARefSrc.
  Boolean GetReference(const TClasse& AClass, Cardinal ARefSrc, Cardinal& ARefDest) const;
  // ARefSrc set to 0 first; with bijection, True and the source when the class knows ARefDest.
  Boolean GetReferenceSource(const TClasse& AClass, Cardinal ARefDest, Cardinal& ARefSrc) const;
  // Forgets every association.
  void Clear() { FDict.clear(); }

 private:
  std::map<const TClasse*, std::unique_ptr<TAssociationReferences>> FDict;
  Boolean FAvecBijection;
};

}  // namespace qv
