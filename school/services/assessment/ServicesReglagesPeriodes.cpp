/*
 * Keeps each teaching service's settings per grading period, the students' bonuses under those
 * settings, and the students' mentions per period. Most methods check references and write one
 * record; the involved path is InverserActivitePeriode. It flips one setting, lets
 * AppliquerActivite carry the new state to periods of other kinds, repeats this for the
 * sub-services, and after a deactivation has VerifierRattachements cut attachments left without a
 * common active period. These steps read the state back from the table, so a setting must be
 * written before it is propagated.
 */
#include "school/services/assessment/ServicesReglagesPeriodes.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/RequetesEvaluation.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "services/ServicesBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationService, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEleveService, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationEleve, TServicesBaseTransactionnel)

namespace {

bool EstGenreTrimestreOuSemestre(TypeGenreNotation AGenre) {
  return AGenre == Trimestrielle || AGenre == Semestrielle;
}

// AGenres is a bit set in which bit n stands for the kind of ordinal n. With the value 5 (bits 0
// and 2), ordinal 2 gives 5 >> 2 = 1, so true; ordinal 1 gives 5 >> 1 = 2, whose low bit is 0, so
// false.
bool Contient(TypeGenresNotation AGenres, TypeGenreNotation AGenre) {
  return (AGenres >> static_cast<unsigned>(AGenre)) & 1u;
}

// The built-in periods of a class's kind: the three trimesters, the two semesters or the year.
std::vector<TypeGenrePeriodeNotation> PeriodesPredefiniesDuGenre(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case Trimestrielle: return {pnTrimestre1, pnTrimestre2, pnTrimestre3};
    case Semestrielle: return {pnSemestre1, pnSemestre2};
    case Annuelle: return {pnAnnuelle};
    // Other kinds, Multiple included, give an empty list, so the caller's loop over built-in
    // periods has nothing to try.
    default: return {};
  }
}

}  // namespace

// ---- TServiceRelationPeriodeNotationService

TServiceRelationPeriodeNotationService::TServiceRelationPeriodeNotationService(TListeProxiesServicesInvocables* AListeProxies,
                                                                               TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationPeriodeNotationService)) {}

void TServiceRelationPeriodeNotationService::CreerSurModele(const TypeRelationPeriodeNotationService& ARelation,
                                                            Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelation);
}

void TServiceRelationPeriodeNotationService::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                                   Cardinal& ANumeroCree) {
  // 0 is accepted as the period; any other number has to exist.
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, true);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    R.NumeroService = ANumeroService;
  });
}

void TServiceRelationPeriodeNotationService::Modifier(Cardinal ANumero, const TypeRelationPeriodeNotationService& ARelation) {
  ModifierSurModeleGardantIdent(FTable, ANumero, ARelation);
}

// Each use makes a setter that rewrites one field of an existing setting. ModifierPeriodeActive
// made this way changes that row alone; carrying the change to other periods takes a following
// call to AppliquerActivite.
#define QV_SETTER_REGLAGE_(Operation, Type, Champ)                                                       \
  void TServiceRelationPeriodeNotationService::Operation(Cardinal ANumero, Type AValeur) {              \
    ModifierArticleExistant(FTable, ANumero, [&](TypeRelationPeriodeNotationService& R) { R.Champ = AValeur; }); \
  }
QV_SETTER_REGLAGE_(ModifierPeriodeActive, Boolean, PeriodeActive)
QV_SETTER_REGLAGE_(ModifierMoyenneParSousMatiere, Boolean, MoyenneParSousMatiere)
QV_SETTER_REGLAGE_(ModifierRefBulletinSurLaClasse, Boolean, RefBulletinSurLaClasse)
QV_SETTER_REGLAGE_(ModifierAvecBonus, Boolean, AvecBonus)
QV_SETTER_REGLAGE_(ModifierUniquementNotesSupA10, Boolean, UniquementNotesSupA10)
QV_SETTER_REGLAGE_(ModifierCoefficientService, Word, CoefficientService)
QV_SETTER_REGLAGE_(ModifierCoefficientNoteHaute, Word, CoefficientNoteHaute)
QV_SETTER_REGLAGE_(ModifierCoefficientNoteBasse, Word, CoefficientNoteBasse)
QV_SETTER_REGLAGE_(ModifierArrondi, TypeArrondi, Arrondi)
QV_SETTER_REGLAGE_(ModifierArrondiMoyClasseGroupe, TypeArrondi, ArrondiMoyClasseGroupe)
#undef QV_SETTER_REGLAGE_

void TServiceRelationPeriodeNotationService::ModifierNombreECTS(Cardinal ANumero, Integer ANombreECTS) {
  ModifierChampVerifie(FTable, ANumero, &TypeRelationPeriodeNotationService::NombreECTS, ANombreECTS);
}

TypeGenreNotation TServiceRelationPeriodeNotationService::GenreDePeriode(Cardinal APeriode) const {
  // A period that cannot be read gives Aucun rather than an exception, so its setting counts as
  // neither trimester, semester nor annual.
  TypePeriodeNotation P;
  return TableDeBase<TXiPeriodeNotation>(BaseXi())->LireArticle(APeriode, P) ? P.InfosPeriodeNotation.GenreNotation
                                                                              : TypeGenreNotation::Aucun;
}

// The year follows only where it can: no annual period, no setting for it or a closed year each
// end the call without an error.
void TServiceRelationPeriodeNotationService::ModifierActiviteAnnuelle(Cardinal AService, bool AActive) {
  const Cardinal Annee = TableDeBase<TXiPeriodeNotation>(BaseXi())->GetNumeroPeriodePredefinie(pnAnnuelle);
  const Cardinal R = FTable->GetNumeroRelationDeService(Annee, AService);
  if (Annee == 0 || R == 0) return;
  if (RequetesDor<TRequetesServiceNotation>(BaseXi()).EstClotureePourService(Annee, AService)) return;
  ModifierPeriodeActive(R, AActive);
}

// Writes AActive into the trimester and semester settings whose kind is neither of the two given.
// For a trimester class and a trimester period that leaves the semesters; with Annuelle passed for
// both, trimesters and semesters are all reached. Closed periods keep their state, and the annual
// setting is left to ModifierActiviteAnnuelle.
void TServiceRelationPeriodeNotationService::ModifierAutresPeriodes(Cardinal AService, TypeGenreNotation AGenreClasse,
                                                                    TypeGenreNotation AGenrePeriode, bool AActive) {
  const TRequetesServiceNotation& Requetes = RequetesDor<TRequetesServiceNotation>(BaseXi());
  const TXiPeriodeNotation* Periodes = TableDeBase<TXiPeriodeNotation>(BaseXi());
  for (const Cardinal Q : FTable->GetListeRelationsDeService(AService)) {
    const TypeRelationPeriodeNotationService R = FTable->Lire(Q);
    TypePeriodeNotation P;
    if (!Periodes->LireArticle(R.NumeroPeriodeNotation, P)) continue;
    const TypeGenreNotation K = P.InfosPeriodeNotation.GenreNotation;
    if (!EstGenreTrimestreOuSemestre(K) || K == AGenreClasse || K == AGenrePeriode) continue;
    if (Requetes.EstClotureePourService(R.NumeroPeriodeNotation, R.NumeroService)) continue;
    ModifierPeriodeActive(Q, AActive);
  }
}

// Reads stored values, so the changed setting must already be written. With trimester 1 just
// turned off and trimester 2 still on it returns false; with all three off it returns true, as it
// does for a service with no setting of that kind.
bool TServiceRelationPeriodeNotationService::AucuneActiveDeGenre(Cardinal AService, TypeGenreNotation AGenre) const {
  for (const Cardinal Q : FTable->GetListeRelationsDeService(AService)) {
    const TypeRelationPeriodeNotationService R = FTable->Lire(Q);
    if (R.PeriodeActive && GenreDePeriode(R.NumeroPeriodeNotation) == AGenre) return false;
  }
  return true;
}

// Takes the activity already stored in one setting and brings the service's other periods into
// line, depending on the kind of the class or group (Cg) against that of the period (Pg). It does
// not recurse: its writes go through ModifierPeriodeActive, which propagates nothing.
void TServiceRelationPeriodeNotationService::AppliquerActivite(Cardinal ANumeroRelation) {
  TBaseXi* B = BaseXi();
  const TypeRelationPeriodeNotationService R = FTable->Lire(ANumeroRelation);
  const Cardinal S = R.NumeroService;
  TypeService Service;
  TableDeBase<TXiService>(B)->LireArticleExistant(S, Service);
  const TypeGenreNotation Pg = GenreDePeriode(R.NumeroPeriodeNotation);
  TypeGenreNotation Cg;
  // A group, when there is one, gives the kind in place of the class; a missing class or group
  // raises.
  if (Service.NumeroGroupe == 0) {
    TypeClasse C;
    TableDeBase<TXiClasse>(B)->LireArticleExistant(Service.NumeroClasse, C);
    Cg = C.GenreNotation;
  } else {
    TypeGroupe G;
    TableDeBase<TXiGroupe>(B)->LireArticleExistant(Service.NumeroGroupe, G);
    Cg = G.GenreNotation;
  }
  const bool V = R.PeriodeActive;
  if (Service.NumeroGroupe == 0 || Cg != Multiple) {
    // With a single kind, only periods of that kind drive the others: changing a semester of a
    // trimester class has no further effect.
    if (Cg != Pg) return;
    if (Pg == Annuelle) {
      ModifierAutresPeriodes(S, Cg, Pg, V);
    } else if (V || AucuneActiveDeGenre(S, Cg)) {
      // One trimester turned on is enough to turn on the year and the semesters, while turning off
      // waits for the last one: trimester 1 off with trimester 2 still on changes nothing here.
      ModifierActiviteAnnuelle(S, V);
      ModifierAutresPeriodes(S, Cg, Pg, V);
    }
    return;
  }
  // From here on the group is Multiple. A period that is neither trimester, semester nor annual
  // drives no other.
  if (!EstGenreTrimestreOuSemestre(Pg) && Pg != Annuelle) return;
  // The reference form of dynamic_cast throws std::bad_cast when the base is not a TBaseXiDor.
  // Without group queries M is 0, which contains no kind.
  const auto* Groupes = static_cast<const TRequetesGroupe*>(dynamic_cast<TBaseXiDor&>(*B).RequetesGroupe());
  const TypeGenresNotation M = Groupes ? Groupes->GenresNotationDeGroupeSurAnneeScolaire(Service.NumeroGroupe) : 0;
  if (Pg == Annuelle) {
    // Cg is Multiple, which excludes neither trimesters nor semesters, so both take the annual
    // state.
    ModifierAutresPeriodes(S, Cg, Pg, V);
  } else if (V) {
    ModifierActiviteAnnuelle(S, true);
    const TypeGenreNotation Autre = Pg == Trimestrielle ? Semestrielle : Trimestrielle;
    // The other kind is turned on when the group does not have it, or has it with nothing active.
    // Turning on trimester 1 while semester 1 is active therefore leaves the semesters as they
    // are.
    if (!Contient(M, Autre) || AucuneActiveDeGenre(S, Autre)) ModifierAutresPeriodes(S, Cg, Pg, true);
  } else if (AucuneActiveDeGenre(S, Pg)) {
    ModifierAutresPeriodes(S, Cg, Pg, false);
  }
}

void TServiceRelationPeriodeNotationService::ActiverEtAppliquer(Cardinal AService, Cardinal APeriode, bool AActive,
                                                                bool ASiPresente) {
  // ASiPresente decides what a missing setting means: skipped when true, an error when false.
  const Cardinal R = FTable->GetNumeroRelationDeService(APeriode, AService);
  if (R == 0 && ASiPresente) return;
  ModifierPeriodeActive(R, AActive);  // a missing relation raises EExceptionArticleInexistant
  AppliquerActivite(R);
}

void TServiceRelationPeriodeNotationService::InverserActivitePeriode(Cardinal ANumero) {
  // R is a copy taken before the flip: its PeriodeActive is the old state, while its service and
  // period numbers serve the rest of the method.
  TypeRelationPeriodeNotationService R;
  FTable->LireArticleExistant(ANumero, R);
  const bool V = !R.PeriodeActive;
  ModifierPeriodeActive(ANumero, V);
  AppliquerActivite(ANumero);
  const TXiService* Services = TableDeBase<TXiService>(BaseXi());
  TypeService S;
  Services->LireArticleExistant(R.NumeroService, S);
  if (S.GenreService != GS_Matiere) return;
  const Cardinal P = R.NumeroPeriodeNotation;
  // Sub-services are set to V, not flipped, so one that differed from its parent ends up in line
  // with it.
  for (const Cardinal T : Services->GetEnsembleSousServices(R.NumeroService).GetTableau()) ActiverEtAppliquer(T, P, V, true);
  // Activation only ever writes true, so it cannot take a common active period away from an
  // attachment; the checks below are for deactivation.
  if (V) return;
  if (S.NumeroGroupe != 0) {
    VerifierRattachements(R.NumeroService);
    return;
  }
  // For a class service, the services attached to it are followed up to their own parent. That
  // parent and its sub-services are turned off for the period too, and only then are the parent's
  // attachments checked.
  for (const Cardinal U : Services->GetListeServicesRattaches(R.NumeroService)) {
    const Cardinal Pere = Services->GetNumeroServicePere(U);
    // With ASiPresente false a missing setting raises here, unlike in the loop over the service's
    // own sub-services.
    ActiverEtAppliquer(Pere, P, false, false);
    for (const Cardinal T : Services->GetEnsembleSousServices(Pere).GetTableau()) ActiverEtAppliquer(T, P, false, false);
    VerifierRattachements(Pere);
  }
}

void TServiceRelationPeriodeNotationService::VerifierRattachements(Cardinal AService) {
  TBaseXi* B = BaseXi();
  const TXiService* Services = TableDeBase<TXiService>(B);
  const TXiPeriodeNotation* Periodes = TableDeBase<TXiPeriodeNotation>(B);
  TypeEnsembleCardinal Ensemble;
  // Candidates are the child services of AService and the sub-services of its sub-services. They
  // are gathered first, so the loop below does not depend on attachments it changes.
  Ensemble.AjouterTableau(Services->GetListeServicesFils(AService));
  for (const Cardinal T : Services->GetEnsembleSousServices(AService).GetTableau())
    Ensemble.AjouterTableau(Services->GetEnsembleSousServices(T).GetTableau());
  // Both the setting of the service T is attached to and that of T's parent are active in P.
  const auto ActiveAvecRattachement = [&](Cardinal P, Cardinal T) {
    TypeRelationPeriodeNotationService R;
    // A missing setting counts as inactive. R is shared by both calls and overwritten by the
    // second; only the returned flag is used.
    const auto Active = [&](Cardinal AService_) {
      const Cardinal N = FTable->GetNumeroRelationDeService(P, AService_);
      return N != 0 && FTable->LireArticle(N, R) && R.PeriodeActive;
    };
    return Active(Services->GetNumeroServiceRattachement(T)) && Active(Services->GetNumeroServicePere(T));
  };
  const TRef<IServiceService> ServiceServices = ServiceRecense<IServiceService>(ListeProxies());
  for (const Cardinal T : Ensemble.GetTableau()) {
    TypeService Service;
    if (!Services->LireArticle(T, Service) || Service.IdentServiceRattachement == 0) continue;
    TypeClasse C;
    // The class must exist, since its kind tells which built-in periods count: for a trimester
    // class the three trimesters are tried, but neither the semesters nor the year.
    TableDeBase<TXiClasse>(B)->LireArticleExistant(Service.NumeroClasse, C);
    bool Commune = false;
    // The single = stores the answer and tests it, so the search stops at the first common period.
    for (const Cardinal P : Periodes->GetListeNumerosPeriodesPredefinies(PeriodesPredefiniesDuGenre(C.GenreNotation)))
      if ((Commune = ActiveAvecRattachement(P, T))) break;
    if (!Commune)
      for (const Cardinal P : NumerosArticlesTels(*Periodes, [](const TypePeriodeNotation& AP) {
             return AP.OrigineCreation == OCPN_Utilisateur || AP.OrigineCreation >= OCPN_Expl_BacBlanc;
           }))
        if ((Commune = ActiveAvecRattachement(P, T))) break;
    // Without any common active period, 0 detaches T, through IServiceService rather than by
    // writing the table.
    if (!Commune) ServiceServices->AffecterRattachement(T, 0);
  }
}

void TServiceRelationPeriodeNotationService::Supprimer(Cardinal ANumero) {
  // The bonuses and then the credits that hang on the setting go as part of its own deletion.
  SupprimerArticleAvecCascade(this, FTable, ANumero, false, [&] {
    SupprimerTableauPar<IServiceRelationEleveService>(
        ListeProxies(), TableDeBase<TXiRelationEleveService>(BaseXi())->GetListeRelationsDeRelationPeriodeService(ANumero),
        OOT_ContinuerSiErreur);
    // The students' credits of the setting; one kept makes the setting's deletion fail.
    SupprimerTableauPar<IServiceECTSEleve>(ListeProxies(), TableDeBase<TXiECTSEleve>(BaseXi())->GetListeECTSDeRelation(ANumero),
                                           OOT_ContinuerSiErreur);
  });
}

TRef<IResultat> TServiceRelationPeriodeNotationService::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                         TypeOptionOperationTableau AOption) {
  // Passes Supprimer rather than the table's own delete, so each setting in the array gets the
  // full cascade. The deletion of a period comes through here.
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- TServiceRelationEleveService

TServiceRelationEleveService::TServiceRelationEleveService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEleveService)) {}

void TServiceRelationEleveService::Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Word ABonus,
                                         Cardinal& ANumeroCree) {
  // Both the student and the setting are required; 0 is refused for either.
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiRelationPeriodeNotationService>(BaseXi(), ANumeroRelationPeriodeNotationService, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEleveService& R) {
    R.NumeroEleve = ANumeroEleve;
    R.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    R.Bonus = ABonus;
  });
}

void TServiceRelationEleveService::ModifierBonus(Cardinal ANumero, Word ABonus) {
  ModifierArticleExistant(FTable, ANumero, [&](TypeRelationEleveService& R) { R.Bonus = ABonus; });
}

void TServiceRelationEleveService::ModifierRelationPeriodeNotationService(Cardinal ANumero,
                                                                          Cardinal ANumeroRelationPeriodeNotationService) {
  // Checked before the write, so a wrong number leaves the bonus under its present setting.
  VerifierReference<TXiRelationPeriodeNotationService>(BaseXi(), ANumeroRelationPeriodeNotationService, false);
  ModifierArticleExistant(FTable, ANumero, [&](TypeRelationEleveService& R) {
    R.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
  });
}

void TServiceRelationEleveService::Supprimer(Cardinal ANumero) { SupprimerArticleVerifie(FTable, ANumero); }

TRef<IResultat> TServiceRelationEleveService::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                               TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- TServiceRelationPeriodeNotationEleve

TServiceRelationPeriodeNotationEleve::TServiceRelationPeriodeNotationEleve(TListeProxiesServicesInvocables* AListeProxies,
                                                                           TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationPeriodeNotationEleve)) {}

void TServiceRelationPeriodeNotationEleve::CreerSurModele(const TypeRelationPeriodeNotationEleve& ARelation,
                                                          Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelation);
}

void TServiceRelationPeriodeNotationEleve::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation,
                                                 Cardinal ANumeroMention, Cardinal& ANumeroCree) {
  // Unlike a service's setting, this record cannot do without a period: all three numbers are
  // checked, with 0 refused, before it is created.
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, false);
  VerifierReference<TXiMention>(BaseXi(), ANumeroMention, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationPeriodeNotationEleve& R) {
    R.NumeroEleve = ANumeroEleve;
    R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    R.NumeroMention = ANumeroMention;
  });
}

void TServiceRelationPeriodeNotationEleve::ModifierPeriodeNotation(Cardinal ANumero, Cardinal ANumeroPeriodeNotation) {
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, false);
  ModifierArticleExistant(FTable, ANumero,
                          [&](TypeRelationPeriodeNotationEleve& R) { R.NumeroPeriodeNotation = ANumeroPeriodeNotation; });
}

void TServiceRelationPeriodeNotationEleve::ModifierMention(Cardinal ANumero, Cardinal ANumeroMention) {
  // 0 is refused, so a mention can be replaced here but not cleared; removing it means deleting
  // the record.
  VerifierReference<TXiMention>(BaseXi(), ANumeroMention, false);
  ModifierArticleExistant(FTable, ANumero, [&](TypeRelationPeriodeNotationEleve& R) { R.NumeroMention = ANumeroMention; });
}

void TServiceRelationPeriodeNotationEleve::ModifierCommentaire(Cardinal ANumero, const String& ACommentaire) {
  // There is no reference to check: the text replaces the old one, and an empty text erases it.
  ModifierArticleExistant(FTable, ANumero, [&](TypeRelationPeriodeNotationEleve& R) { R.Commentaire = ACommentaire; });
}

void TServiceRelationPeriodeNotationEleve::Supprimer(Cardinal ANumero) { SupprimerArticleVerifie(FTable, ANumero); }

TRef<IResultat> TServiceRelationPeriodeNotationEleve::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                       TypeOptionOperationTableau AOption) {
  // The deletion of a period calls this with the option that cancels on error, so one record that
  // cannot be deleted stops the whole removal.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationService)
QV_SERVICE_LOCAL(TServiceRelationEleveService)
QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationEleve)

}  // namespace qv
