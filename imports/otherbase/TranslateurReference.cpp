#include "imports/otherbase/TranslateurReference.h"

namespace qv {

Boolean TAssociationReferences::Ajouter(Cardinal ARefSrc, Cardinal ARefDest) {
  if (FDictDirect.count(ARefSrc) != 0) return false;
  if (FDictReverse) {
    if (FDictReverse->count(ARefDest) != 0) return false;
    FDictReverse->emplace(ARefDest, ARefSrc);
  }
  FDictDirect.emplace(ARefSrc, ARefDest);
  return true;
}

Boolean TAssociationReferences::Trouver(Cardinal ARefSrc, Cardinal& ARefDest) const {
  const auto It = FDictDirect.find(ARefSrc);
  ARefDest = It == FDictDirect.end() ? 0 : It->second;
  return It != FDictDirect.end();
}

Boolean TAssociationReferences::TrouverSource(Cardinal ARefDest, Cardinal& ARefSrc) const {
  ARefSrc = 0;
  if (!FDictReverse) return false;
  const auto It = FDictReverse->find(ARefDest);
  if (It == FDictReverse->end()) return false;
  ARefSrc = It->second;
  return true;
}

Boolean TTranslateurReference::AjouterReference(const TClasse& AClass, Cardinal ARefSrc, Cardinal ARefDest) {
  auto& Association = FDict[&AClass];
  if (!Association) Association = std::make_unique<TAssociationReferences>(FAvecBijection);
  return Association->Ajouter(ARefSrc, ARefDest);
}

Boolean TTranslateurReference::GetReference(const TClasse& AClass, Cardinal ARefSrc, Cardinal& ARefDest) const {
  ARefDest = 0;
  const auto It = FDict.find(&AClass);
  return It != FDict.end() && It->second->Trouver(ARefSrc, ARefDest);
}

Boolean TTranslateurReference::GetReferenceSource(const TClasse& AClass, Cardinal ARefDest, Cardinal& ARefSrc) const {
  ARefSrc = 0;
  const auto It = FDict.find(&AClass);
  return It != FDict.end() && It->second->TrouverSource(ARefDest, ARefSrc);
}

}  // namespace qv
