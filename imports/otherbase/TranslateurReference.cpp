/*
 * Applies the first-pair rule over plain pair tables: each class gets an association whose
 * optional reverse table mirrors the direct one, and lookups answer 0 for what they do not know.
 */
#include "imports/otherbase/TranslateurReference.h"

namespace qv {

Boolean TAssociationReferences::Ajouter(Cardinal ARefSrc, Cardinal ARefDest) {
  if (FDictDirect.Contient(ARefSrc)) return false;
  if (FDictReverse) {
    // Both tests come before either write, so a refusal leaves the two tables in step. With
    // bijection, 5 to 9 stored, then 6 to 9 is refused.
    if (FDictReverse->Contient(ARefDest)) return false;
    FDictReverse->Definir(ARefDest, ARefSrc);
  }
  FDictDirect.Definir(ARefSrc, ARefDest);
  return true;
}

Boolean TAssociationReferences::Trouver(Cardinal ARefSrc, Cardinal& ARefDest) const {
  ARefDest = 0;
  return FDictDirect.Trouver(ARefSrc, ARefDest);
}

Boolean TAssociationReferences::TrouverSource(Cardinal ARefDest, Cardinal& ARefSrc) const {
  ARefSrc = 0;
  return FDictReverse && FDictReverse->Trouver(ARefDest, ARefSrc);
}

Boolean TTranslateurReference::AjouterReference(const TClasse& AClass, Cardinal ARefSrc, Cardinal ARefDest) {
  // The key is the address of the class object, not its name: pairs are found again only through
  // the same TClasse.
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
