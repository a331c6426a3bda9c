// The check of a person a sent letter or SMS names (its recipient or its target): a number
// other than 0 must designate an article of the table the school base maps to its kind; a faulty
// message is deleted.
#pragma once

#include "school/tables/communication/IndividusMessages.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

template <class T, Integer T::*Genre, Cardinal T::*Numero>
class TVerificationIndividuMessage : public TVerificationArticleDorCorrectionSuppression {
 public:
  explicit TVerificationIndividuMessage(const char16_t* AMessage) : FMessage(AMessage) {}
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    T M{};
    XiObj()->LireArticle(ANumero, &M);
    if (M.*Numero == 0) return;
    TBaseXiDor* Base = GetBaseXiDor();
    TXiClientServeur_* Table = Base ? Base->TableDuGenre(GenreIndividuMessageDeEntier(M.*Genre)) : nullptr;
    if (!Table || !Table->ArticleExiste(M.*Numero)) GenerationErreurStandard(FMessage, ANumero, AErreur);
  }

 private:
  const char16_t* FMessage;
};

}  // namespace qv
