/*
 * Compares three fields of a week alternation with values worked out from other data: the
 * numerator is capped by the year's number of weeks, the weeks come from the relations to calendar
 * periods, and the frequency choice from the origin and the link to the whole year. Each check
 * keeps what Tester found in a member that its correction reads afterwards, so the two must run in
 * turn on the same article.
 */
#include "verify/tables/VerificateurDor_Alternance.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

TypeAlternance LireAlternance(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeAlternance A{};
  AXi->LireArticle(ANumero, &A);
  return A;
}

const TXiRelationAlternancePeriodeCalendrierCalendrier* Relations(TBaseXiDor* ABase) {
  return ABase ? ABase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>() : nullptr;
}

// The choice an alternation of that origin should have.
TypeChoixFrequencePlace ChoixAttendu(TypeOrigineCreationAlternance AOrigine, bool ALieeAAnnee) {
  // Without the link to the whole year the origin no longer counts: OCA_Pre_Q gives QZ1 and QZ2
  // when linked, H when not.
  if (!ALieeAAnnee) return TypeChoixFrequencePlace{H};
  switch (AOrigine) {
    case OCA_Pre_Q: return TypeChoixFrequencePlace{QZ1, QZ2};
    case OCA_Pre_Q1: return TypeChoixFrequencePlace{QZ1};
    case OCA_Pre_Q2: return TypeChoixFrequencePlace{QZ2};
    default: return TypeChoixFrequencePlace{H};
  }
}

// Lists the choice for the error text in the fixed order H, Qz1, Qz2: both fortnights give
// [Qz1,Qz2], an empty choice gives [].
String TexteChoix(TypeChoixFrequencePlace AChoix) {
  String R;
  for (const auto& [F, Nom] : {std::pair{H, u"H"}, std::pair{QZ1, u"Qz1"}, std::pair{QZ2, u"Qz2"}}) {
    if (!AChoix.Contient(F)) continue;
    if (!R.empty()) R += u",";
    R += Nom;
  }
  return u"[" + R + u"]";
}

}  // namespace

void TVerificateurAlternance::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNumerateurAlternance>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineAlternance>());
  AjouterVerificationArticle(std::make_unique<TVerificateurChoixFrequenceAlternance>());
}

void TVerificateurNumerateurAlternance::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  // Without the year's parameters there is no limit to compare with, so nothing is reported.
  if (!Annee) return;
  FNombreSemaines = Annee->GetNombreSemaines();
  // A numerator equal to the limit passes: in a year of 52 weeks, 53 is reported and brought back
  // to 52.
  if (LireAlternance(XiObj(), ANumero).Numerateur > FNombreSemaines)
    AErreur = NouvelleErreur(u"Numérateur incorrect pour l'alternance numéro " + IntToStr(ANumero));
}

void TVerificateurNumerateurAlternance::CorrigerArticle(void* AArticle) {
  static_cast<TypeAlternance*>(AArticle)->Numerateur = FNombreSemaines;
}

void TVerificateurDomaineAlternance::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeAlternance A = LireAlternance(XiObj(), ANumero);
  const auto* R = Relations(GetBaseXiDor());
  // An alternation without code is expected to have no weeks, whatever its relations say.
  FDomaineAlternance = A.Code.empty() || !R ? TypeDomaine() : R->DomaineDAlternance(ANumero);
  if (A.DomaineAlternance == FDomaineAlternance) return;
  const TStringReprDomaine& Repr = TStringReprDomaine::Instance();
  AErreur = NouvelleErreur(Format(u"Domaine incorrect pour l'alternance %d\r\ncode : %s, dom : %s, domaine attendu : %s",
                                  {ANumero, A.Code, Repr.ToStringRepr(&A.DomaineAlternance),
                                   Repr.ToStringRepr(&FDomaineAlternance)}));
}

void TVerificateurDomaineAlternance::CorrigerArticle(void* AArticle) {
  static_cast<TypeAlternance*>(AArticle)->DomaineAlternance = FDomaineAlternance;
}

void TVerificateurChoixFrequenceAlternance::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeAlternance A = LireAlternance(XiObj(), ANumero);
  // Other origins skip the lookup below; the value does not matter to them, as ChoixAttendu gives
  // H either way.
  FAlternanceLieeAAnnee = true;
  if (A.OrigineCreation == OCA_Pre_Q || A.OrigineCreation == OCA_Pre_Q1 || A.OrigineCreation == OCA_Pre_Q2) {
    TBaseXiDor* Base = GetBaseXiDor();
    const auto* R = Relations(Base);
    const TXiPeriodeCalendrier* Periodes = Base ? Base->Table<TXiPeriodeCalendrier>() : nullptr;
    // The last argument, 0, asks for the relation without calendar; a result of 0 means that none
    // was found, and the expected choice becomes H.
    FAlternanceLieeAAnnee = R && Periodes && R->ChercherRelation(ANumero, Periodes->NumeroPeriodeAnneeComplete(), 0) != 0;
  }
  const TypeChoixFrequencePlace Attendu = ChoixAttendu(A.OrigineCreation, FAlternanceLieeAAnnee);
  if (A.ChoixFrequence == Attendu) return;
  AErreur = NouvelleErreur(
      Format(u"Frequence incorrecte pour l'alternance %d\r\n  code : %s, choixfrequence : %s - choix calculé : %s",
             {ANumero, A.Code, TexteChoix(A.ChoixFrequence), TexteChoix(Attendu)}));
}

bool TVerificateurChoixFrequenceAlternance::CorrigerArticleNumero(void* AArticle, Cardinal) {
  auto& A = *static_cast<TypeAlternance*>(AArticle);
  // Worked out from the record being corrected, by the same function as in the test, so that the
  // value written is the one Tester expects.
  A.ChoixFrequence = ChoixAttendu(A.OrigineCreation, FAlternanceLieeAAnnee);
  return true;
}

QV_VERIFICATEUR_TABLE(TVerificateurAlternance, TXiAlternance)

}  // namespace qv
