#include "school/services/people/ServiceAutorisationPersonnel.h"

#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/I_ServicesPersonnesProvisoires.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAutorisationPersonnel, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceAutorisationPersonnel, GetServiceAutorisationPersonnel)

TServiceAutorisationPersonnel::TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAutorisationPersonnel(AListeProxies, ABase, TableDeBase<TXiAutorisationPersonnel>(ABase)) {}

TServiceAutorisationPersonnel::TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase, TXiAutorisationPersonnel* ATable)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(ATable) {
  Recenser<IServiceAutorisationPersonnel>(CMasqueServicesBaseScolaire);
  DeclarerArticlesService(AListeProxies, IServiceAutorisationPersonnel::InfosService(), FTable,
                          u"AAutorisationPersonnel");
}

void TServiceAutorisationPersonnel::CreerSurModele(const TypeAutorisationPersonnel& AAutorisationPersonnel,
                                                   Cardinal& ANumeroCree) {
  TypeAutorisationPersonnel P = AAutorisationPersonnel;
  ANumeroCree = FTable->Creer(P);
}

void TServiceAutorisationPersonnel::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  TypeAutorisationPersonnel P;
  FTable->InitialiserContenu(P);
  P.Libelle = ALibelle;
  ANumeroCree = FTable->Creer(P);
}

void TServiceAutorisationPersonnel::Modifier(Cardinal ANumeroAutorisationPersonnel,
                                             const TypeAutorisationPersonnel& AAutorisationPersonnel) {
  TypeAutorisationPersonnel Ancien;
  FTable->LireArticle(ANumeroAutorisationPersonnel, &Ancien);
  TypeAutorisationPersonnel P = AAutorisationPersonnel;
  P.Ident = Ancien.Ident;
  FTable->Modifier(ANumeroAutorisationPersonnel, P);
}

void TServiceAutorisationPersonnel::ModifierLibelle(Cardinal ANumeroAutorisationPersonnel, const String& ALibelle) {
  VerifierArticleModifiable(FTable, ANumeroAutorisationPersonnel);
  TypeAutorisationPersonnel P;
  FTable->LireArticle(ANumeroAutorisationPersonnel, &P);
  P.Libelle = ALibelle;
  FTable->Modifier(ANumeroAutorisationPersonnel, P);
}

void TServiceAutorisationPersonnel::ModifierRubrique(Cardinal ANumero, TypeModeConnectionPersonnel AMode,
                                                     const std::function<void(TypeRubriqueAutorisation&)>& AChanger) {
  // The mode comes from the client: out of the enumeration it changes nothing.
  if (AMode != MCP_Veltrac && AMode != MCP_Net) throw ERangeError(u"TypeModeConnectionPersonnel");
  TypeAutorisationPersonnel P;
  FTable->LireArticle(ANumero, &P);
  AChanger(P.Autorisations[AMode]);
  FTable->Modifier(ANumero, P);
}

void TServiceAutorisationPersonnel::ModifierSaisieAutorisee(Cardinal ANumeroAutorisationPersonnel,
                                                            TypeModeConnectionPersonnel AModeConnection,
                                                            Boolean ASaisieAutorisee) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& R) {
    R = ASaisieAutorisee ? TXiAutorisationPersonnel::RubriqueParDefaut(AModeConnection) : TypeRubriqueAutorisation{};
    R.SaisieAutorisee = ASaisieAutorisee;
  });
}

// A setter whose body changes the heading R with the value V.
#define QV_SETTER_(Nom, Corps)                                                                                 \
  void TServiceAutorisationPersonnel::Nom(Cardinal ANumeroAutorisationPersonnel,                              \
                                          TypeModeConnectionPersonnel AModeConnection, Boolean V) {           \
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [V](TypeRubriqueAutorisation& R) Corps); \
  }

QV_SETTER_(ModifierAutAbsence_AutoriserSaisieAbsence, {
  R.AutAbsence.AutoriserSaisie_Absence = V;
  if (!V)
    R.AutAbsence.ModifierMotifs_Absence = R.AutAbsence.AutoriserSaisie_AbsenceRepas =
        R.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
})
QV_SETTER_(ModifierAutAbsence_ConsulterAbsence, { R.AutAbsence.ConsulterAbsence = V; })
QV_SETTER_(ModifierAutAbsence_ConsulterDispense, { R.AutAbsence.ConsulterDispense = V; })
QV_SETTER_(ModifierAutAbsence_AutoriserSaisie_Dispense, { R.AutAbsence.AutoriserSaisie_Dispense = V; })
QV_SETTER_(ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer,
           { R.AutAbsence.AutoriserSaisieDecompteRepasAPreparer = V; })
QV_SETTER_(ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension, { R.AutAbsence.AutoriserSaisieAbsencesDemiPension = V; })
QV_SETTER_(ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, {
  R.AutAbsence.AutoriserSaisie_FeuilleAppel = V;
  if (!V) R.AutAbsence.SaisieSimplifiee_FeuilleAppel = false;
})
QV_SETTER_(ModifierAutAbsence_AutoriserSaisie_Suivi, { R.AutAbsence.AutoriserSaisie_Suivi = V; })
QV_SETTER_(ModifierAutAbsence_SaisieSimplifiee, { R.AutAbsence.SaisieSimplifiee_FeuilleAppel = V; })
QV_SETTER_(ModifierAutAbsence_ModifierMotifs, { R.AutAbsence.ModifierMotifs_Absence = V; })
QV_SETTER_(ModifierAutAbsence_ModifierAbsencesRepas, { R.AutAbsence.AutoriserSaisie_AbsenceRepas = V; })
QV_SETTER_(ModifierAutAbsence_ModifierAbsencesInternat, { R.AutAbsence.AutoriserSaisie_AbsenceInternat = V; })
QV_SETTER_(ModifierAutAbsence_AutoriserEnvoiCourrier, { R.AutAbsence.AutoriserEnvoi_Courrier = V; })
QV_SETTER_(ModifierAutAbsence_AutoriserEnvoiSMS, { R.AutAbsence.AutoriserEnvoi_SMS = V; })
QV_SETTER_(ModifierAutCompetence_AccesCompetences, {
  auto& C = R.AutCompetence;
  C.AccesCompetences = C.AccesPilier1 = C.AccesPilier2 = C.AccesPilier3 = C.AccesPilier4 = C.AccesPilier5 =
      C.AccesPilier6 = C.AccesPilier7 = C.AccesPilierPerso = V;
  if (!V) C.SaisirEvaluations = C.ValiderItems = C.ValiderCompetences = false;
})
// A pillar given also gives the access to the skills.
#define QV_SETTER_PILIER_(Nom, Champ)         \
  QV_SETTER_(Nom, {                           \
    R.AutCompetence.Champ = V;                \
    if (V) R.AutCompetence.AccesCompetences = true; \
  })
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier1, AccesPilier1)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier2, AccesPilier2)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier3, AccesPilier3)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier4, AccesPilier4)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier5, AccesPilier5)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier6, AccesPilier6)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilier7, AccesPilier7)
QV_SETTER_PILIER_(ModifierAutCompetence_AccesPilierPerso, AccesPilierPerso)
#undef QV_SETTER_PILIER_
QV_SETTER_(ModifierAutCompetence_SaisirEvaluations, { R.AutCompetence.SaisirEvaluations = V; })
QV_SETTER_(ModifierAutCompetence_ValiderItems, { R.AutCompetence.ValiderItems = V; })
QV_SETTER_(ModifierAutCompetence_ValiderCompetences, { R.AutCompetence.ValiderCompetences = V; })
QV_SETTER_(ModifierAutPunition_ConsulterRetenuesEtTIG, { R.AutPunition.ConsulterRetenuesEtTIG = V; })
QV_SETTER_(ModifierAutVieEtablissement_ConsulterActualites, {
  R.AutVieEtablissement.ConsulterActualites = V;
  if (!V) R.AutVieEtablissement.SaisirActualites = false;
})
QV_SETTER_(ModifierAutVieEtablissement_SaisirActualites, {
  R.AutVieEtablissement.SaisirActualites = V;
  if (V) R.AutVieEtablissement.ConsulterActualites = true;
})
QV_SETTER_(ModifierAutVieEtablissement_ConsulterMenus, { R.AutVieEtablissement.ConsulterMenus = V; })
QV_SETTER_(ModifierAutVieEtablissement_ConsulterAgenda, {
  R.AutVieEtablissement.ConsulterAgenda = V;
  if (!V) R.AutVieEtablissement.UniquementMesEvenements = false;
})
QV_SETTER_(ModifierAutVieEtablissement_ModifierAgendas, {
  R.AutVieEtablissement.AutoriserSaisieAgendas = V;
  if (V) R.AutVieEtablissement.ConsulterAgenda = true;
})
QV_SETTER_(ModifierAutVieEtablissement_UniquementMesEvenements, { R.AutVieEtablissement.UniquementMesEvenements = V; })
QV_SETTER_(ModifierAutInfos_ModifierFichePersonnel, { R.AutInfos.ModifierFichePersonnel = V; })
QV_SETTER_(ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement,
           { R.AutInfos.EstAutoriseAEnvoyerMailEtablissement = V; })
QV_SETTER_(ModifierAutInfos_EstAutoriseATelechargerClient, { R.AutInfos.EstAutoriseATelechargerClient = V; })
#undef QV_SETTER_

void TServiceAutorisationPersonnel::Supprimer(Cardinal ANumeroAutorisationPersonnel) {
  VerifierArticleSupprimable(FTable, ANumeroAutorisationPersonnel);
  TRef<ITransactionBase> T = DebuterTransaction();
  try {
    // The staff members who hold the profile take the default one ("Profil 1").
    if (auto* Personnels = BaseXi() ? BaseXi()->ChercherTable<TXiPersonnel>() : nullptr) {
      const TCardinalDynArray Detenteurs = Personnels->ListeDeAutorisation(ANumeroAutorisationPersonnel);
      if (!Detenteurs.empty()) {
        const TRef<IServicePersonnel> Service = ServiceRecense<IServicePersonnel>(ListeProxies());
        for (Cardinal N : Detenteurs) Service->ModifierAutorisation(N, FTable->NumeroProfilParDefaut());
      }
    }
    FTable->Supprimer(ANumeroAutorisationPersonnel);
  } catch (...) {
    if (T) T->Annuler();
    throw;
  }
  TerminerTransaction(T, nullptr);
}

TRef<IResultat> TServiceAutorisationPersonnel::SupprimerTableau(const TCardinalDynArray& ATableauAutorisationsPersonnel,
                                                                TypeOptionOperationTableau AOption) {
  // Through the list, as a client's call would go.
  const TRef<IServiceAutorisationPersonnel> Service = GetServiceAutorisationPersonnel(ListeProxies());
  return SupprimerTableauArticles(this, FTable, ATableauAutorisationsPersonnel, AOption,
                                  [&](Cardinal N) { Service ? Service->Supprimer(N) : Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceAutorisationPersonnel)

}  // namespace qv
