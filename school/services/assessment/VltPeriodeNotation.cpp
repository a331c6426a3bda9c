/*
 * Keeps the notation state of each base and turns a choice of period into dates and into a yes or
 * no for a period or a test. The state is a per-base singleton, read as a copy and replaced as a
 * whole, with a scoped object that restores it. Criteria are first filled from a choice and a
 * period number; the selection functions then compare periods with the criteria stored in the
 * context. Some choices are judged on the current test or the current link instead of the period,
 * so those cursors must be placed beforehand. The last part answers questions about the current
 * student's class, its level and its size over a span, with dates held within the school year.
 */
#include "school/services/assessment/VltPeriodeNotation.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltEleve.h"
#include "school/services/lists/VltNiveau.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TContexteNotation, TObjetTransactionnel)

void TContexteNotation::SetEtat(const TypeEtatNotation& AEtat) {
  // Called before the assignment, while FEtat still holds the old state. Writes made after
  // construction should keep going through SetEtat so that this step is not missed.
  AvantChangement();
  FEtat = AEtat;
}

void TContexteNotation::SetCriteresPeriodeNotation(const TypePeriodeNotationCalcul& ACriteres) {
  // Changes one field on a copy and stores the copy through SetEtat, so the change is announced
  // like a full replacement.
  TypeEtatNotation E = FEtat;
  E.CriteresPeriodeNotation = ACriteres;
  SetEtat(E);
}

TContexteNotation* ContexteNotation(Integer A_IBase) {
  TBaseXiDor* B = BaseXiDorHelpers(A_IBase);
  // The object is obtained from the base's own singletons, so two open bases hold separate states.
  // The result is null only when there is no base.
  return B ? &B->Singletons().Obtenir<TContexteNotation>() : nullptr;
}

// Returns a copy that the caller may alter freely; nothing changes in the context until it is
// given to SetEtat. Without a base a default state is returned.
TypeEtatNotation EtatNotationCourant() {
  const TContexteNotation* C = ContexteNotation();
  return C ? C->Etat() : TypeEtatNotation{};
}

// The base's number is remembered along with the state, because another base may be current when
// the object is destroyed.
TContexteNotationSauve::TContexteNotationSauve() : FBase(GetNumeroBaseCourante()), FEtat(EtatNotationCourant()) {}

TContexteNotationSauve::~TContexteNotationSauve() {
  // Restores into the remembered base; if that base can no longer be found, nothing is written.
  if (TContexteNotation* C = ContexteNotation(FBase)) C->SetEtat(FEtat);
}

namespace {

TParametresAnnee* AnneeCourante(Integer A_IBase = -1) {
  TBaseXiDor* B = BaseXiDorHelpers(A_IBase);
  return B ? B->Parametres<TParametresAnnee>() : nullptr;
}

// The date lies within [first date, last date[ of the year.
bool DansAnneeNotation(const TParametresAnnee& A, TDateTime ADate) {
  return ADate >= A.GetPremiereDate() && ADate < A.GetDerniereDate();
}

}  // namespace

// ---- TPeriodeNotation

Cardinal TPeriodeNotation::GetArticleNumero(const String& ALibelle) { return GetArticleNumero(-1, ALibelle); }

Cardinal TPeriodeNotation::GetArticleNumero(Integer A_IBase, const String& ALibelle) {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>(A_IBase);
  return T ? T->ChercherTexteSansCasseNiAccents(T->FIndexLibelle, &TypePeriodeNotation::Libelle, ALibelle) : 0;
}

Cardinal TPeriodeNotation::GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  const TParametresAnnee* A = AnneeCourante();
  // The year's last date is excluded by this test, so that very day gives 0, like a date outside
  // the year.
  if (!T || !A || !DansAnneeNotation(*A, ADate)) return 0;
  switch (AGenreNotation) {
    case Trimestrielle:
    case Semestrielle:
      // The official ranks and the built-in kinds share their order.
      return T->GetNumeroPeriodePredefinie(
          static_cast<TypeGenrePeriodeNotation>(GetPeriodeOfficielle(AGenreNotation, ADate)));
    case Annuelle:
      return T->GetNumeroPeriodePredefinie(pnAnnuelle);
    default:
      return 0;
  }
}

TypePeriodeNotationOfficielle TPeriodeNotation::GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesServiceNotation* R = B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
  if (!R) return PeriodeContinue;
  const TypePeriodeDeNotation P = R->GetPeriodeDeNotationALaDate(AGenreNotation, ADate);
  if (P.GenreNotation == Trimestrielle) return static_cast<TypePeriodeNotationOfficielle>(P.NotationTrimestrielle);
  // The semester's rank is added to PremierSemestre: rank 0 gives PremierSemestre itself and rank
  // 1 the value after it. Trimesters need no offset, as their ranks are cast directly.
  if (P.GenreNotation == Semestrielle)
    return static_cast<TypePeriodeNotationOfficielle>(Integer(PremierSemestre) + Integer(P.NotationSemestrielle));
  return PeriodeContinue;
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(const TypePeriodeNotation& AArticle) {
  return EstOriginePeriodeOfficielle(AArticle.OrigineCreation);
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(Cardinal ANumero) {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  TypePeriodeNotation P;
  // A number that cannot be read counts as not official.
  return T && T->LireArticle(ANumero, P) && EstUnePeriodeNotationOfficielle(P);
}

void TPeriodeNotation::StrLibelle(Cardinal ANumero, String& ALibelle) {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  ALibelle = T ? T->GetLibellePeriode(ANumero) : String();
}

bool TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                                       Cardinal ANumeroPeriodeNotation) {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  const TypeGenrePeriodeNotation G = T ? T->GetGenrePeriodePredefinie(ANumeroPeriodeNotation) : pnUtilisateur;
  // A user's period belongs to no rhythm and so fits them all. A missing table ends here too, with
  // the same answer.
  if (G == pnUtilisateur) return true;
  switch (AGenreNotation) {
    case Trimestrielle:
      // Relies on the trimesters coming first among the built-in kinds; user periods have already
      // been answered above.
      return G <= pnTrimestre3;
    case Semestrielle:
      return G == pnSemestre1 || G == pnSemestre2;
    case Annuelle:
      return G == pnAnnuelle;
    default:
      return true;
  }
}

// ---- Criteria

void StrLibellePeriodeNotation(Cardinal ANumero, String& ALibelle) {
  ALibelle.clear();
  TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  if (!T) return;
  // The label is copied out while the period is current, then the cursor goes back. Number 0 or an
  // unreachable period leaves the text empty.
  AvecCurseurSauve(*T, [&] {
    if (ANumero != 0 && T->Courant().Acceder(ANumero)) ALibelle = T->Courant().Contenu.Libelle;
  });
}

Cardinal PremierePeriodeOfficielleDuGenre(TypeGenreNotation AGenre) {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  return T ? T->GetPremierePeriodePredefinieDeNotation(AGenre) : 0;
}

namespace {

// The official dates of a built-in period's rhythm and rank.
void DatesParDefaut(const TParametresAnnee& A, const TypePeriodeDeNotation& AInfos, TDateTime& ADebut, TDateTime& AFin) {
  // For a period followed by another, this official end date is the first day of the next one.
  // With 45000 for the first trimester, that trimester ends on 44999 and the second begins on
  // 45000.
  const auto F = [&](TypePeriodeNotationOfficielle K) { return A.GetDateFinPeriodeNotationOfficielle(K); };
  ADebut = AFin = 0;
  switch (AInfos.GenreNotation) {
    case Trimestrielle:
      // The final branch takes whatever rank is not the first or second. The last period keeps its
      // end date whole, with no day removed, as nothing follows it.
      if (AInfos.NotationTrimestrielle == Trimestre1) ADebut = A.GetPremiereDate(), AFin = F(PremierTrimestre) - 1;
      else if (AInfos.NotationTrimestrielle == Trimestre2) ADebut = F(PremierTrimestre), AFin = F(SecondTrimestre) - 1;
      else ADebut = F(SecondTrimestre), AFin = F(TroisiemeTrimestre);
      break;
    case Semestrielle:
      // Same convention as for trimesters: one day is taken off the first semester, none off the
      // second.
      if (AInfos.NotationSemestrielle == Semestre1) ADebut = A.GetPremiereDate(), AFin = F(PremierSemestre) - 1;
      else ADebut = F(PremierSemestre), AFin = F(SecondSemestre);
      break;
    case Annuelle:
      ADebut = A.GetPremiereDate(), AFin = A.GetDerniereDate();
      break;
    default:
      break;
  }
}

}  // namespace

// Derives the criteria from the period alone, including the choice itself, which depends on
// whether the period is built-in.
void CriteresDeLaPeriodeNotation(Cardinal ANumero, TypePeriodeNotationCalcul& ACriteres) {
  ACriteres = {};
  TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  const TParametresAnnee* A = AnneeCourante();
  // Without the year's parameters there are no dates to give, so the criteria stay blank.
  if (!A) return;
  // No period means the whole year, both limits included as dates.
  if (!T || ANumero == 0) {
    ACriteres.ChoixNotation = AnneeComplete;
    ACriteres.DateDebutNotation = A->GetPremiereDate();
    ACriteres.DateFinNotation = A->GetDerniereDate();
    return;
  }
  AvecCurseurSauve(*T, [&] {
    // An unknown number differs from 0: the criteria stay blank, with dates of 0, instead of
    // covering the year.
    if (!T->Courant().Acceder(ANumero)) return;
    const TypePeriodeNotation& P = T->Courant().Contenu;
    ACriteres.ChoixNotation = T->EstPeriodePredefinie(ANumero) ? NotationParDefaut : ParPeriode;
    ACriteres.NumeroPeriodeNotation = ANumero;
    ACriteres.InfosPeriodeNotation = P.InfosPeriodeNotation;
    if (ACriteres.ChoixNotation == ParPeriode) {
      // These helpers read the current period, which is why the cursor was moved to ANumero first.
      ACriteres.DateDebutNotation = DateDebutPeriodeCourante();
      ACriteres.DateFinNotation = DateFinPeriodeCourante();
    } else {
      DatesParDefaut(*A, P.InfosPeriodeNotation, ACriteres.DateDebutNotation, ACriteres.DateFinNotation);
    }
  });
}

// Resets ACriteres completely, so values the caller wants to keep must be set again afterwards.
// The two dates are used for EntreDates only; callers pass 0 for the other choices.
void RemplirCriteresPeriodeNotation(TypeChoixNotation AChoix, Cardinal ANumero, TypePeriodeNotationCalcul& ACriteres,
                                    TDateTime ADateDebut, TDateTime ADateFin) {
  ACriteres = {};
  ACriteres.ChoixNotation = AChoix;
  const TParametresAnnee* A = AnneeCourante();
  switch (AChoix) {
    // Both choices get the year's dates; they differ later, in how PeriodeRetenue treats periods.
    case TousLesDevoirs:
    case AnneeComplete:
      if (A) ACriteres.DateDebutNotation = A->GetPremiereDate(), ACriteres.DateFinNotation = A->GetDerniereDate();
      break;
    case NotationParDefaut:
    case ParPeriode:
      // This call rewrites the choice set above. Asking for NotationParDefaut with a user's period
      // ends as ParPeriode, and with number 0 as AnneeComplete.
      CriteresDeLaPeriodeNotation(ANumero, ACriteres);
      break;
    case EntreDates:
      ACriteres.DateDebutNotation = ADateDebut;
      ACriteres.DateFinNotation = ADateFin;
      break;
    default:
      break;
  }
}

void CriteresPeriodeNotationCourants(TypePeriodeNotationCalcul& ACriteres) {
  const TypeEtatNotation E = EtatNotationCourant();
  const TParametresAnnee* A = AnneeCourante();
  // The year's own pair of notation dates is handed over in case the choice is EntreDates; it has
  // no effect otherwise.
  RemplirCriteresPeriodeNotation(E.ChoixNotationCourant, E.NumeroPeriodeNotationCourante, ACriteres,
                                 A ? A->GetDateNotationDebut() : 0, A ? A->GetDateNotationFin() : 0);
}

namespace {

// What the period criteria read of the current base, found once for a run of periods; the
// base's notation context only once a period is read, as each period's reading asks for it.
struct TCriteresPeriodes {
  explicit TCriteresPeriodes(TBaseXiDor* ABase)
      : Base(ABase),
        Periodes(ABase ? ABase->ChercherTable<TXiPeriodeNotation>() : nullptr),
        Devoirs(ABase ? ABase->ChercherTable<TXiDevoir>() : nullptr),
        Liens(ABase ? ABase->ChercherTable<TXiRelationDevoirService>() : nullptr) {}
  const TypeEtatNotation& Etat() const {
    // Dereferences Base without a check, so Etat() may only be called once a base is known.
    // PeriodeRetenue ensures this by requiring Periodes first, which is null without a base.
    if (!Contexte) Contexte = &Base->Singletons().Obtenir<TContexteNotation>();
    return Contexte->Etat();
  }
  TBaseXiDor* Base;
  const TXiPeriodeNotation* Periodes;
  const TXiDevoir* Devoirs;
  const TXiRelationDevoirService* Liens;
  // Mutable so that the const Etat() can keep the pointer after the first lookup.
  mutable const TContexteNotation* Contexte = nullptr;
};

// Decides whether a period passes the criteria. For EntreDates the current test decides and for
// ParPeriode the current link, once the period itself has been read.
bool PeriodeRetenue(const TCriteresPeriodes& C, Cardinal ANumero) {
  const TXiPeriodeNotation* T = C.Periodes;
  TypePeriodeNotation P;
  // Number 0 is refused for each choice, so a link with no secondary period is not accepted
  // through that empty field.
  if (!T || ANumero == 0 || !T->LireArticle(ANumero, P)) return false;
  const TypeEtatNotation& E = C.Etat();
  const TypePeriodeNotationCalcul& K = E.CriteresPeriodeNotation;
  const TypePeriodeDeNotation& I = P.InfosPeriodeNotation;
  switch (K.ChoixNotation) {
    case TousLesDevoirs:
      return true;
    case AnneeComplete:
      // Periods attached to no rhythm are left out of the year, whereas TousLesDevoirs takes them.
      return I.GenreNotation != Aucun;
    case NotationParDefaut:
      // When period and criteria share a rhythm, the criteria decide and the positions kept in the
      // state are ignored.
      if (I.GenreNotation == K.InfosPeriodeNotation.GenreNotation) {
        if (I.GenreNotation == Trimestrielle)
          return I.NotationTrimestrielle == K.InfosPeriodeNotation.NotationTrimestrielle;
        if (I.GenreNotation == Semestrielle) return I.NotationSemestrielle == K.InfosPeriodeNotation.NotationSemestrielle;
        if (I.GenreNotation == Annuelle) return K.NumeroPeriodeNotation == T->GetNumeroPeriodePredefinie(pnAnnuelle);
        return false;
      }
      // With a different rhythm, the state's selected position for the period's own rhythm
      // decides. Positions count from 2: a TrimestreCourant of 4 accepts rank 2, a SemestreCourant
      // of 3 accepts rank 1.
      if (I.GenreNotation == Trimestrielle) return Integer(I.NotationTrimestrielle) == Integer(E.TrimestreCourant) - 2;
      if (I.GenreNotation == Semestrielle) return Integer(I.NotationSemestrielle) == Integer(E.SemestreCourant) - 2;
      if (I.GenreNotation == Annuelle) return T->GetNumeroPeriodePredefinie(pnAnnuelle) == E.NumeroPeriodeNotationCourante;
      return false;
    case EntreDates: {
      const TXiDevoir* D = C.Devoirs;
      if (!D || D->Courant().NumeroArticleCourant() == 0) return false;
      const TDateTime Date = D->Courant().Contenu.DateDevoir;
      // Both ends count, so a test on the last day is kept.
      return Date >= K.DateDebutNotation && Date <= K.DateFinNotation;
    }
    case ParPeriode: {
      const TXiRelationDevoirService* L = C.Liens;
      if (!L || L->Courant().NumeroArticleCourant() == 0) return false;
      const TypeRelationDevoirService& R = L->Courant().Contenu;
      // Compares the criteria with both periods of the current link; ANumero is not involved. The
      // caller must therefore have moved the link's cursor to the link it is asking about.
      return K.NumeroPeriodeNotation == R.NumeroPeriodeNotationPrincipale ||
             K.NumeroPeriodeNotation == R.NumeroPeriodeNotationSecondaire;
    }
    default:
      return false;
  }
}

}  // namespace

bool PeriodeRetenueParLesCriteres(Cardinal ANumero) {
  return PeriodeRetenue(TCriteresPeriodes(BaseXiDorHelpers()), ANumero);
}

// AFiltreClasse has three forms. Null checks the criteria alone, a pointer to 0 also wants
// students present in each service's own class, and a pointer to a class restricts the links to
// services of that class.
bool DevoirCourantRetenuPourLaClasse(const Cardinal* AFiltreClasse) {
  // The current base's tables and criteria, found once for every link of the test.
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiDevoir* D = B ? B->ChercherTable<TXiDevoir>() : nullptr;
  TXiRelationDevoirService* L = B ? B->ChercherTable<TXiRelationDevoirService>() : nullptr;
  TXiService* S = B ? B->ChercherTable<TXiService>() : nullptr;
  const TXiRelationRessourceEleve* R = B ? B->ChercherTable<TXiRelationRessourceEleve>() : nullptr;
  const Cardinal Devoir = D ? D->Courant().NumeroArticleCourant() : 0;
  if (!L || !S || !R || Devoir == 0) return false;
  const TCriteresPeriodes Criteres(B);
  const TDateTime Date = D->Courant().Contenu.DateDevoir;
  // Each link of the test in its index order, the link and its service made current.
  return AvecCurseurSauve(*L, [&] {
    return AvecCurseurSauve(*S, [&] {
      for (const Cardinal N : L->GetListeRelationsDeDevoir(Devoir)) {
        // Moving the link here also sets what PeriodeRetenue reads under ParPeriode, so it has to
        // come before the period tests.
        if (!L->Courant().Acceder(N) || !S->Courant().Acceder(L->Courant().Contenu.NumeroService)) continue;
        const TypeService Service = S->Courant().Contenu;
        const TypeRelationDevoirService Lien = L->Courant().Contenu;
        // With a filter on class 5, a link to a service of class 6 is passed over, as is one to a
        // service without class.
        if (AFiltreClasse && *AFiltreClasse != 0 && *AFiltreClasse != Service.NumeroClasse) continue;
        // One accepted period is enough, so a test whose secondary period matches counts as well.
        const bool Retenu = PeriodeRetenue(Criteres, Lien.NumeroPeriodeNotationPrincipale) ||
                            PeriodeRetenue(Criteres, Lien.NumeroPeriodeNotationSecondaire);
        // With no filter the first accepted link settles the matter and nobody's presence is
        // examined.
        if (!Retenu || !AFiltreClasse) {
          if (Retenu) return true;
          continue;
        }
        const Cardinal C = *AFiltreClasse != 0 ? *AFiltreClasse : Service.NumeroClasse;
        // Without a group, the class needs at least one student on the test's day. With a group,
        // class and group must share one: students {1, 2, 3} and {3, 9} have 3 in common, so the
        // test is kept.
        const bool Present =
            Service.NumeroGroupe == 0
                ? C != 0 && R->RessourceAElevesSurPeriode(C, TypeGenreRessource::Classe, Date, Date)
                : R->ElevesDeRessourceSurPeriode(C, TypeGenreRessource::Classe, Date, Date)
                      .ContientUnDe(R->ElevesDeRessourceSurPeriode(Service.NumeroGroupe, TypeGenreRessource::Groupe, Date, Date));
        if (Present) return true;
      }
      return false;
    });
  });
}

TDateTime DateDebutPeriodeCourante() {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  const TParametresAnnee* A = AnneeCourante();
  const TDateTime D = T && T->Courant().NumeroArticleCourant() != 0 ? T->Courant().Contenu.DateDebut : 0;
  // A start of 0 covers both no current period and a period without its own date; either way the
  // year's first date is used, or 0 without a year.
  return D > 0 ? D : A ? A->GetPremiereDate() : 0;
}

TDateTime DateFinPeriodeCourante() {
  const TXiPeriodeNotation* T = TableCourante<TXiPeriodeNotation>();
  const TParametresAnnee* A = AnneeCourante();
  const TDateTime D = T && T->Courant().NumeroArticleCourant() != 0 ? T->Courant().Contenu.DateFin : 0;
  // Same fallback for the end, towards the year's last date.
  return D > 0 ? D : A ? A->GetDerniereDate() : 0;
}

bool SemaineCourante(Integer A_IBase, TDateTime& ADebut, TDateTime& AFin) {
  TBaseXiDor* B = BaseXiDorHelpers(A_IBase);
  const TParametresAnnee* A = B ? B->Parametres<TParametresAnnee>() : nullptr;
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  ADebut = AFin = 0;
  // On failure both dates have already been set to 0.
  if (!A || !G) return false;
  const Int64 Aujourdhui = static_cast<Int64>(DateOf(Now()));
  const TDateTime Fin = A->GetDerniereDate();
  // Once the year is over, the week is counted back from its last date. With a last date of 45480
  // the result runs from 45473 to 45479.
  if (Aujourdhui > Fin) {
    ADebut = Fin - 7;
  } else {
    // Day 0 (30 December 1899) was a Saturday: 1 = Sunday .. 7 = Saturday.
    const Int64 Jour = ((Aujourdhui % 7) + 13) % 7 + 1;
    // Days to go back to the week's first day; adding 7 keeps the result within 0 to 6. Day 45000
    // leaves 4, so Jour is 4; with a first day of 2 the week starts at 44998, and with 5 the
    // difference of -1 becomes 6 and it starts at 44994.
    const Int64 Recul = ((Jour - Int64(G->GetPremierJourSemaine())) % 7 + 7) % 7;
    // A start before the year is moved to its first date, and the end below is counted from the
    // moved start.
    ADebut = std::max<TDateTime>(static_cast<TDateTime>(Aujourdhui - Recul), A->GetPremiereDate());
  }
  // Six days after the start makes seven in all, cut short at the year's last date.
  AFin = std::min<TDateTime>(ADebut + 6, Fin);
  return true;
}

// ---- The current student's class over the year

bool AccederALaClasseAnnuelleDeLEleveCourant() {
  TXiClasse* C = TableCourante<TXiClasse>();
  const Cardinal N = ClasseDeLElevePourLAnnee(EleveCourant());
  // Leaves the class cursor on the class found and does not put it back; without a class for the
  // year it stays where it was.
  return C && N != 0 && C->Courant().Acceder(N);
}

bool EleveCourantDansClasseCouranteCetteAnnee() {
  const TXiClasse* C = TableCourante<TXiClasse>();
  const Cardinal N = ClasseDeLElevePourLAnnee(EleveCourant());
  // The test against 0 is needed: a student without class and no current class would otherwise
  // compare as equal.
  return C && N != 0 && N == C->Courant().NumeroArticleCourant();
}

namespace {

// The level of the current student's class over the year; false when he has none.
bool NiveauClasseAnnuelle(Cardinal& ANiveau) {
  const TXiClasse* C = TableCourante<TXiClasse>();
  TypeClasse K;
  // ANiveau is written only on success, and can still be 0 then if the class has no level, which
  // is why the callers check it or start from 0.
  if (!C || !C->LireArticle(ClasseDeLElevePourLAnnee(EleveCourant()), K)) return false;
  ANiveau = K.NumeroNiveau;
  return true;
}

}  // namespace

bool ClasseAnnuelleDeLEleveCourantEnSixieme() {
  const TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  Cardinal N = 0;
  // A class without level must not match, hence the test against 0 before the comparison.
  return Niveaux && NiveauClasseAnnuelle(N) && N != 0 && N == Niveaux->Niveau6eme();
}

bool ClasseAnnuelleDeLEleveCourantEnSeconde() {
  TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  Cardinal N = 0;
  if (!Niveaux || !NiveauClasseAnnuelle(N)) return false;
  // This level is found by moving the level cursor, so the cursor is saved around the search. The
  // student's level has been read beforehand into N.
  return AvecCurseurSauve(*Niveaux, [&] {
    return AccederAuNiveauSeconde() && N == Niveaux->Courant().NumeroArticleCourant();
  });
}

namespace {

// The latest link of the current student with the current class over the span, read; false
// without one (the links' cursor put back).
bool DerniereScolarite(TDateTime ADebut, TDateTime AFin, TypeRelationRessourceEleve& ALien) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  if (!R) return false;
  return AvecCurseurSauve(*R, [&] {
    if (!AccederDerniereRelationClasseSurPeriode(ADebut, AFin)) return false;
    // Copied while the link is current, because the cursor returns to its old place as soon as the
    // lambda ends.
    ALien = R->Courant().Contenu;
    return true;
  });
}

}  // namespace

TDateTime DateDebutScolariteDansClasseCourante(TDateTime ADebut, TDateTime AFin) {
  const TParametresAnnee* A = AnneeCourante();
  TypeRelationRessourceEleve L;
  if (!A || !DerniereScolarite(ADebut, AFin, L)) return 0;
  // Held to the year: a link starting on 44990 in a year whose first date is 45000 gives 45000. A
  // result of 0 means there is no such link or no year.
  return std::max(L.DateDebut, A->GetPremiereDate());
}

TDateTime DateFinScolariteDansClasseCourante(TDateTime ADebut, TDateTime AFin) {
  const TParametresAnnee* A = AnneeCourante();
  TypeRelationRessourceEleve L;
  if (!A || !DerniereScolarite(ADebut, AFin, L)) return 0;
  // The mirror of the start: a link running past the year's last date is cut back to it.
  return std::min(L.DateFin, A->GetDerniereDate());
}

Integer NombreElevesDeLaClasseCourante(TDateTime ADebut, TDateTime AFin) {
  const TXiClasse* C = TableCourante<TXiClasse>();
  // With no current class the number is 0, which the function called turns into a count of 0.
  return C ? NombreElevesDeLaClasse(C->Courant().NumeroArticleCourant(), ADebut, AFin) : 0;
}

Integer NombreElevesDeLaClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
  const TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  // Counts those linked to the class over the span, so someone who left during it is still
  // included.
  return R && AClasse != 0 ? R->ElevesDeRessourceSurPeriode(AClasse, TypeGenreRessource::Classe, ADebut, AFin).Count() : 0;
}

Integer NombreClassesDeLEleveCourant(TDateTime ADebut, TDateTime AFin) {
  const TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  const Cardinal E = EleveCourant();
  // Counts classes, not the current one alone: a student who moved once to another class within
  // the span gives 2.
  return R && E != 0 ? R->RessourcesDElevePourGenreSurPeriode(TypeGenreRessource::Classe, E, ADebut, AFin).Count() : 0;
}

}  // namespace qv
