// The check that an absence or a lateness has its follow-up: one of its genre, for the article,
// without sending medium. A missing one is created from the follow-ups' default record; a
// creation that fails is reported once and the check stops on the article.
#pragma once

#include "school/services/life/VltSuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// AConcerne: the articles that need one (every one when nil).
template <TypeGenreAbsenceRetard Genre>
class TVerificationSuiviAbsenceRetard : public TVerificationArticleDorCreation {
 public:
  TVerificationSuiviAbsenceRetard(const char16_t* AMessage, std::function<bool(Cardinal)> AConcerne = {})
      : FMessage(AMessage), FConcerne(std::move(AConcerne)) {}
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (FConcerne && !FConcerne(ANumero)) return;
    if (!ExisteSuivi(ANumero)) GenerationErreurStandard(FMessage, ANumero, AErreur);
  }

 protected:
  bool CreerManquant(Cardinal ANumero) override {
    TBaseXiDor* Base = GetBaseXiDor();
    TXiSuiviAbsenceRetard* Suivis = Base ? Base->Table<TXiSuiviAbsenceRetard>() : nullptr;
    if (!Suivis) return false;
    TypeSuiviAbsenceRetard S;
    Suivis->InitialiserContenu(S);
    S.GenreAbsenceRetard = Genre;
    S.NumeroElement = ANumero;
    return CreerSuiviAbsenceRetardEtAcceder(S);
  }
  String TexteEchec() const override { return String(FMessage) + u" : création du suivi impossible"; }

 private:
  bool ExisteSuivi(Cardinal ANumero) const {
    TBaseXiDor* Base = GetBaseXiDor();
    TXiSuiviAbsenceRetard* Suivis = Base ? Base->Table<TXiSuiviAbsenceRetard>() : nullptr;
    if (!Suivis) return false;
    for (Cardinal N : Suivis->GetListeSuivisDElement(ANumero, Genre))
      if (Suivis->Lire(N).Envoi.NumeroMedia == 0) return true;
    return false;
  }

  const char16_t* FMessage;
  std::function<bool(Cardinal)> FConcerne;
};

}  // namespace qv
