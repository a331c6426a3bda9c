// Article checks of the school base, by the way they correct a fault: by deleting the article,
// or by changing it once and deleting it when the change did not mend it.
//
//   class TVerificationNumeroPublic : public TVerificationArticleDorCorrectionSuppression {
//     void Tester(Cardinal N, TOptionsVerificationArticle&, TRef<IErreur>& E) override {
//       E = nullptr;
//       if (!PublicExiste(N)) GenerationErreurStandard(u"NumeroPublic incorrect", N, E);
//     }
//   };
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "store/Verificateurs.h"

namespace qv {

class TVerificationArticleDor : public TVerificationArticle {
 public:
  // The check's base as the school base (nil when it is none).
  TBaseXiDor* GetBaseXiDor() const { return dynamic_cast<TBaseXiDor*>(BaseXi()); }
};

// Deletes the faulty article and sets the stop flag: no further check runs on it.
class TVerificationArticleDorCorrectionSuppression : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// On the first correction of an article, CorrigerArticleNumero mends a copy of it; when it
// answers true the article takes the copy and is tested again. A second correction of the same
// article, or a copy that could not be mended, deletes the article and sets the stop flag.
class TVerificationArticleDorCorrectionModificationAvecNumero : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  // AArticle: the copy of the article's record.
  virtual bool CorrigerArticleNumero(void* AArticle, Cardinal ANumeroArticle) = 0;
};

// The same, the copy always mended by CorrigerArticle.
class TVerificationArticleDorCorrectionModification : public TVerificationArticleDorCorrectionModificationAvecNumero {
 public:
  bool CorrigerArticleNumero(void* AArticle, Cardinal) override {
    CorrigerArticle(AArticle);
    return true;
  }
  virtual void CorrigerArticle(void* AArticle) = 0;
};

}  // namespace qv
