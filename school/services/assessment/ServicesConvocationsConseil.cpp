#include "school/services/assessment/ServicesConvocationsConseil.h"

#include "core/base/ListesValeurs.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "services/ServicesBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceConvocationConseil, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCoursGenantSession, TServicesBaseTransactionnel)
QV_SERVICE_LOCAL(TServiceConvocationConseil)
QV_SERVICE_LOCAL(TServiceCoursGenantSession)

// ---- TServiceConvocationConseil

TServiceConvocationConseil::TServiceConvocationConseil(TListeProxiesServicesInvocables* AListeProxies,
                                                       TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceConvocationConseil)) {
  // The summoned person's table is the one of his kind.
  DeclarerNumerosParGenre<TypeGenreConvocationConseil>(
      AListeProxies, IServiceConvocationConseil::IID, ABaseXiDor,
      {{u"Creer", u"ANumeroConvoque"},
       {u"CreerObligatoire", u"ANumeroConvoque"},
       {u"ModifierRessourceConvoquee", u"ANumeroConvoque"},
       {u"ModifierRessourceConvoqueeTableau", u"ANumeroConvoque"},
       {u"ModifierRessourceConvoqueeEtObligatoire", u"ANumeroConvoque"}},
      u"AGenreConvoque");
}

void TServiceConvocationConseil::VerifierRoleUniquePersonnel(Cardinal AConseil, TypeGenreConvocationConseil AGenre,
                                                             Cardinal AConvoque) {
  TypeGenreConvocationConseil Autre;
  if (AGenre == GCC_President)
    Autre = GCC_AutrePersonnel;
  else if (AGenre == GCC_AutrePersonnel)
    Autre = GCC_President;
  else
    return;
  if (FTable->GetNumeroConvocation(Autre, AConvoque, AConseil) != 0) LeverModificationImpossible(FTable);
}

Cardinal TServiceConvocationConseil::CreerConvocation(Cardinal AConseil, TypeGenreConvocationConseil AGenre,
                                                      Cardinal AConvoque, bool AObligatoire) {
  return CreerArticleVide(FTable, [&](TypeConvocationConseil& C) {
    C.NumeroConseil = AConseil;
    C.GenreConvoque = AGenre;
    C.NumeroConvoque = AConvoque;
    C.EstObligatoire = AObligatoire;
  });
}

void TServiceConvocationConseil::CreerSurModele(const TypeConvocationConseil& AConvocationConseil,
                                                Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AConvocationConseil);
}

void TServiceConvocationConseil::Creer(Cardinal ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
                                       Cardinal ANumeroConvoque, Cardinal& ANumeroCree) {
  VerifierRoleUniquePersonnel(ANumeroConseil, AGenreConvoque, ANumeroConvoque);
  ANumeroCree = CreerConvocation(ANumeroConseil, AGenreConvoque, ANumeroConvoque, AGenreConvoque == GCC_President);
}

void TServiceConvocationConseil::CreerObligatoire(Cardinal ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
                                                  Cardinal ANumeroConvoque, Cardinal& ANumeroCree) {
  VerifierRoleUniquePersonnel(ANumeroConseil, AGenreConvoque, ANumeroConvoque);
  ANumeroCree = CreerConvocation(ANumeroConseil, AGenreConvoque, ANumeroConvoque, true);
}

void TServiceConvocationConseil::ModifierRessourceConvoqueeEtObligatoire(Cardinal ANumeroConvocationConseil,
                                                                         TypeGenreConvocationConseil AGenreConvoque,
                                                                         Cardinal ANumeroConvoque,
                                                                         Boolean AEstObligatoire) {
  TXi_::VerifierArticle(BaseXiDor()->TableDeGenreConvocationConseil(AGenreConvoque), ANumeroConvoque, false);
  ModifierArticleExistant(FTable, ANumeroConvocationConseil, [&](TypeConvocationConseil& C) {
    C.GenreConvoque = AGenreConvoque;
    C.NumeroConvoque = ANumeroConvoque;
    C.EstObligatoire = AEstObligatoire;
  });
}

void TServiceConvocationConseil::ModifierRessourceConvoquee(Cardinal ANumeroConvocationConseil,
                                                            TypeGenreConvocationConseil AGenreConvoque,
                                                            Cardinal ANumeroConvoque) {
  TXi_::VerifierArticle(BaseXiDor()->TableDeGenreConvocationConseil(AGenreConvoque), ANumeroConvoque, false);
  ModifierArticleExistant(FTable, ANumeroConvocationConseil, [&](TypeConvocationConseil& C) {
    C.GenreConvoque = AGenreConvoque;
    C.NumeroConvoque = ANumeroConvoque;
  });
}

TRef<IResultat> TServiceConvocationConseil::ModifierRessourceConvoqueeTableau(const TCardinalDynArray& ATableauConvocations,
                                                                             TypeGenreConvocationConseil AGenreConvoque,
                                                                             Cardinal ANumeroConvoque,
                                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauConvocations, AOption,
                          [&](Cardinal N) { ModifierRessourceConvoquee(N, AGenreConvoque, ANumeroConvoque); }, false);
}

void TServiceConvocationConseil::ModifierEstObligatoire(Cardinal ANumeroConvocationConseil, Boolean AEstObligatoire) {
  ModifierArticleExistant(FTable, ANumeroConvocationConseil,
                          [&](TypeConvocationConseil& C) { C.EstObligatoire = AEstObligatoire; });
}

void TServiceConvocationConseil::Supprimer(Cardinal ANumeroConvocationConseil) {
  TXi_::VerifierArticle(FTable, ANumeroConvocationConseil, false);
  FTable->Supprimer(ANumeroConvocationConseil);
}

TRef<IResultat> TServiceConvocationConseil::SupprimerTableau(const TCardinalDynArray& ATableauConvocationsConseil,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauConvocationsConseil, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// ---- TServiceCoursGenantSession

TServiceCoursGenantSession::TServiceCoursGenantSession(TListeProxiesServicesInvocables* AListeProxies,
                                                       TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceCoursGenantSession)) {}

void TServiceCoursGenantSession::Creer(Cardinal ANumeroSession, Cardinal ANumeroCours, TypePrioriteCoursGenant APriorite,
                                       Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCoursGenantSession& C) {
    C.NumeroSession = ANumeroSession;
    C.NumeroCours = ANumeroCours;
    C.Priorite = APriorite;
  });
}

void TServiceCoursGenantSession::ModifierPriorite(Cardinal ANumeroCoursGenantSession, TypePrioriteCoursGenant APriorite) {
  ModifierChampVerifie(FTable, ANumeroCoursGenantSession, &TypeCoursGenantSession::Priorite, APriorite);
}

TRef<IResultat> TServiceCoursGenantSession::ModifierPrioriteTableau(const TCardinalDynArray& ATableauCoursGenantsSession,
                                                                    TypePrioriteCoursGenant APriorite,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauCoursGenantsSession, AOption,
                          [&](Cardinal N) { ModifierPriorite(N, APriorite); }, false);
}

Boolean TServiceCoursGenantSession::ChangerPrioriteDeSession(Cardinal ANumeroCours, Cardinal ANumeroSession,
                                                             TypePrioriteCoursGenant APriorite) {
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, false);
  const Cardinal N = FTable->GetNumeroCoursGenant(ANumeroSession, ANumeroCours);
  if (N == 0) return false;
  if (APriorite == pcgObligatoire) {
    const auto* Conseils = BaseXiDor()->Requetes<TRequetesConseils>();
    if (Conseils && Conseils->CoursEnConflitAvecConseils(ANumeroCours, ANumeroSession)) return false;
  }
  ModifierPriorite(N, APriorite);
  return true;
}

TRef<IResultat> TServiceCoursGenantSession::ChangerPrioriteDuTableauDeSession(const TCardinalDynArray& ATableauCours,
                                                                              Cardinal ANumeroSession,
                                                                              TypePrioriteCoursGenant APriorite,
                                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(this, TableDeBase<TXiCours>(BaseXi()), TGenreOperationTableau::Modification, ATableauCours,
                          AOption, [&](Cardinal L) { ChangerPrioriteDeSession(L, ANumeroSession, APriorite); }, false);
}

void TServiceCoursGenantSession::CreerPourSession(Cardinal ANumeroSession) {
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, false);
  DansTransaction(this, [&] {
    TypeListeCardinal Cours;
    FTable->GetListeCoursPouvantGener(Cours);
    for (const Cardinal L : Cours.GetTableau()) {
      if (FTable->GetNumeroCoursGenant(ANumeroSession, L) != 0) continue;
      Cardinal N = 0;
      Creer(ANumeroSession, L, pcgObligatoire, N);
    }
  });
}

void TServiceCoursGenantSession::Supprimer(Cardinal ANumeroCoursGenantSession) {
  TXi_::VerifierArticle(FTable, ANumeroCoursGenantSession, false);
  FTable->Supprimer(ANumeroCoursGenantSession);
}

TRef<IResultat> TServiceCoursGenantSession::SupprimerTableau(const TCardinalDynArray& ATableauCoursGenantsSession,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauCoursGenantsSession, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

}  // namespace qv
