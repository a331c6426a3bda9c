/*
 * Answers which resources a course uses and which courses a resource has, in given weeks, from the
 * links between them. A lookup starts from a key made by CleCours and the number of leading index
 * fields to compare; the results are then narrowed by common weeks, course status or kinship, and
 * often gathered into a set of distinct numbers. Questions that start from a resource also read
 * the course of each link in FCours. Several methods count on the order in which an index returns
 * the links, so a change of index order changes their answers.
 */
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

#include <algorithm>

#include "core/base/EnsembleCardinal.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

// Serves both the course index (course, genre, resource) and the resource index (genre, resource),
// where the course is a filler. The defaults stand for fields that the caller leaves out of the
// comparison.
TypeRelationCoursRessource CleCours(Cardinal ACours, TypeGenreRessource AGenre = {}, Cardinal ARessource = 0) {
  TypeRelationCoursRessource R{};
  R.NumeroCours = ACours;
  R.GenreRessource = AGenre;
  R.NumeroRessource = ARessource;
  return R;
}

}  // namespace

void TXiRelationCoursRessource::InitialiserContenu(TypeRelationCoursRessource& ARelation) {
  ARelation = TypeRelationCoursRessource{};
  // A link without weeks has none in common with any domain and would be dropped by SurDomaine, so
  // a new link starts with the whole year.
  ARelation.DomaineRelation = DomaineAnneeComplete;
  ARelation.RessourceObligatoire = true;
  ARelation.GenreRessource = Professeur;
  // The alternation and subject tables may be absent; the numbers are then 0.
  ARelation.NumeroAlternance = FAlternances ? FAlternances->GetNumeroParOrigine(OCA_Vide) : 0;
  ARelation.NumeroMatiere = FMatieres ? FMatieres->NumeroMatiereVide() : 0;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDAlternance(Cardinal AAlternance) const {
  return ListeNumerosDeChamp(FIndexAlternance, &TypeRelationCoursRessource::NumeroAlternance, AAlternance);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeRessource(TypeGenreRessource AGenre,
                                                                       Cardinal ARessource) const {
  // Compares genre and resource and ignores the course in the key. The links come by ascending
  // course, which CoursDeRessourceFiltres and CoursEtDomainesDeRessourceFiltres need to recognise
  // a course they have just met.
  return ListeNumerosDeCle(FIndexRessource, CleCours(0, AGenre, ARessource), 2);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeCours(Cardinal ACours) const {
  return ListeNumerosDeCle(FIndexCours, CleCours(ACours), 1);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeCoursEtGenre(Cardinal ACours, TypeGenreRessource AGenre) const {
  return ListeNumerosDeCle(FIndexCours, CleCours(ACours, AGenre), 2);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeCoursEtRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                                              Cardinal ARessource) const {
  return ListeNumerosDeCle(FIndexCours, CleCours(ACours, AGenre, ARessource), 3);
}

// Keeps the links in the order received. One common week is enough: a link on weeks 1 to 10 passes
// for weeks 10 to 20.
TCardinalDynArray TXiRelationCoursRessource::SurDomaine(const TCardinalDynArray& ARelations, TypeDomaine ADomaine) const {
  TCardinalDynArray R;
  for (Cardinal L : ARelations)
    if (EstDomaineCommun(Relation(L).DomaineRelation, ADomaine)) R.push_back(L);
  return R;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeCoursSurDomaine(Cardinal ACours, TypeDomaine ADomaine) const {
  return SurDomaine(NumerosRelationsDeCours(ACours), ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeCoursEtGenreSurDomaine(Cardinal ACours,
                                                                                    TypeGenreRessource AGenre,
                                                                                    TypeDomaine ADomaine) const {
  return SurDomaine(NumerosRelationsDeCoursEtGenre(ACours, AGenre), ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRelationsDeCoursEtRessourceSurDomaine(
    Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, TypeDomaine ADomaine) const {
  return SurDomaine(NumerosRelationsDeCoursEtRessource(ACours, AGenre, ARessource), ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::RessourcesDeCoursSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                                       TypeDomaine ADomaine) const {
  // A set, because a resource may have several links on the course, for instance on weeks 1 to 10
  // and 11 to 20; it is given once.
  TypeEnsembleCardinal R;
  for (Cardinal L : NumerosRelationsDeCoursEtGenreSurDomaine(ACours, AGenre, ADomaine)) R.Ajouter(Relation(L).NumeroRessource);
  return R.GetTableau();
}

Integer TXiRelationCoursRessource::NombreRessourcesDeCoursSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                                    TypeDomaine ADomaine) const {
  // Counts distinct resources, not links.
  return static_cast<Integer>(RessourcesDeCoursSurDomaine(ACours, AGenre, ADomaine).size());
}

// A return inside AFaire only passes to the next link; nothing stops the walk early. The
// template's body is in this source file, so its callers must be here too.
template <class TFaire>
void TXiRelationCoursRessource::ParcourirRelationsDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                              TFaire&& AFaire) const {
  for (Cardinal L : NumerosRelationsDeRessource(AGenre, ARessource)) AFaire(L, Relation(L));
}

TCardinalDynArray TXiRelationCoursRessource::CoursDeRessourceFiltres(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                   TypeStatutsCours AStatuts, TypeDomaine ADomaine,
                                                                   TypeParentesCours AParentesExclues,
                                                                   bool ATousDomaines) const {
  TCardinalDynArray R;
  ParcourirRelationsDeRessource(AGenre, ARessource, [&](Cardinal, const TypeRelationCoursRessource& ALien) {
    // ATousDomaines lifts the week test alone; the status and kinship tests below still apply.
    if (!ATousDomaines && !EstDomaineCommun(ALien.DomaineRelation, ADomaine)) return;
    // A link whose course is not found is passed over without raising.
    const TArticle<TypeCours>* LCours = FCours->GetArticle(ALien.NumeroCours, gaNil);
    if (!LCours || !AStatuts.Contient(LCours->FContenu.StatutCours) || AParentesExclues.Contient(LCours->FContenu.Parente))
      return;
    // The links come by ascending course: a course met again is the last one kept.
    if (R.empty() || R.back() != ALien.NumeroCours) R.push_back(ALien.NumeroCours);
  });
  return R;
}

std::vector<std::pair<Cardinal, TypeDomaine>> TXiRelationCoursRessource::CoursEtDomainesDeRessourceFiltres(
    TypeGenreRessource AGenre, Cardinal ARessource, TypeStatutsCours AStatuts, TypeDomaine ADomaine,
    TypeParentesCours AParentesExclues) const {
  std::vector<std::pair<Cardinal, TypeDomaine>> R;
  // The last course refused. A course's links follow one another, so this one number is enough to
  // skip the rest of them without reading the course again; 0 means none refused yet.
  Cardinal LRefuse = 0;
  ParcourirRelationsDeRessource(AGenre, ARessource, [&](Cardinal, const TypeRelationCoursRessource& ALien) {
    if (!EstDomaineCommun(ALien.DomaineRelation, ADomaine)) return;
    // The links come by ascending course: a course's other links add their weeks to it.
    if (!R.empty() && R.back().first == ALien.NumeroCours) {
      // The weeks are cut to ADomaine before they are added. For weeks 5 to 15, links on 1 to 10
      // and 8 to 20 bring 5 to 10 and 8 to 15, so the course gets 5 to 15.
      R.back().second = R.back().second + (ALien.DomaineRelation * ADomaine);
      return;
    }
    if (LRefuse != 0 && LRefuse == ALien.NumeroCours) return;
    const TArticle<TypeCours>* LCours = FCours->GetArticle(ALien.NumeroCours, gaNil);
    if (!LCours || !AStatuts.Contient(LCours->FContenu.StatutCours) ||
        AParentesExclues.Contient(LCours->FContenu.Parente)) {
      // Noted only after the week test, so a link outside ADomaine neither accepts nor refuses its
      // course.
      LRefuse = ALien.NumeroCours;
      return;
    }
    // The first accepted link opens the course's entry; the test on R.back() above sends its later
    // links there.
    R.emplace_back(ALien.NumeroCours, ALien.DomaineRelation * ADomaine);
  });
  return R;
}

TypeListeCardinal TXiRelationCoursRessource::NumerosRelationsDeRessourceFiltrees(TypeGenreRessource AGenre,
                                                                               Cardinal ARessource, bool ATousDomaines,
                                                                               TypeDomaine ADomaine,
                                                                               TypeStatutsCours AStatuts) const {
  TypeListeCardinal R;
  ParcourirRelationsDeRessource(AGenre, ARessource, [&](Cardinal ANumero, const TypeRelationCoursRessource& ALien) {
    if (!ATousDomaines && !EstDomaineCommun(ALien.DomaineRelation, ADomaine)) return;
    // The article is read without a null test, unlike those asked with gaNil, so the status alone
    // decides. Link numbers are kept, not courses: a course with two matching links gives two
    // entries.
    if (AStatuts.Contient(FCours->GetArticle(ALien.NumeroCours, gaVide)->FContenu.StatutCours)) R.Ajouter(ANumero);
  });
  return R;
}

TCardinalDynArray TXiRelationCoursRessource::RessourcesDeGenreDeCours(Cardinal ACours, TypeGenreRessource AGenre) const {
  // There is no week test here: a resource whose link has no weeks is included, unlike in
  // RessourcesDeCoursSurDomaine.
  TypeEnsembleCardinal R;
  for (Cardinal L : NumerosRelationsDeCoursEtGenre(ACours, AGenre)) R.Ajouter(Relation(L).NumeroRessource);
  return R.GetTableau();
}

Cardinal TXiRelationCoursRessource::ClasseDeCours(Cardinal ACours) const {
  // Index 2 orders a course's links of one genre by resource: the first is the lowest.
  const Cardinal L = NumeroDeCle(FIndexCours, CleCours(ACours, qv::Classe), 2);
  // Link 0 means that the course has no class; it is tested first because Relation needs an
  // existing link.
  return L == 0 ? 0 : Relation(L).NumeroRessource;
}

Cardinal TXiRelationCoursRessource::GroupeDeCours(Cardinal ACours) const {
  // The same lookup as in ClasseDeCours: of several groups, the one with the lowest number is
  // given.
  const Cardinal L = NumeroDeCle(FIndexCours, CleCours(ACours, Groupe), 2);
  return L == 0 ? 0 : Relation(L).NumeroRessource;
}

TCardinalDynArray TXiRelationCoursRessource::CoursDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) const {
  TypeEnsembleCardinal R;
  // FCours is not read, so neither the status nor the existence of the course plays a part.
  for (Cardinal L : NumerosRelationsDeRessource(AGenre, ARessource)) R.Ajouter(Relation(L).NumeroCours);
  return R.GetTableau();
}

Cardinal TXiRelationCoursRessource::GetNumeroRelation(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) const {
  // Gives one link even when the resource has several on the course;
  // NumerosRelationsDeCoursEtRessource gives them all.
  return NumeroDeCle(FIndexCours, CleCours(ACours, AGenre, ARessource), 3);
}

TypeListeGenreRessourceEtNumero TXiRelationCoursRessource::ListeRessourcesDeCours(Cardinal ACours, bool ATousDomaines,
                                                                                 bool AAvecVides, bool AAvecDoublons,
                                                                                 TypeDomaine ADomaine) const {
  TypeListeGenreRessourceEtNumero R;
  for (Cardinal L : NumerosRelationsDeCours(ACours)) {
    const TypeRelationCoursRessource& LLien = Relation(L);
    const bool LPasse = ATousDomaines || EstDomaineCommun(LLien.DomaineRelation, ADomaine);
    // A link without weeks cannot share one with ADomaine, so AAvecVides lets it in separately. A
    // link that has weeks, but none in ADomaine, stays out either way.
    if (!LPasse && !(AAvecVides && LLien.DomaineRelation.EstVide())) continue;
    TypeGenreRessourceEtNumero LPaire{};
    LPaire.Genre = LLien.GenreRessource;
    LPaire.Numero = LLien.NumeroRessource;
    // Without duplicates, a resource keeps the place of its first accepted link.
    if (AAvecDoublons || !R.Contient(LPaire)) R.Ajouter(LPaire);
  }
  return R;
}

Cardinal TXiRelationCoursRessource::MatiereDeRelation(Cardinal ARelation) const {
  const TypeRelationCoursRessource& LLien = Relation(ARelation);
  // A teacher's link may carry its own subject, which goes before the course's; the empty subject,
  // set by InitialiserContenu, means it has none. For other genres the link's subject field is
  // ignored.
  if (LLien.GenreRessource == Professeur && LLien.NumeroMatiere != FMatieres->NumeroMatiereVide()) return LLien.NumeroMatiere;
  return FCours->GetArticle(LLien.NumeroCours, gaVide)->FContenu.NumeroMatiere;
}

TCardinalDynArray TXiRelationCoursRessource::CoursDeRessourceEnConflit(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                     Cardinal APlace, Cardinal ADuree,
                                                                     TypeDomaine ADomaine,
                                                                     TypeStatutsCours AStatuts) const {
  TypeEnsembleCardinal R;
  // The whole year is passed on purpose with ATousDomaines false: this drops only the links
  // without weeks. The exact week test needs the course's own weeks and is made below.
  const TypeListeCardinal LRelations = NumerosRelationsDeRessourceFiltrees(AGenre, ARessource, false, DomaineAnneeComplete, AStatuts);
  for (Integer I = 0; I < LRelations.Count(); ++I) {
    const TypeRelationCoursRessource& LLien = Relation(LRelations.GetElement(I));
    const TArticle<TypeCours>* LArticle = FCours->GetArticle(LLien.NumeroCours, gaNil);
    // Father courses do not count as conflicts; courses not found are passed over.
    if (!LArticle || LArticle->FContenu.Parente == CoursPere) continue;
    const TypeCours& LCours = LArticle->FContenu;
    // In 64 bits: a place plus a duration near the top of 32 bits does not wrap round.
    const uint64_t LPlace = FCours->PlaceReelle(LCours);
    // Each stretch must start before the other ends, and the end itself is excluded. A course at
    // place 10 with duration 4 ends at 14: a request at 14 does not meet it, since 14 < 14 is
    // false, but a request at 13 does.
    const bool LEnMemeTemps = LPlace < uint64_t{APlace} + ADuree && uint64_t{APlace} < LPlace + LCours.Duree;
    // The three week sets must share one same week; overlaps two by two are not enough. With a
    // course on weeks 1 to 20 and its link on 1 to 10, a request for 15 to 30 meets the course but
    // not the link, so there is no conflict.
    if (LEnMemeTemps && !(ADomaine * LCours.DomaineCours * LLien.DomaineRelation).EstVide()) R.Ajouter(LLien.NumeroCours);
  }
  return R.GetTableau();
}

TypeDomaine TXiRelationCoursRessource::DomaineDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                                  Cardinal ARessource, TypeDomaine ADomaine) const {
  TypeDomaine R = DomaineVide;
  for (Cardinal L : NumerosRelationsDeCoursEtRessourceSurDomaine(ACours, AGenre, ARessource, ADomaine))
    R = R + (Relation(L).DomaineRelation * ADomaine);
  return R;
}

TypeListeCardinal TXiRelationCoursRessource::CoursSimilaires(const TypeCours& ACours, Cardinal AClasse, Cardinal AGroupe,
                                                             bool AAvecStatut) const {
  TypeListeCardinal R;
  TCardinalDynArray LCours;
  // The class goes first: the group counts only when AClasse is 0, and with both at 0 no course is
  // looked at.
  if (AClasse != 0) LCours = CoursDeClasse(AClasse);
  else if (AGroupe != 0) LCours = CoursDeGroupe(AGroupe);
  for (Cardinal N : LCours) {
    const TArticle<TypeCours>* LArticle = FCours->GetArticle(N, gaNil);
    if (!LArticle) continue;
    const TypeCours& C = LArticle->FContenu;
    // Place is compared as stored, not through PlaceReelle as in CoursDeRessourceEnConflit. ACours
    // is not left out: if it belongs to the class or group, it matches itself and is in the list.
    if (C.NumeroMatiere == ACours.NumeroMatiere && C.Duree == ACours.Duree && C.Place == ACours.Place &&
        (!AAvecStatut || C.StatutCours == ACours.StatutCours))
      R.Ajouter(N);
  }
  return R;
}

TypeListeCardinal TXiRelationCoursRessource::CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours, Cardinal AClasse,
                                                                           Cardinal AGroupe) const {
  return CoursSimilaires(ACours, AClasse, AGroupe, true);
}

TypeListeCardinal TXiRelationCoursRessource::CoursSimilairesDeClasseOuGroupeSansStatut(const TypeCours& ACours,
                                                                                     Cardinal AClasse,
                                                                                     Cardinal AGroupe) const {
  return CoursSimilaires(ACours, AClasse, AGroupe, false);
}

TXiRelationCoursRessource::TRelationsEtCorrespondantes TXiRelationCoursRessource::RelationsEtCorrespondantes(
    Cardinal ACours, Cardinal AAutre) const {
  const TCardinalDynArray LAutre = NumerosRelationsDeCours(AAutre);
  TRelationsEtCorrespondantes R;
  R.reserve(LAutre.size());
  // One pair for each of AAutre's links, in index order, with 0 for no counterpart. Filling them
  // first makes the early returns below complete answers.
  for (Cardinal L : LAutre) R.emplace_back(L, 0);
  if (LAutre.empty()) return R;
  const TCardinalDynArray LIci = NumerosRelationsDeCours(ACours);
  if (LIci.empty()) return R;
  // Each course's links by resource (genre and number), in their index order within one resource
  // (their position breaks the ties): the rank-th of AAutre's on a resource meets the rank-th of
  // ACours's.
  struct TEntree {
    Integer Genre;
    Cardinal Ressource;
    // The link's rank in the list before sorting. It leads back from a sorted entry to its pair in
    // R and to its link number in LIci.
    size_t Position;
    bool operator<(const TEntree& B) const {
      // The position must take part in the order: std::sort does not keep equal elements in their
      // order, and the pairing by rank depends on it.
      return Genre != B.Genre ? Genre < B.Genre : Ressource != B.Ressource ? Ressource < B.Ressource : Position < B.Position;
    }
    bool MemeRessource(const TEntree& B) const { return Genre == B.Genre && Ressource == B.Ressource; }
  };
  const auto ParRessource = [&](const TCardinalDynArray& ALiens) {
    std::vector<TEntree> E;
    E.reserve(ALiens.size());
    for (size_t I = 0; I < ALiens.size(); ++I) {
      const TypeRelationCoursRessource& L = Relation(ALiens[I]);
      E.push_back({static_cast<Integer>(L.GenreRessource), L.NumeroRessource, I});
    }
    std::sort(E.begin(), E.end());
    return E;
  };
  const std::vector<TEntree> EAutre = ParRessource(LAutre), EIci = ParRessource(LIci);
  size_t J = 0;
  for (size_t I = 0; I < EAutre.size();) {
    // AAutre's links on one resource, I to Fin, against ACours's from the first on it.
    size_t Fin = I + 1;
    while (Fin < EAutre.size() && EAutre[Fin].MemeRessource(EAutre[I])) ++Fin;
    // Both lists are sorted alike, so J only moves forward and skips ACours's resources that come
    // before the current one. The comparison must follow the same order as TEntree, genre first.
    while (J < EIci.size() && (EIci[J].Genre != EAutre[I].Genre ? EIci[J].Genre < EAutre[I].Genre
                                                                : EIci[J].Ressource < EAutre[I].Ressource))
      ++J;
    // K starts from J and goes up with I. If AAutre has links 41 and 42 on a room where ACours has
    // only 11, 41 gets 11 and 42 keeps 0, because K has left the resource. Surplus links of ACours
    // are skipped by the next round.
    for (size_t K = J; I < Fin; ++I, ++K)
      if (K < EIci.size() && EIci[K].MemeRessource(EAutre[I])) R[EAutre[I].Position].second = LIci[EIci[K].Position];
  }
  return R;
}

bool TXiRelationCoursRessource::RelationsAvecNomGroupeEnDouble(Cardinal ACours, TypeEnsembleCardinal& AEnDouble) const {
  // The result returned is the set's count, so names left from an earlier call would make it
  // wrong.
  AEnDouble.Vider();
  const TCardinalDynArray LRelations = NumerosRelationsDeCours(ACours);
  for (size_t I = 0; I < LRelations.size(); ++I) {
    const String& LNom = Relation(LRelations[I]).NomGroupe;
    // Two links without a group name are not duplicates of each other.
    if (LNom.empty()) continue;
    for (size_t J = I + 1; J < LRelations.size(); ++J)
      if (Relation(LRelations[J]).NomGroupe == LNom) {
        // The set keeps each link once although it can be added several times: three links of the
        // same name form three pairs but give three numbers.
        AEnDouble.Ajouter(LRelations[I]);
        AEnDouble.Ajouter(LRelations[J]);
      }
  }
  return AEnDouble.Count() > 0;
}

TypeEnsemblesCardinalParGenre TXiRelationCoursRessource::RessourcesParGenreDeCoursSurDomaine(Cardinal ACours,
                                                                                           TypeDomaine ADomaine) const {
  TypeEnsemblesCardinalParGenre R;
  for (Cardinal L : NumerosRelationsDeCoursSurDomaine(ACours, ADomaine)) {
    const TypeRelationCoursRessource& LLien = Relation(L);
    // The genre is used as an index into R, so a value that is not a resource genre is skipped
    // before the access.
    if (EstGenreRessource(LLien.GenreRessource)) R[LLien.GenreRessource].Ajouter(LLien.NumeroRessource);
  }
  return R;
}

TypeEnsemblesCardinalParGenre TXiRelationCoursRessource::RessourcesParGenreDeCours(Cardinal ACours, TypeDomaine ADomaine,
                                                                                 bool AAvecVides,
                                                                                 bool ATousDomaines) const {
  TypeEnsemblesCardinalParGenre R;
  // Going through the list brings the two options that RessourcesParGenreDeCoursSurDomaine lacks:
  // links without weeks, and links of all weeks.
  const TypeListeGenreRessourceEtNumero LRessources = ListeRessourcesDeCours(ACours, ATousDomaines, AAvecVides, false, ADomaine);
  for (Integer I = 0; I < LRessources.Count(); ++I) {
    const TypeGenreRessourceEtNumero LRessource = LRessources.GetElement(I);
    if (EstGenreRessource(LRessource.Genre)) R[LRessource.Genre].Ajouter(LRessource.Numero);
  }
  return R;
}

String TXiRelationCoursRessource::NomSalleDeCours(Cardinal ACours) const {
  // Index 2 gives the course's rooms by ascending number.
  for (Cardinal L : NumerosRelationsDeCoursEtGenre(ACours, Salle)) {
    const TArticle<TypeSalle>* LSalle = FSalles->GetArticle(Relation(L).NumeroRessource, gaNil);
    // The first room with a name wins, whatever the weeks of its link. Rooms not found or without
    // a name are passed over, and the text is empty when none is left.
    if (LSalle && !LSalle->FContenu.Nom.empty()) return LSalle->FContenu.Nom;
  }
  return String();
}

TCardinalDynArray TXiRelationCoursRessource::MatieresDeProfesseur(Cardinal AProfesseur, TypeStatutsCours AStatuts,
                                                                bool ATousDomaines, TypeDomaine ADomaine) const {
  TypeEnsembleCardinal R;
  const TypeListeCardinal LRelations = NumerosRelationsDeRessourceFiltrees(Professeur, AProfesseur, ATousDomaines, ADomaine, AStatuts);
  // The relations are all teacher links, so MatiereDeRelation gives the link's own subject if it
  // has one, else the course's. A subject taught in several courses is given once.
  for (Integer I = 0; I < LRelations.Count(); ++I) R.Ajouter(MatiereDeRelation(LRelations.GetElement(I)));
  return R.GetTableau();
}

String TXiRelationCoursRessource::NomGroupeDuProfesseurDeCours(Cardinal ACours, TypeDomaine ADomaine) const {
  const TCardinalDynArray LRelations = NumerosRelationsDeCoursEtGenreSurDomaine(ACours, Professeur, ADomaine);
  // With several teacher links in these weeks no name is chosen, even if they all bear the same
  // one; the text is empty, as it is without a teacher.
  return LRelations.size() == 1 ? Relation(LRelations[0]).NomGroupe : String();
}

TypeNumerosEtDomaines TXiRelationCoursRessource::CoursEtDomainesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                          TypeDomaine ADomaine,
                                                                          TypeStatutsCours AStatuts) const {
  TypeNumerosEtDomaines R;
  const TypeListeCardinal LRelations = NumerosRelationsDeRessourceFiltrees(AGenre, ARessource, false, ADomaine, AStatuts);
  R.reserve(static_cast<size_t>(LRelations.Count()));
  for (Integer I = 0; I < LRelations.Count(); ++I) {
    const TypeRelationCoursRessource& LLien = Relation(LRelations.GetElement(I));
    // The link's weeks are given whole, not cut to ADomaine as in
    // CoursEtDomainesDeRessourceFiltres, and a course with two links has two entries. A link on
    // weeks 1 to 10 asked for 8 to 20 still gives 1 to 10.
    R.push_back({LLien.NumeroCours, LLien.DomaineRelation, 0});
  }
  return R;
}

}  // namespace qv
