/*
 * Works out a student's raw and net averages by filling tables of marks and reducing each table to
 * one value. Marks rise through the layers: the current test's mark enters a work record, the
 * records give a service's average, and service averages then serve as marks for sets of services,
 * meta-subjects and whole classes. The student, the class and the criteria are not passed as
 * arguments but read from the base's cursors and its notation context, so they must be set before
 * a call. The yearly routines rewrite that context, run the same service calculation again under
 * it, and rely on a saved copy to put it back.
 */
#include "school/services/assessment/VltMoyenne.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/teaching/VltService.h"
#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/assessment/Requetes_Coefficient.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

// What one computation reads; Valide() is false without base or one of them.
struct TContexteMoyenne {
  // Fields are initialised in declaration order and the ones below read Base, so it has to stay
  // first.
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TRequetesCalculMoyenne* Calcul = Base ? Base->Requetes<TRequetesCalculMoyenne>() : nullptr;
  const TRequetesServiceNotation* Notation = Base ? Base->Requetes<TRequetesServiceNotation>() : nullptr;
  // The current base's tables, taken from the base found above.
  TXiService* Services = Base ? Base->ChercherTable<TXiService>() : nullptr;
  TXiDevoir* Devoirs = Base ? Base->ChercherTable<TXiDevoir>() : nullptr;
  TXiRelationDevoirService* Liens = Base ? Base->ChercherTable<TXiRelationDevoirService>() : nullptr;
  TXiRelationPeriodeNotationService* PeriodesServices =
      Base ? Base->ChercherTable<TXiRelationPeriodeNotationService>() : nullptr;
  // Base is not tested by itself: without it the six pointers checked here are null anyway.
  bool Valide() const { return Calcul && Notation && Services && Devoirs && Liens && PeriodesServices; }

  // A mark of a computed average: coefficient given, the scale of the averages, no flag.
  void Ajouter(TypeTableauDeNotes& ATableau, Word ANote, Word ACoefficient, bool AFacultatifBonus = false) const {
    // Averages fed back as marks are already on the scale of GetBareme(), so no rescaling is asked
    // for. The only choice left to the caller is whether the entry counts as an optional bonus.
    Calcul->AjouterNote(ANote, ACoefficient, false, AFacultatifBonus, false, Calcul->GetBareme(), false, ATableau);
  }
  Word Simple(const TypeTableauDeNotes& ATableau) const {
    // The raw value leaves out rounding and passes 256 for the highest and lowest marks, the same
    // default that a work record starts with.
    return Calcul->CalculerMoyenne(ATableau, false, 256, 256, PasDArrondi);
  }
  Word Complete(const TypeTableauDeNotes& ATableau, TypeArrondi AArrondi, Word AHaute = 256, Word ABasse = 256) const {
    return Calcul->CalculerMoyenne(ATableau, true, AHaute, ABasse, AArrondi);
  }
  // The (criteria period, service) relation; false, ARelation left, when there is none.
  bool RelationSelonCriteres(Cardinal AService, TypeRelationPeriodeNotationService& ARelation) const {
    // The criteria are read from the context at the moment of the call, so inside the yearly loop
    // this finds the relation of the period being computed, not that of the period selected at the
    // start.
    return PeriodesServices->LireArticle(
        Notation->GetNumeroRelationPourPeriodeCalcul(EtatNotationCourant().CriteresPeriodeNotation, AService),
        ARelation);
  }
};


// The criteria of the current base replaced, the rest of its state kept.
void DefinirEtatDeLaMoyenne(const TypeEtatNotation& AEtat) {
  // SetEtat overwrites the whole state. Callers therefore start from a copy of
  // EtatNotationCourant() and alter the fields they mean to change; without a base nothing is
  // written.
  if (TContexteNotation* C = ContexteNotation()) C->SetEtat(AEtat);
}

}  // namespace

// Leaves the relation table's cursor on the relation found, for the caller to read. A caller that
// must not disturb that cursor wraps the call, as JeuCoefficientDeLEleve does.
bool AccederAuJeuCoefficientDeLEleve(Cardinal APeriode) {
  TXiRelationEleveJeuCoefficient* T = TableCourante<TXiRelationEleveJeuCoefficient>();
  if (!T) return false;
  const Cardinal N = T->GetNumeroRelationDElevePourPeriode(NumeroCourant<TXiEleve>(), APeriode);
  // A relation number of 0 stops here, so the cursor does not move when the student has no set for
  // the period.
  return N != 0 && T->Courant().Acceder(N);
}

Cardinal JeuCoefficientDeLEleve(Cardinal APeriode) {
  const TXiPeriodeNotation* P = TableCourante<TXiPeriodeNotation>();
  // Sets are looked up under the first trimester for built-in periods: asking for the second
  // trimester or for the year finds the same relation. A user's own period keeps its number.
  if (P && P->EstPeriodePredefinie(APeriode)) APeriode = P->GetNumeroPeriodePredefinie(pnTrimestre1);
  TXiRelationEleveJeuCoefficient* T = TableCourante<TXiRelationEleveJeuCoefficient>();
  if (!T) return 0;
  return AvecCurseurSauve(*T, [&] {
    return AccederAuJeuCoefficientDeLEleve(APeriode) ? T->Courant().Contenu.NumeroJeuCoefficient : Cardinal(0);
  });
}

// Works on the current student and the current test, so both cursors must be placed first. When a
// condition fails it returns with ATravail unchanged.
void AjouterNoteDuDevoirCourant(Cardinal AClasse, TypeMoyenneSousMatiere& ATravail) {
  const TContexteMoyenne C;
  TXiNoteDEleve* Notes = C.Base ? C.Base->ChercherTable<TXiNoteDEleve>() : nullptr;
  const TRequetesEleveVlt* Eleves = C.Base ? C.Base->Requetes<TRequetesEleveVlt>() : nullptr;
  const Cardinal Eleve = NumeroCourant<TXiEleve>();
  if (!C.Valide() || !Notes || !Eleves || Eleve == 0 || C.Devoirs->Courant().NumeroArticleCourant() == 0) return;
  const TypeDevoir D = C.Devoirs->Courant().Contenu;
  // Without an imposed class, the class is the one the student had on the day of the test. After a
  // change of class, an earlier test is still judged against the earlier class.
  const Cardinal Classe = AClasse != 0 ? AClasse : Eleves->GetClasseDeLEleveALaDate(Eleve, D.DateDevoir);
  if (Classe == 0 || !DevoirCourantRetenuPourLaClasse(&Classe)) return;
  // This matters when AClasse is imposed: a test of that class counts only if the student belonged
  // to it on that very day, so tests given before he joined or after he left are dropped.
  if (!Eleves->RessourcesDEleveDeGenre(TypeGenreRessource::Classe, Eleve, 0, D.DateDevoir, D.DateDevoir).Contient(Classe))
    return;
  AvecCurseurSauve(*Notes, [&] {
    // A student without a mark record for this test adds nothing, not even an empty entry.
    if (!AccederALaNoteDEleve(C.Devoirs->Courant().NumeroArticleCourant(), Eleve)) return;
    // The two flags exclude each other. Facultatif alone gives (true, false), Facultatif with
    // Bonus gives (false, true), and Bonus without Facultatif gives (false, false), an ordinary
    // mark.
    C.Calcul->AjouterNote(Notes->Courant().Contenu.Note, D.Coefficient, D.Facultatif && !D.Bonus, D.Facultatif && D.Bonus,
                          ATravail.UniquementNotesSupA10, D.Bareme, D.RamenerSur20, ATravail.Notes);
  });
}

// ADejaVus is handed down through the recursion, so a test shared by several class parts of one
// service is counted for the first part that reaches it and skipped for the others.
void AjouterNotesDuService(Cardinal AService, Cardinal AClasse, TypeMoyenneSousMatiere& ATravail,
                           TypeEnsembleCardinal& ADejaVus) {
  const TContexteMoyenne C;
  TypeService S;
  if (!C.Valide() || !C.Services->LireArticle(AService, S)) return;
  // A service without class is only a container here: its parts are visited, its own links are not
  // read, and a part that has no class either is opened in the same way.
  if (S.NumeroClasse == 0) {
    for (const Cardinal Partie : C.Services->GetListeServicesFils(AService))
      AjouterNotesDuService(Partie, AClasse, ATravail, ADejaVus);
    return;
  }
  AvecCurseurSauve(*C.Services, [&] {
    AvecCurseurSauve(*C.Liens, [&] {
      AvecCurseurSauve(*C.Devoirs, [&] {
        std::vector<std::pair<Cardinal, Cardinal>> Liens;  // (test, link), the index's order
        for (const Cardinal L : C.Liens->GetListeRelationsDeService(AService))
          Liens.emplace_back(C.Liens->Lire(L).NumeroDevoir, L);
        // Pairs sort by test, then by link, so marks enter in order of test number. Links (7,3),
        // (4,9), (4,2) become (4,2), (4,9), (7,3): test 4 is handled with link 2 current, and its
        // link 9 is then skipped as already seen.
        std::sort(Liens.begin(), Liens.end());
        for (const auto& [Devoir, L] : Liens) {
          // A link whose test no longer exists is passed over before the test is noted in
          // ADejaVus.
          if (!C.Liens->Courant().Acceder(L) || !C.Devoirs->ArticleExiste(Devoir) || !C.Devoirs->Courant().Acceder(Devoir))
            continue;
          // The test is noted as seen even if its mark is then refused, so a second link does not
          // give it another try.
          if (ADejaVus.Ajouter(Devoir)) AjouterNoteDuDevoirCourant(AClasse, ATravail);
        }
      });
    });
  });
}

// Proceeds in three stages: collect the services concerned, pour their marks into one work record
// per subject, sub-subject, group and teacher, then fold the records into a raw and a net table
// that give the two results.
void CalculerMoyennesDuService(Cardinal AService, Cardinal AProfesseur, Cardinal AClasse, bool AAvecSousServices,
                               bool AAvecRattaches, Word& ABrute, Word& ANette) {
  // Set before the checks, so that each early return reports "nothing computed".
  ABrute = ANette = cMoyenneNonCalculee;
  const TContexteMoyenne C;
  const Cardinal Eleve = NumeroCourant<TXiEleve>();
  if (!C.Valide() || Eleve == 0) return;
  const TypePeriodeNotationCalcul K = EtatNotationCourant().CriteresPeriodeNotation;
  const auto Suit = [&](Cardinal S) {
    return C.Notation->EstEleveConcerneParLeService(Eleve, S, AClasse, K.DateDebutNotation, K.DateFinNotation);
  };
  if (!Suit(AService)) return;
  // This rounding belongs to the service as a whole and is applied once at the end. The records
  // carry their own, used when they are averaged separately.
  const TypeArrondi Arrondi = C.Notation->GetArrondiDeService(K, AService);
  // A set, because an attached service may also be reached as a sub-service and its marks must not
  // be entered twice.
  TypeEnsembleCardinal Ensemble;
  Ensemble.Ajouter(AService);
  const auto AjouterSousServices = [&](Cardinal S) {
    if (AAvecSousServices)
      for (const Cardinal X : GetListeSousServices(S)) Ensemble.Ajouter(X);
  };
  AjouterSousServices(AService);
  // Attached services bring their own sub-services but not the services attached to them in turn:
  // the walk goes one level deep.
  if (AAvecRattaches)
    for (const Cardinal R : C.Services->GetListeServicesRattaches(AService)) {
      Ensemble.Ajouter(R);
      AjouterSousServices(R);
    }

  // The work records in their order of creation, found by their key.
  std::vector<TypeMoyenneSousMatiere> Travaux;
  // Maps a key to an index in Travaux, not to a pointer, since push_back may move the records in
  // memory.
  std::map<std::tuple<Cardinal, Cardinal, Cardinal, Cardinal>, std::size_t> Cles;
  bool ParSousMatiereDuService = false;
  AvecCurseurSauve(*C.Services, [&] {
    AvecCurseurSauve(*C.Devoirs, [&] {
      // The helper reads the current service, so the main service's setting has to be fetched
      // before the loop moves the cursor. It stays false if the service cannot be reached.
      if (C.Services->Courant().Acceder(AService)) ParSousMatiereDuService = MoyenneParSousMatiereServiceCourant();
      for (const Cardinal T : Ensemble.GetTableau()) {
        if (!C.Services->Courant().Acceder(T)) continue;
        const TypeService S = C.Services->Courant().Contenu;
        // Filtered before the key is looked up, so another teacher's service creates no record.
        if (AProfesseur != 0 && S.NumeroProfesseur != AProfesseur) continue;
        // A subject service uses its own subject with sub-subject 0. For another service,
        // NumeroMatiere is the sub-subject and the subject is asked of the table: with subject 12
        // and sub-subject 31, the keys start (12, 0) and (12, 31), so the two stay in separate
        // records.
        const auto Cle = EstServiceDeMatiere(S)
                             ? std::make_tuple(S.NumeroMatiere, Cardinal(0), S.NumeroGroupe, S.NumeroProfesseur)
                             : std::make_tuple(C.Services->GetNumeroMatiere(T), S.NumeroMatiere, S.NumeroGroupe,
                                               S.NumeroProfesseur);
        auto Trouve = Cles.find(Cle);
        if (Trouve == Cles.end()) {
          TypeMoyenneSousMatiere W;
          std::tie(W.NumeroMatiere, W.NumeroSousMatiere, W.NumeroGroupe, W.NumeroProfesseur) = Cle;
          // The settings come from the first service met under the key. Later services with the
          // same key only add marks to the record.
          W.MoyenneParSousMatiere = MoyenneParSousMatiereServiceCourant();
          TypeRelationPeriodeNotationService R;
          // Without a relation for the criteria's period the record keeps its defaults:
          // coefficients of 256, no rounding, no restriction on marks.
          if (C.RelationSelonCriteres(T, R)) {
            W.UniquementNotesSupA10 = R.UniquementNotesSupA10;
            W.Coefficient = R.CoefficientService;
            W.CoefficientNoteHaute = R.CoefficientNoteHaute;
            W.CoefficientNoteBasse = R.CoefficientNoteBasse;
            W.Arrondi = R.Arrondi;
          }
          InitialiserTableauDeNotes(W.Notes);
          Trouve = Cles.emplace(Cle, Travaux.size()).first;
          Travaux.push_back(std::move(W));
        }
        // The record exists whether or not the student follows this service; only the marks depend
        // on it.
        if (Suit(T)) {
          // Starts empty for each service, so the rule of counting a test once holds within a
          // service and its parts, not across the services of Ensemble.
          TypeEnsembleCardinal Vus;
          AjouterNotesDuService(T, AClasse, Travaux[Trouve->second], Vus);
        }
      }
    });
  });

  TypeTableauDeNotes Brutes, Nettes;
  InitialiserTableauDeNotes(Brutes);
  InitialiserTableauDeNotes(Nettes);
  for (TypeMoyenneSousMatiere& W : Travaux) {
    // A record averaged on its own enters as a single mark, the others hand over their marks one
    // by one. With 10 and 14 in a separately averaged record and 8 and 9 in an ordinary one, the
    // raw table receives 12, 8 and 9.
    if (W.MoyenneParSousMatiere) {
      W.MoyenneBrute = C.Simple(W.Notes);
      W.MoyenneNette = C.Complete(W.Notes, W.Arrondi, W.CoefficientNoteHaute, W.CoefficientNoteBasse);
      C.Ajouter(Brutes, W.MoyenneBrute, 256);
      // The relation's coefficient weighs the record in the net table only; the raw table gives
      // each average the same 256.
      C.Ajouter(Nettes, W.MoyenneNette, W.Coefficient);
    } else {
      C.Calcul->SelectionnerNotes(W.Notes, Brutes, true, false, false, false, false);
      C.Calcul->SelectionnerNotes(W.Notes, Nettes, true, false, false, false, false);
    }
  }
  // The highest and lowest factors are applied to the merged marks only when the subject is not
  // averaged by sub-subject. Records averaged separately have already had theirs in the Complete
  // call above.
  if (C.Services->EstServiceDeMatiere(AService) && !ParSousMatiereDuService) {
    TypeRelationPeriodeNotationService R;
    if (C.RelationSelonCriteres(AService, R))
      AppliquerFacteursMeilleurePireNote(Nettes, R.CoefficientNoteHaute, R.CoefficientNoteBasse);
  }
  ABrute = C.Simple(Brutes);
  ANette = C.Complete(Nettes, Arrondi);
  // The bonus comes last, on the rounded net average, and leaves the raw one alone. Its period is
  // the context's current number, not the one in the criteria, so code that changes the period has
  // to update both.
  const Word Bonus = C.Notation->GetBonusEleve(Eleve, AService, EtatNotationCourant().NumeroPeriodeNotationCourante, false);
  if (Bonus != 0) ANette = C.Calcul->AjouterBonus(ANette, Bonus);
}

// Treats each service's average as one mark. Raw averages weigh the same, net ones take the
// general coefficient found for the student's coefficient set and the period.
void CalculerMoyenneDesServices(const TypeEnsembleCardinal& AServices, Cardinal AProfesseur, Cardinal AClasse,
                                Word& ABrute, Word& ANette) {
  ABrute = ANette = cMoyenneNonCalculee;
  const TContexteMoyenne C;
  if (!C.Valide() || AServices.Count() == 0) return;
  TXiCoefficientGeneral* Coefficients = TableCourante<TXiCoefficientGeneral>();
  // A copy taken once: the yearly calculation below changes the context during its call, and the
  // choice tested in the loop must not depend on that.
  const TypeEtatNotation E = EtatNotationCourant();
  const Cardinal Periode = E.CriteresPeriodeNotation.NumeroPeriodeNotation;
  TypeTableauDeNotes Brutes, Nettes;
  InitialiserTableauDeNotes(Brutes);
  InitialiserTableauDeNotes(Nettes);
  AvecCurseurSauve(*C.Services, [&] {
    // Kept in a lambda so that the same loop runs with the coefficient cursor saved, or without it
    // when the base has no such table.
    const auto Calculer = [&] {
      for (const Cardinal S : AServices.GetTableau()) {
        // Anything but a subject service is skipped, since the calculation already brings in
        // sub-services. The service must also be current for the two helpers below that work on
        // the current service.
        if (!C.Services->ArticleExiste(S) || !C.Services->Courant().Acceder(S) ||
            C.Services->Courant().Contenu.GenreService != GS_Matiere)
          continue;
        const bool Facultatif = ServiceCourantFacultatif();
        Word B = 0, N = 0;
        // Under whole-year criteria a service is computed period by period and then combined;
        // otherwise it is computed once under the criteria as they stand.
        if (E.ChoixNotationCourant == AnneeComplete)
          CalculerMoyenneAnnuelleDuService(S, AProfesseur, AClasse, B, N);
        else
          CalculerMoyennesDuService(S, AProfesseur, AClasse, true, true, B, N);
        // An optional service's average enters both tables as an optional bonus mark.
        C.Ajouter(Brutes, B, 256, Facultatif);
        const Cardinal Jeu = JeuCoefficientDeLEleve(Periode);
        const bool Trouve = Coefficients && AccederAuCoefficientGeneralDuServiceCourant(0, Jeu, Periode);
        // With no general coefficient the service weighs 256; a coefficient found with the value 0
        // is kept as 0.
        C.Ajouter(Nettes, N, Trouve ? Coefficients->Courant().Contenu.Coefficient : Word(256), Facultatif);
      }
    };
    if (Coefficients)
      AvecCurseurSauve(*Coefficients, Calculer);
    else
      Calculer();
  });
  ABrute = C.Simple(Brutes);
  // Averages whose weights are all 0 weigh the same.
  if (Nettes.NombreTotalNotes > 1 && Nettes.NombreNotes > 0 && SommeCoefficients(Nettes) == 0)
    for (Integer I = 1; I <= Nettes.NombreTotalNotes; ++I) Nettes.SetCoefficient(I, 256);
  // When several averages all weighed 0, the loop above has given each 256. A single 0 among other
  // weights is left as it is, and so is a lone average. No rounding is added to the service
  // averages here.
  ANette = C.Complete(Nettes, PasDArrondi);
}

namespace {

// Passed to the walk as an untyped pointer: MetaMatiere and Professeur are the filter set by the
// caller, Services is the result filled in by the callback.
struct TDonneesMetaMatiere {
  TypeEnsembleCardinal Services;
  Cardinal MetaMatiere = 0;
  Cardinal Professeur = 0;
};

// The collecting callback of the meta-subject averages: a subject service counted on its own, of
// the meta-subject, taught by the teacher (any with 0).
bool AjouterServiceDeLaMetaMatiere(void* AData) {
  auto& D = *static_cast<TDonneesMetaMatiere*>(AData);
  const TXiService* T = TableCourante<TXiService>();
  const Cardinal S = NumeroCourant<TXiService>();
  if (T && ServiceDeMatiereCompteSeul() && T->GetNumeroMetaMatiere(S) == D.MetaMatiere &&
      (D.Professeur == 0 || ProfesseurDansServiceOuSousServices(D.Professeur)))
    D.Services.Ajouter(S);
  // The answer is false whether or not the service was kept; the outcome is carried by D.Services
  // alone.
  return false;
}

}  // namespace

void CalculerMoyenneEleveMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur, Cardinal AClasse, Word& ABrute,
                                     Word& ANette) {
  ABrute = ANette = cMoyenneNonCalculee;
  const TypePeriodeNotationCalcul K = EtatNotationCourant().CriteresPeriodeNotation;
  TDonneesMetaMatiere D;
  D.MetaMatiere = AMetaMatiere;
  D.Professeur = AProfesseur;
  // Only services the student has between the criteria's dates are offered to the callback.
  ParcourirServicesDeLEleveCourant(AjouterServiceDeLaMetaMatiere, &D, false, K.DateDebutNotation, K.DateFinNotation);
  // The callback accepts a service if the teacher has it or one of its sub-services. Passing
  // AProfesseur on then limits the marks to the services that are his own.
  if (D.Services.Count() > 0) CalculerMoyenneDesServices(D.Services, AProfesseur, AClasse, ABrute, ANette);
}

void CalculerMoyenneClasseMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur, Word& ABrute, Word& ANette) {
  ABrute = ANette = cMoyenneNonCalculee;
  const TContexteMoyenne C;
  const Cardinal Classe = NumeroCourant<TXiClasse>();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  const TXiRelationRessourceEleve* Membres = TableCourante<TXiRelationRessourceEleve>();
  if (!C.Valide() || Classe == 0 || !Eleves || !Membres) return;
  TDonneesMetaMatiere D;
  D.MetaMatiere = AMetaMatiere;
  D.Professeur = AProfesseur;
  // This collection only tells whether the class has a matching service, so as to stop early. Each
  // student's own services are gathered again in the loop.
  ParcourirPourClasseCourante(AjouterServiceDeLaMetaMatiere, &D, true);
  if (D.Services.Count() == 0) return;
  const TypePeriodeNotationCalcul K = EtatNotationCourant().CriteresPeriodeNotation;
  // Membership is taken over the whole span, so a student who belonged to the class for just part
  // of it is included.
  const TypeEnsembleCardinal DeLaClasse =
      Membres->ElevesDeRessourceSurPeriode(Classe, TypeGenreRessource::Classe, K.DateDebutNotation, K.DateFinNotation);
  if (DeLaClasse.Count() == 0) return;
  TypeTableauDeNotes Brutes, Nettes;
  InitialiserTableauDeNotes(Brutes);
  InitialiserTableauDeNotes(Nettes);
  AvecCurseurSauve(*Eleves, [&] {
    for (const Cardinal E : DeLaClasse.GetTableau()) {
      // Making the student current is what directs the call below to him, as it takes no student
      // argument.
      if (!Eleves->ArticleExiste(E) || !Eleves->Courant().Acceder(E)) continue;
      Word B = 0, N = 0;
      // Passing the class keeps out marks the student earned in another class during the same
      // span.
      CalculerMoyenneEleveMetaMatiere(AMetaMatiere, AProfesseur, Classe, B, N);
      C.Ajouter(Brutes, B, 256);
      C.Ajouter(Nettes, N, 256);
    }
  });
  ABrute = C.Simple(Brutes);
  // Simple is used for the net value too: factors, rounding and bonus were already applied for
  // each student, who all weigh 256 here.
  ANette = C.Simple(Nettes);
}

void CalculerMoyenneClasseMetaMatiereAnnee(Cardinal AMetaMatiere, Cardinal AProfesseur, Word& ABrute, Word& ANette) {
  // Must be built before the state is changed; its destructor puts the state back on return.
  const TContexteNotationSauve Sauve;
  TypeEtatNotation E = EtatNotationCourant();
  // This choice reaches CalculerMoyenneDesServices through the context and makes it take the
  // period-by-period branch for each service.
  E.ChoixNotationCourant = AnneeComplete;
  RemplirCriteresPeriodeNotation(AnneeComplete, E.NumeroPeriodeNotationCourante, E.CriteresPeriodeNotation, 0, 0);
  DefinirEtatDeLaMoyenne(E);
  CalculerMoyenneClasseMetaMatiere(AMetaMatiere, AProfesseur, ABrute, ANette);
}

void CalculerMoyenneAnnuelleDuService(Cardinal AService, Cardinal AProfesseur, Cardinal AClasse, Word& ABrute,
                                      Word& ANette, TypeTableauDeNotes* ANotes) {
  ABrute = ANette = cMoyenneNonCalculee;
  const TContexteMoyenne C;
  TXiPeriodeNotation* Periodes = TableCourante<TXiPeriodeNotation>();
  const TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!C.Valide() || !Periodes || !Classes) return;
  // Saves the state that the loop below overwrites at each turn.
  const TContexteNotationSauve Sauve;
  TypeTableauDeNotes Brutes, Nettes;
  InitialiserTableauDeNotes(Brutes);
  InitialiserTableauDeNotes(Nettes);
  AvecCurseurSauve(*Periodes, [&] {
    TypeEtatNotation E = EtatNotationCourant();
    // The caller may be in whole-year mode; each period has to be computed under its own criteria,
    // so the choice is replaced.
    E.ChoixNotationCourant = NotationParDefaut;
    TypeClasse Classe;
    // The class's rhythm decides which periods are averaged; the base's current rhythm serves when
    // no class is given or it cannot be read.
    const TypeGenreNotation Rythme =
        AClasse != 0 && Classes->LireArticle(AClasse, Classe) ? Classe.GenreNotation : E.GenreNotationCourant;
    static constexpr TypeGenrePeriodeNotation cTrimestres[] = {pnTrimestre1, pnTrimestre2, pnTrimestre3};
    static constexpr TypeGenrePeriodeNotation cSemestres[] = {pnSemestre1, pnSemestre2};
    // Stays empty for a rhythm other than trimesters or semesters, which leads to the single
    // yearly run further down.
    std::vector<TypeGenrePeriodeNotation> Genres;
    if (Rythme == Trimestrielle) Genres.assign(std::begin(cTrimestres), std::end(cTrimestres));
    if (Rythme == Semestrielle) Genres.assign(std::begin(cSemestres), std::end(cSemestres));
    Word B = 0, N = 0;
    for (std::size_t I = 0; I < Genres.size(); ++I) {
      // The selected period of the base's rhythm, counted from 2.
      const Byte Position = static_cast<Byte>(I + 2);
      // The field is picked by the base's rhythm, not the class's. The second period gives 3, and
      // PeriodeRetenue takes 2 away to compare rank 1.
      if (E.GenreNotationCourant == Trimestrielle) E.TrimestreCourant = Position;
      if (E.GenreNotationCourant == Semestrielle) E.SemestreCourant = Position;
      E.NumeroPeriodeNotationCourante = Periodes->GetNumeroPeriodePredefinie(Genres[I]);
      RemplirCriteresPeriodeNotation(NotationParDefaut, E.NumeroPeriodeNotationCourante, E.CriteresPeriodeNotation, 0,
                                     0);
      // The service calculation reads its criteria from the context, so E has to be written there
      // before the call.
      DefinirEtatDeLaMoyenne(E);
      CalculerMoyennesDuService(AService, AProfesseur, AClasse, true, true, B, N);
      // The class's coefficient for the period accompanies both values into their tables.
      const Word Coefficient = CoefficientPeriodeDeClasse(AClasse, E.NumeroPeriodeNotationCourante);
      C.Ajouter(Brutes, B, Coefficient);
      C.Ajouter(Nettes, N, Coefficient);
    }
    if (Genres.empty()) {
      E.ChoixNotationCourant = AnneeComplete;
      E.NumeroPeriodeNotationCourante = Periodes->GetNumeroPeriodePredefinie(pnAnnuelle);
      RemplirCriteresPeriodeNotation(AnneeComplete, E.NumeroPeriodeNotationCourante, E.CriteresPeriodeNotation, 0, 0);
      // RemplirCriteresPeriodeNotation clears the criteria and does not store the number for
      // AnneeComplete, so the annual period is put in afterwards for the lookups that use it.
      E.CriteresPeriodeNotation.NumeroPeriodeNotation = E.NumeroPeriodeNotationCourante;
      DefinirEtatDeLaMoyenne(E);
      CalculerMoyennesDuService(AService, AProfesseur, AClasse, true, true, B, N);
      C.Ajouter(Brutes, B, 256);
      C.Ajouter(Nettes, N, 256);
    }
  });
  ABrute = C.Simple(Brutes);
  // The yearly rounding applies to the combined value; each period's net average already had its
  // own rounding.
  ANette = C.Complete(Nettes, C.Notation->GetArrondiAnnuelDeService(AService));
  // Emptied first, so entries from an earlier use do not mix with these. The early return above
  // leaves the caller's table untouched.
  if (ANotes) {
    ViderTableauDeNotes(*ANotes);
    CopierTableauDeNotes(*ANotes, Nettes);
  }
}

bool EstProfesseurDuServiceOuIdentite(Cardinal AService, Cardinal AProfesseur) {
  if (AService != 0) return EstProfesseurDuServiceNumero(AService, AProfesseur);
  // AProfesseur plays no part here: with service 0 the answer depends only on who is logged in.
  return AuthentifiantCourant().ProfPrincipal;
}

}  // namespace qv
