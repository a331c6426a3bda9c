/*
 * Reads the lateness tables directly and writes through guarded service calls, the thin wrappers
 * grouped at the end. A lateness is located by its place, a single number equal to the day times
 * the places per day plus the position in that day; dates, hour labels and the move to a new grid
 * all derive from it. A stored place therefore has a meaning only with the grid it was written
 * for. ConvertirPlacesRetards takes the old grid from its arguments and the new one from the
 * current parameters, so the new grid must be in force before it is called. The limits of the day
 * come from another table, the absence sequences, and depend on the order of its index.
 */
#include "school/services/life/VltRetard.h"

#include <cmath>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/VltSuiviAbsenceRetard.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/life/I_ServiceRetard.h"
#include "school/services/life/ServiceSequenceAbsence.interface.h"
#include "school/services/life/I_ServiceSuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"

namespace qv {

QV_RESOURCESTRING(SRetardMinutes, u"min")

namespace {

TXiRetard* Retards(Integer ABase = -1) { return TableCourante<TXiRetard>(ABase); }
const TRequetesPlaces* Places() { return RequetesCourantes<TRequetesPlaces>(); }

TypeRetard LireRetard(Cardinal ANumero) {
  TXiRetard* T = Retards();
  // A missing table raises the same exception as a missing lateness, so the label methods have no
  // null table to handle.
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  return T->Lire(ANumero);
}

const TParametresGrille* Grille() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Parametres<TParametresGrille>() : nullptr;
}

}  // namespace

Cardinal TRetard::GetArticleNumero(Integer A_IBase, const TypeRetard& ARetard) {
  const TXiRetard* T = Retards(A_IBase);
  if (!T) return 0;
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexElevePlace, ARetard, 2, P);
  if (!T->Suivant(P)) return 0;
  const TypeRetard& R = T->ArticleParcours(P)->FContenu;
  // The article reached is compared with the key before its number is answered: one of another
  // student or place gives 0. Only these two fields of ARetard are compared, which is why callers
  // can pass a record with nothing else filled in.
  return R.NumeroEleve == ARetard.NumeroEleve && R.Place == ARetard.Place ? P.FNumero : 0;
}

TCardinalDynArray TRetard::ListeRetardsDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray L;
  const TXiRetard* T = Retards();
  const TRequetesPlaces* P = Places();
  if (!T || !P) return L;
  for (const Cardinal N : T->GetListeRetardsDEleve(ANumeroEleve)) {
    const Cardinal Place = T->Lire(N).Place;
    // DateDePlace takes a signed Integer; a larger place would turn negative in the cast, so it is
    // left out of the list.
    if (Place > Cardinal(std::numeric_limits<Integer>::max())) continue;
    const TDateTime D = P->DateDePlace(Integer(Place));
    // The start is cut to its day while the end is compared as given: a start of 3 March 14:00
    // takes in everything from 3 March 00:00.
    if (D >= DateOf(ADateDebut) && D <= ADateFin) L.push_back(N);
  }
  return L;
}

TCardinalDynArray TRetard::ListeRetardsDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                            Cardinal APlaceFin) {
  TCardinalDynArray L;
  // Compares raw places without going through dates, so both bounds must be places of the current
  // grid. A start past the end gives an empty list.
  if (const TXiRetard* T = Retards())
    for (const Cardinal N : T->GetListeRetardsDEleve(ANumeroEleve))
      if (T->Lire(N).Place >= APlaceDebut && T->Lire(N).Place <= APlaceFin) L.push_back(N);
  return L;
}

Integer TRetard::NombreDeRetardDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  // Counts through the list itself, so the bounds and the places left out are the same; a missing
  // table gives 0.
  return Integer(ListeRetardsDEleve(ANumeroEleve, ADateDebut, ADateFin).size());
}

String TRetard::StrDate(Cardinal ANumero, bool AAvecNomDuJour) {
  const TypeRetard R = LireRetard(ANumero);
  const TRequetesPlaces* P = Places();
  if (!P || R.Place > Cardinal(std::numeric_limits<Integer>::max())) return {};
  const TDateTime D = P->DateDePlace(Integer(R.Place));
  static const char16_t* const Jours[] = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};
  const Int64 Jours1899 = Int64(std::floor(D));  // 1899-12-30 was a Saturday
  // Day 0 is a Saturday and the names start at Sunday, hence the shift by one: day 0 gives index
  // 6, samedi, and day 2 gives index 1, lundi. The second modulo is for dates before day 0, where
  // the C++ remainder is negative: day -1 gives -2, then 5, vendredi.
  const String Jour = AAvecNomDuJour ? String(Jours[((Jours1899 - 1) % 7 + 7) % 7]) + u" " : String();
  return Jour + JourMois(D);
}

String TRetard::StrHeure(Cardinal ANumero) {
  const TypeRetard R = LireRetard(ANumero);
  const TParametresGrille* G = Grille();
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresLibelle* L = B ? B->Parametres<TParametresLibelle>() : nullptr;
  // The test on the places per day also protects the modulo below from a division by zero.
  if (!G || !L || G->PlacesParJour() <= 0) return {};
  // The remainder is the position in the day: with 20 places per day, place 45 is in day 2 at
  // position 5, and the label is that of boundary 5.
  return L->GetLibelleBornePlace(R.Place % Cardinal(G->PlacesParJour()));
}

String TRetard::StrDuree(Cardinal ANumero) {
  const TypeRetard R = LireRetard(ANumero);
  return R.Duree == 0 ? String(u"-") : IntToStr(Int64(R.Duree)) + u" " + Texte(SRetardMinutes);
}

bool ParcourirRetards(const std::function<bool(void* AData)>& ARappel, void* AData) {
  return ParcourirTableCourante<TXiRetard>(ARappel, AData);
}

bool RetardDeLEleveCourantALaPlace(Cardinal APlace) {
  TXiRetard* T = Retards();
  const Cardinal E = NumeroCourant<TXiEleve>();
  if (!T) return false;
  TypeRetard Cle{};
  Cle.NumeroEleve = E;
  Cle.Place = APlace;
  const Cardinal N = TRetard::GetArticleNumero(Cle);
  // The cursor moves only when a lateness was found; otherwise it stays on the article it was on.
  return N != 0 && T->Courant().Acceder(N);
}

Cardinal NumeroRetardDEleveALaPlace(Cardinal ANumeroEleve, Cardinal APlace) {
  TypeRetard Cle{};
  Cle.NumeroEleve = ANumeroEleve;
  Cle.Place = APlace;
  return TRetard::GetArticleNumero(Cle);
}

namespace {

// The lateness deleted and created again at its new place with all its fields, its follow-ups
// attached to the new one, in one nested level: all of it, or nothing (journalled).
void RecreerRetardAvecSuivis(Cardinal ANumero, const TypeRetard& AAncien, const TypeRetard& ANouveau) {
  const bool Fait = AppelGardeDansNiveau([&](TBaseXiDor& B) {
    // The follow-ups are read before the deletion because they are found by the old number, which
    // the next step removes.
    std::vector<TypeSuiviAbsenceRetard> Gardes = LireSuivisDElement(B, GAR_Retard, ANumero);
    const TRef<IServiceRetard> Service = GetServiceRetard(B.Services());
    Service->Supprimer(ANumero);
    Cardinal Nouveau = 0;
    Service->Creer(ANouveau.NumeroEleve, ANouveau.Place, ANouveau.NumeroMotif, ANouveau.Duree,
                   ANouveau.NumeroProfesseur, Nouveau);
    // Raising here undoes the deletion above as well; merely going on would lose the lateness.
    if (Nouveau == 0) throw Exception(u"Retard non recréé");
    // Creer takes only five of the fields; this call gives the new article the rest of the record.
    Service->Modifier(Nouveau, ANouveau);
    // The kept follow-ups are attached under the new number, the old one no longer designating
    // anything.
    RemplacerSuivisDElement(B, GAR_Retard, Nouveau, std::move(Gardes));
    return true;
  });
  if (!Fait)
    AjouterEvenementSiPublie(u"Base", u"Information",
                             u"Retard laissé sur l'ancienne grille : RETARD " + IntToStr(Int64(AAncien.Ident)),
                             u"élève " + IntToStr(Int64(AAncien.NumeroEleve)) + u", place " + IntToStr(Int64(AAncien.Place)),
                             1);
}

}  // namespace

void ConvertirPlacesRetards(Integer AAncienNbPlacesParJour, Integer AAncienneDureePlace) {
  const TParametresGrille* G = Grille();
  TXiRetard* T = Retards();
  // Both old values are divisors or factors below, so a zero or negative one leaves every lateness
  // where it is, as does an invalid current grid on the next test.
  if (!G || !T || AAncienNbPlacesParJour <= 0 || AAncienneDureePlace <= 0) return;
  // All four values are widened to Int64 so that the products and the divisions are signed and
  // don't overflow on 32 bits.
  const Int64 N = G->PlacesParJour(), M = G->MinutesParPlace(), N0 = AAncienNbPlacesParJour, M0 = AAncienneDureePlace;
  if (N <= 0 || M <= 0) return;
  for (const Cardinal Numero : T->ListeNumeros()) {
    // The loop itself deletes and recreates articles, so a number is checked before it is read.
    if (!T->ArticleExiste(Numero)) continue;
    const TypeRetard R = T->Lire(Numero);
    // Splits the old place into its day and its minutes since the start of that day: with 10
    // places of 60 minutes, place 23 is day 2, minute 180.
    const Int64 Jour = R.Place / N0, m = M0 * (R.Place % N0);
    // N * M is the length of the new day in minutes. A lateness at or past it has no place there,
    // and converting it anyway would put it among the next day's places.
    if (m >= N * M) {
      SupprimerRetard(Numero);
      continue;
    }
    TypeRetard Nouveau = R;
    // Rounds down to the new place that contains the minute: minute 180 of day 2, in 20 places of
    // 30 minutes, gives 6 + 2 * 20 = 46. The test above keeps m / M below N, so the day never
    // changes. With longer new places, two old ones can give the same result.
    Nouveau.Place = Cardinal(m / M + Jour * N);
    // The simple move keeps the article's number; recreating it changes the number, so it is only
    // the fallback when the service refuses.
    if (!ModifierPlaceRetard(Numero, Nouveau.Place)) RecreerRetardAvecSuivis(Numero, R, Nouveau);
  }
}

// The day's limits.

namespace {

// The sequences by kind, then start.
std::vector<TypeSequenceAbsence> SequencesParGenre() {
  std::vector<TypeSequenceAbsence> L;
  const TXiSequenceAbsence* T = TableCourante<TXiSequenceAbsence>();
  if (!T) return L;
  TypeParcoursXi P;
  // The limits below depend on this index order: they look at the front, stop early or keep the
  // last one met, without sorting.
  T->InitialiserParcoursIndex(T->FIndexGenreDebut, P);
  while (T->Suivant(P)) L.push_back(T->ArticleParcours(P)->FContenu);
  return L;
}

}  // namespace

TDateTime HeureDebutPremiereSequenceMatin() {
  const std::vector<TypeSequenceAbsence> L = SequencesParGenre();
  // Only the first sequence is examined, which works as long as the morning kind sorts first; any
  // other kind at the front gives 0.
  return !L.empty() && L.front().GenreSequence == SeqMatin ? L.front().HeureDebutSequence : 0;
}

TDateTime HeureFinDerniereSequenceMatin() {
  TDateTime R = 0;
  for (const TypeSequenceAbsence& S : SequencesParGenre()) {
    if (S.GenreSequence != SeqMatin) break;
    // Keeps the end of the morning sequence that starts last, not the latest end: 8:00 to 12:00
    // followed by 9:00 to 11:00 gives 11:00.
    R = S.HeureFinSequence;
  }
  return R;
}

TDateTime HeureFinDerniereSequenceSoir() {
  TDateTime R = 0;
  // Runs through the whole list without stopping, since evening sequences can come after those of
  // other kinds; the one that starts last wins.
  for (const TypeSequenceAbsence& S : SequencesParGenre())
    if (S.GenreSequence == SeqSoir) R = S.HeureFinSequence;
  return R;
}

// Wrappers.

namespace {
// Binds the guarded call to the lateness service. Each use is a level of its own, so operations
// that must succeed or fail together belong in one AppelGardeDansNiveau, as in
// RecreerRetardAvecSuivis.
template <class F>
bool AppelRetards(F&& AOperation) {
  return AppelGarde(&GetServiceRetard, std::forward<F>(AOperation));
}
Cardinal RetardCourant() { return NumeroCourant<TXiRetard>(); }
}  // namespace

bool CreerRetardSurModele(const TypeRetard& ARetard, Cardinal& ANumeroCree) {
  Cardinal Cree = 0;
  const bool Fait = AppelRetards([&](IServiceRetard& S) { S.CreerSurModele(ARetard, Cree); });
  // A number assigned before the call failed designates nothing after the rollback, so it is
  // replaced by 0.
  ANumeroCree = Fait ? Cree : 0;
  return Fait;
}

Cardinal CreerRetard(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                     Cardinal ANumeroProfesseur) {
  Cardinal Cree = 0;
  const bool Fait =
      AppelRetards([&](IServiceRetard& S) { S.Creer(ANumeroEleve, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, Cree); });
  return Fait ? Cree : 0;
}

bool CreerRetardEtAcceder(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                          Cardinal ANumeroProfesseur) {
  // Unlike CreerRetard, which answers the number, this makes the new lateness current and answers
  // only whether that worked.
  return AppelGardeCreation<TXiRetard>(&GetServiceRetard, [&](IServiceRetard& S, Cardinal& N) {
    S.Creer(ANumeroEleve, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, N);
  });
}

bool ModifierRetard(Cardinal ANumero, const TypeRetard& ARetard) {
  return AppelRetards([&](IServiceRetard& S) { S.Modifier(ANumero, ARetard); });
}
bool ModifierRetardCourant(const TypeRetard& ARetard) { return ModifierRetard(RetardCourant(), ARetard); }
bool ModifierPlaceRetard(Cardinal ANumero, Cardinal APlace) {
  return AppelRetards([&](IServiceRetard& S) { S.ModifierPlace(ANumero, APlace); });
}
bool ModifierPlaceRetardCourant(Cardinal APlace) { return ModifierPlaceRetard(RetardCourant(), APlace); }
bool SupprimerRetard(Cardinal ANumero) {
  return AppelRetards([&](IServiceRetard& S) { S.Supprimer(ANumero); });
}
bool SupprimerRetardCourant() { return SupprimerRetard(RetardCourant()); }
bool SupprimerRetards(const TCardinalDynArray& ATableau) {
  // The service's result is handed back to the helper instead of being dropped, and the helper
  // supplies the table option.
  return AppelGardeTableau(&GetServiceRetard, ATableau,
                           [](IServiceRetard& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}
bool ConvertirRetardsSuivantJoursOuvresEtFeries() {
  return AppelRetards([](IServiceRetard& S) { S.ConvertirSuivantJoursOuvresEtFeries(); });
}

bool CreerAbsenceFormatGEPEtAcceder(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                                    TDateTime ADateHeureFin, Single ADjAjustees) {
  return AppelGardeCreation<TXiAbsenceFormatGEP>(&GetServiceAbsenceFormatGEP, [&](IServiceAbsenceFormatGEP& S, Cardinal& N) {
    S.CreerAbsence(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ADjAjustees, N);
  });
}

bool CreerRetardFormatGEPEtAcceder(Cardinal ANumeroEleve, Cardinal ANumeroMotif, Cardinal ANbRetards,
                                   TDateTime ADateHeureDebut, TDateTime ADateHeureFin) {
  // Imported latenesses go into the same table as imported absences, so both creations move the
  // same cursor, and SupprimerAbsenceFormatGEP deletes either by its number.
  return AppelGardeCreation<TXiAbsenceFormatGEP>(&GetServiceAbsenceFormatGEP, [&](IServiceAbsenceFormatGEP& S, Cardinal& N) {
    S.CreerRetard(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ANbRetards, N);
  });
}

bool SupprimerAbsenceFormatGEP(Cardinal ANumero) {
  return AppelGarde(&GetServiceAbsenceFormatGEP, [&](IServiceAbsenceFormatGEP& S) { S.Supprimer(ANumero); });
}
bool SupprimerAbsenceFormatGEPCourante() { return SupprimerAbsenceFormatGEP(NumeroCourant<TXiAbsenceFormatGEP>()); }

bool CreerSequenceAbsenceEtAcceder(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
                                   TypeGenreSequence AGenre) {
  // The hours are passed on as text, with no parsing or check here.
  return AppelGardeCreation<TXiSequenceAbsence>(&GetServiceSequenceAbsence, [&](IServiceSequenceAbsence& S, Cardinal& N) {
    S.Creer(ACodeSeq, AChaineHeureD, AChaineHeureF, AGenre, N);
  });
}

bool SupprimerToutesSequencesAbsence() {
  return AppelGardeToutes(&GetServiceSequenceAbsence,
                          [](IServiceSequenceAbsence& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

bool CreerSMSEnvoyeEtAcceder(const String& AVTSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                             const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                             TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                             const String& ATelDestinataire, Cardinal ANumeroDestinataire,
                             const String& ALibelleSMSType, Cardinal ANumeroSMSType, const String& ATexte,
                             TypeProduitMessage AProduitEnvoyeur) {
  Cardinal Cree = 0;
  const bool Fait = AppelGardeDansNiveau(
      [&](TBaseXiDor& B) {
        const TRef<IServiceSMSEnvoye> S = GetServiceSMSEnvoye(B.Services());
        // The service also reports errors through its result, which has to be tested: a call that
        // raises nothing can still have failed. A null service counts as a failure.
        return S && ResultatSansErreur(S->Creer(AVTSMID, ADateEnvoi, AGenreCible, ANomCible, ANomClasseCible,
                                                ANumeroCible, AGenreDestinataire, ANomDestinataire, ATelDestinataire,
                                                ANumeroDestinataire, ALibelleSMSType, ANumeroSMSType, ATexte,
                                                AProduitEnvoyeur, Cree));
      },
      true);
  TXiSMSEnvoye* T = TableCourante<TXiSMSEnvoye>();
  // The cursor is moved only after a successful call that gave a number, so a failed creation
  // leaves the current message unchanged.
  return Fait && T && Cree != 0 && T->Courant().Acceder(Cree);
}

bool SupprimerTousSMSEnvoyes() {
  return AppelGardeToutes(&GetServiceSMSEnvoye,
                          [](IServiceSMSEnvoye& S, TypeOptionOperationTableau O) { return S.SupprimerTous(O); });
}

}  // namespace qv
