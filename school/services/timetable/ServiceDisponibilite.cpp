/*
 * Keeps the availabilities of teachers, classes, rooms and courses, each a run of places over a
 * set of weeks with a kind. Creer, ModifierPlaces and ModifierDomaine write single records as
 * told, while EnleverArticleNumero and AjouterArticleNumero work on top of them, splitting and
 * merging so that the records of one kind do not overlap. Standard values are copied from a
 * default article to the others. The last group of operations recomputes the weeks of the
 * resources' records when the school year, a period or the fortnights change, and leaves the
 * courses' records alone.
 */
#include "school/services/timetable/ServiceDisponibilite.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_CalculDisponibilite.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "services/ExceptionsServices.h"

namespace qv {

namespace {

using TypeDispo = TypeDisponibilite;

QV_RESOURCESTRING(SPlacesInversees, u"La première place suit la dernière")

// A run of places given backwards is refused before any record is touched.
void VerifierPlages(Cardinal ADebut, Cardinal AFin) {
  // Both ends belong to the run, so equal places are accepted and mean a single place.
  if (ADebut > AFin) throw EArgumentInvalide(Texte(SPlacesInversees));
}

// Bounds are inclusive: 3–5 and 5–8 overlap, 3–5 and 6–8 do not.
bool SeChevauchent(Cardinal D1, Cardinal F1, Cardinal D2, Cardinal F2) { return !(F1 < D2 || F2 < D1); }
bool SeTouchent(Cardinal D1, Cardinal F1, Cardinal D2, Cardinal F2) {
  // Adjacent runs such as 3–5 and 6–8 touch without overlapping. The highest Cardinal is excluded
  // because adding 1 would wrap to 0 and make the run seem to touch one that starts at place 0.
  return (F1 != 0xFFFFFFFFu && F1 + 1 == D2) || (F2 != 0xFFFFFFFFu && F2 + 1 == D1);
}

// The weeks A to B within 1..52 (none when B < A).
TypeDomaine Semaines(Integer A, Integer B) {
  TypeDomaine R;
  // Callers pass computed bounds that may leave the year, hence the signed type: 0 to 3 gives
  // weeks 1 to 3, and 53 to 60 gives none.
  A = std::max<Integer>(A, 1);
  B = std::min<Integer>(B, 52);
  if (A <= B) R.InclureIntervalle(A, B);
  return R;
}

// The kinds that an addition of AGenre removes first over its places and weeks.
std::vector<TypeGenreDisponibilite> GenresDeplaces(TypeGenreDisponibilite AGenre) {
  // A wish displaces nothing, a hard unavailability displaces both softer kinds, and the two
  // priorities displace each other.
  switch (AGenre) {
    case GD_IndisponibiliteSouple: return {GD_Voeu};
    case GD_IndisponibiliteDure: return {GD_Voeu, GD_IndisponibiliteSouple};
    case GD_Priorite1: return {GD_Priorite2};
    case GD_Priorite2: return {GD_Priorite1};
    default: return {};
  }
}

TXiClientServeur_* TableDesArticles(TBaseXi* ABase, TypeGenreArticleDispo AGenre) {
  return dynamic_cast<TBaseXiVlt*>(ABase)->TableDeGenreArticleDispo(AGenre);
}

// Every article of a table, in number order.
TCardinalDynArray ArticlesDeTable(const TXiClientServeur_* ATable) { return ATable->ListeNumeros(); }

}  // namespace

TServiceDisponibilite::TServiceDisponibilite(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDisponibilite)) {
  // Each pair names an operation and its parameter holding an article number; the last text names
  // the parameter that tells the number's kind. These are plain texts, so renaming an operation or
  // a parameter must be followed here.
  DeclarerNumerosParGenre<TypeGenreArticleDispo>(AListeProxies, IServiceDisponibilite::IID, ABase,
                                                 {{u"Creer", u"ANumeroArticle"},
                                                  {u"CopierArticle", u"ANumeroArticleSrc"},
                                                  {u"CopierArticle", u"ANumeroArticleDest"},
                                                  {u"EnleverArticleNumero", u"ANumeroArticle"},
                                                  {u"AjouterArticleNumero", u"ANumeroArticle"}},
                                                 u"AGenreArticle");
}

void TServiceDisponibilite::Creer(TypeGenreArticleDispo AGenreArticle, Cardinal ANumeroArticle,
                                  TypeGenreDisponibilite AGenreDisponibilite, Cardinal APlaceDebut, Cardinal APlaceFin,
                                  TypeDomaine ADomaineDisponibilite, Cardinal& ANumeroCree) {
  // The record is written as given, without regard to its neighbours. Merging is the work of
  // AjouterArticleNumero, which calls this once no record of the kind is left to merge with.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeDispo& D) {
    D.GenreArticle = AGenreArticle;
    D.NumeroArticle = ANumeroArticle;
    D.GenreDisponibilite = AGenreDisponibilite;
    D.PlaceDebut = APlaceDebut;
    D.PlaceFin = APlaceFin;
    D.DomaineDisponibilite = ADomaineDisponibilite;
  });
}

void TServiceDisponibilite::ModifierPlaces(Cardinal ANumeroDisponibilite, Cardinal APlaceDebut, Cardinal APlaceFin) {
  ModifierArticleExistant(FTable, ANumeroDisponibilite, [&](TypeDispo& D) {
    D.PlaceDebut = APlaceDebut;
    D.PlaceFin = APlaceFin;
  });
}

TRef<IResultat> TServiceDisponibilite::ModifierPlacesTableau(const TCardinalDynArray& ATableauDisponibilites,
                                                             Cardinal APlaceDebut, Cardinal APlaceFin,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauDisponibilites, AOption,
                          [&](Cardinal N) { ModifierPlaces(N, APlaceDebut, APlaceFin); }, false);
}

void TServiceDisponibilite::ModifierDomaine(Cardinal ANumeroDisponibilite, TypeDomaine ADomaine) {
  TypeDispo D;
  FTable->LireArticleExistant(ANumeroDisponibilite, D);
  // No weeks means no record. The yearly updates below rely on this: they pass whatever weeks they
  // compute, and a record left with none disappears.
  if (ADomaine.EstVide()) {
    FTable->Supprimer(ANumeroDisponibilite);
    return;
  }
  // Unchanged weeks cause no write, which matters for the updates that go through all the
  // resources' records.
  if (ADomaine == D.DomaineDisponibilite) return;
  ModifierArticleExistant(FTable, ANumeroDisponibilite, [&](TypeDispo& X) { X.DomaineDisponibilite = ADomaine; });
}

TRef<IResultat> TServiceDisponibilite::SupprimerTableau(const TCardinalDynArray& ATableauDisponibilites,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauDisponibilites, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

TRef<IResultat> TServiceDisponibilite::CopierArticle(TypeGenreArticleDispo AGenreArticle, Cardinal ANumeroArticleSrc,
                                                     Cardinal ANumeroArticleDest, TypeOptionOperationTableau AOption) {
  // The table operation runs over the source's records, and each yields a new one. The
  // destination's existing records are neither removed nor merged, so a caller who wants a
  // replacement deletes them first.
  return OperationTableau(this, FTable, TGenreOperationTableau::Creation,
                          FTable->NumerosDisponibilitesDeArticle(ANumeroArticleSrc, AGenreArticle), AOption,
                          [&](Cardinal N) {
                            TypeDispo D = FTable->Lire(N);
                            D.NumeroArticle = ANumeroArticleDest;
                            Cardinal Cree = 0;
                            CreerSurModele(D, Cree);
                          },
                          false);
}

// ---- Standard values

namespace {

// The standard article of a resource's table: its default article (a teacher's first one).
Cardinal ArticleStandard(TBaseXi* ABase, TypeGenreArticleDispo AGenre) {
  switch (AGenre) {
    case GA_Professeur: return TableDeBase<TXiProfesseur>(ABase)->NumeroProfesseurVide();
    case GA_Classe: return TableDeBase<TXiClasse>(ABase)->NumeroClasseVide();
    case GA_Salle: return TableDeBase<TXiSalle>(ABase)->NumeroSalleParDefaut();
    default: return 0;
  }
}

}  // namespace

void TServiceDisponibilite::AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) {
  // Courses have no standard article to copy from.
  if (AGenreArticle == GA_Cours) return;
  const Cardinal Standard = ArticleStandard(BaseXi(), AGenreArticle);
  const auto* Professeurs = TableDeBase<TXiProfesseur>(BaseXi());
  DansTransaction(this, [&] {
    for (const Cardinal A : ArticlesDeTable(TableDesArticles(BaseXi(), AGenreArticle))) {
      // The standard article must be passed over: its records would be deleted just before being
      // copied from.
      if (A == Standard) continue;
      // Teachers that are not users keep their own records.
      if (AGenreArticle == GA_Professeur && !Professeurs->EstProfesseurUtilisateur(A)) continue;
      // The old records go before the copy, so the article ends up with the standard's records and
      // no mixture of the two.
      SupprimerTableau(FTable->NumerosDisponibilitesDeArticle(A, AGenreArticle), OOT_AnnulerSiErreur);
      CopierArticle(AGenreArticle, Standard, A, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceDisponibilite::AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                                     const TTypeDisponibiliteDynArray& ATableauArticles) {
  if (AGenre != GA_Professeur && AGenre != GA_Classe) throw EArgumentInvalide(String());
  const Cardinal Standard = ArticleStandard(BaseXi(), AGenre);
  // The whole array is checked before the transaction, so one record for another article or kind
  // refuses the call with nothing deleted.
  for (const TypeDispo& D : ATableauArticles)
    if (D.GenreArticle != AGenre || D.NumeroArticle != Standard) throw EArgumentInvalide(String());
  DansTransaction(this, [&] {
    // The array replaces the standard's records entirely; an empty array therefore leaves the
    // standard article with none.
    for (const Cardinal N : FTable->NumerosDisponibilitesDeArticle(Standard, AGenre)) FTable->Supprimer(N);
    for (const TypeDispo& D : ATableauArticles) {
      Cardinal Cree = 0;
      CreerSurModele(D, Cree);
    }
  });
}

// ---- Removal and addition keeping each kind of an article merged

void TServiceDisponibilite::EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle, Cardinal ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo, Cardinal ADebut, Cardinal AFin,
                                                 TypeDomaine ADomaine) {
  VerifierPlages(ADebut, AFin);
  DansTransaction(this, [&] {
    // Records are searched over the full year and then sorted by places, so the weeks to remove
    // play no part in the search.
    for (const Cardinal N : FTable->NumerosDisponibilitesDeArticleEtGenreSurDomaine(ANumeroArticle, AGenreArticle,
                                                                                     DomaineAnneeComplete, AGenreDispo)) {
      const TypeDispo R = FTable->Lire(N);
      const Cardinal d = R.PlaceDebut, f = R.PlaceFin;
      if (!SeChevauchent(ADebut, AFin, d, f)) continue;
      // K is what the record keeps on the common places. Removing places 4–5 in weeks 1–4 from a
      // record of places 2–8 in weeks 1–10 leaves 4–5 with weeks 5–10, and places 2–3 and 6–8 keep
      // weeks 1–10.
      const TypeDomaine W = R.DomaineDisponibilite, K = W - ADomaine;
      // Handled apart because ModifierDomaine deletes the record when no weeks remain, and
      // ModifierPlaces would then act on a record that is gone.
      if (K.EstVide()) {
        Supprimer(N);
      } else {
        ModifierDomaine(N, K);
        ModifierPlaces(N, std::max(ADebut, d), std::min(AFin, f));
      }
      Cardinal Cree = 0;
      // On each side one of two things can stick out. If it is the run to remove, the nested call
      // goes on with that part; if it is the record, that part is created again with its full
      // weeks W. The comparisons also guarantee that d - 1 and f + 1 do not wrap.
      if (ADebut < d) EnleverArticleNumero(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, d - 1, ADomaine);
      if (d < ADebut) Creer(AGenreArticle, ANumeroArticle, AGenreDispo, d, ADebut - 1, W, Cree);
      if (f < AFin) EnleverArticleNumero(AGenreArticle, ANumeroArticle, AGenreDispo, f + 1, AFin, ADomaine);
      if (AFin < f) Creer(AGenreArticle, ANumeroArticle, AGenreDispo, AFin + 1, f, W, Cree);
      // One record is handled per call, as the list was read before these changes; the nested
      // calls read it afresh. This relies on the records of one kind not overlapping in places, so
      // no other record covers the places just treated.
      return;
    }
  });
}

void TServiceDisponibilite::AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle, Cardinal ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo, Cardinal ADebut, Cardinal AFin,
                                                 TypeDomaine ADomaine) {
  VerifierPlages(ADebut, AFin);
  const TypeGenreArticleDispo g = AGenreArticle;
  const Cardinal n = ANumeroArticle, D = ADebut, F = AFin;
  const TypeGenreDisponibilite k = AGenreDispo;
  const TypeDomaine A = ADomaine;
  // Both lambdas fix the article and its kind. Ajouter goes through the whole operation again,
  // displacement and blocking included, for a smaller or merged run.
  auto Ajouter = [&](Cardinal ADe, Cardinal AA, TypeDomaine AW) { AjouterArticleNumero(g, n, k, ADe, AA, AW); };
  auto DeGenre = [&](TypeGenreDisponibilite AGenre) {
    return FTable->NumerosDisponibilitesDeArticleEtGenreSurDomaine(n, g, DomaineAnneeComplete, AGenre);
  };
  DansTransaction(this, [&] {
    // Displaced kinds are cleared over the same places and weeks first, so a place does not end up
    // both wished for and unavailable in the same week.
    for (const TypeGenreDisponibilite X : GenresDeplaces(k)) EnleverArticleNumero(g, n, X, D, F, A);
    // A record of the blocking kind keeps its places and weeks: only what lies outside is added.
    const TypeGenreDisponibilite Bloquant = k == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
    for (const Cardinal N : DeGenre(Bloquant)) {
      const TypeDispo R = FTable->Lire(N);
      const TypeDomaine W = R.DomaineDisponibilite;
      if (!SeChevauchent(D, F, R.PlaceDebut, R.PlaceFin) || !EstDomaineCommun(W, A)) continue;
      // Adding a soft unavailability on places 2–8 in weeks 1–10 around a hard one on 4–5 in weeks
      // 1–4 adds 2–3 and 6–8 with weeks 1–10, then 2–8 with weeks 5–10. After merging, 4–5 holds
      // weeks 5–10 and the two sides hold weeks 1–10.
      if (D < R.PlaceDebut) Ajouter(D, R.PlaceDebut - 1, A);
      if (F > R.PlaceFin) Ajouter(R.PlaceFin + 1, F, A);
      // A - W has no week in common with this record, so the nested call is not blocked by it
      // again. The test for emptiness keeps a run without weeks from being added.
      if (!(A - W).EstVide()) Ajouter(D, F, A - W);
      return;
    }
    for (const Cardinal N : DeGenre(k)) {
      const TypeDispo R = FTable->Lire(N);
      const Cardinal d = R.PlaceDebut, f = R.PlaceFin;
      const TypeDomaine W = R.DomaineDisponibilite;
      if (SeChevauchent(D, F, d, f)) {
        if (W == A) {
          // Same weeks and places already covered: there is nothing to add.
          if (d <= D && F <= f) return;
          // The record goes before the wider run is added, or the nested call would meet it again
          // and have to merge with it once more.
          Supprimer(N);
          Ajouter(std::min(D, d), std::max(F, f), A);
          return;
        }
        // Weeks differ, so the places are cut up: a record of places 3–6 in weeks 1–10 and an
        // addition of 5–8 in weeks 5–20 give 5–6 with weeks 1–20, 3–4 with weeks 1–10 and 7–8 with
        // weeks 5–20.
        Supprimer(N);
        Ajouter(std::max(D, d), std::min(F, f), W + A);
        if (D < d) Ajouter(D, d - 1, A);
        if (d < D) Ajouter(d, D - 1, W);
        if (f < F) Ajouter(f + 1, F, A);
        if (F < f) Ajouter(F + 1, f, W);
        return;
      }
      // Adjacent runs join when their weeks are equal. The nested call then looks at the other
      // side: with 3–4 and 7–8 present, adding 5–6 first makes 3–6 and then 3–8.
      if (SeTouchent(D, F, d, f) && W == A) {
        Supprimer(N);
        Ajouter(std::min(D, d), std::max(F, f), A);
        return;
      }
    }
    // Reached when no record blocks the run, overlaps it or can be joined to it, so a plain
    // creation keeps the kind's records apart.
    Cardinal Cree = 0;
    Creer(g, n, k, D, F, A, Cree);
  });
}

// ---- The school year, the calendar periods and the fortnights

namespace {

// Whether the record is a resource's (a course's records follow no calendar change).
bool EstDeRessource(const TypeDisponibilite& D) { return D.GenreArticle != GA_Cours; }

// A resource's records replaced by runs read off its availability grid over the year's working
// weeks (the reset of a year change that keeps no period), journalled with its counts. The
// grid's weeks are the reference weeks within the new year's working weeks (every week of its H
// frequency): a reset computed over no week would delete every record and create none.
void RemettreValeursCalculees(TServiceDisponibilite& AService, TBaseXiVlt* ABase, TypeGenreRessource AGenre,
                              Cardinal ANumero, const TypeDomainesFrequences& AFrequences, TypeDomaine AReference1,
                              TypeDomaine AReference2) {
  // A room that belongs to a group is left as it is.
  if (AGenre == Salle && TableDeBase<TXiRelationSalles>(ABase)->GroupeDeSalle(ANumero) != 0) return;
  // Teachers and rooms take the weeks of both references. A class takes one: the first when its
  // calendar is the one of rank 1, the second otherwise, including when it has no calendar.
  TypeDomaine Semaines = AReference1 + AReference2;
  if (AGenre == TypeGenreRessource::Classe) {
    const Cardinal Calendrier = TableDeBase<TXiClasse>(ABase)->Lire(ANumero).NumeroCalendrier;
    Semaines = Calendrier != 0 && Calendrier == TableDeBase<TXiCalendrier>(ABase)->CalendrierDeRang(1) ? AReference1
                                                                                                      : AReference2;
  }
  Semaines = Semaines * AFrequences[H];
  const TypeGenreArticleDispo Genre =
      AGenre == TypeGenreRessource::Classe ? GA_Classe : AGenre == Salle ? GA_Salle : GA_Professeur;
  const auto* Table = TableDeBase<TXiDisponibilite>(ABase);
  TypeGrillesOccupation Grilles;
  // The grid is computed before the old records are deleted, so the deletion cannot affect what is
  // read.
  ABase->Requetes<TRequetesCalculDisponibilite>()->OccupationDeRessource(ANumero, AGenre, Grilles, false, Semaines,
                                                                          false);
  const TCardinalDynArray Anciennes = Table->NumerosDisponibilitesDeArticle(ANumero, Genre);
  AService.SupprimerTableau(Anciennes, OOT_ContinuerSiErreur);
  const TypeFrequencePlace Couches[2] = {QZ1, QZ2};
  // Layer 0 of the grid belongs to fortnight QZ1 and layer 1 to QZ2. A place with the same state
  // in both is added twice, and AjouterArticleNumero unites the weeks in one record.
  for (std::size_t c = 0; c < 2; ++c) {
    const TypeSimpleKRTRessource& Grille = Grilles[c];
    const TypeDomaine Poids = DomaineAnneeComplete * AFrequences[Couches[c]];
    std::size_t p = 0;
    while (p < Grille.size()) {
      // Cells are compared by the top eight bits of their flags, and q stops at the first cell
      // that differs. Bits 0, 0x40, 0x40, 0x20 give a skipped place 0, a hard run on places 1–2
      // and a soft one on place 3.
      const Cardinal Bits = DrapeauxCellule(Grille[p]) >> 24;
      std::size_t q = p + 1;
      while (q < Grille.size() && (DrapeauxCellule(Grille[q]) >> 24) == Bits) ++q;
      if (Bits != 0 && !Poids.EstVide()) {
        // The tests go from the strongest kind down, so a cell with both 0x40 and 0x20 is hard.
        // Bits that match none of the three tests also count as hard.
        const TypeGenreDisponibilite Sorte = (Bits & 0x40)   ? GD_IndisponibiliteDure
                                             : (Bits & 0x20) ? GD_IndisponibiliteSouple
                                             : (Bits & 0x10) ? GD_Voeu
                                                             : GD_IndisponibiliteDure;
        AService.AjouterArticleNumero(Genre, ANumero, Sorte, Cardinal(p), Cardinal(q - 1), Poids);
      }
      p = q;
    }
  }
  AjouterEvenementSiPublie(u"Base", u"Information", u"Disponibilités recalculées au changement d'année",
                           u"Ressource " + IntToStr(Integer(AGenre)) + u"/" + IntToStr(Integer(ANumero)) + u" : " +
                               IntToStr(Integer(Anciennes.size())) + u" supprimée(s), " +
                               IntToStr(Integer(Table->NumerosDisponibilitesDeArticle(ANumero, Genre).size())) +
                               u" créée(s)",
                           1);
}

// Every record of a resource (not a course), in number order.
TCardinalDynArray DisponibilitesDeRessources(const TXiDisponibilite& ATable) {
  return NumerosArticlesTels(ATable, [](const TypeDisponibilite& D) { return EstDeRessource(D); });
}

}  // namespace

void TServiceDisponibilite::MAJDisposRessourcesSurChangementAnneeScolaire(
    Boolean AConserverPeriodes, TypeDomaine ADomaineReference1, TypeDomaine ADomaineReference2,
    Integer ADerniereSemaine, Integer AAncienneDerniereSemaine, const TypeDomainesFrequences& ADomaineFrequences) {
  auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
  DansTransaction(this, [&] {
    if (!AConserverPeriodes) {
      for (const Cardinal P : ArticlesDeTable(TableDeBase<TXiProfesseur>(Base)))
        RemettreValeursCalculees(*this, Base, Professeur, P, ADomaineFrequences, ADomaineReference1, ADomaineReference2);
      for (const Cardinal C : ArticlesDeTable(TableDeBase<TXiClasse>(Base)))
        RemettreValeursCalculees(*this, Base, TypeGenreRessource::Classe, C, ADomaineFrequences, ADomaineReference1,
                                 ADomaineReference2);
      for (const Cardinal S : ArticlesDeTable(TableDeBase<TXiSalle>(Base)))
        RemettreValeursCalculees(*this, Base, Salle, S, ADomaineFrequences, ADomaineReference1, ADomaineReference2);
      // This ends the lambda; the adjustment of existing weeks below is for kept periods alone.
      return;
    }
    const Integer Derniere = std::max<Integer>(ADerniereSemaine, 0);
    for (const Cardinal N : DisponibilitesDeRessources(*FTable)) {
      TypeDomaine W = FTable->Lire(N).DomaineDisponibilite;
      // A shorter year cuts the weeks after its end: going from 45 weeks to 40 removes weeks 41 to
      // 52.
      if (Derniere < AAncienneDerniereSemaine) {
        W = W - Semaines(Derniere + 1, 52);
      } else {
        for (const TypeFrequencePlace Q : {QZ1, QZ2}) {
          const TypeDomaine Avant = ADomaineFrequences[Q] * Semaines(1, AAncienneDerniereSemaine);
          // L is the last week of the fortnight in the old year, and a record that holds it is
          // carried on into the added weeks. If a fortnight has the even weeks and the year grows
          // from 40 to 44, a record holding week 40 gains 42 and 44. With an equal length the
          // added range is empty and nothing changes.
          const Integer L = Avant.EstVide() ? 0 : Avant.DerniereSemaine();
          if (L != 0 && W.Contient(L))
            W = W + (ADomaineFrequences[Q] * Semaines(AAncienneDerniereSemaine + 1, Derniere));
        }
      }
      ModifierDomaine(N, W);
    }
  });
}

void TServiceDisponibilite::MAJDisposRessourcesSurModifAnneeScolaireEnCours(Integer ASemaineDebutAnnee,
                                                                           Integer ASemaineFinAnnee,
                                                                           Integer AAncienneSemaineFinAnnee) {
  auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
  const auto* Annee = Base->Parametres<TParametresAnnee>();
  const auto* Domaines = Base->Requetes<TRequetesDomaines>();
  DansTransaction(this, [&] {
    for (const Cardinal N : DisponibilitesDeRessources(*FTable)) {
      const TypeDomaine W = FTable->Lire(N).DomaineDisponibilite;
      TypeDomaine A, B;
      // The weeks are split by fortnight, shifted as two separate sets and joined again, so a
      // record that holds one fortnight is not mixed with the other. The second argument counts
      // the weeks with both ends included: a year from week 3 to week 40 has 38.
      Domaines->DecalerDomainesAB(ASemaineDebutAnnee, ASemaineFinAnnee - ASemaineDebutAnnee + 1,
                                  AAncienneSemaineFinAnnee, W * Annee->GetDomaineFrequence(QZ1),
                                  W * Annee->GetDomaineFrequence(QZ2), A, B);
      ModifierDomaine(N, A + B);
    }
  });
}

void TServiceDisponibilite::MAJDomainesDisposRessourcesSurModificationPeriode(Cardinal ANumeroCalendrier,
                                                                             Boolean AOnDeplaceVersLaDroite,
                                                                             Cardinal ASemainedepart, Cardinal AOffset) {
  auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
  const auto* Annee = Base->Parametres<TParametresAnnee>();
  const auto* Classes = TableDeBase<TXiClasse>(Base);
  // Both values are capped before they become signed, since a large Cardinal could turn negative;
  // 53 already lies past the last week.
  const Integer Depart = Integer(std::min<Cardinal>(ASemainedepart, 53)), Decalage = Integer(std::min<Cardinal>(AOffset, 53));
  // The reference week of each fortnight, and the shifted weeks.
  Integer Reference[2] = {0, 0};
  const TypeFrequencePlace Quinzaines[2] = {QZ1, QZ2};
  for (std::size_t i = 0; i < 2; ++i) {
    const TypeDomaine Q = Annee->GetDomaineFrequence(Quinzaines[i]);
    // The reference is the fortnight's nearest week on the side that does not move: the last one
    // before the start when moving right, the first one from the start on when moving left. 0
    // stands for no such week.
    const TypeDomaine Zone = AOnDeplaceVersLaDroite ? Q * Semaines(1, Depart - 1) : Q * Semaines(Depart, 52);
    if (!Zone.EstVide()) Reference[i] = AOnDeplaceVersLaDroite ? Zone.DerniereSemaine() : Zone.PremiereSemaine();
  }
  // Moving left from week 10 by 3 gives the shifted weeks 7 to 9.
  const TypeDomaine Decalees =
      AOnDeplaceVersLaDroite ? Semaines(Depart, Depart + Decalage) : Semaines(Depart - Decalage, Depart - 1);
  DansTransaction(this, [&] {
    for (const Cardinal N : DisponibilitesDeRessources(*FTable)) {
      const TypeDisponibilite D = FTable->Lire(N);
      // A class is concerned only if it follows the modified calendar; teachers and rooms follow
      // no single calendar and are all updated.
      if (D.GenreArticle == GA_Classe) {
        TypeClasse C;
        if (!Classes->LireArticle(D.NumeroArticle, C) || C.NumeroCalendrier != ANumeroCalendrier) continue;
      }
      // The shifted weeks are emptied, then filled by fortnight according to the reference weeks
      // of the record as it was. With shifted weeks 7 to 9 and references 11 (odd weeks) and 10
      // (even weeks), a record holding 11 but not 10 gets 7 and 9 and loses 8.
      TypeDomaine W = D.DomaineDisponibilite - Decalees;
      for (std::size_t i = 0; i < 2; ++i)
        if (Reference[i] != 0 && D.DomaineDisponibilite.Contient(Reference[i]))
          W = W + (Decalees * Annee->GetDomaineFrequence(Quinzaines[i]));
      ModifierDomaine(N, W);
    }
  });
}

void TServiceDisponibilite::MettreAJourIndisponibilitesSurChangementDomainesFrequences(
    const TypeDomainesFrequences& ANouveauDomainesFrequences) {
  auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
  // The old fortnights are read from the year's parameters, so this must run before the new ones
  // are stored there.
  const auto* Annee = Base->Parametres<TParametresAnnee>();
  const auto* Periodes = TableDeBase<TXiPeriodeCalendrier>(Base);
  // The cut weeks: the first week of each run of every period's weeks, week 1 excepted.
  TypeDomaine Coupures;
  for (const Cardinal P : ArticlesDeTable(Periodes)) {
    const TypeDomaine W = Periodes->Lire(P).DomainePeriode;
    for (Integer s = 2; s <= 52; ++s)
      if (W.Contient(s) && !W.Contient(s - 1)) Coupures.Inclure(s);
  }
  // The cuts divide weeks 1 to 52 into consecutive segments without gap or overlap: periods 1–18
  // and 19–52 cut at 19 and give those same two segments. Without a cut there is one segment, the
  // whole year.
  std::vector<TypeDomaine> Segments;
  Integer Debut = 1;
  for (Integer s = 2; s <= 52; ++s)
    if (Coupures.Contient(s)) {
      Segments.push_back(Semaines(Debut, s - 1));
      Debut = s;
    }
  Segments.push_back(Semaines(Debut, 52));
  DansTransaction(this, [&] {
    for (const Cardinal N : DisponibilitesDeRessources(*FTable)) {
      const TypeDomaine W = FTable->Lire(N).DomaineDisponibilite;
      TypeDomaine Nouvelles;
      for (const TypeDomaine& S : Segments) {
        // Needed because a fortnight with no old week in the segment passes the test below;
        // without this line a record would gain weeks in segments it has nothing to do with.
        if (!EstDomaineCommun(W, S)) continue;
        for (const TypeFrequencePlace Q : {QZ1, QZ2})
          if ((Annee->GetDomaineFrequence(Q) * S - W).EstVide())
            Nouvelles = Nouvelles + ANouveauDomainesFrequences[Q] * S;
      }
      ModifierDomaine(N, Nouvelles);
    }
  });
}

QV_SERVICE_LOCAL(TServiceDisponibilite)

}  // namespace qv

