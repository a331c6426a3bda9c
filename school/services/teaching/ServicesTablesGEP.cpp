// The services of the national exports' staged tables written by hand: the deletions with their
// cascades (each in one level of its own: a failure of a cascade undoes the whole deletion), the
// array operations of the links, which count no success, and the creation of a group-division
// link by its kind.
#include "school/services/teaching/ServiceConstanteGEP.service.h"
#include "school/services/teaching/ServiceDisciplineGEP.service.h"
#include "school/services/teaching/ServiceMatiereGEP.service.h"
#include "school/services/teaching/ServiceMEFGEP.service.h"
#include "school/services/teaching/ServiceMEFStat4GEP.service.h"
#include "school/services/teaching/ServiceRelationDivisionMEFGEP.service.h"
#include "school/services/teaching/ServiceRelationGroupeDivisionGEP.service.h"
#include "school/services/teaching/ServiceRelationGroupeEleveGEP.service.h"
#include "school/services/teaching/ServiceRelationMatiereEleveGEP.service.h"
#include "school/services/teaching/ServiceRelationMatiereMEFGEP.service.h"
#include "school/services/timetable/ServiceGroupeGEP.service.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.service.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// The deletion's array form that records each failure and counts no success.
template <class TService, class TTable>
TRef<IResultat> SupprimerTableauSansCompte(TService* AService, TTable* ATable, const TCardinalDynArray& ATableau,
                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(AService, ATable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { AService->Supprimer(N); }, false);
}

}  // namespace

TRef<IResultat> TServiceConstanteGEP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

// The staged MEFs of the code are given none, then the code is deleted.
void TServiceMEFStat4GEP::Supprimer(Cardinal ANumeroMEFStat4GEP) {
  const Cardinal N = ANumeroMEFStat4GEP;
  DansTransaction(this, [&] {
    TXi_::VerifierArticle(FTable, N, false);
    auto* MEFs = TableDeBase<TXiMEFGEP>(BaseXi());
    TypeMEFGEP Cle{};
    Cle.NumeroMEFStat4 = N;
    if (const TCardinalDynArray DuCode = MEFs->ListeNumerosDeCle(MEFs->FIndexMEFStat4, Cle, 1); !DuCode.empty())
      GetServiceMEFGEP(ListeProxies())->ModifierMEFStat4Tableau(DuCode, 0, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// The base's MEFs and the staged students (this year's MEF, then last year's) are given none, the
// MEF's division and subject links deleted, then the MEF.
void TServiceMEFGEP::Supprimer(Cardinal ANumeroMEFGEP) {
  const Cardinal N = ANumeroMEFGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    auto* MEFsBase = TableDeBase<TXiMEF>(BaseXi());
    TypeMEF CleMEF{};
    CleMEF.NumeroMEFGEP = N;
    if (const TCardinalDynArray DuMEF = MEFsBase->ListeNumerosDeCle(MEFsBase->FIndexMEFGEP, CleMEF, 1); !DuMEF.empty())
      ServiceRecense<IServiceMEF>(ListeProxies())->ModifierMEFGEPTableau(DuMEF, 0, OOT_AnnulerSiErreur);
    auto* Eleves = TableDeBase<TXiEleveGEP>(BaseXi());
    const TRef<IServiceEleveGEPDirect> ElevesDirect = ServiceRecense<IServiceEleveGEPDirect>(ListeProxies());
    TypeEleveGEP CleEleve{};
    CleEleve.InfoAnneeEnCours.NumeroMEFGEP = N;
    for (const Cardinal E : Eleves->ListeNumerosDeCle(Eleves->FIndexMEFGEP, CleEleve, 1)) {
      TypeEleveGEP Eleve = Eleves->Lire(E);
      Eleve.InfoAnneeEnCours.NumeroMEFGEP = 0;
      ElevesDirect->ModifierSurModele(E, Eleve);
    }
    CleEleve = TypeEleveGEP{};
    CleEleve.InfoAnneePrecedente.NumeroMEFGEP = N;
    for (const Cardinal E : Eleves->ListeNumerosDeCle(Eleves->FIndexMEFGEPPrecedent, CleEleve, 1)) {
      TypeEleveGEP Eleve = Eleves->Lire(E);
      Eleve.InfoAnneePrecedente.NumeroMEFGEP = 0;
      ElevesDirect->ModifierSurModele(E, Eleve);
    }
    if (const TCardinalDynArray Divisions = TableDeBase<TXiRelationDivisionMEFGEP>(BaseXi())->DivisionsDeMEF(N);
        !Divisions.empty())
      GetServiceRelationDivisionMEFGEP(ListeProxies())->SupprimerTableau(Divisions, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Matieres = TableDeBase<TXiRelationMatiereMEFGEP>(BaseXi())->MatieresDeMEFGEP(N);
        !Matieres.empty())
      GetServiceRelationMatiereMEFGEP(ListeProxies())->SupprimerTableau(Matieres, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceRelationDivisionMEFGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsDivisionMEFGEP,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsDivisionMEFGEP, AOption);
}

// A group made of the division holds the group; a whole division of which the division is a part
// holds that whole division.
void TServiceRelationGroupeDivisionGEP::Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP,
                                              Cardinal ANumeroGroupe, Cardinal ANumeroDivisionSiPasGroupe,
                                              Cardinal ANumeroDivision, Cardinal& ANumeroCree) {
  TypeRelationGroupeDivisionGEP R{};
  FTable->InitialiserContenu(R);
  R.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
  R.NumeroGroupe = AGenreRelationRessourceGEP == tgr_GroupeComposante ? ANumeroGroupe : ANumeroDivisionSiPasGroupe;
  R.NumeroDivision = ANumeroDivision;
  ANumeroCree = CreerArticleSurModele(FTable, R);
}

TRef<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsGroupeDivisionGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsGroupeDivisionGEP, AOption);
}

TRef<IResultat> TServiceRelationGroupeEleveGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsGroupeEleveGEP,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsGroupeEleveGEP, AOption);
}

TRef<IResultat> TServiceRelationMatiereEleveGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsMatiereEleveGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsMatiereEleveGEP, AOption);
}

TRef<IResultat> TServiceRelationMatiereMEFGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsMatiereMEFGEP,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsMatiereMEFGEP, AOption);
}

// The links to the base's subjects deleted, or given no national subject; then the students'
// options, the MEF links and the staged teaching services of the subject.
void TServiceMatiereGEP::Supprimer(Cardinal ANumeroMatiereGEP, Boolean ADeleteRelationGEP) {
  const Cardinal N = ANumeroMatiereGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationMatiereMatiereGEP>(BaseXi())->RelationsDeMatiereGEP(N);
        !Liens.empty()) {
      const TRef<IServiceRelationMatiereMatiereGEP> S = GetServiceRelationMatiereMatiereGEP(ListeProxies());
      if (ADeleteRelationGEP)
        S->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
      else
        S->DeferencerGEPTableau(Liens, OOT_AnnulerSiErreur);
    }
    if (const TCardinalDynArray Options = TableDeBase<TXiRelationMatiereEleveGEP>(BaseXi())->ElevesDeMatiere(N);
        !Options.empty())
      GetServiceRelationMatiereEleveGEP(ListeProxies())->SupprimerTableau(Options, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray MEFs = TableDeBase<TXiRelationMatiereMEFGEP>(BaseXi())->MEFsDeMatiereGEP(N); !MEFs.empty())
      GetServiceRelationMatiereMEFGEP(ListeProxies())->SupprimerTableau(MEFs, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Services = TableDeBase<TXiServiceGEP>(BaseXi())->NumerosDeMatiere(N); !Services.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(Services, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceMatiereGEP::SupprimerTableau(const TCardinalDynArray& ATableauMatieresGEP, Boolean ADeleteRelationGEP,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauMatieresGEP, AOption,
                                  [&](Cardinal N) { Supprimer(N, ADeleteRelationGEP); });
}

// The base's groups of the group are given none; its links to the divisions it is made of, its
// students' links and its staged teaching services are deleted; then the group.
void TServiceGroupeGEP::Supprimer(Cardinal ANumeroGroupeGEP) {
  const Cardinal N = ANumeroGroupeGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    auto* Groupes = TableDeBase<TXiGroupe>(BaseXi());
    TypeGroupe CleGroupe{};
    CleGroupe.NumeroGroupeGEP = N;
    if (const TCardinalDynArray DuGroupe = Groupes->ListeNumerosDeCle(Groupes->FIndexGroupeGEP, CleGroupe, 1);
        !DuGroupe.empty()) {
      const TRef<IServiceGroupe> S = ServiceRecense<IServiceGroupe>(ListeProxies());
      for (const Cardinal G : DuGroupe) S->ModifierGroupeGEP(G, 0);
    }
    auto* Liens = TableDeBase<TXiRelationGroupeDivisionGEP>(BaseXi());
    TypeRelationGroupeDivisionGEP CleLien{};
    CleLien.GenreRelationRessourceGEP = tgr_GroupeComposante;
    CleLien.NumeroGroupe = N;
    if (const TCardinalDynArray Composantes = Liens->ListeNumerosDeCle(Liens->FIndexGenreGroupeDivision, CleLien, 2);
        !Composantes.empty())
      GetServiceRelationGroupeDivisionGEP(ListeProxies())->SupprimerTableau(Composantes, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Eleves = TableDeBase<TXiRelationGroupeEleveGEP>(BaseXi())->NumerosDeGroupeGEP(N);
        !Eleves.empty())
      GetServiceRelationGroupeEleveGEP(ListeProxies())->SupprimerTableau(Eleves, OOT_AnnulerSiErreur);
    auto* Services = TableDeBase<TXiServiceGEP>(BaseXi());
    TypeServiceGEP CleService{};
    CleService.GenreGroupe = EstUnGroupeGEP;
    CleService.NumeroGroupe = N;
    if (const TCardinalDynArray DuGroupeGEP = Services->ListeNumerosDeCle(Services->FIndexGroupe, CleService, 2);
        !DuGroupeGEP.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(DuGroupeGEP, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// A link that may be modified keeps its code and matricule, without national subject.
void TServiceRelationMatiereMatiereGEP::DeferencerGEP(Cardinal ANumeroRelationMatiereMatiereGEP) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroRelationMatiereMatiereGEP);
  ModifierArticleExistant(FTable, ANumeroRelationMatiereMatiereGEP,
                          [](TypeRelationMatiereMatiereGEP& R) { R.NumeroMatiereGEP = 0; });
}

TRef<IResultat> TServiceRelationMatiereMatiereGEP::DeferencerGEPTableau(
    const TCardinalDynArray& ATableauRelationMatiereMatiereGEPs, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationMatiereMatiereGEPs, AOption,
                          [&](Cardinal N) { DeferencerGEP(N); }, false);
}

TRef<IResultat> TServiceRelationMatiereMatiereGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationMatiereMatiereGEPs, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationMatiereMatiereGEPs, AOption);
}

QV_SERVICE_LOCAL(TServiceConstanteGEP)
QV_SERVICE_LOCAL(TServiceGroupeGEP)
QV_SERVICE_LOCAL(TServiceMatiereGEP)
QV_SERVICE_LOCAL(TServiceRelationMatiereMatiereGEP)
QV_SERVICE_LOCAL(TServiceDisciplineGEP)
QV_SERVICE_LOCAL(TServiceMEFGEP)
QV_SERVICE_LOCAL(TServiceMEFStat4GEP)
QV_SERVICE_LOCAL(TServiceRelationDivisionMEFGEP)
QV_SERVICE_LOCAL(TServiceRelationGroupeDivisionGEP)
QV_SERVICE_LOCAL(TServiceRelationGroupeEleveGEP)
QV_SERVICE_LOCAL(TServiceRelationMatiereEleveGEP)
QV_SERVICE_LOCAL(TServiceRelationMatiereMEFGEP)

}  // namespace qv
