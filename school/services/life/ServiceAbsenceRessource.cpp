// The resources' absences and their accompanying teachers' links. Every creation, rewrite,
// holing, change of places and deletion of an absence is told, kind 1, to the change-notification
// extension when one is published. Each operation that writes several records runs in one level
// of its own, undone whole when a step fails.
#include "school/services/life/ServiceAbsenceRessource.h"

#include <algorithm>
#include <set>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/I_NotificationChgt.h"
#include "school/services/core/ServiceAnnulationCoursDirect.interface.h"
#include "school/services/timetable/ServiceAnnulationCours.interface.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/InfosAbsence.h"
#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"
#include "services/SerialisateursArticles.h"

namespace qv {

namespace {

// Passed to NotifierChangementSiPublie by each step here that tells a change, so listeners receive
// one and the same kind whichever operation ran.
constexpr Byte cChangementAbsenceRessource = 1;
// The weeks of the year grid.
constexpr Integer cDerniereSemaine = 52;

// The grid as the absences' operations read it: places per day, the open places of a week, and
// the conversions between absolute places and week places.
struct TGrilleAbsences {
  // Both objects are dereferenced at once and kept as references, so a TGrilleAbsences is meant to
  // be a short-lived local of one operation, never outliving the base.
  explicit TGrilleAbsences(TBaseXi* ABase)
      : Grille(*BaseDor(ABase).Parametres<TParametresGrille>()), Places(*BaseDor(ABase).Requetes<TRequetesPlaces>()) {}

  // A negative count is brought to 0, so callers have one value to test for "no grid". The 64-bit
  // result makes the products built on it 64-bit as well.
  Int64 PlacesParJour() const { return std::max(Grille.PlacesParJour(), 0); }
  // Weeks count from 1; 0 without a grid.
  Integer Semaine(Cardinal APlace) const {
    // A week spans seven days here, closed ones included. With 10 places a day it holds 70 places:
    // places 0 to 69 give week 1, place 70 gives week 2. The test on 0 avoids a division by zero,
    // and the 0 returned is below the first valid week, so SemainesDAbsence refuses it.
    const Int64 P = PlacesParJour();
    return P == 0 ? 0 : static_cast<Integer>(Int64(APlace) / (7 * P) + 1);
  }
  // Week places start at 0 and cover the open days only, unlike absolute places: 5 open days of 10
  // places give 49, not 69.
  Integer DernierePlaceSemaine() const { return static_cast<Integer>(Grille.NombreJoursOuvres() * PlacesParJour() - 1); }
  Integer Annuelle(Integer APlaceSemaine, Integer ASemaine) const {
    return Places.PlaceAnnuelleDePlaceEtSemaine(APlaceSemaine, ASemaine);
  }
  // The week place of an absolute place; AOuvert tells whether its day is open.
  Integer PlaceSemaine(Cardinal APlace, bool& AOuvert) const {
    // The query also hands back the week, which is dropped here; callers that need it work it out
    // with Semaine.
    Integer LSemaine = 0;
    return Places.PlaceEtSemaineDePlaceAnnuelle(static_cast<Integer>(APlace), LSemaine, AOuvert);
  }
  // Takes 64 bits so that a caller may pass a place plus one without overflow before the
  // narrowing.
  bool JourOuvert(Int64 APlace) const {
    bool LOuvert = false;
    PlaceSemaine(static_cast<Cardinal>(APlace), LOuvert);
    return LOuvert;
  }

  const TParametresGrille& Grille;
  const TRequetesPlaces& Places;
};

// An absence's weeks, first to last; one past week 52 is refused (what the client sends may
// name any place: the walks over its weeks stay within the year's).
void SemainesDAbsence(TXiAbsenceRessource* ATable, const TGrilleAbsences& AGrille, const TypeAbsenceRessource& A,
                      Integer& APremiere, Integer& ADerniere) {
  // With 10 places a day, place 3639 is the last of week 52; an absence ending at 3640 falls in
  // week 53 and is refused. Without a grid both weeks are 0, so the first test refuses it too.
  // Callers run this before opening their level, hence before anything is written.
  APremiere = AGrille.Semaine(A.PlaceDebut);
  ADerniere = AGrille.Semaine(A.PlaceFin);
  if (APremiere < 1 || ADerniere > cDerniereSemaine || A.PlaceFin < A.PlaceDebut) LeverModificationImpossible(ATable);
}

// The resource must exist in the table of its kind (0 refused); a kind beyond the rooms has none.
void VerifierRessource(TBaseXi* ABase, TXiAbsenceRessource* AAbsences, TypeGenreRessource AGenre, Cardinal ARessource) {
  // A null table means the kind has no records to check against; the exception then carries the
  // absences' table with the resource's number.
  const TXiClientServeur_* LTable = BaseDor(ABase).TableDeGenreRessource(AGenre);
  if (!LTable) throw EExceptionArticleInexistant(AAbsences, ARessource);
  TXi_::VerifierArticle(LTable, ARessource, false);
}

// Lets AffecterAccompagnateursANumero apply a weekly operation to a single week of an absence.
TypeDomaine DomaineDeSemaine(Integer ASemaine) {
  TypeDomaine D;
  D.Inclure(ASemaine);
  return D;
}

}  // namespace

TServiceAbsenceRessource::TServiceAbsenceRessource(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceAbsenceRessource)) {
  // A resource's number means nothing without its kind: the three methods name the parameter
  // holding the number, and AGenreRessource, the parameter that decides which table it belongs to.
  DeclarerNumerosParGenre<TypeGenreRessource>(
      AListeProxies, IServiceAbsenceRessource::IID, ABase,
      {{u"RegrouperContinues", u"ANumeroRessource"},
       {u"CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre", u"ANumeroRessource"},
       {u"TraiterSaisieDeRessourceNumeroDuGenre", u"ANumeroRessource"}},
      u"AGenreRessource");
  // The cast gives null when the registered proxy is of another type; the declarations below are
  // then skipped and construction goes on.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceAbsenceRessource::IID).get())) {
    DeclarerParametreNumeroArticle(Proxy, u"TraiterSaisieDeRessourceNumeroDuGenre", u"ANumeroMotif",
                                   TableDeBase<TXiMotifAbsenceRessource>(ABase));
    auto* Professeurs = TableDeBase<TXiProfesseur>(ABase);
    // The numbers sit inside arrays, hence the path to their elements. The list received and the
    // list handed back both hold teachers' numbers.
    DeclarerParametreNumeroArticle(Proxy, u"AffecterAccompagnateursANumero", u"AAccompagnateurs.Elements", Professeurs);
    DeclarerParametreNumeroArticle(Proxy, u"AffecterAccompagnateursANumero", u"AProfsModifies.Elements", Professeurs);
  }
}

namespace {

TXiAbsenceRessource* Absences(TServiceAbsenceRessource* AService) {
  return TableDeBase<TXiAbsenceRessource>(AService->BaseXi());
}

// A new absence from the table's initial record (its memo empty), told.
Cardinal CreerAbsenceRessource(TServiceAbsenceRessource* AService, Cardinal APlaceDebut, Cardinal APlaceFin,
                               TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif) {
  // Neither overlaps nor the order of the two places are examined here; callers settle both
  // beforehand. The insertion and its notice share one level.
  Cardinal N = 0;
  DansTransaction(AService, [&] {
    N = CreerArticleVide(Absences(AService), [&](TypeAbsenceRessource& A) {
      A.PlaceDebut = APlaceDebut;
      A.PlaceFin = APlaceFin;
      A.NumeroMotif = AMotif;
      A.GenreRessource = AGenre;
      A.NumeroRessource = ARessource;
    });
    NotifierChangementSiPublie(cChangementAbsenceRessource);
  });
  return N;
}

// The same record written over an existing absence, its Ident kept and its memo emptied, told.
void RecreerAbsenceRessource(TServiceAbsenceRessource* AService, Cardinal ANumero, Cardinal APlaceDebut,
                             Cardinal APlaceFin, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif) {
  // Writing over the record, rather than deleting and creating, keeps its number valid for whoever
  // holds it. RegrouperContinues relies on this for the absence it must keep.
  auto* FTable = Absences(AService);
  DansTransaction(AService, [&] {
    TypeAbsenceRessource A;
    // Starts from the initial contents, so a field not set below loses its former value; that is
    // how the memo gets emptied. Ident is therefore read back from the stored record before
    // Modifier replaces it.
    FTable->InitialiserContenu(A);
    A.Ident = FTable->Existante(ANumero).Ident;
    A.PlaceDebut = APlaceDebut;
    A.PlaceFin = APlaceFin;
    A.NumeroMotif = AMotif;
    A.GenreRessource = AGenre;
    A.NumeroRessource = ARessource;
    FTable->Modifier(ANumero, A);
    NotifierChangementSiPublie(cChangementAbsenceRessource);
  });
}

// Each absence of the resource met by [P1, P2] is deleted (its whole cascade), what lies outside
// recreated as its head and its tail, under its reason and without memo.
void SupprimerChevauchements(TServiceAbsenceRessource* AService, Cardinal APlaceDebut, Cardinal APlaceFin,
                             TypeGenreRessource AGenre, Cardinal ARessource) {
  auto* FTable = Absences(AService);
  DansTransaction(AService, [&] {
    for (const Cardinal N : FTable->GetListeAbsencesDeRessource(ARessource, AGenre)) {
      // Deleting one absence can take others with it, so a number from the list may no longer
      // exist when its turn comes.
      const TypeAbsenceRessource* Trouvee = FTable->Chercher(N);
      if (!Trouvee) continue;
      // A copy, because the record is deleted before its bounds and reason serve to build the head
      // and the tail.
      const TypeAbsenceRessource A = *Trouvee;
      // Leaving the loop here relies on the list being in order of starting place: once one
      // absence starts after the stretch, those after it do too.
      if (A.PlaceDebut > APlaceFin) break;
      if (A.PlaceFin < APlaceDebut) continue;
      AService->Supprimer(N);
      // Clearing [20, 29] from an absence [10, 39] leaves the tail [30, 39] and the head [10, 19].
      // Each comparison also guards its arithmetic: APlaceFin + 1 cannot overflow, and APlaceDebut
      // - 1 cannot wrap below 0.
      if (APlaceFin < A.PlaceFin)
        CreerAbsenceRessource(AService, APlaceFin + 1, A.PlaceFin, AGenre, ARessource, A.NumeroMotif);
      if (A.PlaceDebut < APlaceDebut)
        CreerAbsenceRessource(AService, A.PlaceDebut, APlaceDebut - 1, AGenre, ARessource, A.NumeroMotif);
    }
  });
}

// The courses under the absence looked up, none kept.
void ParcourirCoursSousAbsence(TServiceAbsenceRessource* AService, Cardinal ANumeroAbsence) {
  TInfosAbsences Infos(&BaseDor(AService->BaseXi()), ANumeroAbsence, false, OptionParcours(opaAvecComposantes));
  Infos.ParcourirCours([](const TInfosCoursSurAbsence&, Cardinal, Cardinal) { return false; },
                       StatutsCoursSousAbsence(), 0, 0);
}

}  // namespace

// The memo the absence sent carries is not stored; a stretch ending before it starts is refused.
void TServiceAbsenceRessource::Ajouter(const TypeAbsenceRessource& AAbsence, Cardinal& ANumeroCree) {
  if (AAbsence.PlaceFin < AAbsence.PlaceDebut) throw Exception(Texte(SCreationImpossible));
  // The order matters: overlaps are cleared first, since a later clearing would meet the new
  // absence as well.
  DansTransaction(this, [&] {
    SupprimerChevauchements(this, AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.GenreRessource, AAbsence.NumeroRessource);
    ANumeroCree = CreerAbsenceRessource(this, AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.GenreRessource,
                                        AAbsence.NumeroRessource, AAbsence.NumeroMotif);
    // Passing the new number as the one to keep means ANumeroCree still names the absence after it
    // has merged with its neighbours. This call also checks the resource, and its refusal undoes
    // the creation and the clearing above.
    RegrouperContinues(AAbsence.NumeroRessource, AAbsence.GenreRessource, ANumeroCree);
  });
}

// Inserted as given: no overlap removed, no merge, nothing told.
TRef<IResultat> TServiceAbsenceRessource::CreerSurModele(const TypeAbsenceRessource& AAbsenceRessource,
                                                        Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AAbsenceRessource);
  return nullptr;
}

void TServiceAbsenceRessource::ModifierLesPlaces(Cardinal ANumeroAbsenceRessource, Cardinal APlaceDebut,
                                                 Cardinal APlaceFin) {
  // Only the two bounds change; reason, resource and memo stay. Neighbours are not merged here,
  // unlike in ModifierPlaceFin.
  ModifierArticleExistant(FTable, ANumeroAbsenceRessource, [&](TypeAbsenceRessource& A) {
    A.PlaceDebut = APlaceDebut;
    A.PlaceFin = APlaceFin;
  });
  NotifierChangementSiPublie(cChangementAbsenceRessource);
}

void TServiceAbsenceRessource::ModifierPlaceFin(Cardinal ANumeroAbsenceRessource, Cardinal APlaceFin) {
  // The new end is stored first, because the regrouping reads the table. This absence is the one
  // kept, so its number survives if the longer stretch now reaches the next one.
  ModifierArticleExistant(FTable, ANumeroAbsenceRessource, [&](TypeAbsenceRessource& A) { A.PlaceFin = APlaceFin; });
  const TypeAbsenceRessource& A = FTable->Existante(ANumeroAbsenceRessource);
  RegrouperContinues(A.NumeroRessource, A.GenreRessource, ANumeroAbsenceRessource);
}

void TServiceAbsenceRessource::ModifierMemo(Cardinal ANumeroAbsenceRessource, const String& AMemo) {
  ModifierArticleExistant(FTable, ANumeroAbsenceRessource, [&](TypeAbsenceRessource& A) { A.MemoAbsence = AMemo; });
}

// Walks the resource's absences once, carrying in C the stretch built so far; each next one is
// either merged into C or becomes the new C. ANumeroAConserver names the absence whose number must
// survive, 0 for none. With 5 on [10, 19] and 8 on [20, 29], continuous, keeping 8 deletes 5 and
// rewrites 8 as [10, 29]; keeping 0 deletes both and creates a new absence.
void TServiceAbsenceRessource::RegrouperContinues(Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                  Cardinal ANumeroAConserver) {
  VerifierRessource(BaseXi(), FTable, AGenreRessource, ANumeroRessource);
  // A copy of its own: the loop deletes and creates absences of this very resource while walking
  // the numbers.
  const TCardinalDynArray Liste = FTable->GetListeAbsencesDeRessource(ANumeroRessource, AGenreRessource);
  if (Liste.empty()) return;
  const TGrilleAbsences Grille(BaseXi());
  const TRequetesAbsenceRessource& Requetes = *BaseDor(BaseXi()).Requetes<TRequetesAbsenceRessource>();
  const Int64 P = Grille.PlacesParJour();
  DansTransaction(this, [&] {
    Cardinal NumeroC = Liste.front();
    TypeAbsenceRessource C = FTable->Existante(NumeroC);
    for (const Cardinal N : Liste) {
      // Skips the absence that C already stands for, and those that the cascade of an earlier
      // deletion removed.
      if (N == NumeroC || !FTable->ArticleExiste(N)) continue;
      // C's end carried over the closed days that follow it (a week at most), in its copy only.
      TypeAbsenceRessource Etendue = C;
      // Suppose 10 places a day, the first five days of a week open, and an end at 49. Places 50
      // and 60 fall on closed days, so the end moves to 59, then 69; place 70 is open and the loop
      // stops. An absence starting at 70 can thus follow on from one ending at 49.
      for (Integer I = 0; I < 7 && P > 0 && !Grille.JourOuvert(Int64(Etendue.PlaceFin) + 1); ++I)
        Etendue.PlaceFin = static_cast<Cardinal>(Int64(Etendue.PlaceFin) + P);
      // The extended copy serves for this test alone; the merged stretch is built from C's real
      // start and the next absence's end.
      if (Requetes.SontAbsencesContinues(Etendue, N)) {
        const TypeAbsenceRessource Suivante = FTable->Existante(N);
        // Memos are joined before the deletions: an empty or identical one adds nothing, and two
        // different ones are separated by a line break.
        String Memo = C.MemoAbsence;
        if (!Suivante.MemoAbsence.empty() && Suivante.MemoAbsence != C.MemoAbsence)
          Memo += (C.MemoAbsence.empty() ? String() : String(u"\r\n")) + Suivante.MemoAbsence;
        // The merged originals go before the stretch is written, so no two records cover the same
        // places. C and Suivante are copies and outlive the deletion. The number to keep is
        // spared, to be rewritten below.
        if (N != ANumeroAConserver) TraiterSuppression(N, false, false);
        if (NumeroC != ANumeroAConserver) TraiterSuppression(NumeroC, false, false);
        if (N != ANumeroAConserver && NumeroC != ANumeroAConserver) {
          NumeroC = CreerAbsenceRessource(this, C.PlaceDebut, Suivante.PlaceFin, C.GenreRessource, C.NumeroRessource,
                                          C.NumeroMotif);
        } else {
          // Whichever of the two was to be kept, the earlier or the later, takes the whole stretch
          // under C's reason.
          NumeroC = ANumeroAConserver;
          RecreerAbsenceRessource(this, NumeroC, C.PlaceDebut, Suivante.PlaceFin, C.GenreRessource, C.NumeroRessource,
                                  C.NumeroMotif);
        }
        // Needed in both branches, as the creation and the rewriting each leave the memo empty.
        ModifierMemo(NumeroC, Memo);
      } else {
        NumeroC = N;
      }
      // Read back from the table so that the next turn compares with the merged stretch and its
      // joined memo, letting a chain of three or more absences collapse into one.
      C = FTable->Existante(NumeroC);
    }
  });
}

void TServiceAbsenceRessource::Trouer(Cardinal ANumeroAbsenceRessource, Cardinal APlaceKrtTrouDebut,
                                      Cardinal APlaceKrtTrouFin, const TypeDomaineHebdomadaire& ADomaineTrou,
                                      Boolean /*ASupprimerSubstituts*/, Boolean /*ASupprimerSubstitutsStd*/) {
  // Copied because the absence is deleted first; its pieces are rebuilt from this copy.
  const TypeAbsenceRessource A = FTable->Existante(ANumeroAbsenceRessource);
  const TGrilleAbsences Grille(BaseXi());
  Integer Premiere = 0, Derniere = 0;
  SemainesDAbsence(FTable, Grille, A, Premiere, Derniere);
  const TypeDomaine Trou(ADomaineTrou);
  // The hole's places arrive unsigned; capping them at the largest signed value keeps the cast
  // from turning a huge one negative.
  const Integer DebutTrou = static_cast<Integer>(std::min<Cardinal>(APlaceKrtTrouDebut, 0x7FFFFFFF));
  const Integer FinTrou = static_cast<Integer>(std::min<Cardinal>(APlaceKrtTrouFin, 0x7FFFFFFF));
  DansTransaction(this, [&] {
    // The whole absence goes with its cascade, even if the hole turns out to miss it. What remains
    // comes back as new absences with new numbers, without the former links or cancellations.
    Supprimer(ANumeroAbsenceRessource);
    // Puts the original memo back on each piece, which CreerAbsenceRessource alone would leave
    // empty.
    const auto Recreer = [&](Int64 ADebut, Int64 AFin) {
      const Cardinal N = CreerAbsenceRessource(this, static_cast<Cardinal>(ADebut), static_cast<Cardinal>(AFin),
                                               A.GenreRessource, A.NumeroRessource, A.NumeroMotif);
      ModifierMemo(N, A.MemoAbsence);
    };
    for (Integer W = Premiere; W <= Derniere; ++W) {
      // H and E bound the absence's part in week W: its own start in the first week and its own
      // end in the last, the week's first and last open places elsewhere.
      const Int64 H = W == Premiere ? Int64(A.PlaceDebut) : Grille.Annuelle(0, W);
      const Int64 E = W == Derniere ? Int64(A.PlaceFin) : Grille.Annuelle(Grille.DernierePlaceSemaine(), W);
      // A week outside the hole's domain is recreated in one piece. An absence over several weeks
      // therefore comes back as at least one piece per untouched week; joining them again is left
      // to the caller, as TraiterSaisieDeRessourceNumeroDuGenre does with RegrouperContinues.
      if (!Trou.Contient(W)) {
        Recreer(H, E);
        continue;
      }
      const Int64 HS = Grille.Annuelle(DebutTrou, W);
      const Int64 HE = Grille.Annuelle(FinTrou, W);
      // The head stops at the last worked place before the hole. With H 10, E 39 and a hole on 20
      // to 29, all worked, it is [10, 19]. If the hole starts beyond E, the minimum with E gives
      // back the whole part; if M falls before H, there is no head.
      if (H < HS) {
        const Int64 M = Grille.Places.PlaceTravailleeOuPrecedente(static_cast<Integer>(HS - 1));
        if (M >= 0 && M >= H) Recreer(H, std::min(E, M));
      }
      // Likewise the tail starts at the first worked place after the hole, [30, 39] in the same
      // example. If the hole ends before H, the maximum with H gives back the whole part.
      if (E > HE) {
        const Int64 R = Grille.Places.PlaceTravailleeOuSuivante(static_cast<Integer>(HE + 1));
        if (E >= R) Recreer(std::max(R, H), E);
      }
    }
    NotifierChangementSiPublie(cChangementAbsenceRessource);
  });
}

TRef<IResultat> TServiceAbsenceRessource::TrouerTableau(const TCardinalDynArray& ATableauAbsences,
                                                       Cardinal APlaceKrtTrouDebut, Cardinal APlaceKrtTrouFin,
                                                       const TypeDomaineHebdomadaire& ADomaineTrou,
                                                       Boolean ASupprimerSubstituts, Boolean ASupprimerSubstitutsStd,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, ATableauAbsences, AOption,
      [&](Cardinal N) {
        Trouer(N, APlaceKrtTrouDebut, APlaceKrtTrouFin, ADomaineTrou, ASupprimerSubstituts, ASupprimerSubstitutsStd);
      },
      false);
}

void TServiceAbsenceRessource::TraiterSaisieDeRessourceNumeroDuGenre(
    Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource, Cardinal ANumeroMotif, Cardinal APlaceKrTDebut,
    Cardinal APlaceKrTFin, const TypeDomaine& ADomaine, Boolean ASuppression, Boolean ASupprimerAccompagnateurs,
    Boolean /*AAnnulerAussiExceptionnelsSiAnnulation*/) {
  // Checked before the level opens, so an unknown resource or kind is refused with nothing
  // written.
  VerifierRessource(BaseXi(), FTable, AGenreRessource, ANumeroRessource);
  const TGrilleAbsences Grille(BaseXi());
  const TRequetesAbsenceRessource& Requetes = *BaseDor(BaseXi()).Requetes<TRequetesAbsenceRessource>();
  const Integer Debut = static_cast<Integer>(std::min<Cardinal>(APlaceKrTDebut, 0x7FFFFFFF));
  const Integer Fin = static_cast<Integer>(std::min<Cardinal>(APlaceKrTFin, 0x7FFFFFFF));
  DansTransaction(this, [&] {
    // The absences to hole are gathered before any is touched, since holing replaces them by
    // others. The inner break lists each one once, however many weeks it meets.
    TCardinalDynArray ATrouer;
    for (const Cardinal N : FTable->GetListeAbsencesDeRessource(ANumeroRessource, AGenreRessource))
      for (Integer W = 1; W <= cDerniereSemaine; ++W)
        if (ADomaine.Contient(W) &&
            FTable->AbsenceChevauchePlaces(N, static_cast<Cardinal>(std::max(Grille.Annuelle(Debut, W), 0)),
                                           static_cast<Cardinal>(std::max(Grille.Annuelle(Fin, W), 0)))) {
          ATrouer.push_back(N);
          break;
        }
    // One call covers all the weeks: Trouer itself walks each absence's weeks against the domain,
    // so an absence spanning several of them is holed in a single pass.
    if (!ATrouer.empty())
      TrouerTableau(ATrouer, APlaceKrTDebut, APlaceKrTFin, ADomaine.Semaines(), ASuppression, false,
                    OOT_AnnulerSiErreur);
    // In a deletion, or with a reason of 0, the work stops at the holes: the stretch is cleared
    // and nothing is entered in its place.
    if (!ASuppression && ANumeroMotif != 0)
      for (Integer W = 1; W <= cDerniereSemaine; ++W) {
        if (!ADomaine.Contient(W)) continue;
        // The stretch is narrowed to open places in each week. When the first one comes after the
        // last, or is negative, the week holds nothing to enter and is passed over.
        const Integer M = Requetes.PremierePlaceOuvreeDepuis(Debut, W);
        const Integer O = Requetes.DernierePlaceOuvreeJusqua(Fin, W);
        if (M >= 0 && M <= O)
          CreerAbsenceRessource(this, static_cast<Cardinal>(M), static_cast<Cardinal>(O), AGenreRessource, ANumeroRessource,
                                ANumeroMotif);
      }
    // Entries were created one per week and holing left separate pieces; this joins those that
    // follow one another. No number needs keeping, hence 0.
    RegrouperContinues(ANumeroRessource, AGenreRessource, 0);
    // Runs after the holing and regrouping, so the query sees the teacher's absences as they now
    // stand.
    if (ASuppression && ASupprimerAccompagnateurs && AGenreRessource == Professeur) {
      // A set, because the same link may come back for several weeks and must be deleted only
      // once.
      std::set<Cardinal> Liens;
      for (Integer W = 1; W <= cDerniereSemaine; ++W) {
        if (!ADomaine.Contient(W)) continue;
        const Integer M = std::max(Requetes.PremierePlaceOuvreeDepuis(Debut, W), 0);
        const Integer O = std::max(Requetes.DernierePlaceOuvreeJusqua(Fin, W), 0);
        for (const Cardinal L :
             Requetes.GetRelationsSansAbsenceDAccompagnement(static_cast<Cardinal>(M), static_cast<Cardinal>(O),
                                                             ANumeroRessource)
                 .GetTableau())
          Liens.insert(L);
      }
      if (!Liens.empty())
        ServiceRecense<IServiceRelationAbsenceRessourceProf>(ListeProxies())
            ->SupprimerTableau(TCardinalDynArray(Liens.begin(), Liens.end()), OOT_ContinuerSiErreur);
    }
  });
}

// Replaces the teachers accompanying an absence: links of those no longer listed go, each listed
// teacher receives the absence's stretch week by week under its reason, then missing links are
// created. AProfsModifies receives the teachers listed and the former ones whose accompanying
// absences were found.
void TServiceAbsenceRessource::AffecterAccompagnateursANumero(Cardinal ANumeroAbsenceRessource,
                                                              const TCardinalDynArray& AAccompagnateurs,
                                                              Boolean ASuppressionTotaleAnciensAccompagnateurs,
                                                              Boolean AAnnulerAussiExceptionnelsSiAnnulation,
                                                              TCardinalDynArray& AProfsModifies) {
  AProfsModifies.clear();
  const Cardinal NumeroA = ANumeroAbsenceRessource;
  // This refusal and that of SemainesDAbsence both come before the level opens, so neither leaves
  // a trace.
  if (!FTable->EstAbsenceAvecAccompagnateurs(NumeroA)) LeverModificationImpossible(FTable);
  const TypeAbsenceRessource A = FTable->Existante(NumeroA);
  const TGrilleAbsences Grille(BaseXi());
  Integer Premiere = 0, Derniere = 0;
  SemainesDAbsence(FTable, Grille, A, Premiere, Derniere);
  const TRequetesAbsenceRessource& Requetes = *BaseDor(BaseXi()).Requetes<TRequetesAbsenceRessource>();
  auto* Liens = TableDeBase<TXiRelationAbsenceRessourceProf>(BaseXi());
  const TRef<IServiceRelationAbsenceRessourceProf> ServiceLiens =
      ServiceRecense<IServiceRelationAbsenceRessourceProf>(ListeProxies());
  const auto Accompagne = [&](Cardinal AProf) {
    return std::find(AAccompagnateurs.begin(), AAccompagnateurs.end(), AProf) != AAccompagnateurs.end();
  };
  DansTransaction(this, [&] {
    std::set<Cardinal> S(AAccompagnateurs.begin(), AAccompagnateurs.end());
    // Queried before any link is deleted, so the search sees the absence's links as they stood on
    // entry.
    const TCardinalDynArray Anciennes = Requetes.GetAbsencesDAccompagnementASupprimer(NumeroA, AAccompagnateurs);
    for (const Cardinal L : Liens->GetListeRelationsDAbsence(NumeroA))
      if (!Accompagne(Liens->Lire(L).NumeroProf)) ServiceLiens->Supprimer(L);
    if (!Anciennes.empty()) {
      // The former teachers' numbers must be read now: the deletion on the next line may remove
      // the absences that hold them.
      for (const Cardinal N : Anciennes) S.insert(FTable->Existante(N).NumeroRessource);
      if (ASuppressionTotaleAnciensAccompagnateurs) TraiterSuppressionTableau(Anciennes, true, true, OOT_ContinuerSiErreur);
    }
    for (Integer W = Premiere; W <= Derniere; ++W) {
      bool OuvertDebut = true, OuvertFin = true;
      const Integer PlaceDebut = Grille.PlaceSemaine(A.PlaceDebut, OuvertDebut);
      const Integer PlaceFin = Grille.PlaceSemaine(A.PlaceFin, OuvertFin);
      if ((W == Premiere && !OuvertDebut) || (W == Derniere && !OuvertFin)) continue;
      // For an absence from place 12 of week 3 to place 20 of week 5, with 49 as the week's last
      // open place, the stretches are 12 to 49, 0 to 49, then 0 to 20.
      const Integer Lo = W == Premiere ? PlaceDebut : 0;
      const Integer Hi = W == Derniere ? PlaceFin : Grille.DernierePlaceSemaine();
      const TypeDomaine Semaine = DomaineDeSemaine(W);
      if (!ASuppressionTotaleAnciensAccompagnateurs && !Anciennes.empty())
        TrouerTableau(Anciennes, static_cast<Cardinal>(Lo), static_cast<Cardinal>(Hi), Semaine.Semaines(), true, false,
                      OOT_ContinuerSiErreur);
      // With its suppression flag false, each call first clears the teacher's own absences over
      // the stretch, then enters the new one, so the teacher never has two absences on the same
      // places.
      for (const Cardinal Prof : AAccompagnateurs)
        TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, A.NumeroMotif, static_cast<Cardinal>(Lo),
                                              static_cast<Cardinal>(Hi), Semaine, false, false,
                                              AAnnulerAussiExceptionnelsSiAnnulation);
    }
    // Covers the former teachers too, whose remaining absences no entry above has regrouped.
    for (const Cardinal Prof : S) RegrouperContinues(Prof, Professeur, 0);
    // Links that already exist are left alone, and a teacher listed twice gets a single link, the
    // second turn finding the one just created.
    for (const Cardinal Prof : AAccompagnateurs)
      if (Liens->GetNumeroRelation(NumeroA, Prof) == 0) {
        Cardinal Cree = 0;
        ServiceLiens->Creer(NumeroA, Prof, Cree);
      }
    // Coming from a set, the numbers are in ascending order and without duplicates. The list was
    // emptied on entry and is filled last, so a failure leaves it empty.
    AProfsModifies.assign(S.begin(), S.end());
  });
}

// The course cancellations it caused, the teachers' absences that accompany it alone (an
// outing's) and its links go first.
void TServiceAbsenceRessource::Supprimer(Cardinal ANumeroAbsenceRessource) {
  const Cardinal N = ANumeroAbsenceRessource;
  // The kind is needed once other records have started to go, hence the copy.
  const TypeAbsenceRessource A = FTable->Existante(N);
  DansTransaction(this, [&] {
    const TCardinalDynArray Annulations = TableDeBase<TXiAnnulationCours>(BaseXi())->NumerosAnnulationsDAbsence(N);
    if (!Annulations.empty())
      ServiceRecense<IServiceAnnulationCoursDirect>(ListeProxies())->SupprimerTableau(Annulations, OOT_AnnulerSiErreur);
    // Only an absence of a class kind looks for accompanying teachers' absences. Deleting those
    // goes back through Supprimer, so each takes its own cancellations and links along.
    if (EstGenreRessourceClasse(A.GenreRessource)) {
      const TCardinalDynArray Accompagnants =
          BaseDor(BaseXi()).Requetes<TRequetesAbsenceRessource>()->GetAbsencesDAccompagnementASupprimer(N, {});
      if (!Accompagnants.empty()) SupprimerTableau(Accompagnants, OOT_AnnulerSiErreur);
    }
    const TCardinalDynArray Liens = TableDeBase<TXiRelationAbsenceRessourceProf>(BaseXi())->GetListeRelationsDAbsence(N);
    if (!Liens.empty())
      ServiceRecense<IServiceRelationAbsenceRessourceProf>(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    // The absence itself goes last, so at no step does a link or a cancellation refer to a record
    // already gone.
    SupprimerArticleVerifie(FTable, N);
    NotifierChangementSiPublie(cChangementAbsenceRessource);
  });
}

void TServiceAbsenceRessource::TraiterSuppression(Cardinal ANumeroAbsenceRessource,
                                                  Boolean /*ASupprimerSubstitutsStandard*/,
                                                  Boolean /*AGererSubstitutsLies*/) {
  // A number that does not exist is refused here, whereas SupprimerTableau passes over it.
  TXi_::VerifierArticle(FTable, ANumeroAbsenceRessource, false);
  DansTransaction(this, [&] { Supprimer(ANumeroAbsenceRessource); });
}

// An element an earlier one's cascade took is skipped silently.
TRef<IResultat> TServiceAbsenceRessource::SupprimerTableau(const TCardinalDynArray& ATableauAbsences,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Suppression, ATableauAbsences, AOption,
      [&](Cardinal N) {
        if (FTable->ArticleExiste(N)) Supprimer(N);
      },
      false);
}

TRef<IResultat> TServiceAbsenceRessource::TraiterSuppressionTableau(const TCardinalDynArray& ATableauAbsences,
                                                                   Boolean ASupprimerSubstitutsStandard,
                                                                   Boolean AGererSubstitutsLies,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Suppression, ATableauAbsences, AOption,
      [&](Cardinal N) { TraiterSuppression(N, ASupprimerSubstitutsStandard, AGererSubstitutsLies); }, false);
}

TRef<IResultat> TServiceAbsenceRessource::SupprimerToutes(TypeOptionOperationTableau AOption) {
  TRef<IResultat> R;
  DansTransaction(this, [&] {
    // The numbers are gathered before the first deletion. SupprimerTableau suits this list because
    // deleting a class's absence may take teachers' absences that come later in it. The outer
    // level makes the whole clearing one unit.
    R = SupprimerTableau(NumerosArticlesTels(*FTable, [](const TypeAbsenceRessource&) { return true; }), AOption);
  });
  return R;
}

void TServiceAbsenceRessource::RegrouperDeTouslesProfesseurs() {
  auto* Professeurs = TableDeBase<TXiProfesseur>(BaseXi());
  DansTransaction(this, [&] {
    // One level spans all the teachers, so a failure on one undoes the merges of those before.
    // With 0 as the number to keep, merged absences take new numbers.
    for (const Cardinal P : NumerosArticlesTels(*Professeurs, [](const TypeProfesseur&) { return true; }))
      RegrouperContinues(P, Professeur, 0);
  });
}

// The courses under each absence are looked up; no cancellation is created and no table changed.
void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDues() {
  DansTransaction(this, [&] {
    for (const Cardinal N : NumerosArticlesTels(*FTable, [](const TypeAbsenceRessource&) { return true; }))
      ParcourirCoursSousAbsence(this, N);
  });
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
    Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource) {
  // The resource is checked first, so an unknown one is refused rather than treated as having no
  // absences.
  VerifierRessource(BaseXi(), FTable, AGenreRessource, ANumeroRessource);
  DansTransaction(this, [&] {
    for (const Cardinal N : FTable->GetListeAbsencesDeRessource(ANumeroRessource, AGenreRessource))
      ParcourirCoursSousAbsence(this, N);
  });
}

TServiceRelationAbsenceRessourceProf::TServiceRelationAbsenceRessourceProf(TListeProxiesServicesInvocables* AListeProxies,
                                                                           TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationAbsenceRessourceProf)) {
  // Only the teacher's number is declared here, so that it is matched with the teachers' table; as
  // for the absences' service, a proxy of another type is left alone.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
          AListeProxies->GetProxy(IServiceRelationAbsenceRessourceProf::IID).get()))
    DeclarerParametreNumeroArticle(Proxy, u"Creer", u"ANumeroProf", TableDeBase<TXiProfesseur>(ABase));
}

// The table's references checked by its Creer.
void TServiceRelationAbsenceRessourceProf::Creer(Cardinal ANumeroAbsenceRessource, Cardinal ANumeroProf,
                                                 Cardinal& ANumeroCree) {
  // The two member pointers tell CreerLien which field receives which number: the absence first,
  // the teacher second.
  ANumeroCree = CreerLien(FTable, &TypeRelationAbsenceRessourceProf::NumeroAbsenceRessource, ANumeroAbsenceRessource,
                          &TypeRelationAbsenceRessourceProf::NumeroProf, ANumeroProf);
}

void TServiceRelationAbsenceRessourceProf::Supprimer(Cardinal ANumeroRelationAbsenceRessourceProf) {
  TXi_::VerifierArticle(FTable, ANumeroRelationAbsenceRessourceProf, false);
  SupprimerArticleVerifie(FTable, ANumeroRelationAbsenceRessourceProf);
}

TRef<IResultat> TServiceRelationAbsenceRessourceProf::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                      TypeOptionOperationTableau AOption) {
  // Deleting a link takes no other link with it, so elements are not tested for existence
  // beforehand; a number listed twice is refused the second time and handled as AOption says.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauArticles, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceAbsenceRessource)
QV_SERVICE_LOCAL(TServiceRelationAbsenceRessourceProf)

}  // namespace qv
