// A current stored layout that declares its in-memory record's own field list, packed (the
// stored offsets follow each other where the record aligns them): both conversions copy every
// field unchanged, by name.
//
//   #define QV_CHAMPS_TypeNetEnteteCP(C) QV_CHAMPS_TypeEnteteCP(C)
//   QV_ENREGISTREMENT_COMPACT(TypeNetEnteteCP)
//   QV_COPIE_CHAMPS_NET(TypeEnteteCP, TypeNetEnteteCP)
//   class TNetEnteteCP : public TNetXiDorCopie<TypeEnteteCP, TypeNetEnteteCP> { ... };
#pragma once

#include "store/NetXiDor.h"

namespace qv {

#define QV_COPIER_CHAMP_NET_(TChamp, NChamp) ADestination.NChamp = ASource.NChamp;
// The two copies between the record T and its stored layout TNet, found by argument-dependent
// lookup.
#define QV_COPIE_CHAMPS_NET(T, TNet)                                     \
  inline void CopierChampsNet(const T& ASource, TNet& ADestination) {    \
    QV_CHAMPS_##T(QV_COPIER_CHAMP_NET_)                                  \
  }                                                                      \
  inline void CopierChampsNet(const TNet& ASource, T& ADestination) {    \
    QV_CHAMPS_##T(QV_COPIER_CHAMP_NET_)                                  \
  }

template <class T, class TNet>
class TNetXiDorCopie : public TNetXiDorType<T, TNet> {
 public:
  using TNetXiDorType<T, TNet>::TNetXiDorType;
  void ConvertirNetEnXi(const TNet& ANet, T& AXi, TRef<IErreur>&, Integer) override { CopierChampsNet(ANet, AXi); }
  void ConvertirXiEnNet(const T& AXi, TNet& ANet, TRef<IErreur>&, Cardinal, Integer) override {
    CopierChampsNet(AXi, ANet);
  }
};

}  // namespace qv
