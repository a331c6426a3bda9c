#include "school/services/assessment/VltRelationPilierDeCompetence.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/config/OptionsLibrairies.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltService.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/tables/assessment/Requetes_Competence.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

namespace {

// The numbers of a list of relations in ascending order.
TCardinalDynArray Croissants(TCardinalDynArray ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  return ANumeros;
}

const TRequetesCompetenceEleve* RequetesCompetenceEleve() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Requetes<TRequetesCompetenceEleve>() : nullptr;
}

// The students whose class over the school year is AClasse, ascending.
TCardinalDynArray ElevesDeLaClassePourLAnnee(Cardinal AClasse) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesEleveVlt* Requetes = B ? B->Requetes<TRequetesEleveVlt>() : nullptr;
  return Requetes ? Requetes->GetListeElevesDeLaClassePourLAnnee(AClasse) : TCardinalDynArray{};
}

}  // namespace

// ---- Wrappers

bool CreerRelationClassePilierDeCompetence(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence,
                                           Cardinal ANumeroPalier) {
  return CreerEtAcceder<TXiRelationClassePilierDeCompetence, IServiceRelationClassePilierDeCompetence>(
      [&](IServiceRelationClassePilierDeCompetence& S, Cardinal& ACree) {
        S.Creer(ANumeroClasse, ANumeroPilierDeCompetence, ANumeroPalier, ACree);
      });
}

bool CreerRelationElevePilierDeCompetence(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence,
                                          Cardinal ANumeroPalier, Cardinal ANumeroService) {
  return CreerEtAcceder<TXiRelationElevePilierDeCompetence, IServiceRelationElevePilierDeCompetence>(
      [&](IServiceRelationElevePilierDeCompetence& S, Cardinal& ACree) {
        S.Creer(ANumeroEleve, ANumeroPilierDeCompetence, ANumeroPalier, ANumeroService, ACree);
      });
}

bool ModifierServiceRelationElevePilier(Cardinal ANumero, Cardinal ANumeroService) {
  return AppelServiceVlt<IServiceRelationElevePilierDeCompetence>(
      [&](IServiceRelationElevePilierDeCompetence& S) { S.ModifierService(ANumero, ANumeroService); });
}

bool ModifierObservationRelationElevePilier(Cardinal ANumero, const String& AObservation) {
  return AppelServiceVlt<IServiceRelationElevePilierDeCompetence>(
      [&](IServiceRelationElevePilierDeCompetence& S) { S.ModifierObservation(ANumero, AObservation); });
}

bool ModifierNiveauDAcquisitionRelationElevePilier(Cardinal ANumero, Cardinal ANumeroNiveauDAcquisition) {
  return AppelServiceVlt<IServiceRelationElevePilierDeCompetence>(
      [&](IServiceRelationElevePilierDeCompetence& S) { S.ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

bool ModifierDateRelationElevePilier(Cardinal ANumero, TDateTime ADate) {
  return AppelServiceVlt<IServiceRelationElevePilierDeCompetence>(
      [&](IServiceRelationElevePilierDeCompetence& S) { S.ModifierDate(ANumero, ADate); });
}

bool SupprimerRelationsElevePilier(const TCardinalDynArray& ARelations) {
  if (ARelations.empty()) return true;
  return AppelServiceVlt<IServiceRelationElevePilierDeCompetence>([&](IServiceRelationElevePilierDeCompetence& S) {
    return S.SupprimerTableau(ARelations, OOT_ContinuerSiErreur);
  });
}

// ---- Treatments

TCardinalDynArray RelationsPalierPilierDeNiveau(Cardinal ANumeroNiveau) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesCompetence* Requetes = B ? B->Requetes<TRequetesCompetence>() : nullptr;
  return Requetes ? Requetes->GetListeRelationsPalierPilierDeNiveau(ANumeroNiveau) : TCardinalDynArray{};
}

Integer CompleterRelationsClassesPiliersDeCompetence() {
  TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  TXiRelationPalierPilierDeCompetence* PaliersPiliers = TableCourante<TXiRelationPalierPilierDeCompetence>();
  TXiRelationClassePilierDeCompetence* Relations = TableCourante<TXiRelationClassePilierDeCompetence>();
  if (!Niveaux || !Classes || !PaliersPiliers || !Relations) return 0;
  TCardinalDynArray LClasses;
  for (Integer Origine = OCN_Pre_6EME; Origine <= OCN_Pre_TERMINALE; ++Origine) {
    const TCardinalDynArray DuNiveau = Classes->NumerosClassesDeNiveau(Niveaux->NiveauDOrigine(Origine));
    LClasses.insert(LClasses.end(), DuNiveau.begin(), DuNiveau.end());
  }
  Integer Creees = 0;
  for (const Cardinal K : LClasses) {
    TypeClasse LClasse;
    if (!Classes->LireArticle(K, LClasse)) continue;
    for (const Cardinal N : RelationsPalierPilierDeNiveau(LClasse.NumeroNiveau)) {
      TypeRelationPalierPilierDeCompetence PP;
      if (!PaliersPiliers->LireArticle(N, PP)) continue;
      if (Relations->GetNumeroRelation(K, PP.NumeroPilierDeCompetence, PP.NumeroPalier) == 0 &&
          CreerRelationClassePilierDeCompetence(K, PP.NumeroPilierDeCompetence, PP.NumeroPalier))
        ++Creees;
    }
  }
  return Creees;
}

Integer CompleterServicesRelationsPilierLVE() {
  TXiPilierDeCompetence* Piliers = TableCourante<TXiPilierDeCompetence>();
  TXiRelationElevePilierDeCompetence* Relations = TableCourante<TXiRelationElevePilierDeCompetence>();
  const TRequetesCompetenceEleve* Requetes = RequetesCompetenceEleve();
  const Cardinal P = Piliers ? Piliers->GetPilierLVEA2() : 0;
  if (!Relations || !Requetes || P == 0) return 0;
  std::set<Cardinal> Eleves;
  for (const Cardinal R : Relations->GetListeRelationsDePilier(P)) Eleves.insert(Relations->Lire(R).NumeroEleve);
  Integer Changees = 0;
  for (const Cardinal E : Eleves) {
    // The student's stages of P: giving a relation a service or creating one for a stage already
    // there leaves them as they are, so they are gathered once for all the services.
    std::set<Cardinal> Paliers;
    for (const Cardinal R : Relations->GetListeRelationsDEleve(E)) {
      TypeRelationElevePilierDeCompetence Relation;
      if (Relations->LireArticle(R, Relation) && Relation.NumeroPilierDeCompetence == P) Paliers.insert(Relation.NumeroPalier);
    }
    for (const Cardinal S : Requetes->GetListeServicesPourPilier(P, E))
      for (const Cardinal T : Paliers) {
        if (Relations->GetNumeroRelation(E, P, T, S) != 0) continue;
        const Cardinal SansService = Relations->GetNumeroRelation(E, P, T, 0);
        if (SansService != 0 ? ModifierServiceRelationElevePilier(SansService, S)
                             : CreerRelationElevePilierDeCompetence(E, P, T, S))
          ++Changees;
      }
  }
  return Changees;
}

Integer TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(const TypeVersion& AVersionLue,
                                                                                 TNetBase* ANetBase) {
  const bool VersionAncienne = ANetBase && ANetBase->AEtat(EB_Conversion);
  Integer Nombre = 0;
  if (VersionAncienne || VersionInferieure(AVersionLue, CreerVersion({11, 0, 0, 6})))
    Nombre += VerifierExistenceDesRelationsDesElevesDesClasses(ANetBase);
  if (VersionAncienne || VersionInferieure(AVersionLue, CreerVersion({12})))
    Nombre += VerifierExistenceDuServicePourLePilierLVE(ANetBase);
  return Nombre;
}

Integer TTraitementRelationElevePilierDeCompetence::VerifierExistenceDesRelationsDesElevesDesClasses(TNetBase*) {
  TXiClasse* Classes = TableCourante<TXiClasse>();
  TXiRelationClassePilierDeCompetence* RelationsClasses = TableCourante<TXiRelationClassePilierDeCompetence>();
  TXiRelationElevePilierDeCompetence* RelationsEleves = TableCourante<TXiRelationElevePilierDeCompetence>();
  const TRequetesCompetenceEleve* Requetes = RequetesCompetenceEleve();
  if (!Classes || !RelationsClasses || !RelationsEleves || !Requetes) return 0;
  Integer Creees = 0;
  for (const Cardinal K : Classes->ListeNumeros()) {
    const TCardinalDynArray Eleves = ElevesDeLaClassePourLAnnee(K);
    if (Eleves.empty()) continue;
    for (const Cardinal N : Croissants(RelationsClasses->GetListeRelationsDeClasse(K))) {
      TypeRelationClassePilierDeCompetence RC;
      if (!RelationsClasses->LireArticle(N, RC)) continue;
      for (const Cardinal E : Eleves)
        for (const Cardinal S : Requetes->GetListeServicesPourPilier(RC.NumeroPilierDeCompetence, E))
          if (RelationsEleves->GetNumeroRelation(E, RC.NumeroPilierDeCompetence, RC.NumeroPalier, S) == 0 &&
              CreerRelationElevePilierDeCompetence(E, RC.NumeroPilierDeCompetence, RC.NumeroPalier, S))
            ++Creees;
    }
  }
  return Creees;
}

Integer TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(TNetBase* ANetBase) {
  TXiPilierDeCompetence* Piliers = TableCourante<TXiPilierDeCompetence>();
  TXiRelationElevePilierDeCompetence* Relations = TableCourante<TXiRelationElevePilierDeCompetence>();
  const Cardinal P = Piliers ? Piliers->GetPilierLVEA2() : 0;
  if (!Relations || P == 0) return 0;
  TCardinalDynArray SansService;
  for (const Cardinal R : Relations->ListeNumeros()) {
    TypeRelationElevePilierDeCompetence Relation;
    if (Relations->LireArticle(R, Relation) && Relation.NumeroPilierDeCompetence == P && Relation.NumeroService == 0)
      SansService.push_back(R);
  }
  const String Table = u"RELATIONELEVEPILIERDECOMPETENCE";
  if (SansService.empty() ||
      !PreparerSuppressionsApresChargement(ANetBase, ANetBase ? ANetBase->GetVersionOrigine() : TypeVersion{}, Table))
    return 0;
  for (const Cardinal R : SansService)
    JournaliserSuppressionApresChargement(Table, Relations->IdentDeNumeroExistant(R), u"pilier LVE-A2 sans service");
  if (!SupprimerRelationsElevePilier(SansService)) return 0;
  const Integer Supprimees =
      Integer(std::count_if(SansService.begin(), SansService.end(), [&](Cardinal R) { return !Relations->ArticleExiste(R); }));
  if (OptionsLibrairiesCourantes.debug)
    AfficherMessageTexte({}, IntToStr(Supprimees) + u" RelationsElevePilierDeCompetence ont été supprimées (Pilier LVE avec NoService = 0)",
                         TypeGenreMessage::CompteRendu);
  return Supprimees;
}

Integer SupprimerRelationsElevePilierHorsServicesDeLEleve() {
  const TXiRelationElevePilierDeCompetence* T = TableCourante<TXiRelationElevePilierDeCompetence>();
  if (!T) return 0;
  std::map<Cardinal, TCardinalDynArray> ServicesDesEleves;
  TCardinalDynArray Obsoletes;
  for (const Cardinal N : T->ListeNumeros()) {
    TypeRelationElevePilierDeCompetence R;
    if (!T->LireArticle(N, R) || R.NumeroService == 0) continue;
    auto [Services, Nouveau] = ServicesDesEleves.try_emplace(R.NumeroEleve);
    if (Nouveau) {
      Services->second = TService::GetListeDesServicesDeLEleve(R.NumeroEleve);
      std::sort(Services->second.begin(), Services->second.end());
    }
    if (!std::binary_search(Services->second.begin(), Services->second.end(), R.NumeroService)) Obsoletes.push_back(N);
  }
  if (Obsoletes.empty()) return 0;
  Integer Nombre = 0;
  AppelServiceVlt<IServiceRelationElevePilierDeCompetence>([&](IServiceRelationElevePilierDeCompetence& S) {
    S.SupprimerTableau(Obsoletes, OOT_ContinuerSiErreur);
  });
  for (const Cardinal N : Obsoletes)
    if (!T->ArticleExiste(N)) ++Nombre;
  if (Nombre > 0)
    AjouterEvenementSiPublie(u"Base", u"Information", u"Nettoyage RelationElevePilier obsoletes : " + IntToStr(Nombre), u"", 1);
  return Nombre;
}

void InstallerTraitementsRelationsPiliersDeCompetence() {
  DefinirEtapeClientServeur(ECS_PiliersNiveaux, [](const TypeVersion&, TNetBaseClientServeurVLT&) -> Integer {
    return CompleterRelationsClassesPiliersDeCompetence();
  });
  DefinirEtapeClientServeur(ECS_RelationsElevePilier, [](const TypeVersion&, TNetBaseClientServeurVLT&) -> Integer {
    return SupprimerRelationsElevePilierHorsServicesDeLEleve();
  });
  DefinirEtapeClientServeur(EMV_RelationsElevePilier, [](const TypeVersion& AVersion, TNetBaseClientServeurVLT& ABase) -> Integer {
    return TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(AVersion, &ABase);
  });
}

}  // namespace qv
