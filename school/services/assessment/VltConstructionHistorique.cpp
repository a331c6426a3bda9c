/*
 * Builds the history of students' yearly averages for a served base, from the services and marks
 * of a source base and, when the two differ, from the source's own earlier history. New values and
 * older lines both pass through FusionnerVers: TraduireHistorique turns the source's numbers into
 * numbers of the served base, then FusionnerHistorique files the line in its group. A group is one
 * student, year, level and meta-subject: a parent line, with children once its values differ in
 * subject, teacher or class. The current base and the table cursors are shared state, so a write
 * depends on the positioning done before it. A year's lines are deleted before being rebuilt;
 * merged into the old ones, the same marks would count twice.
 */
#include "school/services/assessment/VltConstructionHistorique.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/base/DateHeure.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/assessment/VltMoyenne.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/services/assessment/ServiceEleveHistorique.interface.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/lists/ServicePays.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/lists/ServiceZone.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceProfesseurHistorique.interface.h"
#include "school/services/teaching/ServiceClasseHistorique.interface.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "store/ListeNetBases.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

// The history's service calls, each guarded (nothing of a refused call stays).

// AHistorique created and made the history's current article; whether it is there.
bool CreerHistoriqueEtAcceder(const TypeHistorique& AHistorique) {
  return AppelGardeCreation<TXiHistorique>(&GetServiceHistorique, [&](IServiceHistorique& S, Cardinal& ACree) {
    S.CreerSurModele(AHistorique, ACree);
  });
}

// Needs a current base that has the history table: the pointer is not tested here,
// FusionnerHistorique having returned early without one.
Cardinal NumeroHistoriqueCourant() { return TableCourante<TXiHistorique>()->Courant().NumeroArticleCourant(); }

// Writes the article under the cursor, whichever it is, so the caller must have reached the right
// one with Acceder or by a creation. False when the cursor is on no article or the service
// refuses.
bool ModifierHistoriqueCourant(const TypeHistorique& AHistorique) {
  const Cardinal N = NumeroHistoriqueCourant();
  return N != 0 && AppelGarde(&GetServiceHistorique, [&](IServiceHistorique& S) { S.Modifier(N, AHistorique); });
}

// Separate from the creation because a parent points to its own ident, which is known only once
// the article exists.
bool ModifierIdentPereHistoriqueCourant(Cardinal AIdentPere) {
  const Cardinal N = NumeroHistoriqueCourant();
  return N != 0 && AppelGarde(&GetServiceHistorique, [&](IServiceHistorique& S) { S.ModifierIdentPere(N, AIdentPere); });
}

bool SupprimerHistoriques(const TCardinalDynArray& ANumeros) {
  return AppelGardeTableau(&GetServiceHistorique, ANumeros,
                           [](IServiceHistorique& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

// The history's current article re-read (the service may have completed it).
TypeHistorique HistoriqueCourant() {
  TXiHistorique& T = *TableCourante<TXiHistorique>();
  return T.Lire(T.Courant().NumeroArticleCourant());
}

// AValeur created as a parent of its own (its IdentHistoriquePere its own ident); its ident, 0
// when it could not be made.
Cardinal CreerPere(TypeHistorique AValeur) {
  // Two writes: the article is created with a father of 0, re-read for its ident, then pointed at
  // itself. The cursor is left on the new article, so a caller that wants to change another one
  // must reach it again.
  AValeur.EstPere = true;
  AValeur.IdentHistoriquePere = 0;
  if (!CreerHistoriqueEtAcceder(AValeur)) return 0;
  const Cardinal Ident = HistoriqueCourant().Ident;
  ModifierIdentPereHistoriqueCourant(Ident);
  return Ident;
}

// A child starts as one value, hence the count of 1 whatever AValeur carried. AIdentPere is the
// parent's Ident, not its article number.
void CreerFils(TypeHistorique AValeur, Cardinal AIdentPere) {
  AValeur.Occurrence = 1;
  AValeur.EstPere = false;
  AValeur.IdentHistoriquePere = AIdentPere;
  CreerHistoriqueEtAcceder(AValeur);
}

// The count as a mark (NoteDeReel).
TypeNote PoidsDe(Cardinal AOccurrence) { return NoteDeReel(static_cast<Double>(AOccurrence)); }

// A's averages and count after B is averaged in (weighted by A's count against 1), the count
// growing only when A's student average was a mark.
void AjouterValeur(TypeHistorique& A, const TypeHistorique& B) {
  // The weight and the test are both taken before A changes, since the next lines overwrite the
  // average they look at. Example: A at 12 with a count of 3, B at 16, gives (12 x 3 + 16) / 4 =
  // 13 and a count of 4. The class average uses the same count as its weight.
  const TypeNote Poids = PoidsDe(A.Occurrence);
  const bool Compte = EstValeurNote(A.MoyenneEleve);
  A.MoyenneEleve = MoyennePonderee(A.MoyenneEleve, B.MoyenneEleve, Poids, cFacteurNeutre);
  A.MoyenneClasse = MoyennePonderee(A.MoyenneClasse, B.MoyenneClasse, Poids, cFacteurNeutre);
  if (Compte) ++A.Occurrence;
}

// A's subject, teacher and class set to 0 where B's differ (the teacher by number and genre).
void OterDifferences(TypeHistorique& A, const TypeHistorique& B) {
  // A 0 written here stays: a later nonzero value differs from it and sets 0 again. That is how a
  // parent remembers that its group mixes several subjects, teachers or classes.
  if (A.NumeroMatiere != B.NumeroMatiere) A.NumeroMatiere = 0;
  if (A.NumeroProfesseur != B.NumeroProfesseur || A.GenreProfesseurHistorique != B.GenreProfesseurHistorique) {
    A.NumeroProfesseur = 0;
    A.GenreProfesseurHistorique = TypeGenreProfesseurHistorique{};
  }
  if (A.NumeroClasse != B.NumeroClasse) A.NumeroClasse = 0;
}

// The article of that number, the empty one when there is none.
template <class TXi>
typename TXi::TEnregistrement LireOuVide(const TXi& ATable, Cardinal ANumero) {
  // Value-initialised first, so a missing article reads as zeros and calls can be chained: an
  // empty class gives establishment 0, which gives another empty record.
  typename TXi::TEnregistrement R{};
  ATable.LireArticle(ANumero, R);
  return R;
}

// 0 stands both for "none" and for "several", so a line that never had a teacher is also treated
// as one that summarises differing values.
bool SansDifference(const TypeHistorique& A) { return A.NumeroMatiere != 0 && A.NumeroProfesseur != 0 && A.NumeroClasse != 0; }

// The base of that number made current for the guard's life, the former number put back after.
class TBaseCouranteHistorique {
 public:
  // The former number is pushed before the new one is set, and the destructor pops it, so guards
  // must nest. Copying is forbidden because a copy would pop a second time.
  explicit TBaseCouranteHistorique(Integer ANumero) {
    EmpilerBaseCourante();
    SetNumeroBaseCourante(ANumero);
  }
  ~TBaseCouranteHistorique() { DepilerBaseCourante(); }
  TBaseCouranteHistorique(const TBaseCouranteHistorique&) = delete;
  TBaseCouranteHistorique& operator=(const TBaseCouranteHistorique&) = delete;
};

// The calendar year of the first date of that base's school year; 0 without one.
Cardinal AnneeDeBase(Integer ANumero) {
  // Reads the base by its number without making it current. A school year whose first date is 1
  // September 2023 gives 2023.
  const TBaseXiDor* Base = BaseXiDorHelpers(ANumero);
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  if (!Annee) return 0;
  Word A = 0, M = 0, J = 0;
  DecodeDate(Annee->GetPremiereDate(), A, M, J);
  return A;
}

// The first article of the table that APredicat accepts, in number order; 0 when none.
template <class TXi, class P>
Cardinal PremierQui(const TXi* ATable, P&& APredicat) {
  // A full scan, stopping at the first match; articles that cannot be read are passed over. A null
  // table gives 0, so callers may pass the result of a table lookup untested.
  if (!ATable) return 0;
  for (Cardinal N : ATable->ListeNumeros()) {
    typename TXi::TEnregistrement R{};
    if (ATable->LireArticle(N, R) && APredicat(R)) return N;
  }
  return 0;
}

// A creation through the service of the current base, guarded: the new number, 0 when refused.
template <class I, class F>
Cardinal CreationGardee(TGetterService<I> AGetter, F&& ACreer) {
  // A call that returns without giving a number counts as a failure too. The literal 0 is returned
  // then, so a number set before a refusal never reaches the caller.
  Cardinal Cree = 0;
  if (!AppelGardeSpecial(AGetter, [&](I& S) {
        ACreer(S, Cree);
        return Cree != 0;
      }))
    return 0;
  return Cree;
}

// Trimmed first, otherwise a leading space would give an empty word. "Jean Pierre" gives "Jean",
// while "Jean-Pierre" stays whole because a space is the separator looked for.
String PremierMot(const String& ATexte) {
  const String T(Trim(ATexte));
  const size_t Blanc = T.find(u' ');
  return Blanc == String::npos ? T : T.substr(0, Blanc);
}

// The line of the current (source) base merged into the served base: translated first when the
// two differ.
void FusionnerVers(TypeHistorique AValeur, Integer ASource, Integer AServie) {
  // Translation comes before the merge because groups are looked up by the served base's numbers.
  // AValeur is a copy, so rewriting its references leaves the caller's line intact.
  if (ASource != AServie) TraduireHistorique(AValeur, ASource, AServie);
  const TBaseCouranteHistorique Servie(AServie);
  FusionnerHistorique(AValeur);
}

// The year's construction from the current base, ASource, into AServie's history.
void ConstruireHistoriqueAnnee(Integer ASource, Integer AServie, IProgression* AProgression);

}  // namespace

// Both marks enter on the same scale, so their weights alone set the balance: 10 with weight 2 and
// 16 with weight 1 give 12. No rounding is requested, as the result is averaged again at the next
// merge. The calculator is the current base's; without one the result is cNoteNonRenseignee.
TypeNote MoyennePonderee(TypeNote A, TypeNote B, TypeNote APoidsA, TypeNote APoidsB) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TRequetesCalculMoyenne* Calcul = Base ? Base->Requetes<TRequetesCalculMoyenne>() : nullptr;
  if (!Calcul) return cNoteNonRenseignee;
  const TypeNote Bareme = Calcul->GetBareme();
  TypeTableauDeNotes Notes;
  InitialiserTableauDeNotes(Notes);
  Calcul->AjouterNote(A, APoidsA, false, false, false, Bareme, false, Notes);
  Calcul->AjouterNote(B, APoidsB, false, false, false, Bareme, false, Notes);
  return Calcul->CalculerMoyenne(Notes, true, cFacteurNeutre, cFacteurNeutre, PasDArrondi);
}

// Files one value in its group, in the current base. The group has one of three shapes: absent, a
// lone parent with its subject, teacher and class all named, or a parent with a 0 among them that
// summarises its children. The order in which values arrive matters, since the first one becomes
// the parent.
void FusionnerHistorique(const TypeHistorique& AValeur) {
  TXiHistorique* Table = TableCourante<TXiHistorique>();
  if (!Table) return;
  // 1. The group's parent.
  Cardinal Pere = 0;
  // The list is narrowed to the student and the year; level and meta-subject are compared here.
  // Children are skipped, as the group is reached through its parent.
  for (Cardinal N : Table->GetListeHistoriquesDEleve(AValeur.GenreEleveHistorique, AValeur.NumeroEleve,
                                                     static_cast<Integer>(AValeur.Annee), false)) {
    const TypeHistorique H = Table->Lire(N);
    if (H.EstPere && H.NumeroNiveau == AValeur.NumeroNiveau && H.NumeroMetaMatiere == AValeur.NumeroMetaMatiere) {
      Pere = N;
      break;
    }
  }
  // 2. None: the value is the group's parent.
  if (Pere == 0) {
    // The first value is kept even when it is a special mark, so the subject still appears in the
    // history. Step 3 drops such a mark once a parent exists.
    TypeHistorique R = AValeur;
    R.Occurrence = 1;
    CreerPere(R);
    return;
  }
  // 3. A special mark adds nothing to a group.
  if (!EstValeurNote(AValeur.MoyenneEleve)) return;
  // P is a copy read by number; the cursor is placed separately because ModifierHistoriqueCourant
  // writes where the cursor stands.
  TypeHistorique P = Table->Lire(Pere);
  if (!Table->Courant().Acceder(Pere)) return;
  if (SansDifference(P)) {
    // 5. The parent alone so far.
    TypeHistorique X = AValeur;
    // X is the value with each reference that disagrees with the parent set to 0. It serves as the
    // test below and, if something differs, as the new summary parent.
    OterDifferences(X, P);
    X.MoyenneEleve = MoyennePonderee(P.MoyenneEleve, AValeur.MoyenneEleve, PoidsDe(P.Occurrence), cFacteurNeutre);
    X.MoyenneClasse = MoyennePonderee(P.MoyenneClasse, AValeur.MoyenneClasse, PoidsDe(P.Occurrence), cFacteurNeutre);
    // Same subject, teacher and class: the parent absorbs the value and the group stays a single
    // line.
    if (SansDifference(X)) {
      P.Occurrence += 1;
      P.MoyenneEleve = X.MoyenneEleve;
      P.MoyenneClasse = X.MoyenneClasse;
      ModifierHistoriqueCourant(P);
      return;
    }
    // A former parent holding a special mark brought nothing to the average, so the count restarts
    // at 1. Otherwise, a parent at 12 with a count of 2 and a value of 15 give X an average of 13
    // and a count of 3.
    X.Occurrence = EstValeurNote(P.MoyenneEleve) ? P.Occurrence + 1 : 1;
    // The summary is created first because both children need its ident. If it is refused, the
    // group stays as it was and the value is not added.
    const Cardinal IdentX = CreerPere(X);
    if (IdentX == 0) return;
    // CreerPere moved the cursor to the new article, so the former parent must be reached again;
    // otherwise P's content would overwrite the summary.
    if (Table->Courant().Acceder(Pere)) {
      // The former parent becomes a child and keeps its own average and count as the detail of its
      // teacher, subject and class. It stays a parent only if the ident obtained is its own.
      P.IdentHistoriquePere = IdentX;
      P.EstPere = IdentX == P.Ident;
      ModifierHistoriqueCourant(P);
    }
    // The value gets its own child line. After a 12 from one teacher and a 16 from another, in the
    // same subject and class, the group holds a parent at 14 with teacher 0 and count 2, and two
    // children.
    CreerFils(AValeur, IdentX);
    return;
  }
  // 6. The parent already summarises differing values: the value averaged into it, and into the
  // child of its whole key (a new child otherwise).
  OterDifferences(P, AValeur);
  // The cursor is still on the parent, placed there before the shape test. This must be written
  // before the child is reached below, which moves the cursor.
  AjouterValeur(P, AValeur);
  ModifierHistoriqueCourant(P);
  // The lookup uses the whole key. It can return the parent itself when the value has zeros in the
  // same places; the value is already averaged in there, so nothing more is done.
  const Cardinal Fils = Table->GetNumeroHistorique(
      AValeur.Annee, AValeur.NumeroNiveau, AValeur.GenreEleveHistorique, AValeur.NumeroEleve, AValeur.NumeroMetaMatiere,
      AValeur.NumeroMatiere, AValeur.GenreProfesseurHistorique, AValeur.NumeroProfesseur, AValeur.GenreClasseHistorique,
      AValeur.NumeroClasse);
  if (Fils != 0 && Fils != Pere && Table->Courant().Acceder(Fils)) {
    TypeHistorique F = Table->Lire(Fils);
    AjouterValeur(F, AValeur);
    ModifierHistoriqueCourant(F);
    return;
  }
  if (Fils == 0) CreerFils(AValeur, P.Ident);
}

namespace {

// Expects ASource to be the current base on entry, since the tables below are taken from it. They
// are all tested before the first deletion, so a base lacking one of them leaves the served
// history untouched.
void ConstruireHistoriqueAnnee(Integer ASource, Integer AServie, IProgression* AProgression) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  TXiHistorique* Historiques = TableCourante<TXiHistorique>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  TXiService* Services = TableCourante<TXiService>();
  TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  TXiRelationRessourceEleve* Relations = TableCourante<TXiRelationRessourceEleve>();
  const TRequetesEleveVlt* Eleves = Base ? Base->Requetes<TRequetesEleveVlt>() : nullptr;
  if (!Annee || !Historiques || !Classes || !Services || !Matieres || !Relations || !Eleves) return;
  const TDateTime Premiere = Annee->GetPremiereDate(), Derniere = Annee->GetDerniereDate();
  Word A = 0, M = 0, J = 0;
  DecodeDate(Premiere, A, M, J);
  // The history is keyed by the calendar year of the first date: a school year 2023-2024 is filed
  // under 2023.
  const Cardinal Y = A;
  // 1. The year's lines go from the served base (each parent with its children).
  {
    // The guard lives in its own block so that the source is current again for the reading that
    // follows. When source and served base are the same, it changes nothing.
    const TBaseCouranteHistorique Servie(AServie);
    if (TXiHistorique* Cible = TableCourante<TXiHistorique>())
      SupprimerHistoriques(Cible->GetListeHistoriquesDAnnee(static_cast<Integer>(Y), false));
  }

  TXiEtablissementBase* EtablissementsBase = TableCourante<TXiEtablissementBase>();
  for (Cardinal Classe : Classes->ListeNumeros()) {
    // The class's grading kind goes into the shared notation context for the whole pass over the
    // class, so the class averages and the student averages below are computed under the same
    // kind.
    const TypeClasse K = Classes->Lire(Classe);
    const TContexteNotationSauve Sauve;
    if (TContexteNotation* Contexte = ContexteNotation()) {
      // The whole state is copied and one field replaced, so the other settings of the context are
      // kept.
      TypeEtatNotation E = Contexte->Etat();
      E.GenreNotationCourant = K.GenreNotation;
      Contexte->SetEtat(E);
    }
    // The class's net year average by meta-subject, per subject service of the class.
    std::map<Cardinal, TypeNote> MoyennesClasse;
    // The walk over services works on the class under the cursor, hence the Acceder inside and the
    // saved cursor around it. If the class cannot be reached the map stays empty.
    AvecCurseurSauve(*Classes, [&] {
      if (!Classes->Courant().Acceder(Classe)) return;
      ParcourirPourClasseCourante(
          [&](void*) {
            const TypeService S = Services->Courant().Contenu;
            // A service without a subject, or whose subject has no meta-subject, gets no entry;
            // its students' lines then carry cNoteNonRenseignee as class average.
            const Cardinal Meta = S.NumeroMatiere ? LireOuVide(*Matieres, S.NumeroMatiere).NumeroMetaMatiere : 0;
            if (!EstServiceDeMatiere(S) || Meta == 0) return false;
            Word Brute = 0, Nette = 0;
            CalculerMoyenneClasseMetaMatiereAnnee(Meta, 0, Brute, Nette);
            // The average is the meta-subject's, but it is stored under the service's number
            // because the student loop looks it up by service.
            MoyennesClasse[Services->Courant().NumeroArticleCourant()] = Nette;
            return false;
          },
          nullptr, false);
    });
    // Its students, one pass per membership overlapping the year.
    for (Cardinal R : Relations->NumerosRelationsDeRessourceSurPeriode(TypeGenreRessource::Classe, Classe, Premiere,
                                                                        Derniere)) {
      const Cardinal Eleve = Relations->Lire(R).NumeroEleve;
      // This class, not the one being walked, decides which services are kept and which
      // establishment is recorded.
      const Cardinal ClasseAnnee = Eleves->GetClasseDeLEleve(Eleve);
      // Goes from the student's class to its establishment in the base, then to the establishment
      // itself; a missing link anywhere gives 0.
      const Cardinal Etablissement =
          EtablissementsBase && ClasseAnnee
              ? LireOuVide(*EtablissementsBase, LireOuVide(*Classes, ClasseAnnee).NumeroEtablissementBase).NumeroEtablissement
              : 0;
      for (Cardinal Service : ServicesDeLEleve(Eleve, Premiere, Derniere)) {
        const TypeService S = Services->Lire(Service);
        // The test on 0 is needed besides the comparison: a student without a class has
        // ClasseAnnee at 0 and would otherwise match services attached to no class.
        if (!EstServiceDeMatiere(S) || S.NumeroClasse == 0 || S.NumeroClasse != ClasseAnnee) continue;
        TypeHistorique H;
        // The table's own defaults come first, so fields not set below hold what a new article
        // would have.
        Historiques->InitialiserContenu(H);
        H.GenreEleveHistorique = EH_Eleve;
        H.NumeroEleve = Eleve;
        H.NumeroMatiere = S.NumeroMatiere;
        H.NumeroMetaMatiere = LireOuVide(*Matieres, S.NumeroMatiere).NumeroMetaMatiere;
        H.GenreProfesseurHistorique = PH_Professeur;
        H.NumeroProfesseur = S.NumeroProfesseur;
        H.GenreClasseHistorique = CH_Classe;
        H.NumeroClasse = S.NumeroClasse;
        H.NumeroNiveau = LireOuVide(*Classes, S.NumeroClasse).NumeroNiveau;
        H.NumeroEtablissement = Etablissement;
        Word Brute = 0, Nette = 0;
        // The annual average is computed for the student under the cursor, so the cursor is moved
        // there and put back after. An unreachable student gets cMoyenneNonCalculee, never the
        // average of whoever was current before.
        AvecCurseurSauve(*TableCourante<TXiEleve>(), [&] {
          if (TableCourante<TXiEleve>()->Courant().Acceder(Eleve))
            CalculerMoyenneAnnuelleDuService(Service, 0, S.NumeroClasse, Brute, Nette);
          else
            Nette = cMoyenneNonCalculee;
        });
        H.MoyenneEleve = Nette;
        const auto Moyenne = MoyennesClasse.find(Service);
        H.MoyenneClasse = Moyenne == MoyennesClasse.end() ? cNoteNonRenseignee : Moyenne->second;
        H.Annee = Y;
        H.Occurrence = 1;
        // Services sharing a meta-subject land in the same group: two teachers of one subject end
        // as one parent with two children.
        FusionnerVers(H, ASource, AServie);
      }
      // Progress advances once per membership, not per service, so a total prepared by the caller
      // must count memberships.
      if (AProgression) AProgression->Avancer(1);
    }
  }
}

}  // namespace

// Source and served base are the same here: no reference is translated, and the lines of earlier
// years are left alone.
void ConstruireHistoriqueBaseServie(IProgression* AProgression) {
  const Integer Courante = GetNumeroBaseCourante();
  ConstruireHistoriqueAnnee(Courante, Courante, AProgression);
}

// Does nothing unless both bases exist. The source stays current through both steps, as the first
// one requires.
void ConstruireHistorique(Integer AIndexBase, IProgression* AProgression, Integer ABaseServie) {
  if (!BaseXiDorHelpers(AIndexBase) || !BaseXiDorHelpers(ABaseServie)) return;
  const TBaseCouranteHistorique Source(AIndexBase);
  ConstruireHistoriqueAnnee(AIndexBase, ABaseServie, AProgression);
  // Skipped for a single base, whose earlier years are already in place. The limit is the year
  // just built, so that year is not copied a second time.
  if (AIndexBase != ABaseServie)
    CopierHistoriqueAnterieur(AIndexBase, AnneeDeBase(AIndexBase), AProgression, ABaseServie);
}

// Reads the source's lines into memory before deleting anything. AAnnee is excluded: with 2023,
// lines of 2022 and before are copied. The source need not be current, as its table is taken by
// number.
void CopierHistoriqueAnterieur(Integer AIndexBase, Cardinal AAnnee, IProgression* AProgression, Integer ABaseServie) {
  const TXiHistorique* Source = TableCourante<TXiHistorique>(AIndexBase);
  if (!Source || !BaseXiDorHelpers(ABaseServie)) return;
  // 1. The years of the source's history, with its lines in the order of the unique key.
  std::vector<std::pair<
      std::tuple<Cardinal, Cardinal, Integer, Cardinal, Cardinal, Cardinal, Integer, Cardinal, Integer, Cardinal>,
      TypeHistorique>>
      Lignes;
  std::vector<Cardinal> Annees;
  for (Cardinal N : Source->ListeNumeros()) {
    TypeHistorique H{};
    if (!Source->LireArticle(N, H) || H.Annee >= AAnnee) continue;
    // Collects the years actually found in the source. Earlier years that exist in the served base
    // alone are not in this list and so survive the deletion.
    if (std::find(Annees.begin(), Annees.end(), H.Annee) == Annees.end()) Annees.push_back(H.Annee);
    Lignes.push_back({{H.Annee, H.NumeroNiveau, static_cast<Integer>(H.GenreEleveHistorique), H.NumeroEleve,
                       H.NumeroMetaMatiere, H.NumeroMatiere, static_cast<Integer>(H.GenreProfesseurHistorique),
                       H.NumeroProfesseur, static_cast<Integer>(H.GenreClasseHistorique), H.NumeroClasse},
                      H});
  }
  // Merging depends on order, the first line of a group becoming its parent. Sorting makes the
  // result independent of article numbers, and the stable sort keeps table order between equal
  // keys.
  std::stable_sort(Lignes.begin(), Lignes.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  // 2. Those years' lines go from the served base.
  {
    // All the years are cleared before the first merge, and the source is current again at the end
    // of the block.
    const TBaseCouranteHistorique Servie(ABaseServie);
    if (TXiHistorique* Cible = TableCourante<TXiHistorique>())
      for (Cardinal Annee : Annees)
        SupprimerHistoriques(Cible->GetListeHistoriquesDAnnee(static_cast<Integer>(Annee), false));
  }
  // 3. Each line merged like a fresh value: the served base makes its own groups.
  for (const auto& L : Lignes) {
    FusionnerVers(L.second, AIndexBase, ABaseServie);
    if (AProgression) AProgression->Avancer(1);
  }
}

// Rewrites R's references in place. The served base is current throughout, so lookups and
// creations happen there, while source records are read through AIndexBase. Number and genre
// change together, since a number means nothing without the table its genre names; a record that
// cannot be read gives 0 and the ordinary genre.
void TraduireHistorique(TypeHistorique& R, Integer AIndexBase, Integer ABaseServie) {
  const TBaseCouranteHistorique Servie(ABaseServie);
  // 1. The student.
  if (R.GenreEleveHistorique == EH_EleveHistorique) {
    // The genre may change on the way: someone historical in the source may be a present student
    // of the served base, and the reverse holds in the branch below.
    TypeEleveHistorique E{};
    const TXiEleveHistorique* T = TableCourante<TXiEleveHistorique>(AIndexBase);
    if (T && R.NumeroEleve != 0 && T->LireArticle(R.NumeroEleve, E))
      R.NumeroEleve =
          TrouverOuCreerEleveHistorique(E.Nom, E.Prenom, E.NumeroNational, E.DateDeNaissance, R.GenreEleveHistorique);
    else
      R.NumeroEleve = 0, R.GenreEleveHistorique = EH_Eleve;
  } else {
    TypeEleve E{};
    const TXiEleve* T = TableCourante<TXiEleve>(AIndexBase);
    if (T && R.NumeroEleve != 0 && T->LireArticle(R.NumeroEleve, E))
      R.NumeroEleve = TrouverOuCreerEleveHistorique(E.Nom, E.Prenom, E.NumeroNational, E.InfoNaissance.Date,
                                                    R.GenreEleveHistorique);
    else
      R.NumeroEleve = 0, R.GenreEleveHistorique = EH_Eleve;
  }
  // 2. The meta-subject (the empty record when the number names none).
  {
    TypeMetaMatiere M{};
    if (const TXiMetaMatiere* T = TableCourante<TXiMetaMatiere>(AIndexBase); T && R.NumeroMetaMatiere != 0)
      T->LireArticle(R.NumeroMetaMatiere, M);
    // Called even when nothing was read, with the empty labels. It must run before the subject's
    // step, which takes this number as the default for a subject it creates.
    R.NumeroMetaMatiere = TrouverOuCreerMetaMatiereHistorique(M.Libelle, M.LibelleLong);
  }
  // 3. The subject, whose own meta-subject wins.
  {
    TypeMatiere M{};
    const TXiMatiere* T = TableCourante<TXiMatiere>(AIndexBase);
    // The meta-subject is passed by reference, so a subject that has its own replaces the one
    // found in step 2. When the subject cannot be read, step 2's result stands with a subject of
    // 0.
    R.NumeroMatiere = T && R.NumeroMatiere != 0 && T->LireArticle(R.NumeroMatiere, M)
                          ? TrouverOuCreerMatiereHistorique(M.Code, M.Libelle, R.NumeroMetaMatiere)
                          : 0;
  }
  // 4. The teacher.
  {
    // Present and historical teachers are different records, so both branches reduce to a name and
    // a first name, and the search is written once.
    String Nom, Prenom;
    bool Lu = false;
    if (R.GenreProfesseurHistorique == PH_ProfesseurHistorique) {
      TypeProfesseurHistorique P{};
      const TXiProfesseurHistorique* T = TableCourante<TXiProfesseurHistorique>(AIndexBase);
      Lu = T && R.NumeroProfesseur != 0 && T->LireArticle(R.NumeroProfesseur, P);
      Nom = P.Nom, Prenom = P.Prenom;
    } else {
      TypeProfesseur P{};
      const TXiProfesseur* T = TableCourante<TXiProfesseur>(AIndexBase);
      Lu = T && R.NumeroProfesseur != 0 && T->LireArticle(R.NumeroProfesseur, P);
      Nom = P.Nom, Prenom = P.Prenom;
    }
    if (Lu)
      R.NumeroProfesseur = TrouverOuCreerProfesseurHistorique(Nom, Prenom, R.GenreProfesseurHistorique);
    else
      R.NumeroProfesseur = 0, R.GenreProfesseurHistorique = PH_Professeur;
  }
  // 5. The establishment.
  R.NumeroEtablissement = TrouverOuCreerEtablissementHistorique(AIndexBase, R.NumeroEtablissement);
  // 6. The level.
  const TXiNiveau* Niveaux = TableCourante<TXiNiveau>(AIndexBase);
  // Shared by the line's level and the class's level. ALu separates "no level in the source" from
  // "level read but its creation refused", as both return 0.
  const auto Niveau = [&](Cardinal ANumero, bool& ALu) -> Cardinal {
    TypeNiveau N{};
    ALu = Niveaux && ANumero != 0 && Niveaux->LireArticle(ANumero, N);
    return ALu ? TrouverOuCreerNiveauHistorique(N.Libelle) : 0;
  };
  bool NiveauLu = false;
  R.NumeroNiveau = Niveau(R.NumeroNiveau, NiveauLu);
  // 7. The class, with its own level translated.
  {
    String Nom;
    Cardinal NiveauClasse = 0;
    bool Lu = false;
    if (R.GenreClasseHistorique == CH_ClasseHistorique) {
      TypeClasseHistorique C{};
      const TXiClasseHistorique* T = TableCourante<TXiClasseHistorique>(AIndexBase);
      Lu = T && R.NumeroClasse != 0 && T->LireArticle(R.NumeroClasse, C);
      Nom = C.Nom, NiveauClasse = C.NumeroNiveau;
    } else {
      TypeClasse C{};
      const TXiClasse* T = TableCourante<TXiClasse>(AIndexBase);
      Lu = T && R.NumeroClasse != 0 && T->LireArticle(R.NumeroClasse, C);
      Nom = C.Nom, NiveauClasse = C.NumeroNiveau;
    }
    bool NiveauClasseLu = false;
    const Cardinal NiveauTraduit = Lu ? Niveau(NiveauClasse, NiveauClasseLu) : 0;
    // A class counts as translated only if its own level could be read too; a class without a
    // level gives 0. A level that was read but could not be created still lets the class through,
    // with level 0.
    if (Lu && NiveauClasseLu)
      R.NumeroClasse = TrouverOuCreerClasseHistorique(Nom, NiveauTraduit, R.GenreClasseHistorique);
    else
      R.NumeroClasse = 0, R.GenreClasseHistorique = CH_Classe;
  }
}

// Tries the surest match first: national number, then identity among present students, then
// historical students, then a creation. AGenre is set before each stage so that it matches
// whatever number is returned.
Cardinal TrouverOuCreerEleveHistorique(const String& ANom, const String& APrenom, const String& ANumeroNational,
                                       TDateTime ADateDeNaissance, TypeGenreEleveHistorique& AGenre) {
  AGenre = EH_Eleve;
  if (const TXiEleve* Eleves = TableCourante<TXiEleve>()) {
    const String National(Trim(ANumeroNational));
    if (!National.empty()) {
      const Cardinal N = Eleves->ChercherParNumeroNational(National);
      Integer Nombre = 0;
      // The number is trusted as an identity only if exactly one student carries it. If two share
      // it, the search falls through to name and birth date.
      if (N != 0)
        for (Cardinal E : Eleves->ListeNumeros()) {
          TypeEleve L{};
          if (Eleves->LireArticle(E, L) && String(Trim(L.NumeroNational)) == National) ++Nombre;
        }
      if (N != 0 && Nombre == 1) return N;
    }
    // First names may be recorded with or without the second ones: "Marie Anne" is looked up as
    // "Marie", then in full. The birth date is part of both searches.
    if (const Cardinal N = Eleves->ChercherParIdentite(ANom, PremierMot(APrenom), true, ADateDeNaissance)) return N;
    if (const Cardinal N = Eleves->ChercherParIdentite(ANom, APrenom, true, ADateDeNaissance)) return N;
  }
  AGenre = EH_EleveHistorique;
  if (const TXiEleveHistorique* Anciens = TableCourante<TXiEleveHistorique>())
    if (const Cardinal N = Anciens->GetNumeroEleveHistorique(ANom, APrenom, ADateDeNaissance)) return N;
  // If the creation is refused the result is 0 while AGenre stays EH_EleveHistorique.
  return CreationGardee(&GetServiceEleveHistorique, [&](IServiceEleveHistorique& S, Cardinal& ACree) {
    S.Creer(ANom, APrenom, ADateDeNaissance, ANumeroNational, ACree);
  });
}

// Same ladder as for students, by name and first name alone. A present teacher wins over a
// historical one of the same name.
Cardinal TrouverOuCreerProfesseurHistorique(const String& ANom, const String& APrenom,
                                            TypeGenreProfesseurHistorique& AGenre) {
  AGenre = PH_Professeur;
  if (const TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>())
    if (const Cardinal N = Professeurs->ChercherParIdentite(ANom, APrenom, true)) return N;
  AGenre = PH_ProfesseurHistorique;
  if (const TXiProfesseurHistorique* Anciens = TableCourante<TXiProfesseurHistorique>())
    if (const Cardinal N = Anciens->GetNumeroDeNomPrenom(ANom, APrenom, true)) return N;
  return CreationGardee(&GetServiceProfesseurHistorique,
                        [&](IServiceProfesseurHistorique& S, Cardinal& ACree) { S.Creer(ANom, APrenom, 0, ACree); });
}

// ANumeroNiveau matters only for a creation: a class found by name is returned whatever its level.
Cardinal TrouverOuCreerClasseHistorique(const String& ANom, Cardinal ANumeroNiveau, TypeGenreClasseHistorique& AGenre) {
  AGenre = CH_Classe;
  if (const TXiClasse* Classes = TableCourante<TXiClasse>())
    if (const Cardinal N = Classes->ChercherParNom(ANom, true)) return N;
  AGenre = CH_ClasseHistorique;
  if (const TXiClasseHistorique* Anciennes = TableCourante<TXiClasseHistorique>())
    if (const Cardinal N = Anciennes->GetNumeroDeNom(ANom, true)) return N;
  return CreationGardee(&GetServiceClasseHistorique,
                        [&](IServiceClasseHistorique& S, Cardinal& ACree) { S.Creer(ANom, ANumeroNiveau, ACree); });
}

// Levels have no historical table, so an unknown one is added to the served base's ordinary list.
Cardinal TrouverOuCreerNiveauHistorique(const String& ALibelle) {
  if (const TXiNiveau* Niveaux = TableCourante<TXiNiveau>())
    if (const Cardinal N = Niveaux->ChercherParLibelle(ALibelle)) return N;
  return CreationGardee(&GetServiceNiveau, [&](IServiceNiveau& S, Cardinal& ACree) { S.Creer(ALibelle, ACree); });
}

// The short label must match exactly; the long one is used only when creating. Among equal labels
// the first in number order wins.
Cardinal TrouverOuCreerMetaMatiereHistorique(const String& ALibelle, const String& ALibelleLong) {
  if (const Cardinal N =
          PremierQui(TableCourante<TXiMetaMatiere>(), [&](const TypeMetaMatiere& M) { return M.Libelle == ALibelle; }))
    return N;
  return CreationGardee(&GetServiceMetaMatiere,
                        [&](IServiceMetaMatiere& S, Cardinal& ACree) { S.Creer(ALibelle, ALibelleLong, 0, ACree); });
}

// ANumeroMetaMatiere goes both ways: on entry it is given to a subject being created, on return it
// holds the subject's own meta-subject when there is one.
Cardinal TrouverOuCreerMatiereHistorique(const String& ACode, const String& ALibelle, Cardinal& ANumeroMetaMatiere) {
  const TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  if (!Matieres) return 0;
  Cardinal N = Matieres->ChercherParLibelleCode(ALibelle, ACode);
  if (N == 0) N = CreerMatiere(ALibelle, ACode, ANumeroMetaMatiere, 0x0000FFFF, false, true);
  TypeMatiere M{};
  // Re-read after the search or the creation alike. A subject whose meta-subject is 0 leaves the
  // caller's number unchanged, as does a subject that could not be found or made.
  if (N != 0 && Matieres->LireArticle(N, M) && M.NumeroMetaMatiere != 0) ANumeroMetaMatiere = M.NumeroMetaMatiere;
  return N;
}

// Looks for the establishment in the current base and otherwise rebuilds it there with its
// reference data. The current base must be the served one, because the services called below work
// on it; AIndexBase is only read.
Cardinal TrouverOuCreerEtablissementHistorique(Integer AIndexBase, Cardinal ANumeroEtablissement) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  TBaseXiDor* Source = BaseXiDorHelpers(AIndexBase);
  if (ANumeroEtablissement == 0 || !Base || !Source) return 0;
  TypeEtablissement E{};
  const TXiEtablissement* SourceEtablissements = Source->ChercherTable<TXiEtablissement>();
  const TRequetesEtablissement* SourceRequetes = Source->Requetes<TRequetesEtablissement>();
  const TRequetesEtablissement* Requetes = Base->Requetes<TRequetesEtablissement>();
  if (!SourceEtablissements || !SourceRequetes || !Requetes ||
      !SourceEtablissements->LireArticle(ANumeroEtablissement, E))
    return 0;
  const TypeCoordonneesEtablissement SourceCoordonnees =
      SourceRequetes->GetCoordonneesEtablissement(ANumeroEtablissement);
  // False for a missing table, a number of 0 or an unreadable article alike, so the steps below
  // need one test each.
  const auto LireSource = [&](auto* ATable, Cardinal ANumero, auto& AEnregistrement) {
    return ATable && ANumero != 0 && ATable->LireArticle(ANumero, AEnregistrement);
  };
  TypeVille VilleSource{};
  LireSource(Source->ChercherTable<TXiVille>(), SourceCoordonnees.NumeroVille, VilleSource);
  // The town is compared by label because its number belongs to the source. An establishment found
  // is returned as it stands, its address not updated.
  if (const Cardinal N = Requetes->ChercherEtablissement(String(Trim(E.NumeroRNE)), E.Nom, VilleSource.Libelle))
    return N;

  // The reference data of the new establishment: the kind, the zone, then the address's country,
  // department and town (its department through the pairs already made).
  std::map<Cardinal, Cardinal> Departements;
  {
    // Kind, zone, country, department and town are settled before the transaction opens, so those
    // created here remain even if the establishment itself is cancelled.
    TypeGenreEtablissement G{};
    Cardinal N = 0;
    if (LireSource(Source->ChercherTable<TXiGenreEtablissement>(), E.NumeroGenreEtablissement, G)) {
      N = PremierQui(Base->ChercherTable<TXiGenreEtablissement>(),
                     [&](const TypeGenreEtablissement& A) { return A.Libelle == G.Libelle; });
      if (N == 0)
        N = CreationGardee(&GetServiceGenreEtablissement,
                           [&](IServiceGenreEtablissement& S, Cardinal& ACree) { S.CreerSurModele(G, ACree); });
    }
    // Overwritten even with 0: the source's number would point to an unrelated kind in this base.
    E.NumeroGenreEtablissement = N;
  }
  {
    TypeZone Z{};
    Cardinal N = 0;
    if (LireSource(Source->ChercherTable<TXiZone>(), E.NumeroZone, Z)) {
      N = PremierQui(Base->ChercherTable<TXiZone>(), [&](const TypeZone& A) { return A.Libelle == Z.Libelle; });
      if (N == 0)
        N = CreationGardee(&GetServiceZone, [&](IServiceZone& S, Cardinal& ACree) { S.Creer(Z.Libelle, ACree); });
    }
    E.NumeroZone = N;
  }
  // Noted now because E.NumeroCoordonnees is reset to 0 before the creation.
  const bool AvecCoordonnees = E.NumeroCoordonnees != 0;
  TypeCoordonneesEtablissement C = SourceCoordonnees;
  if (AvecCoordonnees) {
    TypePays P{};
    Cardinal Pays = 0;
    if (LireSource(Source->ChercherTable<TXiPays>(), C.NumeroPays, P)) {
      const TXiPays* T = Base->ChercherTable<TXiPays>();
      // The name is tried over the whole table before the code, so a match by name wins even over
      // an earlier article with the same code.
      Pays = PremierQui(T, [&](const TypePays& A) { return A.Nom == P.Nom; });
      if (Pays == 0) Pays = PremierQui(T, [&](const TypePays& A) { return A.Code == P.Code; });
      if (Pays == 0)
        Pays = CreationGardee(&GetServicePays,
                              [&](IServicePays& S, Cardinal& ACree) { S.Creer(P.Nom, P.Nationalite, P.Code, ACree); });
    }
    C.NumeroPays = Pays;
    TypeDepartement D{};
    Cardinal Departement = 0;
    if (LireSource(Source->ChercherTable<TXiDepartement>(), C.NumeroDepartement, D)) {
      // Codes are normalised on both sides, so two spellings of one code do not create a second
      // department.
      Departement = PremierQui(Base->ChercherTable<TXiDepartement>(), [&](const TypeDepartement& A) {
        return NormaliserCodeDepartement(A.Code) == NormaliserCodeDepartement(D.Code);
      });
      if (Departement == 0)
        Departement = CreationGardee(&GetServiceDepartement, [&](IServiceDepartement& S, Cardinal& ACree) {
          S.Creer(D.Code, D.Libelle, ACree);
        });
      // Keyed by the source's number, for the town below. If source department 12 became 5 here, a
      // town attached to 12 is searched and created under 5.
      if (Departement != 0) Departements[C.NumeroDepartement] = Departement;
    }
    C.NumeroDepartement = Departement;
    Cardinal Ville = 0;
    if (SourceCoordonnees.NumeroVille != 0 && !VilleSource.Libelle.empty()) {
      const auto Paire = Departements.find(VilleSource.NumeroDepartement);
      TypeVille V = VilleSource;
      // A town attached to a department other than the address's has no pair and takes 0.
      V.NumeroDepartement = Paire == Departements.end() ? 0 : Paire->second;
      // Label and department must both agree, which keeps towns of the same name in different
      // departments apart.
      Ville = PremierQui(Base->ChercherTable<TXiVille>(), [&](const TypeVille& A) {
        return A.Libelle == V.Libelle && A.NumeroDepartement == V.NumeroDepartement;
      });
      if (Ville == 0)
        Ville =
            CreationGardee(&GetServiceVille, [&](IServiceVille& S, Cardinal& ACree) { S.CreerSurModele(V, ACree); });
    }
    C.NumeroVille = Ville;
  }
  // The establishment and its address in one transaction of the current base.
  const TRef<ITransactionBase> Niveau = Base->DebuterTransaction(cModeTransactionNormal);
  // The number copied from the source designates an address of that base; the new address is
  // written by ModifierCoordonnees once the establishment has a number.
  E.NumeroCoordonnees = 0;
  // Replaces the uses recorded in the source by the single student use.
  E.Utilisation = TypeUtilisationsEtablissement{UE_Eleve};
  Cardinal Cree = CreationGardee(&GetServiceEtablissement,
                                 [&](IServiceEtablissement& S, Cardinal& ACree) { S.CreerSurModele(E, ACree); });
  // An establishment whose address is refused is given up: Cree at 0 leads to the cancellation
  // below, which undoes the creation as well.
  if (Cree != 0 && AvecCoordonnees &&
      !AppelGarde(&GetServiceEtablissement, [&](IServiceEtablissement& S) { S.ModifierCoordonnees(Cree, C); }))
    Cree = 0;
  if (Niveau) {
    try {
      if (Cree != 0)
        Niveau->Valider();
      else
        Niveau->Annuler();
    } catch (...) {
      // A failed commit must not return a number that no longer exists. The cancellation is tried
      // again and its own exception swallowed, so the caller gets 0 and the history line simply
      // has no establishment.
      Cree = 0;
      try {
        Niveau->Annuler();
      } catch (...) {
      }
    }
  }
  return Cree;
}

}  // namespace qv
