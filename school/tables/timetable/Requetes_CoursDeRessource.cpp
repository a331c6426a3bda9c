/*
 * Answers, for a resource and a course, whether the resource is in it, through which link, and
 * with which subject, alternation and duration. The presence searches first widen the resource
 * with Associees where asked, then look for a link of one of the results in the wanted weeks.
 * Subject and alternation share ChampsDeRessourceDansCours, which lists the values found; for a
 * teacher, TValeurUnique reduces them to one. The duration is then scaled by the alternation or,
 * failing that, by counts of weeks. The methods are const and add their lists and sets to objects
 * the caller owns.
 */
#include "school/tables/timetable/Requetes_CoursDeRessource.h"

#include <algorithm>
#include <array>
#include <set>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_Alternance.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

bool Contient(const TCardinalDynArray& AListe, Cardinal AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// The distinct values met one by one: the only one, ADeux for two or more, 0 for none.
class TValeurUnique {
 public:
  void Ajouter(Cardinal AValeur) {
    // The comparison comes before FValeur is replaced, and FPlusieurs is not reset: 4, 7, 4 still
    // counts as several values.
    if (FTrouvee && AValeur != FValeur) FPlusieurs = true;
    FValeur = AValeur;
    FTrouvee = true;
  }
  bool Trouvee() const { return FTrouvee; }
  // With ADeux = 9: 4 and 4 give 4, 4 and 7 give 9, no value gives 0. An added value of 0 also
  // reads as 0; Trouvee tells the two apart.
  Cardinal Valeur(Cardinal ADeux) const { return !FTrouvee ? 0 : FPlusieurs ? ADeux : FValeur; }

 private:
  bool FTrouvee = false, FPlusieurs = false;
  Cardinal FValeur = 0;
};

// The same of a list's values.
Cardinal ValeurUnique(const TypeListeCardinal& AListe, Cardinal ADeux) {
  TValeurUnique R;
  for (const Cardinal V : AListe.GetTableau()) R.Ajouter(V);
  return R.Valeur(ADeux);
}

}  // namespace

TRequetesCoursDeRessource::TRequetesCoursDeRessource(TXiCours* ACours, TXiRelationCoursRessource* ALiens,
                                                     TXiRelationGroupeComposante* AComposantes, TXiMatiere* AMatieres,
                                                     TXiAlternance* AAlternances, TRequetesRessource* ARessources,
                                                     TRequetesCours* ARequetesCours,
                                                     TRequetesAlternance* ARequetesAlternance,
                                                     TRequetesDomaines* ADomaines)
    : FCours(ACours),
      FLiens(ALiens),
      FComposantes(AComposantes),
      FMatieres(AMatieres),
      FAlternances(AAlternances),
      FRessources(ARessources),
      FRequetesCours(ARequetesCours),
      FRequetesAlternance(ARequetesAlternance),
      FDomaines(ADomaines) {}

TypeListeGenreRessourceEtNumero TRequetesCoursDeRessource::Associees(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                     TypeAssociees A) const {
  // The named flags become positional arguments here, so their order has to match that of
  // RessourcesAssociees.
  return FRessources->RessourcesAssociees(AGenre, ARessource, A.GroupeSallesEntier, A.Groupes, A.Parents,
                                          A.Composantes);
}

bool TRequetesCoursDeRessource::PremiereRelationHorsListe(TypeGenreRessource AGenre, Cardinal ARessource,
                                                          Cardinal ACours, TypeDomaine ADomaine,
                                                          const TCardinalDynArray& AExclues,
                                                          Cardinal& ARelation) const {
  // Links are tried in the order the table gives them. Those in AExclues are passed over, so a
  // caller can ask for a further link by excluding the ones it already has.
  for (const Cardinal L : FLiens->NumerosRelationsDeCoursEtRessourceSurDomaine(ACours, AGenre, ARessource, ADomaine))
    if (!Contient(AExclues, L)) {
      ARelation = L;
      return true;
    }
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::TrouverRelationRessourceDansCours(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                  Cardinal ACours, TypeDomaine ADomaine,
                                                                  const TCardinalDynArray& AExclues, bool AAvecFils,
                                                                  Cardinal& ARelation) const {
  // The resource's own links in the course come first; its associates count only in the child
  // courses.
  if (PremiereRelationHorsListe(AGenre, ARessource, ACours, ADomaine, AExclues, ARelation)) return true;
  if (!AAvecFils) return false;
  // A class part widens to its parents and a class to its components; for the other genres both
  // flags are false.
  TypeAssociees A;
  A.Parents = AGenre == PartieDivision;
  A.Composantes = AGenre == TypeGenreRessource::Classe;
  const auto LAssociees = Associees(AGenre, ARessource, A).GetTableau();
  // The first hit ends both loops, so the order of the children decides before the order of the
  // associates.
  for (const Cardinal LFils : FCours->NumerosCoursFils(ACours))
    for (const TypeGenreRessourceEtNumero& R : LAssociees)
      if (PremiereRelationHorsListe(R.Genre, R.Numero, LFils, ADomaine, AExclues, ARelation)) return true;
  return false;
}

bool TRequetesCoursDeRessource::RessourceEstDansCours(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                                      TypeDomaine ADomaine, const TCardinalDynArray& AExclues,
                                                      bool AAvecFils) const {
  // The search needs somewhere to put the link number; only its yes or no is used.
  Cardinal L = 0;
  return TrouverRelationRessourceDansCours(AGenre, ARessource, ACours, ADomaine, AExclues, AAvecFils, L);
}

bool TRequetesCoursDeRessource::TrouverRelationRessourceAssocieeDansCours(
    TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours, TypeDomaine ADomaine,
    const TCardinalDynArray& AExclues, bool AAvecFils, bool AFlagA, bool AFlagB, Cardinal& ARelation) const {
  ARelation = 0;
  // ARelation is already 0 at this point, so an unknown course leaves no stale number behind.
  if (!FCours->ArticleExiste(ACours)) return false;
  TypeAssociees A;
  // With AFlagB, a room gets neither parents nor components, a class gets both, and other genres
  // get parents, plus components when AFlagA is false. Without AFlagB, AFlagA plays no part.
  if (AFlagB) {
    A.Parents = AGenre != Salle;
    A.Composantes = !(AGenre == Salle || (AGenre != TypeGenreRessource::Classe && AFlagA));
  } else {
    A.Parents = AGenre == PartieDivision;
    A.Composantes = AGenre == TypeGenreRessource::Classe;
  }
  const auto LAssociees = Associees(AGenre, ARessource, A).GetTableau();
  // For a parent course with AAvecFils, the children take the course's place: links on the parent
  // itself are then not looked at, whereas TrouverRelationRessourceDansCours tries the course
  // first.
  const TCardinalDynArray LCours =
      AAvecFils && FCours->EstCoursPere(ACours) ? FCours->NumerosCoursFils(ACours) : TCardinalDynArray{ACours};
  for (const Cardinal C : LCours)
    for (const TypeGenreRessourceEtNumero& R : LAssociees)
      if (PremiereRelationHorsListe(R.Genre, R.Numero, C, ADomaine, AExclues, ARelation)) return true;
  return false;
}

bool TRequetesCoursDeRessource::RessourceAssocieeEstDansCours(TypeGenreRessource AGenre, Cardinal ARessource,
                                                              Cardinal ACours, TypeDomaine ADomaine,
                                                              const TCardinalDynArray& AExclues, bool AAvecFils,
                                                              bool AFlagA, bool AFlagB) const {
  Cardinal L = 0;
  return TrouverRelationRessourceAssocieeDansCours(AGenre, ARessource, ACours, ADomaine, AExclues, AAvecFils, AFlagA,
                                                   AFlagB, L);
}

bool TRequetesCoursDeRessource::TrouverRelationParmiRessourcesAssociees(
    TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours, TypeDomaine ADomaine,
    const TCardinalDynArray& AExclues, TypeGenresRessource AGenresExclus, TypeAssociees AAssociees,
    Cardinal& ARelation) const {
  // The genre test comes first and spares the link search for excluded genres.
  for (const TypeGenreRessourceEtNumero& R : Associees(AGenre, ARessource, AAssociees).GetTableau())
    if ((AGenresExclus & GenreDansEnsemble(R.Genre)) == 0 &&
        PremiereRelationHorsListe(R.Genre, R.Numero, ACours, ADomaine, AExclues, ARelation))
      return true;
  // When all the associates are of excluded genres no search has run, so the caller's old number
  // would remain without this reset.
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::LienParmiRessourcesAssociees(
    TypeGenreRessource AGenre, Cardinal ARessource, const std::vector<const TypeRelationCoursRessource*>& ALiens,
    TypeDomaine ADomaine, TypeAssociees AAssociees) const {
  // Without links the answer is known, and the associates need not be worked out.
  if (ALiens.empty()) return false;
  // The same question as in TrouverRelationParmiRessourcesAssociees, asked of links the caller has
  // already read instead of the table. The pointers must not be null and must stay valid during
  // the call.
  for (const TypeGenreRessourceEtNumero& R : Associees(AGenre, ARessource, AAssociees).GetTableau())
    for (const TypeRelationCoursRessource* L : ALiens)
      if (L->GenreRessource == R.Genre && L->NumeroRessource == R.Numero && EstDomaineCommun(L->DomaineRelation, ADomaine))
        return true;
  return false;
}

Integer TRequetesCoursDeRessource::NombreMaxLiensParSemaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                           Cardinal ARessource, TypeDomaine ADomaine,
                                                           bool AAvecLiees) const {
  if (ADomaine.EstVide()) return 0;
  // Indexed by the week number itself, 1 to 52; entry 0 stays at 0.
  std::array<Integer, 53> LParSemaine{};
  for (const Cardinal N : FLiens->NumerosRelationsDeCoursEtGenre(ACours, AGenre)) {
    const TypeRelationCoursRessource& L = FLiens->Relation(N);
    if (!EstDomaineCommun(L.DomaineRelation, ADomaine)) continue;
    // Another resource's link counts only with AAvecLiees, and only if that resource is linked to
    // the one asked about.
    if (L.NumeroRessource != ARessource &&
        !(AAvecLiees && FRessources->EstRessourceLiee(AGenre, ARessource, L.NumeroRessource)))
      continue;
    const TypeDomaine LSemaines = L.DomaineRelation * ADomaine;
    // A link adds one to each of its weeks. Links on weeks 1 to 10 and 8 to 20 give 2 for weeks 8
    // to 10, so the result is 2: the fullest week, not a total.
    for (Integer S = 1; S <= 52; ++S)
      if (LSemaines.Contient(S)) ++LParSemaine[S];
  }
  return *std::max_element(LParSemaine.begin(), LParSemaine.end());
}

TCardinalDynArray TRequetesCoursDeRessource::RelationsDeRessourceEtAssociees(TypeGenreRessource AGenre,
                                                                             Cardinal ARessource,
                                                                             TypeStatutsCours AStatuts,
                                                                             TypeDomaine ADomaine,
                                                                             bool AGroupeSalles) const {
  TypeAssociees A;
  if (AGroupeSalles && AGenre == Salle) {
    // The room's root group (or the room) and every room of that group.
    A.GroupeSallesEntier = true;
  } else {
    // A room asked without AGroupeSalles widens to components only; the other genres take their
    // parents as well.
    A.Parents = AGenre != Salle;
    A.Composantes = true;
  }
  // The set gives ascending numbers and holds a link once even if two associates lead to it.
  std::set<Cardinal> R;
  for (const TypeGenreRessourceEtNumero& X : Associees(AGenre, ARessource, A).GetTableau()) {
    // Links of groups are left out, also when AGenre is Groupe itself.
    if (X.Genre == Groupe) continue;
    for (const Cardinal L : FLiens->NumerosRelationsDeRessourceFiltrees(X.Genre, X.Numero, false, ADomaine, AStatuts)
                                .GetTableau())
      R.insert(L);
  }
  return TCardinalDynArray(R.begin(), R.end());
}

TCardinalDynArray TRequetesCoursDeRessource::CoursDeRessourceEtAssociees(TypeGenreRessource AGenre,
                                                                         Cardinal ARessource,
                                                                         TypeStatutsCours AStatuts,
                                                                         TypeDomaine ADomaine,
                                                                         bool AGroupeSalles) const {
  // Several links can belong to one course: links 12 and 15 of course 7 give 7 once.
  std::set<Cardinal> R;
  for (const Cardinal L : RelationsDeRessourceEtAssociees(AGenre, ARessource, AStatuts, ADomaine, AGroupeSalles))
    R.insert(FLiens->Relation(L).NumeroCours);
  return TCardinalDynArray(R.begin(), R.end());
}

bool TRequetesCoursDeRessource::AutreGroupeLieDansCours(Cardinal AGroupe, Cardinal ACours,
                                                        TypeDomaine ADomaine) const {
  for (const Cardinal N : FLiens->NumerosRelationsDeCoursEtGenreSurDomaine(ACours, Groupe, ADomaine)) {
    const Cardinal G = FLiens->Relation(N).NumeroRessource;
    // The group itself is ruled out before the comparison, so that its own components do not count
    // as shared.
    if (G != AGroupe && FComposantes->GroupesOntComposanteCommune(AGroupe, G)) return true;
  }
  return false;
}

void TRequetesCoursDeRessource::RessourcesDuCoursPourRessource(Cardinal ACours, TypeGenreRessource AGenreDemande,
                                                               Cardinal ARessource, TypeGenreRessource AGenre,
                                                               TypeAssociees AAssociees, TypeDomaine ADomaine,
                                                               bool AGarderComposantes, bool AAjouter,
                                                               TypeEnsemblesCardinalParGenre& S) const {
  // With AAjouter the sets keep what they hold, which lets a caller gather the results of several
  // resources in S.
  if (!AAjouter) ViderEnsemblesParGenre(S);
  auto AjouterDeGenre = [&](TypeGenreRessource G, TypeDomaine T) {
    for (const Cardinal N : FLiens->RessourcesDeCoursSurDomaine(ACours, G, T)) S[G].Ajouter(N);
  };
  for (const TypeGenreRessourceEtNumero& X : Associees(AGenre, ARessource, AAssociees).GetTableau()) {
    // T keeps the weeks in which X is in the course, so the resources are looked up over those and
    // not over all of ADomaine.
    const TypeDomaine T = ADomaine * FLiens->DomaineDeRessourceDansCours(ACours, X.Genre, X.Numero, ADomaine);
    switch (AGenreDemande) {
      case Professeur:
      case Salle: AjouterDeGenre(AGenreDemande, T); break;
      case Groupe:
        AjouterDeGenre(Groupe, T);
        // Components go into the set of their own genre, so a request for groups can fill other
        // sets as well.
        if (AGarderComposantes)
          for (const Cardinal G : S[Groupe].GetTableau())
            for (const TypeGenreRessourceEtNumero& C : FComposantes->ListeComposantesDeGroupe(G).GetTableau())
              S[C.Genre].Ajouter(C.Numero);
        break;
      case TypeGenreRessource::Classe:
      case PartieDivision:
        // The groups are read first because the loop below takes them from S. They stay there, so
        // a caller asking for classes finds groups too.
        AjouterDeGenre(Groupe, T);
        AjouterDeGenre(TypeGenreRessource::Classe, T);
        AjouterDeGenre(PartieDivision, T);
        for (const Cardinal G : S[Groupe].GetTableau())
          for (const TypeGenreRessourceEtNumero& C : FComposantes->ListeComposantesDeGroupe(G).GetTableau()) {
            // With classes 3 and 5 linked to the course and a group made up of 5, keeping the
            // components gives 3 and 5, and not keeping them gives 3: a class that comes through a
            // group is taken out even if it is also linked directly.
            if (AGarderComposantes)
              S[C.Genre].Ajouter(C.Numero);
            else
              S[C.Genre].Retirer(C.Numero);
          }
        break;
    }
  }
}

// One routine serves subjects and alternations: the two member pointers say which field to read in
// the course and in the link, and ADefaut is the number showing that a link carries no value of
// its own. Values are added to AListe, which is not emptied first.
void TRequetesCoursDeRessource::ChampsDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                           Cardinal ARessource, TypeDomaine ADomaine, bool ADuCours,
                                                           Cardinal TypeCours::*AChampCours,
                                                           Cardinal TypeRelationCoursRessource::*AChampLien,
                                                           Cardinal ADefaut, TypeListeCardinal& AListe) const {
  const TypeCours& C = FCours->GetArticle(ACours, gaVide)->FContenu;
  // A parent course is answered by its children. They are asked with ADuCours false, as each child
  // would otherwise add the parent's value; here it is added at most once, after theirs.
  if (C.Parente == CoursPere) {
    for (const Cardinal LFils : FCours->NumerosCoursFils(ACours))
      ChampsDeRessourceDansCours(LFils, AGenre, ARessource, ADomaine, false, AChampCours, AChampLien, ADefaut, AListe);
    if (ADuCours) AListe.Ajouter(C.*AChampCours);
    return;
  }
  if (AGenre == Professeur && C.Parente != CoursFils) {
    // A teacher stands for himself alone: his links in the course, read once, say both whether
    // he is in it over the weeks and which of them carry their own value.
    bool LDansCours = false, LTrouve = false;
    for (const Cardinal N : FLiens->NumerosRelationsDeCoursEtRessource(ACours, Professeur, ARessource)) {
      const TypeRelationCoursRessource& R = FLiens->Relation(N);
      // A link outside ADomaine is no sign of presence, so a teacher linked only in other weeks
      // adds nothing, not even the course's value.
      if (!EstDomaineCommun(R.DomaineRelation, ADomaine)) continue;
      LDansCours = true;
      // A link holding the default still proves presence, which the test after the loop relies on.
      if (R.*AChampLien == ADefaut) continue;
      AListe.Ajouter(R.*AChampLien);
      LTrouve = true;
    }
    // Links holding 12 and the default give 12, joined by the course's value only with ADuCours;
    // links that all hold the default give the course's value.
    if (LDansCours && (ADuCours || !LTrouve)) AListe.Ajouter(C.*AChampCours);
    return;
  }
  // L is not used afterwards: the call only settles whether the resource counts as present. The
  // empty list and the 0 exclude no link and no genre.
  Cardinal L = 0;
  if (!TrouverRelationParmiRessourcesAssociees(AGenre, ARessource, ACours, ADomaine, {}, 0, {false, false, true, true},
                                               L))
    return;
  // A child course gives its own value without looking at the fields of its links; ADuCours here
  // brings in the parent's value.
  if (C.Parente == CoursFils) {
    AListe.Ajouter(C.*AChampCours);
    if (ADuCours) AListe.Ajouter(FCours->GetArticle(C.NumeroCoursPere, gaVide)->FContenu.*AChampCours);
    return;
  }
  // A simple course: the teachers' links that carry their own value (the resource's own links
  // for a teacher); a room takes none of them but the course's.
  bool LTrouve = false;
  const TCardinalDynArray LLiens = AGenre == Professeur
                                       ? FLiens->NumerosRelationsDeCoursEtRessource(ACours, Professeur, ARessource)
                                       : FLiens->NumerosRelationsDeCoursEtGenre(ACours, Professeur);
  for (const Cardinal N : LLiens) {
    const TypeRelationCoursRessource& R = FLiens->Relation(N);
    // For a room each turn is skipped, so LTrouve stays false and the course's value is added
    // below.
    if (R.*AChampLien == ADefaut || !EstDomaineCommun(R.DomaineRelation, ADomaine) || AGenre == Salle) continue;
    AListe.Ajouter(R.*AChampLien);
    LTrouve = true;
  }
  if (ADuCours || !LTrouve) AListe.Ajouter(C.*AChampCours);
}

void TRequetesCoursDeRessource::MatieresDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                             Cardinal ARessource, TypeDomaine ADomaine,
                                                             bool AMatiereDuCours, TypeListeCardinal& AListe) const {
  // Links holding the empty subject's number count as having none, which makes the course's
  // subject stand in when no other link has one.
  ChampsDeRessourceDansCours(ACours, AGenre, ARessource, ADomaine, AMatiereDuCours, &TypeCours::NumeroMatiere,
                             &TypeRelationCoursRessource::NumeroMatiere, FMatieres->NumeroMatiereVide(), AListe);
}

void TRequetesCoursDeRessource::AlternancesDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                                Cardinal ARessource, TypeDomaine ADomaine,
                                                                bool AAlternanceDuCours,
                                                                TypeListeCardinal& AListe) const {
  // Same reading with the alternation fields; the number of origin OCA_Vide plays the part of the
  // default.
  ChampsDeRessourceDansCours(ACours, AGenre, ARessource, ADomaine, AAlternanceDuCours, &TypeCours::NumeroAlternance,
                             &TypeRelationCoursRessource::NumeroAlternance,
                             FAlternances->GetNumeroParOrigine(OCA_Vide), AListe);
}

Cardinal TRequetesCoursDeRessource::MatiereDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                                Cardinal ARessource, TypeDomaine ADomaine) const {
  const Cardinal LDuCours = FCours->GetArticle(ACours, gaVide)->FContenu.NumeroMatiere;
  // Only a teacher's own links can change the answer. In a simple course of subject 9, his links
  // with 4 and 4 give 4, with 4 and 6 give 9, and no link in ADomaine gives 0.
  if (AGenre == Professeur) {
    TypeListeCardinal L;
    MatieresDeRessourceDansCours(ACours, AGenre, ARessource, ADomaine, false, L);
    return ValeurUnique(L, LDuCours);
  }
  Cardinal L = 0;
  // The last flag is set for a class part too, unlike in AlternanceDeRessourceDansCours, so the
  // two methods can search different associates for the same part.
  const TypeAssociees A{false, false, AGenre == PartieDivision,
                        AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision};
  return TrouverRelationParmiRessourcesAssociees(AGenre, ARessource, ACours, ADomaine, {}, 0, A, L) ? LDuCours : 0;
}

Cardinal TRequetesCoursDeRessource::AlternanceDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                                   Cardinal ARessource, TypeDomaine ADomaine,
                                                                   bool ASansRedite) const {
  const TypeCours& C = FCours->GetArticle(ACours, gaVide)->FContenu;
  Cardinal R = 0;
  if (AGenre == Professeur) {
    TypeListeCardinal L;
    AlternancesDeRessourceDansCours(ACours, AGenre, ARessource, ADomaine, false, L);
    // Two different alternations among his links give the course's own; an empty list gives 0.
    R = ValeurUnique(L, C.NumeroAlternance);
  } else {
    Cardinal L = 0;
    const TypeAssociees A{false, false, AGenre == PartieDivision, AGenre == TypeGenreRessource::Classe};
    if (TrouverRelationParmiRessourcesAssociees(AGenre, ARessource, ACours, ADomaine, {}, 0, A, L))
      R = C.NumeroAlternance;
  }
  // An alternation that only restates the course's period of a whole-year course says nothing.
  if (ASansRedite && R != 0 && C.DomainePotentiel == DomaineAnneeComplete) {
    auto Est = [&](TypeOrigineCreationAlternance O) { return R == FAlternances->GetNumeroParOrigine(O); };
    // For a course of period SemaineA, OCA_Pre_Q and OCA_Pre_Q1 become 0, while OCA_Pre_H and
    // OCA_Pre_Q2 are kept as they say something else than the period.
    if ((C.Periode == SemaineAB && Est(OCA_Pre_H)) || (C.Periode != SemaineAB && Est(OCA_Pre_Q)) ||
        (C.Periode == SemaineA && Est(OCA_Pre_Q1)) || (C.Periode == SemaineB && Est(OCA_Pre_Q2)))
      R = 0;
  }
  return R;
}

TypeDuree TRequetesCoursDeRessource::DureeDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                               Cardinal ARessource, Integer AAlternance,
                                                               TypeDomaine APeriode, TypeDomaine ADomaineRessource,
                                                               TypeDuree ADuree) const {
  TypeCours C;
  // A course that cannot be read gives a zero duration.
  if (!FCours->LireArticle(ACours, C)) return TypeDuree{};
  Cardinal A = static_cast<Cardinal>(AAlternance);
  // -1 asks for the alternation to be looked up; another value is taken as its number, 0 meaning
  // none. The lookup covers the whole year and does not drop restated alternations, since the
  // numerator is needed here. Rooms and groups use the course's alternation.
  if (AAlternance == -1)
    A = AGenre == Professeur || AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision
            ? AlternanceDeRessourceDansCours(ACours, AGenre, ARessource, DomaineAnneeComplete, false)
            : C.NumeroAlternance;
  const TypeDomaine LDeRessource = FLiens->DomaineDeRessourceDansCours(ACours, AGenre, ARessource, ADomaineRessource);
  return DureeSelonAlternance(C, A, LDeRessource, APeriode, ADomaineRessource, ADuree);
}

// Scales ADuree by n / c for the course and by r / d for the resource's share of the weeks. The
// four numbers come from the alternation side or from counts of weeks, never some from each.
TypeDuree TRequetesCoursDeRessource::DureeSelonAlternance(const TypeCours& C, Cardinal A, TypeDomaine LDeRessource,
                                                          TypeDomaine APeriode, TypeDomaine ADomaineRessource,
                                                          TypeDuree ADuree) const {
  Integer n = 0, c = 0, r = 0, d = 0;
  TypeAlternance LAlternance;
  // Without a readable alternation of positive numerator, n stays 0 and the week counts below take
  // over.
  if (A != 0 && FAlternances->LireArticle(A, LAlternance) && LAlternance.Numerateur > 0) {
    n = static_cast<Integer>(LAlternance.Numerateur);
    c = FRequetesAlternance->NumerateurAlternanceHebdomadaire(C.DomainePotentiel, C.NumeroCalendrier);
    r = FRequetesAlternance->NumerateurAlternanceHebdomadaire(ADomaineRessource * LDeRessource * APeriode,
                                                               C.NumeroCalendrier);
    d = FRequetesAlternance->NumerateurAlternanceHebdomadaire(ADomaineRessource, C.NumeroCalendrier);
  }
  // Equal c and r cancel out, also when both are 0, which leaves ADuree * n / d. With ADuree 4, n
  // = 1 and d = 2: 4 * 1 / 1 * 1 / 2 = 2.
  if (n > 0 && d > 0 && c == r) {
    r = 1;
    c = 1;
  } else if (n == 0 || c == 0 || r == 0 || d == 0) {
    // One number at 0 is enough to replace all four. With ADuree 4, n = 18, c = 36, r = 10 and d =
    // 20: 4 * 18 / 36 = 2, then 2 * 10 / 20 = 1.
    n = FRequetesCours->NombreSemainesDeCours(C, DomaineAnneeComplete);
    c = FDomaines->NombreSemainesOuvertes(C.DomainePotentiel);
    r = FDomaines->NombreSemainesOuvertes(LDeRessource * ADomaineRessource * APeriode);
    d = FDomaines->NombreSemainesOuvertes(ADomaineRessource);
  }
  // c and d are divisors; with no open week to count, the duration is zero.
  if (c == 0 || d == 0) return TypeDuree{};
  return ((ADuree * n) / c * r) / d;
}

// Answers subject and duration in one pass over the links, by the rules of the separate methods,
// so a change to those rules has to be made here too. ALiensProfs must hold only teacher links of
// course C: the loop compares the resource number, not the genre or the course.
void TRequetesCoursDeRessource::MatiereEtDureeDeProfesseurDansCoursSimple(
    const TypeCours& C, const TCardinalDynArray& ALiensProfs, Cardinal AProfesseur, TypeDomaine ASemaines,
    TypeDomaine ADomaineRessource, TypeDuree ADuree, Cardinal& AMatiere, TypeDuree& ADureeProfesseur) const {
  // Each field as ChampsDeRessourceDansCours reads it for a teacher and MatiereDeRessourceDansCours
  // or AlternanceDeRessourceDansCours sum it up: the values of the teacher's links meeting some
  // weeks, the course's own standing for them when none carries one; the only one, the course's
  // for two or more, 0 when the teacher has no link on those weeks.
  struct TChamp {
    bool Dans = false;
    TValeurUnique Valeurs;
    Cardinal Valeur(Cardinal ADuCours) {
      // To be called after the loop only: the course's value added earlier would count as a second
      // value beside one carried by a link.
      if (Dans && !Valeurs.Trouvee()) Valeurs.Ajouter(ADuCours);
      return Valeurs.Valeur(ADuCours);
    }
  };
  // The two default numbers do not depend on the link, so they are fetched once, ahead of the
  // loop.
  const Cardinal LMatiereVide = FMatieres->NumeroMatiereVide();
  const Cardinal LAlternanceVide = FAlternances->GetNumeroParOrigine(OCA_Vide);
  TChamp LMatiere, LAlternance;
  TypeDomaine LDeRessource = DomaineVide;
  for (const Cardinal N : ALiensProfs) {
    const TypeRelationCoursRessource& R = FLiens->Relation(N);
    if (R.NumeroRessource != AProfesseur) continue;
    // The three tests in this loop use different weeks: ASemaines for the subject, the whole year
    // for the alternation, ADomaineRessource for the weeks of presence. With ASemaines 1 to 10, a
    // teacher whose only link covers 20 to 30 gets subject 0 but still has an alternation.
    if (EstDomaineCommun(R.DomaineRelation, ASemaines)) {
      LMatiere.Dans = true;
      if (R.NumeroMatiere != LMatiereVide) LMatiere.Valeurs.Ajouter(R.NumeroMatiere);
    }
    if (EstDomaineCommun(R.DomaineRelation, DomaineAnneeComplete)) {
      LAlternance.Dans = true;
      if (R.NumeroAlternance != LAlternanceVide) LAlternance.Valeurs.Ajouter(R.NumeroAlternance);
    }
    // Weeks of several links are united: with ADomaineRessource 1 to 20, links on 1 to 8 and 15 to
    // 30 give 1 to 8 and 15 to 20.
    if (EstDomaineCommun(R.DomaineRelation, ADomaineRessource))
      LDeRessource = LDeRessource + (R.DomaineRelation * ADomaineRessource);
  }
  AMatiere = LMatiere.Valeur(C.NumeroMatiere);
  // ASemaines takes the place of the period, so the duration is scaled to the teacher's presence
  // in those weeks.
  ADureeProfesseur = DureeSelonAlternance(C, LAlternance.Valeur(C.NumeroAlternance), LDeRessource, ASemaines,
                                          ADomaineRessource, ADuree);
}

template <>
TRequetesCoursDeRessource* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCoursDeRessource>() {
  // Besides five tables, the object needs four other query objects, which the base supplies
  // through Requetes.
  return EnregistrerRequetes(std::make_unique<TRequetesCoursDeRessource>(
      Table<TXiCours>(), Table<TXiRelationCoursRessource>(), Table<TXiRelationGroupeComposante>(),
      Table<TXiMatiere>(), Table<TXiAlternance>(), Requetes<TRequetesRessource>(), Requetes<TRequetesCours>(),
      Requetes<TRequetesAlternance>(), Requetes<TRequetesDomaines>()));
}

}  // namespace qv
