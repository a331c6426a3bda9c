/*
 * Creates, edits and deletes grading periods and their links to classes and levels, reaching other
 * tables' records through the services found in the proxy list. Creating a period writes its
 * record first, then walks the services and classes to add a setting or link where there is none.
 * Deleting one goes the other way: dependants first, the period last, in one transaction. Array
 * forms call the single-record forms, so a rule put in a single form holds for its array form too.
 * Free functions work out a new setting's activity from the class closures and the parent service.
 */
#include "school/services/assessment/ServicesPeriodesNotation.h"

#include "core/base/DateHeure.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/services/assessment/ServiceSessionConseil.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "services/ServicesBase.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePeriodeNotation, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationClasse, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationNiveauPeriodeNotation, TServicesBaseTransactionnel)

// ---- the routines of the periods' settings

bool EstPeriodeClotureePourService(TBaseXi* ABase, Cardinal APeriode, Cardinal AService) {
  // A service with a class is judged by that class alone, even if it also has a group. Otherwise
  // one closed class among the child services is enough: with children in classes 3 and 5 and only
  // 5 closed, the result is true.
  const TXiService* Services = TableDeBase<TXiService>(ABase);
  const TXiRelationPeriodeNotationClasse* Liens = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const auto Cloturee = [&](Cardinal AClasse) {
    return Liens->EstNoteCloturee(APeriode, AClasse) || Liens->EstAppCloturee(APeriode, AClasse);
  };
  TypeService S;
  // An unknown service is reported as not closed instead of raising, so a caller that needs it to
  // exist must check that itself.
  if (!Services->LireArticle(AService, S)) return false;
  if (S.NumeroClasse != 0) return Cloturee(S.NumeroClasse);
  if (S.NumeroGroupe == 0) return false;
  // A child that cannot be read or has no class is passed over, and a group service without
  // children ends at false.
  for (const Cardinal F : Services->GetListeServicesFils(AService)) {
    TypeService Fils;
    if (Services->LireArticle(F, Fils) && Fils.NumeroClasse != 0 && Cloturee(Fils.NumeroClasse)) return true;
  }
  return false;
}

namespace {

// The parent service's setting for the period; false without one.
bool LireRelationDuServicePere(TBaseXi* ABase, Cardinal AService, Cardinal APeriode,
                               TypeRelationPeriodeNotationService& ARelation) {
  // Goes from the service to its parent's number, then to that parent's setting for the period.
  // ARelation is usable only when the result is true.
  const Cardinal Pere = TableDeBase<TXiService>(ABase)->GetNumeroServicePere(AService);
  const TXiRelationPeriodeNotationService* Liens = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  const Cardinal N = Liens->GetNumeroRelationDeService(APeriode, Pere);
  return N != 0 && Liens->LireArticle(N, ARelation);
}

}  // namespace

bool GetPeriodeActiveDuServicePere(TBaseXi* ABase, Cardinal AService, Cardinal APeriode) {
  // The default lies in the operator: when nothing could be read, || gives true without looking at
  // R. With && a sub-service would become inactive just because its parent has no setting.
  TypeRelationPeriodeNotationService R;
  return !LireRelationDuServicePere(ABase, AService, APeriode, R) || R.PeriodeActive;
}

bool GetUniquementNotesSupA10DuServicePere(TBaseXi* ABase, Cardinal AService, Cardinal APeriode) {
  TypeRelationPeriodeNotationService R;
  return LireRelationDuServicePere(ABase, AService, APeriode, R) && R.UniquementNotesSupA10;
}

void CreerRelationPeriodeNotationServiceSiAbsente(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                  Cardinal APeriode, Cardinal AService) {
  TypeService S;
  TableDeBase<TXiService>(ABase)->LireArticleExistant(AService, S);
  if (S.NumeroClasse != 0 && S.NumeroGroupe != 0) return;
  const bool Cloturee = EstPeriodeClotureePourService(ABase, APeriode, AService);
  // An existing setting is left as it is, so the function can be run over whole lists and repeated
  // without adding rows.
  if (TableDeBase<TXiRelationPeriodeNotationService>(ABase)->GetNumeroRelation(APeriode, AService) != 0) return;
  const TRef<IServiceRelationPeriodeNotationService> Liens = ServiceRecense<IServiceRelationPeriodeNotationService>(AListe);
  Cardinal Lien = 0;
  // The row has to be made first: the setters below address it by the number returned in Lien.
  Liens->Creer(APeriode, AService, Lien);
  if (S.GenreService == GS_Matiere) {
    Liens->ModifierPeriodeActive(Lien, !Cloturee);
  } else {
    // Both conditions must hold: an open period with an active parent gives active, an open period
    // with an inactive parent gives inactive, and a closed period gives inactive without reading
    // the parent.
    Liens->ModifierPeriodeActive(Lien, !Cloturee && GetPeriodeActiveDuServicePere(ABase, AService, APeriode));
    Liens->ModifierUniquementNotesSupA10(Lien, GetUniquementNotesSupA10DuServicePere(ABase, AService, APeriode));
  }
}

// ---- TServicePeriodeNotation

TServicePeriodeNotation::TServicePeriodeNotation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePeriodeNotation)) {}

void TServicePeriodeNotation::Creer(const String& ALibelle, const String& AAbreviation, TypeGenreNotation AGenreNotation,
                                    TypeNotationTrimestrielle ANotationTrimestrielle,
                                    TypeNotationSemestrielle ANotationSemestrielle, Boolean AModifiable,
                                    Cardinal& ANumeroCree) {
  // Value-initialised, so the trimester or semester that is not copied below keeps its initial
  // value, as do the dates.
  TypePeriodeNotation P{};
  P.Libelle = ALibelle;
  P.Abreviation = AAbreviation;
  P.InfosPeriodeNotation.GenreNotation = AGenreNotation;
  if (AGenreNotation == Trimestrielle) P.InfosPeriodeNotation.NotationTrimestrielle = ANotationTrimestrielle;
  if (AGenreNotation == Semestrielle) P.InfosPeriodeNotation.NotationSemestrielle = ANotationSemestrielle;
  P.Modifiable = AModifiable;
  // The record must exist before the loops, since the settings and links refer to it by number and
  // their creation checks that reference.
  const Cardinal Periode = CreerArticleSurModele(FTable, P);
  // The filter accepts every service. A sub-service reads its parent's setting as it stands at
  // that moment, so the order of the list matters: a parent without a setting yet counts as active
  // and not restricted to marks above 10.
  for (const Cardinal S : NumerosArticlesTels(*TableDeBase<TXiService>(BaseXi()), [](const TypeService&) { return true; }))
    CreerRelationPeriodeNotationServiceSiAbsente(ListeProxies(), BaseXi(), Periode, S);
  const TXiRelationPeriodeNotationClasse* Liens = TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi());
  const TRef<IServiceRelationPeriodeNotationClasse> ServiceLiens =
      ServiceRecense<IServiceRelationPeriodeNotationClasse>(ListeProxies());
  for (const Cardinal C : NumerosArticlesTels(*TableDeBase<TXiClasse>(BaseXi()), [](const TypeClasse&) { return true; })) {
    Cardinal Lien = 0;
    // The lookup takes the class first and the period second, while Creer takes the period first.
    // All are Cardinal, so a swap would still compile.
    if (Liens->GetNumeroRelation(C, Periode) == 0) ServiceLiens->Creer(Periode, C, Lien);
  }
  // Set last, so the caller's variable is untouched if a step above raises.
  ANumeroCree = Periode;
}

void TServicePeriodeNotation::Modifier(Cardinal ANumeroPeriodeNotation, const TypePeriodeNotation& APeriodeNotation) {
  ModifierSurModeleGardantIdent(FTable, ANumeroPeriodeNotation, APeriodeNotation);
}

void TServicePeriodeNotation::ModifierLibelle(Cardinal ANumeroPeriodeNotation, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroPeriodeNotation, &TypePeriodeNotation::Libelle, ALibelle);
}

void TServicePeriodeNotation::ModifierAbreviation(Cardinal ANumeroPeriodeNotation, const String& AAbreviation) {
  ModifierChampVerifie(FTable, ANumeroPeriodeNotation, &TypePeriodeNotation::Abreviation, AAbreviation);
}

// Writes the period's record alone. The publication date a class link copied from the old start at
// its creation is not recomputed here.
void TServicePeriodeNotation::ModifierDateDebut(Cardinal ANumeroPeriodeNotation, TDateTime ADate) {
  ModifierArticleExistant(FTable, ANumeroPeriodeNotation, [&](TypePeriodeNotation& P) { P.DateDebut = ADate; });
}

void TServicePeriodeNotation::ModifierDateFin(Cardinal ANumeroPeriodeNotation, TDateTime ADate) {
  ModifierArticleExistant(FTable, ANumeroPeriodeNotation, [&](TypePeriodeNotation& P) { P.DateFin = ADate; });
}

void TServicePeriodeNotation::Supprimer(Cardinal ANumeroPeriodeNotation) {
  const Cardinal P = ANumeroPeriodeNotation;
  // Checked before the transaction opens, so a refused period leaves its dependants untouched.
  TServicesBase::VerifierArticleSupprimable(FTable, P);
  TBaseXi* B = BaseXi();
  TListeProxiesServicesInvocables* L = ListeProxies();
  // One transaction spans all the steps, and the array calls use OOT_AnnulerSiErreur, so a
  // dependant that cannot be deleted also undoes the steps before it.
  DansTransaction(this, [&] {
    ServiceRecense<IServiceAppreciation>(L)->SupprimerTableau(
        TableDeBase<TXiAppreciation>(B)->GetListeAppreciationsDePeriode(P), OOT_AnnulerSiErreur);
    const TRef<IServiceRelationDevoirService> Devoirs = ServiceRecense<IServiceRelationDevoirService>(L);
    const TXiRelationDevoirService* LiensDevoirs = TableDeBase<TXiRelationDevoirService>(B);
    // Rows with P as principal period are deleted, and this must run before the secondary pass. Of
    // three rows (P, none), (P, P) and (other, P), the first two go here and the third is left for
    // the next loop.
    Devoirs->SupprimerTableau(NumerosArticlesTels(*LiensDevoirs, [&](const TypeRelationDevoirService& R) {
                                return R.NumeroPeriodeNotationPrincipale == P;
                              }),
                              OOT_AnnulerSiErreur);
    // Listed after the deletion above, so these rows have another principal period; they survive
    // with their secondary period reset to 0.
    for (const Cardinal R : NumerosArticlesTels(*LiensDevoirs, [&](const TypeRelationDevoirService& R) {
           return R.NumeroPeriodeNotationSecondaire == P;
         }))
      Devoirs->ModifierPeriodeSecondaire(R, 0);
    // Each setting's deletion runs its own cascade, which takes the students' bonuses and credits
    // attached to it.
    ServiceRecense<IServiceRelationPeriodeNotationService>(L)->SupprimerTableau(
        TableDeBase<TXiRelationPeriodeNotationService>(B)->GetListeRelationsDePeriode(P), OOT_AnnulerSiErreur);
    const TRef<IServiceRelationPeriodeNotationClasse> Classes = ServiceRecense<IServiceRelationPeriodeNotationClasse>(L);
    for (const Cardinal R : TableDeBase<TXiRelationPeriodeNotationClasse>(B)->GetListeRelationsDePeriode(P))
      Classes->Supprimer(R);
    const TRef<IServiceJeuCoefficient> Jeux = ServiceRecense<IServiceJeuCoefficient>(L);
    for (const Cardinal J : TableDeBase<TXiJeuCoefficient>(B)->GetListeJeuxDePeriode(P)) Jeux->Supprimer(J);
    const TRef<IServiceRelationNiveauPeriodeNotation> Niveaux = ServiceRecense<IServiceRelationNiveauPeriodeNotation>(L);
    for (const Cardinal R : TableDeBase<TXiRelationNiveauPeriodeNotation>(B)->GetListeRelationsDePeriode(P))
      Niveaux->Supprimer(R);
    const TRef<IServiceCoefficientGeneral> Coefficients = ServiceRecense<IServiceCoefficientGeneral>(L);
    // Inside the filter C is the record; in the loop body it is the record's number.
    for (const Cardinal C : NumerosArticlesTels(*TableDeBase<TXiCoefficientGeneral>(B), [&](const TypeCoefficientGeneral& C) {
           return C.NumeroPeriodeNotation == P;
         }))
      Coefficients->Supprimer(C);
    ServiceRecense<IServiceRelationEleveJeuCoefficient>(L)->SupprimerTableau(
        TableDeBase<TXiRelationEleveJeuCoefficient>(B)->GetListeRelationsDePeriode(P), OOT_AnnulerSiErreur);
    ServiceRecense<IServiceRelationPeriodeNotationEleve>(L)->SupprimerTableau(
        TableDeBase<TXiRelationPeriodeNotationEleve>(B)->GetListeRelationsDePeriode(P), OOT_AnnulerSiErreur);
    const TCardinalDynArray Sessions = TableDeBase<TXiSessionConseil>(B)->GetListeSessionsDePeriodeNotation(P);
    // Council sessions are kept and moved. The annual period is built in, so the check at the top
    // stops it from being the one deleted and the target stays valid. With no session the lookup
    // of that period is skipped too.
    if (!Sessions.empty())
      ServiceRecense<IServiceSessionConseil>(L)->ModifierPeriodeNotationTableau(
          Sessions, FTable->GetNumeroPeriodePredefinie(pnAnnuelle), OOT_AnnulerSiErreur);
    // Last, so that the rows handled above never refer to a period already gone.
    FTable->Supprimer(P);
  });
}

// ---- TServiceRelationPeriodeNotationClasse

TServiceRelationPeriodeNotationClasse::TServiceRelationPeriodeNotationClasse(TListeProxiesServicesInvocables* AListeProxies,
                                                                             TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationPeriodeNotationClasse)) {}

void TServiceRelationPeriodeNotationClasse::CreerSurModele(const TypeRelationPeriodeNotationClasse& ARelation,
                                                           Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelation);
}

void TServiceRelationPeriodeNotationClasse::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                                  Cardinal& ANumeroCree) {
  // The last argument says whether 0 is accepted: yes for the period, no for the class.
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, true);
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  const TXiPeriodeNotation* Periodes = TableDeBase<TXiPeriodeNotation>(BaseXi());
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationPeriodeNotationClasse& R) {
    R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    R.NumeroClasse = ANumeroClasse;
    // Leaves the lambda, not Creer: the link is still created, with its class but without dates
    // taken from a period.
    if (ANumeroPeriodeNotation == 0) return;
    if (Periodes->EstPeriodePredefinie(ANumeroPeriodeNotation))
      R.DateClotureVS = Periodes->GetDateFinOfficielle(ANumeroPeriodeNotation);
    // These are copies. For a period from 1 September to 30 November, DatePublicationReleve
    // becomes 1 September and DatePublicationBulletin 30 November, and each can then be changed on
    // the link alone.
    R.DatePublicationReleve = Periodes->GetDateDebut(ANumeroPeriodeNotation);
    R.DatePublicationBulletin = Periodes->GetDateFin(ANumeroPeriodeNotation);
  });
}

// The pointer to member picks the field, so one body serves all the generated setters below.
// TValeur must be exactly the field's type, otherwise the member pointer does not convert and the
// use fails to compile.
template <class TValeur>
void TServiceRelationPeriodeNotationClasse::ModifierChamp(Cardinal ANumero,
                                                          TValeur TypeRelationPeriodeNotationClasse::*AChamp,
                                                          const TValeur& AValeur) {
  ModifierArticleExistant(FTable, ANumero, [&](TypeRelationPeriodeNotationClasse& R) { R.*AChamp = AValeur; });
}

#define QV_SETTER_RELATION_CLASSE_(Operation, Type, Champ)                               \
  void TServiceRelationPeriodeNotationClasse::Operation(Cardinal ANumero, Type AValeur) { \
    ModifierChamp<Type>(ANumero, &TypeRelationPeriodeNotationClasse::Champ, AValeur);    \
  }
// None of these setters looks at the closure flags: a closed link still accepts a new coefficient
// or date, and reopening it is just writing false. ModifierBulletin, which does test them, is
// written out separately.
QV_SETTER_RELATION_CLASSE_(ModifierCoefficient, Word, Coefficient)
QV_SETTER_RELATION_CLASSE_(ModifierArrondi, TypeArrondi, Arrondi)
QV_SETTER_RELATION_CLASSE_(ModifierNoteCloture, Boolean, NoteCloturee)
QV_SETTER_RELATION_CLASSE_(ModifierApprCloture, Boolean, AppCloturee)
QV_SETTER_RELATION_CLASSE_(ModifierB2ICloture, Boolean, B2ICloture)
QV_SETTER_RELATION_CLASSE_(ModifierDateClotureVS, TDateTime, DateClotureVS)
QV_SETTER_RELATION_CLASSE_(ModifierDateBulletin, TDateTime, DatePublicationBulletin)
QV_SETTER_RELATION_CLASSE_(ModifierPublierBulletin, Boolean, BulletinPublie)
QV_SETTER_RELATION_CLASSE_(ModifierDateReleve, TDateTime, DatePublicationReleve)
QV_SETTER_RELATION_CLASSE_(ModifierPublierReleve, Boolean, RelevePublie)
#undef QV_SETTER_RELATION_CLASSE_

void TServiceRelationPeriodeNotationClasse::ModifierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse,
                                                             Cardinal ANumeroBulletin) {
  VerifierReference<TXiBulletin>(BaseXi(), ANumeroBulletin, false);
  TypeRelationPeriodeNotationClasse R;
  FTable->LireArticleExistant(ANumeroRelationPeriodeNotationClasse, R);
  // A silent return, not an exception: in ModifierBulletinDuTableau a closed link is no error and
  // the others still get the new report card. Either closure alone is enough.
  if (R.NoteCloturee || R.AppCloturee) return;
  R.NumeroBulletin = ANumeroBulletin;
  FTable->Modifier(ANumeroRelationPeriodeNotationClasse, R);
}

// Hands the single-link method to the shared array helper, so its rules, such as the closure test
// of ModifierBulletin, apply to each element without being repeated here.
#define QV_TABLEAU_RELATION_CLASSE_(Operation, Type, Unitaire)                                                     \
  TRef<IResultat> TServiceRelationPeriodeNotationClasse::Operation(const TCardinalDynArray& ATableauRelations,     \
                                                                   Type AValeur, TypeOptionOperationTableau AOption) { \
    return ModifierTableauPar(this, FTable, ATableauRelations, &TServiceRelationPeriodeNotationClasse::Unitaire,   \
                              AValeur, AOption);                                                                   \
  }
QV_TABLEAU_RELATION_CLASSE_(ModifierNoteClotureDuTableau, Boolean, ModifierNoteCloture)
QV_TABLEAU_RELATION_CLASSE_(ModifierApprClotureDuTableau, Boolean, ModifierApprCloture)
QV_TABLEAU_RELATION_CLASSE_(ModifierB2IClotureDuTableau, Boolean, ModifierB2ICloture)
QV_TABLEAU_RELATION_CLASSE_(ModifierBulletinDuTableau, Cardinal, ModifierBulletin)
QV_TABLEAU_RELATION_CLASSE_(ModifierDateClotureVSDuTableau, TDateTime, ModifierDateClotureVS)
#undef QV_TABLEAU_RELATION_CLASSE_

TRef<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) {
  // The value differs from link to link, so the fixed-value helper used above does not fit; the
  // lambda reads each link for its own council date.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption, [&](Cardinal N) {
    TypeRelationPeriodeNotationClasse R;
    FTable->LireArticleExistant(N, R);
    // A date of 0 stands for no council date; copying it would wipe the closing date.
    if (R.DateConseilSaisie > 0) ModifierDateClotureVS(N, R.DateConseilSaisie);
  });
}

// A plain loop over the single-link method: with five numbers and a failure on the third, the
// exception leaves the loop and the last two are not tried.
#define QV_TABLEAU_SANS_RESULTAT_(Operation, Type, Unitaire)                                                        \
  void TServiceRelationPeriodeNotationClasse::Operation(const TCardinalDynArray& ATableauRelations, Type AValeur,    \
                                                        TypeOptionOperationTableau) {                               \
    for (const Cardinal N : ATableauRelations) Unitaire(N, AValeur);                                                 \
  }
QV_TABLEAU_SANS_RESULTAT_(ModifierTableauDatePublicationBulletin, TDateTime, ModifierDateBulletin)
QV_TABLEAU_SANS_RESULTAT_(ModifierTableauPublierBulletin, Boolean, ModifierPublierBulletin)
QV_TABLEAU_SANS_RESULTAT_(ModifierTableauDatePublicationReleve, TDateTime, ModifierDateReleve)
QV_TABLEAU_SANS_RESULTAT_(ModifierTableauPublierReleve, Boolean, ModifierPublierReleve)
#undef QV_TABLEAU_SANS_RESULTAT_

void TServiceRelationPeriodeNotationClasse::ModifierDateConseilClasse(Cardinal ANumeroClasse, TDateTime ADateConseil,
                                                                      Cardinal ANumeroPeriodeNotation,
                                                                      Boolean ADateClotureVS) {
  DansTransaction(this, [&] {
    // Done before the link is looked up, so a class that cannot be modified raises even when it
    // has no link for the period.
    TServicesBase::VerifierArticleModifiable(TableDeBase<TXiClasse>(BaseXi()), ANumeroClasse);
    const Cardinal N = FTable->GetNumeroRelation(ANumeroClasse, ANumeroPeriodeNotation);
    if (N == 0) return;
    ModifierArticleExistant(FTable, N, [&](TypeRelationPeriodeNotationClasse& R) {
      // The test needs the old council date, so it must stand before the assignment that replaces
      // it. DateOf drops the time: a closing date of 45000.75 matches a council on 45000 and
      // follows it, while 45003 stays. Two dates at 0 also match, so a link that had neither
      // receives the new date in both fields.
      if (ADateClotureVS && DateOf(R.DateClotureVS) == R.DateConseilSaisie) R.DateClotureVS = ADateConseil;
      R.DateConseilSaisie = ADateConseil;
    });
  });
}

void TServiceRelationPeriodeNotationClasse::Supprimer(Cardinal ANumeroRelationPeriodeNotationClasse) {
  // The number is checked before the table is touched; only the link's own row is deleted here.
  TXi_::VerifierArticle(FTable, ANumeroRelationPeriodeNotationClasse, false);
  FTable->Supprimer(ANumeroRelationPeriodeNotationClasse);
}

// ---- TServiceRelationNiveauPeriodeNotation

TServiceRelationNiveauPeriodeNotation::TServiceRelationNiveauPeriodeNotation(TListeProxiesServicesInvocables* AListeProxies,
                                                                             TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationNiveauPeriodeNotation)) {}

void TServiceRelationNiveauPeriodeNotation::CreerSurModele(const TypeRelationNiveauPeriodeNotation& ARelation,
                                                           Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelation);
}

void TServiceRelationNiveauPeriodeNotation::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau,
                                                  Cardinal& ANumeroCree) {
  // Each number is paired with the field that receives it. Both are Cardinal, so crossing the two
  // pairs' numbers would still compile and link the wrong records.
  ANumeroCree = CreerLienVerifie<TXiPeriodeNotation, TXiNiveau>(BaseXi(), FTable,
                                                               &TypeRelationNiveauPeriodeNotation::NumeroPeriodeNotation,
                                                               ANumeroPeriodeNotation,
                                                               &TypeRelationNiveauPeriodeNotation::NumeroNiveau, ANumeroNiveau);
}

// Also reached, one link at a time, from the deletion of a period.
void TServiceRelationNiveauPeriodeNotation::Supprimer(Cardinal ANumeroRelationNiveauPeriodeNotation) {
  SupprimerArticleVerifie(FTable, ANumeroRelationNiveauPeriodeNotation);
}

QV_SERVICE_LOCAL(TServicePeriodeNotation)
QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationClasse)
QV_SERVICE_LOCAL(TServiceRelationNiveauPeriodeNotation)

}  // namespace qv
