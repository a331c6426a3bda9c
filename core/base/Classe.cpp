/*
 * Answers from what a descriptor was given: ancestry by following parent links, creation and
 * declarations through function pointers that may be null.
 */
#include "core/base/Classe.h"

#include "core/base/Unicode.h"

namespace qv {

TClasse::TClasse(const char* ANom, const TClasse* AParent, TFabrique AFabrique, TDeclarerExtensions ADeclarer)
    : FNom(Utf8VersString(ANom)), FParent(AParent), FFabrique(AFabrique), FDeclarer(ADeclarer) {}

bool TClasse::HeriteDe(const TClasse& AAncetre) const {
  // Starts at the class itself, which therefore counts as its own descendant; descriptors are
  // compared by address, not by name.
  for (const TClasse* C = this; C; C = C->FParent)
    if (C == &AAncetre) return true;
  return false;
}

IInterface* TClasse::Instancier(bool ALiberationAutomatique) const {
  return FFabrique ? FFabrique(ALiberationAutomatique) : nullptr;
}

void TClasse::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) const {
  if (FDeclarer) FDeclarer(AMetaInfo);
}

const TClasse& ClasseTObject() {
  // The null parent ends HeriteDe's walk.
  static const TClasse LClasse("TObject", nullptr, nullptr, nullptr);
  return LClasse;
}

}  // namespace qv
