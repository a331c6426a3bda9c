#include "school/services/assessment/VltConstructionHistorique.h"

#include <map>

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

namespace qv {

namespace {

// The history's service calls, each guarded (nothing of a refused call stays).

// AHistorique created and made the history's current article; whether it is there.
bool CreerHistoriqueEtAcceder(const TypeHistorique& AHistorique) {
  return AppelGardeCreation<TXiHistorique>(&GetServiceHistorique, [&](IServiceHistorique& S, Cardinal& ACree) {
    S.CreerSurModele(AHistorique, ACree);
  });
}

Cardinal NumeroHistoriqueCourant() { return TableCourante<TXiHistorique>()->Courant().NumeroArticleCourant(); }

bool ModifierHistoriqueCourant(const TypeHistorique& AHistorique) {
  const Cardinal N = NumeroHistoriqueCourant();
  return N != 0 && AppelGarde(&GetServiceHistorique, [&](IServiceHistorique& S) { S.Modifier(N, AHistorique); });
}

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
  AValeur.EstPere = true;
  AValeur.IdentHistoriquePere = 0;
  if (!CreerHistoriqueEtAcceder(AValeur)) return 0;
  const Cardinal Ident = HistoriqueCourant().Ident;
  ModifierIdentPereHistoriqueCourant(Ident);
  return Ident;
}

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
  const TypeNote Poids = PoidsDe(A.Occurrence);
  const bool Compte = EstValeurNote(A.MoyenneEleve);
  A.MoyenneEleve = MoyennePonderee(A.MoyenneEleve, B.MoyenneEleve, Poids, cFacteurNeutre);
  A.MoyenneClasse = MoyennePonderee(A.MoyenneClasse, B.MoyenneClasse, Poids, cFacteurNeutre);
  if (Compte) ++A.Occurrence;
}

// A's subject, teacher and class set to 0 where B's differ (the teacher by number and genre).
void OterDifferences(TypeHistorique& A, const TypeHistorique& B) {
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
  typename TXi::TEnregistrement R{};
  ATable.LireArticle(ANumero, R);
  return R;
}

bool SansDifference(const TypeHistorique& A) { return A.NumeroMatiere != 0 && A.NumeroProfesseur != 0 && A.NumeroClasse != 0; }

}  // namespace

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

void FusionnerHistorique(const TypeHistorique& AValeur) {
  TXiHistorique* Table = TableCourante<TXiHistorique>();
  if (!Table) return;
  // 1. The group's parent.
  Cardinal Pere = 0;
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
    TypeHistorique R = AValeur;
    R.Occurrence = 1;
    CreerPere(R);
    return;
  }
  // 3. A special mark adds nothing to a group.
  if (!EstValeurNote(AValeur.MoyenneEleve)) return;
  TypeHistorique P = Table->Lire(Pere);
  if (!Table->Courant().Acceder(Pere)) return;
  if (SansDifference(P)) {
    // 5. The parent alone so far.
    TypeHistorique X = AValeur;
    OterDifferences(X, P);
    X.MoyenneEleve = MoyennePonderee(P.MoyenneEleve, AValeur.MoyenneEleve, PoidsDe(P.Occurrence), cFacteurNeutre);
    X.MoyenneClasse = MoyennePonderee(P.MoyenneClasse, AValeur.MoyenneClasse, PoidsDe(P.Occurrence), cFacteurNeutre);
    if (SansDifference(X)) {
      P.Occurrence += 1;
      P.MoyenneEleve = X.MoyenneEleve;
      P.MoyenneClasse = X.MoyenneClasse;
      ModifierHistoriqueCourant(P);
      return;
    }
    X.Occurrence = EstValeurNote(P.MoyenneEleve) ? P.Occurrence + 1 : 1;
    const Cardinal IdentX = CreerPere(X);
    if (IdentX == 0) return;
    if (Table->Courant().Acceder(Pere)) {
      P.IdentHistoriquePere = IdentX;
      P.EstPere = IdentX == P.Ident;
      ModifierHistoriqueCourant(P);
    }
    CreerFils(AValeur, IdentX);
    return;
  }
  // 6. The parent already summarises differing values: the value averaged into it, and into the
  // child of its whole key (a new child otherwise).
  OterDifferences(P, AValeur);
  AjouterValeur(P, AValeur);
  ModifierHistoriqueCourant(P);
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

void ConstruireHistoriqueBaseServie(IProgression* AProgression) {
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
  const Cardinal Y = A;
  // 1. The year's lines go (each parent with its children).
  SupprimerHistoriques(Historiques->GetListeHistoriquesDAnnee(static_cast<Integer>(Y), false));

  TXiEtablissementBase* EtablissementsBase = TableCourante<TXiEtablissementBase>();
  for (Cardinal Classe : Classes->ListeNumeros()) {
    const TypeClasse K = Classes->Lire(Classe);
    const TContexteNotationSauve Sauve;
    if (TContexteNotation* Contexte = ContexteNotation()) {
      TypeEtatNotation E = Contexte->Etat();
      E.GenreNotationCourant = K.GenreNotation;
      Contexte->SetEtat(E);
    }
    // The class's net year average by meta-subject, per subject service of the class.
    std::map<Cardinal, TypeNote> MoyennesClasse;
    AvecCurseurSauve(*Classes, [&] {
      if (!Classes->Courant().Acceder(Classe)) return;
      ParcourirPourClasseCourante(
          [&](void*) {
            const TypeService S = Services->Courant().Contenu;
            const Cardinal Meta = S.NumeroMatiere ? LireOuVide(*Matieres, S.NumeroMatiere).NumeroMetaMatiere : 0;
            if (!EstServiceDeMatiere(S) || Meta == 0) return false;
            Word Brute = 0, Nette = 0;
            CalculerMoyenneClasseMetaMatiereAnnee(Meta, 0, Brute, Nette);
            MoyennesClasse[Services->Courant().NumeroArticleCourant()] = Nette;
            return false;
          },
          nullptr, false);
    });
    // Its students, one pass per membership overlapping the year.
    for (Cardinal R : Relations->NumerosRelationsDeRessourceSurPeriode(TypeGenreRessource::Classe, Classe, Premiere,
                                                                        Derniere)) {
      const Cardinal Eleve = Relations->Lire(R).NumeroEleve;
      const Cardinal ClasseAnnee = Eleves->GetClasseDeLEleve(Eleve);
      const Cardinal Etablissement =
          EtablissementsBase && ClasseAnnee
              ? LireOuVide(*EtablissementsBase, LireOuVide(*Classes, ClasseAnnee).NumeroEtablissementBase).NumeroEtablissement
              : 0;
      for (Cardinal Service : ServicesDeLEleve(Eleve, Premiere, Derniere)) {
        const TypeService S = Services->Lire(Service);
        if (!EstServiceDeMatiere(S) || S.NumeroClasse == 0 || S.NumeroClasse != ClasseAnnee) continue;
        TypeHistorique H;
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
        FusionnerHistorique(H);
      }
      if (AProgression) AProgression->Avancer(1);
    }
  }
}

}  // namespace qv
