/*
 * Finds teaching services by filling a partial key record, asking an index for the services that
 * match its leading fields, then filtering on the records read. Family links are stored as idents,
 * not numbers: children are searched with the parent's ident, and a stored ident is turned back
 * into a number on the way up. The sub-services of a part of a group are reached through the
 * service of the whole group, and the teachers of a co-taught service are gathered from its
 * sub-services. A change to how parents are linked therefore reaches the teacher sets too.
 */
#include "school/tables/teaching/TableDor_Service.h"

#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tables/XiObj.h"

namespace qv {

namespace {

// Keeps the numbers whose record AGarder accepts, in the order received. The record is used
// without a null test, so ANumeros must hold only numbers of existing services; the callers here
// pass lists the table itself has just given.
template <class TGarder>
TCardinalDynArray Filtrer(const TXiService& ATable, const TCardinalDynArray& ANumeros, TGarder&& AGarder) {
  TCardinalDynArray R;
  for (const Cardinal N : ANumeros)
    if (AGarder(ATable.GetArticle(N, gaNil)->FContenu)) R.push_back(N);
  return R;
}

// Callers that search on fewer than five fields pass 0 for the rest and give the index the count
// of leading fields to compare, so those zeros take no part in the search.
TypeService Cle(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur) {
  TypeService L{};
  L.GenreService = AGenre;
  L.NumeroMatiere = AMatiere;
  L.NumeroClasse = AClasse;
  L.NumeroGroupe = AGroupe;
  L.NumeroProfesseur = AProfesseur;
  return L;
}

// Along AIndex from the first key not lower than ACle's on AN key fields, while AMemeCle holds
// for the record reached: whether AConvient holds for one of them.
template <class TMemeCle>
bool UnServiceSurCle(const TXiService& ATable, TIndexComparaison_* AIndex, const TypeService& ACle, Integer AN,
                     TMemeCle&& AMemeCle, const TXiService::TConvientService& AConvient) {
  TypeParcoursXi LParcours;
  ATable.InitialiserParcoursSurCle(AIndex, ACle, AN, LParcours);
  while (ATable.Suivant(LParcours)) {
    const TypeService& S = TXiService::ArticleParcours(LParcours)->FContenu;
    // Records with the same key follow one another in the index, so the first one with another key
    // proves that no more will come. Without this stop the walk would run on into the services of
    // other keys.
    if (!AMemeCle(S)) return false;
    if (AConvient(LParcours.FNumero, S)) return true;
  }
  return false;
}

}  // namespace

void TXiService::DeclarerReferences() {
  TXiService_Base::DeclarerReferences();
  DeclarerReferencementParIdent(u"IdentServicePere", this, true);
  DeclarerReferencementParIdent(u"IdentServiceRattachement", this, true);
}

void TXiService::InitialiserContenu(TypeService& AEnregistrement) {
  // The base comes first, so that the configuration's settings replace its defaults and not the
  // reverse.
  TXiService_Base::InitialiserContenu(AEnregistrement);
  // With no configuration attached, the base's defaults stand as they are.
  if (!FConfiguration) return;
  const TypeParametresServiceParDefaut& P = FConfiguration->GetParametresServiceParDefaut();
  AEnregistrement.AfficherSousMatiere = P.AvecSousServices;
  AEnregistrement.AfficherMoyenneSousMatiere = P.AvecMoyennesSousServices;
  AEnregistrement.AvecMoyenneMatiere = P.AvecMoyenneMatiere;
  AEnregistrement.AppreciationParSousService = P.AppreciationParSousService;
  AEnregistrement.AfficherToutProfSurLigneResponsable = P.ToutProfSurLigneResponsable;
  AEnregistrement.AfficherProfSousMatiere = P.ProfSousMatiere;
  AEnregistrement.AfficherMatiereSousService = P.MatiereSousService;
  AEnregistrement.AfficherMatiereProfSurMemeLigne = P.MatiereProfSurMemeLigne;
}

// Key lookups ---------------------------------------------------------------------------------

Cardinal TXiService::GetNumeroService(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                                      Cardinal AProfesseur) const {
  // The kind is part of the key because NumeroMatiere holds a subject or a sub-subject depending
  // on it: subject 12 and sub-subject 12 are two different services. A class or group of 0 is
  // matched as a value, meaning none.
  return NumeroDeCle(FIndexCle, Cle(AGenre, AMatiere, AClasse, AGroupe, AProfesseur));
}

bool TXiService::ChercherServiceDeSousMatiere(Cardinal, Cardinal ASousMatiere, Cardinal AClasse, Cardinal AGroupe,
                                              Cardinal AProfesseur, Cardinal& ANumeroService) const {
  // Written on failure as well: a caller that ignores the result finds 0, not the number left by
  // an earlier search.
  ANumeroService = GetNumeroService(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
  return ANumeroService != 0;
}

TCardinalDynArray TXiService::GetListeServicesDeMatiereEtGenre(Cardinal AMatiere, TypeGenreService AGenre) const {
  return ListeNumerosDeCle(FIndexCle, Cle(AGenre, AMatiere, 0, 0, 0), 2);
}

bool TXiService::UnServiceDeProfesseur(Cardinal AProfesseur, const TConvientService& AConvient) const {
  // Only one key field counts here, the teacher. GS_Matiere merely fills the key: the teacher's
  // sub-subject services are visited too, and AConvient must test the kind itself if it matters.
  return UnServiceSurCle(
      *this, FIndexProfesseur, Cle(GS_Matiere, 0, 0, 0, AProfesseur), 1,
      [&](const TypeService& S) { return S.NumeroProfesseur == AProfesseur; }, AConvient);
}

bool TXiService::UnServiceDeMatiereEtGenre(Cardinal AMatiere, TypeGenreService AGenre,
                                           const TConvientService& AConvient) const {
  return UnServiceSurCle(
      *this, FIndexCle, Cle(AGenre, AMatiere, 0, 0, 0), 2,
      [&](const TypeService& S) { return S.GenreService == AGenre && S.NumeroMatiere == AMatiere; }, AConvient);
}

TCardinalDynArray TXiService::GetListeServicesDeGenre(TypeGenreService AGenre) const {
  return ListeNumerosDeCle(FIndexCle, Cle(AGenre, 0, 0, 0, 0), 1);
}

TCardinalDynArray TXiService::GetListeServicesDeGroupe(Cardinal ANumeroGroupe, bool AAvecClasses) const {
  // Services without a group hold 0 in this field, so a search for group 0 would return them all
  // as if they formed one group.
  if (ANumeroGroupe == 0) return {};
  return Filtrer(*this, NumerosServicesDeGroupe(ANumeroGroupe),
                 [&](const TypeService& S) { return AAvecClasses || S.NumeroClasse == 0; });
}

TCardinalDynArray TXiService::GetListeServicesDeClasse(Cardinal ANumeroClasse, bool AAvecGroupes) const {
  // The same guard for the class: 0 marks the services of whole groups, which belong to no single
  // class.
  if (ANumeroClasse == 0) return {};
  return Filtrer(*this, NumerosServicesDeClasse(ANumeroClasse),
                 [&](const TypeService& S) { return AAvecGroupes || S.NumeroGroupe == 0; });
}

TCardinalDynArray TXiService::GetListeServicesDeMatiereDeClasse(Cardinal ANumeroClasse, bool AAvecGroupes) const {
  // The refusal of class 0 comes with the list filtered here.
  return Filtrer(*this, GetListeServicesDeClasse(ANumeroClasse, AAvecGroupes),
                 [](const TypeService& S) { return S.GenreService == GS_Matiere; });
}

TCardinalDynArray TXiService::GetListeServicesDeGroupeDeClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse,
                                                               bool AAvecSousMatieres) const {
  // Unlike the two lists by group and by class, 0 is not refused but searched as a value: with
  // ANumeroClasse 0, the services of the whole group come out.
  TypeService L{};
  L.NumeroGroupe = ANumeroGroupe;
  L.NumeroClasse = ANumeroClasse;
  return Filtrer(*this, ListeNumerosDeCle(FIndexGroupe, L, 2),
                 [&](const TypeService& S) { return AAvecSousMatieres || S.GenreService == GS_Matiere; });
}

// Field readers -------------------------------------------------------------------------------

Cardinal TXiService::GetNumeroClasse(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) ? S.NumeroClasse : 0;
}

Cardinal TXiService::GetNumeroGroupe(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) ? S.NumeroGroupe : 0;
}

Cardinal TXiService::GetNumeroProfesseur(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) ? S.NumeroProfesseur : 0;
}

Cardinal TXiService::GetNumeroServicePere(Cardinal ANumeroService) const {
  TypeService S{};
  // The record holds the parent's ident, which is looked up again at each call; ident 0 means no
  // parent.
  return LireArticle(ANumeroService, S) ? NumeroDeServiceIdent(S.IdentServicePere) : 0;
}

Cardinal TXiService::GetNumeroServiceRattachement(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) ? NumeroDeServiceIdent(S.IdentServiceRattachement) : 0;
}

Cardinal TXiService::GetNumeroServicePereDuPere(Cardinal ANumeroService) const {
  // With service 8 under 5, and 5 its own parent, the first step gives 5 and the second gives 5
  // again, so climbing twice does not go past the top.
  return GetNumeroServicePere(GetNumeroServicePere(ANumeroService));
}

bool TXiService::LireServicePere(Cardinal ANumeroService, TypeService& AService) const {
  // Emptied before the search, so that a service without a parent does not leave the caller with
  // the fields of a record read earlier.
  AService = TypeService{};
  const Cardinal LPere = GetNumeroServicePere(ANumeroService);
  return LPere != 0 && LireArticle(LPere, AService);
}

void TXiService::LireServicePereExistant(Cardinal ANumeroService, TypeService& AService) const {
  // The exception carries the parent's number, not the child's; it is 0 when the service is
  // missing or has no parent.
  if (!LireServicePere(ANumeroService, AService)) throw EExceptionArticleInexistant(this, GetNumeroServicePere(ANumeroService));
}

// Predicates ----------------------------------------------------------------------------------

bool TXiService::EstServiceDeMatiere(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) && S.GenreService == GS_Matiere;
}

bool TXiService::EstServiceSansClasse(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) && S.NumeroClasse == 0;
}

bool TXiService::EstServiceDeGroupeDeClasse(Cardinal ANumeroService) const {
  TypeService S{};
  return LireArticle(ANumeroService, S) && S.NumeroClasse != 0 && S.NumeroGroupe != 0;
}

bool TXiService::EstEnCoEnseignement(Cardinal ANumeroService) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S)) return false;
  if (S.GenreService == GS_Matiere) return S.EstEnCoEnseignement;
  TypeService LPere{};
  // The flag of a sub-subject service's own record is not looked at. Only one level is climbed, to
  // the direct parent.
  return LireServicePere(ANumeroService, LPere) && LPere.EstEnCoEnseignement;
}

bool TXiService::EstProfesseurEnCoEnseignement(Cardinal ANumeroService, Cardinal AProfesseur) const {
  // Teacher 0 is refused first, since a service without a teacher also holds 0 and would otherwise
  // match. The family is read last, only when the teacher is the right one.
  return AProfesseur != 0 && GetNumeroProfesseur(ANumeroService) == AProfesseur && EstEnCoEnseignement(ANumeroService);
}

bool TXiService::EstServiceDeLVE(Cardinal ANumeroService) const {
  return ANumeroService != 0 && FMatieres->EstLangueEtrangere(GetNumeroMatiere(ANumeroService));
}

// Subject -------------------------------------------------------------------------------------

Cardinal TXiService::GetNumeroMatiere(Cardinal ANumeroService) const {
  const TArticle<TypeService>* S = GetArticle(ANumeroService, gaNil);
  return S ? GetNumeroMatiereDeService(S->FContenu) : 0;
}

Cardinal TXiService::GetNumeroMatiereDeService(const TypeService& AService) const {
  // The same stored number is read in two ways: with NumeroMatiere 7, a subject service answers 7,
  // while a sub-subject service answers the subject above sub-subject 7.
  if (AService.GenreService == GS_Matiere) return AService.NumeroMatiere;
  return FSousMatieres->GetNumeroMatiereMere(AService.NumeroMatiere);
}

Cardinal TXiService::GetNumeroMetaMatiere(Cardinal ANumeroService) const {
  const Cardinal LMatiere = GetNumeroMatiere(ANumeroService);
  return LMatiere == 0 ? 0 : FMatieres->NumeroMetaMatiereDeMatiere(LMatiere);
}

// Family --------------------------------------------------------------------------------------

TCardinalDynArray TXiService::ListeFilsDeGenre(Cardinal AIdentPere, TypeGenreService AGenre) const {
  TypeService L{};
  // The search is on the ident stored in the children. Passing a service's number here would find
  // the children of whichever service has that ident.
  L.IdentServicePere = AIdentPere;
  L.GenreService = AGenre;
  return ListeNumerosDeCle(FIndexPere, L, 2);
}

TCardinalDynArray TXiService::GetListeServicesFils(Cardinal ANumeroService) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S)) return {};
  // A service at the top can be its own parent and so appears among its own children in the index.
  // Left in, it would send a walk down the family back to where it started.
  return Filtrer(*this, ListeFilsDeGenre(S.Ident, S.GenreService),
                 [](const TypeService& F) { return F.IdentServicePere != F.Ident; });
}

TypeEnsembleCardinal TXiService::GetEnsembleSousServices(Cardinal ANumeroService) const {
  TypeEnsembleCardinal R;
  TypeService S{};
  const bool LExiste = LireArticle(ANumeroService, S);
  if (LExiste && S.NumeroClasse != 0 && S.NumeroGroupe != 0) {
    // A part's sub-services do not hang on the part itself but on the sub-services of its group.
    // Take part service 20, in class 3, whose group service is 10 with sub-service 11: if 11 has
    // the children 21 in class 3 and 31 in class 5, only 21 is kept. The group service has no
    // class, so this call goes no deeper.
    const TypeEnsembleCardinal LDuGroupe = GetEnsembleSousServices(GetNumeroServiceDeGroupe(ANumeroService));
    for (Integer I = 0; I < LDuGroupe.Count(); ++I)
      for (const Cardinal F : GetListeServicesFils(LDuGroupe.GetElement(I)))
        if (GetNumeroClasse(F) == S.NumeroClasse) R.Ajouter(F);
    return R;
  }
  R.AjouterTableau(ListeFilsDeGenre(LExiste ? S.Ident : 0, GS_SousMatiere));
  return R;
}

TypeEnsembleCardinal TXiService::GetEnsembleSousServicesDeProfesseur(Cardinal ANumeroService, Cardinal AProfesseur) const {
  TypeEnsembleCardinal R;
  const TypeEnsembleCardinal LSousServices = GetEnsembleSousServices(ANumeroService);
  // AProfesseur 0 picks out the sub-services that have no teacher.
  for (Integer I = 0; I < LSousServices.Count(); ++I)
    if (GetNumeroProfesseur(LSousServices.GetElement(I)) == AProfesseur) R.Ajouter(LSousServices.GetElement(I));
  return R;
}

TCardinalDynArray TXiService::GetListeSousServicesEtFils(Cardinal ANumeroService) const {
  const TypeEnsembleCardinal LSousServices = GetEnsembleSousServices(ANumeroService);
  TCardinalDynArray R = LSousServices.GetTableau();
  TypeEnsembleCardinal LFils;
  for (const Cardinal F : GetListeServicesFils(ANumeroService))
    if (!LSousServices.Contient(F)) LFils.Ajouter(F);
  const TCardinalDynArray LAutres = LFils.GetTableau();
  // Joined end to end, not merged: sub-services 12 and 30 with children 5 and 20 give 12, 30, 5,
  // 20. The result must not be searched as one sorted list.
  R.insert(R.end(), LAutres.begin(), LAutres.end());
  return R;
}

TCardinalDynArray TXiService::GetListeServicesRattaches(Cardinal ANumeroService) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S)) return {};
  TypeService L{};
  L.IdentServiceRattachement = S.Ident;
  L.GenreService = GS_Matiere;
  return ListeNumerosDeCle(FIndexRattachement, L, 2);
}

Cardinal TXiService::GetNumeroServiceDeGroupe(Cardinal ANumeroService) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S) || S.NumeroClasse == 0 || S.NumeroGroupe == 0) return 0;
  // The same key with the class set to 0: the part with subject 7, class 3, group 4, teacher 9
  // leads to subject 7, class 0, group 4, teacher 9. GetEnsembleSousServices counts on the answer
  // having no class to end its recursion.
  return GetNumeroService(S.GenreService, S.NumeroMatiere, 0, S.NumeroGroupe, S.NumeroProfesseur);
}

Cardinal TXiService::GetNumeroServiceEquivalentDansClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) const {
  TypeService S{};
  if (!LireArticle(ANumeroService, S)) return 0;
  return GetNumeroService(GS_Matiere, S.NumeroMatiere, ANumeroClasse, S.NumeroGroupe, S.NumeroProfesseur);
}

Cardinal TXiService::GetServiceDeGroupeDeClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) const {
  TypeService S{};
  // Class 0 would make the key that of the whole group's service, which is not a part within a
  // class.
  if (ANumeroClasse == 0 || !LireArticle(ANumeroService, S) || S.NumeroGroupe == 0) return 0;
  return GetNumeroService(S.GenreService, S.NumeroMatiere, ANumeroClasse, S.NumeroGroupe, S.NumeroProfesseur);
}

TypeEnsembleCardinal TXiService::GetEnsembleProfesseursEnCoEnseignement(Cardinal ANumeroService,
                                                                        bool AAvecProfesseurDuService) const {
  TypeEnsembleCardinal R;
  TypeService S{};
  if (!LireArticle(ANumeroService, S)) return R;
  if (S.GenreService == GS_SousMatiere) {
    R.Ajouter(S.NumeroProfesseur);
    return R;
  }
  if (AAvecProfesseurDuService) R.Ajouter(S.NumeroProfesseur);
  // Without co-teaching the sub-services are not consulted, so the set is empty when the service's
  // own teacher was not asked for.
  if (!S.EstEnCoEnseignement) return R;
  const TypeEnsembleCardinal LSousServices = GetEnsembleSousServices(ANumeroService);
  for (Integer I = 0; I < LSousServices.Count(); ++I) {
    TypeService LSous{};
    if (!LireArticle(LSousServices.GetElement(I), LSous)) continue;
    // The service's own teacher may also hold one of the sub-services and would come back in
    // through it. With teacher 9 on the service and 9 and 14 on its sub-services, the answer is 14
    // alone without AAvecProfesseurDuService, 9 and 14 with it.
    if (!AAvecProfesseurDuService && LSous.NumeroProfesseur == S.NumeroProfesseur) continue;
    R.Ajouter(LSous.NumeroProfesseur);
  }
  return R;
}

TypeEnsembleCardinal TXiService::GetEnsembleProfesseurs(Cardinal ANumeroService) const {
  TypeEnsembleCardinal R;
  TypeService S{};
  if (!LireArticle(ANumeroService, S)) return R;
  R.Ajouter(S.NumeroProfesseur);
  // The co-taught subject service whose teachers are to be added; it stays 0 when there is no
  // co-teaching.
  Cardinal LReference = 0;
  if (S.GenreService == GS_Matiere) {
    if (S.EstEnCoEnseignement) LReference = ANumeroService;
  } else {
    // A sub-service of a part has the group's sub-service as parent, and the subject service only
    // above that, hence two steps. For a sub-service placed directly under a subject service that
    // is its own parent, the second step stays on that service.
    const Cardinal LPere = GetNumeroServicePereDuPere(ANumeroService);
    TypeService P{};
    if (LireArticle(LPere, P)) {
      R.Ajouter(P.NumeroProfesseur);
      if (P.EstEnCoEnseignement) LReference = LPere;
    }
  }
  if (LReference != 0) R.AjouterEnsemble(GetEnsembleProfesseursEnCoEnseignement(LReference, true));
  return R;
}

}  // namespace qv
