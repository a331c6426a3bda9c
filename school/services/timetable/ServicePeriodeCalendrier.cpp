/*
 * Manages the periods of the school calendars and keeps the alternances and courses that depend on
 * them in step. A period belongs to a calendar through link records, each joining an alternance, a
 * period and a calendar; a period without an alternance of its own is linked to the empty one.
 * Changing a link therefore cascades: old links go, the alternance's weeks are rewritten, and
 * courses with exactly those weeks change alternance. The operations build a TRoutinesPeriodes
 * over the service for the shared steps, and it calls back into the service. The larger operations
 * run in a transaction, so a failure midway does not leave links and courses out of step.
 */
#include "school/services/timetable/ServicePeriodeCalendrier.h"

#include <algorithm>

#include "core/base/EnsembleCardinal.h"
#include "core/objets/Calendrier.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "services/ServiceDeListe.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/services/timetable/ServicePeriodeCalendrierRoutines.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"

namespace qv {

namespace {

// Starting from ADomaine, the next weeks upwards, one at a time, until it holds AK open weeks
// (or reaches week 52).
TypeDomaine Etendu(TypeDomaine ADomaine, const TypeDomaine& AFermees, Integer AK) {
  // Closed weeks are included but not counted: from weeks 1 to 3 with week 3 closed and AK at 4,
  // weeks 4 and 5 are added, giving 1 to 5. Extension starts after the last week held, so gaps are
  // not filled.
  Integer Suivante = ADomaine.EstVide() ? 1 : ADomaine.DerniereSemaine() + 1;
  while ((ADomaine - AFermees).NombreSemaines() < AK && Suivante <= 52) ADomaine.Inclure(Suivante++);
  return ADomaine;
}

// ASinon lets an empty part of the year pass through the cut: the next part then starts where the
// empty one would have.
Integer Derniere(const TypeDomaine& A, Integer ASinon) { return A.EstVide() ? ASinon : A.DerniereSemaine(); }

String Nombre(Integer A) { return Utf8VersString(std::to_string(A)); }

}  // namespace

// Cuts weeks 1 to AD into three consecutive parts, AT1 and AT2 being numbers of open weeks. With
// AD 12, week 3 closed and 4 open weeks asked for each of the first two, the parts are 1 to 5, 6
// to 9 and 10 to 12.
std::array<TypeDomaine, 3> DecouperTrimestres(Integer AD, const TypeDomaine& AFermees, Integer AT1, Integer AT2) {
  const Integer f = (SemainesDe(1, AD) - AFermees).NombreSemaines();
  // When the two lengths would leave no open week for the third term, the open weeks are shared
  // out: 20 open weeks with 14 and 12 asked give 6 and 6, and the third keeps 8. After this line
  // the first two terms never need more open weeks than there are, so they stay within AD. Below 3
  // open weeks both lengths become 0 and the third term takes the whole span.
  if (f <= AT1 + AT2) AT1 = AT2 = f / 3;
  std::array<TypeDomaine, 3> T;
  // Starting one week short changes nothing in the result: weeks 1 to AT1 hold at most AT1 open
  // weeks, so Etendu adds that week in any case.
  T[0] = AT1 > 0 ? Etendu(SemainesDe(1, AT1 - 1), AFermees, AT1) : DomaineVide;
  const Integer Fin1 = Derniere(T[0], 0);
  T[1] = AT2 > 0 ? Etendu(SemainesDe(Fin1 + 1, Fin1 + AT2), AFermees, AT2) : DomaineVide;
  T[2] = SemainesDe(Derniere(T[1], Fin1) + 1, AD);
  return T;
}

std::array<TypeDomaine, 2> DecouperSemestres(Integer AD, const TypeDomaine& AFermees, Integer AS1) {
  const Integer f = (SemainesDe(1, AD) - AFermees).NombreSemaines();
  // As for the terms, a first semester that would take every open week is cut to half: 18 asked
  // for 15 open weeks gives 7, leaving 8. With a single open week the first part is empty and the
  // second takes all the weeks.
  if (AS1 >= f) AS1 = f / 2;
  std::array<TypeDomaine, 2> S;
  S[0] = AS1 > 0 ? Etendu(SemainesDe(1, AS1), AFermees, AS1) : DomaineVide;
  S[1] = SemainesDe(Derniere(S[0], 0) + 1, AD);
  return S;
}

// Frees ACode by giving the alternance that holds it a variant of the code not yet in use. Returns
// false, with nothing changed, when no letter gives a free code.
Boolean RenommerCodeAlternance(TBaseXi* ABase, Cardinal AAlternance, const String& ACode) {
  static constexpr char16_t Lettres[] = u"UVWXYZABCDEFGIJKLMNOPR";
  const auto* Alternances = TableDeBase<TXiAlternance>(ABase);
  // The view stops before the array's terminating zero, which a loop over the array itself would
  // try as a letter. H, Q, S and T, with which several codes of this file begin, are not among the
  // letters.
  for (const char16_t L : std::u16string_view(Lettres)) {
    String Candidat = ACode;
    // Short codes grow and longer ones keep their length: "T1" becomes "T1U", while "T12" becomes
    // "U12", the search for the first character always stopping at index 0.
    if (Candidat.size() <= 2) {
      Candidat += L;
    } else {
      const size_t I = Candidat.find(Candidat[0]);
      Candidat[I] = L;
    }
    if (Alternances->ChercherParCode(Candidat) != 0) continue;
    ModifierAlternanceSansProtection(ABase, AAlternance, [&](TypeAlternance& A) { A.Code = Candidat; });
    return true;
  }
  return false;
}

// ---- The routines the period operations share -------------------------------------------------

TRoutinesPeriodes::TRoutinesPeriodes(TServicePeriodeCalendrier* AService)
    : FService(AService),
      FBase(AService->BaseXi()),
      FListe(AService->ListeProxies()),
      FPeriodes(TableDeBase<TXiPeriodeCalendrier>(FBase)),
      FAlternances(TableDeBase<TXiAlternance>(FBase)),
      FCalendriers(TableDeBase<TXiCalendrier>(FBase)),
      FLiens(TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(FBase)),
      FCours(TableDeBase<TXiCours>(FBase)) {}

// The empty alternance is found by its origin, not by a code, so a change of its code does not
// matter here.
Cardinal TRoutinesPeriodes::Vide() const { return FAlternances->GetNumeroParOrigine(OCA_Vide); }

TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> TRoutinesPeriodes::Liens() const {
  return GetServiceRelationAlternancePeriodeCalendrierCalendrier(FListe);
}

TRef<IServiceAlternance> TRoutinesPeriodes::Alternances() const { return GetServiceAlternance(FListe); }

// Ranks are read from 1 until one has no calendar, so the ranks must follow each other without a
// gap: the calendars after a gap would be left out.
TCardinalDynArray TRoutinesPeriodes::CalendriersParRang() const {
  TCardinalDynArray R;
  for (Cardinal I = 1;; ++I) {
    const Cardinal C = FCalendriers->CalendrierDeRang(I);
    if (C == 0) return R;
    R.push_back(C);
  }
}

void TRoutinesPeriodes::CreerLien(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode,
                                  Cardinal ACalendrier) {
  Cardinal N = 0;
  Liens()->Creer(AOrigine, AAlternance, APeriode, ACalendrier, N);
}

// Moves courses from AAncienne to ANouvelle when they are normal teaching, in that calendar, and
// their potential weeks are exactly ADomaine. A course on weeks 1 to 10 does not move when
// ADomaine is 1 to 12.
void TRoutinesPeriodes::ReaffecterAlternanceDesCours(Cardinal ACalendrier, const TypeDomaine& ADomaine,
                                                     Cardinal ANouvelle, Cardinal AAncienne) {
  TCardinalDynArray L;
  for (const Cardinal C : FCours->NumerosCoursDAlternance(AAncienne)) {
    const TypeCours& R = FCours->GetArticle(C, gaException)->FContenu;
    if (R.StatutCours == EnseignementNormal && R.NumeroCalendrier == ACalendrier && R.DomainePotentiel == ADomaine)
      L.push_back(C);
  }
  // The courses are changed in one call after the search, since changing them one by one would
  // alter the list being read.
  if (!L.empty()) GetServiceCours(FListe)->ModifierAlternance(L, ANouvelle, DomaineAnneeComplete);
}

// Gives back the whole year to one of the standard alternances H, Q, Q1 or Q2 once it has lost its
// weeks. It must be called after the links are deleted, because that deletion is what empties the
// alternance's weeks.
void TRoutinesPeriodes::RendreAlternanceAnnuelle(Cardinal AAlternance) {
  const TypeAlternance A = FAlternances->Lire(AAlternance);
  TypeChoixFrequencePlace Choix;
  if (A.Code == u"H") Choix = {H};
  else if (A.Code == u"Q") Choix = {QZ1, QZ2};
  else if (A.Code == u"Q1") Choix = {QZ1};
  else if (A.Code == u"Q2") Choix = {QZ2};
  else return;
  // An alternance that still has weeks is still in use somewhere and is left as it is.
  if (!A.DomaineAlternance.EstVide()) return;
  ModifierAlternanceSansProtection(FBase, AAlternance, [&](TypeAlternance& R) {
    R.DomaineAlternance = DomaineAnneeComplete;
    R.ChoixFrequence = Choix;
  });
  // The alternance is linked to the whole-year period once outside the calendars (number 0) and
  // once in each calendar; the searches avoid creating a link twice.
  const Cardinal W = FPeriodes->NumeroPeriodeAnneeComplete();
  if (FLiens->ChercherRelation(AAlternance, W, 0) == 0)
    CreerLien(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, AAlternance, W, 0);
  for (const Cardinal C : CalendriersParRang())
    if (FLiens->ChercherRelation(AAlternance, W, C) == 0) CreerLien(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, AAlternance, W, C);
}

// Gives a predefined alternance to the whole-year courses that are waiting on the empty one,
// provided their alternance is automatic and their kind of period fits the alternance's frequency.
void TRoutinesPeriodes::AppliquerAlternanceAuxCoursAutomatiques(Cardinal AAlternance) {
  if (!FAlternances->EstAlternancePredefinie(AAlternance)) return;
  const TypeChoixFrequencePlace Choix = FAlternances->Lire(AAlternance).ChoixFrequence;
  // SemaineAB is the answer for H and for any choice that is not one of the three fortnight ones
  // tested below.
  TypeGenrePeriode Genre = SemaineAB;
  if (Choix == TypeChoixFrequencePlace{QZ1}) Genre = SemaineA;
  else if (Choix == TypeChoixFrequencePlace{QZ2}) Genre = SemaineB;
  else if (Choix == TypeChoixFrequencePlace{QZ1, QZ2}) Genre = SemaineQ;
  TCardinalDynArray L;
  for (const Cardinal C : FCours->NumerosCoursDAlternance(Vide())) {
    const TypeCours& R = FCours->GetArticle(C, gaException)->FContenu;
    if (R.StatutCours == EnseignementNormal && R.DomainePotentiel == DomaineAnneeComplete && R.AlternanceAutomatique &&
        R.Periode == Genre)
      L.push_back(C);
  }
  if (!L.empty()) GetServiceCours(FListe)->ModifierAlternance(L, AAlternance, DomaineAnneeComplete);
}

// Returns the alternance for an origin or a code, creating it if needed. An existing one gets the
// frequency, and the weeks on request; ACode and ANumerateur are used for creation alone, apart
// from the search.
Cardinal TRoutinesPeriodes::TrouverOuCreerAlternance(TypeOrigineCreationAlternance AOrigine, const String& ACode,
                                                     Boolean AMettreAJourDomaine, const TypeDomaine& ADomaine,
                                                     const TypeChoixFrequencePlace& AChoix, Cardinal ANumerateur) {
  Cardinal N = 0;
  // Origins in this range are looked up by origin, so a renamed alternance is still found. The
  // test relies on the order of the enumeration: an origin added between the two bounds falls
  // under this rule too.
  if (AOrigine >= OCA_Vide && AOrigine <= OCA_PreSiSem_S2) {
    N = FAlternances->ChercherParOrigine(AOrigine);
    const Cardinal Detenteur = N == 0 ? FAlternances->ChercherParCode(ACode) : 0;
    // Another alternance holding the code is renamed so that the new one can take it. If no free
    // variant exists, the holder itself is reused in place of a new alternance.
    if (Detenteur != 0 && !RenommerCodeAlternance(FBase, Detenteur, ACode)) N = Detenteur;
  } else {
    N = FAlternances->ChercherParCode(ACode);
  }
  if (N == 0) {
    Alternances()->Creer(AOrigine, ACode, ANumerateur, AChoix, ADomaine, N);
    return N;
  }
  ModifierAlternanceSansProtection(FBase, N, [&](TypeAlternance& A) {
    A.ChoixFrequence = AChoix;
    if (AMettreAJourDomaine) A.DomaineAlternance = ADomaine;
  });
  // With new weeks, links to periods that do not cover the same weeks as the alternance's links
  // taken together are removed, and the courses with the weeks of such a period go to the empty
  // alternance. The union is read before the first deletion, so that the test does not shift
  // during the loop.
  if (AMettreAJourDomaine) {
    const TypeDomaine Union = FLiens->DomaineDAlternance(N);
    for (const Cardinal L : FLiens->NumerosRelationsDAlternanceCalendrier(N)) {
      // The list was taken before the deletions, so a link in it may already be gone.
      if (!FLiens->ArticleExiste(L)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier R = FLiens->Lire(L);
      const TypeDomaine D = FPeriodes->Lire(R.NumeroPeriodeCalendrier).DomainePeriode;
      if (D == Union) continue;
      Liens()->Supprimer(L);
      ReaffecterAlternanceDesCours(R.NumeroCalendrier, D, Vide(), N);
    }
  }
  return N;
}

// A period is recognised by its weeks and its label together. Whether found or created, it ends
// with the abbreviation, colour and root label given, and open. ACalendrier serves for a new
// period; an existing one gets its place in the calendar from RelierAlternancePeriode.
Cardinal TRoutinesPeriodes::TrouverOuCreerPeriode(TypeOrigineCreationPeriodeCalendrier AOrigine,
                                                  const String& ALibelle, const String& ALibelleRacine,
                                                  Integer ACouleur, const String& AAbreviation, Cardinal ACalendrier,
                                                  const TypeDomaine& ADomaine) {
  Cardinal N = FPeriodes->ChercherParDomaineEtLibelle(ADomaine, ALibelle);
  if (N != 0) {
    FService->ModifierOrigineCreation(N, AOrigine);
  } else {
    FService->Creer(AOrigine, ALibelle, ADomaine, ACalendrier, N);
  }
  FService->ModifierAbreviation(N, AAbreviation);
  FService->ModifierCouleur(N, ACouleur);
  FService->ModifierLibelleRacine(N, ALibelleRacine);
  if (FPeriodes->Lire(N).EstCloturee) FService->ModifierEstCloturee(N, false);
  return N;
}

void TRoutinesPeriodes::RelierAlternancePeriode(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance,
                                                Cardinal ACalendrier, Cardinal APeriode) {
  // ModifierAlternance skips the calendars the period does not belong to, and belonging is told by
  // a link. The link to the empty alternance must therefore exist first, or the next line would do
  // nothing for this calendar.
  if (FLiens->ChercherRelation(Vide(), APeriode, ACalendrier) == 0) CreerLien(AOrigine, Vide(), APeriode, ACalendrier);
  FService->ModifierAlternance(APeriode, AAlternance);
}

// ---- The operations ----------------------------------------------------------------------------

void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const String& ALibelle,
                                      const TypeDomaine& ADomainePeriodeCalendrier, Cardinal ANumeroCalendrier,
                                      Cardinal& ANumeroCree) {
  TypePeriodeCalendrier P;
  FTable->InitialiserContenu(P);
  P.OrigineCreation = AOrigineCreation;
  P.Libelle = ALibelle;
  P.DomainePeriode = ADomainePeriodeCalendrier;
  CreerSurModele(P, ANumeroCalendrier, ANumeroCree);
}

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, Cardinal ANumeroCalendrier,
                                               Cardinal& ANumeroCree) {
  VerifierReference<TXiCalendrier>(BaseXi(), ANumeroCalendrier, true);
  DansTransaction(this, [&] {
    ANumeroCree = FTable->Creer(APeriodeCalendrier);
    // Calendar 0 creates a period that belongs to no calendar. Otherwise the link to the empty
    // alternance is what places it in its calendar, until ModifierAlternance gives it another.
    if (ANumeroCalendrier != 0) {
      TRoutinesPeriodes R(this);
      R.CreerLien(OCRAPCC_Pre_AltVidePeriode, R.Vide(), ANumeroCree, ANumeroCalendrier);
    }
  });
}

// The parent-meeting sessions held in the period move to the whole-year period first.
void TServicePeriodeCalendrier::Supprimer(Cardinal ANumeroPeriodeCalendrier) {
  // Both checks come before the transaction, so a refusal leaves sessions and links untouched.
  TXi_::VerifierArticle(FTable, ANumeroPeriodeCalendrier, false);
  VerifierArticleSupprimable(FTable, ANumeroPeriodeCalendrier);
  DansTransaction(this, [&] {
    const TCardinalDynArray Sessions =
        TableDeBase<TXiSessionRencontre>(BaseXi())->GetListeSessionsRencontreDePeriode(ANumeroPeriodeCalendrier);
    if (!Sessions.empty())
      ServiceRecense<IServiceSessionRencontre>(ListeProxies())
          ->ModifierPeriodeCalendrierTableau(Sessions, FTable->NumeroPeriodeAnneeComplete(), OOT_AnnulerSiErreur);
    TRoutinesPeriodes R(this);
    const TCardinalDynArray Liens = R.FLiens->NumerosRelationsDePeriode(ANumeroPeriodeCalendrier);
    if (!Liens.empty()) {
      TypeEnsembleCardinal Alternances;
      // The alternances are noted before the links go, since the links are what leads to them; the
      // set keeps an alternance used in several calendars from being handled twice.
      for (const Cardinal L : Liens) Alternances.Ajouter(R.FLiens->Lire(L).NumeroAlternance);
      R.Liens()->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
      for (const Cardinal A : Alternances.GetTableau()) R.RendreAlternanceAnnuelle(A);
    }
    // The period goes last, once the sessions and links that refer to it have been dealt with.
    FTable->Supprimer(ANumeroPeriodeCalendrier);
  });
}

// Replaces the period's alternance in each calendar the period belongs to. The old alternance
// loses its link and may return to the whole year, the new one is stripped of links to other weeks
// and takes the period's weeks, and finally the matching courses follow.
void TServicePeriodeCalendrier::ModifierAlternance(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroAlternance) {
  VerifierArticleModifiable(FTable, ANumeroPeriodeCalendrier);
  const TypeDomaine D = FTable->Lire(ANumeroPeriodeCalendrier).DomainePeriode;
  DansTransaction(this, [&] {
    TRoutinesPeriodes R(this);
    const Cardinal V = R.Vide();
    // False for the empty alternance: the period is then just detached, with no link created, and
    // its courses go to the number given.
    const bool Nouvelle = ANumeroAlternance != V && R.FAlternances->ArticleExiste(ANumeroAlternance);
    TCardinalDynArray Calendriers;
    TypeParcoursXi LParcours;
    R.FCalendriers->InitialiserParcours(LParcours);
    while (R.FCalendriers->Suivant(LParcours)) Calendriers.push_back(LParcours.FNumero);
    std::sort(Calendriers.begin(), Calendriers.end());
    for (const Cardinal C : Calendriers) {
      if (!R.FLiens->EstPeriodeDeCalendrier(ANumeroPeriodeCalendrier, C)) continue;
      const Cardinal Ancienne = R.FLiens->AlternanceDePeriode(ANumeroPeriodeCalendrier, C);
      if (Ancienne == ANumeroAlternance) continue;
      if (Ancienne != cAucuneAlternance) {
        const Cardinal L = R.FLiens->ChercherRelation(Ancienne, ANumeroPeriodeCalendrier, C);
        // The link goes when the old alternance covers exactly this period. One that spans several
        // periods, such as "T12" over two terms, keeps its link.
        if (L != 0 && R.FLiens->DomaineDAlternance(Ancienne) == D) R.Liens()->Supprimer(L);
        // The order matters: the deletion above may leave the old alternance without weeks, this
        // call restores it to the whole year, and the automatic courses can then be given to it.
        R.RendreAlternanceAnnuelle(Ancienne);
        if (R.FAlternances->EstAlternancePredefinie(Ancienne)) R.AppliquerAlternanceAuxCoursAutomatiques(Ancienne);
      }
      if (Nouvelle) {
        // The weeks are read before the deletions below, which can empty them, because the courses
        // to release are recognised by these weeks.
        const TypeDomaine A = R.FAlternances->Lire(ANumeroAlternance).DomaineAlternance;
        // Links outside the calendars are those RendreAlternanceAnnuelle makes with the whole-year
        // period; they no longer fit an alternance that takes a part of the year.
        if (!(D == DomaineAnneeComplete)) {
          const TCardinalDynArray HorsCalendrier = R.FLiens->NumerosRelationsDAlternanceEtCalendrier(ANumeroAlternance, 0);
          if (!HorsCalendrier.empty()) R.Liens()->SupprimerTableau(HorsCalendrier, OOT_AnnulerSiErreur);
        }
        for (const Cardinal C2 : R.CalendriersParRang()) {
          const TCardinalDynArray Liens2 = R.FLiens->NumerosRelationsDAlternanceEtCalendrier(ANumeroAlternance, C2);
          // In each calendar the new alternance may keep its links if they add up to D. Otherwise
          // they are deleted and its courses released: an alternance covering weeks 1 to 36 there,
          // now given to a period of weeks 1 to 12, loses that calendar's links.
          TypeDomaine U;
          for (const Cardinal L : Liens2) U = U + FTable->Lire(R.FLiens->Lire(L).NumeroPeriodeCalendrier).DomainePeriode;
          if (U == D) continue;
          if (!Liens2.empty()) R.Liens()->SupprimerTableau(Liens2, OOT_AnnulerSiErreur);
          R.ReaffecterAlternanceDesCours(C2, A, V, ANumeroAlternance);
        }
        // The weeks are written after the deletions, which would otherwise empty them again, and
        // the frequency becomes weekly whatever it was.
        ModifierAlternanceSansProtection(BaseXi(), ANumeroAlternance, [&](TypeAlternance& X) {
          X.DomaineAlternance = D;
          X.ChoixFrequence = {H};
        });
        R.CreerLien(OCRAPCC_Utilisateur, ANumeroAlternance, ANumeroPeriodeCalendrier, C);
      }
      // The courses move last, when the new alternance has its weeks and its link. Those whose
      // potential weeks differ from D stay with the old one.
      R.ReaffecterAlternanceDesCours(C, D, ANumeroAlternance, Ancienne);
    }
  });
}

namespace {

// Each block of U passes both edge tests (a week is "in" when it is in both O and N).
bool BlocsCompatibles(TypeDomaine U, const TypeDomaine& O, const TypeDomaine& N) {
  // A week in just one of O and N is one that the change adds or removes; it counts neither as in
  // nor as out, and so makes the test fail at an edge.
  const auto Dans = [&](Integer S) { return O.Contient(S) && N.Contient(S); };
  const auto Hors = [&](Integer S) { return !O.Contient(S) && !N.Contient(S); };
  Integer u = 0, w = 0;
  while (U.PremierBloc(u, w)) {
    // With O 5 to 8, N 5 to 9 and a block 5 to 8, the end fails because week 9 is in N alone. With
    // O 5 to 8, N 5 to 7 and a block 5 to 12, the end passes because week 12 is in neither: the
    // change stays inside the block.
    const bool Debut = (Dans(u) && (Dans(u - 1) || Hors(u - 1))) || Hors(u);
    const bool Fin = (Dans(w) && (Dans(w + 1) || Hors(w + 1))) || Hors(w);
    if (!Debut || !Fin) return false;
    // Removing the block just tested makes PremierBloc give the next one. U is a copy, so the
    // caller's weeks are not consumed.
    U = U - SemainesDe(u, w);
  }
  return true;
}

}  // namespace

// Changes a period's weeks, then brings each alternance linked to it into line: left alone when
// the new weeks fit, given the new weeks when it can be, otherwise detached from the period.
void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(
    Cardinal ANumeroPeriodeCalendrier, const TypeDomaine& ADomainePeriodeCalendrier) {
  DansTransaction(this, [&] {
    TRoutinesPeriodes R(this);
    // The old weeks must be read before ModifierDomaine replaces them, as the comparisons below
    // need both.
    const TypeDomaine O = FTable->Lire(ANumeroPeriodeCalendrier).DomainePeriode;
    const TypeDomaine& N = ADomainePeriodeCalendrier;
    ModifierDomaine(ANumeroPeriodeCalendrier, N);
    const Cardinal V = R.Vide();
    for (const Cardinal L : R.FLiens->NumerosRelationsDePeriode(ANumeroPeriodeCalendrier)) {
      if (!R.FLiens->ArticleExiste(L)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier Lien = R.FLiens->Lire(L);
      const Cardinal X = Lien.NumeroAlternance, C = Lien.NumeroCalendrier;
      if (X == V) continue;
      const TypeDomaine A = R.FAlternances->Lire(X).DomaineAlternance;
      TypeDomaine U;
      for (const Cardinal L2 : R.FLiens->NumerosRelationsDAlternanceEtCalendrier(X, C)) {
        const TypeDomaine P = FTable->Lire(R.FLiens->Lire(L2).NumeroPeriodeCalendrier).DomainePeriode;
        // U is what the alternance covered in this calendar before the change. The period already
        // has its new weeks, so a period whose weeks equal N counts with the old ones.
        U = U + (P == N ? O : P);
      }
      // Nothing to do when the new weeks were already covered and no edge of the alternance's
      // blocks is touched.
      if ((N - U).EstVide() && BlocsCompatibles(U, O, N)) continue;
      // Rank r leads to rank r % 2 + 1, so calendar 1 looks at 2, and 2 at 1. A link outside the
      // calendars gives 0, as there is no other calendar to consider.
      const Cardinal C2 = R.FCalendriers->ArticleExiste(C)
                              ? R.FCalendriers->CalendrierDeRang(R.FCalendriers->RangDeCalendrier(C) % 2 + 1)
                              : 0;
      if (C2 == 0 || R.FLiens->NombreRelationsDAlternanceEtCalendrier(X, C2) == 0) {
        // Without links in the other calendar the alternance can follow the period: 1 to 20 with a
        // period going from 11 to 20 to 11 to 18 becomes 1 to 18. In the other case new weeks
        // would also reach that calendar, so the link is dropped and the courses go to the empty
        // alternance.
        ModifierAlternanceSansProtection(BaseXi(), X, [&](TypeAlternance& Y) { Y.DomaineAlternance = (A - O) + N; });
      } else {
        R.Liens()->Supprimer(L);
        R.ReaffecterAlternanceDesCours(C, A, V, X);
      }
    }
  });
}

// Leaves the period to the reference calendar and gives the other calendars a copy of it, so that
// one side can be changed without the other.
void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(Cardinal ANumeroPeriodeCalendrier,
                                                             Cardinal ANumeroCalendrierDeReference) {
  TypePeriodeCalendrier P = FTable->Lire(ANumeroPeriodeCalendrier);
  TRoutinesPeriodes R(this);
  const TCardinalDynArray S = R.FLiens->CalendriersDePeriode(ANumeroPeriodeCalendrier);
  // Nothing is split when the period is in fewer than two calendars or is not in the reference
  // one.
  if (S.size() < 2 || std::find(S.begin(), S.end(), ANumeroCalendrierDeReference) == S.end()) return;
  String Libelle = P.Libelle;
  for (Integer I = 1;; ++I) {
    // The copy has the same weeks, so it needs a label of its own to be told apart. The suffixes
    // add up: "Hiver_1" is tried first, then "Hiver_1_2".
    Libelle += u"_" + Nombre(I);
    if (FTable->ChercherParDomaineEtLibelle(P.DomainePeriode, Libelle) == 0) break;
  }
  P.Libelle = Libelle;
  Cardinal Copie = 0;
  // The copy is created outside the calendars, because the existing links are moved to it below;
  // creating it in a calendar would add one more link to the empty alternance.
  CreerSurModele(P, 0, Copie);
  for (const Cardinal C : S)
    if (C != ANumeroCalendrierDeReference)
      R.Liens()->ModifierPeriodeCalendrierTableau(R.FLiens->NumerosRelationsDeCalendrierEtPeriode(ANumeroPeriodeCalendrier, C),
                                                  Copie, OOT_AnnulerSiErreur);
}

void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(Cardinal ANumeroPeriodeCalendrier,
                                                                                 const TypeDomaine& ADomaineFrequence,
                                                                                 Integer AAncienneCouleur,
                                                                                 Integer ANouvelleCouleur) {
  VerifierArticleModifiable(FTable, ANumeroPeriodeCalendrier);
  const TypePeriodeCalendrier P = FTable->Lire(ANumeroPeriodeCalendrier);
  // A period follows the frequency's new colour when its weeks all lie in that frequency and it
  // still has the old colour; a different colour is taken as chosen and kept.
  if ((P.DomainePeriode - ADomaineFrequence).EstVide() && P.Couleur == AAncienneCouleur)
    ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

// Builds the alternances, periods and links of a calendar according to its model, reusing those
// already there, so it can be run again on the same base. Other models than the three handled
// create nothing.
void TServicePeriodeCalendrier::CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, Cardinal ANumeroCalendrier,
                                                    TDateTime APremiereDate, TDateTime ADerniereDate,
                                                    const TDomaineDynArray& ADomainesFrequences) {
  VerifierReference<TXiCalendrier>(BaseXi(), ANumeroCalendrier, true);
  // The weekly model reads set 0 as the weeks with classes and sets 1 and 2 as the two fortnights,
  // so a shorter list is refused before anything is written.
  if (ADomainesFrequences.size() < 3 && AModeleCalendrier == Hebdomadaire)
    throw Exception(u"Trois ensembles de semaines attendus");
  DansTransaction(this, [&] {
    TRoutinesPeriodes R(this);
    auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
    // Week sets run from 1 to 52, and d is kept within them; at 0 the weekly model has no week to
    // create.
    const Integer d = std::clamp(TMethodesCalendrier::NumeroSemaine(ADerniereDate, APremiereDate, false), 0, 52);
    const TypeDomaine Fermees = Base->Requetes<TRequetesDomaines>()->DomaineSemainesFermees();
    const Integer c = static_cast<Integer>(Base->Parametres<TParametresAnnee>()->GetNombreSemaines());
    TypeParametresSelonPays Pays;
    ParametresSelonPays(Pays);
    switch (AModeleCalendrier) {
      case Trimestriel: {
        const std::array<TypeDomaine, 3> T = DecouperTrimestres(d, Fermees, Pays.NbSemainesT1, Pays.NbSemainesT2);
        static constexpr TypeOrigineCreationAlternance Origines[] = {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3};
        static constexpr Integer Couleurs[] = {cCouleurClaire, cCouleurMoyen1, cCouleurMoyen2};
        // The three numerators add up to the year's number of weeks, any extra week going to the
        // earlier terms: 35 weeks give 12, 12 and 11.
        const Cardinal Numerateurs[] = {Cardinal(c + 2) / 3, Cardinal(c + 1) / 3, Cardinal(c) / 3};
        std::array<Cardinal, 3> Periodes{};
        for (Integer k = 0; k < 3; ++k) {
          const String Code = u"T" + Nombre(k + 1), Libelle = u"Trimestre " + Nombre(k + 1);
          // The weeks are not updated at this point for an existing alternance: ModifierAlternance
          // writes them when RelierAlternancePeriode links it to the period.
          const Cardinal A = R.TrouverOuCreerAlternance(Origines[k], Code, false, T[k], {H}, Numerateurs[k]);
          // Recording the number under its origin is what lets a later search by origin find this
          // alternance.
          R.FAlternances->SetNumeroParOrigine(Origines[k], A);
          Periodes[k] = R.TrouverOuCreerPeriode(OCPC_Expl_Trimestriel, Libelle, Libelle, Couleurs[k], Code,
                                                ANumeroCalendrier, T[k]);
          R.RelierAlternancePeriode(OCRAPCC_Expl_Trimestrielles, A, ANumeroCalendrier, Periodes[k]);
        }
        static constexpr TypeOrigineCreationAlternance Unions[] = {OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23};
        static constexpr std::array<Integer, 2> Paires[] = {{0, 1}, {0, 2}, {1, 2}};
        // The pairs of terms come after the single ones, because they are linked to the periods
        // created above. Their numerators are sums: with 12, 12 and 11, "T13" gets 23.
        for (Integer u = 0; u < 3; ++u) {
          const Integer a = Paires[u][0], b = Paires[u][1];
          const String Code = u"T" + Nombre(a + 1) + Nombre(b + 1);
          const Cardinal A = R.TrouverOuCreerAlternance(Unions[u], Code, true, T[a] + T[b], {H},
                                                        Numerateurs[a] + Numerateurs[b]);
          R.FAlternances->SetNumeroParOrigine(Unions[u], A);
          // These links are created directly. Going through RelierAlternancePeriode would replace
          // the term's own alternance with that of the pair.
          for (const Integer k : {a, b})
            if (R.FLiens->ChercherRelation(A, Periodes[k], ANumeroCalendrier) == 0)
              R.CreerLien(OCRAPCC_Expl_Trimestrielles, A, Periodes[k], ANumeroCalendrier);
          // The update above deletes the union's links to each term (a term's weeks never equal
          // the union's), which leaves it without weeks: its weeks are its two terms' again.
          ModifierAlternanceSansProtection(BaseXi(), A, [&](TypeAlternance& X) { X.DomaineAlternance = T[a] + T[b]; });
        }
        break;
      }
      case Semestriel: {
        const std::array<TypeDomaine, 2> S = DecouperSemestres(d, Fermees, Pays.NbSemainesS1);
        static constexpr TypeOrigineCreationAlternance Origines[] = {OCA_PreSiSem_S1, OCA_PreSiSem_S2};
        static constexpr Integer Couleurs[] = {cCouleurLight, cCouleurLegere};
        // As for the terms, 35 weeks give 18 and 17.
        const Cardinal Numerateurs[] = {Cardinal(c + 1) / 2, Cardinal(c) / 2};
        for (Integer k = 0; k < 2; ++k) {
          const String Code = u"S" + Nombre(k + 1), Libelle = u"Semestre " + Nombre(k + 1);
          const Cardinal A = R.TrouverOuCreerAlternance(Origines[k], Code, false, S[k], {H}, Numerateurs[k]);
          R.FAlternances->SetNumeroParOrigine(Origines[k], A);
          const Cardinal P = R.TrouverOuCreerPeriode(OCPC_Expl_Semestriel, Libelle, Libelle, Couleurs[k], Code,
                                                     ANumeroCalendrier, S[k]);
          R.RelierAlternancePeriode(OCRAPCC_Expl_Semestrielles, A, ANumeroCalendrier, P);
        }
        break;
      }
      case Hebdomadaire: {
        const TParametresAnnee* Annee = Base->Parametres<TParametresAnnee>();
        for (Integer i = 1; i <= d; ++i) {
          TypeDomaine Semaine;
          Semaine.Inclure(i);
          // Here a holiday week is one missing from set 0, whereas MettreAJourHebdoSelonFrequence
          // takes it from the closed weeks.
          const TypeAttenduSemaine E = R.AttenduSemaine(i, !ADomainesFrequences[0].Contient(i), ADomainesFrequences, Annee);
          const Cardinal A = R.TrouverOuCreerAlternance(OCA_Expl_Hebdo, E.Code, false, Semaine, {H}, E.Numerateur);
          const Cardinal P = R.TrouverOuCreerPeriode(OCPC_Expl_Hebdo, E.Libelle, E.Abreviation, E.Couleur,
                                                     E.Abreviation, ANumeroCalendrier, Semaine);
          R.RelierAlternancePeriode(OCRAPCC_Expl_Hebdo, A, ANumeroCalendrier, P);
        }
        break;
      }
      default:
        break;
    }
  });
}

TypeAttenduSemaine TRoutinesPeriodes::AttenduSemaine(Integer ASemaine, bool AFeriee, const TDomaineDynArray& AFrequences,
                                                     const TParametresAnnee* AAnnee) const {
  const String S = Nombre(ASemaine);
  // The values are in order the label, abbreviation, colour, code and numerator. The abbreviation
  // "F" is shared by the holiday weeks, but the code needs the number, "F12" for week 12, because
  // alternances are searched by code.
  if (AFeriee) return {u"Semaine fériée " + S, u"F", cCouleurSansCours, u"F" + S, 0};
  Integer Couleur = cCouleurSansCours;
  // The size tests allow a list without fortnights, which gives the colour for no classes. A week
  // in both fortnights takes the first one's colour.
  if (AFrequences.size() > 1 && AFrequences[1].Contient(ASemaine))
    Couleur = AAnnee->GetCouleurFrequence(TParametresAnnee::cNumerateurQuinzaine, 1);
  else if (AFrequences.size() > 2 && AFrequences[2].Contient(ASemaine))
    Couleur = AAnnee->GetCouleurFrequence(TParametresAnnee::cNumerateurQuinzaine, 2);
  return {u"Semaine " + S, S, Couleur, S, 1};
}

// Brings one week of the weekly calendar into line with the current closed weeks and fortnights,
// replacing values that still look generated and keeping those entered by hand.
void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(Cardinal ANumeroPeriodeCalendrier) {
  VerifierArticleModifiable(FTable, ANumeroPeriodeCalendrier);
  TypePeriodeCalendrier P = FTable->Lire(ANumeroPeriodeCalendrier);
  TRoutinesPeriodes R(this);
  const Cardinal W = R.FCalendriers->CalendrierUniqueDeModele(Hebdomadaire);
  if (W == 0) LeverModificationImpossible(FTable);
  DansTransaction(this, [&] {
    // This return leaves the lambda, so the transaction ends with nothing changed for a period
    // that is outside the weekly calendar or longer than one week.
    if (!R.FLiens->EstPeriodeDeCalendrier(ANumeroPeriodeCalendrier, W) || P.DomainePeriode.NombreSemaines() != 1) return;
    auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
    const TParametresAnnee* Annee = Base->Parametres<TParametresAnnee>();
    const Integer s = P.DomainePeriode.PremiereSemaine();
    const bool Feriee = Base->Requetes<TRequetesDomaines>()->DomaineSemainesFermees().Contient(s);
    // The first set fills position 0 so that the fortnights stand at 1 and 2, where AttenduSemaine
    // reads them; the holiday state is passed separately.
    const TDomaineDynArray Frequences = {Annee->GetDomaineFrequence(H), Annee->GetDomaineFrequence(QZ1),
                                         Annee->GetDomaineFrequence(QZ2)};
    const TypeAttenduSemaine E = R.AttenduSemaine(s, Feriee, Frequences, Annee);
    const String S = Nombre(s);
    bool Remplace = false;
    // Both generated forms are accepted, whichever state the week was in: "Semaine 12" can become
    // "Semaine fériée 12" and back, while a label such as "Examens" is kept. The abbreviation and
    // the colour are tested in the same way, each on its own.
    if (P.Libelle == u"Semaine " + S || P.Libelle == u"Semaine fériée " + S) {
      P.Libelle = E.Libelle;
      Remplace = true;
    }
    if (P.Abreviation == u"F" || P.Abreviation == S) {
      P.Abreviation = E.Abreviation;
      P.LibelleRacine = E.Abreviation;
      Remplace = true;
    }
    const Integer Couleur1 = Annee->GetCouleurFrequence(TParametresAnnee::cNumerateurQuinzaine, 1);
    const Integer Couleur2 = Annee->GetCouleurFrequence(TParametresAnnee::cNumerateurQuinzaine, 2);
    if (P.Couleur == cCouleurSansCours || P.Couleur == Couleur1 || P.Couleur == Couleur2) {
      P.Couleur = E.Couleur;
      Remplace = true;
    }
    if (Remplace) FTable->Modifier(ANumeroPeriodeCalendrier, P);
    const Cardinal G = R.FLiens->AlternanceDePeriode(ANumeroPeriodeCalendrier, W);
    if (G == cAucuneAlternance) return;
    const TypeAlternance AG = R.FAlternances->Lire(G);
    // The alternance is touched if it is the one generated for this week: for week 12, code "12"
    // with numerator 1, or "F12" with numerator 0. Any other was chosen for the period and stays.
    if (!((AG.Numerateur == 1 && AG.Code == S) || (AG.Numerateur == 0 && AG.Code == u"F" + S))) return;
    const Cardinal Y = R.FAlternances->ChercherParCode(E.Code);
    if (Y != 0) {
      // The alternance that has the expected code can be taken if it has no calendar link, or if
      // it is unused in the weekly calendar and already covers exactly this week.
      const bool SansLien = R.FLiens->NumerosRelationsDAlternanceCalendrier(Y).empty();
      const bool Libre = R.FLiens->NombreRelationsDAlternanceEtCalendrier(Y, W) == 0 &&
                         R.FAlternances->Lire(Y).DomaineAlternance == P.DomainePeriode;
      if (SansLien || Libre) {
        ModifierAlternanceSansProtection(BaseXi(), Y, [](TypeAlternance& A) { A.ChoixFrequence = {H}; });
        ModifierAlternance(ANumeroPeriodeCalendrier, Y);
      } else if (G != Y) {
        ModifierAlternance(ANumeroPeriodeCalendrier, R.Vide());
      }
    } else if (E.Numerateur != AG.Numerateur) {
      // No alternance has the expected code. The current one is rewritten in place if this is its
      // single calendar link; with several links, renaming it would change the other periods or
      // calendars too, so the period is detached instead.
      if (R.FLiens->NumerosRelationsDAlternanceCalendrier(G).size() == 1) {
        ModifierAlternanceSansProtection(BaseXi(), G, [&](TypeAlternance& A) {
          A.Code = E.Code;
          A.Numerateur = E.Numerateur;
          A.DomaineAlternance = P.DomainePeriode;
        });
      } else {
        ModifierAlternance(ANumeroPeriodeCalendrier, R.Vide());
      }
    }
  });
}

QV_SERVICE_LOCAL(TServicePeriodeCalendrier)

}  // namespace qv
