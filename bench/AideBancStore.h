// What the benchmarks of base files share: a base-file formatter of this product (signature 2896)
// and the list that writes and recognises it.
#pragma once

#include "store/NetDatabaseFormatter.h"
#include "store/NetFormatter.h"

namespace qv {

class TClasseFormatterBanc : public TClasseNetDatabaseFormatter {
 public:
  static const TClasseFormatterBanc& Instance() {
    static const TClasseFormatterBanc& L = *new TClasseFormatterBanc;
    return L;
  }
  String NomClasse() const override { return u"TFormatterBanc"; }
  Word GetSignature() const override { return 2896; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
};

class TListeFormattersBanc : public TListeNetFormatterClass {
 protected:
  void DeclarerFormatters() override {
    FClasseEcriture = &TClasseFormatterBanc::Instance();
    FClassesDetection = {&TClasseFormatterBanc::Instance()};
  }
};

}  // namespace qv
