/*
 * Keeps a working copy of the stored automatic-import settings and applies to it what each control
 * of the screen implies for the others, mainly when the next import falls due. The constructor
 * fills the copy, the Choisir methods and Activer change it in memory, and Valider alone writes it
 * to the base. Times come from Now() and are TDateTime values, counted in days. The free functions
 * choose texts by product and read the current base's record.
 */
#include "imports/timetable/ImportAutoKrT.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/Registre.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {

namespace {

constexpr TDateTime CUneHeure = 1.0 / 24;


}  // namespace

String NomValeurSessionImportAutoKrT(TypeImportAutomatique AProduit) {
  return AProduit == TI_ZQ ? u"Base ZQ" : u"Base KrT";
}

String MessageImportAutoKrT(TypeImportAutomatique AProduit) {
  return Texte(AProduit == TI_ZQ ? SMessageImportAutoZQ : SMessageImportAutoKrT);
}

String TitreActivationImportAutoKrT(TypeImportAutomatique AProduit) {
  return Texte(AProduit == TI_ZQ ? STitreActivationImportAutoZQ : STitreActivationImportAutoKrT);
}

std::array<String, 12> LibellesIntervallesImportAutoKrT() {
  std::array<String, 12> R;
  R[0] = Texte(SUneHeure);
  for (Integer N = 2; N <= 12; ++N) R[static_cast<size_t>(N - 1)] = IntToStr(N) + u" " + Texte(SHeures);
  return R;
}

String TexteHeureImportAutoKrT(TDateTime AHeure) {
  Word H = 0, M = 0, S = 0, Ms = 0;
  // A value that is no date (a hostile record) shows as midnight rather than raising.
  if (std::isfinite(AHeure) && std::fabs(AHeure) < 3e6) DecodeTime(AHeure, H, M, S, Ms);
  // Minutes are cut, not rounded: 08:59:40 shows as 08:59. The zeros above give 00:00 when
  // DecodeTime is skipped.
  return Format(u"%.2d:%.2d", {Integer(H), Integer(M)});
}

bool ImportAutoAutreProduitActif(const TypeParametresLectureAutoKrT& AStocke, TypeImportAutomatique AProduit) {
  return AStocke.FrequenceDActivation != FA_Aucune && AStocke.ImportAutomatiqueDe != AProduit;
}

TypeParametresLectureAutoKrT ParametresImportAutoKrTCourants() {
  const TBaseXiDor* Base = BaseXiDorAppelsGardes();
  const TParametresTachesAuto* Taches = Base ? Base->Parametres<TParametresTachesAuto>() : nullptr;
  return Taches ? Taches->GetParametresLectureAutoKrT() : TypeParametresLectureAutoKrT{};
}

TReglagesImportAutoKrT::TReglagesImportAutoKrT(TypeImportAutomatique AProduit, const TypeParametresLectureAutoKrT& AStocke,
                                               const String& ARepertoireSession)
    : FProduit(AProduit), FCopie(AStocke) {
  FActive = FCopie.FrequenceDActivation != FA_Aucune && FCopie.ImportAutomatiqueDe == FProduit;
  // The cast works because the frequencies are numbered like the buttons of ChoisirFrequence; a
  // new frequency must keep the two in step.
  FBouton = static_cast<Integer>(FCopie.FrequenceDActivation);
  // A folder stored for the other product is dropped too, even when the session value replacing it
  // is empty.
  if (FCopie.RepertoireDeLecture.empty() || FCopie.ImportAutomatiqueDe != FProduit)
    FCopie.RepertoireDeLecture = ARepertoireSession;
  Actualiser();
}

String TReglagesImportAutoKrT::TexteHeure() const { return TexteHeureImportAutoKrT(FCopie.HeureImport); }

Integer TReglagesImportAutoKrT::IndiceIntervalle() const {
  // The range check keeps the result a valid item of the twelve labels: 5 hours gives 4, while 0
  // or 40 gives 0.
  return FCopie.IntervalleDImport >= 1 && FCopie.IntervalleDImport <= 12 ? static_cast<Integer>(FCopie.IntervalleDImport) - 1
                                                                          : 0;
}

void TReglagesImportAutoKrT::Actualiser() {
  if (FCopie.HeureImport == 0) FCopie.HeureImport = Now();
}

void TReglagesImportAutoKrT::Activer(bool AActive) {
  FActive = AActive;
  if (AActive)
    ChoisirFrequence(1);
  else
    FCopie.FrequenceDActivation = FA_Aucune;
  Actualiser();
}

void TReglagesImportAutoKrT::ChoisirFrequence(Integer ABouton) {
  const TDateTime Maintenant = Now();
  switch (ABouton) {
    case 1:
      FCopie.FrequenceDActivation = FA_Jour;
      // One hour from now counted from this day's midnight: a day or more after 23:00.
      FCopie.HeureImport = (Maintenant + CUneHeure) - DateOf(Maintenant);
      // At 10:00 the hour is 11/24 and the next import is today at 11:00; at 23:30 it is 24.5/24,
      // about 1.0208, and the sum falls on tomorrow at 00:30.
      FCopie.DateTimeProchainImportAutoKrT = DateOf(Maintenant) + FCopie.HeureImport;
      break;
    case 2:
      FCopie.FrequenceDActivation = FA_NHeure;
      FCopie.IntervalleDImport = 1;
      FCopie.DateTimeProchainImportAutoKrT = Maintenant + CUneHeure;
      break;
    case 3:
      FCopie.FrequenceDActivation = FA_Permanente;
      // A date of 0 lies before any present time, so ImportAutomatiqueKrT finds its check due at
      // each call.
      FCopie.DateTimeProchainImportAutoKrT = 0;
      break;
    default:
      return;
  }
  FBouton = ABouton;
  Actualiser();
}

bool TReglagesImportAutoKrT::ChoisirIntervalle(Integer AHeures) {
  if (AHeures < 1 || AHeures > 12) return false;
  FCopie.IntervalleDImport = static_cast<Cardinal>(AHeures);
  // The next check imports at once.
  FCopie.DateTimeProchainImportAutoKrT = Now();
  Actualiser();
  return true;
}

void TReglagesImportAutoKrT::ChoisirHeure(TDateTime AHeure) {
  const TDateTime Heure = TimeOf(AHeure);
  // The comparison is on the whole value: a stored 1.0208 differs from the chosen 0.0208, so
  // picking the displayed 00:30 again still sets a new date.
  if (Heure == FCopie.HeureImport) return;
  const TDateTime Maintenant = Now();
  FCopie.HeureImport = Heure;
  // At 14:00, choosing 16:00 gives today at 16:00; choosing 09:00, or 14:00 exactly, gives
  // tomorrow.
  FCopie.DateTimeProchainImportAutoKrT =
      DateOf(Maintenant) + Heure > Maintenant ? DateOf(Maintenant) + Heure : DateOf(Maintenant) + 1 + Heure;
  Actualiser();
}

void TReglagesImportAutoKrT::ChoisirRepertoire(const String& ARepertoire) { FCopie.RepertoireDeLecture = String(Trim(ARepertoire)); }

bool TReglagesImportAutoKrT::Valider() {
  const TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base || !Base->Parametres<TParametresTachesAuto>()) return false;
  // Read again now, not taken from the opening: a field changed elsewhere since then differs from
  // the copy and receives the copy's value.
  const TypeParametresLectureAutoKrT Stocke = Base->Parametres<TParametresTachesAuto>()->GetParametresLectureAutoKrT();
  // One nested level: a refused change takes the ones before it with it.
  const bool Stockes = AppelGarde(&GetServiceParametresImportKrt, [&](IServiceParametresImportKrt& S) {
    if (FCopie.FrequenceDActivation != Stocke.FrequenceDActivation) S.ModifierFrequenceDActivation(FCopie.FrequenceDActivation);
    if (FCopie.HeureImport != Stocke.HeureImport) S.ModifierHeureImport(FCopie.HeureImport);
    if (FCopie.IntervalleDImport != Stocke.IntervalleDImport) S.ModifierIntervalleDImport(FCopie.IntervalleDImport);
    if (FCopie.RepertoireDeLecture != Stocke.RepertoireDeLecture) S.ModifierRepertoireDeLecture(FCopie.RepertoireDeLecture);
    if (FCopie.DateTimeProchainImportAutoKrT != Stocke.DateTimeProchainImportAutoKrT)
      S.ModifierDateTimeProchainImportAutoKrT(FCopie.DateTimeProchainImportAutoKrT);
    // FProduit is compared because the copy keeps the product it was opened with, which may be the
    // other one.
    if (FProduit != Stocke.ImportAutomatiqueDe) S.ModifierImportAutomatiqueDe(FProduit);
  });
  if (Stockes) EcrireValeurSession(NomValeurSessionImportAutoKrT(FProduit), FCopie.RepertoireDeLecture);
  return Stockes;
}

}  // namespace qv
