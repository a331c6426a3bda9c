/*
 * Creates, changes and deletes forecast structures and the two kinds of record that hang on them:
 * links to subject/MEF relations, and class or group slots. The single-record methods write
 * through FTable, some after checking their arguments, and the array forms run the same single
 * method over a list of numbers and return an IResultat. One service reaches another through
 * ServiceRecense and ListeProxies instead of writing in its table. Deleting a structure removes
 * its slots and links first, and detaching a structure's only link leads back to that same
 * deletion. A changed number of classes or groups is stored before the slots are adjusted, because
 * the adjustment reads the record again.
 */
#include "school/services/teaching/ServicesStructuresPRV.h"

#include <functional>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "services/ExceptionsServices.h"
#include "tables/BaseXi.h"
#include "tables/ParametresBase.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceStructurePRV, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationStructureMatiereMEF, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationDisciplineStructurePRV, TServiceDorvan)

QV_RESOURCESTRING(STropDEmplacementsStructure, u"Nombre de structures trop grand (%d au plus)")

namespace {

// The enumerations a client gives, checked before anything is stored.
void VerifierEnumerationsStructure(const TypeStructurePRV& S) {
  // Both calls are made for their check alone; the values they return are dropped.
  EnumerationVerifiee<TypeGenreDureePrev>(S.GenreDuree);
  EnumerationVerifiee<TypeModaliteDElection>(S.Modalite);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Structures

TServiceStructurePRV::TServiceStructurePRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                           TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceStructurePRV)) {}

// The model is taken as the client filled it, so its enumerations are checked before the record
// reaches the table; ANumeroCree is written only from the creation's result.
void TServiceStructurePRV::CreerSurModele(const TypeStructurePRV& AStructure, Cardinal& ANumeroCree) {
  VerifierEnumerationsStructure(AStructure);
  ANumeroCree = CreerArticleSurModele(FTable, AStructure);
}

// Builds a whole record from separate values. The fields without a parameter, such as
// NombreClasses and NombreGroupes, keep what InitialiserContenu gives them, so slots are a later
// matter for ModifierNombreClasses and ModifierNombreGroupes.
void TServiceStructurePRV::Creer(Cardinal ANiveau, Cardinal AMatiere, Cardinal ASousMatiere, Cardinal ADiscipline,
                                 Cardinal APonderation, TypeDuree ADuree, TypeGenreDureePrev AGenre,
                                 TypeModaliteDElection AModalite, Cardinal& ANumeroCree) {
  // Cleared first so that a caller who catches an exception from the check or the table reads 0
  // and not an old number.
  ANumeroCree = 0;
  TypeStructurePRV S;
  // Has to come before the assignments, since it fills the whole record and would wipe them.
  FTable->InitialiserContenu(S);
  S.NumeroNiveau = ANiveau;
  S.NumeroMatiere = AMatiere;
  S.NumeroSousMatiere = ASousMatiere;
  S.NumeroDiscipline = ADiscipline;
  S.NumeroPonderation = APonderation;
  S.DureeMEF = ADuree;
  S.GenreDuree = AGenre;
  S.Modalite = AModalite;
  VerifierEnumerationsStructure(S);
  ANumeroCree = FTable->Creer(S);
}

// Derives the values from the relation, settles the kind and duration, then hands everything to
// Creer, which does the enumeration check and the writing.
void TServiceStructurePRV::CreerDeRelationMatiereMEF(Cardinal ARelation, TypeGenreDureePrev AGenre,
                                                     Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // A missing relation is refused here by the article check, whereas a relation that yields no
  // usable key ends below in a plain return.
  TXi_::VerifierArticle(TableDeBase<TXiRelationMatiereMEF>(BaseXi()), ARelation, false);
  // The key the relation's structure of that kind has: level, subjects, discipline, weighting,
  // modality and the duration of the kind as stored.
  TypeStructurePRV Cle;
  FTable->InitialiserContenu(Cle);
  // Leaving here keeps ANumeroCree at the 0 set above, which is how the caller learns that nothing
  // was made.
  if (!BaseXiDor()->Requetes<TRequetesPrevisionnels>()->CleDeStructure(ARelation, AGenre, Cle) || Cle.NumeroNiveau == 0)
    return;
  // A kind the relation does not last is the whole class for no time.
  const bool GenreConnu = AGenre == gdpClasse || AGenre == gdpDedoublee || AGenre == gdpReduite;
  // Written as a negated test so that zero and negative durations both fall in. For example
  // gdpDedoublee with a duration of 0 becomes gdpClasse with an empty duration. A value outside
  // the three kinds also ends as gdpClasse, so Creer's check of the enumeration meets a known one.
  if (!GenreConnu || !(Cle.DureeMEF.FValeur > 0)) {
    Cle.GenreDuree = gdpClasse;
    Cle.DureeMEF = TypeDuree{};
  }
  Creer(Cle.NumeroNiveau, Cle.NumeroMatiere, Cle.NumeroSousMatiere, Cle.NumeroDiscipline, Cle.NumeroPonderation,
        Cle.DureeMEF, Cle.GenreDuree, Cle.Modalite, ANumeroCree);
}

// The single-field setters all pass through here: AChanger receives the record and alters only its
// own field, the rest staying as stored.
template <class TChanger>
void TServiceStructurePRV::Changer(Cardinal N, TChanger&& AChanger) {
  ModifierArticleExistant(FTable, N, AChanger);
}

// Shared by the array forms of the setters. AOperation gets one structure number at a time, and
// AOption tells OperationTableau how to go on after a failure.
template <class TOperation>
TRef<IResultat> TServiceStructurePRV::Tableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                              TOperation&& AOperation) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, AOperation);
}

// The level is checked before the record is opened, so a refused level leaves the structure as it
// was.
void TServiceStructurePRV::ModifierNiveau(Cardinal N, Cardinal ANiveau) {
  VerifierReference<TXiNiveau>(BaseXi(), ANiveau);
  Changer(N, [&](TypeStructurePRV& S) { S.NumeroNiveau = ANiveau; });
}

// Runs the single form, so the level is checked again for each structure and a bad level counts as
// a failure of that structure.
TRef<IResultat> TServiceStructurePRV::ModifierNiveauTableau(const TCardinalDynArray& ATableau, Cardinal ANiveau,
                                                            TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierNiveau(N, ANiveau); });
}

// Sets the subject alone: NumeroSousMatiere keeps its number, even where it was equal to the
// former subject.
void TServiceStructurePRV::ModifierMatiere(Cardinal N, Cardinal AMatiere) {
  Changer(N, [&](TypeStructurePRV& S) { S.NumeroMatiere = AMatiere; });
}

void TServiceStructurePRV::ModifierSousMatiere(Cardinal N, Cardinal ASousMatiere) {
  // The special value stands for "the structure's own subject" and not for a record, so it must
  // skip the lookup, which would treat it as a subject number.
  if (ASousMatiere != CSousMatiereDeLaMatiere) VerifierReference<TXiMatiere>(BaseXi(), ASousMatiere, false);
  Changer(N, [&](TypeStructurePRV& S) {
    // The special value is resolved against the record at hand and stored as an ordinary number: a
    // structure of subject 4 gets sub-subject 4. Nothing remembers that it was copied, so a later
    // change of subject does not move it.
    S.NumeroSousMatiere = ASousMatiere == CSousMatiereDeLaMatiere ? S.NumeroMatiere : ASousMatiere;
  });
}

// With the special value each structure resolves its own subject: structures of subjects 4 and 9
// get sub-subjects 4 and 9 from the same call.
TRef<IResultat> TServiceStructurePRV::ModifierSousMatiereTableau(const TCardinalDynArray& ATableau,
                                                                 Cardinal ASousMatiere,
                                                                 TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierSousMatiere(N, ASousMatiere); });
}

// Changes the structure's own discipline only. Its slots carry a NumeroDiscipline of their own,
// changed through the slots' service.
void TServiceStructurePRV::ModifierDiscipline(Cardinal N, Cardinal ADiscipline) {
  Changer(N, [&](TypeStructurePRV& S) { S.NumeroDiscipline = ADiscipline; });
}

TRef<IResultat> TServiceStructurePRV::ModifierDisciplineTableau(const TCardinalDynArray& ATableau,
                                                                Cardinal ADiscipline,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierDiscipline(N, ADiscipline); });
}

// The weighting is looked up before the record is opened, as the level is in ModifierNiveau.
void TServiceStructurePRV::ModifierPonderation(Cardinal N, Cardinal APonderation) {
  VerifierReference<TXiPonderation>(BaseXi(), APonderation, false);
  Changer(N, [&](TypeStructurePRV& S) { S.NumeroPonderation = APonderation; });
}

TRef<IResultat> TServiceStructurePRV::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                 Cardinal APonderation,
                                                                 TypeOptionOperationTableau AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal N) { ModifierPonderation(N, APonderation); });
}

// Stores the duration as given and leaves GenreDuree alone, so the caller keeps the two in
// agreement.
void TServiceStructurePRV::ModifierDureeMEF(Cardinal N, TypeDuree ADuree) {
  Changer(N, [&](TypeStructurePRV& S) { S.DureeMEF = ADuree; });
}

// AChamp picks which of the two counters is written, so classes and groups share one path. The
// bound holds only when slots are to be adjusted: with AActualiser 1000 passes and 1001 throws
// before anything is written, while without it 1001 is simply stored.
void TServiceStructurePRV::ModifierNombre(Cardinal N, Cardinal TypeStructurePRV::*AChamp, Cardinal ANombre,
                                          bool AActualiser) {
  // Every slot asked for is a record: a client's number is bounded before anything is made.
  if (AActualiser && ANombre > CMaxEmplacementsStructurePRV)
    throw EArgumentInvalide(Texte(STropDEmplacementsStructure, {Integer(CMaxEmplacementsStructurePRV)}));
  // The new number and the slot work share one outer transaction. Failures of single slots are
  // caught inside AjusterEmplacements, so they do not undo the number.
  DansTransaction(this, [&] {
    Changer(N, [&](TypeStructurePRV& S) { S.*AChamp = ANombre; });
    // Must follow the write above, since AjusterEmplacements takes the wanted numbers from the
    // stored record and not from ANombre.
    if (AActualiser) AjusterEmplacements(N);
  });
}

// Asking for the adjustment here also brings the group slots to the stored NombreGroupes, because
// AjusterEmplacements goes through both kinds.
void TServiceStructurePRV::ModifierNombreClasses(Cardinal N, Cardinal ANombre, Boolean AActualiser) {
  ModifierNombre(N, &TypeStructurePRV::NombreClasses, ANombre, AActualiser);
}

void TServiceStructurePRV::ModifierNombreGroupes(Cardinal N, Cardinal ANombre, Boolean AActualiser) {
  ModifierNombre(N, &TypeStructurePRV::NombreGroupes, ANombre, AActualiser);
}

// Compares, kind by kind, the number wanted with the slots that exist, and deletes from the end of
// the list or adds after it. With 2 wanted and 4 existing, positions 2 and 3 of the list go; with
// 5 wanted and 3 existing, slots 4 and 5 are made.
void TServiceStructurePRV::AjusterEmplacements(Cardinal N) {
  const TypeStructurePRV S = FTable->Lire(N);
  const auto* Emplacements = TableDeBase<TXiRelationDisciplineStructurePRV>(BaseXi());
  const TRef<IServiceRelationDisciplineStructurePRV> Service =
      ServiceRecense<IServiceRelationDisciplineStructurePRV>(ListeProxies());
  // One slot deleted or made in a level of its own: a refusal is journalled (structure, kind,
  // slot) and the other slots are still handled.
  const auto Tenter = [&](TypeGenreStructure AGenre, Cardinal AIndice, const std::function<void()>& ATravail) {
    try {
      DansTransaction(this, ATravail);
    } catch (const Exception&) {
      // The entry names the slot by kind and index, for example "emplacement de classe 4 de la
      // structure 12". The exception stops here, so the loops below carry on.
      JournaliserExceptionIgnoree(u"IServiceStructurePRV : emplacement " +
                                  String(AGenre == GS_Classe ? u"de classe " : u"de groupe ") + IntToStr(Integer(AIndice)) +
                                  u" de la structure " + IntToStr(Integer(N)));
    }
  };
  for (const TypeGenreStructure Genre : {GS_Classe, GS_Groupe}) {
    const Cardinal Voulus = Genre == GS_Classe ? S.NombreClasses : S.NombreGroupes;
    // Read once before any deletion, so the positions used by the loop do not shift as slots go.
    const TCardinalDynArray Existants = Emplacements->DisciplinesDeStructureDeGenre(N, Genre);
    for (size_t I = Voulus; I < Existants.size(); ++I) {
      const Cardinal Emplacement = Existants[I];
      // The index is read for the journal before the attempt starts, since the slot's record is no
      // longer there once it is deleted.
      Tenter(Genre, Emplacements->Lire(Emplacement).IndiceStructure, [&] { Service->Supprimer(Emplacement); });
    }
    if (Existants.size() >= Voulus) continue;
    // A new slot takes its discipline from the structure's links to relations, not from the
    // structure's own NumeroDiscipline.
    const TCardinalDynArray Disciplines = TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi())->DisciplinesDeStructure(N);
    // Without a linked relation there is no discipline to give, so no slot of this kind is made
    // and nothing is journalled.
    if (Disciplines.empty()) continue;
    for (Cardinal Indice = Cardinal(Existants.size()) + 1; Indice <= Voulus; ++Indice)
      Tenter(Genre, Indice, [&] {
        // The new slot's number is needed by the call but used no further. All the slots added
        // here start with the first discipline of the list.
        Cardinal Cree = 0;
        Service->Creer(N, Indice, Disciplines.front(), Genre, Cree);
      });
  }
}

// The value is checked before the record is opened, so a refused modality changes nothing.
void TServiceStructurePRV::ModifierModalite(Cardinal N, TypeModaliteDElection AModalite) {
  EnumerationVerifiee<TypeModaliteDElection>(AModalite);
  Changer(N, [&](TypeStructurePRV& S) { S.Modalite = AModalite; });
}

// The existence check comes before the transaction opens. Inside it the dependents go first, so no
// slot or link is left naming a structure that is gone.
void TServiceStructurePRV::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    const auto* S = ListeProxies();
    ServiceRecense<IServiceRelationDisciplineStructurePRV>(S)->SupprimerTableau(
        TableDeBase<TXiRelationDisciplineStructurePRV>(BaseXi())->DisciplinesDeStructure(N), OOT_AnnulerSiErreur);
    // Uses the links' plain deletion on purpose: DetacherStructuresTableau would find the last
    // link and call this method again for the same structure.
    ServiceRecense<IServiceRelationStructureMatiereMEF>(S)->SupprimerTableau(
        TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi())->NumerosDeStructure(N), OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// Each structure goes through Supprimer, so its slots and links are removed with it here too.
TRef<IResultat> TServiceStructurePRV::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// Links between structures and subject/MEF relations

TServiceRelationStructureMatiereMEF::TServiceRelationStructureMatiereMEF(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationStructureMatiereMEF)) {}

// Links the two numbers as given, without looking either of them up in this method.
void TServiceRelationStructureMatiereMEF::Creer(Cardinal AStructure, Cardinal ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationStructureMatiereMEF& L) {
    L.NumeroStructure = AStructure;
    L.NumeroRelationMatiereMEF = ARelation;
  });
}

// When this is the structure's only link, the link is not deleted here: the structure's Supprimer
// removes it among its own links. Otherwise only the link goes and the structure stays with its
// other relations.
void TServiceRelationStructureMatiereMEF::DetacherStructure(Cardinal N) {
  TypeRelationStructureMatiereMEF L;
  FTable->LireArticleExistant(N, L);
  if (FTable->EstStructureAUneRelation(L.NumeroStructure))
    ServiceRecense<IServiceStructurePRV>(ListeProxies())->Supprimer(L.NumeroStructure);
  else
    FTable->Supprimer(N);
}

// Moves the link to another structure once that structure is found. The former one is kept even if
// this was its last link, unlike in DetacherStructure.
void TServiceRelationStructureMatiereMEF::ModifierStructure(Cardinal N, Cardinal AStructure) {
  VerifierReference<TXiStructurePRV>(BaseXi(), AStructure, false);
  ModifierArticleExistant(FTable, N, [&](TypeRelationStructureMatiereMEF& L) { L.NumeroStructure = AStructure; });
}

// The new relation is looked up first; the link keeps its structure.
void TServiceRelationStructureMatiereMEF::ModifierRelationMatiereMEF(Cardinal N, Cardinal ARelation) {
  VerifierReference<TXiRelationMatiereMEF>(BaseXi(), ARelation, false);
  ModifierArticleExistant(FTable, N, [&](TypeRelationStructureMatiereMEF& L) { L.NumeroRelationMatiereMEF = ARelation; });
}

// The result depends on what is left at each step. If links 5 and 6 are the only two of structure
// 12 and both are given, the first handled goes alone, and the second, by then the only link,
// takes the structure with it.
TRef<IResultat> TServiceRelationStructureMatiereMEF::DetacherStructuresTableau(const TCardinalDynArray& ATableau,
                                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { DetacherStructure(N); });
}

// Removes the link alone. The structure is not examined, so it may remain without any link;
// DetacherStructure is the call that cleans it up.
void TServiceRelationStructureMatiereMEF::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  FTable->Supprimer(N);
}

TRef<IResultat> TServiceRelationStructureMatiereMEF::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// Disciplines of the class and group slots

TServiceRelationDisciplineStructurePRV::TServiceRelationDisciplineStructurePRV(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationDisciplineStructurePRV)) {}

// AIndice is stored as given; AjusterEmplacements numbers the slots it adds from 1, separately for
// each kind. The kind is checked before the record is made, and ANumeroCree stays 0 if that check
// fails.
void TServiceRelationDisciplineStructurePRV::Creer(Cardinal AStructure, Cardinal AIndice, Cardinal ADiscipline,
                                                   TypeGenreStructure AGenre, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  EnumerationVerifiee<TypeGenreStructure>(AGenre);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationDisciplineStructurePRV& R) {
    R.NumeroStructure = AStructure;
    R.IndiceStructure = AIndice;
    R.NumeroDiscipline = ADiscipline;
    R.GenreStructure = AGenre;
  });
}

// Affects this one slot; the structure and its other slots keep their disciplines.
void TServiceRelationDisciplineStructurePRV::ModifierDiscipline(Cardinal N, Cardinal ADiscipline) {
  ModifierArticleExistant(FTable, N, [&](TypeRelationDisciplineStructurePRV& R) { R.NumeroDiscipline = ADiscipline; });
}

TRef<IResultat> TServiceRelationDisciplineStructurePRV::ModifierDisciplineTableau(const TCardinalDynArray& ATableau,
                                                                                  Cardinal ADiscipline,
                                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierDiscipline(N, ADiscipline); });
}

// Deletes the slot only. The structure's NombreClasses or NombreGroupes is not touched here, so a
// later adjustment may make the slot again.
void TServiceRelationDisciplineStructurePRV::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  FTable->Supprimer(N);
}

TRef<IResultat> TServiceRelationDisciplineStructurePRV::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationDisciplineStructurePRV)
QV_SERVICE_LOCAL(TServiceRelationStructureMatiereMEF)
QV_SERVICE_LOCAL(TServiceStructurePRV)

}  // namespace qv
