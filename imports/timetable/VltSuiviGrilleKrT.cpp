#include "imports/timetable/VltSuiviGrilleKrT.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/objets/Calendrier.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltImportCoursKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/life/VltAbsenceEleve.h"
#include "school/services/life/VltPassageInfirmerie.h"
#include "school/services/life/VltPunition.h"
#include "school/services/life/VltRetard.h"
#include "school/services/teaching/VltCours.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"

namespace qv {

namespace {

const TParametresGrille* GrilleSuivi() {
  const TBaseXiDor* B = BaseXiDorAppelsGardes();
  return B ? B->Parametres<TParametresGrille>() : nullptr;
}
const TParametresAnnee* AnneeSuivi() {
  const TBaseXiDor* B = BaseXiDorAppelsGardes();
  return B ? B->Parametres<TParametresAnnee>() : nullptr;
}

bool EstAutomatiqueSuivi(Byte AGenre) {
  return AGenre == cGenreImportMAJAutoCoursKRT || AGenre == cGenreImportMAJAutoCoursZQ;
}

// The long name of the grid's day of that index.
String NomJourGrille(const TParametresGrille& AGrille, Integer AIndice) {
  return TMethodesCalendrier::JourSemaineToStr(AGrille.JourSemaineDeIndiceGrille(AIndice), true);
}

// Every row of a base table, by number, copied first so that the walk may change the table.
template <class T>
std::vector<std::pair<Cardinal, typename T::TEnregistrement>> LignesSuivi(const T* ATable) {
  std::vector<std::pair<Cardinal, typename T::TEnregistrement>> R;
  if (!ATable) return R;
  TypeParcoursXi Parcours;
  ATable->InitialiserParcours(Parcours);
  typename T::TEnregistrement L;
  while (ATable->SuivantEtLire(Parcours, L)) R.emplace_back(Parcours.FNumero, L);
  return R;
}

// A place shifted as an end, and whether it stays in its day (a day of APlacesParJour places).
bool DecalerDansLeJour(Cardinal APlace, Integer AEcart, Integer APlacesParJour, Cardinal& ANouvelle) {
  const Integer Ancienne = static_cast<Integer>(APlace);
  const Integer Nouvelle = DecalerPlaceKrT(Ancienne, AEcart, APlacesParJour, true);
  if (Nouvelle < 0 || Nouvelle / APlacesParJour != Ancienne / APlacesParJour) return false;
  ANouvelle = static_cast<Cardinal>(Nouvelle);
  return true;
}

}  // namespace

TypeGrilleSauveeKrT GrilleCouranteKrT() {
  TypeGrilleSauveeKrT R;
  if (const TParametresGrille* G = GrilleSuivi()) {
    R.PlacesParJour = G->PlacesParJour();
    R.MinutesParPlace = G->MinutesParPlace();
    R.JoursOuvres = G->GetJoursOuvres();
  }
  return R;
}

bool PremierJourSemaineDiffereKrT(const TContexteImportKrT& AContexte) {
  const TParametresGrille* G = GrilleSuivi();
  return G && AContexte.PremierJourSemaineKrT != 0 &&
         static_cast<Cardinal>(AContexte.PremierJourSemaineKrT) != G->GetPremierJourSemaine();
}

String QuestionPremierJourSemaineKrT(Byte AGenre) {
  const String Produit = AGenre == cGenreImportRecuperationZQ ? u"ZELMORANTIQUE" : u"KRT";
  return u"Le premier jour de la semaine dans la base " + Produit + u" diffère de celui de VELTRAC." + u" " +
         u"Confirmez-vous l'import ?";
}

std::vector<Integer> JoursDevenusNonOuvresKrT(const TypeJoursOuvres& ASauves) {
  std::vector<Integer> R;
  const TParametresGrille* G = GrilleSuivi();
  if (!G) return R;
  for (Integer I = 0; I < 7; ++I)
    if (ASauves[static_cast<std::size_t>(I)] && !G->GetJoursOuvres()[static_cast<std::size_t>(I)]) R.push_back(I);
  return R;
}

String QuestionJoursNonOuvresKrT(const std::vector<Integer>& AJours) {
  const TParametresGrille* G = GrilleSuivi();
  String Liste;
  for (const Integer J : AJours) {
    Liste += Liste.empty() ? String(u"Le") + u" " : String(u", ");
    if (G) Liste += NomJourGrille(*G, J);
  }
  return Liste + u" " +
         (AJours.size() == 1 ? u"est désormais non ouvré, souhaitez vous poursuivre l'import ?"
                             : u"sont désormais non ouvrés souhaitez vous poursuivre l'import ?");
}

void DecalerRetardsEtPunitionsKrT(Integer AEcart) {
  const TBaseXiDor* B = BaseXiDorAppelsGardes();
  const TParametresGrille* G = GrilleSuivi();
  if (!B || !G || AEcart == 0 || G->PlacesParJour() <= 0) return;
  const Integer P = G->PlacesParJour();
  for (const auto& [N, R] : LignesSuivi(B->ChercherTable<TXiRetard>())) {
    Cardinal Place = 0;
    if (!DecalerDansLeJour(R.Place, AEcart, P, Place)) SupprimerRetard(N);
    else if (Place != R.Place) ModifierPlaceRetard(N, Place);
  }
  const TXiPunition* Punitions = B->ChercherTable<TXiPunition>();
  for (const auto& [N, R] : LignesSuivi(Punitions)) {
    if (Punitions->GetGenrePunition(N) != GP_ExclusionCours) continue;
    Cardinal Place = 0;
    if (!DecalerDansLeJour(R.PlaceExclusion, AEcart, P, Place)) SupprimerPunition(N);
    else if (Place != R.PlaceExclusion) ModifierPlaceExclusionPunition(N, Place);
  }
  for (const auto& [N, R] : LignesSuivi(B->ChercherTable<TXiProgrammationPunition>())) {
    if (R.PlaceExecution == 0) continue;
    const Integer Nouvelle = std::clamp<Integer>(static_cast<Integer>(R.PlaceExecution) + AEcart, 0, P + 1);
    if (static_cast<Cardinal>(Nouvelle) != R.PlaceExecution)
      ModifierPlaceExecutionProgrammation(N, static_cast<Cardinal>(Nouvelle));
  }
}

void ConvertirVieScolaireNouvelleGrille(Integer AAnciennesPlacesParJour, Integer AAncienneMinutesParPlace) {
  if (AAnciennesPlacesParJour <= 0 || AAncienneMinutesParPlace <= 0) return;
  ConvertirPlacesAbsences(AAnciennesPlacesParJour, AAncienneMinutesParPlace);
  ConvertirPlacesRetards(AAnciennesPlacesParJour, AAncienneMinutesParPlace);
  AdapterPlacesExclusion(static_cast<Cardinal>(AAnciennesPlacesParJour), static_cast<Cardinal>(AAncienneMinutesParPlace));
  AdapterPlacesExecution(static_cast<Cardinal>(AAnciennesPlacesParJour), static_cast<Cardinal>(AAncienneMinutesParPlace));
  CorrigerHeuresPassagesInfirmerie();
}

void ConvertirVieScolaireJoursOuvres() {
  ConvertirAbsencesSuivantJoursOuvresEtFeries(false);
  ConvertirRetardsSuivantJoursOuvresEtFeries();
  AppelGarde(&GetServiceAbsenceInternat, [](IServiceAbsenceInternat& S) { S.ConvertirSuivantJoursOuvresEtFeries(); });
}

std::vector<TypeDemiJourneeCoursKrT> DemiJourneesLibresAvecCoursKrT(String& AListe) {
  std::vector<TypeDemiJourneeCoursKrT> R;
  AListe.clear();
  const TParametresGrille* G = GrilleSuivi();
  if (!G) return R;
  Integer Rang = 0;
  for (Integer I = 0; I < 7; ++I) {
    if (!G->GetJoursOuvres()[static_cast<std::size_t>(I)]) continue;
    for (const auto& [DemiJournee, Texte] : {std::pair{Matin, u" matin"}, std::pair{ApresMidi, u" après midi"}})
      if (G->GetJoursLibres()[DemiJournee][static_cast<std::size_t>(Rang)] && ExisteCoursSurPlacesJour(Rang, DemiJournee)) {
        AListe += u"\n" + NomJourGrille(*G, I) + Texte;
        R.push_back({DemiJournee, Rang});
      }
    ++Rang;
  }
  return R;
}

String MessageDemiJourneesKrT(const String& AListe, std::size_t ANombre) {
  const bool Une = ANombre == 1;
  return String(Une ? u"Des cours ont été importés sur la demi journée du :"
                    : u"Des cours ont été importés sur les demi-journées du :") +
         u" " + AListe + u"\n" +
         (Une ? u"Celle ci est désormais considérée comme ouvrée." : u"Celles ci sont désormais considérées comme ouvrées");
}

void AppliquerPremierJourSemaineKrT(const TContexteImportKrT& AContexte) {
  if (!PremierJourSemaineDiffereKrT(AContexte)) return;
  const Cardinal Premier = static_cast<Cardinal>(AContexte.PremierJourSemaineKrT);
  AppelGarde(&GetServiceParametresGrille, [&](IServiceParametresGrille& S) { S.ModifierPremierJourSemaine(Premier, false); });
  const TParametresAnnee* A = AnneeSuivi();
  const TParametresGrille* G = GrilleSuivi();
  if (!A || !G) return;
  const TDateTime PremiereBase = A->GetPremiereDate(), DerniereBase = A->GetDerniereDate();
  TDateTime Premiere = PremiereBase, Derniere = DerniereBase;
  bool Forcer = true;
  if (AContexte.PremiereDateKrT != 0 && std::floor(AContexte.PremiereDateKrT) != std::floor(PremiereBase)) {
    Premiere = AContexte.PremiereDateKrT;
    Forcer = false;
    if (AContexte.DebutPremiereSemaineKrT + 363 >= DerniereBase) Derniere = DerniereBase;
    else if (AContexte.DerniereDateKrT != 0) Derniere = AContexte.DerniereDateKrT;
    else Derniere = G->DebutSemaine(PremiereBase) + 363;
  }
  AppelGarde(&GetServiceParametresAnnee,
             [&](IServiceParametresAnnee& S) { S.ModifierPremiereEtDerniereDate(Premiere, Derniere, Forcer); });
  VerifierPourAnneeJourFerie();
}

void SuivreGrilleApresImportCoursKrT(TContexteImportKrT& AContexte, const TypeGrilleSauveeKrT& AGrilleSauvee,
                                     Integer AJoursFermes, Integer ASemainesEcart) {
  if (const TParametresGrille* G = GrilleSuivi();
      G && (G->PlacesParJour() != AGrilleSauvee.PlacesParJour || G->MinutesParPlace() != AGrilleSauvee.MinutesParPlace))
    ConvertirVieScolaireNouvelleGrille(AGrilleSauvee.PlacesParJour, AGrilleSauvee.MinutesParPlace);
  if (AJoursFermes != 0) ConvertirVieScolaireJoursOuvres();
  String Liste;
  const std::vector<TypeDemiJourneeCoursKrT> DemiJournees = DemiJourneesLibresAvecCoursKrT(Liste);
  if (!DemiJournees.empty() && !EstAutomatiqueSuivi(AContexte.Genre))
    AContexte.Informer(MessageDemiJourneesKrT(Liste, DemiJournees.size()));
  for (const TypeDemiJourneeCoursKrT& D : DemiJournees)
    AppelGarde(&GetServiceParametresGrille, [&](IServiceParametresGrille& S) {
      S.ModifierJoursLibres(D.DemiJournee, static_cast<Cardinal>(D.Jour), false);
    });
  // The school life follows a day that now starts at another time.
  if (const TypeLibellesHoraire& Sauves = AContexte.LibellesHorairesSauves[H_Debut]; !Sauves.empty()) {
    const TBaseXiDor* B = BaseXiDorAppelsGardes();
    const TParametresLibelle* L = B ? B->Parametres<TParametresLibelle>() : nullptr;
    const TDateTime Ancienne = Sauves.front().Heure, Nouvelle = L ? L->GetHeure(H_Debut, 0) : Ancienne;
    if (std::lround(Ancienne * 1440) != std::lround(Nouvelle * 1440)) DecalerPlacesVieScolaireKrT(Ancienne, Nouvelle);
  }
  RecalculerVolumesHorairesServices();
  if (ASemainesEcart == 0) AppliquerPremierJourSemaineKrT(AContexte);
}

}  // namespace qv
