// The correspondence of article numbers between two bases, per table: which number of a source
// base stands for which number of a destination base. The pairs of one table
// (TCorrespondancesTable) are shared with the key translator (TranslateurCle.h), whose rules
// differ; here (TTranslateurReference, by table class) a first pair is never replaced, with
// bijection a destination number also takes one source only, and numbers are taken as they are
// (0 is a number like the others).
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/base/Classe.h"
#include "core/base/Types.h"

namespace qv {

// The pairs of one table: a source number and its destination number.
class TCorrespondancesTable {
 public:
  // Whether ACleSrc has a destination, given in ACleDest (untouched when not).
  Boolean Trouver(Cardinal ACleSrc, Cardinal& ACleDest) const {
    const auto It = FPaires.find(ACleSrc);
    if (It == FPaires.end()) return false;
    ACleDest = It->second;
    return true;
  }
  Boolean Contient(Cardinal ACleSrc) const { return FPaires.count(ACleSrc) != 0; }
  // Sets ACleSrc to ACleDest, replacing an earlier destination.
  void Definir(Cardinal ACleSrc, Cardinal ACleDest) { FPaires[ACleSrc] = ACleDest; }
  void Retirer(Cardinal ACleSrc) { FPaires.erase(ACleSrc); }
  size_t Nombre() const { return FPaires.size(); }

 private:
  std::map<Cardinal, Cardinal> FPaires;
};

// The pairs of one table under the first-pair rule.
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
  TCorrespondancesTable FDictDirect;
  // With bijection only: it refuses a second source for one destination.
  std::optional<TCorrespondancesTable> FDictReverse;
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
