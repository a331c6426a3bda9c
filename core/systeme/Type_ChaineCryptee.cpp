#include "core/systeme/Type_ChaineCryptee.h"

#include "core/objets/Enregistrement.h"

namespace qv::detail {

TInfoType InfoTypeChaineCryptee(const char16_t* ANom, size_t ATaille, const TInfoType* ATableau,
                                const TComparerDecl& AComparer) {
  // The byte array is the record's only field, at offset 0.
  return AvecAttributs(InfoTypeEnregistrement(ANom, static_cast<Integer>(ATaille), {TChampDeclare{u"FValeurCryptee", ATableau, 0}},
                                              false),
                       DefaultComparer(AComparer));
}

}  // namespace qv::detail
