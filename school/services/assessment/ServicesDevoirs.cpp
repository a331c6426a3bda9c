/*
 * Keeps tests, their marks and their links to services in step with a statistic per teacher,
 * meta-subject and level, which sums the tests' averages and gaps weighted by coefficient. When a
 * mark changes, CalculerMoyenneEtEcartType rereads the test's marks, stores the new average, then
 * replaces the test's old share of the statistic by the new one. The old share must therefore be
 * read before the test is rewritten. The three services share the base's tables and call one
 * another through ServiceRecense. A caller changing several marks passes false for the update flag
 * and recalculates once afterwards.
 */
#include "school/services/assessment/ServicesDevoirs.h"

#include <map>

#include "core/base/DateHeure.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/RequetesEvaluation.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceDevoir, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceNoteDEleve, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationDevoirService, TServicesBaseTransactionnel)


namespace {

// A statistic's four sums, each a long mark.
struct TypeParts {
  // These three sums move together through Ajouter, Retirer and Fixer. The sum of coefficients is
  // not among them: each caller adjusts R.Coefficients itself, and must do so whenever a share
  // enters, leaves or changes weight.
  TypeNoteLongue Moyenne, EcartSup, EcartInf;
};
// The gaps are weighted by the coefficient just as the average is, so a share can later be taken
// out by computing the same products from the test's stored values and its coefficient.
TypeParts Parts(TypeNote AMoyenne, TypeNote AEcartSup, TypeNote AEcartInf, Word ACoefficient) {
  return {MultiplierNotes(AMoyenne, ACoefficient), MultiplierNotes(AEcartSup, ACoefficient),
          MultiplierNotes(AEcartInf, ACoefficient)};
}
void Ajouter(TypeRelationProfMetaMatiere& R, const TypeParts& P) {
  R.Moyennes = AdditionnerNotes(R.Moyennes, P.Moyenne);
  R.EcartsSup = AdditionnerNotes(R.EcartsSup, P.EcartSup);
  R.EcartsInf = AdditionnerNotes(R.EcartsInf, P.EcartInf);
}
// Exact only if P is built from the values that were added before, hence the callers' use of the
// old average, gaps and coefficient.
void Retirer(TypeRelationProfMetaMatiere& R, const TypeParts& P) {
  R.Moyennes = EcartNotes(R.Moyennes, P.Moyenne);
  R.EcartsSup = EcartNotes(R.EcartsSup, P.EcartSup);
  R.EcartsInf = EcartNotes(R.EcartsInf, P.EcartInf);
}
// Replaces the sums instead of correcting them. Meant for a statistic whose whole weight comes
// from one test, where nothing of another test can be lost.
void Fixer(TypeRelationProfMetaMatiere& R, const TypeParts& P) {
  R.Moyennes = P.Moyenne;
  R.EcartsSup = P.EcartSup;
  R.EcartsInf = P.EcartInf;
}

}  // namespace

// --- Tests

TServiceDevoir::TServiceDevoir(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDevoir)) {}

// Common path of the changes to an existing test. It does not look at Verrouille, so
// ModifierVerrouillage can also unlock through it; ModifierCoefficient and ModifierPeriode test
// the lock themselves.
template <class TChanger>
void TServiceDevoir::ModifierDevoir(Cardinal ANumeroDevoir, TChanger&& AChanger) {
  ModifierArticleExistant(FTable, ANumeroDevoir, AChanger);
}

void TServiceDevoir::CreerSurModele(const TypeDevoir& ADevoir, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ADevoir);
}

// Creates the test alone: no link to a service, no mark and no average. Creer adds the links and
// the first calculation.
void TServiceDevoir::CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, Boolean AVerrouille,
                                 Boolean AFacultatif, Boolean ABonus, const String& ACommentaire, Word ABareme,
                                 Boolean ARamenerSur20, TDateTime ADatePublication, Cardinal& ANumeroCree) {
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  TypeDevoir D;
  // Gives the fields that no parameter covers, such as the average and its gaps, their initial
  // content; it has to come before the assignments, which it would otherwise overwrite.
  FTable->InitialiserContenu(D);
  D.NumeroService = ANumeroService;
  D.DateDevoir = ADateDevoir;
  D.Coefficient = ACoefficient;
  D.Verrouille = AVerrouille;
  D.Facultatif = AFacultatif;
  D.Bonus = ABonus;
  D.Commentaire = ACommentaire;
  D.Bareme = ABareme;
  D.RamenerSur20 = ARamenerSur20;
  D.DatePublication = ADatePublication;
  D.DateCreation = Now();
  // Works on the date just set and must precede the creation, since the record is stored as D
  // stands.
  FTable->RendreDateCreationUnique(D, 0);
  ANumeroCree = FTable->Creer(D);
}

void TServiceDevoir::Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, Boolean AVerrouille,
                           Boolean AFacultatif, Boolean ABonus, const String& ACommentaire, Word ABareme,
                           Boolean ARamenerSur20, TDateTime ADatePublication, Integer ANombreServices,
                           const TCardinalDynArray& ATableauServices, const TCardinalDynArray& ATableauPeriodesNotation1,
                           const TCardinalDynArray& ATableauPeriodesNotation2, Cardinal& ANumeroCree) {
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  // Each array must hold at least ANombreServices entries; longer ones are accepted and their
  // surplus is ignored. With a count of 3 and arrays of 3, 3 and 2 entries, the call is refused
  // before anything is created.
  if (ANombreServices < 0 || size_t(ANombreServices) > ATableauServices.size() ||
      size_t(ANombreServices) > ATableauPeriodesNotation1.size() ||
      size_t(ANombreServices) > ATableauPeriodesNotation2.size())
    LeverModificationImpossible(FTable);
  Cardinal Cree = 0;
  // The test, its links and its first average form one unit. The new number is handed to the
  // caller only after the transaction call has returned.
  DansTransaction(this, [&] {
    CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
                ARamenerSur20, ADatePublication, Cree);
    const TRef<IServiceRelationDevoirService> Liens = ServiceRecense<IServiceRelationDevoirService>(ListeProxies());
    for (size_t I = 0; I < size_t(ANombreServices); ++I) {
      Cardinal Lien = 0;
      Liens->AffecterDevoirAuService(Cree, ATableauServices[I], ATableauPeriodesNotation1[I], ATableauPeriodesNotation2[I],
                                     Lien);
    }
    // The test has no marks yet, so this stores what the calculation gives for an empty table of
    // marks in place of the initial content.
    CalculerMoyenneEtEcartType(Cree);
  });
  ANumeroCree = Cree;
}

void TServiceDevoir::Modifier(Cardinal ANumeroDevoir, const TypeDevoir& ADevoir) {
  ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) {
    // The whole record is about to be overwritten by the model, so the identifier and the creation
    // date are set aside first and put back: neither can be changed by this method.
    const TDateTime Creation = D.DateCreation;
    const Cardinal Ident = D.Ident;
    D = ADevoir;
    D.Ident = Ident;
    D.DateCreation = Creation;
  });
}

void TServiceDevoir::ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) { D.NumeroService = ANumeroService; });
}

void TServiceDevoir::ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) {
  ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) {
    D.DateDevoir = ADate;
    // A test is not left published before it takes place. Dated the 10th and published the 12th,
    // it is published the 15th if moved to the 15th, but keeps the 12th if moved to the 11th.
    if (D.DatePublication < ADate) D.DatePublication = ADate;
  });
}

// For fields whose change touches nothing else. A field with consequences, such as the date, the
// coefficient or the scale, has a method written out in full.
#define QV_SETTER_DEVOIR_(Operation, Type, Champ)                                         \
  void TServiceDevoir::Operation(Cardinal ANumeroDevoir, Type AValeur) {                  \
    ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) { D.Champ = AValeur; });             \
  }
QV_SETTER_DEVOIR_(ModifierDatePublication, TDateTime, DatePublication)
QV_SETTER_DEVOIR_(ModifierCommentaire, const String&, Commentaire)
QV_SETTER_DEVOIR_(ModifierRamenerSur20, Boolean, RamenerSur20)
QV_SETTER_DEVOIR_(ModifierModificationClient, Boolean, ModificationClient)
QV_SETTER_DEVOIR_(ModifierVerrouillage, Boolean, Verrouille)
#undef QV_SETTER_DEVOIR_

void TServiceDevoir::ModifierFaculatif(Cardinal ANumeroDevoir, Boolean AFacultatif, Boolean AEstBonus) {
  // Both flags are written in one change, so no reader of the table meets the new value of one
  // with the old value of the other.
  ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) {
    D.Facultatif = AFacultatif;
    D.Bonus = AEstBonus;
  });
}

TRef<IResultat> TServiceDevoir::ModifierFacultatifTableau(const TCardinalDynArray& ATableauDevoirs, Boolean AFacultatif,
                                                          Boolean AEstBonus, TypeOptionOperationTableau AOption) {
  // Each test goes through the single-test method, so both forms follow the same rule; AOption
  // governs how the run treats failures.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauDevoirs, AOption,
                          [&](Cardinal N) { ModifierFaculatif(N, AFacultatif, AEstBonus); });
}

TRef<IResultat> TServiceDevoir::ModifierVerrouillageTableau(const TCardinalDynArray& ATableauDevoirs, Boolean AVerrouiller,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauDevoirs, &TServiceDevoir::ModifierVerrouillage, AVerrouiller, AOption);
}

// ANumero is written only when a statistic is created. On an unknown service or an incomplete one
// it keeps its value, so the caller must set it to 0 beforehand to recognise that case.
void TServiceDevoir::CreerRelationProfMetaMatiere(Cardinal ANumeroService, Cardinal& ANumero) {
  TXiService* Services = TableDeBase<TXiService>(BaseXi());
  TypeService S;
  if (!Services->LireArticle(ANumeroService, S)) return;
  const Cardinal MetaMatiere = Services->GetNumeroMetaMatiere(ANumeroService);
  const Cardinal Niveau = RequetesDor<TRequetesServiceNotation>(BaseXi()).GetNumeroNiveauDeService(ANumeroService);
  // A statistic names a teacher, a meta-subject and a level: a service without one of them has none.
  if (S.NumeroProfesseur == 0 || MetaMatiere == 0 || Niveau == 0) return;
  ServiceRecense<IServiceRelationProfMetaMatiere>(ListeProxies())->Creer(S.NumeroProfesseur, MetaMatiere, Niveau, ANumero);
}

Cardinal TServiceDevoir::GetRelationProfMetaMatiere(Cardinal ANumeroDevoir) {
  Cardinal Service = 0;
  // Service is filled by the query even when no statistic is found, which is how the next line
  // tells a missing statistic from a test without a service.
  Cardinal N = RequetesDor<TRequetesServiceNotation>(BaseXi()).GetRelationProfMetaMatiereDeDevoir(ANumeroDevoir, Service);
  // Despite its name the method may write: the statistic is created on first need. Its callers use
  // it inside their transaction, and must still expect 0 when the service lacks a teacher,
  // meta-subject or level.
  if (N == 0 && Service != 0) CreerRelationProfMetaMatiere(Service, N);
  return N;
}

void TServiceDevoir::ModifierCoefficient(Cardinal ANumeroDevoir, Word ACoefficient) {
  // The statistic and the test change together; otherwise the statistic would hold a share
  // weighted by a coefficient the test no longer has.
  DansTransaction(this, [&] {
    const TypeDevoir D = FTable->Lire(ANumeroDevoir);
    // A refused change is silent: the caller gets no error for a locked or unmodifiable test. An
    // equal coefficient also stops here, which spares a useless rewrite of the statistic.
    if (D.Verrouille || !RequetesDor<TRequetesServiceNotation>(BaseXi()).EstDevoirModifiable(ANumeroDevoir) ||
        ACoefficient == D.Coefficient)
      return;
    const bool ADesNotes = !TableDeBase<TXiNoteDEleve>(BaseXi())->GetListeNotesDeDevoir(ANumeroDevoir).empty();
    // Without marks or without an average that is a value, the test has no share to reweight, and
    // only its own coefficient is changed below.
    if (ADesNotes && EstValeurNote(D.Moyenne)) {
      if (const Cardinal Stat = GetRelationProfMetaMatiere(ANumeroDevoir)) {
        TypeRelationProfMetaMatiere R = TableDeBase<TXiRelationProfMetaMatiere>(BaseXi())->Lire(Stat);
        const TypeParts Nouvelles = Parts(D.Moyenne, D.EcartSup, D.EcartInf, ACoefficient);
        // When the total equals this test's old coefficient, the other tests weigh nothing, so the
        // sums can be set outright instead of being corrected by a subtraction and an addition.
        if (R.Coefficients == D.Coefficient) {
          Fixer(R, Nouvelles);
          R.Coefficients = ACoefficient;
        } else {
          Retirer(R, Parts(D.Moyenne, D.EcartSup, D.EcartInf, D.Coefficient));
          Ajouter(R, Nouvelles);
          // The old weight leaves and the new one enters. In plain units, a total of 5 with a
          // coefficient going from 2 to 3 becomes 5 - 2 + 3 = 6.
          R.Coefficients = AdditionnerNotes(EcartNotes(R.Coefficients, D.Coefficient), ACoefficient);
        }
        ServiceRecense<IServiceRelationProfMetaMatiere>(ListeProxies())->Modifier(Stat, R);
      }
    }
    // The average stays as it is: all marks of a test weigh the same, so the test's coefficient
    // matters only in the statistic.
    ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& E) { E.Coefficient = ACoefficient; });
  });
}

void TServiceDevoir::ModifierBareme(Cardinal ANumeroDevoir, Word ABareme) {
  DansTransaction(this, [&] {
    TXiNoteDEleve* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
    FTable->Lire(ANumeroDevoir);
    const TRef<IServiceNoteDEleve> Service = ServiceRecense<IServiceNoteDEleve>(ListeProxies());
    for (const Cardinal N : Notes->GetListeNotesDeDevoir(ANumeroDevoir)) {
      const TypeNote Note = Notes->Lire(N).Note;
      // Marks above the new scale are cut down to it and not rescaled: with a scale lowered to 15,
      // an 18 becomes 15 and a 12 stays 12. A mark that is not a value is left alone. The false
      // postpones the average, which ModifierParametrage recalculates at its end.
      if (EstValeurNote(Note) && ReelDeNote(Note) > ReelDeNote(ABareme)) Service->ModifierValeur(N, ABareme, false);
    }
    ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) { D.Bareme = ABareme; });
  });
}

void TServiceDevoir::ModifierPeriode(Cardinal ANumeroDevoir, Boolean AEstPeriodeNotationPrincipale,
                                     Cardinal ANumeroPeriodeNotation) {
  // A locked test keeps its periods, without an error. Otherwise the period goes to every link of
  // the test, whatever the service; a test without links is unaffected.
  if (FTable->Lire(ANumeroDevoir).Verrouille) return;
  const TRef<IServiceRelationDevoirService> Liens = ServiceRecense<IServiceRelationDevoirService>(ListeProxies());
  for (const Cardinal L : TableDeBase<TXiRelationDevoirService>(BaseXi())->GetListeRelationsDeDevoir(ANumeroDevoir)) {
    if (AEstPeriodeNotationPrincipale)
      Liens->ModifierPeriodePrincipale(L, ANumeroPeriodeNotation);
    else
      Liens->ModifierPeriodeSecondaire(L, ANumeroPeriodeNotation);
  }
}

TRef<IResultat> TServiceDevoir::ModifierPeriodeTableau(const TCardinalDynArray& ATableauDevoirs,
                                                       Boolean AEstPeriodeNotationPrincipale, Cardinal ANumeroPeriodeNotation,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauDevoirs, AOption,
                          [&](Cardinal N) { ModifierPeriode(N, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation); });
}

void TServiceDevoir::ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Word ACoefficient,
                                         Boolean AVerrouille, Boolean AFacultatif, Boolean ABonus,
                                         const String& ACommentaire, Word ABareme, Boolean ARamenerSur20,
                                         TDateTime ADatePublication, const TCardinalDynArray& ATableauServices,
                                         const TCardinalDynArray& ATableauPeriodesNotation1,
                                         const TCardinalDynArray& ATableauPeriodesNotation2) {
  // Must come before the lock is set: ModifierCoefficient ignores a locked test, so locking first
  // would lose the new coefficient.
  ModifierCoefficient(ANumeroDevoir, ACoefficient);
  ModifierVerrouillage(ANumeroDevoir, AVerrouille);
  ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus);
  ModifierCommentaire(ANumeroDevoir, ACommentaire);
  ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20);
  ModifierDate(ANumeroDevoir, ADateDevoir);
  ModifierBareme(ANumeroDevoir, ABareme);
  // Comes after ModifierDate, which may push the publication date forward; the date asked for by
  // the caller is thus the one that remains.
  ModifierDatePublication(ANumeroDevoir, ADatePublication);
  // With this option a link that fails does not stop the others, and the result is not read.
  // Arrays of periods shorter than that of the services are still refused as a whole.
  ServiceRecense<IServiceRelationDevoirService>(ListeProxies())
      ->ModifierPeriodesDuDevoirNumeroPourTableau(ATableauServices, ANumeroDevoir, ATableauPeriodesNotation1,
                                                  ATableauPeriodesNotation2, OOT_ContinuerSiErreur);
  // Needed last because ModifierBareme may have lowered marks without updating the average.
  CalculerMoyenneEtEcartType(ANumeroDevoir);
}

void TServiceDevoir::CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) {
  DansTransaction(this, [&] {
    // Holds the average and gaps already counted in the statistic. Read after the change below, it
    // would equal the new values and the statistic would never move.
    const TypeDevoir Ancien = FTable->Lire(ANumeroDevoir);
    const TRequetesCalculMoyenne& Calcul = RequetesDor<TRequetesCalculMoyenne>(BaseXi());
    TXiNoteDEleve* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
    TypeTableauDeNotes Tableau;
    InitialiserTableauDeNotes(Tableau);
    // Each mark enters with the neutral factor, so all count equally; the test's own coefficient
    // comes in only through Parts.
    for (const Cardinal N : Notes->GetListeNotesDeDevoir(ANumeroDevoir))
      Calcul.AjouterNote(Notes->Lire(N).Note, cFacteurNeutre, false, false, false, Calcul.GetBareme(), false, Tableau);
    TypeNote Moyenne = Calcul.CalculerMoyenne(Tableau, false, cFacteurNeutre, cFacteurNeutre, PasDArrondi);
    TypeNote EcartSup = 0, EcartInf = 0;
    // Gaps are measured from the average, so without one they stay at 0.
    if (EstValeurNote(Moyenne)) Calcul.CalculerEcarts(Tableau, EcartSup, EcartInf, Moyenne, PasDArrondi);
    ModifierDevoir(ANumeroDevoir, [&](TypeDevoir& D) {
      D.Moyenne = Moyenne;
      D.EcartSup = EcartSup;
      D.EcartInf = EcartInf;
    });
    const bool AvantNote = EstValeurNote(Ancien.Moyenne), ApresNote = EstValeurNote(Moyenne);
    // Nothing to carry over: either the test had no share and gains none, or its share is
    // unchanged. The test itself has already been stored above.
    if ((!AvantNote && !ApresNote) ||
        (Ancien.Moyenne == Moyenne && Ancien.EcartSup == EcartSup && Ancien.EcartInf == EcartInf))
      return;
    const Cardinal Stat = GetRelationProfMetaMatiere(ANumeroDevoir);
    if (Stat == 0) return;  // a test with no service counts in no statistic
    TypeRelationProfMetaMatiere R = TableDeBase<TXiRelationProfMetaMatiere>(BaseXi())->Lire(Stat);
    // This method leaves the coefficient alone, so one value serves for both the old and the new
    // share.
    const Word C = Ancien.Coefficient;
    const TypeParts Avant = Parts(Ancien.Moyenne, Ancien.EcartSup, Ancien.EcartInf, C);
    const TypeParts Apres = Parts(Moyenne, EcartSup, EcartInf, C);
    if (!AvantNote) {
      // First average of the test: its share is added and its coefficient joins the total, with
      // nothing to remove.
      Ajouter(R, Apres);
      R.Coefficients = AdditionnerNotes(R.Coefficients, C);
    } else if (!ApresNote) {
      // The test no longer has an average, so its share and its weight both leave. If it was the
      // only weight, the sums are put to exactly zero, with no remainder from a subtraction.
      if (R.Coefficients == C) {
        Fixer(R, {0, 0, 0});
        R.Coefficients = 0;
      } else {
        Retirer(R, Avant);
        R.Coefficients = EcartNotes(R.Coefficients, C);
      }
    } else if (R.Coefficients == C) {
      Fixer(R, Apres);
    } else {
      // The weight is unchanged, so only the sums move. In plain units, with coefficient 2, an
      // average going from 12 to 14 and a sum of 54, the result is 54 - 24 + 28 = 58.
      Retirer(R, Avant);
      Ajouter(R, Apres);
    }
    ServiceRecense<IServiceRelationProfMetaMatiere>(ListeProxies())->Modifier(Stat, R);
  });
}

void TServiceDevoir::Supprimer(Cardinal ANumeroDevoir) {
  TXi_::VerifierArticle(FTable, ANumeroDevoir, false);
  DansTransaction(this, [&] {
    // Links go first because their removal still reads the test and its marks: it erases the marks
    // of the linked class and recalculates the average. The test itself must therefore be erased
    // last.
    const TRef<IServiceRelationDevoirService> Liens = ServiceRecense<IServiceRelationDevoirService>(ListeProxies());
    for (const Cardinal L : TableDeBase<TXiRelationDevoirService>(BaseXi())->GetListeRelationsDeDevoir(ANumeroDevoir))
      Liens->Supprimer(L);
    const TRef<IServiceNoteDEleve> Notes = ServiceRecense<IServiceNoteDEleve>(ListeProxies());
    // Listed only now, so that marks already erased with the links are not met again. The average
    // is not updated for each one, as the test is about to go.
    for (const Cardinal N : TableDeBase<TXiNoteDEleve>(BaseXi())->GetListeNotesDeDevoir(ANumeroDevoir))
      Notes->Supprimer(N, false);
    FTable->Supprimer(ANumeroDevoir);
  });
}

TRef<IResultat> TServiceDevoir::SupprimerTableau(const TCardinalDynArray& ATableauDevoirs, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauDevoirs, AOption, [this](Cardinal N) { Supprimer(N); });
}

// --- Marks

TServiceNoteDEleve::TServiceNoteDEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceNoteDEleve)) {}

void TServiceNoteDEleve::Creer(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, Boolean AMAJDevoir,
                               Cardinal& ANumeroCree) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiDevoir>(BaseXi(), ANumeroDevoir, false);
  Cardinal Cree = 0;
  // A level of its own only around the mark and its test's average: a mark alone is one change.
  DansTransaction(this, AMAJDevoir, [&] {
    Cree = CreerArticleVide(FTable, [&](TypeNoteDEleve& N) {
      N.Note = ANote;
      N.NumeroEleve = ANumeroEleve;
      N.NumeroDevoir = ANumeroDevoir;
    });
    // Runs after the mark is in the table, because the calculation rereads the test's marks from
    // there and would otherwise miss it.
    if (Cree != 0 && AMAJDevoir) ServiceRecense<IServiceDevoir>(ListeProxies())->CalculerMoyenneEtEcartType(ANumeroDevoir);
  });
  ANumeroCree = Cree;
}

void TServiceNoteDEleve::ModifierValeur(Cardinal ANumeroNoteDEleve, Word ANote, Boolean AMAJDevoir) {
  // With AMAJDevoir false the caller takes charge of the average, as ModifierBareme does when it
  // changes several marks in a row.
  DansTransaction(this, AMAJDevoir, [&] {
    TypeNoteDEleve N = FTable->Lire(ANumeroNoteDEleve);
    N.Note = ANote;
    FTable->Modifier(ANumeroNoteDEleve, N);
    if (AMAJDevoir) ServiceRecense<IServiceDevoir>(ListeProxies())->CalculerMoyenneEtEcartType(N.NumeroDevoir);
  });
}

void TServiceNoteDEleve::Supprimer(Cardinal ANumeroNoteDEleve, Boolean AAvecMAJDevoir) {
  TXi_::VerifierArticle(FTable, ANumeroNoteDEleve, false);
  // Without its test's average, the mark alone is one change, in the caller's level.
  if (!AAvecMAJDevoir) {
    FTable->Supprimer(ANumeroNoteDEleve);
    return;
  }
  DansTransaction(this, [&] {
    // The test's number is copied out before the deletion, since the record that holds it is gone
    // afterwards.
    const Cardinal Devoir = FTable->GetArticle(ANumeroNoteDEleve, gaException)->FContenu.NumeroDevoir;
    FTable->Supprimer(ANumeroNoteDEleve);
    ServiceRecense<IServiceDevoir>(ListeProxies())->CalculerMoyenneEtEcartType(Devoir);
  });
}

// --- Links of tests and services

TServiceRelationDevoirService::TServiceRelationDevoirService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationDevoirService)) {}

void TServiceRelationDevoirService::AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                                            Cardinal ANumeroPeriodeNotationPrincipale,
                                                            Cardinal ANumeroPeriodeNotationSecondaire, Cardinal& ANumeroCree) {
  // All references are checked before the link is created. The main period is required, while the
  // secondary may be 0, meaning none.
  VerifierReference<TXiDevoir>(BaseXi(), ANumeroDevoir, false);
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotationPrincipale, false);
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotationSecondaire, true);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationDevoirService& R) {
    R.NumeroDevoir = ANumeroDevoir;
    R.NumeroService = ANumeroService;
    R.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotationPrincipale;
    R.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotationSecondaire;
  });
}

void TServiceRelationDevoirService::Modifier(Cardinal ANumeroRelationDevoirService,
                                             const TypeRelationDevoirService& ARelationDevoirService) {
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationDevoirService, ARelationDevoirService);
}

void TServiceRelationDevoirService::ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService,
                                                              Cardinal ANumeroPeriodeNotation) {
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, false);
  ModifierArticleExistant(FTable, ANumeroRelationDevoirService, [&](TypeRelationDevoirService& R) {
    R.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
    // The two periods of a link must differ, and the main one wins: on a link with 3 and 7,
    // choosing 7 as main gives 7 and 0.
    if (R.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation) R.NumeroPeriodeNotationSecondaire = 0;
  });
}

void TServiceRelationDevoirService::ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService,
                                                              Cardinal ANumeroPeriodeNotation) {
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, true);
  TypeRelationDevoirService R = FTable->Lire(ANumeroRelationDevoirService);
  // A secondary period equal to the main one is ignored without an error, and the previous
  // secondary stays. Passing 0 clears it.
  if (R.NumeroPeriodeNotationPrincipale == ANumeroPeriodeNotation) return;
  R.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
  FTable->Modifier(ANumeroRelationDevoirService, R);
}

void TServiceRelationDevoirService::ModifierService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) {
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  ModifierArticleExistant(FTable, ANumeroRelationDevoirService,
                          [&](TypeRelationDevoirService& R) { R.NumeroService = ANumeroService; });
}

TRef<IResultat> TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(
    const TCardinalDynArray& ATableauServices, Cardinal ANumeroDevoir, const TCardinalDynArray& ATableauPeriodesNotation1,
    const TCardinalDynArray& ATableauPeriodesNotation2, TypeOptionOperationTableau AOption) {
  if (ATableauPeriodesNotation1.size() < ATableauServices.size() ||
      ATableauPeriodesNotation2.size() < ATableauServices.size())
    LeverModificationImpossible(FTable);
  // The links found, each with its position; a failure is counted on the link.
  TCardinalDynArray Liens;
  // The operation hands its function only a link number, so this map leads back to the entry of
  // the period arrays.
  std::map<Cardinal, size_t> Positions;
  // A service without a link to the test is skipped, and a repeated one counts once, with its
  // first position. Services 10, 11, 10 with links 40, 0, 40 give the single link 40 at position
  // 0.
  for (size_t I = 0; I < ATableauServices.size(); ++I)
    if (const Cardinal L = FTable->GetNumeroRelation(ANumeroDevoir, ATableauServices[I]); L != 0 && Positions.emplace(L, I).second)
      Liens.push_back(L);
  return OperationTableau(
      this, FTable, TGenreOperationTableau::Modification, Liens, AOption,
      [&](Cardinal L) {
        const size_t I = Positions.at(L);
        // The main period must be set first. To swap 3 and 7, main 7 gives 7 and 0, then secondary
        // 3 gives 7 and 3. In reverse order, secondary 3 would be ignored as equal to the main
        // one, and the link would end with 7 and 0.
        ModifierPeriodePrincipale(L, ATableauPeriodesNotation1[I]);
        ModifierPeriodeSecondaire(L, ATableauPeriodesNotation2[I]);
      },
      false);
}

void TServiceRelationDevoirService::Detruire(Cardinal ANumeroRelationDevoirService) {
  // Removes the link alone; unlike Supprimer, it touches neither the marks nor the average.
  SupprimerArticleVerifie(FTable, ANumeroRelationDevoirService);
}

void TServiceRelationDevoirService::Supprimer(Cardinal ANumeroRelationDevoirService) {
  TXi_::VerifierArticle(FTable, ANumeroRelationDevoirService, false);
  DansTransaction(this, [&] {
    const TypeRelationDevoirService R = FTable->Lire(ANumeroRelationDevoirService);
    TypeService S;
    TypeDevoir D;
    // Marks are erased only if the service still exists and has a class and the test can be read;
    // otherwise just the link goes.
    if (TableDeBase<TXiService>(BaseXi())->LireArticle(R.NumeroService, S) && S.NumeroClasse != 0 &&
        TableDeBase<TXiDevoir>(BaseXi())->LireArticle(R.NumeroDevoir, D)) {
      // The class is looked up at the test's date, not today's: a student who has since moved
      // still loses the mark with the class in which the test was taken. Marks of students from
      // other classes stay.
      const TRequetesEleveVlt& Eleves = RequetesDor<TRequetesEleveVlt>(BaseXi());
      TXiNoteDEleve* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
      const TRef<IServiceNoteDEleve> ServiceNotes = ServiceRecense<IServiceNoteDEleve>(ListeProxies());
      // Each mark's student read in place.
      for (const Cardinal N : Notes->GetListeNotesDeDevoir(R.NumeroDevoir))
        if (Eleves.GetClasseDeLEleveALaDate(Notes->GetArticle(N, gaException)->FContenu.NumeroEleve, D.DateDevoir) ==
            S.NumeroClasse)
          ServiceNotes->Supprimer(N, false);
      // One calculation covers all the erased marks, each removed with false. It also corrects the
      // statistic for the marks that remain.
      ServiceRecense<IServiceDevoir>(ListeProxies())->CalculerMoyenneEtEcartType(R.NumeroDevoir);
    }
    FTable->Supprimer(ANumeroRelationDevoirService);
  });
}

TRef<IResultat> TServiceRelationDevoirService::SupprimerTableau(const TCardinalDynArray& ATableauRelationsDevoirService,
                                                                TypeOptionOperationTableau AOption) {
  // Each link goes through Supprimer, so the marks of its class leave with it, as for a single
  // deletion.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsDevoirService, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceDevoir)
QV_SERVICE_LOCAL(TServiceNoteDEleve)
QV_SERVICE_LOCAL(TServiceRelationDevoirService)

}  // namespace qv
