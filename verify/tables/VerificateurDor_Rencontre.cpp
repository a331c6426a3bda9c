/*
 * Verifies the family meetings: their references first, then the agreement between state and
 * place. EstPlacee splits the meetings between the two place checks, so a meeting is tested by one
 * of them and passed over by the other. Both corrections write 1440, the value the second check
 * demands, so a corrected meeting satisfies it.
 */
#include "verify/tables/VerificateurDor_Rencontre.h"

#include "core/base/Chaines.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// The minutes of one day: the place of a meeting without a place.
constexpr Cardinal CPlaceSansPlace = 1440;

// Handed to ParDefaut by address, so the built-in class is looked up in the base at hand. Without
// a class table it gives 0.
Cardinal ClasseVideRencontre(TBaseXiDor& ABase) {
  const TXiClasse* T = ABase.Table<TXiClasse>();
  return T ? T->NumeroClasseVide() : 0;
}

bool EstPlacee(const TypeRencontre& AR) { return AR.Etat == Impose || AR.Etat == Pose; }

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRencontre_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSessionRencontre"),
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroProfesseur"),
      ParDefaut(u"NumeroClasse", &ClasseVideRencontre),
  };
  return cCorrecteurs;
}

void TVerificateurRencontre::AjouterVerificateurs() {
  TVerificateurRencontre_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurPlaceDeRencontreSiPlace>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPlaceDeRencontreSiNonPlace>());
}

void TVerificateurPlaceDeRencontreSiPlace::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeRencontre R{};
  XiObj()->LireArticle(ANumero, &R);
  if (!EstPlacee(R)) return;
  // In 64 bits: a duration near the top of its range does not wrap.
  const uint64_t Fin = uint64_t{R.Place} + R.Duree;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiSessionRencontre* Sessions = Base ? Base->Table<TXiSessionRencontre>() : nullptr;
  // The end may touch the next hour but not pass it. A start at 590 gives (590 / 60 + 1) * 60 =
  // 600: a duration of 10 ends at 600 and passes, 15 ends at 605 and fails. This limit is skipped
  // when the session does not exist.
  const bool DepasseFinDHeure =
      Sessions && Sessions->ArticleExiste(R.NumeroSessionRencontre) && (uint64_t{R.Place} / 60 + 1) * 60 < Fin;
  // The first test is not covered by the second: place 1440 with duration 0 ends at 1440, which is
  // not past the day, yet it is no valid start.
  if (R.Place >= CPlaceSansPlace || Fin > CPlaceSansPlace || DepasseFinDHeure)
    AErreur = NouvelleErreur(u"Place incorrecte pour la rencontre placée numéro " + IntToStr(ANumero));
}

void TVerificateurPlaceDeRencontreSiPlace::CorrigerArticle(void* AArticle) {
  auto& R = *static_cast<TypeRencontre*>(AArticle);
  // The state must change along with the place: a meeting still placed at 1440 would fail this
  // same check again.
  R.Etat = APoser;
  R.Place = CPlaceSansPlace;
}

void TVerificateurPlaceDeRencontreSiNonPlace::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeRencontre R{};
  XiObj()->LireArticle(ANumero, &R);
  if (!EstPlacee(R) && R.Place != CPlaceSansPlace)
    AErreur = NouvelleErreur(u"Place incorrecte pour la rencontre non placée numéro " + IntToStr(ANumero));
}

void TVerificateurPlaceDeRencontreSiNonPlace::CorrigerArticle(void* AArticle) {
  static_cast<TypeRencontre*>(AArticle)->Place = CPlaceSansPlace;
}

QV_VERIFICATEUR_TABLE(TVerificateurRencontre, TXiRencontre)

}  // namespace qv
