#include "school/tables/assessment/Requetes_ServiceNotation.h"

#include <algorithm>
#include <set>

#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/ParametresDor_Brevet.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"

namespace qv {

TCardinalDynArray TRequetesServiceNotation::GetListeServicesDeLElevePourLaPeriode(Cardinal AEleve,
                                                                                  bool AMasquerHistoireDesArts,
                                                                                  TDateTime ADateDebut,
                                                                                  TDateTime ADateFin) const {
  if (!F.Ressources || !F.Services || AEleve == 0) return {};
  const bool Masquer = AMasquerHistoireDesArts && F.Brevet && F.Brevet->GetMasquerMatiereHistoireDesArts();
  std::set<Cardinal> R;
  const auto Ajouter = [&](Cardinal S) {
    if (!(Masquer && EstServiceHistoireDesArts(S))) R.insert(S);
  };
  for (Cardinal L : F.Ressources->NumerosRelationsDElevePourGenreSurPeriode(TypeGenreRessource::Classe, AEleve,
                                                                            ADateDebut, ADateFin)) {
    const TypeRelationRessourceEleve& Lien = F.Ressources->Lire(L);
    const TDateTime Debut = std::max(ADateDebut, Lien.DateDebut), Fin = std::min(ADateFin, Lien.DateFin);
    for (Cardinal S : F.Services->GetListeServicesDeClasse(Lien.NumeroRessource, false)) Ajouter(S);
    for (Cardinal G :
         F.Ressources->RessourcesDElevePourGenreSurPeriode(TypeGenreRessource::Groupe, AEleve, Debut, Fin).GetTableau())
      for (Cardinal S : F.Services->GetListeServicesDeGroupe(G, true))
        if (F.Services->GetNumeroClasse(S) == Lien.NumeroRessource) Ajouter(S);
  }
  return TCardinalDynArray(R.begin(), R.end());
}

TCardinalDynArray TRequetesServiceNotation::GetListeServicesLVEDeLEleve(Cardinal AEleve) const {
  TCardinalDynArray R;
  if (!F.Annee || !F.Matieres) return R;
  for (Cardinal S : GetListeServicesDeLElevePourLaPeriode(AEleve, false, F.Annee->GetPremiereDate(),
                                                          F.Annee->GetDerniereDate())) {
    TypeService Service;
    TypeMatiere Matiere;
    if (F.Services->LireArticle(S, Service) && EstServiceDeMatiere(Service) &&
        F.Matieres->LireArticle(Service.NumeroMatiere, Matiere) && Matiere.EstLVE)
      R.push_back(S);
  }
  return R;
}

bool TRequetesServiceNotation::EstServiceHistoireDesArts(Cardinal AService) const {
  TypeService S;
  TypeMetaMatiere M;
  return F.Matieres && F.MetaMatieres && F.Services->LireArticle(AService, S) &&
         F.MetaMatieres->LireArticle(F.Matieres->NumeroMetaMatiereDeMatiere(S.NumeroMatiere), M) &&
         M.OrigineCreation == OCMM_Pre_HistoireDesArts;
}

// The service whose period relations stand for S: a group's part taught in a class asks its
// group's service.
Cardinal TRequetesServiceNotation::ServiceDeReference(Cardinal AService) const {
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return AService;
  return S.NumeroClasse != 0 && S.NumeroGroupe != 0 ? F.Services->GetNumeroServicePere(AService) : AService;
}

bool TRequetesServiceNotation::RelationActive(Cardinal APeriode, Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return F.PeriodesServices->LireArticle(F.PeriodesServices->GetNumeroRelationDeService(APeriode, AService), R) &&
         R.PeriodeActive;
}

bool TRequetesServiceNotation::EstServiceActifPourLaPeriodeCalcul(Cardinal AService,
                                                                  const TypePeriodeNotationCalcul& APeriode) const {
  if (!F.Services->ArticleExiste(AService)) return true;
  const Cardinal S = ServiceDeReference(AService);
  switch (APeriode.ChoixNotation) {
    case NotationParDefaut:
    case ParPeriode: {
      const Cardinal N = F.PeriodesServices->GetNumeroRelationDeService(APeriode.NumeroPeriodeNotation, S);
      return N == 0 || RelationActive(APeriode.NumeroPeriodeNotation, S);
    }
    case AnneeComplete:
      if (!F.Periodes) return false;
      for (Cardinal P : F.Periodes->GetListeNumerosPeriodesPredefinies(
               {pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2, pnAnnuelle}))
        if (RelationActive(P, S)) return true;
      return false;
    default:
      return true;
  }
}

TCardinalDynArray TRequetesServiceNotation::GetListeSousServicesActifs(Cardinal AService,
                                                                       const TypePeriodeNotationCalcul& APeriode) const {
  TCardinalDynArray R;
  if (!F.Services->EstServiceDeMatiere(AService)) return R;
  const TypeEnsembleCardinal SousServices = F.Services->GetEnsembleSousServices(AService);
  for (Integer I = 0; I < SousServices.Count(); ++I)
    if (EstServiceActifPourLaPeriodeCalcul(SousServices.GetElement(I), APeriode))
      R.push_back(SousServices.GetElement(I));
  return R;
}

bool TRequetesServiceNotation::EstServiceActifDansLaPeriode(Cardinal APeriode, Cardinal AService) const {
  return APeriode == 0 || RelationActive(APeriode, ServiceDeReference(AService));
}

bool TRequetesServiceNotation::ClotureePourService(
    Cardinal APeriode, Cardinal AService,
    bool (TXiRelationPeriodeNotationClasse::*AEstCloturee)(Cardinal, Cardinal) const) const {
  TypeService S;
  if (!F.Services->LireArticle(AService, S)) return false;
  if (S.NumeroClasse != 0) return (F.PeriodesClasses->*AEstCloturee)(APeriode, S.NumeroClasse);
  if (S.NumeroGroupe == 0) return false;
  for (Cardinal Fils : F.Services->GetListeServicesFils(AService)) {
    const Cardinal Classe = F.Services->GetNumeroClasse(Fils);
    if (Classe != 0 && (F.PeriodesClasses->*AEstCloturee)(APeriode, Classe)) return true;
  }
  return false;
}

bool TRequetesServiceNotation::EstNoteClotureePourService(Cardinal APeriode, Cardinal AService) const {
  return F.Services->ArticleExiste(AService) && EstServiceActifDansLaPeriode(APeriode, AService) &&
         ClotureePourService(APeriode, AService, &TXiRelationPeriodeNotationClasse::EstNoteCloturee);
}

bool TRequetesServiceNotation::EstAppClotureePourService(Cardinal APeriode, Cardinal AService) const {
  return ClotureePourService(APeriode, AService, &TXiRelationPeriodeNotationClasse::EstAppCloturee);
}

bool TRequetesServiceNotation::EstRelationDevoirServiceCloturee(Cardinal ARelationDevoirService) const {
  TypeRelationDevoirService R;
  if (!F.DevoirsServices->LireArticle(ARelationDevoirService, R)) return false;
  return EstNoteClotureePourService(R.NumeroPeriodeNotationPrincipale, R.NumeroService) ||
         EstNoteClotureePourService(R.NumeroPeriodeNotationSecondaire, R.NumeroService);
}

Byte TRequetesServiceNotation::GetEtatVerrouillageDevoir(Cardinal ADevoir) const {
  TypeDevoir D;
  if (!F.Devoirs->LireArticle(ADevoir, D)) return 0;
  Byte R = D.Verrouille ? cDevoirVerrouille : 0;
  for (Cardinal N : F.DevoirsServices->GetListeRelationsDeDevoir(ADevoir))
    if (EstRelationDevoirServiceCloturee(N)) {
      R |= cDevoirPeriodeCloturee;
      break;
    }
  return R;
}

bool TRequetesServiceNotation::GetRelationDevoirServiceDeLEleve(Cardinal AEleve, Cardinal ADevoir,
                                                                TypeRelationDevoirService& ARelation) const {
  TypeDevoir D;
  if (!F.Devoirs->LireArticle(ADevoir, D) || !F.Ressources) return false;
  const TypeEnsembleCardinal Classes =
      F.Ressources->RessourcesDElevePourGenreALaDate(TypeGenreRessource::Classe, AEleve, D.DateDevoir);
  if (Classes.Count() != 1) return false;
  const Cardinal C = Classes.GetElement(0);
  for (Cardinal N : F.DevoirsServices->GetListeRelationsDeDevoir(ADevoir)) {
    ARelation = F.DevoirsServices->Lire(N);
    TypeService S;
    if (F.Services->LireArticle(ARelation.NumeroService, S) && S.NumeroClasse == C) return true;
  }
  return false;
}

Cardinal TRequetesServiceNotation::GetNumeroServiceDeLElevePourLeDevoir(Cardinal AEleve, Cardinal ADevoir) const {
  TypeRelationDevoirService R{};
  return GetRelationDevoirServiceDeLEleve(AEleve, ADevoir, R) ? R.NumeroService : 0;
}

Cardinal TRequetesServiceNotation::GetNumeroRelationPourPeriodeCalcul(const TypePeriodeNotationCalcul& APeriode,
                                                                      Cardinal AService) const {
  if (APeriode.ChoixNotation == TousLesDevoirs || APeriode.NumeroPeriodeNotation == 0) return 0;
  return F.PeriodesServices->GetNumeroRelationDeService(APeriode.NumeroPeriodeNotation, AService);
}

bool TRequetesServiceNotation::LireRelationPeriode(const TypePeriodeNotationCalcul& APeriode, Cardinal AService,
                                                   TypeRelationPeriodeNotationService& ARelation) const {
  return F.PeriodesServices->LireArticle(GetNumeroRelationPourPeriodeCalcul(APeriode, AService), ARelation);
}

TypeArrondi TRequetesServiceNotation::GetArrondiDeService(const TypePeriodeNotationCalcul& APeriode,
                                                          Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.Arrondi : PasDArrondi;
}

Word TRequetesServiceNotation::GetCoefficientDeService(const TypePeriodeNotationCalcul& APeriode,
                                                       Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.CoefficientService : Word(256);
}

Word TRequetesServiceNotation::GetCoefficientNoteHauteDeService(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.CoefficientNoteHaute : Word(256);
}

Word TRequetesServiceNotation::GetCoefficientNoteBasseDeService(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) ? R.CoefficientNoteBasse : Word(256);
}

bool TRequetesServiceNotation::EstUniquementNotesSupA10DeService(const TypePeriodeNotationCalcul& APeriode,
                                                                 Cardinal AService) const {
  TypeRelationPeriodeNotationService R;
  return LireRelationPeriode(APeriode, AService, R) && R.UniquementNotesSupA10;
}

Word TRequetesServiceNotation::GetBonusEleve(Cardinal AEleve, Cardinal AService, Cardinal APeriode,
                                             bool AIgnorerAvecBonus) const {
  TypeService S;
  if (APeriode == 0 || !F.Services->LireArticle(AService, S) || !EstServiceDeMatiere(S) ||
      S.IdentServiceRattachement != 0)
    return 0;
  TypeRelationPeriodeNotationService R;
  const Cardinal N = F.PeriodesServices->GetNumeroRelationDeService(APeriode, AService);
  if (!F.PeriodesServices->LireArticle(N, R) || (!AIgnorerAvecBonus && !R.AvecBonus) || !F.ElevesServices) return 0;
  for (Cardinal L : F.ElevesServices->GetListeRelationsDEleve(AEleve)) {
    const TypeRelationEleveService E = F.ElevesServices->Lire(L);
    if (E.NumeroRelationPeriodeNotationService == N) return E.Bonus;
  }
  return 0;
}

TypePeriodeDeNotation TRequetesServiceNotation::GetPeriodeDeNotationALaDate(TypeGenreNotation AGenreNotation,
                                                                            TDateTime ADate) const {
  TypePeriodeDeNotation R{};
  R.GenreNotation = Aucun;
  if (!F.Annee || ADate < F.Annee->GetPremiereDate() || ADate >= F.Annee->GetDerniereDate()) return R;
  R.GenreNotation = AGenreNotation;
  const auto Fin = [&](TypePeriodeNotationOfficielle K) { return F.Annee->GetDateFinPeriodeNotationOfficielle(K); };
  if (AGenreNotation == Trimestrielle)
    R.NotationTrimestrielle =
        ADate <= Fin(PremierTrimestre) ? Trimestre1 : ADate <= Fin(SecondTrimestre) ? Trimestre2 : Trimestre3;
  else if (AGenreNotation == Semestrielle)
    R.NotationSemestrielle = ADate <= Fin(PremierSemestre) ? Semestre1 : Semestre2;
  return R;
}

bool TRequetesServiceNotation::ConvertirPeriodeNotation(Cardinal& APeriode, TypeGenreNotation AGenreNotation,
                                                        TDateTime ADate) const {
  const TypePeriodeDeNotation Propres = F.Periodes->Lire(APeriode).InfosPeriodeNotation;
  if (ADate > 0) {
    const Cardinal N = F.Periodes->GetNumeroPeriodeDInfos(GetPeriodeDeNotationALaDate(AGenreNotation, ADate));
    if (N != 0) {
      APeriode = N;
      return true;
    }
  }
  if (Propres.GenreNotation != Trimestrielle && Propres.GenreNotation != Semestrielle) return false;
  TypePeriodeDeNotation Cherchee{};
  Cherchee.GenreNotation = AGenreNotation;
  if (Propres.GenreNotation == Trimestrielle && AGenreNotation == Semestrielle &&
      Propres.NotationTrimestrielle == Trimestre3)
    Cherchee.NotationSemestrielle = Semestre2;
  else if (Propres.GenreNotation == Semestrielle && AGenreNotation == Trimestrielle &&
           Propres.NotationSemestrielle == Semestre2)
    Cherchee.NotationTrimestrielle = Trimestre3;
  const Cardinal N = F.Periodes->GetNumeroPeriodeDInfos(Cherchee);
  if (N == 0) return false;
  APeriode = N;
  return true;
}

template <>
TRequetesServiceNotation* TBaseXiDor::CreerRequetesReellesVlt<TRequetesServiceNotation>() {
  TRequetesServiceNotation::TypeTables T;
  T.Annee = Parametres<TParametresAnnee>();
  T.Brevet = Parametres<TParametresBrevet>();
  T.Devoirs = Table<TXiDevoir>();
  T.Matieres = Table<TXiMatiere>();
  T.MetaMatieres = Table<TXiMetaMatiere>();
  T.Periodes = Table<TXiPeriodeNotation>();
  T.DevoirsServices = Table<TXiRelationDevoirService>();
  T.ElevesServices = Table<TXiRelationEleveService>();
  T.PeriodesClasses = Table<TXiRelationPeriodeNotationClasse>();
  T.PeriodesServices = Table<TXiRelationPeriodeNotationService>();
  T.Ressources = Table<TXiRelationRessourceEleve>();
  T.Services = Table<TXiService>();
  TRequetesServiceNotation* R = EnregistrerRequetes(std::make_unique<TRequetesServiceNotation>(T));
  if (TRequetesDevoir* Devoirs = Requetes<TRequetesDevoir>()) Devoirs->SetRequetesServiceNotation(R);
  return R;
}

}  // namespace qv
