// An own correction that repairs the article at its first attempt and deletes it through its
// table's service at a later one (the repair was refused, or left the fault): the first attempt
// runs Reparer, reports its text and tests the article again; a later attempt sets the stop
// flag and reports "<deletion phrase> numéro N", or "<refusal phrase> numéro N" when the service
// refuses the deletion (the article then stays).
//
//   constexpr TSuppressionParService cSuppressionPartie{
//       u"Suppression de la PartieDeClasse", u"Suppression impossible pour la PartieDeClasse",
//       [](Cardinal N) { return AppelGarde(&GetServicePartieDeClasse, [&](IServicePartieDeClasse& S) {
//                          S.Supprimer(N, true); }); }};
#pragma once

#include "core/base/Format.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// The step every such frame takes: the first correction of an article repairs it (AReparer, the
// report's text, none when empty) and tests it again (AReparer may clear Retester); a later one
// sets the stop flag and deletes it (ASupprimer, the report's text).
template <class FReparer, class FSupprimer>
void CorrigerReparationSinonSuppression(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur,
                                        FReparer&& AReparer, FSupprimer&& ASupprimer) {
  AErreur = nullptr;
  if (AOptions.NombreCorrections == 1) {
    AOptions.Retester = true;
    const String Texte = AReparer();
    if (!Texte.empty()) AErreur = NouvelleErreur(Texte);
    return;
  }
  AOptions.SetArret(true);
  AErreur = NouvelleErreur(ASupprimer());
}

struct TSuppressionParService {
  const char16_t* Phrase;
  const char16_t* Refus;
  // True when the service deleted the article.
  bool (*Supprimer)(Cardinal ANumero);
};

class TVerificationArticleDorReparationSinonSuppression : public TVerificationArticleDor {
 public:
  explicit TVerificationArticleDorReparationSinonSuppression(const TSuppressionParService& ASuppression)
      : FSuppression(ASuppression) {}
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    CorrigerReparationSinonSuppression(
        AOptions, AErreur, [&] { return Reparer(ANumeroArticle); },
        [&] {
          const bool Fait = FSuppression.Supprimer(ANumeroArticle);
          return Format(u"%s numéro %d", {Fait ? FSuppression.Phrase : FSuppression.Refus, ANumeroArticle});
        });
  }

 protected:
  // Repairs the article (refusals caught); the report's text.
  virtual String Reparer(Cardinal ANumeroArticle) = 0;

 private:
  const TSuppressionParService& FSuppression;
};

// The first free name among ANom, ANom_1 ... ANom_<ADernier - 1>, else ANom_<ADernier> untested.
inline String NomLibreVerification(const String& ANom, Integer ADernier, const std::function<bool(const String&)>& AEstPris) {
  if (!AEstPris(ANom)) return ANom;
  for (Integer I = 1; I < ADernier; ++I) {
    const String S = ANom + u"_" + IntToStr(I);
    if (!AEstPris(S)) return S;
  }
  return ANom + u"_" + IntToStr(ADernier);
}

}  // namespace qv
